/*
 * Runs the ions quiz. drawDiagram shows the drawn ion's shells and electron dots, then swaps up to
 * two dots for crosses. fillSlots writes each slot's symbol and charge, plus the configuration at
 * level one, and positions them within their box. clearQuestion hides what both drew. A click on
 * any part of a slot reaches the same Label1_Click, and the three text parts flash together.
 */
#include "dotcrossions.h"
#include "frame/windowclasses.h"

#include <algorithm>

namespace quillon {

namespace {
const QString kShell = QStringLiteral("Shape1");
const QString kDot = QStringLiteral("Shape2");
const QString kCross = QStringLiteral("Label2");
const QString kBox = QStringLiteral("Label1");
const QString kCharge = QStringLiteral("Label8");
const QString kSymbol = QStringLiteral("Label9");
const QString kConfiguration = QStringLiteral("Label10");
const QString kBigCharge = QStringLiteral("Label7");
constexpr int16_t kBigChargeIndex = 0;
constexpr int16_t kShells = 3;
constexpr int16_t kDots = 18;
constexpr int16_t kCrosses = 2;
// A cross sits this much higher than the dot it replaces.
constexpr ql::Twips kCrossRise = 60;
} // namespace

Dotcrossions::Dotcrossions() : ShellQuizPage(QStringLiteral("dotcrossions"), "ions")
{
    // Each part label forwards its click with its own index, so clicking a slot's charge, symbol
    // or configuration judges that slot.
    for (const QString& part : {kCharge, kSymbol, kConfiguration})
        onIndexed(part + QStringLiteral("_Click"), [this](int16_t slot) { Label1_Click(slot); });
}

void Dotcrossions::drawDiagram()
{
    const ShellParticle& ion = particles()[static_cast<size_t>(QuestionNumber)];
    const int shells = std::min<int>(shellCount(ion.configuration), kShells);
    for (int16_t k = 1; k <= shells; ++k)
        shape(kShell, k).setVisible(true);
    const int dots = std::min<int>(electronCount(ion.configuration), kDots);
    for (int16_t k = 0; k < dots; ++k)
        shape(kDot, k).setVisible(true);
    // ion.crosses holds dot indices; only as many as there are cross labels, two, are drawn.
    const size_t crosses = std::min<size_t>(ion.crosses.size(), kCrosses);
    for (size_t c = 0; c < crosses; ++c) {
        ql::Shape& dot = shape(kDot, ion.crosses[c]);
        ql::Label& cross = label(kCross, static_cast<int16_t>(c));
        cross.Move(dot.Left(), dot.Top() - kCrossRise);
        cross.setVisible(true);
        // The dot is hidden only after the cross has been placed from its position; the next
        // drawDiagram shows every dot again before swapping.
        dot.setVisible(false);
    }
}

void Dotcrossions::fillSlots(const std::array<int16_t, 3>& particleOfSlot)
{
    const bool withConfiguration = levelOne();
    for (int16_t k = 0; k < 3; ++k) {
        const ql::Twips left = label(kBox, k).Left();
        const auto p = static_cast<size_t>(particleOfSlot[static_cast<size_t>(k)]);
        label(kSymbol, k).setCaption(QuizSymbol[p]);
        label(kCharge, k).setCaption(QuizCharge[p]);
        // With the configuration, the parts stand at box left +240, +960 and +1440. Without it,
        // the symbol moves to +720, the charge to +1440, and the configuration caption is emptied.
        // For a box at 1000, the symbol stands at 1720.
        if (withConfiguration) {
            label(kSymbol, k).setLeft(left + 240);
            label(kCharge, k).setLeft(left + 960);
            label(kConfiguration, k).setLeft(left + 1440);
            label(kConfiguration, k).setCaption(QuizConfiguration[p]);
        } else {
            label(kCharge, k).setLeft(left + 1440);
            label(kSymbol, k).setLeft(left + 720);
            label(kConfiguration, k).setCaption(QString());
        }
    }
    // The large charge belongs to the drawn ion itself, so it is indexed by QuestionNumber rather
    // than by a slot.
    label(kBigCharge, kBigChargeIndex).setCaption(QuizCharge[static_cast<size_t>(QuestionNumber)]);
    for (int16_t k = 0; k < 3; ++k)
        for (const QString& part : {kCharge, kSymbol, kConfiguration})
            label(part, k).setVisible(true);
    label(kBigCharge, kBigChargeIndex).setVisible(true);
}

std::vector<ql::Label*> Dotcrossions::answerTexts(int16_t slot)
{
    return {&label(kCharge, slot), &label(kSymbol, slot), &label(kConfiguration, slot)};
}

void Dotcrossions::clearQuestion()
{
    for (int16_t c = 0; c < kCrosses; ++c)
        label(kCross, c).setVisible(false);
    for (int16_t k = 0; k < 3; ++k)
        label(kCharge, k).setVisible(false);
    for (int16_t k = 1; k <= kShells; ++k)
        shape(kShell, k).setVisible(false);
    for (int16_t k = 0; k < kDots; ++k)
        shape(kDot, k).setVisible(false);
    label(kBigCharge, kBigChargeIndex).setVisible(false);
}

QUILLON_WINDOW_CLASS("dotcrossions", Dotcrossions)

} // namespace quillon
