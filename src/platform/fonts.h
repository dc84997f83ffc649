// Fonts by name and point size, drawn at a fixed pixel size so pages look the same at any dpi.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace ql {

struct FontSpec {
    QString name = QStringLiteral("Arial");
    float size = 8.25f; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// The font to draw with: "Arial", "Times New Roman", "Courier New" and "Tahoma" by their
// metric twins, at size * 96 / 72 pixels, with unrounded design advances.
QFont makeFont(const FontSpec& spec);

// Whether a font name is one of the course's ("Arial", "Tahoma"..., in any case), each drawn with
// its twin. Content naming any other is refused when it is read, on every machine alike: this
// asks no font database.
bool isCourseFont(const QString& name);
QStringList courseFontNames();

// Captions in the "Symbol" font are stored in its own encoding; this turns them into the
// Unicode characters they draw ("®" is a right arrow).
QString symbolToUnicode(const QString& text);
bool isSymbolFont(const QString& name);

// A face the course draws with, the font names of the content it stands for, and the Debian
// package that carries it.
struct FontFace {
    QString family;
    QString drawsFor;
    QString package;
};
const QList<FontFace>& courseFontFaces();

// The faces not installed on this machine, and a message naming their packages ("" when none
// is missing). Without them captions fall back to wider faces and spill out of their boxes.
QList<FontFace> missingFontFaces();
QString missingFontsMessage();

} // namespace ql
