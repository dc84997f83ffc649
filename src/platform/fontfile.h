// Edits of a TrueType font file's data, made in memory before the file is added to the program's fonts.
#pragma once

#include <QByteArray>
#include <QString>

namespace ql {

// The TrueType font file `ttf` as a regular face of the family `family`: its bold marks cleared
// (weight class, style bits) and its names replaced, its outlines and advance widths untouched.
// Empty when `ttf` is not a TrueType file with the tables this needs.
QByteArray asRegularFaceOfFamily(const QByteArray& ttf, const QString& family);

} // namespace ql
