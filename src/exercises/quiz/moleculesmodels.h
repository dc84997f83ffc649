// Page 23, "Molecular Models": the picture of a molecular model under a key of six atom
// pictures, and three fixed questions about it. "Answer" shows its kind, formula (with the
// subscript digit placed after the formula's measured width, or at a fixed offset where the
// formula leaves a gap for it) and name; "New Molecule" steps through a fixed cycle of
// twelve. A picture that cannot be read leaves the picture area empty and the cycle goes on.
#pragma once

#include "pages/pagewindow.h"
#include "quiztables.h"

namespace quillon {

class Moleculesmodels : public PageWindow {
public:
    // contentName: another content to build the window from (the class's own by default).
    explicit Moleculesmodels(QString contentName = {});

    int16_t MoleculeCounter = 0;
    QString MoleculeFormula;

    const std::vector<MoleculeRow>& molecules() const { return molecules_; }

protected:
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;

private:
    // Steps to the next molecule and shows its picture.
    void calculate();
    void NewMolecule();
    void ShowAnswers();

    std::vector<MoleculeRow> molecules_;
};

} // namespace quillon
