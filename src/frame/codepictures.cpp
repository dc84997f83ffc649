/*
 * Builds each picture name the program writes in code as a fixed relative path with backslash
 * separators. The animation frames share one helper that appends a zero-padded two-digit frame
 * number and ".jpg" to each animation's stem. all() gathers the four fixed names, then every frame
 * of the three animations in turn, for the asset check.
 */
#include "codepictures.h"

namespace quillon::codepictures {

namespace {

// "<stem>07.jpg": the frame number in two digits.
QString numbered(const QString& stem, int frame) { return stem + QStringLiteral("%1.jpg").arg(frame, 2, 10, QLatin1Char('0')); }

} // namespace

QString handPointer() { return QStringLiteral("Images\\H_POINT.cur"); }
QString busyPointer() { return QStringLiteral("Images\\busy_m.cur"); }

QString blueBar() { return QStringLiteral("Images\\bluebuttons.jpg"); }
QString blueBarNoArrow() { return QStringLiteral("Images\\bluebuttons0.jpg"); }

QString titleFrame(int frame) { return numbered(QStringLiteral("opening\\zizize"), frame); }
QString heliumFrame(int frame) { return numbered(QStringLiteral("heatom\\quillo"), frame); }
QString rewardFrame(int frame) { return numbered(QStringLiteral("secret\\secret"), frame); }

QString moleculeModel(const QString& key) { return QStringLiteral("Images\\") + key + QStringLiteral(".jpg"); }

QStringList all()
{
    QStringList pictures = {handPointer(), busyPointer(), blueBar(), blueBarNoArrow()};
    // Frames run from 0 to the count less one, so the title loop gives zizize00.jpg to
    // zizize49.jpg; the field width pads but does not cut, so a frame of 100 would take three
    // digits.
    for (int f = 0; f < kTitleFrames; ++f)
        pictures << titleFrame(f);
    for (int f = 0; f < kHeliumFrames; ++f)
        pictures << heliumFrame(f);
    for (int f = 0; f < kRewardFrames; ++f)
        pictures << rewardFrame(f);
    return pictures;
}

} // namespace quillon::codepictures
