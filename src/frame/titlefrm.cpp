/*
 * Runs the title window: Form_Load centres it on the screen and starts Timer1, whose ticks cycle
 * the animation frames through Picture1. OK or a click on the picture opens the menu and unloads
 * the title, and Exit ends the program.
 */
#include "titlefrm.h"
#include "codepictures.h"
#include "course.h"
#include "intro0.h"
#include "pagetable.h"
#include "setup.h"

#include "platform/screen.h"

namespace quillon {

Titlefrm::Titlefrm() : Form(QStringLiteral("Titlefrm"))
{
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
    onPlain(QStringLiteral("Command1_Click"), [this] { Command1_Click(); });
    onPlain(QStringLiteral("Picture1_Click"), [this] { Command1_Click(); });
    onPlain(QStringLiteral("Command2_Click"), [] { EndProgram(); });
}

void Titlefrm::closeRequested() { EndProgram(); }

QString Titlefrm::frameFile(int frame)
{
    return codepictures::titleFrame(frame);
}

void Titlefrm::Form_Load()
{
    // Loading a picture cannot fail (a missing frame shows nothing), so the load has no
    // failure path to take.
    setTop(ql::ScreenHeight() / 2 - Height() / 2);
    setLeft(ql::ScreenWidth() / 2 - Width() / 2);
    StepCounter = 0;
    pictureBox(QStringLiteral("Picture1")).setPicture(ql::LoadPicture(frameFile(0)));
    timer(QStringLiteral("Timer1")).setEnabled(true);
}

void Titlefrm::Timer1_Timer()
{
    // An unset counter counts as 0, and reaching kTitleFrames wraps it to 0. Frames therefore run
    // 1, 2, and so on up to kTitleFrames - 1, then start again at frame 0.
    StepCounter = StepCounter.value_or(0) + 1;
    if (*StepCounter == codepictures::kTitleFrames)
        StepCounter = 0;
    pictureBox(QStringLiteral("Picture1")).setPicture(ql::LoadPicture(frameFile(*StepCounter)));
}

void Titlefrm::Command1_Click()
{
    StepCounter = 0;
    menuWindow().Show();
    Unload();
}

} // namespace quillon
