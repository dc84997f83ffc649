// The faces the course's fonts are drawn with must be installed: a missing one falls back to a
// wider face and captions spill out of their boxes.
#include "platform/fonts.h"

#include <QFontInfo>
#include <gtest/gtest.h>

namespace {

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

TEST(Fonts, EachFaceNamesTheDebianPackageThatCarriesIt)
{
    for (const ql::FontFace& face : ql::courseFontFaces())
        EXPECT_TRUE(face.package.startsWith(QLatin1String("fonts-"))) << qPrintable(face.family);
}

} // namespace
