/*
 * Builds a molecule on a 5 x 5 grid and checks it against one of a list of molecule rules read
 * from the window's content. The constructor reads and checks one rule per target option. The
 * first 25 slot kinds are copied into a `MoleculeGrid` and judged by `moleculeIsRight` against the
 * chosen rule. Each letter carries a circle kept 60 twips above it, both when placed and when
 * dragged.
 */
#include "Moleculemaker.h"
#include "frame/windowclasses.h"

#include "frame/pointers.h"
#include "platform/content.h"
#include "platform/contentreader.h"

#include <QJsonArray>
#include <algorithm>
#include <initializer_list>

namespace quillon {

std::vector<int> gridNeighbours(int place)
{
    std::vector<int> out;
    // Places are numbered row by row, so column checks stop left and right neighbours from
    // wrapping onto the next row. For example, place 7 gives 6, 8, 2 and 12, and place 0 gives
    // only 1 and 5.
    const int column = place % kGridColumns;
    if (column > 0)
        out.push_back(place - 1);
    if (column < kGridColumns - 1)
        out.push_back(place + 1);
    if (place >= kGridColumns)
        out.push_back(place - kGridColumns);
    if (place + kGridColumns < kGridPlaces)
        out.push_back(place + kGridColumns);
    return out;
}

bool moleculeIsRight(const MoleculeGrid& grid, const MoleculeRule& rule)
{
    int KindSum = 0;
    int AtomCount = 0;
    int CentreSlot = -1;
    std::vector<int> pair;
    for (int p = 0; p < kGridPlaces; ++p) {
        // `NoAtom` is 0, so empty places add nothing to the sum.
        KindSum += grid[size_t(p)];
        if (grid[size_t(p)] != NoAtom)
            ++AtomCount;
        if (rule.centre != NoAtom && grid[size_t(p)] == rule.centre)
            CentreSlot = p;
        if (rule.pairOf != NoAtom && grid[size_t(p)] == rule.pairOf)
            pair.push_back(p);
    }
    bool MoleculeCorrect = KindSum == rule.sum;
    // `minAtoms` is always applied. `atoms` is applied only when it is non-zero, and then the
    // count must match it exactly.
    if (AtomCount < rule.minAtoms || (rule.atoms != 0 && AtomCount != rule.atoms))
        MoleculeCorrect = false;
    if (rule.pairOf != NoAtom) {
        // A pair needs exactly two atoms of the kind, and the second must be a grid neighbour of
        // the first. A third atom of that kind fails the rule.
        const std::vector<int> next = pair.size() >= 2 ? gridNeighbours(pair[0]) : std::vector<int>{};
        if (pair.size() != 2 || std::find(next.begin(), next.end(), pair[1]) == next.end())
            MoleculeCorrect = false;
    }
    if (rule.centre != NoAtom) {
        // With no centre atom there is nothing to count around, so the grid fails at once.
        if (CentreSlot < 0)
            return false;
        int NeighbourCount = 0;
        for (int n : gridNeighbours(CentreSlot))
            NeighbourCount += grid[size_t(n)] == rule.neighbour;
        if (NeighbourCount != rule.neighbours)
            MoleculeCorrect = false;
    }
    return MoleculeCorrect;
}

namespace {

// o[key], a whole number from lo to hi, or 0 when it is not there.
int16_t ruleNumber(const ql::ContentReader& r, const QString& field, const QJsonObject& o, const char* key, int lo, int hi)
{
    // A missing key gives 0, which for the kind fields is `NoAtom`, so leaving a key out turns
    // that part of the rule off.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() ? int16_t(0) : r.whole16(v, ql::ContentReader::join(field, key), lo, hi);
}

} // namespace

Moleculemaker::Moleculemaker() : BuilderPage(QStringLiteral("Moleculemaker"), BuilderVariant::Recounting, OffBoard::ToHome)
{
    onIndexed(QStringLiteral("Option1_MouseMove"), [this](int16_t) { showHandPointer(*this); });
    const QJsonArray targets = layout().targets;
    // With no targets, there would be no molecule for `Check` to choose.
    if (targets.isEmpty())
        builderContentFault(className(), QStringLiteral("targets"), QStringLiteral("one molecule per option is needed"));
    const ql::ContentReader r(ql::windowContent(className()), QStringLiteral("builder"));
    for (int i = 0; i < targets.size(); ++i) {
        const QString field = QStringLiteral("targets[%1]").arg(i);
        const QJsonObject o = r.object(targets[i], field);
        // Any other key fails, so a misspelt field is reported rather than silently ignored.
        r.onlyKeys(o, field, {"formula", "digit", "digitLeft", "sum", "pairOf", "minAtoms", "atoms", "centre", "neighbour", "neighbours"});
        Molecule m;
        m.formula = r.text(o.value(QLatin1String("formula")), field + QStringLiteral(".formula"));
        m.digit = r.text(o.value(QLatin1String("digit")), field + QStringLiteral(".digit"));
        m.digitLeft = static_cast<ql::Twips>(r.number(o.value(QLatin1String("digitLeft")), field + QStringLiteral(".digitLeft")));
        m.rule.sum = ruleNumber(r, field, o, "sum", 1, 100);
        m.rule.pairOf = ruleNumber(r, field, o, "pairOf", Hydrogen, Oxygen);
        m.rule.minAtoms = ruleNumber(r, field, o, "minAtoms", 0, kGridPlaces);
        m.rule.atoms = ruleNumber(r, field, o, "atoms", 0, kGridPlaces);
        m.rule.centre = ruleNumber(r, field, o, "centre", Hydrogen, Oxygen);
        m.rule.neighbour = ruleNumber(r, field, o, "neighbour", Hydrogen, Oxygen);
        m.rule.neighbours = ruleNumber(r, field, o, "neighbours", 0, 4);
        // Exactly one of `pairOf` and `centre` must be given, and a centre needs a neighbour kind.
        // Giving both, or neither, fails.
        if ((m.rule.centre == NoAtom) == (m.rule.pairOf == NoAtom) || (m.rule.centre != NoAtom && m.rule.neighbour == NoAtom))
            r.fail(field, QStringLiteral("give either \"pairOf\" or \"centre\" with \"neighbour\""));
        molecules_.push_back(m);
    }
}

void Moleculemaker::setUpPieces()
{
    for (Piece p : allPieces()) {
        const ql::Shape& circle = shape(QStringLiteral("Shape2"), p.index);
        // The letter takes its circle's box but sits 60 twips lower, and `pieceMoved` undoes that
        // offset, so the two stay together.
        pieceControl(p).setBox(circle.Left(), circle.Top() + 60, circle.Width(), circle.Height());
    }
}

void Moleculemaker::pieceMoved(Piece p)
{
    const ql::Control& letter = pieceControl(p);
    shape(QStringLiteral("Shape2"), p.index).Move(letter.Left(), letter.Top() - 60);
}

void Moleculemaker::showTarget(int16_t index)
{
    // An index beyond the rule list leaves the display unchanged.
    if (index < 0 || index >= static_cast<int16_t>(molecules_.size()))
        return;
    const Molecule& m = molecules_[size_t(index)];
    ql::Label& formula = label(QStringLiteral("Label8"), 5);
    ql::Label& digit = label(QStringLiteral("Label9"), 5);
    formula.setCaption(m.formula);
    digit.setCaption(m.digit);
    // `digitLeft` is relative to the formula label, so the digit follows wherever the formula
    // stands.
    digit.setLeft(formula.Left() + m.digitLeft);
    formula.setVisible(true);
    digit.setVisible(true);
}

void Moleculemaker::Check()
{
    MoleculeGrid grid{};
    for (int p = 0; p < kGridPlaces; ++p)
        grid[size_t(p)] = SlotState[size_t(p)];
    // The clamp keeps an out-of-range `BuilderTarget` on the first or last molecule.
    const Molecule& m = molecules_[size_t(std::clamp<int>(BuilderTarget, 0, int(molecules_.size()) - 1))];
    MoleculeCorrect = moleculeIsRight(grid, m.rule) ? 1 : 0;
    showVerdict(label(QStringLiteral("Label7"), 38), MoleculeCorrect == 1, QStringLiteral("correct well done"),
                QStringLiteral("wrong try again"));
}

QUILLON_WINDOW_CLASS("Moleculemaker", Moleculemaker)

} // namespace quillon
