/*
 * Implements ControlHost's painting and mouse routing. paintEvent draws the background, then
 * stack_ from its last entry to its first, so the first entry ends up on top; hitTest walks the
 * same list from the first. Press and double-click handlers first call startAfresh. Every handler
 * then picks a target, which is the captured control while capturing_ is set and otherwise
 * whatever hitTest finds, and passes the event to the Form through raiseOn. capturing_, captured_,
 * pressLost_ and doubleClicked_ carry one press from its first button down until every button is
 * up, and endPress clears all four.
 */
#include "host.h"
#include "control.h"
#include "form.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace ql {

int buttonMask(Qt::MouseButtons b)
{
    // Other Qt buttons, such as extra side buttons, contribute nothing to the mask.
    return (b & Qt::LeftButton ? LeftButton : 0) | (b & Qt::RightButton ? RightButton : 0) |
           (b & Qt::MiddleButton ? MiddleButton : 0);
}

int shiftMask(Qt::KeyboardModifiers m)
{
    // Shift counts 1, Ctrl 2 and Alt 4, so Ctrl+Alt gives 6; other modifiers are dropped.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

ControlHost::ControlHost(Form* form, Control* owner, QWidget* parent) : QWidget(parent), form_(form), owner_(owner)
{
    // Without tracking, MouseMove would only arrive while a button is held.
    setMouseTracking(true);
    // paintEvent fills the whole region with back_ first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ControlHost::~ControlHost() = default;

QString ControlHost::eventName() const { return owner_ ? owner_->name() : QStringLiteral("Form"); }
int16_t ControlHost::eventIndex() const { return owner_ ? owner_->index() : kNoIndex; }

void ControlHost::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void ControlHost::addToStack(Control* c) { stack_.push_back(c); }

void ControlHost::restack(Control* c, bool toFront)
{
    // A control with its own widget is stacked by Qt, and stack_ is left as it is.
    if (QWidget* w = c->widget()) {
        toFront ? w->raise() : w->lower();
        return;
    }
    auto it = std::find(stack_.begin(), stack_.end(), c);
    if (it == stack_.end())
        return;
    stack_.erase(it);
    if (toFront)
        stack_.insert(stack_.begin(), c);
    else
        stack_.push_back(c);
    // The 4-pixel margin on each side covers drawing that spills slightly past the control's box.
    update(c->pixelRect().adjusted(-4, -4, 4, 4));
}

Control* ControlHost::hitTest(QPointF pixel) const
{
    // The first match wins, and since stack_ runs top first, overlapping controls yield the
    // topmost.
    for (Control* c : stack_) {
        if (c->takesMouse() && c->Visible() && c->Enabled() && c->contains(pixel))
            return c;
    }
    return nullptr;
}

void ControlHost::detachFromForm()
{
    form_ = nullptr;
    // A press held now belongs to the window that unloads: if the host is reused, the rest of
    // it goes nowhere.
    pressLost_ = capturing_;
    captured_ = nullptr;
    doubleClicked_ = false;
    // Nested hosts, such as frames, are cut off too, so none of them raises events on the old
    // form.
    for (ControlHost* child : findChildren<ControlHost*>(Qt::FindDirectChildrenOnly))
        child->detachFromForm();
}

void ControlHost::startOver(Form* form)
{
    detachFromForm();
    form_ = form;
    // clear() only drops the pointers; the controls themselves are not deleted here.
    stack_.clear();
    back_ = QColor(192, 192, 192);
}

void ControlHost::paintBackground(QPainter& p) { p.fillRect(rect(), back_); }

void ControlHost::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    p.setClipRegion(e->region());
    paintBackground(p);
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
        const Control* c = *it;
        if (c->Visible())
            c->paint(p);
    }
}

MouseArgs ControlHost::argsFor(const Control* target, QPointF pixel, int button, Qt::KeyboardModifiers mods) const
{
    MouseArgs a;
    a.Button = button;
    a.Shift = shiftMask(mods);
    // The offsets are in twips relative to the target's Left and Top; for the bare host they stay
    // relative to the host.
    a.X = static_cast<float>(pixel.x()) * kTwipsPerPixel - (target ? target->Left() : 0.0f);
    a.Y = static_cast<float>(pixel.y()) * kTwipsPerPixel - (target ? target->Top() : 0.0f);
    return a;
}

void ControlHost::raiseOn(Control* target, const char* event, const MouseArgs& args)
{
    if (!form_)
        return;
    if (target)
        form_->raiseEvent(target->name(), QLatin1String(event), target->index(), args);
    else
        form_->raiseEvent(eventName(), QLatin1String(event), eventIndex(), args);
}

void ControlHost::startAfresh(const QMouseEvent* e)
{
    // State is wiped only when the button just pressed is the only one held. A right press while
    // left is down keeps the existing capture.
    if ((e->buttons() & ~Qt::MouseButtons(e->button())) == Qt::NoButton)
        endPress();
}

bool ControlHost::pressGoesOn()
{
    const Control* holder = captured_ ? captured_ : owner_;
    // Once lost, the press stays lost until endPress runs, even if the holder becomes visible and
    // enabled again.
    if (holder && !(holder->Visible() && holder->Enabled()))
        pressLost_ = true;
    return !pressLost_;
}

void ControlHost::endPress()
{
    capturing_ = false;
    captured_ = nullptr;
    pressLost_ = false;
    doubleClicked_ = false;
}

void ControlHost::mousePressEvent(QMouseEvent* e)
{
    startAfresh(e);
    if (!form_)
        return;
    const QPointF pos = e->position();
    if (!capturing_) {
        capturing_ = true;
        // The first button down fixes the target for the whole press. captured_ may be nullptr,
        // which means the bare host.
        captured_ = hitTest(pos);
    } else if (!pressGoesOn()) {
        return;
    }
    raiseOn(captured_, "MouseDown", argsFor(captured_, pos, buttonMask(e->button()), e->modifiers()));
}

void ControlHost::mouseDoubleClickEvent(QMouseEvent* e)
{
    startAfresh(e);
    if (!form_ || (capturing_ && !pressGoesOn()))
        return;
    if (!capturing_) {
        capturing_ = true;
        captured_ = hitTest(e->position());
    }
    // The second press of a double click is no MouseDown. With the left button it raises
    // DblClick; where the window answers that, its release is no Click either.
    if (e->button() != Qt::LeftButton)
        return;
    // Click is suppressed only if the form answers DblClick for this target; otherwise the release
    // still raises Click.
    doubleClicked_ = form_->handles(captured_ ? captured_->name() : eventName(), QStringLiteral("DblClick"));
    raiseOn(captured_, "DblClick", MouseArgs{});
}

void ControlHost::mouseMoveEvent(QMouseEvent* e)
{
    // No button held: a capture whose release went elsewhere is over.
    if (capturing_ && buttonMask(e->buttons()) == 0)
        endPress();
    if (!form_ || (capturing_ && !pressGoesOn()))
        return;
    const QPointF pos = e->position();
    Control* target = capturing_ ? captured_ : hitTest(pos);
    raiseOn(target, "MouseMove", argsFor(target, pos, buttonMask(e->buttons()), e->modifiers()));
}

void ControlHost::mouseReleaseEvent(QMouseEvent* e)
{
    // This tests the buttons still held after this release.
    const bool allReleased = (e->buttons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) == 0;
    // A lost or detached press still ends once all buttons are up, so the next press starts clean.
    if (!form_ || (capturing_ && !pressGoesOn())) {
        if (allReleased)
            endPress();
        return;
    }
    const QPointF pos = e->position();
    Control* target = capturing_ ? captured_ : hitTest(pos);
    if (allReleased) {
        // The target was already taken, so the capture can end before MouseUp is raised.
        capturing_ = false;
        captured_ = nullptr;
    }
    // std::exchange reads and clears the flag together, so only one left release is spared its
    // Click.
    const bool secondOfDouble = e->button() == Qt::LeftButton && std::exchange(doubleClicked_, false);
    raiseOn(target, "MouseUp", argsFor(target, pos, buttonMask(e->button()), e->modifiers()));
    // A click is a left press and release over the same control.
    if (form_ && e->button() == Qt::LeftButton && !secondOfDouble) {
        const bool inside = target ? (target->Visible() && target->Enabled() && target->contains(pos))
                                   : rect().contains(pos.toPoint());
        if (inside)
            raiseOn(target, "Click", MouseArgs{});
    }
}

} // namespace ql
