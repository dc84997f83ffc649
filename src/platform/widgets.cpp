/*
 * Implements the controls that wrap a real Qt widget, each created with the given Qt parent and
 * held through a QPointer, so every accessor checks the widget first. User actions and changes
 * made from code become form events through raiseEvent, with the control's name and index, for
 * Click, MouseMove and Timer. Nothing is raised while the control has no form. The button kinds
 * share colour and font handling in ButtonControl. Frames and picture boxes paint their border,
 * caption or picture over ControlHost's background. The timer runs its QTimer only while isRunning
 * holds.
 */
#include "widgets.h"
#include "dispatch.h"
#include "form.h"

#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionFrame>

namespace ql {

namespace {

// Raises MouseMove on a widget control's form with X and Y in twips relative to it.
class MoveForwarder : public QObject {
public:
    MoveForwarder(Control* c, QObject* parent) : QObject(parent), control_(c) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Pixel positions are multiplied by kTwipsPerPixel, so X and Y are twips from the
        // control's own top-left corner.
        if (e->type() == QEvent::MouseMove && control_->form()) {
            auto* me = static_cast<QMouseEvent*>(e);
            MouseArgs a;
            a.Button = buttonMask(me->buttons());
            a.Shift = shiftMask(me->modifiers());
            a.X = static_cast<float>(me->position().x()) * kTwipsPerPixel;
            a.Y = static_cast<float>(me->position().y()) * kTwipsPerPixel;
            control_->form()->raiseEvent(control_->name(), QStringLiteral("MouseMove"), control_->index(), a);
        }
        // Returning false leaves the move for the button to handle as well.
        return false;
    }

private:
    Control* control_;
};

// A check box takes a click anywhere in its box, not only on its square and caption.
class WholeBoxCheckBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// An option button whose caption wraps onto further lines when its box is too narrow for
// it and tall enough for them, as the course's option captions do. It takes a click anywhere
// in its box; a click chooses it and never clears it (the others of its container are
// cleared by OptionButton).
class WrappingRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // Replaces Qt's toggle, so a click on the chosen option leaves it chosen.
    void nextCheckState() override { setChecked(true); }
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString text = opt.text;
        // The caption is blanked so the style draws only the round indicator. The real caption is
        // then drawn word-wrapped and vertically centred in the contents rectangle.
        opt.text.clear();
        style()->drawControl(QStyle::CE_RadioButton, &opt, &p, this);
        opt.text = text;
        const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, this);
        style()->drawItemText(&p, contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, opt.palette,
                              isEnabled(), text, QPalette::WindowText);
    }
};

// Click always carries empty MouseArgs.
void raiseClick(Control* c)
{
    if (c->form())
        c->form()->raiseEvent(c->name(), QStringLiteral("Click"), c->index(), MouseArgs{});
}

} // namespace

// ---- buttons ----

ButtonControl::ButtonControl(Kind kind, QString name, int16_t index, QAbstractButton* button)
    : Control(kind, std::move(name), index), button_(button)
{
    // With tracking on, moves arrive with no button held, so hovering reaches the form as
    // MouseMove.
    button_->setMouseTracking(true);
    // A move over the button is the button's alone: it does not reach the window beneath.
    button_->setAttribute(Qt::WA_NoMousePropagation);
    // The forwarder is parented to the button and is deleted with it.
    button_->installEventFilter(new MoveForwarder(this, button_));
    button_->setFocusPolicy(Qt::NoFocus);
    applyColors();
}

ButtonControl::~ButtonControl() = default;

QWidget* ButtonControl::widget() const { return button_; }
QString ButtonControl::Caption() const { return button_ ? button_->text() : QString(); }

void ButtonControl::setCaption(const QString& text)
{
    if (button_)
        button_->setText(text);
}

void ButtonControl::setBackColor(const QColor& c)
{
    back_ = c;
    applyColors();
}

void ButtonControl::setForeColor(const QColor& c)
{
    fore_ = c;
    applyColors();
}

void ButtonControl::setFont(const FontSpec& spec)
{
    if (button_)
        button_->setFont(makeFont(spec));
}

void ButtonControl::applyColors()
{
    if (!button_)
        return;
    QPalette pal = button_->palette();
    pal.setColor(QPalette::Window, back_);
    pal.setColor(QPalette::Button, back_);
    pal.setColor(QPalette::WindowText, fore_);
    pal.setColor(QPalette::ButtonText, fore_);
    button_->setPalette(pal);
    // A command button keeps the style's own face; check boxes and option buttons fill their whole
    // box with BackColor.
    button_->setAutoFillBackground(kind() != Kind::CommandButton);
}

CheckBox::CheckBox(QString name, int16_t index, QWidget* parent)
    : ButtonControl(Kind::CheckBox, std::move(name), index, new WholeBoxCheckBox(parent))
{
    // value_ is set before Click is raised, so a handler that reads Value sees the new state.
    // Using button_ as the context ties the connection to the widget's life.
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this](bool checked) {
        value_ = checked ? 1 : 0;
        raiseClick(this);
    });
}

void CheckBox::setValue(int v)
{
    if (v == value_)
        return;
    value_ = v;
    if (button_) {
        // The blocker keeps setChecked from signalling the widget's listeners; Click is raised
        // once, below.
        const QSignalBlocker block(button_);
        // Any non-zero value shows as checked, but value_ keeps the number as given, for example
        // 2.
        button_->setChecked(v != 0);
    }
    raiseClick(this);
}

OptionButton::OptionButton(QString name, int16_t index, QWidget* parent)
    : ButtonControl(Kind::OptionButton, std::move(name), index, new WrappingRadioButton(parent))
{
    // Qt would group the option buttons of one parent by itself, and then neither lets a
    // chosen one be cleared from code nor a copy keep its value: the container's options are
    // kept exclusive here instead.
    button_->setAutoExclusive(false);
    // toggled fires for clicks and for setChecked from code alike. It keeps value_ in step and,
    // when the option turns on, clears its siblings.
    QObject::connect(button_, &QAbstractButton::toggled, button_, [this](bool on) {
        value_ = on;
        if (on)
            clearOthersOfContainer();
    });
    // pressed comes before the click's toggle, so wasOn_ records whether the option was chosen
    // before this click.
    QObject::connect(button_, &QAbstractButton::pressed, button_, [this] { wasOn_ = value_; });
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this](bool) {
        clearOthersOfContainer(); // a copy may have kept its value beside this one
        if (!wasOn_)
            raiseClick(this);
    });
}

void OptionButton::setValue(bool v)
{
    if (v == value_)
        return;
    if (button_)
        button_->setChecked(v); // toggled keeps value_ and clears the other options
    else
        value_ = v;
    if (v)
        raiseClick(this);
}

// With signals blocked, toggled does not run: no other option is cleared and no Click is raised.
void OptionButton::takeValueOf(const OptionButton& first)
{
    value_ = first.Value();
    if (button_) {
        const QSignalBlocker block(button_);
        button_->setChecked(value_);
    }
}

void OptionButton::clearOthersOfContainer()
{
    QWidget* container = button_ ? button_->parentWidget() : nullptr;
    if (!container)
        return;
    // Only radio buttons that are direct children of the same widget count as one group; options
    // inside a nested frame form a group of their own.
    for (auto* other : container->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != button_)
            other->setChecked(false); // its own toggled clears its value
}

CommandButton::CommandButton(QString name, int16_t index, QWidget* parent)
    : ButtonControl(Kind::CommandButton, std::move(name), index, new QPushButton(parent))
{
    QObject::connect(button_, &QAbstractButton::clicked, button_, [this](bool) { raiseClick(this); });
}

// ---- frame ----

class Frame::FrameHost : public ControlHost {
public:
    FrameHost(Form* form, Control* owner, QWidget* parent) : ControlHost(form, owner, parent) {}
    QString caption;
    QColor fore = Qt::black;

protected:
    void paintBackground(QPainter& p) override
    {
        ControlHost::paintBackground(p);
        const QFontMetrics fm(font());
        // With a caption, the border starts half a text line down, so the caption sits across its
        // top edge; without one, it starts at the top.
        const int captionMid = caption.isEmpty() ? 0 : fm.height() / 2;
        // Taking one pixel off the right and bottom keeps drawRect's outline inside the widget.
        QRect box = rect().adjusted(0, captionMid, -1, -1);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(box);
        p.setPen(Qt::white);
        // A white copy one pixel lower and to the right of the grey one gives the etched look.
        p.drawRect(box.adjusted(1, 1, 1, 1));
        if (!caption.isEmpty()) {
            // The caption box starts 8 pixels in and is 4 wider than the text. Filling it with the
            // back colour hides the border line behind the caption.
            const QRect text(8, 0, fm.horizontalAdvance(caption) + 4, fm.height());
            p.fillRect(text, backColor());
            p.setPen(fore);
            p.setFont(font());
            p.drawText(text, Qt::AlignCenter, caption);
        }
    }
};

Frame::Frame(Form* form, QString name, int16_t index, QWidget* parent)
    : Control(Kind::Frame, std::move(name), index), host_(new FrameHost(form, this, parent))
{
}

Frame::~Frame() = default;
QWidget* Frame::widget() const { return host_; }
ControlHost* Frame::container() const { return host_; }
QString Frame::Caption() const { return host_ ? host_->caption : QString(); }

void Frame::setCaption(const QString& text)
{
    if (host_) {
        host_->caption = text;
        host_->update();
    }
}

void Frame::setFont(const FontSpec& spec)
{
    if (host_)
        host_->setFont(makeFont(spec));
}

void Frame::setForeColor(const QColor& c)
{
    if (host_) {
        host_->fore = c;
        host_->update();
    }
}

// ---- picture box ----

class PictureBox::PictureHost : public ControlHost {
public:
    PictureHost(Form* form, Control* owner, QWidget* parent) : ControlHost(form, owner, parent) {}
    QPixmap pixmap;
    int border = 1;

protected:
    void paintBackground(QPainter& p) override
    {
        ControlHost::paintBackground(p);
        // With a border, the picture is drawn 2 pixels in from the corner.
        const int inset = border ? 2 : 0;
        if (!pixmap.isNull())
            p.drawPixmap(inset, inset, pixmap);
        // Any non-zero style draws grey top and left edges and white right and bottom ones.
        if (border) {
            p.setPen(QColor(128, 128, 128));
            p.drawLine(0, 0, width() - 1, 0);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(Qt::white);
            p.drawLine(width() - 1, 0, width() - 1, height() - 1);
            p.drawLine(0, height() - 1, width() - 1, height() - 1);
        }
    }
};

PictureBox::PictureBox(Form* form, QString name, int16_t index, QWidget* parent)
    : Control(Kind::PictureBox, std::move(name), index), host_(new PictureHost(form, this, parent))
{
}

PictureBox::~PictureBox() = default;
QWidget* PictureBox::widget() const { return host_; }
ControlHost* PictureBox::container() const { return host_; }

void PictureBox::setPicture(const Picture& p)
{
    // picture_ keeps the whole Picture for picture(); the host only needs its pixmap to paint.
    picture_ = p;
    if (host_) {
        host_->pixmap = p.pixmap();
        host_->update();
    }
}

QColor PictureBox::BackColor() const { return host_ ? host_->backColor() : QColor(); }

void PictureBox::setBackColor(const QColor& c)
{
    if (host_)
        host_->setBackColor(c);
}

void PictureBox::setBorderStyle(int border)
{
    if (host_) {
        host_->border = border;
        host_->update();
    }
}

// ---- timer ----

Timer::Timer(QString name, int16_t index, QObject* parent)
    : Control(Kind::Timer, std::move(name), index), timer_(new QTimer(parent))
{
    // A new timer is disabled, so it never ticks until both Enabled and a positive Interval are
    // set.
    enabled_ = false;
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { tick(); });
}

// The QTimer belongs to its Qt parent and may outlive this control. Stopping it keeps its timeout
// from reaching a destroyed Timer.
Timer::~Timer()
{
    if (timer_)
        timer_->stop();
}

void Timer::setInterval(int ms)
{
    // A negative interval becomes 0, which isRunning treats as stopped.
    interval_ = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool on)
{
    enabled_ = on;
    // Every change restarts the QTimer, so the wait begins again from zero.
    restart();
}

void Timer::restart()
{
    if (!timer_)
        return;
    if (isRunning())
        timer_->start(interval_);
    else
        timer_->stop();
}

void Timer::stop()
{
    if (timer_)
        timer_->stop();
}

bool Timer::isRunning() const { return enabled_ && interval_ > 0 && form(); }

void Timer::fire()
{
    if (!isRunning()) {
        // The fault message gives Enabled, Interval and whether the window is loaded, so it shows
        // which condition failed.
        reportFault(QStringLiteral("%1 fired while stopped (Enabled %2, Interval %3, window %4): it would never tick")
                        .arg(controlKey(name(), index()), enabled_ ? QStringLiteral("true") : QStringLiteral("false"))
                        .arg(interval_)
                        .arg(form() ? QStringLiteral("loaded") : QStringLiteral("unloaded")));
        return;
    }
    tick();
}

void Timer::tick()
{
    // The form is checked again here, since the QTimer is restarted only when Interval or Enabled
    // changes.
    if (form())
        form()->raiseEvent(name(), QStringLiteral("Timer"), index(), MouseArgs{});
}

} // namespace ql
