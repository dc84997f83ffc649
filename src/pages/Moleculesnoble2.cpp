#include "Moleculesnoble2.h"
#include "frame/windowclasses.h"

#include "platform/picture.h"

namespace quillon {

Moleculesnoble2::Moleculesnoble2() : InfoPage(QStringLiteral("Moleculesnoble2"))
{
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
}

void Moleculesnoble2::afterStep(int step)
{
    if (step == 1)
        timer(QStringLiteral("Timer1")).setEnabled(true);
}

void Moleculesnoble2::Timer1_Timer()
{
    BlinkOn = static_cast<int16_t>((BlinkOn + 1) % 2);
    image(QStringLiteral("Image1"))
        .setPicture(ql::LoadPicture(BlinkOn == 1 ? QStringLiteral("Images\\lightbulbon.jpg")
                                                 : QStringLiteral("Images\\lightbulboff.jpg")));
}

QUILLON_WINDOW_CLASS("Moleculesnoble2", Moleculesnoble2)

} // namespace quillon
