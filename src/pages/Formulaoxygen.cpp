/*
 * After the base load has run, the second Image1 takes the first one's picture, so both atoms look
 * alike.
 */
#include "Formulaoxygen.h"
#include "frame/windowclasses.h"

namespace quillon {

Formulaoxygen::Formulaoxygen() : InfoPage(QStringLiteral("Formulaoxygen")) {}

void Formulaoxygen::Form_Load()
{
    InfoPage::Form_Load();
    image(QStringLiteral("Image1"), 1).setPicture(image(QStringLiteral("Image1"), 0).picture());
}

QUILLON_WINDOW_CLASS("Formulaoxygen", Formulaoxygen)

} // namespace quillon
