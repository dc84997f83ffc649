// The quizzes' own work after the page is open: "New Question" (or "New Molecule") with the
// page redrawn, and one flash tick of the right answer with the page redrawn.
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "platform/form.h"
#include "ticks.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

ql::Form& openQuiz(int page)
{
    menuWindow().Load();
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    return PageForm(page);
}

void closeQuiz(ql::Form& form)
{
    form.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Label3(1) is New Question on the quizzes; Label3(3) New Molecule on the viewer (page 23).
static void QuizNewQuestion(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    const int16_t button = page == 23 ? 3 : 1;
    ql::Form& form = openQuiz(page);
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        form.raiseEvent(QStringLiteral("Label3"), QStringLiteral("Click"), button, ql::MouseArgs{});
        form.window()->render(&canvas);
    }
    closeQuiz(form);
    state.SetLabel(pageEntry(page).windowClass);
}
BENCHMARK(QuizNewQuestion)->Arg(23)->Arg(27)->Arg(79)->Arg(88)->Unit(benchmark::kMicrosecond);

// "Answer", then ticks of the flash, each followed by a redraw.
static void QuizFlashTick(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    ql::Form& form = openQuiz(page);
    form.raiseEvent(QStringLiteral("Label3"), QStringLiteral("Click"), 2, ql::MouseArgs{});
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        if (!quillon_bench::stillRunning(state, form.timer(QStringLiteral("Timer1"))))
            break;
        form.timer(QStringLiteral("Timer1")).fire();
        form.window()->render(&canvas);
    }
    closeQuiz(form);
    state.SetLabel(pageEntry(page).windowClass);
}
BENCHMARK(QuizFlashTick)->Arg(27)->Arg(79)->Arg(88)->Unit(benchmark::kMicrosecond);
