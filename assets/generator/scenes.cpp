#include "scenes.h"

#include "models.h"
#include "recipes.h"
#include "style.h"

#include <QLinearGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace generator {

namespace {

enum class State { Gas, Liquid, Metal, Ionic };

struct Scene {
    State state;
    QList<Species> species;
    quint32 seed;
    QString metal;
};

// Each picture names what is in the box; the quiz and the classifying
// exercise ask which of element, compound or mixture it shows.
const QHash<QString, Scene> &sceneTable()
{
    static const QHash<QString, Scene> table = {
        // information pages
        {QStringLiteral("noble"), {State::Gas, {{"Ar", 7}}, 11, {}}},
        {QStringLiteral("oxygendiatomic"), {State::Gas, {{"O2", 7}}, 12, {}}},
        {QStringLiteral("atoms"), {State::Metal, {}, 0, QStringLiteral("M")}},
        {QStringLiteral("compdiatom"), {State::Gas, {{"H2S", 7}}, 13, {}}},
        // classify these materials
        {QStringLiteral("compoundmixture"), {State::Gas, {{"H2O", 4}, {"CO2", 3}}, 21, {}}},
        {QStringLiteral("giantcompound"), {State::Ionic, {}, 0, {}}},
        {QStringLiteral("diatomicelement"), {State::Gas, {{"Cl2", 6}}, 22, {}}},
        {QStringLiteral("elementmixture"), {State::Gas, {{"O2", 4}, {"Ne", 5}}, 23, {}}},
        {QStringLiteral("compound"), {State::Gas, {{"CO2", 6}}, 24, {}}},
        // element, compound or mixture?
        {QStringLiteral("element1"), {State::Metal, {}, 0, QStringLiteral("Cu")}},
        {QStringLiteral("element2"), {State::Gas, {{"N2", 8}}, 31, {}}},
        {QStringLiteral("element3"), {State::Gas, {{"Ne", 9}}, 32, {}}},
        {QStringLiteral("compound1"), {State::Liquid, {{"H2O", 15}}, 33, {}}},
        {QStringLiteral("compound2"), {State::Gas, {{"CH4", 7}}, 34, {}}},
        {QStringLiteral("compound3"), {State::Gas, {{"HCl", 8}}, 35, {}}},
        {QStringLiteral("mixture1"), {State::Gas, {{"N2", 6}, {"O2", 2}, {"Ar", 1}}, 36, {}}},
        {QStringLiteral("mixture2"), {State::Gas, {{"CO2", 4}, {"O2", 4}}, 37, {}}},
        {QStringLiteral("mixture3"), {State::Gas, {{"H2", 5}, {"Cl2", 4}}, 38, {}}},
    };
    return table;
}

struct Placed {
    Model model;
    QPointF centre;
    double radius;
};

double reach(const Model &model)
{
    const QRectF b = modelBounds(model, ModelStyle::SpaceFilling);
    return std::max({-b.left(), b.right(), -b.top(), b.bottom()});
}

bool fits(const QPainterPath &region, QPointF centre, double radius)
{
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        if (!region.contains(centre + QPointF(qCos(a), qSin(a)) * radius))
            return false;
    }
    return region.contains(centre);
}

} // namespace

QRectF drawSampleBox(QPainter &painter, QSize size)
{
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient fill(all.topLeft(), all.bottomLeft());
    fill.setColorAt(0, colours::panel.lighter(104));
    fill.setColorAt(1, colours::panel.darker(104));
    painter.fillRect(all, fill);
    const double edge = qMax(2.0, size.height() / 80.0);
    painter.setPen(QPen(colours::panelEdge, edge));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(all.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
    return all.adjusted(edge, edge, -edge, -edge);
}

void drawGas(QPainter &painter, const QPainterPath &region, const QList<Species> &species,
             double scale, double gap, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Placed> placed;
    for (const Species &kind : species) {
        for (int n = 0; n < kind.count; ++n) {
            // Mostly turned in the picture's plane, so every atom shows.
            const Model model = turned(molecule(kind.key, ModelStyle::SpaceFilling),
                                       random.bounded(60.0) - 30, random.bounded(60.0) - 30, random.bounded(360.0));
            const double radius = reach(model) * scale;
            const QRectF area = region.boundingRect();
            double room = gap;
            for (int attempt = 0; attempt < 4000; ++attempt) {
                if (attempt % 1000 == 999)
                    room *= 0.5;   // crowded: let the particles come closer
                const QPointF centre(area.left() + random.bounded(area.width()),
                                     area.top() + random.bounded(area.height()));
                if (!fits(region, centre, radius))
                    continue;
                const bool clear = std::all_of(placed.cbegin(), placed.cend(), [&](const Placed &other) {
                    return QLineF(centre, other.centre).length() >= radius + other.radius + room;
                });
                if (clear) {
                    placed.append({model, centre, radius});
                    break;
                }
            }
        }
    }
    for (const Placed &particle : placed)
        drawModel(painter, particle.model, particle.centre, scale, ModelStyle::SpaceFilling);
}

void drawMetal(QPainter &painter, const QRectF &box, const QString &symbol, double radius)
{
    painter.save();
    painter.setClipRect(box);
    const double dy = radius * qSqrt(3.0);
    int row = 0;
    for (double y = box.top() + radius * 0.6; y < box.bottom() + radius; y += dy, ++row) {
        const double shift = (row % 2) ? radius : 0;
        for (double x = box.left() - radius + shift; x < box.right() + radius; x += 2 * radius)
            drawBall(painter, QPointF(x, y), radius * 0.98, elementColour(symbol));
    }
    painter.restore();
}

void drawIonicLayer(QPainter &painter, const QRectF &box, double chlorideRadius)
{
    painter.save();
    painter.setClipRect(box);
    const double sodium = chlorideRadius * 0.56;
    const double step = chlorideRadius + sodium;
    int row = 0;
    for (double y = box.top() + chlorideRadius * 0.7; y < box.bottom() + step; y += step, ++row) {
        int column = 0;
        for (double x = box.left() + chlorideRadius * 0.7; x < box.right() + step; x += step, ++column) {
            const bool chloride = (row + column) % 2 == 0;
            drawBall(painter, QPointF(x, y), chloride ? chlorideRadius : sodium,
                     elementColour(chloride ? QStringLiteral("Cl") : QStringLiteral("Na")));
        }
    }
    painter.restore();
}

bool drawScene(QPainter &painter, QSize size, const QString &name)
{
    const auto found = sceneTable().constFind(name);
    if (found == sceneTable().cend())
        return false;
    const Scene &scene = found.value();
    const QRectF inside = drawSampleBox(painter, size);
    const double scale = qMin(size.width(), size.height()) / 12.5;
    QPainterPath region;
    switch (scene.state) {
    case State::Gas:
        region.addRect(inside.adjusted(4, 4, -4, -4));
        drawGas(painter, region, scene.species, scale, scale * 1.2, scene.seed);
        break;
    case State::Liquid:
        region.addRect(inside.adjusted(3, inside.height() * 0.18, -3, -3));
        painter.fillRect(region.boundingRect().adjusted(-3, -6, 3, 3), QColor(196, 220, 250));
        drawGas(painter, region, scene.species, scale, scale * 0.12, scene.seed);
        break;
    case State::Metal:
        drawMetal(painter, inside, scene.metal, scale * 1.25);
        break;
    case State::Ionic:
        drawIonicLayer(painter, inside, scale * 1.35);
        break;
    }
    return true;
}

} // namespace generator
