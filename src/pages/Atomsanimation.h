// The helium page: a looping animation of a helium atom beside its text and a legend. A
// timer shows the next of 30 frames every 25 ms from the moment the page opens; the frame
// number belongs to the window object, so a later visit goes on from the frame last shown.
#pragma once

#include "infopage.h"
#include "frame/codepictures.h"

namespace quillon {

class Atomsanimation : public InfoPage {
public:
    Atomsanimation();

    static constexpr int kFrames = codepictures::kHeliumFrames;
    // "heatom\quillo07.jpg" for frame 7, "heatom\quillo23.jpg" for frame 23.
    static QString frameFile(int frame);

    // The frame shown last, 0..29; not reset by the page's load.
    int16_t FrameNumber = 0;

private:
    void Timer1_Timer();
};

} // namespace quillon
