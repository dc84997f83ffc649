#include "equation2.h"

#include "frame/pointers.h"

namespace quillon {

namespace {

DragMatchLayout equationLayout()
{
    DragMatchLayout l;
    l.items = 6;
    l.scoring = Scoring::ScoreByIndex;
    l.scoreText = ScoreTextForm::Scored;
    l.scoreLabel = QStringLiteral("Label10");
    l.background = QColor(128, 128, 255);
    l.bar = DragBar::BlueNoArrow;
    l.hover = ButtonHover::Highlight;
    l.scoreHides = ScoreHides::OnDrop;
    // Five buttons: Menu, Start Again, Check Score, Previous, Next.
    l.nav = {"Label3", 0, 3, 4};
    l.startAgain = 1;
    l.checkScore = 2;
    l.newQuestion = kNoButton;
    return l;
}

} // namespace

Equation2::Equation2() : DragMatchPage(QStringLiteral("equation2"), equationLayout())
{
    onPlain(QStringLiteral("Form_MouseMove"), [this] {
        for (int16_t i = 0; i <= 2; ++i)
            label(QStringLiteral("Label3"), i).setBackStyle(0);
        showArrowPointer(*this);
    });
}

} // namespace quillon
