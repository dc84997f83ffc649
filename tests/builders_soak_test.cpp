// A long random session on each builder: pieces pressed and dragged anywhere with any
// button and with the three buttons pressed and let go in any order, options, Check and
// Start Again pressed, the start timer ticked. After every action the board keeps its rules
// (board_rules.h), and no handler faults.
#include "board_rules.h"
#include "builder_fixture.h"

#include "frame/course.h"

#include <random>

using namespace quillon;
using namespace testing_quillon;

namespace {

struct SoakCase {
    int page;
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
    const ql::Control& board = page.control(page.layout().board.name, page.layout().board.index);
    auto overTheBoard = [&] {
        return QPointF(uniform(board.Left() - 300, board.Left() + board.Width() + 300),
                       uniform(board.Top() - 300, board.Top() + board.Height() + 300));
    };
    int landed = 0;
    int chords = 0;
    for (int action = 0; action < 3000; ++action) {
        ASSERT_TRUE(page.isLoaded());
        Pupil pupil(page);
        const auto& p = pieces[rng() % pieces.size()];
        const ql::Control& piece = page.pieceControl(p);
        const float x = piece.Left() + piece.Width() / 2, y = piece.Top() + piece.Height() / 2;
        const FixedPieces fixedBefore = fixedPieces(page);
        const unsigned kind = rng() % 12;
        switch (kind) {
        case 0: pupil.click(page.option(QStringLiteral("Option1"), int16_t(rng() % options))); break;
        case 1: pupil.click(page.label(QStringLiteral("Label3"), rng() % 2 ? 1 : 4)); break;
        case 2: pupil.drag(x, y, uniform(-3000, 18000), uniform(-3000, 14000), rng() % 3 ? Qt::LeftButton : Qt::RightButton); break;
        case 3: pupil.click(x, y); break;
        case 4: pupil.doubleClick(x, y); break;
        case 5:
        case 6:
            // Left, right and middle pressed and let go in any order while the piece is dragged.
            chordedDrag(pupil, rng, QPointF(x, y), overTheBoard);
            ++chords;
            break;
        default: {
            const QPointF to = overTheBoard();
            pupil.drag(x, y, float(to.x()), float(to.y()));
            break;
        }
        }
        if (page.hasControl(QStringLiteral("Timer1")) && page.timer(QStringLiteral("Timer1")).isRunning())
            page.timer(QStringLiteral("Timer1")).fire();
        const std::string broken = brokenBuilderRule(page, fixedBefore);
        ASSERT_EQ(broken, "") << "after action " << action << " of kind " << kind;
        for (size_t s = 0; s < page.SlotState.size(); ++s)
            landed += page.SlotState[s] != 0;
        if (action % 100 == 0)
            settle();
    }
    EXPECT_GT(landed, 1000) << "pieces reached the slots";
    EXPECT_GT(chords, 300);
}

INSTANTIATE_TEST_SUITE_P(Builders, BuilderSoak,
                         ::testing::Values(SoakCase{68}, SoakCase{78}, SoakCase{89}, SoakCase{16}),
                         [](const auto& info) { return "page" + std::to_string(info.param.page); });
