// The reward loop of the pairs game shows an 800 x 600 picture every 50 ms.
// PairsRewardTick: one tick of the won game as the page runs it (the frame decoded from its
// file) and the paint of the window that follows. RewardFrameDecode / RewardFrameFromCache:
// the picture alone, decoded afresh or taken from the shared picture cache. The counter
// "heldMB" is what the decoded frames take in memory after a whole loop in each way.
#include "frame/course.h"
#include "frame/intro0.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "games/pairs.h"
#include "platform/content.h"
#include "platform/form.h"
#include "platform/picture.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonArray>
#include <QWidget>
#include "frame_loops.h"
#include "ticks.h"

#include <benchmark/benchmark.h>

using namespace quillon;

namespace {

constexpr int kPairsPage = 9;

// Opens the game and finds every pair, so that the reward loop runs.
ql::Form& wonGame()
{
    menuWindow().Load();
    CurrentPage = kPairsPage;
    ShowCurrentPage();
    ql::Form& page = PageForm(kPairsPage);
    for (const char* t : {"Timer3", "Timer4", "Timer8"})
        quillon_bench::tickIfRunning(page.timer(QString::fromLatin1(t)));
    const QJsonArray cards = ql::windowContent(QStringLiteral("pairs")).pairs.value(QLatin1String("cards")).toArray();
    auto press = [&page](int k) {
        const ql::Shape& face = page.shape(QStringLiteral("Shape2"), static_cast<int16_t>(k));
        ql::MouseArgs a;
        a.Button = 1;
        a.X = face.Left() + 675;
        a.Y = face.Top() + 300;
        page.raiseEvent(QStringLiteral("Form"), QStringLiteral("MouseDown"), ql::kNoIndex, a);
    };
    auto cardWith = [&page](const QString& text) {
        for (int k = 1; k <= Pairs::kCards; ++k)
            if (page.label(QStringLiteral("Label3"), static_cast<int16_t>(k)).Caption() == text)
                return k;
        return 1;
    };
    for (int i = 0; i < Pairs::kPairs; ++i) {
        press(cardWith(cards.at(i).toString()));
        press(cardWith(cards.at(i + Pairs::kPairs).toString()));
        quillon_bench::tickIfRunning(page.timer(QStringLiteral("Timer2")));
    }
    return page;
}

} // namespace

static void PairsRewardTick(benchmark::State& state)
{
    ql::Form& page = wonGame();
    if (!page.timer(QStringLiteral("Timer6")).isRunning()) {
        state.SkipWithError("the game was not won");
        return;
    }
    QImage canvas(1024, 768, QImage::Format_ARGB32_Premultiplied);
    ql::Timer& tick = page.timer(QStringLiteral("Timer6"));
    for (auto _ : state) {
        if (!quillon_bench::stillRunning(state, tick))
            break;
        tick.fire();
        page.window()->render(&canvas);
    }
    state.counters["heldMB"] = quillon_bench::megabytes(page.image(QStringLiteral("Image3")).picture());
    page.Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(PairsRewardTick)->Unit(benchmark::kMicrosecond);

static void RewardFrameDecode(benchmark::State& state)
{
    quillon_bench::decodeEachFrame(state, &Pairs::rewardFrameFile, Pairs::kRewardFrames);
}
BENCHMARK(RewardFrameDecode)->Unit(benchmark::kMicrosecond);

static void RewardFrameFromCache(benchmark::State& state)
{
    quillon_bench::takeFramesFromCache(state, &Pairs::rewardFrameFile, Pairs::kRewardFrames);
}
BENCHMARK(RewardFrameFromCache)->Unit(benchmark::kMicrosecond);
