// A long random session: thousands of clicks, double clicks, moves and drags on whatever window is on
// top, page switches included. Any fault caught in a handler fails the test; run it in a
// sanitizer build to catch leaks and memory errors too.
#include "course_fixture.h"

#include "frame/titlefrm.h"

#include <random>

using namespace quillon;
using namespace testing_quillon;

TEST_F(CourseTest, ThousandsOfRandomActionsNeverFault)
{
    std::mt19937 rng(20261212);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    titleWindow().Show();
    int pagesSeen = 0;
    for (int action = 0; action < 20000; ++action) {
        ql::Form* front = windowInFront();
        if (!front) {
            titleWindow().Show(); // the program would have ended: start again
            continue;
        }
        Pupil pupil(*front);
        const float w = front->Width(), h = front->Height();
        std::vector<ql::Control*> targets;
        for (ql::Control* c : front->controls())
            if (c->Visible() && c->kind() != ql::Kind::Timer && c->kind() != ql::Kind::Line)
                targets.push_back(c);
        switch (rng() % 8) {
        case 0: pupil.moveTo(uniform(0, w), uniform(0, h)); break;
        case 1: pupil.click(uniform(0, w), uniform(0, h)); break;
        case 2: pupil.drag(uniform(0, w), uniform(0, h), uniform(-w / 4, w * 1.25f), uniform(-h / 4, h * 1.25f),
                           rng() % 4 ? Qt::LeftButton : Qt::RightButton);
            break;
        case 3: pupil.doubleClick(uniform(0, w), uniform(0, h)); break;
        case 4:
            if (!targets.empty())
                pupil.doubleClick(*targets[rng() % targets.size()]);
            break;
        default:
            if (!targets.empty())
                pupil.click(*targets[rng() % targets.size()]);
            break;
        }
        for (ql::Form* f : ql::loadedForms())
            for (ql::Control* c : f->controls())
                if (auto* t = dynamic_cast<ql::Timer*>(c); t && t->Enabled() && rng() % 3 == 0)
                    t->fire();
        if (CurrentPage > 0 && CurrentPage <= lastPage() && createdPageForm(CurrentPage) && createdPageForm(CurrentPage)->isLoaded())
            ++pagesSeen;
        if (action % 50 == 0)
            settle();
    }
    settle();
    EXPECT_GT(pagesSeen, 100) << "the walk reached the pages";
}
