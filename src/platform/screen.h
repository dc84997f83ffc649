// The screen, the busy pointer, the desktop shell and the card library.
#pragma once

#include "basics.h"

#include <QString>
#include <functional>
#include <memory>

namespace ql {

// Size of the primary screen in twips.
Twips ScreenWidth();
Twips ScreenHeight();

// Shows the busy pointer over the whole screen for as long as it lives.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// The desktop shell's "open": a local document (relative to the asset root) or a web address.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void open(const QString& target) = 0;
};
Shell& shell();
// Replaces the shell (tests install a recording one); nullptr restores the desktop's.
void setShell(std::unique_ptr<Shell> s);

// The playing-card library the pairs game starts and calls; nothing on screen depends on it.
class CardLibrary {
public:
    virtual ~CardLibrary() = default;
    virtual int InitializeDeck(quintptr windowHandle) = 0;
    virtual int RemoveCard(quintptr windowHandle, int cardId) = 0;
};
CardLibrary& cards();
void setCards(std::unique_ptr<CardLibrary> c);

} // namespace ql
