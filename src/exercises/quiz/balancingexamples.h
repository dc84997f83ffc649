// Page 54, "Balancing Equations Examples": three example equations in a fixed order,
// coefficients 1 to 4, and below each formula its atoms drawn as coloured balls with the
// element's symbol on them, one group per molecule, as many molecules as the term's box says.
//
// The balls are three sets of circles (Shape1, Shape2, Shape3), each with a set of letter
// labels over it (Label6, Label8, Label9); the content holds element 0 of each, hidden, and
// the page grows the others at load. The content's "balls" object (in "balancer") names the
// sets and their size and the rows; each question's "balls" gives the sets' colours and
// letters, the columns the balls stand in, and which balls molecule j of each term is.
#pragma once

#include "equationbalancerpage.h"

#include <QColor>

#include <optional>

namespace quillon {

// Ball element `step` * j + `first` of a set, for molecule j.
struct BallOfMolecule {
    int set = 0;
    int step = 0;
    int first = 0;
};

// Four elements of a set, from `first`, one per row, at `left`.
struct BallColumn {
    int set = 0;
    int first = 0;
    ql::Twips left = 0;
};

struct BallLook {
    QColor fill;
    QString letter;
    std::optional<QColor> letterColor; // the letters keep theirs when not given
};

struct BallExample {
    std::vector<std::optional<BallLook>> looks; // per set; nullopt: not changed
    std::vector<BallColumn> columns;            // none: the balls stay where they stand
    std::array<std::vector<BallOfMolecule>, 4> molecules; // per term
};

// The key of the balls' settings in "balancer" and in each of its questions.
extern const char* const kBallsKey;

struct BallSettings {
    int elements = 0;                                // per set
    std::vector<std::pair<QString, QString>> sets;   // ball array, letter array
    ql::Twips rowsBelow = 0, rowStep = 0;            // row r: formula Top + rowsBelow + r * rowStep
    ql::Twips letterRight = 0, letterDown = 0;       // a letter from its ball's corner
    std::vector<BallExample> examples;               // per question
};

// Reads and checks the "balls" objects of a window whose balancer settings are read; a
// molecule that the highest coefficient would take past the last ball of its set is refused.
BallSettings readBallSettings(const ql::WindowContent& content, const BalancerSettings& settings);

class BalancingExamples : public EquationBalancerPage {
public:
    BalancingExamples();

    const BallSettings& balls() const { return balls_; }
    // Shows exactly the balls that the boxes call for.
    void setballs();

protected:
    int startQuestion() override { return -1; }
    void setUpExtras() override;
    void layOutExtras() override;
    void coefficientsChanged() override { setballs(); }

private:
    BallSettings balls_;
};

} // namespace quillon
