#include "pupil.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWindow>
#include <utility>

// Qt's entry for mouse input from the window system, exported by QtGui for tests: Qt itself
// tells a double click from the times of the presses, as it does for a real one.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers mods, int timestamp);

namespace testing_quillon {

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

namespace {
QStringList* heard = nullptr;
void hear(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (heard)
        heard->append(message);
}
} // namespace

QStringList qtMessagesDuring(const std::function<void()>& act)
{
    QStringList messages;
    QStringList* const outer = std::exchange(heard, &messages);
    const QtMessageHandler previous = qInstallMessageHandler(hear);
    struct Restore {
        QStringList* outer;
        QtMessageHandler previous;
        ~Restore()
        {
            qInstallMessageHandler(previous);
            heard = outer;
        }
    } restore{outer, previous};
    act();
    return messages;
}

QPointF Pupil::centreOf(const ql::Control& c)
{
    // Containers (frames, picture boxes) offset their children.
    QPointF p(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
    for (QWidget* w = c.host(); w && !w->isWindow(); w = w->parentWidget())
        p += QPointF(w->x() * ql::kTwipsPerPixel, w->y() * ql::kTwipsPerPixel);
    return p;
}

void Pupil::send(QEvent::Type type, float x, float y, Qt::MouseButton button, int timestamp)
{
    QWidget* top = form_->window();
    if (!top->isVisible())
        top->show();
    QWindow* window = top->windowHandle();
    const QPointF local(x / ql::kTwipsPerPixel, y / ql::kTwipsPerPixel);
    const QPointF global = top->mapToGlobal(local);
    if (type == QEvent::MouseButtonPress)
        held_ |= button;
    else if (type == QEvent::MouseButtonRelease)
        held_ &= ~Qt::MouseButtons(button);
    if (timestamp) {
        qt_handleMouseEvent(window, local, global, held_, button, type, Qt::NoModifier, timestamp);
        return;
    }
    QMouseEvent ev(type, local, local, global, type == QEvent::MouseMove ? Qt::NoButton : button, held_, Qt::NoModifier);
    QApplication::sendEvent(window, &ev);
}

void Pupil::moveTo(float x, float y) { send(QEvent::MouseMove, x, y, Qt::NoButton); }
void Pupil::press(float x, float y, Qt::MouseButton b) { send(QEvent::MouseButtonPress, x, y, b); }
void Pupil::release(float x, float y, Qt::MouseButton b) { send(QEvent::MouseButtonRelease, x, y, b); }

void Pupil::click(float x, float y, Qt::MouseButton b)
{
    moveTo(x, y);
    press(x, y, b);
    release(x, y, b);
}

namespace {
Pupil::FrontWindow& frontWindow()
{
    static Pupil::FrontWindow front;
    return front;
}
} // namespace

void Pupil::setFrontWindow(FrontWindow front) { frontWindow() = std::move(front); }

void Pupil::doubleClick(float x, float y, Qt::MouseButton b)
{
    // Times of the window system's clock: far from the last double click, one apart within it.
    static int clock = 0;
    clock += 100000;
    send(QEvent::MouseMove, x, y, Qt::NoButton, clock);
    send(QEvent::MouseButtonPress, x, y, b, ++clock);
    send(QEvent::MouseButtonRelease, x, y, b, ++clock);
    // The pointer stays where it is: a window that took the place of this one gets the rest.
    if (!form_->isLoaded() || !form_->isVisible()) {
        ql::Form* front = frontWindow() ? frontWindow()() : nullptr;
        if (!front)
            return;
        form_ = front;
    }
    send(QEvent::MouseButtonPress, x, y, b, ++clock);
    send(QEvent::MouseButtonRelease, x, y, b, ++clock);
}

void Pupil::closeWindow()
{
    QWidget* top = form_->window();
    if (!top->isVisible())
        top->show();
    // Goes through the platform window, as the window manager's request does.
    top->windowHandle()->close();
}

void Pupil::drag(float fromX, float fromY, float toX, float toY, Qt::MouseButton b)
{
    moveTo(fromX, fromY);
    press(fromX, fromY, b);
    for (int i = 1; i <= 4; ++i)
        moveTo(fromX + (toX - fromX) * i / 4, fromY + (toY - fromY) * i / 4);
    release(toX, toY, b);
}

} // namespace testing_quillon
