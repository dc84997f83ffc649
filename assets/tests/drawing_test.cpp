// What the drawing routines promise a teacher: a particle picture shows every particle its
// exercise counts on, a 3-D model never shows a stick through a ball in front of it, an element
// looks the same wherever a page shows it, and the reward's confetti keeps off its words.

#include "animations.h"
#include "manifest.h"
#include "models.h"
#include "recipes.h"
#include "scenes.h"
#include "style.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include <ostream>

// Texts in test reports.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

using namespace generator;

QSize sizeOfScene(const QString &name)
{
    for (const assetkit::Asset &asset : assetkit::readManifest(QStringLiteral(QUILLON_ASSET_MANIFEST))) {
        if (asset.recipe == QLatin1String("scene:") + name)
            return asset.size;
    }
    return {};
}

QHash<QString, int> countByKind(const ScenePlan &plan)
{
    QHash<QString, int> counts;
    for (const ScenePlan::Particle &particle : plan.particles)
        ++counts[particle.key];
    return counts;
}

// The pictures whose answers depend on what they show.
TEST(Scenes, ShowWhatTheirExercisesAskAbout)
{
    const struct {
        const char *scene;
        QHash<QString, int> shows;
    } cases[] = {
        {"compoundmixture", {{"H2O", 4}, {"CO2", 3}}},
        {"compound1", {{"H2O", 15}}},
        {"elementmixture", {{"O2", 4}, {"Ne", 5}}},
        {"mixture1", {{"N2", 6}, {"O2", 2}, {"Ar", 1}}},
    };
    for (const auto &c : cases) {
        QString error;
        const ScenePlan plan = planScene(QString::fromLatin1(c.scene), sizeOfScene(QString::fromLatin1(c.scene)), &error);
        EXPECT_EQ(error, QString()) << c.scene;
        EXPECT_EQ(countByKind(plan), c.shows) << c.scene;
    }
}

// Every particle scene places each particle it asks for, inside the picture and clear of the others.
TEST(Scenes, EveryParticleIsPlacedInsideThePictureAndApart)
{
    const QStringList names = particleSceneNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        const QSize size = sizeOfScene(name);
        ASSERT_TRUE(size.isValid()) << qPrintable(name) << " is drawn by no picture";
        QString error;
        const ScenePlan plan = planScene(name, size, &error);
        EXPECT_EQ(error, QString()) << qPrintable(name);
        QHash<QString, int> asked;
        for (const Species &kind : sceneSpecies(name))
            asked[kind.key] += kind.count;
        EXPECT_EQ(countByKind(plan), asked) << qPrintable(name);
        const QRectF picture(QPointF(0, 0), size);
        for (int i = 0; i < plan.particles.size(); ++i) {
            const auto &a = plan.particles[i];
            EXPECT_TRUE(picture.adjusted(a.radius, a.radius, -a.radius, -a.radius).contains(a.centre)) << qPrintable(name);
            for (int j = i + 1; j < plan.particles.size(); ++j) {
                const auto &b = plan.particles[j];
                // Liquids let the outlines of neighbours touch; nothing sits on top of another.
                EXPECT_GT(QLineF(a.centre, b.centre).length(), 0.6 * (a.radius + b.radius)) << qPrintable(name);
            }
        }
    }
}

QPointF screen(const QVector3D &v) { return {v.x(), -v.y()}; }

// Painted back to front: wherever a stick drawn over a ball crosses the ball's disc, the stick
// lies in front of the ball's surface there; wherever a stick drawn under a ball crosses it, the
// stick lies behind that surface.
TEST(Models, SticksAndBallsArePaintedInDepthOrder)
{
    for (const char *key : {"CH4", "CCl4", "NH3", "H2O", "CO2", "SO2", "HCl", "N2"}) {
        const Model model = showcase(QString::fromLatin1(key), ModelStyle::BallAndStick);
        const QList<ModelPiece> order = paintingOrder(model, ModelStyle::BallAndStick);
        for (int s = 0; s < order.size(); ++s) {
            const ModelPiece &stick = order[s];
            if (stick.atom >= 0)
                continue;
            for (int b = 0; b < order.size(); ++b) {
                if (order[b].atom < 0)
                    continue;
                const ModelAtom &atom = model.atoms[order[b].atom];
                const double r = ballRadius(atom.symbol);
                for (int k = 0; k <= 8; ++k) {
                    const QVector3D point = stick.from + (stick.to - stick.from) * (k / 8.0f);
                    const double d = QLineF(screen(point), screen(atom.at)).length();
                    if (d >= r * 0.98)
                        continue;
                    const double surface = atom.at.z() + std::sqrt(r * r - d * d);
                    if (s > b)
                        EXPECT_GE(point.z(), surface - 0.05) << key << ": a stick behind a ball painted over it";
                    else
                        EXPECT_LE(point.z(), surface + 0.05) << key << ": a stick in front of a ball painted under it";
                }
            }
        }
    }
}

// One colour per element, used in every picture, and no two elements alike.
TEST(Elements, EachHasAColourOfItsOwn)
{
    const QStringList symbols = {"H", "C", "N", "O", "S", "Cl", "Na", "He", "Ne", "Ar", "Cu", "Fe"};
    for (int i = 0; i < symbols.size(); ++i) {
        for (int j = i + 1; j < symbols.size(); ++j) {
            const QColor a = elementColour(symbols[i]), b = elementColour(symbols[j]);
            const double distance = std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
            EXPECT_GT(distance, 60) << qPrintable(symbols[i]) << " and " << qPrintable(symbols[j]) << " look alike";
        }
    }
}

QList<assetkit::Asset> manifest() { return assetkit::readManifest(QStringLiteral(QUILLON_ASSET_MANIFEST)); }

struct Drawn {
    QImage image;
    QList<DrawnBall> balls;
};

Drawn drawLogged(const assetkit::Asset &asset)
{
    BallLog log;
    QString error;
    QImage image = drawAsset(asset, QFileInfo(QStringLiteral(QUILLON_ASSET_MANIFEST)).dir(), &error);
    EXPECT_EQ(error, QString()) << qPrintable(asset.path);
    return {image, log.balls};
}

double distance(const QColor &a, const QColor &b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// How the middle of a ball looks when nothing lies over it.
QColor middleOfBall(const DrawnBall &ball)
{
    const QPointF offset(ball.centre.x() - std::floor(ball.centre.x()), ball.centre.y() - std::floor(ball.centre.y()));
    const int side = int(std::ceil(2 * ball.radius)) + 4;
    QImage alone(side, side, QImage::Format_ARGB32_Premultiplied);
    alone.fill(Qt::transparent);
    QPainter painter(&alone);
    drawBall(painter, QPointF(side / 2, side / 2) + offset, ball.radius, ball.colour);
    painter.end();
    return alone.pixelColor(side / 2, side / 2);
}

// Within one picture every atom of an element has one size. In the pictures made of atoms alone
// (particle scenes, the block of atoms, air and the layer of carbon), the middle of every atom
// that no other atom covers shows as an atom drawn alone: nothing hazes or tints some of them.
TEST(Elements, LookTheSameThroughoutAPicture)
{
    const QStringList atomsAlone = {"paint:carbonatoms", "paint:atomblock", "paint:air"};
    for (const assetkit::Asset &asset : manifest()) {
        if (asset.kind == QLatin1String("doc") || asset.recipe.endsWith(QLatin1String(".svg")))
            continue;
        const Drawn drawn = drawLogged(asset);
        QHash<QRgb, double> radius;
        for (const DrawnBall &ball : drawn.balls) {
            const double first = radius.value(ball.colour.rgb(), ball.radius);
            radius.insert(ball.colour.rgb(), first);
            EXPECT_NEAR(ball.radius, first, 0.5) << qPrintable(asset.path) << ": balls of one colour in two sizes";
        }
        if (!asset.recipe.startsWith(QLatin1String("scene:")) && !atomsAlone.contains(asset.recipe))
            continue;
        for (int i = 0; i < drawn.balls.size(); ++i) {
            const DrawnBall &ball = drawn.balls[i];
            const QPoint at(int(std::floor(ball.centre.x())), int(std::floor(ball.centre.y())));
            if (!drawn.image.rect().adjusted(4, 4, -4, -4).contains(at))
                continue;   // under the picture's frame
            bool covered = false;
            for (int j = i + 1; j < drawn.balls.size() && !covered; ++j)
                covered = QLineF(drawn.balls[j].centre, ball.centre).length() < drawn.balls[j].radius + 1;
            if (!covered) {
                EXPECT_LT(distance(drawn.image.pixelColor(at), middleOfBall(ball)), 40)
                    << qPrintable(asset.path) << ": the atom at " << at.x() << ", " << at.y()
                    << " looks unlike the others of its element";
            }
        }
    }
}

// The pictures one page shows side by side draw each element at one size: the molecular model
// viewer's key and its twelve molecules, and the oxygen atoms and molecule of the oxygen page.
TEST(Elements, HaveOneSizeOnEachPage)
{
    const QHash<QString, QStringList> pages = {
        {"molecular models",
         {"Images/Catom.jpg", "Images/Hatom.jpg", "Images/Oatom.jpg", "Images/Natom.jpg", "Images/Satom.jpg",
          "Images/Clatom.jpg", "Images/CO2.jpg", "Images/H2.jpg", "Images/H2O.jpg", "Images/CH4.jpg", "Images/SO2.jpg",
          "Images/NH3.jpg", "Images/HCl.jpg", "Images/N2.jpg", "Images/HS.jpg", "Images/O2.jpg", "Images/CCl4.jpg",
          "Images/CO.jpg"}},
        {"oxygen", {"Images/Oatom.jpg", "Images/O22.jpg"}},
    };
    const QList<assetkit::Asset> assets = manifest();
    for (auto page = pages.cbegin(); page != pages.cend(); ++page) {
        QHash<QRgb, QPair<QString, double>> sizes;
        for (const QString &path : page.value()) {
            const auto asset = std::find_if(assets.cbegin(), assets.cend(), [&](const auto &a) { return a.path == path; });
            ASSERT_NE(asset, assets.cend()) << qPrintable(path);
            for (const DrawnBall &ball : drawLogged(*asset).balls) {
                const auto seen = sizes.constFind(ball.colour.rgb());
                if (seen == sizes.cend())
                    sizes.insert(ball.colour.rgb(), {path, ball.radius});
                else
                    EXPECT_NEAR(ball.radius, seen->second, 0.5)
                        << qPrintable(page.key()) << ": " << qPrintable(path) << " and " << qPrintable(seen->first)
                        << " draw one element in two sizes";
            }
        }
    }
}

// A reward frame painted as its recipe paints it, but from the layout given.
QImage paintedCelebration(const assetkit::Asset &asset, const CelebrationLayout &layout)
{
    QImage image(asset.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(asset.background.isValid() ? asset.background : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintCelebration(painter, asset.size, asset.frame, layout);
    return image;
}

// Confetti keeps a clear band round each line of the reward's text, in every one of its 20
// frames: no piece is laid out in the band, and in the frame its recipe draws, every pixel in
// the band is as it is in the same frame drawn without confetti, while the confetti shows
// elsewhere in it.
TEST(Celebration, ConfettiKeepsClearOfTheWords)
{
    constexpr double band = 8;
    int frames = 0;
    for (const assetkit::Asset &asset : manifest()) {
        if (asset.recipe != QLatin1String("paint:celebration"))
            continue;
        ++frames;
        const CelebrationLayout layout = celebrationLayout(asset.size, asset.frame);
        ASSERT_FALSE(layout.lines.isEmpty()) << qPrintable(asset.path);
        QList<QRectF> clear;
        for (const CelebrationLayout::TextLine &line : layout.lines) {
            clear.append(line.ink.adjusted(-band, -band, band, band));
            for (const CelebrationLayout::Confetto &piece : layout.confetti)
                EXPECT_FALSE(piece.piece.boundingRect().intersects(clear.last()))
                    << qPrintable(asset.path) << ": confetti laid out in the band of \"" << qPrintable(line.text) << '"';
        }

        const QImage drawn = drawLogged(asset).image;
        CelebrationLayout bare = layout;
        bare.confetti.clear();
        const QImage withoutConfetti = paintedCelebration(asset, bare);
        ASSERT_EQ(drawn.size(), withoutConfetti.size()) << qPrintable(asset.path);
        int inBand = 0, confettiElsewhere = 0;
        QString firstInBand;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool near = std::any_of(clear.cbegin(), clear.cend(),
                                              [&](const QRectF &r) { return r.contains(QPointF(x + 0.5, y + 0.5)); });
                const bool confetti = drawn.pixel(x, y) != withoutConfetti.pixel(x, y);
                inBand += near;
                if (near && confetti && firstInBand.isEmpty())
                    firstInBand = QStringLiteral("%1, %2").arg(x).arg(y);
                confettiElsewhere += !near && confetti;
            }
        }
        EXPECT_GT(inBand, 0) << qPrintable(asset.path) << ": no pixel near the words was looked at";
        EXPECT_EQ(firstInBand, QString()) << qPrintable(asset.path) << ": confetti drawn near the words";
        EXPECT_GT(confettiElsewhere, 0) << qPrintable(asset.path) << ": no confetti drawn at all";
    }
    EXPECT_EQ(frames, 20) << "the reward's frames";
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
