// The source folders are layers, and a file includes only its own layer and those below it:
// the platform, then the frame, then the page templates, then the exercises, builders and
// games. The frame makes every window through what the templates and classes register, so it
// names no page.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

const std::map<QString, int> kLayers = {
    {QStringLiteral("platform"), 0}, {QStringLiteral("frame"), 1},     {QStringLiteral("pages"), 2},
    {QStringLiteral("exercises"), 3}, {QStringLiteral("builders"), 3}, {QStringLiteral("games"), 3},
};

// "path:line: includes folder/file.h" for each include of a folder above the including file's.
QStringList upwardIncludes(const QString& srcDir)
{
    static const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s*"([a-z]+)/[^"]*")"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    QDirIterator it(srcDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString folder = path.mid(srcDir.size() + 1).section(QLatin1Char('/'), 0, 0);
        if (!kLayers.count(folder))
            continue; // main.cpp sits above every layer
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = include.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch hit = m.next();
            const auto target = kLayers.find(hit.captured(1));
            if (target != kLayers.end() && target->second > kLayers.at(folder))
                found << QStringLiteral("%1:%2: includes %3")
                             .arg(path)
                             .arg(text.left(hit.capturedStart()).count(QLatin1Char('\n')) + 1)
                             .arg(hit.captured(0).section(QLatin1Char('"'), 1, 1));
        }
    }
    return found;
}

} // namespace

TEST(Layers, NoFileIncludesALayerAboveItsOwn)
{
    const QStringList found = upwardIncludes(QStringLiteral(QUILLON_SOURCE_DIR "/src"));
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}
