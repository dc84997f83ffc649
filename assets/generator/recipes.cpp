#include "recipes.h"

#include "models.h"

#include <QSvgRenderer>

#include <exception>

namespace generator {

namespace {

const PaintTable &paintTable()
{
    static const PaintTable table = [] {
        PaintTable t;
        addFramePainters(t);
        addPicturePainters(t);
        addAnimationPainters(t);
        return t;
    }();
    return table;
}

// A lone atom fills its square picture at the scale of the model key; a
// molecule is centred at one scale for every model, as pieces of one kit.
void drawModelPicture(QPainter &painter, QSize size, const QString &key)
{
    const Model model = showcase(key, ModelStyle::BallAndStick);
    const QRectF box(QPointF(0, 0), size);
    const double maxScale = model.atoms.size() == 1 ? 70.0 : 60.0;
    drawModelFitted(painter, model, box, ModelStyle::BallAndStick, 4, maxScale);
}

} // namespace

QImage drawAsset(const assetkit::Asset &asset, const QDir &sourceDir, QString *error)
{
    QImage image(asset.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(asset.background.isValid() ? asset.background : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);

    const QString &recipe = asset.recipe;
    const int frame = qMax(0, asset.frame);
    if (recipe.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(sourceDir.filePath(recipe));
        if (!svg.isValid()) {
            *error = QStringLiteral("cannot read %1").arg(recipe);
            return {};
        }
        svg.render(&painter, QRectF(QPointF(0, 0), asset.size));
    } else if (recipe.startsWith(QLatin1String("model:"))) {
        drawModelPicture(painter, asset.size, recipe.mid(6));
    } else if (recipe.startsWith(QLatin1String("scene:"))) {
        if (!drawScene(painter, asset.size, recipe.mid(6), error))
            return {};
    } else if (recipe.startsWith(QLatin1String("paint:"))) {
        const PaintRoutine routine = paintTable().value(recipe.mid(6));
        if (!routine) {
            *error = QStringLiteral("no painting routine %1").arg(recipe);
            return {};
        }
        try {
            routine(painter, asset.size, frame);
        } catch (const std::exception &e) {
            *error = QString::fromUtf8(e.what());
            return {};
        }
    } else {
        *error = QStringLiteral("unknown recipe %1").arg(recipe);
        return {};
    }
    return image;
}

} // namespace generator
