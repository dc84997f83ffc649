#include "Bondsions.h"

namespace quillon {

Bondsions::Bondsions(QString className) : InfoPage(std::move(className))
{
    onPlain(QStringLiteral("Form_MouseMove"), [] {});
}

} // namespace quillon
