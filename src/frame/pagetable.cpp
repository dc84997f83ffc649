/*
 * Keeps one window object per course page, plus single objects for the title window, the backdrop
 * and windows outside the table. Each is created on first request and owned by a function-local
 * static. pageEntry builds its rows once from courseData, and PageForm fills a page's slot through
 * makePageWindow. unloadPages unloads the windows, and resetWindows unloads them and then destroys
 * them.
 */
#include "pagetable.h"
#include "grey.h"
#include "intro0.h"
#include "titlefrm.h"

#include "coursedata.h"
#include "windowclasses.h"

#include "platform/basics.h"
#include "platform/form.h"

#include <map>
#include <vector>

namespace quillon {

namespace {

// One slot per page of the course file.
std::vector<std::unique_ptr<ql::Form>>& objects()
{
    // Sized once from the course; a page number indexes the vector directly, because
    // pages[p].number == p.
    static std::vector<std::unique_ptr<ql::Form>> forms(courseData().pages.size());
    return forms;
}

std::unique_ptr<Titlefrm>& titleObject()
{
    static std::unique_ptr<Titlefrm> t;
    return t;
}

std::unique_ptr<Grey>& greyObject()
{
    static std::unique_ptr<Grey> g;
    return g;
}

std::map<QString, std::unique_ptr<ql::Form>>& unlistedObjects()
{
    static std::map<QString, std::unique_ptr<ql::Form>> forms;
    return forms;
}

} // namespace

const PageEntry& pageEntry(int page)
{
    struct Table {
        // The QByteArrays hold the UTF-8 bytes and the rows hold raw pointers into them. The
        // vector is reserved for exactly two strings per page so that it never reallocates while
        // rows take pointers, and the table is static, so those pointers last the run.
        std::vector<QByteArray> text; // the strings the rows point into
        std::vector<PageEntry> rows;
    };
    static const Table table = [] {
        Table t;
        const CourseData& course = courseData();
        t.text.reserve(2 * course.pages.size());
        for (const CoursePage& p : course.pages) {
            t.text.push_back(p.windowClass.toUtf8());
            t.text.push_back(p.title.toUtf8());
            t.rows.push_back({t.text[t.text.size() - 2].constData(), t.text.back().constData(), p.kind, p.number, p.chapter, p.line});
        }
        return t;
    }();
    // A negative page, or one past the last, throws RuntimeFault instead of indexing out of range.
    if (page < 0 || static_cast<size_t>(page) >= table.rows.size())
        throw ql::RuntimeFault(QStringLiteral("no page %1").arg(page));
    return table.rows[static_cast<size_t>(page)];
}

std::unique_ptr<ql::Form> makePageWindow(const PageEntry& page)
{
    const QString windowClass = QString::fromUtf8(page.windowClass);
    // Info and drag pages have no class of their own: the kind's template builds them from the
    // window class name, which also names their content file.
    if (page.kind != PageKind::Class) {
        if (const WindowMaker make = registeredKindTemplate(page.kind))
            return make(windowClass);
        throw ql::ContentError(QStringLiteral("course.json:%1: page %2.kind: no template is registered for the kind %3")
                                   .arg(page.line).arg(page.number).arg(QLatin1String(kindName(page.kind))));
    }
    if (const WindowMaker make = registeredWindowClass(windowClass))
        return make(windowClass);
    throw ql::ContentError(QStringLiteral("course.json:%1: page %2.window: no window class %3 is registered")
                               .arg(page.line).arg(page.number).arg(windowClass));
}

ql::Form& PageForm(int page)
{
    const PageEntry& entry = pageEntry(page);
    auto& slot = objects()[static_cast<size_t>(page)];
    // Created but not loaded; the same object is returned on every later call until resetWindows
    // clears the slot.
    if (!slot)
        slot = makePageWindow(entry);
    return *slot;
}

ql::Form* createdPageForm(int page)
{
    // Never creates anything: a page out of range or not yet made gives nullptr.
    return page < 0 || static_cast<size_t>(page) >= objects().size() ? nullptr : objects()[static_cast<size_t>(page)].get();
}

ql::Form& unlistedWindow(const QString& windowClass)
{
    // operator[] inserts an empty slot for a new name. If no class is registered, the call throws
    // and the empty slot stays, so the next call tries again and throws again.
    std::unique_ptr<ql::Form>& slot = unlistedObjects()[windowClass];
    if (!slot) {
        const WindowMaker make = registeredWindowClass(windowClass);
        if (!make)
            throw ql::RuntimeFault(QStringLiteral("no window class %1 is registered").arg(windowClass));
        slot = make(windowClass);
    }
    return *slot;
}

void setPageForm(int page, std::unique_ptr<ql::Form> window)
{
    // Called only for its range check; the row it returns is not used.
    pageEntry(page); // refuses a number outside the course
    objects()[static_cast<size_t>(page)] = std::move(window);
}

// The static_cast holds only if page 0's registered class makes an Intro0.
Intro0& menuWindow() { return static_cast<Intro0&>(PageForm(0)); }

Titlefrm& titleWindow()
{
    if (!titleObject())
        titleObject() = std::make_unique<Titlefrm>();
    return *titleObject();
}

Grey& backdropWindow()
{
    if (!greyObject())
        greyObject() = std::make_unique<Grey>();
    return *greyObject();
}

ql::Picture menuWindowImage11() { return menuWindow().image(QStringLiteral("Image11")).picture(); }

void unloadPages()
{
    // Starts at 1, so the menu stays loaded.
    for (size_t page = 1; page < objects().size(); ++page)
        if (objects()[page])
            objects()[page]->Unload();
    for (auto& [name, f] : unlistedObjects())
        if (f)
            f->Unload();
}

void resetWindows()
{
    unloadPages();
    // Every window is unloaded while its object still exists, and only then are the slots emptied
    // and the unlisted map cleared.
    if (objects().front())
        objects().front()->Unload();
    if (titleObject())
        titleObject()->Unload();
    if (greyObject())
        greyObject()->Unload();
    for (auto& f : objects())
        f.reset();
    titleObject().reset();
    greyObject().reset();
    unlistedObjects().clear();
    ql::forgetSpareWindows();
}

} // namespace quillon
