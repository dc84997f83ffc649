#include "course_fixture.h"

#include "platform/random.h"

namespace testing_quillon {

int CourseTest::programEnds = 0;

void CourseTest::SetUp()
{
    quillon::resetWindows();
    quillon::resetCourseState();
    settle();
    auto recording = std::make_unique<RecordingShell>();
    shell = recording.get();
    ql::setShell(std::move(recording));
    ql::setFixedSeed(12345);
    programEnds = 0;
    quillon::setProgramEndHook([] { ++programEnds; });
}

void CourseTest::TearDown()
{
    quillon::resetWindows();
    settle();
    ql::setShell(nullptr);
    ql::setFixedSeed(std::nullopt);
    quillon::setProgramEndHook(nullptr);
}

ql::Form& CourseTest::openPage(int page)
{
    quillon::PageForm(0).Show();
    quillon::CurrentPage = static_cast<int16_t>(page);
    quillon::ShowCurrentPage();
    return quillon::PageForm(page);
}

bool CourseTest::shown(ql::Form& f, const QString& name, int16_t index) { return f.control(name, index).Visible(); }

} // namespace testing_quillon
