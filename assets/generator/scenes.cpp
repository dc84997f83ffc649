/*
 * Lays out and paints the particle pictures of a sample box. sceneTable gives each scene name a
 * state, the molecules and their counts, a seed and a metal; layoutOf turns a picture size and
 * state into an inner box, a region, a scale, a gap and a packing; placeAllShrinking then runs
 * placeAll at falling scales until every particle fits. drawScene paints the box and then the
 * placed molecules, a metal grid or an ionic layer, while planScene runs the same placement only
 * to report positions. drawGas lends the placement to other pictures and throws when there is no
 * room. Because each placement seeds its own generator, the same name and size always give the
 * same picture.
 */
#include "scenes.h"

#include "models.h"
#include "recipes.h"
#include "style.h"

#include <QLinearGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <optional>
#include <stdexcept>

namespace generator {

namespace {

// Gas and Liquid scenes place molecules; Metal and Ionic scenes draw fixed grids and leave species
// and seed unused.
enum class State { Gas, Liquid, Metal, Ionic };

// metal is read only for Metal scenes, as the symbol passed to drawMetal.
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

// The greatest distance, in angstroms, from the model's origin to any side of its projected
// space-filling bounds; it serves as the radius of a disc that encloses the particle. For bounds
// from -1.5 to 1.2 across and -0.8 to 0.8 down, the reach is 1.5.
double reach(const Model &model)
{
    const QRectF b = modelBounds(model, ModelStyle::SpaceFilling);
    return std::max({-b.left(), b.right(), -b.top(), b.bottom()});
}

// Counts a disc as inside when its centre and eight points at 45° steps round its rim all lie in
// the region.
bool fits(const QPainterPath &region, QPointF centre, double radius)
{
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        if (!region.contains(centre + QPointF(qCos(a), qSin(a)) * radius))
            return false;
    }
    return region.contains(centre);
}

enum class Packing { Spread, Settled };

struct PlacedModel {
    QString key;
    Model model;
    QPointF centre;
    double radius;
};

// Places every particle at this scale, or returns fewer when one finds no room. A spread
// particle tries random places, then every place of a fine grid; a settled one takes the lowest
// free place, as molecules of a liquid lie against each other.
QList<PlacedModel> placeAll(const QPainterPath &region, const QList<Species> &species, double scale,
                            double gap, quint32 seed, Packing packing)
{
    // Each call starts a fresh generator from the same seed, so every shrinking attempt repeats
    // the same turns and positions, only at a smaller size.
    QRandomGenerator random(seed);
    QList<PlacedModel> placed;
    const QRectF area = region.boundingRect();
    // room is the space required between two discs; a negative room lets them overlap by that
    // much.
    const auto clear = [&](QPointF centre, double radius, double room) {
        return fits(region, centre, radius) &&
               std::all_of(placed.cbegin(), placed.cend(), [&](const PlacedModel &other) {
                   return QLineF(centre, other.centre).length() >= radius + other.radius + room;
               });
    };
    // Species are placed in list order, each as many times as its count, so earlier species get
    // first choice of places.
    for (const Species &kind : species) {
        for (int n = 0; n < kind.count; ++n) {
            // Mostly turned in the picture's plane, so every atom shows.
            const Model model = turned(molecule(kind.key, ModelStyle::SpaceFilling),
                                       random.bounded(60.0) - 30, random.bounded(60.0) - 30, random.bounded(360.0));
            // The particle's enclosing disc in pixels at this scale.
            const double radius = reach(model) * scale;
            std::optional<QPointF> spot;
            if (packing == Packing::Spread) {
                // Up to 3000 random centres over the region's bounding rectangle; settled packing
                // skips this and goes straight to the grid.
                for (int attempt = 0; attempt < 3000 && !spot; ++attempt) {
                    const QPointF centre(area.left() + random.bounded(area.width()),
                                         area.top() + random.bounded(area.height()));
                    if (clear(centre, radius, gap))
                        spot = centre;
                }
            }
            // A fine grid, bottom row first, each row from a random start.
            const double step = qMax(1.0, radius / 4);
            const double shift = random.bounded(area.width());
            // Rows run from the bottom up, and along each row the offsets wrap round the width
            // from a random start. A settled molecule therefore takes the lowest free place, while
            // a spread one falls back on the grid with only half its gap.
            for (double y = area.bottom() - radius; y >= area.top() + radius && !spot; y -= step) {
                for (double dx = 0; dx < area.width() && !spot; dx += step) {
                    const QPointF centre(area.left() + std::fmod(shift + dx, area.width()), y);
                    if (clear(centre, radius, packing == Packing::Spread ? gap / 2 : gap))
                        spot = centre;
                }
            }
            // Placement stops at the first particle that finds no room; the shorter list tells the
            // caller this scale failed.
            if (!spot)
                return placed;
            placed.append({kind.key, model, *spot, radius});
        }
    }
    return placed;
}

int total(const QList<Species> &species)
{
    int n = 0;
    for (const Species &kind : species)
        n += kind.count;
    return n;
}

// The largest scale, from the one asked down to 60 % of it, at which every particle is placed.
std::optional<QList<PlacedModel>> placeAllShrinking(const QPainterPath &region, const QList<Species> &species,
                                                    double scale, double gap, quint32 seed, Packing packing)
{
    // Tries shares 1.0, 0.95, … down to 0.6, nine scales in all; the 1e-9 keeps 0.6 in play
    // despite rounding in the repeated subtraction. The gap shrinks in step with the scale.
    for (double share = 1.0; share >= 0.6 - 1e-9; share -= 0.05) {
        QList<PlacedModel> placed = placeAll(region, species, scale * share, gap * share, seed, packing);
        if (placed.size() == total(species))
            return placed;
    }
    return std::nullopt;
}

// Lists the contents for error messages, for example "4 H2O, 3 CO2".
QString describe(const QList<Species> &species)
{
    QStringList parts;
    for (const Species &kind : species)
        parts << QStringLiteral("%1 %2").arg(kind.count).arg(kind.key);
    return parts.join(QStringLiteral(", "));
}

struct Layout {
    QRectF inside;
    QPainterPath region;
    double scale = 0;
    double gap = 0;
    Packing packing = Packing::Spread;
};

// The edge width uses the same formula as drawSampleBox, so inside matches the rectangle that
// function returns. The scale is the smaller side divided by 12.5, so a 250-pixel side gives 20
// pixels per angstrom. A liquid's region is inset 3 pixels with a gap of -0.3 × scale; any other
// state's is inset 4 with a gap of 1.2 × scale.
Layout layoutOf(const Scene &scene, QSize size)
{
    Layout layout;
    const QRectF all(QPointF(0, 0), size);
    const double edge = qMax(2.0, size.height() / 80.0);
    layout.inside = all.adjusted(edge, edge, -edge, -edge);
    layout.scale = qMin(size.width(), size.height()) / 12.5;
    if (scene.state == State::Liquid) {
        layout.region.addRect(layout.inside.adjusted(3, 3, -3, -3));
        layout.gap = -layout.scale * 0.3;   // discs overlap a little: the molecules touch
        layout.packing = Packing::Settled;
    } else {
        layout.region.addRect(layout.inside.adjusted(4, 4, -4, -4));
        layout.gap = layout.scale * 1.2;
    }
    return layout;
}

std::optional<QList<PlacedModel>> placeScene(const Scene &scene, const Layout &layout)
{
    return placeAllShrinking(layout.region, scene.species, layout.scale, layout.gap, scene.seed, layout.packing);
}

} // namespace

// The frame's pen is centred on its rectangle, so insetting by half the edge keeps the whole
// stroke inside the picture; the rectangle returned lies just within the stroke.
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

// The scale of each drawn particle is recovered as radius over reach, because a shrunken placement
// no longer matches the scale that was asked for.
void drawGas(QPainter &painter, const QPainterPath &region, const QList<Species> &species,
             double scale, double gap, quint32 seed)
{
    const auto placed = placeAllShrinking(region, species, scale, gap, seed, Packing::Spread);
    // A failed placement has no error pointer to report through here, so it throws; drawAsset
    // turns the exception into its error text.
    if (!placed)
        throw std::runtime_error(QStringLiteral("no room for %1").arg(describe(species)).toStdString());
    for (const PlacedModel &particle : *placed)
        drawModel(painter, particle.model, particle.centre, particle.radius / reach(particle.model),
                  ModelStyle::SpaceFilling);
}

// Close-packed rows dy = r√3 apart, every other row shifted by r, and balls 2r apart along a row.
// The rows start r beyond the left edge and run past the right and bottom edges, so the clip cuts
// the outer balls. Drawing each ball at 0.98 r leaves a thin gap between neighbours.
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

// A square grid whose step is one chloride radius plus one sodium radius, so neighbouring balls
// touch; the two kinds alternate by the parity of row plus column.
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

// Only the Gas and Liquid scenes; the list is sorted because the hash's order is arbitrary.
QStringList particleSceneNames()
{
    QStringList names;
    for (auto it = sceneTable().cbegin(); it != sceneTable().cend(); ++it) {
        if (it->state == State::Gas || it->state == State::Liquid)
            names << it.key();
    }
    names.sort();
    return names;
}

// An unknown name gives an empty list.
QList<Species> sceneSpecies(const QString &name) { return sceneTable().value(name).species; }

// On an unknown name or a failed placement, the plan comes back empty with error set. A Metal or
// Ionic scene has no species, so its placement succeeds with no particles and the plan's scale is
// 0.
ScenePlan planScene(const QString &name, QSize size, QString *error)
{
    ScenePlan plan;
    const auto found = sceneTable().constFind(name);
    if (found == sceneTable().cend()) {
        *error = QStringLiteral("no scene %1").arg(name);
        return plan;
    }
    const Layout layout = layoutOf(*found, size);
    const auto placed = placeScene(*found, layout);
    if (!placed) {
        *error = QStringLiteral("scene %1: no room for %2").arg(name, describe(found->species));
        return plan;
    }
    for (const PlacedModel &particle : *placed)
        plan.particles.append({particle.key, particle.centre, particle.radius});
    // Every particle of one placement shares one scale, so the first particle gives it for all.
    plan.scale = placed->isEmpty() ? 0 : placed->first().radius / reach(placed->first().model);
    return plan;
}

bool drawScene(QPainter &painter, QSize size, const QString &name, QString *error)
{
    const auto found = sceneTable().constFind(name);
    if (found == sceneTable().cend()) {
        *error = QStringLiteral("no scene %1").arg(name);
        return false;
    }
    const Scene &scene = found.value();
    const Layout layout = layoutOf(scene, size);
    drawSampleBox(painter, size);
    switch (scene.state) {
    case State::Gas:
    case State::Liquid: {
        const auto placed = placeScene(scene, layout);
        if (!placed) {
            *error = QStringLiteral("scene %1: no room for %2").arg(name, describe(scene.species));
            return false;
        }
        // The water is filled before the molecules are drawn, so they lie over it; its top sits
        // 0.3 × scale above the upper edge of the highest disc.
        if (scene.state == State::Liquid) {
            // The liquid's surface lies just above its highest molecule.
            double top = layout.inside.bottom();
            for (const PlacedModel &particle : *placed)
                top = qMin(top, particle.centre.y() - particle.radius);
            painter.fillRect(QRectF(layout.inside.left(), top - layout.scale * 0.3, layout.inside.width(),
                                    layout.inside.bottom() - top + layout.scale * 0.3),
                             QColor(196, 220, 250));
        }
        for (const PlacedModel &particle : *placed)
            drawModel(painter, particle.model, particle.centre, particle.radius / reach(particle.model),
                      ModelStyle::SpaceFilling);
        break;
    }
    case State::Metal:
        // Metal balls have a radius of 1.25 × scale; the ionic layer's chloride radius is 1.35 ×
        // scale.
        drawMetal(painter, layout.inside, scene.metal, layout.scale * 1.25);
        break;
    case State::Ionic:
        drawIonicLayer(painter, layout.inside, layout.scale * 1.35);
        break;
    }
    return true;
}

} // namespace generator
