#include "grey.h"
#include "course.h"
#include "pagetable.h"

#include "platform/color.h"

#include <QWidget>

namespace quillon {

Grey::Grey() : Form(QStringLiteral("Grey")) {}

void Grey::Form_Load()
{
    setBackColor(ql::RGB(48, 133, 214));
    // A click on the backdrop must not bring it in front of the course.
    window()->setWindowFlag(Qt::WindowStaysOnBottomHint, true);
    window()->setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
}

void Grey::closeRequested()
{
    HideDesktop = 0;
    Unload();
    // A menu loaded later ticks its box from HideDesktop; a loaded one is cleared here.
    if (ql::Form* menu = createdPageForm(0); menu && menu->isLoaded())
        menu->checkBox(QStringLiteral("Check1")).setValue(0);
}

} // namespace quillon
