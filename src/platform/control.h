// A control of a window: its kind, name, index, box in twips, visibility and enabled state.
// Labels, images, shapes and lines are windowless: their container paints and hit-tests
// them. Check boxes, option buttons, command buttons, frames and picture boxes are real
// child widgets. Timers have no box.
#pragma once

#include "basics.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QWidget;

namespace ql {

class ControlHost;
class Form;
struct ControlSpec;

enum class Kind { Label, Image, Shape, Line, Timer, CheckBox, OptionButton, CommandButton, Frame, PictureBox };
QString kindName(Kind kind);
// The events a control of this kind raises: a shape or a line raises none, a timer only Timer,
// a button only Click and MouseMove, a label, an image or a container every mouse event.
const QStringList& eventsRaisedBy(Kind kind);
// The events the window itself raises ("Form_Click" and the like): every mouse event.
const QStringList& eventsRaisedByTheWindow();

class Control {
public:
    Control(Kind kind, QString name, int16_t index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Kind kind() const { return kind_; }
    const QString& name() const { return name_; }
    int16_t index() const { return index_; }
    QString key() const { return controlKey(name_, index_); }

    Form* form() const { return form_; }
    ControlHost* host() const { return host_; }
    const ControlSpec* spec() const { return spec_; }

    Twips Left() const { return left_; }
    Twips Top() const { return top_; }
    Twips Width() const { return width_; }
    Twips Height() const { return height_; }
    void setLeft(Twips v) { setBox(v, top_, width_, height_); }
    void setTop(Twips v) { setBox(left_, v, width_, height_); }
    void setWidth(Twips v) { setBox(left_, top_, v, height_); }
    void setHeight(Twips v) { setBox(left_, top_, width_, v); }
    void Move(Twips left, Twips top) { setBox(left, top, width_, height_); }
    virtual void setBox(Twips left, Twips top, Twips width, Twips height);

    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool v);

    // 0: to the front of its container's stacking order; 1: to the back.
    void ZOrder(int position = 0);

    bool isWindowless() const;
    // Labels and images take the mouse; shapes and lines let it through.
    bool takesMouse() const { return kind_ == Kind::Label || kind_ == Kind::Image; }
    // The box in pixels of the container.
    QRect pixelRect() const;
    virtual bool contains(QPointF pixel) const;

    // Windowless controls draw themselves here, in their container's pixel coordinates.
    virtual void paint(QPainter&) const {}
    // The real widget of a widget control; nullptr for windowless ones.
    virtual QWidget* widget() const { return nullptr; }

    // Wiring done by the content builder.
    void attach(Form* form, ControlHost* host, const ControlSpec* spec);
    void detach();

protected:
    // Asks the container to paint the given pixel area again (windowless controls).
    void repaintArea(const QRect& area) const;
    void repaint() const { repaintArea(paintRect()); }
    // Sets a property that changes the look, and paints the control again.
    template <class T, class V> void setLook(T& field, const V& value)
    {
        field = value;
        repaint();
    }
    // The area a windowless control paints, a little larger than its box for outlines.
    virtual QRect paintRect() const { return pixelRect(); }
    virtual void geometryChanged(const QRect& before);
    virtual void visibilityChanged() { repaint(); }

    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;

private:
    Kind kind_;
    QString name_;
    int16_t index_;
    Form* form_ = nullptr;
    ControlHost* host_ = nullptr;
    const ControlSpec* spec_ = nullptr;
};

} // namespace ql
