#include "Formulaoxygen.h"

namespace quillon {

Formulaoxygen::Formulaoxygen() : InfoPage(QStringLiteral("Formulaoxygen")) {}

void Formulaoxygen::Form_Load()
{
    InfoPage::Form_Load();
    image(QStringLiteral("Image1"), 1).setPicture(image(QStringLiteral("Image1"), 0).picture());
}

} // namespace quillon
