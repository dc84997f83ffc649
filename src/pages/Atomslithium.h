// The lithium page (65) and its beryllium twin: the mass number blinks from the moment the
// window opens, two arrow clicks count the protons and neutrons, and the "lithium" and
// "beryllium" option buttons swap one window for the other while CurrentPage stays 65.
// The beryllium window has no place in the page table: it has a single object of its own
// and its Menu, Previous and Next act as page 65's.
#pragma once

#include "infopage.h"

namespace quillon {

class AtomsTwin : public InfoPage {
public:
    explicit AtomsTwin(QString className);

private:
    void Option1_Click(int16_t index);
};

class Atomslithium : public AtomsTwin {
public:
    Atomslithium() : AtomsTwin(QStringLiteral("Atomslithium")) {}
};

class Atomsbe : public AtomsTwin {
public:
    Atomsbe() : AtomsTwin(QStringLiteral("Atomsbe")) {}
};

// The beryllium window's single object, created on first use (forgotten with the page
// table's windows by resetWindows()).
Atomsbe& atomsbeWindow();

} // namespace quillon
