// A long random session: thousands of clicks, double clicks, moves, drags and drags with the
// three buttons pressed and let go in any order, on whatever window is on top, page switches
// included. Any fault caught in a handler fails the test, and a builder or a drag-and-drop page
// in front keeps the rules of its board (board_rules.h); run it in a sanitizer build to catch
// leaks and memory errors too.
#include "board_rules.h"
#include "drag_fixture.h"

#include "frame/titlefrm.h"

#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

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

namespace {

// A card from the row, or one of two on one box, and a box of its width that no card covers
// yet: a drop that fills the board, with right and wrong cards alike, so Check Score comes.
std::optional<std::pair<int16_t, int16_t>> fillingDrop(DragMatchPage& page, const DragBoard& board, std::mt19937& rng)
{
    std::vector<int16_t> spare;
    for (int16_t card = 0; card < board.items; ++card) {
        const int16_t on = boxUnder(page, board, card);
        int sharing = 0;
        for (int16_t other = 0; other < board.items; ++other)
            sharing += on >= 0 && boxUnder(page, board, other) == on;
        if (on < 0 || sharing > 1)
            spare.push_back(card);
    }
    if (spare.empty())
        return std::nullopt;
    const int16_t card = spare[rng() % spare.size()];
    std::vector<int16_t> emptyBoxes;
    for (int16_t box = 0; box < board.items; ++box)
        if (!anyCardOn(page, board, box) && page.TargetBox(box).Width() == page.AnswerCard(card).Width())
            emptyBoxes.push_back(box);
    if (emptyBoxes.empty())
        return std::nullopt;
    return std::make_pair(card, emptyBoxes[rng() % emptyBoxes.size()]);
}

} // namespace

// Every drag-and-drop page played with drags, chords of the three buttons, Check Score and
// Start Again: whenever a score shows, it is the one the board gives for the cards that lie on
// their right boxes, in the form the page writes it (board_rules.h).
TEST_F(DragPageTest, ChordedDragsNeverFalsifyTheScore)
{
    std::mt19937 rng(20261213);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    int scoresSeen = 0, partScores = 0;
    for (const DragBoard& board : dragBoards()) {
        SCOPED_TRACE(board.page);
        DragMatchPage& page = openDrag(board.page);
        const int n = board.items;
        int scoresOnThePage = 0;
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
                // Onto a box: mostly one that fills the board, else its own or another.
                int16_t moved = card, target = rng() % 2 ? card : int16_t(rng() % n);
                if (const auto drop = fillingDrop(page, board, rng); drop && rng() % 4)
                    std::tie(moved, target) = *drop;
                const QPointF start = Pupil::centreOf(page.AnswerCard(moved));
                const ql::Label& box = page.TargetBox(target);
                pupil.drag(float(start.x()), float(start.y()), box.Left() + box.Width() / 2, box.Top() + box.Height() / 2);
            }
            if (page.CheckScoreButton().Visible() && rng() % 2) {
                pupil.click(page.CheckScoreButton());
                ASSERT_TRUE(page.label(QString::fromLatin1(board.scoreLabel)).Visible()) << "Check Score showed no score";
                ++scoresOnThePage;
                partScores += scoreOnTheBoard(page, board) < n;
            }
            ASSERT_EQ(brokenDragRule(page), "") << "after action " << action;
        }
        EXPECT_GT(scoresOnThePage, 0);
        scoresSeen += scoresOnThePage;
        resetWindows();
        settle();
    }
    EXPECT_GT(scoresSeen, 100);
    EXPECT_GT(partScores, 50) << "scores short of full marks";
}
