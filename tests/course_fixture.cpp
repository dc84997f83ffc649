/*
 * Gives each test a fresh course and finds the window the pupil faces: SetUp clears windows and
 * course state, installs a recording shell, a fixed seed and a program-end counter, and TearDown
 * undoes each.
 */
#include "course_fixture.h"

#include "frame/grey.h"
#include "frame/titlefrm.h"
#include "platform/random.h"

namespace testing_quillon {

ql::Form* windowInFront()
{
    ql::Form* menu = nullptr;
    ql::Form* title = nullptr;
    // A visible form other than the backdrop, title and menu is returned at once; the title and
    // menu are only remembered.
    for (ql::Form* f : ql::loadedForms()) {
        if (f == &quillon::backdropWindow())
            continue;
        if (f == quillon::createdPageForm(0))
            menu = f;
        else if (f == &quillon::titleWindow())
            title = f;
        else if (f->isVisible())
            return f;
    }
    // The title or menu is returned even when hidden.
    return title ? title : menu;
}

int CourseTest::programEnds = 0;

void CourseTest::SetUp()
{
    quillon::resetWindows();
    quillon::resetCourseState();
    settle();
    auto recording = std::make_unique<RecordingShell>();
    // Ownership moves into setShell; the fixture keeps only this raw pointer.
    shell = recording.get();
    ql::setShell(std::move(recording));
    ql::setFixedSeed(12345);
    programEnds = 0;
    quillon::setProgramEndHook([] { ++programEnds; });
    Pupil::setFrontWindow(windowInFront);
}

void CourseTest::TearDown()
{
    quillon::resetWindows();
    settle();
    ql::setShell(nullptr);
    ql::setFixedSeed(std::nullopt);
    quillon::setProgramEndHook(nullptr);
    Pupil::setFrontWindow(nullptr);
}

ql::Form& CourseTest::openPage(int page)
{
    // The menu is shown first, so the page opens as it would from the menu's row.
    quillon::PageForm(0).Show();
    quillon::CurrentPage = static_cast<int16_t>(page);
    quillon::ShowCurrentPage();
    return quillon::PageForm(page);
}

bool CourseTest::shown(ql::Form& f, const QString& name, int16_t index) { return f.control(name, index).Visible(); }

} // namespace testing_quillon
