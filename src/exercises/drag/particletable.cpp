/*
 * One fixed nine-item layout shared by the five particle-table windows, which pass only their
 * class names.
 */
#include "particletable.h"

namespace quillon {

namespace {

DragMatchLayout particleTableLayout()
{
    DragMatchLayout l;
    l.items = 9;
    // Repeated answers in a table let any card with box i's text score there.
    l.scoring = Scoring::ScoreByCaption;
    l.scoreText = ScoreTextForm::Correct;
    l.scoreLabel = QStringLiteral("Label5");
    l.background = QColor(128, 128, 255);
    l.bar = DragBar::BlueNoArrow;
    l.hover = ButtonHover::HandOnly;
    return l;
}

} // namespace

ParticleTablePage::ParticleTablePage(QString className) : DragMatchPage(std::move(className), particleTableLayout()) {}

} // namespace quillon
