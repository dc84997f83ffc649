/*
 * Configures the Mixtures plenary as a drag-match page: six items scored by index, "scored" text
 * in Label10, a white page, a grey bar and no New Questions button.
 */
#include "Mixturesplenary.h"

namespace quillon {

namespace {

DragMatchLayout plenaryLayout()
{
    DragMatchLayout l;
    l.items = 6;
    l.scoring = Scoring::ScoreByIndex;
    l.scoreText = ScoreTextForm::Scored;
    l.scoreLabel = QStringLiteral("Label10");
    l.background = QColor(255, 255, 255);
    l.bar = DragBar::GreyNoArrow;
    l.hover = ButtonHover::Highlight;
    l.scoreHides = ScoreHides::OnDrop;
    // With kNoButton, no Label3 button triggers NewQuestion.
    l.newQuestion = kNoButton;
    return l;
}

} // namespace

Mixturesplenary::Mixturesplenary() : DragMatchPage(QStringLiteral("Mixturesplenary"), plenaryLayout()) {}

} // namespace quillon
