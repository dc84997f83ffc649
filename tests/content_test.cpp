// Every window's content: it parses, every window builds from it, every control its code
// names is in it, and every picture it names lies beside the program.
#include "course_fixture.h"

#include "platform/assets.h"
#include "platform/content.h"
#include "frame/intro0.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QFile>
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
    for (int p = 0; p <= kLastPage; ++p)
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
    for (int p = 1; p <= kLastPage; ++p) {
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

// The pictures an information page's scripts load ({"set": "Image1", "picture": "..."}).
void collectScriptPictures(const QJsonValue& v, QStringList& pictures)
{
    if (v.isArray()) {
        for (const QJsonValue& e : v.toArray())
            collectScriptPictures(e, pictures);
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String("set")) && o.value(QLatin1String("picture")).isString())
            pictures << o.value(QLatin1String("picture")).toString();
        for (const QJsonValue& e : o)
            collectScriptPictures(e, pictures);
    }
}

TEST(Content, EveryPictureNamedLiesBesideTheProgram)
{
    for (const QString& name : ql::contentWindowNames()) {
        QSet<QString> names;
        QStringList pictures;
        const ql::WindowContent& content = ql::windowContent(name);
        collectNames(content.controls, names, pictures);
        if (!content.icon.isEmpty())
            pictures << content.icon;
        collectScriptPictures(content.page, pictures);
        for (const QString& picture : pictures)
            EXPECT_FALSE(ql::resolveAsset(picture).isEmpty()) << name.toStdString() << ": " << picture.toStdString();
    }
}
