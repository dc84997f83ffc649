// The Molecule Builder (page 16): atoms (a letter carrying its coloured circle) dragged from
// the atom bank onto a 5 x 5 grid. Each atom goes back to its own home when let go off the
// grid. The check looks at the sum of the kinds, the number of atoms and the atoms next to
// the centre atom.
#pragma once

#include "builderpage.h"

#include <array>
#include <vector>

namespace quillon {

// The kinds of atom a grid place can hold.
enum AtomKind : int16_t { NoAtom = 0, Hydrogen = 1, Carbon = 2, Nitrogen = 3, Oxygen = 4 };

inline constexpr int kGridColumns = 5;
inline constexpr int kGridPlaces = 25;
using MoleculeGrid = std::array<int16_t, kGridPlaces>;

// What a molecule of the list must look like on the grid.
struct MoleculeRule {
    int16_t sum = 0;           // the kinds of every atom on the grid add up to this
    int16_t pairOf = NoAtom;   // a pair molecule: two atoms of this kind next to each other
    int16_t minAtoms = 0;      // at least this many atoms...
    int16_t atoms = 0;         // ...or exactly this many (0: any)
    int16_t centre = NoAtom;   // the centre atom's kind (the one on the highest place)...
    int16_t neighbour = NoAtom;// ...has exactly `neighbours` atoms of this kind next to it
    int16_t neighbours = 0;
};

// The places next to `place`: left and right on the same row, up and down.
std::vector<int> gridNeighbours(int place);

// Whether the grid holds the molecule. A grid with no atom of the centre kind is wrong.
bool moleculeIsRight(const MoleculeGrid& grid, const MoleculeRule& rule);

class Moleculemaker : public BuilderPage {
public:
    Moleculemaker();

    void Check() override;

    struct Molecule {
        QString formula;
        QString digit;
        ql::Twips digitLeft = 0; // the digit's Left, from the formula's
        MoleculeRule rule;
    };
    const std::vector<Molecule>& molecules() const { return molecules_; }

    int16_t BuilderTarget = 0;
    int16_t MoleculeCorrect = 0;

protected:
    void recordTarget(int16_t index) override { BuilderTarget = index; }
    void showTarget(int16_t index) override;
    // Each letter takes its circle's width, height and Left, 60 twips below its top.
    void setUpPieces() override;
    // The circle follows its letter, 60 twips above it.
    void pieceMoved(Piece p) override;
    bool raisesOnDrag() const override { return false; }

private:
    std::vector<Molecule> molecules_;
};

} // namespace quillon
