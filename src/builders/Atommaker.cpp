/*
 * Builds an atom by dragging electrons onto a nucleus and three shells, and checks the result
 * against the chosen element. Choosing an element stores its atomic number less one, read from the
 * row's odd `Label9` element. `Check` recomputes the slot kinds from the piece positions, then
 * compares the count on each shell with `shellFilling` of that number.
 */
#include "Atommaker.h"
#include "frame/windowclasses.h"

#include "frame/pointers.h"
#include "platform/numtext.h"

#include <algorithm>

namespace quillon {

std::array<int, 3> shellFilling(int electrons)
{
    // Each shell takes what is left after the inner ones, capped at its size. For example, 13
    // electrons gives {2, 8, 3} and 1 gives {1, 0, 0]. From 18 electrons up, the result stays {2,
    // 8, 8}.
    return {std::min(electrons, 2), std::clamp(electrons - 2, 0, 8), std::clamp(electrons - 10, 0, 8)};
}

Atommaker::Atommaker() : BuilderPage(QStringLiteral("Atommaker"), BuilderVariant::Recounting, OffBoard::ToPile)
{
    onIndexed(QStringLiteral("Option1_MouseMove"), [this](int16_t) { showHandPointer(*this); });
}

void Atommaker::recordTarget(int16_t index)
{
    // The row's atomic number, less one.
    BuilderTarget = static_cast<int16_t>(ql::Val(label(QStringLiteral("Label9"), static_cast<int16_t>(2 * index + 1)).Caption()) - 1);
}

void Atommaker::showTarget(int16_t index)
{
    copyTargetDisplay(index);
    // `copyTargetDisplay` has just put the atomic number into `Label7(12)`, so `Label7(1)` shows
    // that number with a leading plus sign.
    label(QStringLiteral("Label7"), 1).setCaption(QStringLiteral("+") + label(QStringLiteral("Label7"), 12).Caption());
}

void Atommaker::Check()
{
    // This variant keeps no state on drop, so `SlotState` must be rebuilt from the piece positions
    // before the counts below are read.
    recount();
    AtomCorrect = 1;
    // Any electron left on the nucleus slot fails the atom, whatever the shells hold.
    if (SlotState[ShellBoard::kNucleus] != 0)
        AtomCorrect = 0;
    const std::array<int, 3> wanted = shellFilling(BuilderTarget + 1);
    for (size_t s = 0; s < wanted.size(); ++s) {
        // After the loop, `ShellCount` holds the count of the third shell.
        ShellCount = static_cast<int16_t>(filledSlots(ShellBoard::kShells[s].first, ShellBoard::kShells[s].second));
        if (ShellCount != wanted[s])
            AtomCorrect = 0;
    }
    showVerdict(label(QStringLiteral("Label7"), 38), AtomCorrect == 1, QStringLiteral("correct well done"),
                QStringLiteral("wrong try again"));
}

QUILLON_WINDOW_CLASS("Atommaker", Atommaker)

} // namespace quillon
