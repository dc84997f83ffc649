// The list of every file the course loads: where it goes, its pixel size,
// its format and the recipe that draws it. Read by the generator, the
// contact-sheet tool and the tests, so the list lives in one place only.
#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>

namespace assetkit {

struct Asset {
    QString path;      // relative to the program's folder, e.g. "Images/coal.jpg"
    QSize size;        // pixels; empty for documents
    QString kind;      // "jpg", "bmp", "ico", "cur" or "doc"
    QString recipe;    // "svg/<file>", "model:<key>", "scene:<name>", "paint:<name>" or "notes/<file>"
    int frame = -1;    // frame number of an animation, -1 for a still picture
    QSize twips;       // the box the picture fills on screen, when it has one
    QPoint hotSpot;    // cursors: the pixel that points
    QColor background; // laid under the recipe when given (the page colour behind the picture)
};

// Reads the manifest; throws std::runtime_error with a readable message if
// the file is missing or an entry lacks a field.
QList<Asset> readManifest(const QString &fileName);

} // namespace assetkit
