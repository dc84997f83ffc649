// ControlHost: a widget that holds controls. It paints its windowless controls in
// stacking order and routes the mouse to them: a press or a move goes to the topmost
// visible, enabled label or image under the pointer (shapes and lines never take it), or
// to the host itself; from a press until every button is released, moves and releases go
// to the pressed control (capture), even outside the window. A control that becomes disabled
// or hidden while it holds the capture, or whose window unloads, lets go of it: the rest of
// that press, until every button is up, raises nothing anywhere. A left press and release over
// the same control is a Click. The second press of a quick double click raises no MouseDown:
// with the left button it raises DblClick, and where the window handles DblClick for that
// control its release is no Click; elsewhere that release is a click of its own.
// The form's client area, frames and picture boxes are hosts.
#pragma once

#include "basics.h"

#include <QColor>
#include <QWidget>
#include <vector>

namespace ql {

class Control;
class Form;

class ControlHost : public QWidget {
    Q_OBJECT
public:
    // owner: the control this host is (a frame or picture box), nullptr for the form itself.
    ControlHost(Form* form, Control* owner, QWidget* parent);
    ~ControlHost() override;

    Form* form() const { return form_; }
    Control* owner() const { return owner_; }
    // Events on the bare host are raised under this name ("Form", "Picture1").
    QString eventName() const;
    int16_t eventIndex() const;

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);

    // Windowless controls, top of the stacking order first.
    const std::vector<Control*>& stack() const { return stack_; }
    void addToStack(Control* c); // appended below the others: content lists the top first
    void restack(Control* c, bool toFront);

    // The control the pointer at this pixel would reach; nullptr for the bare host.
    Control* hitTest(QPointF pixel) const;

    // Cuts the host off its form: later events do nothing. Used when the window unloads.
    void detachFromForm();
    // A bare host of `form`, as new: no controls, the default background (a window reused).
    void startOver(Form* form);

protected:
    void paintEvent(QPaintEvent* e) override;
    // Paints what lies under the windowless controls (the background, a frame's border).
    virtual void paintBackground(QPainter& p);
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    MouseArgs argsFor(const Control* target, QPointF pixel, int button, Qt::KeyboardModifiers mods) const;
    void raiseOn(Control* target, const char* event, const MouseArgs& args);
    // A press with no other button held starts afresh, whatever an earlier one left behind.
    void startAfresh(const QMouseEvent* e);
    // While capturing: whether the press still has a receiver; false once it has lost it.
    bool pressGoesOn();
    void endPress();

    Form* form_;
    Control* owner_;
    QColor back_ = QColor(192, 192, 192);
    std::vector<Control*> stack_;
    bool capturing_ = false;
    Control* captured_ = nullptr; // nullptr while capturing: the bare host
    bool doubleClicked_ = false;  // the press held now raised DblClick: its release is no Click
    bool pressLost_ = false;      // the capturing control let go: the press raises nothing more
};

// Mouse buttons of Qt as the handlers count them (1 left, 2 right, 4 middle).
int buttonMask(Qt::MouseButtons buttons);
int shiftMask(Qt::KeyboardModifiers mods);

} // namespace ql
