// EquationBalancerPage: the template of the equation-balancing exercises. An equation of at
// most two reactants and two products stands as four formula labels (Label2(0..3)) with an
// arrow (Line1(0..2)) between them; the "+" signs are Label2(4) and Label2(5). In front of
// each present term stands a coefficient box (Label5(k)) with a plus button above it
// (Command1(2k)) and a minus button below it (Command1(2k+1)). Subscript digits are labels of
// their own (Label4(0..4)) laid over the blanks of the formula texts. CHECK ANSWER (Label1(0))
// judges the coefficients; Label3 holds Menu 0, "New Question" 1, "Answer" 2, Previous 3,
// Next 4.
//
// How a page uses it:
//   - The window content splices in the shared layout {"use": "balancer"} (every control
//     above, in its place and look) and sets its heading Label7(3).
//   - The content's top-level "balancer" object holds the highest coefficient, what a box
//     shows at 1, and the equations with their layout (content/README.md gives the keys).
//     The constructor reads and checks it; a fault throws ContentError with file and field.
//   - A page derives from this class for what data cannot say: its starting question and
//     the hooks around a new question and after every change of the coefficients.
//
// The buttons keep every present term's coefficient within 1..MAX: after each plus or minus
// press and after "Answer", the term's plus shows while its value is below MAX, its minus
// while the value is above 1, and its box while the value is above 1 (at 1 as the page's
// setting says). So no press can leave the range, no term is left without a button, and
// every digit the pupil sees is the value CHECK ANSWER judges.
#pragma once

#include "pages/pagewindow.h"

#include <QJsonArray>
#include <QString>

#include <array>
#include <vector>

namespace ql {
struct WindowContent;
}

namespace quillon {

// What the box of a term shows once its coefficient is back at 1 (by a minus press or by
// "Answer"); after "New Question" every present term's box is shown, empty.
enum class BoxAtOne {
    Hidden, // the box goes (its empty caption would say 1 anyway)
    Empty,  // the box stays, with an empty caption
};

// A subscript digit of one question: its caption and where it stands.
struct Subscript {
    QString caption;
    int term = -1;      // the formula it follows; -1: its Left is not moved
    ql::Twips offset = 0; // from that formula's Left
};

// One equation and its layout.
struct BalancerQuestion {
    std::array<QString, 4> terms;     // formula texts; a blank marks a subscript's place, "" no term
    std::array<int16_t, 4> right{};   // right coefficients; 0 for an empty term
    std::array<ql::Twips, 4> formulaLefts{};
    ql::Twips arrowX = 0;             // the arrow's offset x
    ql::Twips shaftStart = 0;         // Line1(0).X1
    std::array<Subscript, 5> subscripts;
    QJsonValue extra;                 // the page's own per-question data ("balls"), unread here
};

// The content's "balancer" object, read.
struct BalancerSettings {
    int16_t max = 0;
    BoxAtOne boxAtOne = BoxAtOne::Empty;
    std::vector<BalancerQuestion> questions;
    QJsonValue extra; // the page's own settings under the same key as its per-question data
};

// Reads and checks a window's "balancer" object. `extraKey` names the key, in the object and
// in each question, that the page reads itself (nullptr: none is allowed).
BalancerSettings readBalancerSettings(const ql::WindowContent& content, const char* extraKey = nullptr);

class EquationBalancerPage : public PageWindow {
public:
    static constexpr int kTableSize = 21; // questions 0 to 20
    static constexpr int kTerms = 4;

    EquationBalancerPage(QString className, const char* extraKey = nullptr);

    const BalancerSettings& settings() const { return settings_; }
    int questionCount() const { return static_cast<int>(settings_.questions.size()); }
    int16_t maxCoefficient() const { return settings_.max; }

    // Page-level state.
    std::array<std::array<QString, kTableSize>, kTerms> TermFormulas;
    std::array<std::array<int16_t, kTableSize>, kTerms> RightCoefficients{};
    std::array<int16_t, kTableSize> Coefficients{};
    int QuestionNumber = 0;

    // The page's routines and buttons.
    void questioninput();
    void calculate();
    void Command1_Click(int16_t index);
    void Label1_Click();
    void NewQuestion();
    void Answer();

    // Whether term k stands in the current equation.
    bool termPresent(int k);

protected:
    // SetupPageWindow, white background, the bar without the arrow, questioninput, the
    // starting question, newly grown controls, then New Question.
    void Form_Load() override;
    // QuestionNumber before the first New Question.
    virtual int startQuestion() = 0;
    // Load steps of the page's own, before the first New Question.
    virtual void setUpExtras() {}
    // First step of calculate.
    virtual void beforeQuestion() {}
    // The page's own layout of the question just shown (after formulas and subscripts).
    virtual void layOutExtras() {}
    // After every plus or minus press, after "Answer" and after "New Question".
    virtual void coefficientsChanged() {}

    void navButtonClicked(int16_t index) override;

private:
    const BalancerQuestion& question() const;
    // Box, plus and minus of term k from its coefficient.
    void showTermState(int k);
    void writeCaptions();
    void placeTerms();

    BalancerSettings settings_;
};

} // namespace quillon
