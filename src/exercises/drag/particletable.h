// The five particle-table exercises: a table about sub-atomic particles or the make-up of
// atoms with three columns of empty cells, and nine cards below it to drag into the cells.
// Each table holds some answers more than once, so any card with the right text scores.
// The five windows differ only in their content.
#pragma once

#include "dragmatchpage.h"

namespace quillon {

class ParticleTablePage : public DragMatchPage {
public:
    explicit ParticleTablePage(QString className);
};

// Page 63: mass, charge and place of the electron, proton and neutron.
class Subatomic : public ParticleTablePage {
public:
    Subatomic() : ParticleTablePage(QStringLiteral("subatomic")) {}
};

// Page 66: protons, neutrons and atomic mass of three atoms.
class Atomicmass : public ParticleTablePage {
public:
    Atomicmass() : ParticleTablePage(QStringLiteral("atomicmass")) {}
};

// Page 67: the neutrons in three nuclei.
class Atomicneutrons : public ParticleTablePage {
public:
    Atomicneutrons() : ParticleTablePage(QStringLiteral("atomicneutrons")) {}
};

// Page 72: protons, neutrons and electrons of three atoms.
class Atomicactivity : public ParticleTablePage {
public:
    Atomicactivity() : ParticleTablePage(QStringLiteral("atomicactivity")) {}
};

// Page 73: electrons, atomic number and atomic mass of three atoms.
class Shellstable : public ParticleTablePage {
public:
    Shellstable() : ParticleTablePage(QStringLiteral("Shellstable")) {}
};

} // namespace quillon
