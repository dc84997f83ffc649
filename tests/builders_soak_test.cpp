// A long random session on each builder: pieces pressed and dragged anywhere with any
// button, options, Check and Start Again pressed, the start timer ticked. After every action
// the slots agree with where the pieces lie, and no handler faults.
#include "builder_fixture.h"

#include "frame/course.h"

#include <optional>
#include <random>

using namespace quillon;
using namespace testing_quillon;

namespace {

struct SoakCase {
    int page;
    bool locking;
};

class BuilderSoak : public BuilderTest, public ::testing::WithParamInterface<SoakCase> {};

} // namespace

TEST_P(BuilderSoak, SlotsAlwaysMatchThePieces)
{
    const SoakCase c = GetParam();
    std::mt19937 rng(20261212u + unsigned(c.page));
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto& page = openBuilder<BuilderPage>(c.page);
    const auto pieces = page.allPieces();
    const int16_t options = static_cast<int16_t>(page.indices(QStringLiteral("Option1")).size());
    int landed = 0;
    for (int action = 0; action < 3000; ++action) {
        ASSERT_TRUE(page.isLoaded());
        Pupil pupil(page);
        const auto& p = pieces[rng() % pieces.size()];
        const ql::Control& piece = page.pieceControl(p);
        const float x = piece.Left() + piece.Width() / 2, y = piece.Top() + piece.Height() / 2;
        switch (rng() % 10) {
        case 0: pupil.click(page.option(QStringLiteral("Option1"), int16_t(rng() % options))); break;
        case 1: pupil.click(page.label(QStringLiteral("Label3"), rng() % 2 ? 1 : 4)); break;
        case 2: pupil.drag(x, y, uniform(-3000, 18000), uniform(-3000, 14000), rng() % 3 ? Qt::LeftButton : Qt::RightButton); break;
        case 3: pupil.click(x, y); break;
        case 4: pupil.doubleClick(x, y); break;
        default: {
            // Over the board, where the slots are.
            const ql::Control& board = page.control(page.layout().board.name, page.layout().board.index);
            pupil.drag(x, y, uniform(board.Left() - 300, board.Left() + board.Width() + 300),
                       uniform(board.Top() - 300, board.Top() + board.Height() + 300));
            break;
        }
        }
        if (page.hasControl(QStringLiteral("Timer1")) && page.timer(QStringLiteral("Timer1")).Enabled())
            page.timer(QStringLiteral("Timer1")).fire();
        // Every slot marked holds a piece of its kind; in the locking builder that piece no
        // longer takes the mouse; a recounting builder counts exactly the pieces on its slots.
        for (size_t s = 0; s < page.SlotState.size(); ++s) {
            std::optional<int16_t> kindOn; // of the last piece on the slot
            bool lockedPieceOn = false;
            for (const auto& q : pieces) {
                if (page.liesOn(q, int(s))) {
                    kindOn = page.pieceKind(q);
                    lockedPieceOn = lockedPieceOn || !page.pieceControl(q).Enabled();
                }
            }
            if (c.locking) {
                if (page.SlotState[s] != 0) {
                    ASSERT_TRUE(kindOn.has_value()) << "slot " << s << " after action " << action;
                    ASSERT_TRUE(lockedPieceOn) << "slot " << s;
                    ++landed;
                }
            } else {
                ASSERT_EQ(page.SlotState[s], kindOn.value_or(0)) << "slot " << s << " after action " << action;
                landed += kindOn.has_value();
            }
        }
        if (action % 100 == 0)
            settle();
    }
    EXPECT_GT(landed, 1000) << "pieces reached the slots";
}

INSTANTIATE_TEST_SUITE_P(Builders, BuilderSoak,
                         ::testing::Values(SoakCase{68, true}, SoakCase{78, false}, SoakCase{89, false}, SoakCase{16, false}),
                         [](const auto& info) { return "page" + std::to_string(info.param.page); });
