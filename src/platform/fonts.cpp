#include "fonts.h"
#include "fontfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

namespace ql {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMono = QStringLiteral("Liberation Mono");
const QString kTahoma = QStringLiteral("Tahoma");
const QString kTahomaBold = QStringLiteral("Tahoma Bold Twin");
const QString kSymbol = QStringLiteral("DejaVu Sans");

// The course's font names, each with the face that draws it.
const std::vector<std::pair<QString, QString>>& twins()
{
    static const std::vector<std::pair<QString, QString>> faces = {
        {QStringLiteral("Arial"), kSans},
        {QStringLiteral("MS Sans Serif"), kSans},
        {QStringLiteral("Times New Roman"), kSerif},
        {QStringLiteral("Courier New"), kMono},
        {QStringLiteral("Tahoma"), kTahoma},
        {QStringLiteral("Symbol"), kSymbol},
    };
    return faces;
}

// The face that draws the course's font `name` (in any case), or null for a name it does not use.
const QString* twinOf(const QString& name)
{
    for (const auto& [courseName, face] : twins())
        if (name.compare(courseName, Qt::CaseInsensitive) == 0)
            return &face;
    return nullptr;
}

// The families a font is drawn with, best first: its twin, or the family of that name.
QStringList familiesFor(const FontSpec& spec)
{
    const QString* twin = twinOf(spec.name);
    const QString family = twin ? *twin : spec.name;
    if (spec.bold && family == kTahoma)
        return {kTahomaBold, kTahoma};
    return {family};
}

// The Tahoma twin of fonts-wine lies outside the folders fontconfig searches: the program
// adds it itself, once, before it asks for any face.
//
// Its bold file has Tahoma Bold's widths but stems as thin as the regular's. It is added as
// the regular face of a family of its own, so that asked for in bold, Qt's FreeType engine
// emboldens its outlines as it draws them (by a 24th of the em, at every size: Qt's own limit
// of 64 px is lifted), while text still advances by the file's own design widths.
void addFacesOutsideTheFontPath()
{
    static const bool added = [] {
        qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
        QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        QFile bold(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        if (bold.open(QIODevice::ReadOnly))
            QFontDatabase::addApplicationFontFromData(asRegularFaceOfFamily(bold.readAll(), kTahomaBold));
        return true;
    }();
    Q_UNUSED(added);
}

} // namespace

const QList<FontFace>& courseFontFaces()
{
    static const QList<FontFace> faces = {
        {kSans, QStringLiteral("Arial, MS Sans Serif"), QStringLiteral("fonts-liberation2")},
        {kSerif, QStringLiteral("Times New Roman"), QStringLiteral("fonts-liberation2")},
        {kMono, QStringLiteral("Courier New"), QStringLiteral("fonts-liberation2")},
        {kTahoma, QStringLiteral("Tahoma"), QStringLiteral("fonts-wine")},
        {kSymbol, QStringLiteral("Symbol"), QStringLiteral("fonts-dejavu-core")},
    };
    return faces;
}

QList<FontFace> missingFontFaces()
{
    addFacesOutsideTheFontPath();
    QList<FontFace> missing;
    for (const FontFace& face : courseFontFaces()) {
        if (!QFontDatabase::hasFamily(face.family))
            missing.append(face);
    }
    return missing;
}

QString missingFontsMessage()
{
    const QList<FontFace> missing = missingFontFaces();
    if (missing.isEmpty())
        return {};
    QStringList lines{QStringLiteral("Quillon: some fonts the course is drawn with are not installed, so texts "
                                     "will not fit their boxes:")};
    QStringList packages;
    for (const FontFace& face : missing) {
        lines << QStringLiteral("  %1 (drawn for %2), in the package %3").arg(face.family, face.drawsFor, face.package);
        if (!packages.contains(face.package))
            packages << face.package;
    }
    lines << QStringLiteral("Install them with: sudo apt-get install %1").arg(packages.join(QLatin1Char(' ')));
    return lines.join(QLatin1Char('\n'));
}

bool isCourseFont(const QString& name) { return twinOf(name) != nullptr; }

QStringList courseFontNames()
{
    QStringList names;
    for (const auto& twin : twins())
        names << twin.first;
    return names;
}

bool isSymbolFont(const QString& name) { return name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }

QFont makeFont(const FontSpec& spec)
{
    // A window makes hundreds of controls in a handful of fonts: each font is made once, and
    // let go with the application (a font outliving it would free what is already gone).
    static std::vector<std::pair<FontSpec, QFont>> made;
    static const bool letGoAtEnd = (qAddPostRoutine([] { made.clear(); }), true);
    Q_UNUSED(letGoAtEnd);
    for (const auto& [madeSpec, font] : made)
        if (madeSpec == spec)
            return font;
    addFacesOutsideTheFontPath();
    QFont f;
    f.setFamilies(familiesFor(spec));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(spec.size * 96.0 / 72.0))));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setKerning(false);
    // Every glyph advances by its design width, not rounded to whole pixels: the boxes of the
    // content were laid out for these widths, so a subscript digit placed over the blank of a
    // formula finds the blank there even at the end of a long line. Hinting stays vertical
    // only, which keeps baselines and stems crisp.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    made.emplace_back(spec, f);
    return f;
}

QString symbolToUnicode(const QString& text)
{
    // The Symbol font's encoding: Greek letters on the Latin ones, arrows and maths signs above 0xA0.
    static const QHash<ushort, ushort> map = {
        {'A', 0x0391}, {'B', 0x0392}, {'C', 0x03A7}, {'D', 0x0394}, {'E', 0x0395}, {'F', 0x03A6},
        {'G', 0x0393}, {'H', 0x0397}, {'I', 0x0399}, {'K', 0x039A}, {'L', 0x039B}, {'M', 0x039C},
        {'N', 0x039D}, {'O', 0x039F}, {'P', 0x03A0}, {'Q', 0x0398}, {'R', 0x03A1}, {'S', 0x03A3},
        {'T', 0x03A4}, {'U', 0x03A5}, {'W', 0x03A9}, {'X', 0x039E}, {'Y', 0x03A8}, {'Z', 0x0396},
        {'a', 0x03B1}, {'b', 0x03B2}, {'c', 0x03C7}, {'d', 0x03B4}, {'e', 0x03B5}, {'f', 0x03C6},
        {'g', 0x03B3}, {'h', 0x03B7}, {'i', 0x03B9}, {'k', 0x03BA}, {'l', 0x03BB}, {'m', 0x03BC},
        {'n', 0x03BD}, {'o', 0x03BF}, {'p', 0x03C0}, {'q', 0x03B8}, {'r', 0x03C1}, {'s', 0x03C3},
        {'t', 0x03C4}, {'u', 0x03C5}, {'w', 0x03C9}, {'x', 0x03BE}, {'y', 0x03C8}, {'z', 0x03B6},
        {'-', 0x2212}, {'*', 0x2217}, {0xA3, 0x2264}, {0xA5, 0x221E}, {0xAB, 0x2194}, {0xAC, 0x2190},
        {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0}, {0xB1, 0x00B1}, {0xB3, 0x2265},
        {0xB4, 0x00D7}, {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248},
        {0xBC, 0x2026}, {0xD7, 0x22C5}, {0xDB, 0x21D4}, {0xDC, 0x21D0}, {0xDD, 0x21D1}, {0xDE, 0x21D2},
        {0xDF, 0x21D3},
    };
    QString out = text;
    for (QChar& c : out) {
        if (auto it = map.constFind(c.unicode()); it != map.constEnd())
            c = QChar(*it);
    }
    return out;
}

} // namespace ql
