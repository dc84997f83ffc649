/*
 * Builds a nucleus from protons and neutrons and checks both counts against the chosen isotope.
 * The page uses the locking variant, so each particle's kind is written into `SlotState` when it
 * lands, and no recount is needed. The check reads the atomic and mass numbers that
 * `copyTargetDisplay` put into `Label7(12)` and `Label7(11)`.
 */
#include "Nucleusmaker.h"
#include "frame/windowclasses.h"

#include "platform/numtext.h"

namespace quillon {

namespace {
// Slot kinds 1 and 2 are counted as protons and neutrons respectively.
constexpr int16_t kProton = 1;
constexpr int16_t kNeutron = 2;
} // namespace

Nucleusmaker::Nucleusmaker() : BuilderPage(QStringLiteral("Nucleusmaker"), BuilderVariant::Locking, OffBoard::Stays) {}

void Nucleusmaker::Form_Load()
{
    // This is reset before the base load draws a starting target.
    ParticleCount = 0;
    BuilderPage::Form_Load();
}

int16_t Nucleusmaker::countKind(int16_t kind) const
{
    int16_t n = 0;
    for (int16_t state : SlotState)
        n = static_cast<int16_t>(n + (state == kind));
    return n;
}

void Nucleusmaker::Check()
{
    const double atomicNumber = ql::Val(label(QStringLiteral("Label7"), 12).Caption());
    const double massNumber = ql::Val(label(QStringLiteral("Label7"), 11).Caption());
    ParticleCount = countKind(kProton);
    showVerdict(label(QStringLiteral("Label7"), 38), double(ParticleCount) == atomicNumber,
                QStringLiteral("correct number of protons"), QStringLiteral("wrong number of protons"));
    ParticleCount = countKind(kNeutron);
    // The neutron count must equal the mass number minus the atomic number. For example, 6 and 14
    // need 8 neutrons. Each count gets its own verdict label, 38 for protons and 39 for neutrons.
    showVerdict(label(QStringLiteral("Label7"), 39), double(ParticleCount) == massNumber - atomicNumber,
                QStringLiteral("correct number of neutrons"), QStringLiteral("wrong number of neutrons"));
}

QUILLON_WINDOW_CLASS("Nucleusmaker", Nucleusmaker)

} // namespace quillon
