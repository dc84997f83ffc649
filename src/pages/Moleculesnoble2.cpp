/*
 * Only the first arrow step enables Timer1; any later step leaves the timer as it is.
 */
#include "Moleculesnoble2.h"
#include "frame/windowclasses.h"

namespace quillon {

Moleculesnoble2::Moleculesnoble2() : InfoPage(QStringLiteral("Moleculesnoble2")) {}

void Moleculesnoble2::afterStep(int step)
{
    if (step == 1)
        timer(QStringLiteral("Timer1")).setEnabled(true);
}

QUILLON_WINDOW_CLASS("Moleculesnoble2", Moleculesnoble2)

} // namespace quillon
