#include "pagetable.h"
#include "grey.h"
#include "intro0.h"
#include "titlefrm.h"

#include "coursedata.h"
#include "windowclasses.h"

#include "exercises/drag/dragmatchpage.h"
#include "pages/Atomslithium.h"
#include "pages/infopage.h"
#include "pages/standinpage.h"
#include "platform/basics.h"

#include <array>

namespace quillon {

namespace {

std::array<std::unique_ptr<ql::Form>, 93>& objects()
{
    static std::array<std::unique_ptr<ql::Form>, 93> forms;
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

} // namespace

const PageEntry& pageEntry(int page)
{
    struct Table {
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
    if (page < 0 || page > 92 || static_cast<size_t>(page) >= table.rows.size())
        throw ql::RuntimeFault(QStringLiteral("no page %1").arg(page));
    return table.rows[static_cast<size_t>(page)];
}

std::unique_ptr<ql::Form> makePageWindow(const PageEntry& page)
{
    const QString windowClass = QString::fromUtf8(page.windowClass);
    switch (page.kind) {
    case PageKind::Info: return std::make_unique<InfoPage>(windowClass);
    case PageKind::Drag: return std::make_unique<DragMatchPage>(windowClass);
    case PageKind::StandIn: return std::make_unique<StandInPage>(windowClass);
    case PageKind::Class:
        if (const WindowMaker make = registeredWindowClass(windowClass))
            return make(windowClass);
        throw ql::ContentError(QStringLiteral("course.json:%1: page %2: no window class %3 is registered")
                                   .arg(page.line).arg(page.number).arg(windowClass));
    }
    throw ql::ContentError(QStringLiteral("course.json: page %1: no kind").arg(page.number));
}

ql::Form& PageForm(int page)
{
    const PageEntry& entry = pageEntry(page);
    auto& slot = objects()[static_cast<size_t>(page)];
    if (!slot)
        slot = makePageWindow(entry);
    return *slot;
}

ql::Form* createdPageForm(int page)
{
    return page < 0 || page > 92 ? nullptr : objects()[static_cast<size_t>(page)].get();
}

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

void resetWindows()
{
    for (auto& f : objects())
        if (f)
            f->Unload();
    if (titleObject())
        titleObject()->Unload();
    if (greyObject())
        greyObject()->Unload();
    forgetAtomsbeWindow();
    for (auto& f : objects())
        f.reset();
    titleObject().reset();
    greyObject().reset();
    ql::forgetSpareWindows();
}

} // namespace quillon
