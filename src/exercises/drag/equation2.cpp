/*
 * Drag page whose move over the bare window makes Label3(0) to (2) transparent and restores the
 * arrow pointer.
 */
#include "equation2.h"
#include "frame/windowclasses.h"

#include "frame/pointers.h"

namespace quillon {

Equation2::Equation2() : DragMatchPage(QStringLiteral("equation2"))
{
    onPlain(QStringLiteral("Form_MouseMove"), [this] {
        for (int16_t i = 0; i <= 2; ++i)
            label(QStringLiteral("Label3"), i).setBackStyle(0);
        showArrowPointer(*this);
    });
}

QUILLON_WINDOW_CLASS("equation2", Equation2)

} // namespace quillon
