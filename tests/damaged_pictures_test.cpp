// Every picture, cursor and animation frame the course loads (the asset manifest lists them)
// is cut short, replaced with bytes that are no picture, given stray bytes that the JPEG
// reader warns of, and taken away, one at a time in a copy of the picture folders. Each time,
// every window that loads the file opens, runs its timers for a while and is hovered all
// over: no fault, the window goes on without the picture (with it, where the reader still
// gives it whole), and one message names the file and nothing else is said of it.
#include "course_fixture.h"

#include "frame/titlefrm.h"
#include "platform/assets.h"
#include "platform/picture.h"
#include "platform/widgets.h"
#include "stderr_capture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>
#include <map>

using namespace quillon;
using namespace testing_quillon;

namespace {

// A file's name as the messages write it, compared without regard to case or slash.
QString plain(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')).toLower(); }

int linesNaming(const QString& output, const QString& file)
{
    int n = 0;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("picture")) && plain(line).endsWith(QLatin1Char(' ') + plain(file)))
            ++n;
    return n;
}

QStringList manifestPictures()
{
    QFile f(QStringLiteral(QUILLON_SOURCE_DIR "/assets/manifest.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList files;
    for (const QJsonValue v : QJsonDocument::fromJson(f.readAll()).array())
        if (v.toObject().value(QLatin1String("kind")).toString() != QLatin1String("doc"))
            files << v.toObject().value(QLatin1String("path")).toString();
    return files;
}

// A window the course opens: the title window, or page 0 to 92 opened from the menu.
constexpr int kTitle = -1;

QString openerName(int opener) { return opener == kTitle ? QStringLiteral("the title window") : QStringLiteral("page %1").arg(opener); }

// The lines that name no picture: a decoder's own warnings, say.
QStringList otherLines(const QString& output, const QString& file)
{
    QStringList others;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!(line.contains(QLatin1String("picture")) && plain(line).endsWith(QLatin1Char(' ') + plain(file))))
            others << line;
    return others;
}

struct Damage {
    const char* name;
    void (*apply)(const QString& file);
    bool jpegOnly = false;
    bool stillWhole = false; // the reader still gives the whole picture
};

// Removal comes last: a path once found missing is not looked up again under the same root.
const Damage kDamages[] = {
    {"cut short", [](const QString& file) {
         QFile f(file);
         f.open(QIODevice::ReadWrite);
         f.resize(f.size() / 3);
     }},
    {"not a picture", [](const QString& file) {
         QFile f(file);
         f.open(QIODevice::WriteOnly | QIODevice::Truncate);
         for (int i = 0; i < 200; ++i)
             f.write("this is a page of notes, not a picture\n");
     }},
    // Whole, but with stray bytes before its start-of-scan marker: the JPEG reader still
    // gives a picture and warns of corrupt data each time it reads the file.
    {"stray bytes before the scan",
     [](const QString& file) {
         QFile f(file);
         f.open(QIODevice::ReadWrite);
         QByteArray bytes = f.readAll();
         bytes.insert(bytes.indexOf(QByteArray("\xFF\xDA", 2)), QByteArray("\x12\x34\x56", 3));
         f.seek(0);
         f.write(bytes);
     },
     true, true},
    {"removed", [](const QString& file) { QFile::remove(file); }},
};

class DamagedPictures : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        intactRoot_ = ql::assetRoot();
        ASSERT_TRUE(copy_.isValid());
        for (const char* folder : {"Images", "opening", "heatom", "secret"})
            copyFolder(QDir(intactRoot_).filePath(QLatin1String(folder)), copy_.filePath(QLatin1String(folder)));
        ql::setAssetRoot(copy_.path());
        ql::forgetLoadedPictures();
    }
    void TearDown() override
    {
        CourseTest::TearDown();
        ql::setAssetRoot(intactRoot_);
        ql::forgetLoadedPictures();
    }

    static void copyFolder(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    }

    // Opens the window, ticks every running timer 60 times (more than the longest animation
    // loop), hovers every visible control, and reports whether the window is still up.
    bool exercise(int opener)
    {
        quillon::resetWindows();
        quillon::resetCourseState();
        settle();
        ql::Form* window = nullptr;
        if (opener == kTitle) {
            titleWindow().Show();
            window = &titleWindow();
        } else {
            window = &openPage(opener);
        }
        for (int tick = 0; tick < 60; ++tick)
            for (ql::Form* f : ql::loadedForms())
                for (ql::Control* c : f->controls())
                    if (auto* t = dynamic_cast<ql::Timer*>(c); t && t->Enabled())
                        t->fire();
        const bool up = window->isLoaded() && window->isVisible();
        if (up) {
            Pupil pupil(*window);
            for (ql::Control* c : window->controls())
                if (c->Visible() && c->kind() != ql::Kind::Timer && c->kind() != ql::Kind::Line)
                    pupil.hover(*c);
        }
        settle();
        quillon::resetWindows();
        settle();
        return up;
    }

    QTemporaryDir copy_;
    QString intactRoot_;
};

TEST_F(DamagedPictures, EveryWindowGoesOnWithoutAPictureAndNamesItOnce)
{
    const QStringList files = manifestPictures();
    ASSERT_FALSE(files.isEmpty()) << "the asset manifest lists the pictures";
    std::vector<int> openers{kTitle};
    for (int page = 0; page <= lastPage(); ++page)
        openers.push_back(page);

    // Which windows load which file: in an empty folder, each window names the files it asks for.
    QTemporaryDir empty;
    ql::setAssetRoot(empty.path());
    std::map<QString, std::vector<int>> loadedBy;
    for (int opener : openers) {
        ql::forgetLoadedPictures();
        const QString said = stderrDuring([&] { exercise(opener); });
        for (const QString& file : files)
            if (linesNaming(said, file) > 0)
                loadedBy[file].push_back(opener);
    }
    ql::setAssetRoot(copy_.path());

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // A file that only a later step, an answer or a won game loads is loaded directly.
        const auto users = loadedBy.find(file);
        using Load = std::function<void(const Damage&)>;
        const Load load = users == loadedBy.end()
            ? Load([&](const Damage& damage) {
                  for (int i = 0; i < 3; ++i) {
                      EXPECT_NE(ql::LoadPicture(file).isEmpty(), damage.stillWhole);
                      EXPECT_NE(ql::DecodePicture(file).isEmpty(), damage.stillWhole);
                  }
              })
            : Load([&](const Damage&) {
                  for (int opener : users->second)
                      EXPECT_TRUE(exercise(opener)) << openerName(opener).toStdString() << " did not stay up";
              });
        const QString path = copy_.filePath(file);
        QFile intact(path);
        ASSERT_TRUE(intact.open(QIODevice::ReadOnly));
        const QByteArray bytes = intact.readAll();
        intact.close();
        for (const Damage& damage : kDamages) {
            if (damage.jpegOnly && !file.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
                continue;
            damage.apply(path);
            ql::forgetLoadedPictures();
            SCOPED_TRACE(damage.name);
            const QString said = stderrDuring([&] { load(damage); });
            EXPECT_EQ(linesNaming(said, file), 1) << damage.name << ": the messages were\n" << said.toStdString();
            EXPECT_EQ(otherLines(said, file), QStringList()) << damage.name << ": nothing else is said of it";
            QFile restore(path);
            ASSERT_TRUE(restore.open(QIODevice::WriteOnly | QIODevice::Truncate));
            restore.write(bytes);
        }
    }
}

} // namespace
