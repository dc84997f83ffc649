// Every window's content: it parses, every window builds from it, every control its code
// names is in it, and every picture named in content or in code is in the asset manifest and
// lies beside the program.
#include "course_fixture.h"

#include "platform/assets.h"
#include "platform/content.h"
#include "frame/codepictures.h"
#include "frame/intro0.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSet>

using namespace quillon;
using namespace testing_quillon;

namespace {

void collectNames(const std::vector<ql::ControlSpec>& specs, QSet<QString>& names, QStringList& pictures)
{
    for (const ql::ControlSpec& c : specs) {
        names.insert(c.name);
        const QString picture = c.props.value(QLatin1String("picture")).toString();
        if (!picture.isEmpty())
            pictures << picture;
        collectNames(c.children, names, pictures);
    }
}

// The source file of a window class, if it has one of its own. Calls on another window
// (menu.label(...), titleWindow().command(...)) are not its own controls.
QString sourceOf(const QString& windowClass)
{
    QDirIterator it(QStringLiteral(QUILLON_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).completeBaseName().compare(windowClass, Qt::CaseInsensitive) == 0)
            return file;
    }
    return {};
}

QStringList allWindowClasses()
{
    QStringList classes;
    for (int p = 0; p <= lastPage(); ++p)
        classes << QString::fromLatin1(pageEntry(p).windowClass);
    classes << QStringLiteral("Titlefrm") << QStringLiteral("Grey");
    return classes;
}

} // namespace

TEST(Content, EveryFileParses)
{
    const QStringList names = ql::contentWindowNames();
    EXPECT_TRUE(names.contains(QStringLiteral("intro0")));
    for (const QString& name : names) {
        try {
            ql::windowContent(name);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(CourseTest, EveryWindowBuildsFromItsContent)
{
    menuWindow().Load();
    for (int p = 1; p <= lastPage(); ++p) {
        SCOPED_TRACE(pageEntry(p).windowClass);
        CurrentPage = static_cast<int16_t>(p);
        ShowCurrentPage();
        ql::Form* page = createdPageForm(p);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(page->hasControl(QStringLiteral("Image10")) || !page->hasControl(QStringLiteral("Label3"), 0));
        page->Unload();
    }
}

TEST(Content, ControlsNamedByCodeExist)
{
    static const QRegularExpression named(
        QStringLiteral(R"re((?<![.>\w])(?:label|image|shape|line|timer|checkBox|option|command|pictureBox|frame|control|loadElement|hasControl)\(\s*QStringLiteral\("(\w+)"\))re"));
    for (const QString& cls : allWindowClasses()) {
        const QString source = sourceOf(cls);
        if (source.isEmpty() || !QFile::exists(QStringLiteral(":/content/windows/%1.json").arg(cls)))
            continue;
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(f.readAll());
        QSet<QString> names;
        QStringList pictures;
        collectNames(ql::windowContent(cls).controls, names, pictures);
        for (auto it = named.globalMatch(code); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(names.contains(name)) << cls.toStdString() << " names " << name.toStdString() << " in " << source.toStdString();
        }
    }
}

namespace {

// A picture's name as the manifest writes it: slashes forward, compared without regard to case.
QString plainName(QString name) { return name.replace(QLatin1Char('\\'), QLatin1Char('/')).toLower(); }

QSet<QString> manifestFiles()
{
    QFile f(QStringLiteral(QUILLON_SOURCE_DIR "/assets/manifest.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> files;
    for (const QJsonValue& entry : QJsonDocument::fromJson(f.readAll()).array())
        files.insert(plainName(entry.toObject().value(QLatin1String("path")).toString()));
    return files;
}

struct NamedPicture {
    QString where; // the file that names it
    QString picture;
};

// Every value of a "picture" or "icon" key in a content file, however deep: controls, layouts,
// scripts, question tables.
void collectPictureValues(const QJsonValue& v, const QString& where, QList<NamedPicture>& pictures)
{
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            collectPictureValues(e, where, pictures);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            if ((it.key() == QLatin1String("picture") || it.key() == QLatin1String("icon")) && it->isString())
                pictures.push_back({where, it->toString()});
            else
                collectPictureValues(*it, where, pictures);
        }
    }
}

// The pictures the content names: every window file and every shared layout, and the model
// pictures the model viewer's keys name.
QList<NamedPicture> contentPictures()
{
    QList<NamedPicture> pictures;
    for (const QString& dir : {QStringLiteral(":/content/windows"), QStringLiteral(":/content/layouts")}) {
        QDirIterator it(dir, {QStringLiteral("*.json")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                collectPictureValues(QJsonDocument::fromJson(f.readAll()).object(), f.fileName(), pictures);
        }
    }
    for (const QJsonValue& m : ql::windowContent(QStringLiteral("moleculesmodels")).quiz.value(QLatin1String("molecules")).toArray())
        pictures.push_back({QStringLiteral("moleculesmodels.json: key"), codepictures::moleculeModel(m.toObject().value(QLatin1String("key")).toString())});
    return pictures;
}

// The named pictures the manifest does not list, as "where: picture".
QStringList missingFromManifest(const QList<NamedPicture>& named, const QSet<QString>& manifest)
{
    QStringList missing;
    for (const NamedPicture& p : named)
        if (!manifest.contains(plainName(p.picture)))
            missing << p.where + QStringLiteral(": ") + p.picture;
    return missing;
}

// Picture names written in the C++ sources under `dir` (comments aside) outside the file
// `allowed`, as "file:line: text".
QStringList pictureNamesInCode(const QString& dir, const QString& allowed)
{
    // A literal that ends like a picture file, or starts in a picture folder (a name put
    // together from a folder, a key and an ending).
    static const QRegularExpression literal(
        QStringLiteral(R"re("([^"\n]+\.(?:jpe?g|bmp|gif|png|ico|cur)|(?:images|opening|heatom|secret)\\\\[^"\n]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    QDirIterator it(dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (QFileInfo(file).fileName() == allowed)
            continue;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QString code = lines[n];
            // Cut a comment off: a "//" outside a string.
            bool inString = false;
            for (qsizetype i = 0; i + 1 < code.size(); ++i) {
                if (code[i] == QLatin1Char('\\') && inString)
                    ++i;
                else if (code[i] == QLatin1Char('"'))
                    inString = !inString;
                else if (!inString && code[i] == QLatin1Char('/') && code[i + 1] == QLatin1Char('/')) {
                    code.truncate(i);
                    break;
                }
            }
            for (auto m = literal.globalMatch(code); m.hasNext();)
                found << QStringLiteral("%1:%2: %3").arg(file).arg(n + 1).arg(m.next().captured(1));
        }
    }
    return found;
}

} // namespace

// Every picture the course names, in its content or in its code, is one the asset recipes
// make (the manifest lists it) and lies beside the program; the code names pictures in one
// file only, so that none escapes the check.
TEST(Content, EveryPictureNamedInContentOrCodeIsInTheManifest)
{
    const QSet<QString> manifest = manifestFiles();
    ASSERT_FALSE(manifest.isEmpty());
    QList<NamedPicture> named = contentPictures();
    EXPECT_GT(named.size(), 50) << "the content names the pictures of its pages";
    // The parsed content too: the controls after layouts and styles, and the icons.
    for (const QString& name : ql::contentWindowNames()) {
        QSet<QString> names;
        QStringList pictures;
        const ql::WindowContent& content = ql::windowContent(name);
        collectNames(content.controls, names, pictures);
        if (!content.icon.isEmpty())
            pictures << content.icon;
        for (const QString& picture : pictures)
            named.push_back({name + QStringLiteral(".json"), picture});
    }
    for (const QString& picture : codepictures::all())
        named.push_back({QStringLiteral("codepictures.cpp"), picture});

    for (const QString& missing : missingFromManifest(named, manifest))
        ADD_FAILURE() << "not in the asset manifest: " << missing.toStdString();
    for (const NamedPicture& p : named)
        EXPECT_FALSE(ql::resolveAsset(p.picture).isEmpty()) << p.where.toStdString() << ": " << p.picture.toStdString();
    for (const QString& stray : pictureNamesInCode(QStringLiteral(QUILLON_SOURCE_DIR "/src"), QStringLiteral("codepictures.cpp")))
        ADD_FAILURE() << "a picture named outside codepictures.cpp: " << stray.toStdString();
}

// The check above finds a picture named in code that no recipe makes, and a picture name
// written in a source file other than the one place.
TEST(Content, APictureNamedInCodeButMissingIsCaught)
{
    const QSet<QString> manifest = manifestFiles();
    QList<NamedPicture> named;
    for (const QString& picture : codepictures::all())
        named.push_back({QStringLiteral("codepictures.cpp"), picture});
    named.push_back({QStringLiteral("codepictures.cpp"), QStringLiteral("Images\\H_POINTER.cur")});
    EXPECT_EQ(missingFromManifest(named, manifest), QStringList{QStringLiteral("codepictures.cpp: Images\\H_POINTER.cur")});

    QTemporaryDir src;
    const auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(src.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("codepictures.cpp"), "QString handPointer() { return QStringLiteral(\"Images\\\\H_POINT.cur\"); }\n");
    write(QStringLiteral("page.cpp"), "// the bulb, \"Images\\\\lightbulbon.jpg\" when lit\n"
                                      "int x = 1; // \"Images\\\\comment.jpg\"\n"
                                      "image(kBulb).setPicture(ql::LoadPicture(QStringLiteral(\"Images\\\\stray.JPG\")));\n"
                                      "return QStringLiteral(\"heatom\\\\quillo\") + digits + QStringLiteral(\".jpg\");\n");
    const QStringList strays = pictureNamesInCode(src.path(), QStringLiteral("codepictures.cpp"));
    ASSERT_EQ(strays.size(), 2) << strays.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(strays[0].endsWith(QStringLiteral("page.cpp:3: Images\\\\stray.JPG"))) << strays[0].toStdString();
    EXPECT_TRUE(strays[1].endsWith(QStringLiteral("page.cpp:4: heatom\\\\quillo"))) << strays[1].toStdString();
}
