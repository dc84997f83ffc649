/*
 * Parses the course JSON into chapters and pages, checks it against the menu window's content, and
 * finds the problems that the file alone cannot show. parseCourse reads the menu entry as page 0,
 * then reads each chapter's pages in order and numbers them 1, 2, … across chapters; each page
 * must state that same number. menuRowsOf gives the limit on chapter length by pairing each Label3
 * row with its Image3 pipe. courseData parses the bundled file once for the run, and courseFaults
 * checks the parsed pages against the registered classes, the templates and the content files.
 */
#include "coursedata.h"
#include "course.h"
#include "windowclasses.h"

#include "platform/basics.h"
#include "platform/content.h"
#include "platform/contentreader.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <functional>
#include <map>

namespace quillon {

using ql::ContentError;

namespace {

// The spellings of the kinds in the course file; the reader's choice maps the "kind" field through
// this list, and kindName looks a kind up in it.
const std::initializer_list<std::pair<const char*, PageKind>> kKindNames = {
    {"info", PageKind::Info}, {"drag", PageKind::Drag}, {"class", PageKind::Class}};

// Reads the course file; every fault names the file, the line and the field.
struct CourseReader : ql::ContentReader {
    using ql::ContentReader::ContentReader;

    // Builds one page row after refusing unknown keys and any page number other than `expected`.
    // JSON numbers are doubles, so 3.0 passes while 3.5 or "3" fail. The caller supplies the
    // chapter (-1 for the menu), and the row's line comes from the reader's location of `where`.
    CoursePage page(const QJsonValue& value, int expected, int chapter, const QString& where) const
    {
        const QJsonObject o = object(value, where);
        onlyKeys(o, where, {"page", "window", "title", "kind"});
        const QJsonValue number = o.value(QLatin1String("page"));
        if (!number.isDouble() || number.toDouble() != expected)
            fail(join(where, "page"), QStringLiteral("must be %1, the page's place in the course").arg(expected));
        const PageKind kind = choice<PageKind>(required(o, where, "kind"), join(where, "kind"), kKindNames);
        return {expected, name(o.value(QLatin1String("window")), join(where, "window")),
                name(o.value(QLatin1String("title")), join(where, "title")), kind, chapter, line(where)};
    }
};

} // namespace

const char* kindName(PageKind kind)
{
    for (const auto& [name, k] : kKindNames)
        if (k == kind)
            return name;
    // Reached only by a value that is not in kKindNames.
    return "?";
}

int menuRowsOf(const QString& menuWindow)
{
    // Keyed by row so that each row must meet its pipe: Label3(r) pairs with Image3(r + 1), and
    // Image3(0) is never collected. When an index repeats, the later control replaces the earlier
    // one.
    std::map<int, const ql::ControlSpec*> rows, pipes; // both by the row they stand for
    // Recurses into children, so controls nested inside containers count too; the std::function
    // lets the lambda call itself.
    const std::function<void(const std::vector<ql::ControlSpec>&)> collect = [&](const std::vector<ql::ControlSpec>& list) {
        for (const ql::ControlSpec& c : list) {
            if (c.name == QLatin1String("Label3"))
                rows[c.index] = &c;
            else if (c.name == QLatin1String("Image3") && c.index > 0)
                pipes[c.index - 1] = &c;
            collect(c.children);
        }
    };
    collect(ql::windowContent(menuWindow).controls);
    // Example: rows 0 to 2 need pipes Image3(1) to Image3(3); a Label3(3) without Image3(4)
    // throws, and the message names Image3(4).
    for (const auto& [row, label] : rows)
        if (!pipes.count(row))
            throw ContentError(label->where() + QStringLiteral(": the row has no pipe Image3(%1) to draw it with").arg(row + 1));
    for (const auto& [row, pipe] : pipes)
        if (!rows.count(row))
            throw ContentError(pipe->where() + QStringLiteral(": the pipe leads to no row Label3(%1)").arg(row));
    // The count of distinct Label3 indices, not the largest index plus one.
    return static_cast<int>(rows.size());
}

CourseData parseCourse(const QString& fileName, const QByteArray& json, std::optional<int> menuRows)
{
    const QJsonObject o = ql::parseJsonObject(fileName, json);
    const CourseReader r(fileName, json);
    r.onlyKeys(o, {}, {"menu", "chapters"});

    CourseData course;
    // The menu is read as page 0 in chapter -1, so its "page" field must be 0.
    course.pages.push_back(r.page(r.required(o, {}, "menu"), 0, -1, QStringLiteral("menu")));
    if (course.pages.front().kind != PageKind::Class)
        r.fail(QStringLiteral("menu.kind"), QStringLiteral("the menu is a window class of its own"));

    const QJsonArray chapters = r.arrayAt(o, {}, "chapters");
    // Page numbers run on across chapters: with chapters of 3 and 2 pages, the second chapter has
    // firstPage 4 and holds pages 4 and 5.
    int next = 1;
    for (qsizetype c = 0; c < chapters.size(); ++c) {
        const int chapter = static_cast<int>(c);
        const QString where = QStringLiteral("chapters[%1]").arg(chapter);
        const QJsonObject co = r.object(chapters[c], where);
        r.onlyKeys(co, where, {"title", "pages"});
        CourseChapter ch{r.name(co.value(QLatin1String("title")), ql::ContentReader::join(where, "title")), next, 0};
        const QJsonArray pages = r.arrayAt(co, where, "pages");
        if (pages.isEmpty())
            r.fail(ql::ContentReader::join(where, "pages"), QStringLiteral("must be a non-empty list of pages"));
        // Counted only when the first chapter is reached, and then only once for the whole parse;
        // a count given by a test is used as it is. An empty chapter list never reads the menu's
        // content.
        if (!menuRows)
            menuRows = menuRowsOf(course.pages.front().windowClass);
        // A chapter may fill every row but no more: with 8 rows, a chapter of 9 pages fails at
        // pages[8], the first page that no row could show.
        if (pages.size() > *menuRows)
            r.fail(QStringLiteral("%1.pages[%2]").arg(where).arg(*menuRows),
                   QStringLiteral("the chapter has %1 pages; the menu lists %2 rows, so the pages after them could never be chosen")
                       .arg(pages.size()).arg(*menuRows));
        for (const QJsonValue& p : pages) {
            // Before the increment, ch.length is the page's place within its chapter, so a fault
            // names chapters[c].pages[i].
            course.pages.push_back(r.page(p, next, chapter, QStringLiteral("%1.pages[%2]").arg(where).arg(ch.length)));
            ++next;
            ++ch.length;
        }
        course.chapters.push_back(ch);
    }

    // Checked after every chapter has been read, so a fault inside a chapter is reported before a
    // wrong chapter count.
    if (course.chapters.size() != kChapters)
        r.fail(QStringLiteral("chapters"), QStringLiteral("the course has %1 chapters; the menu holds %2").arg(course.chapters.size()).arg(kChapters));
    // PageTitle has 101 slots with the menu included, so a course holds at most 100 pages; the
    // message counts the pages without the menu.
    if (course.pages.size() > PageTitle.size())
        r.fail(QStringLiteral("chapters"), QStringLiteral("the course has %1 pages; the menu's titles hold %2")
                                               .arg(course.pages.size() - 1).arg(PageTitle.size() - 1));
    // Maps each window class to the first page that used it. The menu is included, so no course
    // page may reuse the menu's class.
    QHash<QString, int> seen;
    for (const CoursePage& p : course.pages) {
        if (seen.contains(p.windowClass))
            throw ContentError(QStringLiteral("%1:%2: page %3.window: %4 is page %5 already")
                                   .arg(fileName).arg(p.line).arg(p.number).arg(p.windowClass).arg(seen.value(p.windowClass)));
        seen.insert(p.windowClass, p.number);
    }
    return course;
}

const CourseData& courseData()
{
    // Parsed on the first call. If parsing throws, the ContentError reaches that caller, and
    // because a static's initialisation is retried after an exception, the next call parses again.
    static const CourseData course = parseCourse(QStringLiteral("course.json"), ql::readContentFile(QStringLiteral(":/content/course.json")));
    return course;
}

QStringList courseFaults(const CourseData& course)
{
    QStringList faults;
    for (const CoursePage& p : course.pages) {
        const QString where = QStringLiteral("course.json:%1: page %2 (%3)").arg(p.line).arg(p.number).arg(p.windowClass);
        // Info and drag pages are built by their kind's template from their own content file, so
        // they need both of these and must not also have a class. Class pages need only their
        // registration.
        const bool hasContent = QFile::exists(QStringLiteral(":/content/windows/%1.json").arg(p.windowClass));
        const bool registered = registeredWindowClass(p.windowClass) != nullptr;
        switch (p.kind) {
        case PageKind::Info:
        case PageKind::Drag:
            if (!hasContent)
                faults << where + QStringLiteral(": no content file windows/%1.json").arg(p.windowClass);
            if (!registeredKindTemplate(p.kind))
                faults << where + QStringLiteral(": no template registered for the kind %1 (QUILLON_KIND_TEMPLATE)").arg(QLatin1String(kindName(p.kind)));
            if (registered)
                faults << where + QStringLiteral(": has a class of its own; its kind is \"class\"");
            break;
        case PageKind::Class:
            if (!registered)
                faults << where + QStringLiteral(": no class registered under this name (QUILLON_WINDOW_CLASS)");
            break;
        }
    }
    // Names that registrationFaults gives back are reported once each, as registered twice.
    for (const QString& cls : registrationFaults())
        faults << QStringLiteral("%1: registered twice").arg(cls);
    return faults;
}

} // namespace quillon
