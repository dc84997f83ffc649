/*
 * Implements the shell-diagram quiz base. The constructor reads and size-checks the particle
 * table, questioninput copies it into the parallel arrays, and calculate draws a question with
 * drawShellQuiz, stores it, then calls the page's drawDiagram and fillSlots hooks in that order.
 * drawShellQuiz takes its random numbers as arguments and touches no page state.
 */
#include "shellquizpage.h"

#include "platform/color.h"
#include "platform/content.h"
#include "platform/random.h"
#include "platform/widgets.h"

namespace quillon {

ShellQuizDraw drawShellQuiz(int n, double r1, double r2, double r3, double r4)
{
    ShellQuizDraw d;
    // Worked draw for n = 5 with r1 0.5, r2 0.9, r3 0.5, r4 0.7: question 2, a = int(2.7) + 1 = 3,
    // b = int(0.5) + 1 = 1, distractors (2 + 3) % 5 = 0 and 1, slot int(2.1) = 2.
    d.question = static_cast<int16_t>(static_cast<int>(r1 * n));
    const int a = static_cast<int>(r2 * (n - 2)) + 1;
    const int b = static_cast<int>((n - 1 - a) * r3) + 1;
    d.firstDistractor = static_cast<int16_t>((d.question + a) % n);
    d.secondDistractor = static_cast<int16_t>((d.firstDistractor + b) % n);
    d.slot = static_cast<int16_t>(static_cast<int>(r4 * 3));
    return d;
}

ShellQuizPage::ShellQuizPage(QString className, const char* table)
    : ChoiceQuizPage(className,
                     {.nav = {"Label3", 0, 4, 5},
                      .newQuestion = 1,
                      .answer = 2,
                      .flashColor = ql::QBColor(0),
                      .judgeWhileFlashing = false,
                      .answerHidesFeedback = true,
                      .highlightButtons = false}),
      particles_(readShellParticles(ql::windowContent(className), table))
{
    // At least 3 rows are needed for two distinct distractors, and at most the 21 entries of the
    // arrays that questioninput fills.
    if (particles_.size() < 3 || particles_.size() > QuizSymbol.size())
        throw ql::ContentError(QStringLiteral("%1.json: quiz: %2: from 3 to %3 rows").arg(className, QString::fromLatin1(table)).arg(QuizSymbol.size()));
    // A click on either level option draws a new question.
    onIndexed(QStringLiteral("Option1_Click"), [this](int16_t) { NewQuestion(); });
}

bool ShellQuizPage::levelOne() { return option(QStringLiteral("Option1"), 0).Value(); }

void ShellQuizPage::setUpPage()
{
    for (int16_t i = 0; i < 2; ++i)
        option(QStringLiteral("Option1"), i).setBackColor(BackColor());
}

void ShellQuizPage::questioninput()
{
    for (size_t i = 0; i < particles_.size(); ++i) {
        QuizSymbol[i] = particles_[i].symbol;
        QuizConfiguration[i] = particles_[i].configuration;
        QuizCharge[i] = particles_[i].charge;
    }
}

void ShellQuizPage::calculate()
{
    ql::Randomize();
    const int n = static_cast<int>(particles_.size());
    const double r1 = ql::Rnd(), r2 = ql::Rnd(), r3 = ql::Rnd(), r4 = ql::Rnd();
    const ShellQuizDraw d = drawShellQuiz(n, r1, r2, r3, r4);
    QuestionNumber = d.question;
    FirstDistractor = d.firstDistractor;
    SecondDistractor = d.secondDistractor;
    // The right slot is stored per question index; rightSlot() reads it back through
    // QuestionNumber, which is set just before.
    RightSlot[static_cast<size_t>(QuestionNumber)] = d.slot;
    // QuestionNumber and both distractors are already set when the hooks run.
    drawDiagram();
    std::array<int16_t, 3> particleOfSlot{};
    particleOfSlot[static_cast<size_t>(d.slot)] = QuestionNumber;
    // The distractors fill the two slots after the right one, wrapping round: with slot 2, slot 0
    // gets FirstDistractor and slot 1 SecondDistractor.
    particleOfSlot[static_cast<size_t>((d.slot + 1) % 3)] = FirstDistractor;
    particleOfSlot[static_cast<size_t>((d.slot + 2) % 3)] = SecondDistractor;
    fillSlots(particleOfSlot);
}

} // namespace quillon
