// Shared by the drag-and-drop tests: opening a drag page and finding where to press a card.
#pragma once

#include "course_fixture.h"

#include "exercises/drag/dragmatchpage.h"

#include <QPointF>
#include <stdexcept>

namespace testing_quillon {

class DragPageTest : public CourseTest {
protected:
    quillon::DragMatchPage& openDrag(int number) { return openPageAs<quillon::DragMatchPage>(number); }

    // A point on the card that no card above it covers, so the press reaches this card (the
    // cards stack in index order, card 0 on top).
    static QPointF freePointOn(quillon::DragMatchPage& p, int16_t card)
    {
        const ql::Label& c = p.AnswerCard(card);
        const float y = c.Top() + c.Height() / 2;
        for (float x = c.Left() + 30; x < c.Left() + c.Width() - 15; x += 15) {
            bool covered = false;
            for (int16_t k = 0; k < card; ++k) {
                const ql::Label& o = p.AnswerCard(k);
                if (o.Left() <= x && x < o.Left() + o.Width() && o.Top() <= y && y < o.Top() + o.Height())
                    covered = true;
            }
            if (!covered)
                return {x, y};
        }
        throw std::runtime_error("card covered");
    }
};

} // namespace testing_quillon
