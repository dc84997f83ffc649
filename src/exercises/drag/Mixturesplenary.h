// Page 29, the Mixtures plenary: six definitions in a table, an empty box beside each, and
// six term cards to drag into the boxes.
#pragma once

#include "dragmatchpage.h"

namespace quillon {

class Mixturesplenary : public DragMatchPage {
public:
    Mixturesplenary();
};

} // namespace quillon
