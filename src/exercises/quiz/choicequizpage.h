// ChoiceQuizPage: the template of the multiple-choice quizzes. One question is shown at a
// time, drawn at random; three answer slots stand below it. A click on a slot is judged at
// once and the feedback line Label7(1) says "Correct, Well Done!" or "Wrong, Try Again.";
// a right answer, or "Answer", makes the right slot's texts flash every 200 ms (Timer1);
// "New Question" stops the flash, clears the question and draws another. No score.
//
// How a page uses it:
//   - The window content holds the answer slots Label1(0..2), the feedback line Label7(1),
//     the flash timer Timer1 (200 ms, disabled), the bar picture Image10 and the buttons
//     Label3 (Menu, New Question, Answer, Previous, Next), and its tables in the "quiz"
//     object (content/README.md).
//   - The window class derives from ChoiceQuizPage and passes its ChoiceQuizRules: which
//     Label3 element does what, the flash colour, whether clicks are judged during the
//     flash, what "Answer" does and what hovering a button does.
//   - It implements questioninput() (tables from content), calculate() (the draw, shown),
//     rightSlot(), answerTexts(slot) (the labels that carry a slot's answer and flash) and
//     clearQuestion() (what New Question hides besides the feedback line).
//   - Form_Load: SetupPageWindow, the blue bar without arrow, the background, setUpPage(),
//     questioninput(), calculate().
#pragma once

#include "pages/pagewindow.h"

#include <QColor>
#include <vector>

namespace quillon {

struct ChoiceQuizRules {
    NavLayout nav;                 // Label3: Menu, Previous, Next
    int16_t newQuestion = 1;       // Label3 indices
    int16_t answer = 2;
    QColor flashColor;             // the right answer's colour in the flash's odd phase
    bool judgeWhileFlashing = false;
    bool answerHidesFeedback = false;
    bool highlightButtons = false; // hovering a Label3 element also makes it opaque
};

// The two verdicts.
extern const QString kCorrectText;
extern const QString kWrongText;

class ChoiceQuizPage : public PageWindow {
public:
    ChoiceQuizPage(QString className, ChoiceQuizRules rules);

    // Page-level values: they outlive a close of the window.
    int16_t QuestionNumber = 0;
    int16_t BlinkPhase = 0;

    const ChoiceQuizRules& rules() const { return rules_; }
    // The slot of the right answer to the question shown.
    virtual int16_t rightSlot() const = 0;

protected:
    void Form_Load() override;
    // What the page sets up after its background and before its tables.
    virtual void setUpPage() {}
    virtual void questioninput() = 0;
    virtual void calculate() = 0;
    // The labels whose text colour carries slot k's answer (the ones that flash).
    virtual std::vector<ql::Label*> answerTexts(int16_t slot) = 0;
    // What New Question hides before it draws, besides the feedback line.
    virtual void clearQuestion() = 0;

    // The pupil's actions.
    void Label1_Click(int16_t slot);
    void NewQuestion();
    void ShowAnswer();
    void Timer1_Timer();

    void navButtonClicked(int16_t index) override;
    ql::Label& feedback();

private:
    // Shows a verdict; the line grows around its designed centre to fit the text.
    void showFeedback(const QString& text);

    ChoiceQuizRules rules_;
};

} // namespace quillon
