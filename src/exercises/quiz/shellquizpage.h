// The two shell-diagram quizzes (atoms on page 79, ions on page 88) on the choice-quiz
// template: the diagram of one particle of the page's table, and three answer slots naming
// it and two other particles of the table. Two options choose the level: "Level 1" shows
// each answer with its electron configuration, "Level 2" without; choosing one draws a new
// question. Clicks are ignored while the right answer flashes; "Answer" hides the feedback.
#pragma once

#include "choicequizpage.h"
#include "quiztables.h"

#include <array>

namespace quillon {

// One draw of a shell quiz over a table of n particles: the question, the two wrong
// particles offered and the slot of the right answer. The first distractor lies 1 to n - 2
// steps forward of the question along the cycle of n, the second 1 to n - 1 - a steps beyond
// it, so the three always differ.
struct ShellQuizDraw {
    int16_t question = 0;
    int16_t firstDistractor = 0;
    int16_t secondDistractor = 0;
    int16_t slot = 0;
};
// From four uniform numbers in [0, 1), used in this order: question, a, b, slot.
ShellQuizDraw drawShellQuiz(int n, double r1, double r2, double r3, double r4);

class ShellQuizPage : public ChoiceQuizPage {
public:
    // `table`: the key of the page's particles in its content ("atoms", "ions").
    ShellQuizPage(QString className, const char* table);

    int16_t rightSlot() const override { return RightSlot[static_cast<size_t>(QuestionNumber)]; }
    // Whether "Level 1" (symbols with configurations) is chosen.
    bool levelOne();

    int16_t FirstDistractor = 0;
    int16_t SecondDistractor = 0;
    std::array<int16_t, 21> RightSlot{};
    std::array<QString, 21> QuizSymbol;
    std::array<QString, 21> QuizConfiguration;
    std::array<QString, 21> QuizCharge;

    const std::vector<ShellParticle>& particles() const { return particles_; }

protected:
    void setUpPage() override;
    void questioninput() override;
    // Seeds, draws, then drawDiagram() and fillSlots().
    void calculate() override;
    virtual void drawDiagram() = 0;
    // Slot k shows `particle`: for k = the right slot, the one after it and the one after that.
    virtual void fillSlots(const std::array<int16_t, 3>& particleOfSlot) = 0;

private:
    std::vector<ShellParticle> particles_;
};

} // namespace quillon
