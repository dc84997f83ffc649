// The ion pages of lithium and oxygen: information pages with no handler for moves over the
// bare window, so once the pointer has passed over a button it stays the hand over the whole
// window until the page closes.
#pragma once

#include "infopage.h"

namespace quillon {

class Bondsions : public InfoPage {
public:
    Bondsions() : Bondsions(QStringLiteral("Bondsions")) {}

protected:
    explicit Bondsions(QString className);
};

class Bondsions2 : public Bondsions {
public:
    Bondsions2() : Bondsions(QStringLiteral("Bondsions2")) {}
};

} // namespace quillon
