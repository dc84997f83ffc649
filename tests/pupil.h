// Drives a window as a pupil would: mouse events sent to its top-level QWindow, so the
// window's own hit-testing and capture decide which control receives them.
#pragma once

#include "platform/form.h"

#include <QEvent>
#include <QPoint>
#include <QPointF>

#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>

// Readable QStrings in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testing_quillon {

class Pupil {
public:
    explicit Pupil(ql::Form& form) : form_(&form) {}

    // Positions are twips in the window's client area.
    void moveTo(float x, float y);
    void press(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    void release(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    void click(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    void drag(float fromX, float fromY, float toX, float toY, Qt::MouseButton button = Qt::LeftButton);
    // A quick second click, made as the window system makes one: Qt turns the second press
    // into a double-click event and delivers press, release, double-click, release.
    // When the first click closed the window, the second half goes to the window in front.
    void doubleClick(float x, float y, Qt::MouseButton button = Qt::LeftButton);
    // Closes the window from its title bar (or with Alt+F4): the window system's request to
    // close the top-level window.
    void closeWindow();

    // The centre of a control, in twips of the window.
    static QPointF centreOf(const ql::Control& c);
    void hover(const ql::Control& c) { const QPointF p = centreOf(c); moveTo(float(p.x()), float(p.y())); }
    void click(const ql::Control& c) { const QPointF p = centreOf(c); click(float(p.x()), float(p.y())); }
    void doubleClick(const ql::Control& c) { const QPointF p = centreOf(c); doubleClick(float(p.x()), float(p.y())); }

    // Which window lies in front once the pupil's own has closed (nullptr: none the test knows).
    using FrontWindow = std::function<ql::Form*()>;
    static void setFrontWindow(FrontWindow front);

private:
    // timestamp 0: the event goes straight to the window; else it comes in as from the window
    // system, at that time.
    void send(QEvent::Type type, float x, float y, Qt::MouseButton button, int timestamp = 0);
    ql::Form* form_;
    Qt::MouseButtons held_;
};

// Lets deferred deletions and posted events run, as the event loop would between two clicks.
void settle();

// What Qt says (warnings and all its other messages) while `act` runs.
QStringList qtMessagesDuring(const std::function<void()>& act);

} // namespace testing_quillon
