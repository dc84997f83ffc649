// A long random session: thousands of clicks, double clicks, moves, drags and drags with the
// three buttons pressed and let go in any order, on whatever window is on top, page switches
// included. Any fault caught in a handler fails the test, and a builder or a drag-and-drop page
// in front keeps the rules of its board (board_rules.h); run it in a sanitizer build to catch
// leaks and memory errors too.
#include "board_rules.h"
#include "drag_fixture.h"

#include "frame/titlefrm.h"

#include <random>

using namespace quillon;
using namespace testing_quillon;

TEST_F(CourseTest, ThousandsOfRandomActionsNeverFault)
{
    std::mt19937 rng(20261212);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    titleWindow().Show();
    int pagesSeen = 0, ticks = 0;
    for (int action = 0; action < 20000; ++action) {
        ql::Form* front = windowInFront();
        if (!front) {
            titleWindow().Show(); // the program would have ended: start again
            continue;
        }
        Pupil pupil(*front);
        const float w = front->Width(), h = front->Height();
        std::vector<ql::Control*> targets;
        for (ql::Control* c : front->controls())
            if (c->Visible() && c->kind() != ql::Kind::Timer && c->kind() != ql::Kind::Line)
                targets.push_back(c);
        auto* builder = dynamic_cast<BuilderPage*>(front);
        const FixedPieces fixedBefore = builder ? fixedPieces(*builder) : FixedPieces();
        switch (rng() % 9) {
        case 0: pupil.moveTo(uniform(0, w), uniform(0, h)); break;
        case 1: pupil.click(uniform(0, w), uniform(0, h)); break;
        case 2: pupil.drag(uniform(0, w), uniform(0, h), uniform(-w / 4, w * 1.25f), uniform(-h / 4, h * 1.25f),
                           rng() % 4 ? Qt::LeftButton : Qt::RightButton);
            break;
        case 3: pupil.doubleClick(uniform(0, w), uniform(0, h)); break;
        case 4:
            if (!targets.empty())
                pupil.doubleClick(*targets[rng() % targets.size()]);
            break;
        case 5:
            if (!targets.empty())
                chordedDrag(pupil, rng, Pupil::centreOf(*targets[rng() % targets.size()]),
                            [&] { return QPointF(uniform(-w / 4, w * 1.25f), uniform(-h / 4, h * 1.25f)); });
            break;
        default:
            if (!targets.empty())
                pupil.click(*targets[rng() % targets.size()]);
            break;
        }
        // Some of the timers the event loop would tick: those running when their turn comes
        // (a tick may stop another timer or close its window).
        for (ql::Form* f : ql::loadedForms())
            for (ql::Control* c : f->controls())
                if (auto* t = dynamic_cast<ql::Timer*>(c); t && rng() % 3 == 0 && t->isRunning()) {
                    t->fire();
                    ++ticks;
                }
        if (builder && builder->isLoaded())
            ASSERT_EQ(brokenBuilderRule(*builder, fixedBefore), "") << "after action " << action;
        if (auto* drag = dynamic_cast<DragMatchPage*>(front); drag && drag->isLoaded())
            ASSERT_EQ(brokenDragRule(*drag), "") << "after action " << action;
        if (CurrentPage > 0 && CurrentPage <= lastPage() && createdPageForm(CurrentPage) && createdPageForm(CurrentPage)->isLoaded())
            ++pagesSeen;
        if (action % 50 == 0)
            settle();
    }
    settle();
    EXPECT_GT(pagesSeen, 100) << "the walk reached the pages";
    EXPECT_GT(ticks, 100) << "the timers ticked";
}

// Every drag-and-drop page played with drags, chords of the three buttons, Check Score and
// Start Again: whenever a score shows, it counts the cards that lie on their boxes.
TEST_F(DragPageTest, ChordedDragsNeverFalsifyTheScore)
{
    std::mt19937 rng(20261213);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    int scoresSeen = 0;
    for (int number : {7, 28, 29, 42, 44, 56, 63, 66, 67, 72, 73}) {
        SCOPED_TRACE(number);
        DragMatchPage& page = openDrag(number);
        const int n = page.itemCount();
        // Near a box or a home slot, where a card snaps.
        auto nearASlot = [&] {
            const ql::Label& slot = rng() % 2 ? page.TargetBox(int16_t(rng() % n)) : page.HomeSlot(int16_t(rng() % n));
            return QPointF(slot.Left() + uniform(0, slot.Width()), slot.Top() + uniform(0, slot.Height()));
        };
        for (int action = 0; action < 400; ++action) {
            ASSERT_TRUE(page.isLoaded());
            Pupil pupil(page);
            const int16_t card = int16_t(rng() % n);
            const QPointF from = Pupil::centreOf(page.AnswerCard(card));
            const unsigned roll = rng() % 50;
            if (roll == 0) {
                pupil.click(page.label(QStringLiteral("Label3"), page.layout().startAgain));
            } else if (roll < 20) {
                chordedDrag(pupil, rng, from, nearASlot);
            } else {
                // Onto a box, its own or another.
                const ql::Label& box = page.TargetBox(rng() % 2 ? card : int16_t(rng() % n));
                pupil.drag(float(from.x()), float(from.y()), box.Left() + box.Width() / 2, box.Top() + box.Height() / 2);
            }
            if (page.CheckScoreButton().Visible() && rng() % 2) {
                pupil.click(page.CheckScoreButton());
                ++scoresSeen;
            }
            ASSERT_EQ(brokenDragRule(page), "") << "after action " << action;
        }
        resetWindows();
        settle();
    }
    EXPECT_GT(scoresSeen, 100);
}
