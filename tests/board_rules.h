// Shared by the soaks: a drag with the left, right and middle buttons pressed and let go in
// any order, and the rules a builder's board or a drag-and-drop page must keep after any
// action: a slot holds at most one piece, a fixed piece never moves and lies on a slot marked
// with its kind, and the verdict or score shown counts the pieces that lie on the board.
#pragma once

#include "pupil.h"

#include "builders/builderpage.h"
#include "exercises/drag/dragmatchpage.h"

#include <QPointF>
#include <functional>
#include <map>
#include <random>
#include <string>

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
std::string brokenDragRule(quillon::DragMatchPage& page);

} // namespace testing_quillon
