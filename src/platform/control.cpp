/*
 * Maps each Kind to its content name and to the events it raises, and keeps a Control's box,
 * visibility and enabled state. Each setter returns early when nothing changes, then either
 * forwards the change to the real widget (when widget() returns one) or asks the host to repaint
 * the affected pixel area. The form, host and spec are set by attach() and cleared by detach();
 * without a host, or for a control that is not windowless, repaintArea() does nothing, so nothing
 * is drawn until the control is attached.
 */
#include "control.h"
#include "host.h"

#include <QWidget>

namespace ql {

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label: return QStringLiteral("label");
    case Kind::Image: return QStringLiteral("image");
    case Kind::Shape: return QStringLiteral("shape");
    case Kind::Line: return QStringLiteral("line");
    case Kind::Timer: return QStringLiteral("timer");
    case Kind::CheckBox: return QStringLiteral("checkbox");
    case Kind::OptionButton: return QStringLiteral("option");
    case Kind::CommandButton: return QStringLiteral("command");
    case Kind::Frame: return QStringLiteral("frame");
    case Kind::PictureBox: return QStringLiteral("picturebox");
    }
    // Reached only for a value outside the enumerators; the name is then empty.
    return {};
}

const QStringList& eventsRaisedByTheWindow()
{
    static const QStringList mouse = {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("MouseDown"),
                                      QStringLiteral("MouseMove"), QStringLiteral("MouseUp")};
    return mouse;
}

const QStringList& eventsRaisedBy(Kind kind)
{
    static const QStringList none;
    static const QStringList timer = {QStringLiteral("Timer")};
    static const QStringList button = {QStringLiteral("Click"), QStringLiteral("MouseMove")};
    switch (kind) {
    case Kind::Shape:
    case Kind::Line: return none;
    case Kind::Timer: return timer;
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton: return button;
    case Kind::Label:
    case Kind::Image:
    case Kind::Frame:
    case Kind::PictureBox: return eventsRaisedByTheWindow();
    }
    // Reached only for a value outside the enumerators, which then raises no events.
    return none;
}

Control::Control(Kind kind, QString name, int16_t index) : kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() = default;

bool Control::isWindowless() const
{
    return kind_ == Kind::Label || kind_ == Kind::Image || kind_ == Kind::Shape || kind_ == Kind::Line;
}

QRect Control::pixelRect() const
{
    // The width and height are differences of converted edges rather than converted sizes, so a
    // control whose left equals a neighbour's left plus width starts on exactly the pixel where
    // that neighbour ends.
    const int l = toPixels(left_), t = toPixels(top_);
    return QRect(l, t, toPixels(left_ + width_) - l, toPixels(top_ + height_) - t);
}

bool Control::contains(QPointF p) const
{
    // The pixel point is scaled up to twips and tested against a half-open box: the right and
    // bottom edges belong to the next control, not this one.
    const float x = static_cast<float>(p.x()) * kTwipsPerPixel, y = static_cast<float>(p.y()) * kTwipsPerPixel;
    return x >= left_ && x < left_ + width_ && y >= top_ && y < top_ + height_;
}

void Control::attach(Form* form, ControlHost* host, const ControlSpec* spec)
{
    form_ = form;
    host_ = host;
    spec_ = spec;
}

void Control::detach()
{
    // spec_ is kept; with host_ cleared, later repaints and ZOrder calls do nothing.
    form_ = nullptr;
    host_ = nullptr;
}

void Control::repaintArea(const QRect& area) const
{
    // Widget controls paint themselves, so only a windowless control with a host asks for a
    // repaint.
    if (host_ && isWindowless())
        host_->update(area);
}

void Control::setBox(Twips left, Twips top, Twips width, Twips height)
{
    // An unchanged box does nothing, so repeated Move calls to the same place cause no repaint and
    // no setGeometry.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    // Taken before the fields change, so geometryChanged can erase the area the control used to
    // cover.
    const QRect before = paintRect();
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    geometryChanged(before);
}

void Control::geometryChanged(const QRect& before)
{
    if (QWidget* w = widget()) {
        w->setGeometry(pixelRect());
        return;
    }
    // A hidden windowless control has nothing on screen to erase or draw; a visible one repaints
    // its old area and then its new one.
    if (visible_) {
        repaintArea(before);
        repaint();
    }
}

void Control::setVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    // A windowless control repaints through visibilityChanged, which by default repaints its own
    // area in both directions: drawing it when shown, erasing it when hidden.
    if (QWidget* w = widget())
        w->setVisible(v);
    else
        visibilityChanged();
}

void Control::setEnabled(bool v)
{
    if (v == enabled_)
        return;
    enabled_ = v;
    if (QWidget* w = widget())
        w->setEnabled(v);
    else
        repaint();
}

void Control::ZOrder(int position)
{
    // Position 0 asks for the front and any other value for the back.
    if (host_)
        host_->restack(this, position == 0);
}

} // namespace ql
