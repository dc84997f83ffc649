#include "models.h"

#include "style.h"

#include <QMatrix4x4>
#include <QtMath>

#include <algorithm>
#include <limits>

namespace generator {

namespace {

double radiusOf(const QString &symbol, ModelStyle style)
{
    return style == ModelStyle::BallAndStick ? ballRadius(symbol) : fillRadius(symbol);
}

// Ball-and-stick kits use sticks of one length between balls; space-filling
// atoms overlap by a fixed share so that each molecule reads as one particle.
double bondLength(const QString &a, const QString &b, ModelStyle style)
{
    if (style == ModelStyle::BallAndStick)
        return ballRadius(a) + ballRadius(b) + 0.8;
    return 0.78 * (fillRadius(a) + fillRadius(b));
}

Model pair(const QString &a, const QString &b, int order, ModelStyle style)
{
    const double half = bondLength(a, b, style) / 2;
    return {{{a, {float(-half), 0, 0}}, {b, {float(half), 0, 0}}}, {{0, 1, order}}};
}

Model linear(const QString &centre, const QString &outer, int order, ModelStyle style)
{
    const float d = float(bondLength(centre, outer, style));
    return {{{centre, {0, 0, 0}}, {outer, {-d, 0, 0}}, {outer, {d, 0, 0}}},
            {{0, 1, order}, {0, 2, order}}};
}

// Two outer atoms below the centre, the given angle apart.
Model bent(const QString &centre, const QString &outer, double angle, int order, ModelStyle style)
{
    const double d = bondLength(centre, outer, style);
    const float x = float(d * qSin(qDegreesToRadians(angle / 2)));
    const float y = float(-d * qCos(qDegreesToRadians(angle / 2)));
    return {{{centre, {0, 0, 0}}, {outer, {-x, y, 0}}, {outer, {x, y, 0}}},
            {{0, 1, order}, {0, 2, order}}};
}

// Three outer atoms under the centre, each pair the given angle apart at it.
Model pyramid(const QString &centre, const QString &outer, double angle, ModelStyle style)
{
    const double d = bondLength(centre, outer, style);
    const double r = 2 * d * qSin(qDegreesToRadians(angle / 2)) / qSqrt(3.0);
    const double drop = qSqrt(d * d - r * r);
    Model model{{{centre, {0, 0, 0}}}, {}};
    for (int k = 0; k < 3; ++k) {
        const double phi = qDegreesToRadians(90.0 + 120.0 * k);
        model.atoms.append({outer, {float(r * qCos(phi)), float(-drop), float(r * qSin(phi))}});
        model.bonds.append({0, k + 1, 1});
    }
    return model;
}

// One outer atom straight up, three below: the tetrahedral angle of 109.5 degrees.
Model tetrahedron(const QString &centre, const QString &outer, ModelStyle style)
{
    Model model = pyramid(centre, outer, 109.47, style);
    model.atoms.append({outer, {0, float(bondLength(centre, outer, style)), 0}});
    model.bonds.append({0, 4, 1});
    return model;
}

QPointF project(const QVector3D &v) { return {v.x(), -v.y()}; }

void drawStick(QPainter &painter, QPointF a, QPointF b, double scale, int order)
{
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF across = length > 1e-6 ? QPointF(-along.y() / length, along.x() / length) : QPointF();
    const double width = scale * (order == 1 ? 0.17 : order == 2 ? 0.12 : 0.095);
    const double gap = scale * (order == 2 ? 0.12 : 0.17);
    for (int k = 0; k < order; ++k) {
        const QPointF shift = across * (gap * (k - (order - 1) / 2.0));
        painter.setPen(QPen(QColor(92, 92, 104), width + qMax(1.0, scale * 0.03) * 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a + shift, b + shift);
        painter.setPen(QPen(QColor(214, 214, 222), width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(a + shift, b + shift);
    }
}

} // namespace

Model molecule(const QString &key, ModelStyle style)
{
    const auto s = style;
    if (key == QLatin1String("H2")) return pair("H", "H", 1, s);
    if (key == QLatin1String("O2")) return pair("O", "O", 2, s);
    if (key == QLatin1String("N2")) return pair("N", "N", 3, s);
    if (key == QLatin1String("Cl2")) return pair("Cl", "Cl", 1, s);
    if (key == QLatin1String("HCl")) return pair("H", "Cl", 1, s);
    if (key == QLatin1String("CO")) return pair("C", "O", 3, s);
    if (key == QLatin1String("CO2")) return linear("C", "O", 2, s);
    if (key == QLatin1String("H2O")) return bent("O", "H", 104.5, 1, s);
    if (key == QLatin1String("H2S")) return bent("S", "H", 92.1, 1, s);
    if (key == QLatin1String("SO2")) {
        Model m = bent("S", "O", 119.0, 2, s);
        return turned(m, 0, 0, 180);   // oxygens up, like a "V"
    }
    if (key == QLatin1String("NH3")) return pyramid("N", "H", 107.0, s);
    if (key == QLatin1String("CH4")) return tetrahedron("C", "H", s);
    if (key == QLatin1String("CCl4")) return tetrahedron("C", "Cl", s);
    if (!key.isEmpty() && key.size() <= 2 && key.at(0).isUpper() && !key.back().isDigit())
        return {{{key, {0, 0, 0}}}, {}};
    return {};
}

Model showcase(const QString &key, ModelStyle style)
{
    const Model model = molecule(key, style);
    if (key == QLatin1String("CH4") || key == QLatin1String("CCl4"))
        return turned(model, 22, 16);
    if (key == QLatin1String("NH3"))
        return turned(model, 15, 10);
    return model;
}

Model turned(const Model &model, double yaw, double pitch, double roll)
{
    QMatrix4x4 turn;
    turn.rotate(float(pitch), 1, 0, 0);
    turn.rotate(float(yaw), 0, 1, 0);
    turn.rotate(float(roll), 0, 0, 1);
    Model result = model;
    for (ModelAtom &atom : result.atoms)
        atom.at = turn.map(atom.at);
    return result;
}

QRectF modelBounds(const Model &model, ModelStyle style)
{
    QRectF bounds;
    for (const ModelAtom &atom : model.atoms) {
        const double r = radiusOf(atom.symbol, style);
        const QPointF p = project(atom.at);
        bounds = bounds.united(QRectF(p.x() - r, p.y() - r, 2 * r, 2 * r));
    }
    return bounds;
}

QList<ModelPiece> paintingOrder(const Model &model, ModelStyle style)
{
    QList<ModelPiece> pieces;
    for (int i = 0; i < model.atoms.size(); ++i)
        pieces.append({model.atoms[i].at.z(), i, -1, {}, {}});
    if (style == ModelStyle::BallAndStick) {
        constexpr int lengths = 24;
        for (int i = 0; i < model.bonds.size(); ++i) {
            const ModelAtom &a = model.atoms[model.bonds[i].from];
            const ModelAtom &b = model.atoms[model.bonds[i].to];
            const QVector3D along = b.at - a.at;
            const float span = along.length();
            if (span <= 0)
                continue;
            // The visible stick runs between the two ball surfaces.
            const float start = float(ballRadius(a.symbol)) / span;
            const float end = 1.0f - float(ballRadius(b.symbol)) / span;
            for (int k = 0; k < lengths && start < end; ++k) {
                const QVector3D from = a.at + along * (start + (end - start) * k / lengths);
                const QVector3D to = a.at + along * (start + (end - start) * (k + 1) / lengths);
                pieces.append({(from.z() + to.z()) / 2, -1, i, from, to});
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const ModelPiece &a, const ModelPiece &b) { return a.depth < b.depth; });
    return pieces;
}

void drawModel(QPainter &painter, const Model &model, QPointF centre, double scale, ModelStyle style)
{
    const auto place = [&](const QVector3D &v) { return centre + project(v) * scale; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<ModelPiece> pieces = paintingOrder(model, style);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const ModelPiece &piece = pieces[i];
        if (piece.atom >= 0) {
            const ModelAtom &atom = model.atoms[piece.atom];
            drawBall(painter, place(atom.at), radiusOf(atom.symbol, style) * scale,
                     elementColour(atom.symbol));
            continue;
        }
        // Lengths of one stick painted one after another are drawn as one line, without seams.
        QVector3D from = piece.from, to = piece.to;
        while (i + 1 < pieces.size() && pieces[i + 1].bond == piece.bond) {
            const ModelPiece &next = pieces[i + 1];
            if (next.from == to)
                to = next.to;
            else if (next.to == from)
                from = next.from;
            else
                break;
            ++i;
        }
        drawStick(painter, place(from), place(to), scale, model.bonds[piece.bond].order);
    }
    painter.restore();
}

double drawModelFitted(QPainter &painter, const Model &model, const QRectF &box, ModelStyle style,
                       double margin, double maxScale)
{
    const QRectF bounds = modelBounds(model, style);
    if (bounds.isEmpty())
        return 0;
    const double scale = std::min({(box.width() - 2 * margin) / bounds.width(),
                                   (box.height() - 2 * margin) / bounds.height(), maxScale});
    drawModel(painter, model, box.center() - bounds.center() * scale, scale, style);
    return scale;
}

} // namespace generator
