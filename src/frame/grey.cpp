#include "grey.h"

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

} // namespace quillon
