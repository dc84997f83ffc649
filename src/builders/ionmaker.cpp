/*
 * Builds the Ion Builder on the recounting variant, where a piece let go off the board goes back
 * to its pile. The constructor reads one ion per option from the builder content's targets into
 * ions_, and refuses an empty or malformed list. showTarget writes the chosen ion's charges into
 * the Label7 labels. Check recounts the slots, then judges the board: the nucleus slot must be
 * free and each shell must hold the ion's electron count. On success it also reveals Label7
 * elements 2 to 7.
 */
#include "ionmaker.h"
#include "frame/windowclasses.h"

#include "Atommaker.h"

#include "frame/pointers.h"
#include "platform/content.h"
#include "platform/contentreader.h"

#include <QJsonArray>
#include <algorithm>

namespace quillon {

ionmaker::ionmaker() : BuilderPage(QStringLiteral("ionmaker"), BuilderVariant::Recounting, OffBoard::ToPile)
{
    // Hovering any option button shows the hand pointer.
    onIndexed(QStringLiteral("Option1_MouseMove"), [this](int16_t) { showHandPointer(*this); });
    const QJsonArray targets = layout().targets;
    if (targets.isEmpty())
        builderContentFault(className(), QStringLiteral("targets"), QStringLiteral("one ion per option is needed"));
    // Faults found while reading the ions are reported under the content's "builder" object, with
    // a field such as targets[2].charges[1].
    const ql::ContentReader r(ql::windowContent(className()), QStringLiteral("builder"));
    for (int i = 0; i < targets.size(); ++i) {
        const QString field = QStringLiteral("targets[%1]").arg(i);
        const QJsonObject o = r.object(targets[i], field);
        // Any key besides charges and shells is refused.
        r.onlyKeys(o, field, {"charges", "shells"});
        const QJsonArray charges = r.arrayAt(o, field, "charges", 3);
        const QJsonArray shells = r.arrayAt(o, field, "shells", 3);
        Ion ion;
        for (int k = 0; k < 3; ++k) {
            ion.charges[size_t(k)] = r.text(charges[k], field + QStringLiteral(".charges[%1]").arg(k));
            // Each shell count must be a whole number from 0 to 12.
            ion.shells[size_t(k)] = r.whole(shells[k], field + QStringLiteral(".shells[%1]").arg(k), 0, 12);
        }
        ions_.push_back(ion);
    }
}

void ionmaker::showTarget(int16_t index)
{
    // An index outside the ion list leaves the labels as they were.
    if (index < 0 || index >= static_cast<int16_t>(ions_.size()))
        return;
    const Ion& ion = ions_[size_t(index)];
    label(QStringLiteral("Label7"), 1).setCaption(ion.charges[0]);
    label(QStringLiteral("Label7"), 5).setCaption(ion.charges[1]);
    label(QStringLiteral("Label7"), 6).setCaption(ion.charges[2]);
    // Label7(4) repeats the nucleus charge that was just written into Label7(1).
    label(QStringLiteral("Label7"), 4).setCaption(label(QStringLiteral("Label7"), 1).Caption());
}

void ionmaker::Check()
{
    recount();
    IonCorrect = 1;
    // Electrons belong only on the shells, so anything on the nucleus slot makes the board wrong.
    if (SlotState[ShellBoard::kNucleus] != 0)
        IonCorrect = 0;
    // The clamp keeps the lookup inside the list; the constructor ensures it is non-empty. With
    // four ions, a BuilderTarget of 7 reads ion 3.
    const Ion& ion = ions_[size_t(std::clamp<int>(BuilderTarget, 0, int(ions_.size()) - 1))];
    for (size_t s = 0; s < ion.shells.size(); ++s) {
        // kShells[s] gives the first and last slot of shell s; filledSlots counts the slots in
        // that range that are taken after the recount.
        ShellCount = static_cast<int16_t>(filledSlots(ShellBoard::kShells[s].first, ShellBoard::kShells[s].second));
        if (ShellCount != ion.shells[s])
            IonCorrect = 0;
    }
    ql::Label& verdict = label(QStringLiteral("Label7"), 8);
    showVerdict(verdict, IonCorrect == 1, QStringLiteral("correct well done"), QStringLiteral("wrong try again"));
    // The charge labels are shown only for a right arrangement; a wrong one leaves them as they
    // were.
    if (IonCorrect == 1) {
        for (int16_t i = 2; i <= 7; ++i)
            label(QStringLiteral("Label7"), i).setVisible(true);
    }
}

QUILLON_WINDOW_CLASS("ionmaker", ionmaker)

} // namespace quillon
