#include "Atomsanimation.h"
#include "frame/windowclasses.h"
#include "frame/codepictures.h"

#include "platform/picture.h"

namespace quillon {

Atomsanimation::Atomsanimation() : InfoPage(QStringLiteral("Atomsanimation"))
{
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
}

QString Atomsanimation::frameFile(int frame)
{
    return codepictures::heliumFrame(frame);
}

void Atomsanimation::Timer1_Timer()
{
    FrameNumber = static_cast<int16_t>((FrameNumber + 1) % kFrames);
    // Each frame is decoded when its tick comes and dropped at the next: one frame in memory
    // instead of thirty, at a cost far under the 25 ms between ticks (see quillon-bench).
    const ql::Picture frame = ql::DecodePicture(frameFile(FrameNumber));
    // A missing or unreadable frame leaves the last one showing; the next tick goes on.
    if (!frame.isEmpty())
        image(QStringLiteral("Image1")).setPicture(frame);
}

QUILLON_WINDOW_CLASS("Atomsanimation", Atomsanimation)

} // namespace quillon
