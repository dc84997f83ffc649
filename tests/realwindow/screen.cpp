/*
 * Helpers shared by the real-window checks: printing, polling the event loop until a deadline,
 * grabbing both what the X server shows and a full repaint, comparing them within a small
 * tolerance, and opening a page. waitForWholeOnScreen and openPage poll through waitFor, so a
 * mismatch is retried while pending paints are processed and fails only once the deadline passes.
 * holdTimers stops every timer of every loaded form. It must be called again after anything that
 * may start one.
 */
#include "screen.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "platform/form.h"

#include <QCoreApplication>
#include <cstdlib>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <cstdio>

using namespace quillon;

namespace realpaint {

void say(const QString& text)
{
    std::printf("real-paint: %s\n", qPrintable(text));
    // Flushed so each line appears at once, even when stdout is a pipe.
    std::fflush(stdout);
}

bool waitFor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    // done is checked before any wait, so an immediate success costs no sleep. Each round
    // processes events for up to 20 ms, then sleeps 10 ms.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

QImage onScreen(QWidget* window)
{
    // Both grabs are converted to RGB32, so they can be compared pixel by pixel and with ==.
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fullRepaint(QWidget* window) { return window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Text stands at fractions of a pixel, and the screen and a full repaint may smooth the edge of a
// large glyph a few levels apart (one draws it from the glyph rasteriser, the other fills its
// outline); a part of the window left unpainted differs by far more than that.
bool sameColour(QRgb a, QRgb b)
{
    // For example, channels 0x80 and 0x8f (15 apart) match, while 0x80 and 0x91 (17 apart) differ.
    constexpr int kRounding = 16;
    return std::abs(qRed(a) - qRed(b)) <= kRounding && std::abs(qGreen(a) - qGreen(b)) <= kRounding &&
           std::abs(qBlue(a) - qBlue(b)) <= kRounding;
}

std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRect& area)
{
    // Images of different sizes count as a difference at the area's top-left corner.
    if (a.size() != b.size())
        return area.topLeft();
    // Scans row by row, so the topmost, then leftmost, differing pixel is returned.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!sameColour(a.pixel(x, y), b.pixel(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

QString describeDifference(const QImage& screen, const QImage& full, QPoint at)
{
    const auto colour = [at](const QImage& image) {
        // Alpha is masked off, giving for example "#00ff00", or "nothing" when the point lies
        // outside the image.
        return image.rect().contains(at) ? QStringLiteral("#%1").arg(image.pixel(at) & 0xffffff, 6, 16, QLatin1Char('0'))
                                         : QStringLiteral("nothing");
    };
    return QStringLiteral("at %1,%2: on screen %3, repainted %4").arg(at.x()).arg(at.y()).arg(colour(screen), colour(full));
}

bool waitForWholeOnScreen(QWidget* window, QString& where, const QRect& area)
{
    return waitFor([&] {
        const QImage screen = onScreen(window);
        const QImage full = fullRepaint(window);
        // With no area given, an exact match ends the wait at once. Otherwise the tolerant
        // comparison runs over the area, or over the whole image when the area is empty. where
        // keeps the last difference seen when the wait gives up.
        if (area.isEmpty() && screen == full)
            return true;
        const auto at = firstDifference(screen, full, area.isEmpty() ? full.rect() : area);
        if (at)
            where = describeDifference(screen, full, *at);
        return !at;
    });
}

void saveEvidence(const QString& stem, QWidget* window)
{
    onScreen(window).save(stem + QStringLiteral("-screen.png"));
    fullRepaint(window).save(stem + QStringLiteral("-repaint.png"));
    say(QStringLiteral("pictures saved as %1-screen.png and %1-repaint.png").arg(stem));
}

void holdTimers()
{
    for (ql::Form* form : ql::loadedForms())
        for (ql::Control* c : form->controls())
            if (c->kind() == ql::Kind::Timer)
                static_cast<ql::Timer*>(c)->stop();
}

QWidget* openPage(int page, bool held)
{
    PageForm(0).Show();
    // ShowCurrentPage reads CurrentPage, so it is set first.
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    // Timers are stopped before the waits below process events, so no tick fires in between.
    if (held)
        holdTimers();
    QWidget* window = PageForm(page).window();
    // The window must be exposed before grabWindow can read it from the server.
    if (!waitFor([&] { return window->windowHandle() && window->windowHandle()->isExposed(); })) {
        say(QStringLiteral("page %1: the window never showed").arg(page));
        return nullptr;
    }
    QString where;
    if (!waitForWholeOnScreen(window, where)) {
        say(QStringLiteral("page %1: the window on screen never matched its full repaint, %2").arg(page).arg(where));
        saveEvidence(QStringLiteral("real-paint-page%1-open").arg(page), window);
        return nullptr;
    }
    return window;
}

} // namespace realpaint
