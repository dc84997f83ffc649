#include "coursedata.h"
#include "course.h"
#include "windowclasses.h"

#include "platform/basics.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace quillon {

using ql::ContentError;

namespace {

// The line of `offset` in `text`, counted from 1.
int lineAt(const QByteArray& text, qsizetype offset)
{
    return 1 + static_cast<int>(text.left(offset).count('\n'));
}

struct CourseReader {
    QString file;
    QByteArray text;
    int searchFrom = 0; // rows are read in file order: each is searched for after the last

    // The line of the next row: rows are read in file order, each found by its "page" key.
    int lineOfNextRow()
    {
        const QByteArray key = QByteArrayLiteral("\"page\"");
        const qsizetype at = text.indexOf(key, searchFrom);
        if (at < 0)
            return lineAt(text, searchFrom);
        searchFrom = static_cast<int>(at + key.size());
        return lineAt(text, at);
    }

    [[noreturn]] void fail(int line, const QString& field, const QString& what) const
    {
        throw ContentError(QStringLiteral("%1:%2: %3: %4").arg(file).arg(line).arg(field, what));
    }

    void onlyKeys(const QJsonObject& o, const QSet<QString>& keys, int line, const QString& where) const
    {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!keys.contains(it.key()))
                fail(line, where + QLatin1Char('.') + it.key(), QStringLiteral("unknown key"));
    }

    QString text_(const QJsonObject& o, const QString& key, int line, const QString& where) const
    {
        const QJsonValue v = o.value(key);
        if (!v.isString() || v.toString().isEmpty())
            fail(line, where + QLatin1Char('.') + key, QStringLiteral("must be a non-empty string"));
        return v.toString();
    }

    CoursePage page(const QJsonValue& value, int expected, int chapter, const QString& where)
    {
        if (!value.isObject())
            fail(lineAt(text, searchFrom), where, QStringLiteral("a page must be an object"));
        const QJsonObject o = value.toObject();
        const QJsonValue number = o.value(QLatin1String("page"));
        const int line = lineOfNextRow();
        onlyKeys(o, {QStringLiteral("page"), QStringLiteral("window"), QStringLiteral("title"), QStringLiteral("kind")}, line, where);
        if (!number.isDouble() || number.toDouble() != expected)
            fail(line, where + QStringLiteral(".page"), QStringLiteral("must be %1, the page's place in the course").arg(expected));
        static const QHash<QString, PageKind> kinds = {{QStringLiteral("info"), PageKind::Info},
                                                       {QStringLiteral("drag"), PageKind::Drag},
                                                       {QStringLiteral("class"), PageKind::Class},
                                                       {QStringLiteral("standIn"), PageKind::StandIn}};
        const QString kind = text_(o, QStringLiteral("kind"), line, where);
        if (!kinds.contains(kind))
            fail(line, where + QStringLiteral(".kind"), QStringLiteral("\"%1\" is none of info, drag, class, standIn").arg(kind));
        return {expected, text_(o, QStringLiteral("window"), line, where), text_(o, QStringLiteral("title"), line, where),
                kinds.value(kind), chapter, line};
    }
};

} // namespace

CourseData parseCourse(const QString& fileName, const QByteArray& json)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        throw ContentError(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineAt(json, err.offset)).arg(err.errorString()));
    CourseReader r{fileName, json};
    if (!doc.isObject())
        r.fail(1, QStringLiteral("course"), QStringLiteral("must be an object"));
    const QJsonObject o = doc.object();
    r.onlyKeys(o, {QStringLiteral("menu"), QStringLiteral("chapters")}, 1, QStringLiteral("course"));

    CourseData course;
    course.pages.push_back(r.page(o.value(QLatin1String("menu")), 0, -1, QStringLiteral("menu")));
    if (course.pages.front().kind != PageKind::Class)
        r.fail(course.pages.front().line, QStringLiteral("menu.kind"), QStringLiteral("the menu is a window class of its own"));

    const QJsonValue chapters = o.value(QLatin1String("chapters"));
    if (!chapters.isArray() || chapters.toArray().isEmpty())
        r.fail(1, QStringLiteral("chapters"), QStringLiteral("must be a list of chapters"));
    int next = 1;
    for (const QJsonValue& c : chapters.toArray()) {
        const int chapter = static_cast<int>(course.chapters.size());
        const QString where = QStringLiteral("chapters[%1]").arg(chapter);
        const qsizetype pagesKey = json.indexOf(QByteArrayLiteral("\"pages\""), r.searchFrom);
        const int line = lineAt(json, pagesKey < 0 ? r.searchFrom : pagesKey);
        if (!c.isObject())
            r.fail(line, where, QStringLiteral("a chapter must be an object"));
        const QJsonObject co = c.toObject();
        r.onlyKeys(co, {QStringLiteral("title"), QStringLiteral("pages")}, line, where);
        CourseChapter ch{r.text_(co, QStringLiteral("title"), line, where), next, 0};
        const QJsonValue pages = co.value(QLatin1String("pages"));
        if (!pages.isArray() || pages.toArray().isEmpty())
            r.fail(line, where + QStringLiteral(".pages"), QStringLiteral("must be a non-empty list of pages"));
        for (const QJsonValue& p : pages.toArray()) {
            course.pages.push_back(r.page(p, next, chapter, QStringLiteral("%1.pages[%2]").arg(where).arg(ch.length)));
            ++next;
            ++ch.length;
        }
        course.chapters.push_back(ch);
    }

    if (course.chapters.size() != kChapters || course.pages.size() != kLastPage + 1)
        r.fail(1, QStringLiteral("chapters"), QStringLiteral("the course has %1 chapters and %2 pages; the program holds %3 and %4")
                                                   .arg(course.chapters.size()).arg(course.pages.size() - 1).arg(kChapters).arg(kLastPage));
    QHash<QString, int> seen;
    for (const CoursePage& p : course.pages) {
        if (seen.contains(p.windowClass))
            r.fail(p.line, QStringLiteral("page %1.window").arg(p.number),
                   QStringLiteral("%1 is page %2 already").arg(p.windowClass).arg(seen.value(p.windowClass)));
        seen.insert(p.windowClass, p.number);
    }
    return course;
}

const CourseData& courseData()
{
    static const CourseData course = [] {
        const QString path = QStringLiteral(":/content/course.json");
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw ContentError(QStringLiteral("%1: cannot be read").arg(path));
        return parseCourse(QStringLiteral("course.json"), f.readAll());
    }();
    return course;
}

QStringList courseFaults(const CourseData& course)
{
    QStringList faults;
    for (const CoursePage& p : course.pages) {
        const QString where = QStringLiteral("course.json:%1: page %2 (%3)").arg(p.line).arg(p.number).arg(p.windowClass);
        const bool hasContent = QFile::exists(QStringLiteral(":/content/windows/%1.json").arg(p.windowClass));
        const bool registered = registeredWindowClass(p.windowClass) != nullptr;
        switch (p.kind) {
        case PageKind::Info:
        case PageKind::Drag:
            if (!hasContent)
                faults << where + QStringLiteral(": no content file windows/%1.json").arg(p.windowClass);
            if (registered)
                faults << where + QStringLiteral(": has a class of its own; its kind is \"class\"");
            break;
        case PageKind::Class:
            if (!registered)
                faults << where + QStringLiteral(": no class registered under this name (QUILLON_WINDOW_CLASS)");
            break;
        case PageKind::StandIn:
            if (registered)
                faults << where + QStringLiteral(": marked standIn, but a class is registered for it");
            else if (hasContent)
                faults << where + QStringLiteral(": marked standIn, but windows/%1.json exists; its kind is info or drag").arg(p.windowClass);
            break;
        }
    }
    for (const QString& cls : registrationFaults())
        faults << QStringLiteral("%1: registered twice").arg(cls);
    return faults;
}

} // namespace quillon
