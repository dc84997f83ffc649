// The course as a whole: one tick of every timer of every page, a page switch through Next,
// rounds of opening every page with its timers ticking (resident memory after each round),
// and the real program's start up to its first painted title window.
#include "course_bench.h"

#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "platform/form.h"
#include "platform/widgets.h"
#include "platform/windowless.h"
#include "ticks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmapCache>
#include <QProcess>
#include <QSet>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <malloc.h>
#include <unistd.h>

using namespace quillon;

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

ql::Form& open(int page)
{
    menuWindow().Load();
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    return PageForm(page);
}

std::vector<ql::Timer*> timersOf(ql::Form& form)
{
    std::vector<ql::Timer*> timers;
    for (ql::Control* c : form.controls())
        if (auto* t = dynamic_cast<ql::Timer*>(c))
            timers.push_back(t);
    return timers;
}

// The navigation label captioned "Next Screen   >>", wherever the page's layout puts it.
ql::Label* nextButton(ql::Form& form)
{
    for (ql::Control* c : form.controls())
        if (auto* l = dynamic_cast<ql::Label*>(c); l && l->Caption().startsWith(QLatin1String("Next Screen")))
            return l;
    return nullptr;
}

// The reveal arrow (the Symbol font's "®"), if the page shows one.
ql::Label* arrowButton(ql::Form& form)
{
    for (ql::Control* c : form.controls())
        if (auto* l = dynamic_cast<ql::Label*>(c); l && l->Visible() && l->Caption() == QStringLiteral("\u00ae"))
            return l;
    return nullptr;
}

// Opens the page and presses its arrow `steps` times.
ql::Form& openAtStep(int page, int steps)
{
    ql::Form& form = open(page);
    for (int i = 0; i < steps && form.isLoaded(); ++i)
        if (ql::Label* arrow = arrowButton(form))
            form.raiseEvent(arrow->name(), QStringLiteral("Click"), arrow->index(), ql::MouseArgs{});
    return form;
}

// One tick of one timer, with the repaint it causes, at the step where the page starts it.
void TimerTick(benchmark::State& state, int page, int steps, QString timerName, int16_t index)
{
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    ql::Form* form = &openAtStep(page, steps);
    for (auto _ : state) {
        if (!form->isLoaded() || !form->timer(timerName, index).isRunning()) {
            // The timer stopped itself (an animation ran its course): start the page again.
            state.PauseTiming();
            if (form->isLoaded() && page != 0)
                form->Unload();
            settle();
            form = &openAtStep(page, steps);
            state.ResumeTiming();
            if (!form->isLoaded()) {
                state.SkipWithError("the page did not open");
                break;
            }
            if (!quillon_bench::stillRunning(state, form->timer(timerName, index)))
                break;
        }
        form->timer(timerName, index).fire();
        form->window()->render(&canvas);
    }
    if (form->isLoaded() && page != 0)
        form->Unload();
    settle();
}

// Next on a page: the next page created, loaded and painted, the old page closed.
void NextSwitch(benchmark::State& state)
{
    const int page = static_cast<int>(state.range(0));
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        ql::Form& from = open(page);
        ql::Label* next = nextButton(from);
        if (!next) {
            state.SkipWithError("the page has no Next button");
            break;
        }
        state.ResumeTiming();
        from.raiseEvent(next->name(), QStringLiteral("Click"), next->index(), ql::MouseArgs{});
        PageForm(page + 1).window()->render(&canvas);
        settle();
        state.PauseTiming();
        PageForm(page + 1).Unload();
        settle();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(pageEntry(page).windowClass) + " to " + pageEntry(page + 1).windowClass);
}

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Opens and closes every page, 100 rounds, ticking each running timer ten times and painting
// it; the resident memory after each round goes to stderr, and after round 100 it must lie
// within 2 MB of round 10.
void MemoryRounds(benchmark::State& state)
{
    constexpr int kRounds = 100;
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        double round10 = 0, last = 0;
        for (int round = 1; round <= kRounds; ++round) {
            for (int page = 1; page <= lastPage(); ++page) {
                ql::Form& form = open(page);
                for (int tick = 0; tick < 10 && form.isLoaded(); ++tick) {
                    for (ql::Timer* t : timersOf(form))
                        quillon_bench::tickIfRunning(*t);
                }
                if (form.isLoaded()) {
                    form.window()->render(&canvas);
                    form.Unload();
                }
                // What the event loop does between two clicks: window-system events handled,
                // closed windows deleted.
                QCoreApplication::processEvents();
                settle();
            }
            // Qt's pixmap cache fills up to its fixed limit (10 MB) over the first rounds of
            // painting; it is emptied here so that what grows is the course's own memory.
            QPixmapCache::clear();
            last = residentMegabytes();
            std::fprintf(stderr, "round %3d: resident %.2f MB, heap in use %.2f MB\n", round, last,
                         double(mallinfo2().uordblks) / (1024.0 * 1024.0));
            if (round == 10)
                round10 = last;
        }
        state.counters["round10_MB"] = round10;
        state.counters["round100_MB"] = last;
        state.counters["growth_MB"] = last - round10;
        if (last - round10 > 2.0)
            state.SkipWithError("resident memory grew by more than 2 MB between round 10 and round 100");
    }
}

// The real program, offscreen, from its start to the first paint of its title window.
void StartToTitle(benchmark::State& state)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quillon");
    for (auto _ : state) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUILLON_QUIT_AFTER_TITLE_PAINT"), QStringLiteral("1"));
        process.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        process.start(program, {});
        bool painted = false;
        while (!painted && process.waitForReadyRead(5000))
            painted = process.readAllStandardOutput().contains("title painted");
        const double seconds = double(clock.nsecsElapsed()) * 1e-9;
        process.waitForFinished(5000);
        if (!painted) {
            state.SkipWithError("the program did not paint its title window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

} // namespace

void registerCourseBenchmarks()
{
    // Every timer a page runs after its load or after an arrow press, at the first step it runs.
    constexpr int kMostSteps = 20;
    for (int page = 0; page <= lastPage(); ++page) {
        ql::Form& form = open(page);
        QSet<QString> seen;
        for (int steps = 0; steps <= kMostSteps && form.isLoaded(); ++steps) {
            for (ql::Timer* t : timersOf(form)) {
                const std::string timerName = t->name().toStdString()
                    + (t->index() == ql::kNoIndex ? "" : "(" + std::to_string(t->index()) + ")");
                if (!t->isRunning() || seen.contains(QString::fromStdString(timerName)))
                    continue;
                seen.insert(QString::fromStdString(timerName));
                const std::string name = "TimerTick/" + std::to_string(page) + "/" + pageEntry(page).windowClass + "/"
                    + timerName + (steps ? "/step" + std::to_string(steps) : "");
                benchmark::RegisterBenchmark(name.c_str(), TimerTick, page, steps, t->name(), t->index())
                    ->Unit(benchmark::kMicrosecond);
            }
            ql::Label* arrow = arrowButton(form);
            if (!arrow)
                break;
            form.raiseEvent(arrow->name(), QStringLiteral("Click"), arrow->index(), ql::MouseArgs{});
        }
        if (form.isLoaded() && page != 0)
            form.Unload();
        settle();
    }
    resetWindows();
    settle();
    benchmark::RegisterBenchmark("NextSwitch", NextSwitch)->DenseRange(1, lastPage() - 1)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartToTitle", StartToTitle)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MemoryRounds", MemoryRounds)->Iterations(1)->Unit(benchmark::kSecond);
}
