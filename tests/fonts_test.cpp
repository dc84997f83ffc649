// The faces the course's fonts are drawn with must be installed: a missing one falls back to a
// wider face and captions spill out of their boxes.
#include "platform/fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <gtest/gtest.h>

namespace {

ql::FontSpec spec(const char* name, float size, bool bold)
{
    ql::FontSpec s;
    s.name = QString::fromLatin1(name);
    s.size = size;
    s.bold = bold;
    return s;
}

// The width of the stem of an "l" drawn in `font`, in pixels: the ink across the row halfway up
// its x-height, each pixel counted by how much of it is covered (a stem 1.5 px wide reads 1.5).
double stemWidth(const QFont& font)
{
    const QFontMetricsF m(font);
    const int side = static_cast<int>(m.height() * 2);
    QImage img(side, side, QImage::Format_Grayscale8);
    img.fill(Qt::white);
    const double baseline = m.ascent() + m.height() / 2;
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(m.height() / 2, baseline), QStringLiteral("l"));
    }
    const int row = static_cast<int>(baseline - m.xHeight() / 2);
    double ink = 0;
    for (int x = 0; x < side; ++x)
        ink += (255 - img.pixelColor(x, row).value()) / 255.0;
    return ink;
}

// The width of `text` laid out with the design advances of the font file `path` at `pixels`.
double designWidth(const QString& path, double pixels, const QString& text)
{
    const QRawFont raw(path, pixels, QFont::PreferNoHinting);
    EXPECT_TRUE(raw.isValid()) << qPrintable(path);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    double width = 0;
    for (const QPointF& a : raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
        width += a.x();
    return width;
}

const QString kTahomaFile = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
const QString kTahomaBoldFile = QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");

TEST(Fonts, EveryFaceTheCourseDrawsWithIsInstalled)
{
    EXPECT_EQ(ql::missingFontsMessage(), QString()) << "install the packages named above";
}

// Each font name the content uses is drawn with its own face, not a fallback.
TEST(Fonts, ContentFontsResolveToTheirFaces)
{
    const struct { const char* contentName; const char* face; } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Tahoma", "Tahoma"},
        {"Symbol", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        ql::FontSpec spec;
        spec.name = QString::fromLatin1(c.contentName);
        spec.size = 12;
        const QFontInfo info(ql::makeFont(spec));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.face)) << c.contentName;
    }
}

// Bold is drawn visibly bold in every face the course writes in bold, Tahoma included, whose
// twin's bold file has stems as thin as its regular's: a bold stem is well over a fifth wider.
TEST(Fonts, BoldStemsAreClearlyHeavierThanRegularOnes)
{
    const struct { const char* name; float size; } cases[] = {
        {"Tahoma", 14.25f}, {"Tahoma", 15.75f}, {"Tahoma", 200}, {"Arial", 15.75f}, {"Arial", 200}, {"Times New Roman", 36},
    };
    for (const auto& c : cases) {
        const double regular = stemWidth(ql::makeFont(spec(c.name, c.size, false)));
        const double bold = stemWidth(ql::makeFont(spec(c.name, c.size, true)));
        ASSERT_GT(regular, 0.5) << c.name << " " << c.size << " pt: no stem found";
        EXPECT_GT(bold, 1.25 * regular) << c.name << " " << c.size << " pt: regular stem " << regular << " px, bold " << bold << " px";
    }
}

// Bold Tahoma advances by Tahoma Bold's own widths, so every box laid out for them holds its text.
TEST(Fonts, BoldTahomaKeepsTheWidthsOfTahomaBold)
{
    const QString text = QStringLiteral("Start Again Check Score New Questions Answer New Molecule 0123456789");
    for (const float size : {14.25f, 15.75f}) {
        const QFont bold = ql::makeFont(spec("Tahoma", size, true));
        const double pixels = bold.pixelSize();
        const double boldWidth = designWidth(kTahomaBoldFile, pixels, text);
        ASSERT_GT(boldWidth, designWidth(kTahomaFile, pixels, text) + 5) << "the bold file is no wider than the regular one";
        EXPECT_NEAR(QFontMetricsF(bold).horizontalAdvance(text), boldWidth, 0.05) << size << " pt";
    }
}

TEST(Fonts, EachFaceNamesTheDebianPackageThatCarriesIt)
{
    for (const ql::FontFace& face : ql::courseFontFaces())
        EXPECT_TRUE(face.package.startsWith(QLatin1String("fonts-"))) << qPrintable(face.family);
}

} // namespace
