// Reading content needs no running GUI application: a window's content is read, and a font
// checked, the same on any machine, before there is any screen or font database to ask. This
// program makes no QGuiApplication.
#include "platform/content.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

TEST(ContentWithoutGui, EveryWindowIsReadWithNoGuiApplication)
{
    ASSERT_EQ(QCoreApplication::instance()->inherits("QGuiApplication"), false);
    const QStringList windows = ql::contentWindowNames();
    ASSERT_GT(windows.size(), 90) << "no content found";
    for (const QString& window : windows)
        EXPECT_NO_THROW(ql::windowContent(window)) << qPrintable(window);
}

TEST(ContentWithoutGui, AFontThatIsNotTheCoursesIsRefusedWithNoGuiApplication)
{
    const QByteArray json = R"({"window": "W", "font": {"name": "DejaVu Serif"}, "controls": []})";
    try {
        ql::parseWindowContent(QStringLiteral("W.json"), json);
        ADD_FAILURE() << "DejaVu Serif was taken";
    } catch (const ql::ContentError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("\"DejaVu Serif\""))) << e.what();
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
