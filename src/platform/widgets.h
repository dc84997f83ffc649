// Controls that are real child widgets (check box, option button, command button, frame,
// picture box) and the timer.
#pragma once

#include "control.h"
#include "fonts.h"
#include "host.h"
#include "picture.h"

#include <QColor>
#include <QTimer>

class QAbstractButton;
class QPushButton;

namespace ql {

// Shared by the controls whose widget is a button of Qt's.
class ButtonControl : public Control {
public:
    QWidget* widget() const override;
    QString Caption() const;
    void setCaption(const QString& text);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c);
    void setFont(const FontSpec& spec);

protected:
    ButtonControl(Kind kind, QString name, int16_t index, QAbstractButton* button);

public:
    ~ButtonControl() override;

protected:
    void applyColors();
    QPointer<QAbstractButton> button_;
    QColor back_ = QColor(192, 192, 192);
    QColor fore_ = Qt::black;
};

class CheckBox : public ButtonControl {
public:
    CheckBox(QString name, int16_t index, QWidget* parent);
    int Value() const { return value_; }
    // Setting the value from code raises Click, as a click would, when it changes.
    void setValue(int v);

private:
    int value_ = 0;
};

class OptionButton : public ButtonControl {
public:
    OptionButton(QString name, int16_t index, QWidget* parent);
    bool Value() const { return value_; }
    // Setting it true from code raises Click and clears the other options of its container;
    // setting it false clears it alone and raises nothing.
    void setValue(bool v);
    // A copy made by Load takes element 0's value and changes no other option.
    void takeValueOf(const OptionButton& first);

private:
    void clearOthersOfContainer();
    bool value_ = false;
    bool wasOn_ = false; // a click on the option already chosen raises nothing
};

class CommandButton : public ButtonControl {
public:
    CommandButton(QString name, int16_t index, QWidget* parent);
};

// A frame: a container with an etched border and a caption on its top edge.
class Frame : public Control {
public:
    Frame(Form* form, QString name, int16_t index, QWidget* parent);
    ~Frame() override;
    QWidget* widget() const override;
    ControlHost* container() const;
    QString Caption() const;
    void setCaption(const QString& text);
    void setFont(const FontSpec& spec);
    void setForeColor(const QColor& c);

private:
    class FrameHost;
    QPointer<FrameHost> host_;
};

// A picture box: a container that shows a picture at its own size from the top-left corner.
class PictureBox : public Control {
public:
    PictureBox(Form* form, QString name, int16_t index, QWidget* parent);
    ~PictureBox() override;
    QWidget* widget() const override;
    ControlHost* container() const;
    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& p);
    QColor BackColor() const;
    void setBackColor(const QColor& c);
    void setBorderStyle(int border);

private:
    class PictureHost;
    QPointer<PictureHost> host_;
    Picture picture_;
};

// A timer ticks every Interval milliseconds while Enabled and its window is loaded.
class Timer : public Control {
public:
    Timer(QString name, int16_t index, QObject* parent);
    ~Timer() override;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    void setEnabled(bool on) override;
    // Whether the program ticks it: Enabled, an Interval above 0 and its window loaded (a check
    // that holds the clock with stop() ticks it by hand while this holds).
    bool isRunning() const;
    // One tick, as the event loop would raise it; tests call this instead of waiting. A timer
    // that is not running never ticks: firing one is reported as a fault and raises nothing.
    void fire();
    void stop();

private:
    void restart();
    void tick();
    QPointer<QTimer> timer_;
    int interval_ = 0;
};

} // namespace ql
