// The geometry shared by the four builders: whether a dropped piece lies over the board,
// and which free slot it jumps to.
#pragma once

#include "platform/basics.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace quillon {

// A box in twips, as the controls store it.
struct TwipsBox {
    ql::Twips left = 0, top = 0, width = 0, height = 0;
};

// The top-left corner of a slot; a piece on a slot has exactly these Left and Top.
struct SlotCorner {
    ql::Twips left = 0, top = 0;
};

// Whether the piece overlaps the board's bounding rectangle: on each axis both comparisons
// are strict (an edge that only touches the border is off the board), and each sum is
// rounded to single precision before it is compared.
bool overlapsBoard(const TwipsBox& piece, const TwipsBox& board);

// The free slot (state 0) whose corner lies nearest the piece's corner (pieceLeft,
// pieceTop), by the squared distance rounded to single precision; of several at the same
// distance, the one with the higher number; -1 when no slot is free. `state` is indexed like
// `slots` and may be longer.
int16_t nearestFreeSlot(std::span<const SlotCorner> corners, std::span<const int16_t> state, ql::Twips pieceLeft,
                        ql::Twips pieceTop);

} // namespace quillon
