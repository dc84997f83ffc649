// What the real-window paint checks share: waiting on the event loop, the window as the X
// server shows it and as a full repaint draws it, and where the two differ.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace realpaint {

// Generous: a busy two-core machine may take seconds to map a window or flush a repaint.
constexpr int kWaitMs = 20000;

void say(const QString& text);

// Runs the event loop until `done` holds or the wait runs out.
bool waitFor(const std::function<bool()>& done, int ms = kWaitMs);

// What the X server shows of the window (QScreen::grabWindow reads its framebuffer).
QImage onScreen(QWidget* window);
// The whole window painted afresh (QWidget::grab).
QImage fullRepaint(QWidget* window);

// The first pixel in `area` where the two pictures differ, or none.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRect& area);
// "at 12,34: on screen #rrggbb, repainted #rrggbb"
QString describeDifference(const QImage& screen, const QImage& full, QPoint at);

// Waits until the window on screen is its full repaint in `area` (the whole window when
// empty); on failure `where` describes the first difference left.
bool waitForWholeOnScreen(QWidget* window, QString& where, const QRect& area = {});

// Saves both pictures as STEM-screen.png and STEM-repaint.png and says so.
void saveEvidence(const QString& stem, QWidget* window);

// Stops the running timers of every loaded window: from now on only ticks fired by hand
// (Timer::fire) change a window. Their Enabled stays as it was.
void holdTimers();

// Shows a course page as its menu row would and waits until it is exposed and painted
// whole; nullptr (having said why) when it is not. With `held`, its timers are held from
// the moment it has loaded.
QWidget* openPage(int page, bool held = false);

} // namespace realpaint
