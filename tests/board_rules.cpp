/*
 * Checks, after any action in a soak, the rules a builder board or a drag-and-drop board must
 * keep, and drives the chorded drags that stress them. A soak takes fixedPieces before an action
 * and passes that map to brokenBuilderRule after it, which returns the first broken rule as
 * readable text or an empty string. On a Nucleusmaker page it also checks the shown proton and
 * neutron verdicts. For drag pages, dragBoardOf finds the board by window class, scoreOnTheBoard
 * counts right cards lying exactly on their boxes, and brokenDragRule compares that count with the
 * visible score label.
 */
#include "board_rules.h"

#include "builders/Nucleusmaker.h"
#include "platform/numtext.h"

#include <algorithm>
#include <sstream>
#include <vector>

using quillon::BuilderPage;
using quillon::DragMatchPage;

namespace testing_quillon {

// Builds six steps, a press and a release for each of the three buttons, and plays them in
// shuffled order. After every step, the last release included, the pointer moves to a fresh point
// from somewhere(), so presses and releases may each land somewhere different.
void chordedDrag(Pupil& pupil, std::mt19937& rng, QPointF from, const std::function<QPointF()>& somewhere)
{
    struct Step {
        Qt::MouseButton button;
        bool press;
    };
    std::vector<Step> steps;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        steps.insert(steps.end(), {Step{b, true}, Step{b, false}});
    // A random order with each button's press before its release.
    do {
        // Shuffles again until every button's press comes before its release. The three pairs are
        // disjoint, so a random order passes with chance 1/8, about one shuffle in eight.
        std::shuffle(steps.begin(), steps.end(), rng);
    } while (!std::all_of(steps.begin(), steps.end(), [&](const Step& s) {
        // Finds the position of this button's press or release; comparing the two iterators
        // compares their positions in the order.
        auto at = [&](bool press) {
            return std::find_if(steps.begin(), steps.end(), [&](const Step& t) { return t.button == s.button && t.press == press; });
        };
        return at(true) < at(false);
    }));
    QPointF p = from;
    pupil.moveTo(float(p.x()), float(p.y()));
    for (const Step& s : steps) {
        if (s.press)
            pupil.press(float(p.x()), float(p.y()), s.button);
        else
            pupil.release(float(p.x()), float(p.y()), s.button);
        p = somewhere();
        pupil.moveTo(float(p.x()), float(p.y()));
    }
}

// Keyed by piece group and index, holding the top-left of each disabled piece; enabled pieces are
// left out, so an empty map means no piece is fixed.
FixedPieces fixedPieces(BuilderPage& page)
{
    FixedPieces fixed;
    for (const BuilderPage::Piece& p : page.allPieces()) {
        const ql::Control& c = page.pieceControl(p);
        if (!c.Enabled())
            fixed[{p.group, p.index}] = QPointF(c.Left(), c.Top());
    }
    return fixed;
}

namespace {

std::string pieceName(BuilderPage& page, const BuilderPage::Piece& p) { return page.pieceControl(p).key().toStdString(); }

// The Nucleus Builder's verdicts, while shown, answer for the particles on its slots.
std::string brokenVerdict(quillon::Nucleusmaker& page)
{
    // Indexed by pieceKind: kind 1 is compared with the atomic number and kind 2 with the neutron
    // count. A piece is counted once for each slot it lies on.
    int onSlots[3] = {0, 0, 0};
    for (const BuilderPage::Piece& p : page.allPieces())
        for (int s = 0; s < static_cast<int>(page.SlotState.size()); ++s)
            if (page.liesOn(p, s))
                ++onSlots[page.pieceKind(p)];
    // Both numbers are read from the captions the page shows. The expected neutrons are mass minus
    // atomic, so a mass of 7 and an atomic number of 3 ask for 4 particles of kind 2.
    const double atomic = ql::Val(page.label(QStringLiteral("Label7"), 12).Caption());
    const double mass = ql::Val(page.label(QStringLiteral("Label7"), 11).Caption());
    struct Verdict {
        int16_t label;
        bool right;
        const char* rightText;
        const char* wrongText;
    };
    // Label7(38) holds the proton verdict and Label7(39) the neutron verdict. A hidden verdict
    // label is not checked, and the first label whose text disagrees with the slots is reported.
    for (const Verdict& v : {Verdict{38, onSlots[1] == atomic, "correct number of protons", "wrong number of protons"},
                             Verdict{39, onSlots[2] == mass - atomic, "correct number of neutrons", "wrong number of neutrons"}}) {
        const ql::Label& l = page.label(QStringLiteral("Label7"), v.label);
        if (l.Visible() && l.Caption() != QLatin1String(v.right ? v.rightText : v.wrongText))
            return "the verdict \"" + l.Caption().toStdString() + "\" with " + std::to_string(onSlots[1]) + " protons and " +
                   std::to_string(onSlots[2]) + " neutrons on the slots";
    }
    return {};
}

} // namespace

// The rules are checked in a fixed order and the first failure is returned. First, fixed pieces
// from `before` must not have moved. Then each slot must hold at most one piece, and SlotState
// must equal that piece's kind, or 0 when the slot is empty. On the Nucleusmaker, a piece on a
// slot must also be disabled. Every disabled piece must lie on some slot. The Nucleusmaker's
// verdicts come last.
std::string brokenBuilderRule(BuilderPage& page, const FixedPieces& before)
{
    const std::vector<BuilderPage::Piece> pieces = page.allPieces();
    auto* nucleus = dynamic_cast<quillon::Nucleusmaker*>(&page); // the builder that fixes its pieces
    const bool locking = nucleus != nullptr;
    for (const auto& [key, place] : before) {
        const ql::Control& c = page.pieceControl({key.first, key.second});
        if (c.Enabled())
            continue; // freed by Start Again or a choice
        // Positions must match exactly; any shift of a still-disabled piece is a break.
        if (c.Left() != place.x() || c.Top() != place.y())
            return "the fixed piece " + c.key().toStdString() + " moved from " + std::to_string(place.x()) + "," +
                   std::to_string(place.y()) + " to " + std::to_string(c.Left()) + "," + std::to_string(c.Top());
    }
    for (int s = 0; s < static_cast<int>(page.SlotState.size()); ++s) {
        std::vector<BuilderPage::Piece> on;
        for (const BuilderPage::Piece& p : pieces)
            if (page.liesOn(p, s))
                on.push_back(p);
        const std::string slot = "slot " + std::to_string(s);
        if (on.size() > 1)
            return slot + " holds " + pieceName(page, on[0]) + " and " + pieceName(page, on[1]);
        // An empty slot counts as kind 0, so a SlotState of 0 is what marks a slot as free.
        const int16_t kindOn = on.empty() ? 0 : page.pieceKind(on[0]);
        if (page.SlotState[size_t(s)] != kindOn)
            return slot + " is marked " + std::to_string(page.SlotState[size_t(s)]) + " with " +
                   (on.empty() ? std::string("no piece") : pieceName(page, on[0])) + " on it";
        if (locking && !on.empty() && page.pieceControl(on[0]).Enabled())
            return slot + " holds " + pieceName(page, on[0]) + ", which still takes the mouse";
    }
    // Covers every disabled piece, including ones the action has just fixed that are not in
    // `before`.
    for (const BuilderPage::Piece& p : pieces) {
        if (page.pieceControl(p).Enabled())
            continue;
        bool onASlot = false;
        for (int s = 0; s < static_cast<int>(page.SlotState.size()); ++s)
            onASlot = onASlot || page.liesOn(p, s);
        if (!onASlot)
            return "the fixed piece " + pieceName(page, p) + " lies on no slot";
    }
    return nucleus ? brokenVerdict(*nucleus) : std::string();
}

const std::vector<DragBoard>& dragBoards()
{
    // Built once and shared. With empty answers, card i scores on box i only. Otherwise box i
    // takes any card whose caption equals answers[i]. For "subatomic", a card reading "1" scores
    // on box 1, and another card reading "1" scores on box 2.
    static const std::vector<DragBoard> boards = {
        {7, "symbols", 6, "Label9", {}, false},
        {28, "mixturesactivity", 6, "Label6", {}, true},
        {29, "Mixturesplenary", 6, "Label10", {}, true},
        {42, "Namingactivity", 8, "Label10", {}, true},
        {44, "Namingactivity2", 8, "Label10", {}, true},
        {56, "equation2", 6, "Label10", {}, true},
        {63, "subatomic", 9, "Label5", {"<<1", "1", "1", "-1", "+1", "0", "shell", "nucleus", "nucleus"}, false},
        {66, "atomicmass", 9, "Label5", {"8", "19", "79", "8", "20", "118", "16", "39", "197"}, false},
        {67, "atomicneutrons", 9, "Label5", {"1", "23", "201", "1", "11", "80", "0", "12", "121"}, false},
        {72, "atomicactivity", 9, "Label5", {"6", "26", "92", "6", "30", "146", "6", "26", "92"}, false},
        {73, "Shellstable", 9, "Label5", {"7", "35", "54", "7", "35", "54", "14", "80", "131"}, false},
    };
    return boards;
}

// A linear search by window class name; an unknown class gives nullptr.
const DragBoard* dragBoardOf(const QString& windowClass)
{
    for (const DragBoard& b : dragBoards())
        if (windowClass == QLatin1String(b.windowClass))
            return &b;
    return nullptr;
}

namespace {

// Exact equality of left and top: a card resting even slightly off the box's corner does not lie
// on it.
bool cardLiesOn(ql::Form& page, int16_t card, int16_t box)
{
    const ql::Label& c = page.label(QStringLiteral("Label2"), card);
    const ql::Label& b = page.label(QStringLiteral("Label1"), box);
    return c.Left() == b.Left() && c.Top() == b.Top();
}

} // namespace

bool anyCardOn(ql::Form& page, const DragBoard& board, int16_t box)
{
    for (int16_t card = 0; card < board.items; ++card)
        if (cardLiesOn(page, card, box))
            return true;
    return false;
}

// Returns the lowest-numbered box the card sits on when more than one matches.
int16_t boxUnder(ql::Form& page, const DragBoard& board, int16_t card)
{
    for (int16_t box = 0; box < board.items; ++box)
        if (cardLiesOn(page, card, box))
            return box;
    return -1;
}

// Each box adds at most 1, however many right cards lie on it. The result therefore ranges from 0
// to board.items.
int scoreOnTheBoard(ql::Form& page, const DragBoard& board)
{
    int score = 0;
    for (int16_t box = 0; box < board.items; ++box) {
        bool scores = false;
        for (int16_t card = 0; card < board.items; ++card) {
            const QString text = page.label(QStringLiteral("Label2"), card).Caption();
            // Decides whether this card is right for this box, either by index or by its caption
            // against the box's answer.
            const bool right = board.answers.empty() ? card == box : text == QLatin1String(board.answers[size_t(box)]);
            scores = scores || (right && cardLiesOn(page, card, box));
        }
        score += scores;
    }
    return score;
}

// The scored form keeps a leading and a trailing space: 5 of 8 reads " 5 out of 8 scored ", while
// the other form reads "5 out of 9 correct".
QString scoreTextOf(const DragBoard& board, int score)
{
    return board.scoredForm ? QStringLiteral(" %1 out of %2 scored ").arg(score).arg(board.items)
                            : QStringLiteral("%1 out of %2 correct").arg(score).arg(board.items);
}

std::string brokenDragRule(DragMatchPage& page)
{
    const DragBoard* board = dragBoardOf(page.className());
    // A page with no known board is reported as a broken rule rather than passed over.
    if (!board)
        return "no board is known for the window " + page.className().toStdString();
    const ql::Label& scoreLabel = page.label(QString::fromLatin1(board->scoreLabel));
    // While the score label is hidden there is nothing to compare, so the page passes.
    if (!scoreLabel.Visible())
        return {};
    const QString expected = scoreTextOf(*board, scoreOnTheBoard(page, *board));
    if (scoreLabel.Caption() != expected)
        return "the score reads \"" + scoreLabel.Caption().toStdString() + "\" where the board gives \"" +
               expected.toStdString() + "\"";
    return {};
}

} // namespace testing_quillon
