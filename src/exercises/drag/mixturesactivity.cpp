/*
 * Fixed six-item drag layout scored by index, with the spaced score text in Label6, built in code
 * rather than read from content; the item count lives in the page's own optional field.
 */
#include "mixturesactivity.h"

namespace quillon {

namespace {

DragMatchLayout mixturesLayout()
{
    DragMatchLayout l;
    l.items = 6;
    l.scoring = Scoring::ScoreByIndex;
    l.scoreText = ScoreTextForm::Scored;
    l.scoreLabel = QStringLiteral("Label6");
    l.background = QColor(128, 128, 255);
    l.bar = DragBar::BlueNoArrow;
    l.hover = ButtonHover::HandOnly;
    l.scoreHides = ScoreHides::OnDrop;
    // Its "New Question" (Label3(3)) stays hidden and does nothing.
    l.newQuestion = kNoButton;
    return l;
}

} // namespace

Mixturesactivity::Mixturesactivity() : DragMatchPage(QStringLiteral("mixturesactivity"), mixturesLayout()) {}

// Zero until storeItemCount first runs.
int Mixturesactivity::itemCount() const { return FormItemCount.value_or(0); }

void Mixturesactivity::storeItemCount(int16_t n) { FormItemCount = n; }

} // namespace quillon
