/*
 * Both ion pages bind Form_MouseMove to an empty handler, so moves over the bare window do
 * nothing.
 */
#include "Bondsions.h"
#include "frame/windowclasses.h"

namespace quillon {

Bondsions::Bondsions(QString className) : InfoPage(std::move(className))
{
    onPlain(QStringLiteral("Form_MouseMove"), [] {});
}

QUILLON_WINDOW_CLASS("Bondsions", Bondsions)
QUILLON_WINDOW_CLASS("Bondsions2", Bondsions2)

} // namespace quillon
