// What the drawing routines promise a teacher: a particle picture shows every particle its
// exercise counts on, and a 3-D model never shows a stick through a ball in front of it.

#include "manifest.h"
#include "models.h"
#include "scenes.h"
#include "style.h"

#include <QGuiApplication>
#include <QHash>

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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
