// Saving a drawn picture in the exact format its file name promises.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

namespace generator {

// JPEG, BMP or Windows icon, chosen by kind ("jpg", "bmp", "ico").
// Pictures without transparency are laid on white first.
bool writePicture(const QImage &image, const QString &kind, const QString &fileName);

// A Windows cursor: one 32-bit image with its hot spot in the directory entry.
bool writeCursor(const QImage &image, QPoint hotSpot, const QString &fileName);

} // namespace generator
