/*
 * Both twin windows share one option handler. It shows the other element's window, then unloads
 * its own.
 */
#include "Atomslithium.h"
#include "frame/windowclasses.h"

#include "frame/pagetable.h"

namespace quillon {

namespace {

constexpr int kLithiumPage = 65;

} // namespace

AtomsTwin::AtomsTwin(QString className) : InfoPage(std::move(className))
{
    onIndexed(QStringLiteral("Option1_Click"), [this](int16_t i) { Option1_Click(i); });
}

void AtomsTwin::Option1_Click(int16_t index)
{
    const bool beryllium = className() == QLatin1String("Atomsbe");
    // Clicking the option of the window's own element returns early, so nothing is shown or
    // unloaded.
    if (!beryllium && index == 1)
        atomsbeWindow().Show();
    else if (beryllium && index == 0)
        PageForm(kLithiumPage).Show();
    else
        return;
    Unload();
}

Atomsbe& atomsbeWindow() { return static_cast<Atomsbe&>(unlistedWindow(QStringLiteral("Atomsbe"))); }

QUILLON_WINDOW_CLASS("Atomslithium", Atomslithium)
QUILLON_WINDOW_CLASS("Atomsbe", Atomsbe)

} // namespace quillon
