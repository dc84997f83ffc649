/*
 * Turns one manifest entry into an image. drawAsset makes an image of the entry's size, fills it
 * with the entry's background colour or with transparency, and picks a drawing path from the
 * recipe text: a name ending in ".svg" is rendered from the source directory, while the prefixes
 * "model:", "scene:" and "paint:" select a molecule picture, a particle scene or a named routine
 * from a table built once. Every failure returns a null image and leaves the reason in error.
 */
#include "recipes.h"

#include "models.h"

#include <QSvgRenderer>

#include <exception>

namespace generator {

namespace {

const PaintTable &paintTable()
{
    // Built on the first call only; the frame, picture and animation painters all go into one
    // table, so a routine's name must differ across the three sources, because a later insert with
    // the same key replaces the earlier one.
    static const PaintTable table = [] {
        PaintTable t;
        addFramePainters(t);
        addPicturePainters(t);
        addAnimationPainters(t);
        return t;
    }();
    return table;
}

void drawModelPicture(QPainter &painter, QSize size, const QString &key)
{
    const ModelPicture picture = modelPicture(key, size);
    drawModel(painter, picture.model, picture.centre, picture.scale, ModelStyle::BallAndStick);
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
    // A negative frame number is treated as frame 0.
    const int frame = qMax(0, asset.frame);
    if (recipe.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(sourceDir.filePath(recipe));
        if (!svg.isValid()) {
            *error = QStringLiteral("cannot read %1").arg(recipe);
            return {};
        }
        svg.render(&painter, QRectF(QPointF(0, 0), asset.size));
    } else if (recipe.startsWith(QLatin1String("model:"))) {
        // Each of the three prefixes is six characters long, so mid(6) leaves just the key.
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
        // Routines may throw; drawGas, for one, throws std::runtime_error when its particles find
        // no room, and the message becomes the error text.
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
