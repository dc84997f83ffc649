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
    const CourseData& course = courseData();
    if (page < 0 || page > 92 || static_cast<size_t>(page) >= course.pages.size())
        throw ql::RuntimeFault(QStringLiteral("no page %1").arg(page));
    return course.pages[static_cast<size_t>(page)];
}

std::unique_ptr<ql::Form> makePageWindow(const PageEntry& page)
{
    switch (page.kind) {
    case PageKind::Info: return std::make_unique<InfoPage>(page.windowClass);
    case PageKind::Drag: return std::make_unique<DragMatchPage>(page.windowClass);
    case PageKind::StandIn: return std::make_unique<StandInPage>(page.windowClass);
    case PageKind::Class:
        if (const WindowMaker make = registeredWindowClass(page.windowClass))
            return make();
        throw ql::ContentError(QStringLiteral("course.json:%1: page %2: no window class %3 is registered")
                                   .arg(page.line).arg(page.number).arg(page.windowClass));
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
}

} // namespace quillon
