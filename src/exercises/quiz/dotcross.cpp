/*
 * Draws an atom's shell diagram for the shell quiz. drawDiagram shows one dot per electron and one
 * circle per occupied shell of the drawn configuration, capped at the 20 dots and 4 shells the
 * window holds. clearQuestion hides all but the first of each again.
 */
#include "dotcross.h"
#include "frame/windowclasses.h"

namespace quillon {

namespace {
const QString kShell = QStringLiteral("Shape1");
const QString kDot = QStringLiteral("Shape2");
constexpr int16_t kShells = 4;
constexpr int16_t kDots = 20;
} // namespace

Dotcross::Dotcross() : ShellQuizPage(QStringLiteral("dotcross"), "atoms") {}

void Dotcross::drawDiagram()
{
    // The first shell and the first dot are always shown.
    const QString& configuration = QuizConfiguration[static_cast<size_t>(QuestionNumber)];
    const int dots = std::min<int>(electronCount(configuration), kDots);
    // For 11 electrons this shows dots 1 to 10, making 11 in all with dot 0.
    for (int16_t k = 1; k < dots; ++k)
        shape(kDot, k).setVisible(true);
    const int shells = std::min<int>(shellCount(configuration), kShells);
    // Shell circles are numbered from 1, so for 3 shells this shows circles 2 and 3.
    for (int16_t k = 2; k <= shells; ++k)
        shape(kShell, k).setVisible(true);
}

void Dotcross::fillSlots(const std::array<int16_t, 3>& particleOfSlot)
{
    const bool withConfiguration = levelOne();
    for (int16_t slot = 0; slot < 3; ++slot) {
        const auto p = static_cast<size_t>(particleOfSlot[static_cast<size_t>(slot)]);
        label(QStringLiteral("Label1"), slot)
            .setCaption(withConfiguration ? QuizSymbol[p] + QStringLiteral("  ") + QuizConfiguration[p] : QuizSymbol[p]);
    }
}

std::vector<ql::Label*> Dotcross::answerTexts(int16_t slot) { return {&label(QStringLiteral("Label1"), slot)}; }

void Dotcross::clearQuestion()
{
    for (int16_t k = 2; k <= kShells; ++k)
        shape(kShell, k).setVisible(false);
    for (int16_t k = 1; k < kDots; ++k)
        shape(kDot, k).setVisible(false);
}

QUILLON_WINDOW_CLASS("dotcross", Dotcross)

} // namespace quillon
