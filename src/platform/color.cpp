/*
 * Turns colour text from window content into QColor, and supplies RGB and the 16-colour palette
 * that handlers use. parseColor tries four forms in turn: "&H" hex with red in the low byte, where
 * bit 31 instead picks a desktop scheme colour by the low byte; "#RRGGBB"; "RGB(r,g,b)"; and
 * "QB(n)". Any other text throws ContentError quoting it.
 */
#include "color.h"
#include "basics.h"

#include <QRegularExpression>
#include <array>

namespace ql {

// Each component keeps only its low 8 bits, so RGB(256, 0, 300) gives (0, 0, 44).
QColor RGB(int r, int g, int b) { return QColor(r & 255, g & 255, b & 255); }

QColor QBColor(int index)
{
    static constexpr std::array<QRgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    // An index outside 0..15 faults instead of reading past the palette.
    if (index < 0 || index > 15)
        throw RuntimeFault(QStringLiteral("QBColor: index %1 out of range").arg(index));
    return QColor(palette[static_cast<size_t>(index)]);
}

namespace {

// The desktop scheme colours the content refers to, in the classic grey scheme.
QColor systemColor(int index)
{
    switch (index) {
    case 0x01: return RGB(58, 110, 165);   // desktop
    case 0x02: return RGB(0, 0, 128);      // active title bar
    case 0x05: return RGB(255, 255, 255);  // window background
    case 0x08: return RGB(0, 0, 0);        // window text
    case 0x09: return RGB(255, 255, 255);  // title bar text
    case 0x0C: return RGB(128, 128, 128);  // application workspace
    case 0x0D: return RGB(0, 0, 128);      // highlight
    case 0x0E: return RGB(255, 255, 255);  // highlighted text
    case 0x0F: return RGB(192, 192, 192);  // button face
    case 0x10: return RGB(128, 128, 128);  // button shadow
    case 0x12: return RGB(0, 0, 0);        // button text
    case 0x14: return RGB(255, 255, 255);  // button highlight
    // Any scheme index not listed gives the same grey as 0x0F.
    default: return RGB(192, 192, 192);
    }
}

} // namespace

QColor parseColor(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        // The trailing & is optional. For example, "&HFF&" becomes FF, which is 255 in the low
        // byte, giving RGB(255, 0, 0).
        QString hex = t.mid(2);
        if (hex.endsWith(QLatin1Char('&')))
            hex.chop(1);
        const quint32 v = hex.toUInt(&ok, 16);
        if (ok) {
            // With bit 31 set, only the low byte counts: "&H8000000F" picks scheme colour 0x0F.
            if (v & 0x80000000u)
                return systemColor(static_cast<int>(v & 0xFF));
            return RGB(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        }
    } else if (t.startsWith(QLatin1Char('#')) && t.size() == 7) {
        const quint32 v = t.mid(1).toUInt(&ok, 16);
        if (ok)
            return QColor(QRgb(v));
    } else {
        // RGB components above 255 pass the regex and are masked by RGB, so "RGB(300,0,0)" gives
        // red 44.
        static const QRegularExpression rgb(QStringLiteral(R"(^RGB\s*\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*\)$)"),
                                            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression qb(QStringLiteral(R"(^QB\s*\(\s*(\d+)\s*\)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
        if (const auto m = rgb.match(t); m.hasMatch())
            return RGB(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // A QB number of 16 or more falls through to the ContentError below instead of reaching
        // QBColor's RuntimeFault.
        if (const auto m = qb.match(t); m.hasMatch() && m.captured(1).toInt() < 16)
            return QBColor(m.captured(1).toInt());
    }
    throw ContentError(QStringLiteral("not a colour: \"%1\"").arg(text));
}

} // namespace ql
