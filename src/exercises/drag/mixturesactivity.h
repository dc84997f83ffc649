// Page 28, "Mixtures Activity": six pictures of materials, an empty box under each, and six
// category cards to drag into the boxes. The page keeps its item count in a field of its
// own and leaves the shared ItemCount as the previous drag page left it.
#pragma once

#include "dragmatchpage.h"

#include <optional>

namespace quillon {

class Mixturesactivity : public DragMatchPage {
public:
    Mixturesactivity();

    int itemCount() const override;

protected:
    void storeItemCount(int16_t n) override;

private:
    // Empty until the first load; kept while the window object lives.
    std::optional<int16_t> FormItemCount;
};

} // namespace quillon
