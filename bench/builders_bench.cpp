// The builders answer every drop at once: BuilderDrop is one drag of a piece from its pile
// (press, four moves) and its release over the board, with the nearest-free-slot search and,
// on the recounting builders, the slots worked out again from all the pieces; then the
// window is painted. The board is emptied (untimed) whenever it is full.
#include "builders/builderpage.h"
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "ticks.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

void send(QWidget* top, QEvent::Type type, QPointF twips, Qt::MouseButtons held)
{
    const QPointF local = twips / ql::kTwipsPerPixel;
    QMouseEvent ev(type, local, local, top->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                   held, Qt::NoModifier);
    QApplication::sendEvent(top->windowHandle(), &ev);
}

} // namespace

static void BuilderDrop(benchmark::State& state)
{
    const int number = static_cast<int>(state.range(0));
    menuWindow().Load();
    CurrentPage = static_cast<int16_t>(number);
    ShowCurrentPage();
    auto& page = dynamic_cast<BuilderPage&>(PageForm(number));
    if (page.hasControl(QStringLiteral("Timer1")))
        quillon_bench::tickIfRunning(page.timer(QStringLiteral("Timer1")));
    QWidget* top = page.window();
    top->show();
    const ql::Control& board = page.control(page.layout().board.name, page.layout().board.index);
    const QPointF into(board.Left() + board.Width() / 2, board.Top() + board.Height() / 2);
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    const auto pieces = page.allPieces();
    size_t next = 0;
    for (auto _ : state) {
        if (std::all_of(page.SlotState.begin(), page.SlotState.end(), [](int16_t s) { return s != 0; }) || next == pieces.size()) {
            state.PauseTiming();
            page.StartAgain();
            next = 0;
            state.ResumeTiming();
        }
        const ql::Control& piece = page.pieceControl(pieces[next++]);
        const QPointF from(piece.Left() + piece.Width() / 2, piece.Top() + piece.Height() / 2);
        send(top, QEvent::MouseMove, from, Qt::NoButton);
        send(top, QEvent::MouseButtonPress, from, Qt::LeftButton);
        for (int i = 1; i <= 4; ++i)
            send(top, QEvent::MouseMove, from + (into - from) * i / 4, Qt::LeftButton);
        send(top, QEvent::MouseButtonRelease, into, Qt::NoButton);
        top->render(&canvas);
    }
    state.SetLabel(pageEntry(number).windowClass);
    page.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BuilderDrop)->Arg(16)->Arg(68)->Arg(78)->Arg(89)->Unit(benchmark::kMicrosecond);
