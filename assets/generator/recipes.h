// Every way a picture can be made: an SVG source rasterised at the box
// size, a molecule model, a particle scene or a named painting routine.
#pragma once

#include "manifest.h"

#include <QDir>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <functional>

namespace generator {

// Paints a whole picture of the given size; frame is the animation frame (0 for stills).
using PaintRoutine = std::function<void(QPainter &painter, QSize size, int frame)>;
using PaintTable = QHash<QString, PaintRoutine>;

// Each recipe source adds its routines to the table.
void addFramePainters(PaintTable &table);      // bars, dial buttons
void addPicturePainters(PaintTable &table);    // information-page pictures
void addAnimationPainters(PaintTable &table);  // title, helium atom, celebration

// Particle pictures: elements, compounds and mixtures in a sample box.
bool drawScene(QPainter &painter, QSize size, const QString &name, QString *error);

// The picture of one manifest entry, or a null image with the reason in error.
QImage drawAsset(const assetkit::Asset &asset, const QDir &sourceDir, QString *error);

} // namespace generator
