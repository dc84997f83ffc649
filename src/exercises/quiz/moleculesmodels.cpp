/*
 * Runs the molecular-model page: the molecule table is read from the window's content at
 * construction, Form_Load sets the colours and shows the first molecule, and the nav buttons
 * either step the cycle or reveal the answer. calculate advances MoleculeCounter and loads the
 * picture for that row's key into MoleculeFormula. ShowAnswers finds the row again by
 * MoleculeFormula, so the answer follows the last molecule stepped to, even when its picture
 * failed to load.
 */
#include "moleculesmodels.h"
#include "frame/windowclasses.h"
#include "frame/codepictures.h"

#include "frame/pointers.h"
#include "frame/setup.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/picture.h"

namespace quillon {

namespace {
const QString kAnswer = QStringLiteral("Label1");
constexpr int16_t kKind = 0, kFormula = 1, kName = 2, kDigit = 3;
constexpr int16_t kAnswerButton = 2, kNewMolecule = 3;
} // namespace

Moleculesmodels::Moleculesmodels(QString contentName)
    : PageWindow(QStringLiteral("moleculesmodels"), contentName, {"Label3", 1, 4, 5}),
      molecules_(readMolecules(ql::windowContent(contentName.isEmpty() ? className() : contentName)))
{
    // The hand over every button, the question text too; no highlight.
    onIndexed(QStringLiteral("Label3_MouseMove"), [this](int16_t) { showHandPointer(*this); });
}

void Moleculesmodels::Form_Load()
{
    SetupPageWindow(*this);
    showBar(BarPicture::BlueNoArrow);
    setBackColor(ql::RGB(49, 135, 215));
    shape(QStringLiteral("Shape2")).setBackColor(ql::RGB(128, 128, 255));
    shape(QStringLiteral("Shape2")).setBorderColor(ql::RGB(128, 128, 255));
    // The key's six atom pictures come with the window's content.
    MoleculeCounter = 0;
    NewMolecule();
}

void Moleculesmodels::navButtonClicked(int16_t index)
{
    if (index == kAnswerButton)
        ShowAnswers();
    else if (index == kNewMolecule)
        NewMolecule();
    // 0, the question text, does nothing.
}

void Moleculesmodels::NewMolecule()
{
    // The four answer labels are hidden so the new picture never appears beside the previous
    // molecule's answer.
    for (int16_t i = 0; i < 4; ++i)
        label(kAnswer, i).setVisible(false);
    calculate();
}

void Moleculesmodels::calculate()
{
    MoleculeCounter = static_cast<int16_t>(MoleculeCounter + 1);
    // Wraps at the table size: with 12 rows, counter 11 becomes 12 and then 0.
    if (MoleculeCounter == static_cast<int>(molecules_.size()))
        MoleculeCounter = 0;
    MoleculeFormula = molecules_[static_cast<size_t>(MoleculeCounter)].key;
    ql::Image& picture = image(QStringLiteral("Image2"));
    picture.setVisible(false);
    const ql::Picture model = ql::LoadPicture(codepictures::moleculeModel(MoleculeFormula));
    // A picture that cannot be read ends the step here: the picture area stays empty.
    if (model.isEmpty())
        return;
    picture.setPicture(model);
    picture.ZOrder(1);
    picture.setVisible(true);
}

void Moleculesmodels::ShowAnswers()
{
    // The first row whose key matches wins; with no match the labels are shown with their earlier
    // captions.
    for (const MoleculeRow& row : molecules_) {
        if (row.key != MoleculeFormula)
            continue;
        ql::Label& formula = label(kAnswer, kFormula);
        label(kAnswer, kKind).setCaption(row.kind);
        formula.setCaption(row.formula);
        label(kAnswer, kName).setCaption(row.name);
        ql::Label& digit = label(kAnswer, kDigit);
        digit.setCaption(row.digit);
        // With digitLeft 300 the digit stands 300 right of the formula's left edge; without it, at
        // the formula's right edge, Left + Width.
        digit.setLeft(row.digitLeft ? formula.Left() + *row.digitLeft : formula.Left() + formula.Width());
        break;
    }
    for (int16_t i = 0; i < 4; ++i)
        label(kAnswer, i).setVisible(true);
}

QUILLON_WINDOW_CLASS("moleculesmodels", Moleculesmodels)

} // namespace quillon
