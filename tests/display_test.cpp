// The program started where no display can be reached says so and ends with status 2,
// instead of aborting inside the toolkit.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include "platform/display.h"

namespace {

// One run's outcome: the exit code (-1 after a crash or a kill) and everything written to standard
// error.
struct ProgramRun {
    int status = -1;
    QString errors;
};

// Runs the program from the test binary's own folder with the test's environment. Names in unset
// are removed before the pairs in set are added, so a name in both lists ends up set.
ProgramRun runProgram(const std::vector<std::pair<QString, QString>>& set, const QStringList& unset)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : unset)
        env.remove(name);
    for (const auto& [name, value] : set)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/quillon"), {});
    // A run still going after twenty seconds is killed and returned as status -1, which fails the
    // status check.
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

// A display number with no server behind it.
QString deadDisplay()
{
    // Counts down from :97 to :51. A number counts as dead only when it has no socket file and no
    // connection to it succeeds; an empty result means every number was taken.
    for (int n = 97; n > 50; --n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) && !ql::xDisplayReachable(QStringLiteral(":%1").arg(n)))
            return QStringLiteral(":%1").arg(n);
    return {};
}

} // namespace

TEST(Display, AnUnreachableOrMissingDisplayEndsWithAMessageAndStatusTwo)
{
    const QString dead = deadDisplay();
    ASSERT_FALSE(dead.isEmpty());
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> set;
        QStringList unset;
        QString says;
    };
    // Each case removes the display variables it does not set, so the caller's own WAYLAND_DISPLAY
    // or QT_QPA_PLATFORM cannot send the run to a working display.
    const std::vector<Case> cases = {
        {"a stale DISPLAY", {{"DISPLAY", dead}}, {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}, QStringLiteral("cannot reach the display \"%1\"").arg(dead)},
        {"xcb asked for, the display stale", {{"DISPLAY", dead}, {"QT_QPA_PLATFORM", "xcb"}}, {"WAYLAND_DISPLAY"}, QStringLiteral("cannot reach the display")},
        {"xcb asked for, no DISPLAY", {{"QT_QPA_PLATFORM", "xcb"}}, {"DISPLAY", "WAYLAND_DISPLAY"}, QStringLiteral("DISPLAY is not set")},
        {"nothing at all", {}, {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}, QStringLiteral("DISPLAY is not set")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramRun run = runProgram(c.set, c.unset);
        EXPECT_EQ(run.status, 2) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(c.says)) << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QLatin1String("xvfb-run"))) << run.errors.toStdString();
    }
}

TEST(Display, ANameThatIsNoDisplayIsNotReachable)
{
    // Covers an empty name, a colon alone, a non-numeric display and a host with no display.
    for (const char* name : {"", "nonsense", ":", ":x", "localhost"})
        EXPECT_FALSE(ql::xDisplayReachable(QString::fromLatin1(name))) << name;
}
