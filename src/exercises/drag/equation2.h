// Page 56, "Complete the Equations": six displacement-reaction equations, each with one
// formula missing and an empty box in its place, and six formula cards to drag into the
// boxes. Moving over the bare window makes Menu, Start Again and Check Score transparent;
// hovering a button makes it opaque again.
#pragma once

#include "dragmatchpage.h"

namespace quillon {

class Equation2 : public DragMatchPage {
public:
    Equation2();
};

} // namespace quillon
