// A fresh course for each test: no window loaded, every object forgotten, the program-wide
// state as at start, a recording shell and a fixed random seed.
#pragma once

#include "pupil.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "frame/setup.h"
#include "platform/screen.h"

#include <QStringList>
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>

namespace testing_quillon {

class RecordingShell : public ql::Shell {
public:
    QStringList opened;
    void open(const QString& target) override { opened << target; }
};

// The window the pupil sees in front: a page, else the title window, else the menu.
ql::Form* windowInFront();

class CourseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the menu and opens page `page` as the menu's row would.
    ql::Form& openPage(int page);
    // The same, for a page whose window is of the kind T (throws when it is not).
    template <class T> T& openPageAs(int page)
    {
        auto* p = dynamic_cast<T*>(&openPage(page));
        if (!p)
            throw std::runtime_error("page " + std::to_string(page) + " is not of the kind asked for");
        return *p;
    }
    // A visible control's state, for compact checks.
    static bool shown(ql::Form& f, const QString& name, int16_t index = ql::kNoIndex);

    RecordingShell* shell = nullptr;
    static int programEnds;
};

} // namespace testing_quillon
