// The Atom Builder (page 78): electrons dragged onto three shells around a nucleus. The
// check accepts exactly the element's configuration filled 2, 8, 8 with none on the nucleus.
#pragma once

#include "builderpage.h"

#include <array>

namespace quillon {

// The electrons on the nucleus and on each shell that an atom with `electrons` electrons
// has, the shells filled in the order 2, 8, 8.
std::array<int, 3> shellFilling(int electrons);

// The slots of the shell board: 0 the nucleus, 1-8 the first shell, 9-20 the second, 21-32
// the third.
struct ShellBoard {
    static constexpr int kNucleus = 0;
    static constexpr std::array<std::pair<int, int>, 3> kShells = {{{1, 8}, {9, 20}, {21, 32}}};
};

class Atommaker : public BuilderPage {
public:
    Atommaker();

    void Check() override;

    // The chosen element's atomic number minus 1.
    int16_t BuilderTarget = 0;
    int16_t ShellCount = 0;
    int16_t AtomCorrect = 0;

protected:
    void recordTarget(int16_t index) override;
    void showTarget(int16_t index) override;
};

} // namespace quillon
