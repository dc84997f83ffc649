#include "slotsearch.h"

namespace quillon {

namespace {

bool overlapsOnAxis(ql::Twips pieceStart, ql::Twips pieceLength, ql::Twips boardStart, ql::Twips boardLength)
{
    const float pieceEnd = static_cast<float>(double(pieceStart) + double(pieceLength));
    const float boardEnd = static_cast<float>(double(boardStart) + double(boardLength));
    return pieceEnd > boardStart && boardEnd > pieceStart;
}

// Squared distance between two corners, worked out in extended precision, stored single.
float squaredDistance(const SlotCorner& slot, ql::Twips left, ql::Twips top)
{
    const long double dy = static_cast<long double>(slot.top) - top;
    const long double dx = static_cast<long double>(slot.left) - left;
    return static_cast<float>(dy * dy + dx * dx);
}

} // namespace

bool overlapsBoard(const TwipsBox& piece, const TwipsBox& board)
{
    return overlapsOnAxis(piece.left, piece.width, board.left, board.width) &&
           overlapsOnAxis(piece.top, piece.height, board.top, board.height);
}

int16_t nearestFreeSlot(std::span<const SlotCorner> corners, std::span<const int16_t> state, ql::Twips pieceLeft,
                        ql::Twips pieceTop)
{
    const size_t count = std::min(corners.size(), state.size());
    // The first pass leaves the distance of the highest free slot; the second keeps the
    // last slot at or below the least distance so far, so ties go to the higher number.
    float nearestDistance = 0;
    for (size_t i = 0; i < count; ++i) {
        if (state[i] == 0)
            nearestDistance = squaredDistance(corners[i], pieceLeft, pieceTop);
    }
    int16_t nearestSlot = -1;
    for (size_t i = 0; i < count; ++i) {
        if (state[i] != 0)
            continue;
        const float d = squaredDistance(corners[i], pieceLeft, pieceTop);
        if (d <= nearestDistance) {
            nearestDistance = d;
            nearestSlot = static_cast<int16_t>(i);
        }
    }
    return nearestSlot;
}

} // namespace quillon
