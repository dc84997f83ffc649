// Shared by the soaks: a drag with the left, right and middle buttons pressed and let go in
// any order, and the rules a builder's board or a drag-and-drop page must keep after any
// action: a slot holds at most one piece, a fixed piece never moves and lies on a slot marked
// with its kind, and the verdict or score shown counts the pieces that lie on the board.
#pragma once

#include "pupil.h"

#include "builders/builderpage.h"
#include "exercises/drag/dragmatchpage.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace testing_quillon {

// Presses the three buttons and lets them go in a random order, each press before its own
// release, the first press at `from` and a move to `somewhere()` after every step.
void chordedDrag(Pupil& pupil, std::mt19937& rng, QPointF from, const std::function<QPointF()>& somewhere);

// Where each fixed (disabled) piece of a builder lies.
using FixedPieces = std::map<std::pair<int, int16_t>, QPointF>;
FixedPieces fixedPieces(quillon::BuilderPage& page);

// The first rule the board breaks, or "" when it keeps them all. `before`: the fixed pieces
// before the action.
std::string brokenBuilderRule(quillon::BuilderPage& page, const FixedPieces& before);

// What the course says of a drag-and-drop page's board: its items, the label that shows the
// score, how the score counts and in which form it reads.
struct DragBoard {
    int page;
    const char* windowClass;
    int items;
    const char* scoreLabel;
    // Empty: card i scores on box i only. Else box i's answer: any card with that text
    // lying on box i scores there, once per box (the answers repeat).
    std::vector<const char*> answers;
    // " 5 out of 8 scored "; else "5 out of 9 correct".
    bool scoredForm;
};
const std::vector<DragBoard>& dragBoards();
// The board of the window class, or nullptr.
const DragBoard* dragBoardOf(const QString& windowClass);
// Whether any card (Label2) lies exactly on box (Label1) `box`.
bool anyCardOn(ql::Form& page, const DragBoard& board, int16_t box);
// The box card `card` lies exactly on, or -1.
int16_t boxUnder(ql::Form& page, const DragBoard& board, int16_t card);
// The score the board gives for where the cards lie now (Label2(j) exactly on Label1(i)).
int scoreOnTheBoard(ql::Form& page, const DragBoard& board);
// The score label's text for `score` on the board.
QString scoreTextOf(const DragBoard& board, int score);

// The score shown, if any, must be the one the board gives for where the cards lie.
std::string brokenDragRule(quillon::DragMatchPage& page);

} // namespace testing_quillon
