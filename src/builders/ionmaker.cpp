#include "ionmaker.h"
#include "frame/windowclasses.h"

#include "Atommaker.h"

#include "frame/pointers.h"

#include <QJsonArray>
#include <algorithm>

namespace quillon {

ionmaker::ionmaker() : BuilderPage(QStringLiteral("ionmaker"), BuilderVariant::Recounting, OffBoard::ToPile)
{
    onIndexed(QStringLiteral("Option1_MouseMove"), [this](int16_t) { showHandPointer(*this); });
    const QJsonArray targets = layout().targets;
    if (targets.isEmpty())
        builderContentFault(className(), QStringLiteral("targets"), QStringLiteral("one ion per option is needed"));
    for (int i = 0; i < targets.size(); ++i) {
        const QString field = QStringLiteral("targets[%1]").arg(i);
        const QJsonObject o = targets[i].toObject();
        const QJsonArray charges = o.value(QLatin1String("charges")).toArray();
        const QJsonArray shells = o.value(QLatin1String("shells")).toArray();
        if (!targets[i].isObject() || o.size() != 2 || charges.size() != 3 || shells.size() != 3)
            builderContentFault(className(), field, QStringLiteral("needs \"charges\" (three texts) and \"shells\" (three counts) only"));
        Ion ion;
        for (int k = 0; k < 3; ++k) {
            if (!charges[k].isString() || !shells[k].isDouble() || shells[k].toDouble() < 0 || shells[k].toDouble() > 12)
                builderContentFault(className(), field, QStringLiteral("a charge that is not a text or a shell count out of 0 to 12"));
            ion.charges[size_t(k)] = charges[k].toString();
            ion.shells[size_t(k)] = shells[k].toInt();
        }
        ions_.push_back(ion);
    }
}

void ionmaker::showTarget(int16_t index)
{
    if (index < 0 || index >= static_cast<int16_t>(ions_.size()))
        return;
    const Ion& ion = ions_[size_t(index)];
    label(QStringLiteral("Label7"), 1).setCaption(ion.charges[0]);
    label(QStringLiteral("Label7"), 5).setCaption(ion.charges[1]);
    label(QStringLiteral("Label7"), 6).setCaption(ion.charges[2]);
    label(QStringLiteral("Label7"), 4).setCaption(label(QStringLiteral("Label7"), 1).Caption());
}

void ionmaker::Check()
{
    recount();
    IonCorrect = 1;
    if (SlotState[ShellBoard::kNucleus] != 0)
        IonCorrect = 0;
    const Ion& ion = ions_[size_t(std::clamp<int>(BuilderTarget, 0, int(ions_.size()) - 1))];
    for (size_t s = 0; s < ion.shells.size(); ++s) {
        ShellCount = static_cast<int16_t>(filledSlots(ShellBoard::kShells[s].first, ShellBoard::kShells[s].second));
        if (ShellCount != ion.shells[s])
            IonCorrect = 0;
    }
    ql::Label& verdict = label(QStringLiteral("Label7"), 8);
    showVerdict(verdict, IonCorrect == 1, QStringLiteral("correct well done"), QStringLiteral("wrong try again"));
    if (IonCorrect == 1) {
        for (int16_t i = 2; i <= 7; ++i)
            label(QStringLiteral("Label7"), i).setVisible(true);
    }
}

QUILLON_WINDOW_CLASS("ionmaker", ionmaker)

} // namespace quillon
