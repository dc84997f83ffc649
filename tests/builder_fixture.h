// Shared by the builder tests: opening a builder page, choosing a target and moving pieces
// with the mouse as a pupil would.
#pragma once

#include "course_fixture.h"

#include "builders/builderpage.h"
#include "platform/color.h"

#include <QPointF>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace testing_quillon {

// Slot numbers first to last.
inline std::vector<int> range(int first, int last)
{
    std::vector<int> v;
    for (int i = first; i <= last; ++i)
        v.push_back(i);
    return v;
}

inline std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The centre of a piece of `size` twips whose corner is at (left, top).
inline QPointF centre(float left, float top, float size = 480) { return {left + size / 2, top + size / 2}; }

class BuilderTest : public CourseTest {
protected:
    template <class Page> Page& openBuilder(int number)
    {
        auto* p = dynamic_cast<Page*>(&openPage(number));
        if (!p)
            throw std::runtime_error("not the builder expected");
        return *p;
    }

    // Clicks the target's option button.
    static void choose(ql::Form& page, int16_t option) { Pupil(page).click(page.option(QStringLiteral("Option1"), option)); }
    static void pressButton(ql::Form& page, int16_t index) { Pupil(page).click(page.label(QStringLiteral("Label3"), index)); }

    // Presses at `from` (the piece on top there takes it) and lets go so that a piece of
    // `size` twips comes to rest with its corner at (left, top).
    static void dragTo(ql::Form& page, QPointF from, float left, float top, float size = 480)
    {
        Pupil(page).drag(float(from.x()), float(from.y()), left + size / 2, top + size / 2);
    }
    // A press and release where the piece lies, without moving.
    static void clickAt(ql::Form& page, float left, float top, float size = 480)
    {
        Pupil(page).click(left + size / 2, top + size / 2);
    }


    // The verdict as the pupil sees it: hidden, or its text with its colour.
    static bool lightBlue(const ql::Label& l) { return l.ForeColor() == ql::RGB(0, 0, 255); }
    static bool lightRed(const ql::Label& l) { return l.ForeColor() == ql::RGB(255, 0, 0); }
    static bool at(const ql::Control& c, float left, float top) { return c.Left() == left && c.Top() == top; }
    // A piece from the pile onto each of the slots, given by their corners.
    static void placeOn(ql::Form& page, QPointF pile, const std::vector<QPointF>& corners, const std::vector<int>& which)
    {
        for (int s : which)
            dragTo(page, pile, float(corners[size_t(s)].x()), float(corners[size_t(s)].y()));
    }
};

} // namespace testing_quillon
