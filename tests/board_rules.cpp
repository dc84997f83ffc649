#include "board_rules.h"

#include "builders/Nucleusmaker.h"
#include "platform/numtext.h"

#include <algorithm>
#include <sstream>
#include <vector>

using quillon::BuilderPage;
using quillon::DragMatchPage;

namespace testing_quillon {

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
        std::shuffle(steps.begin(), steps.end(), rng);
    } while (!std::all_of(steps.begin(), steps.end(), [&](const Step& s) {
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
    int onSlots[3] = {0, 0, 0};
    for (const BuilderPage::Piece& p : page.allPieces())
        for (int s = 0; s < static_cast<int>(page.SlotState.size()); ++s)
            if (page.liesOn(p, s))
                ++onSlots[page.pieceKind(p)];
    const double atomic = ql::Val(page.label(QStringLiteral("Label7"), 12).Caption());
    const double mass = ql::Val(page.label(QStringLiteral("Label7"), 11).Caption());
    struct Verdict {
        int16_t label;
        bool right;
        const char* rightText;
        const char* wrongText;
    };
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

std::string brokenBuilderRule(BuilderPage& page, const FixedPieces& before)
{
    const std::vector<BuilderPage::Piece> pieces = page.allPieces();
    auto* nucleus = dynamic_cast<quillon::Nucleusmaker*>(&page); // the builder that fixes its pieces
    const bool locking = nucleus != nullptr;
    for (const auto& [key, place] : before) {
        const ql::Control& c = page.pieceControl({key.first, key.second});
        if (c.Enabled())
            continue; // freed by Start Again or a choice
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
        const int16_t kindOn = on.empty() ? 0 : page.pieceKind(on[0]);
        if (page.SlotState[size_t(s)] != kindOn)
            return slot + " is marked " + std::to_string(page.SlotState[size_t(s)]) + " with " +
                   (on.empty() ? std::string("no piece") : pieceName(page, on[0])) + " on it";
        if (locking && !on.empty() && page.pieceControl(on[0]).Enabled())
            return slot + " holds " + pieceName(page, on[0]) + ", which still takes the mouse";
    }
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

std::string brokenDragRule(DragMatchPage& page)
{
    const ql::Label& scoreLabel = page.ScoreLabel();
    if (!scoreLabel.Visible())
        return {};
    // Card i scores on box i; on a page scored by caption any card with its text does, once.
    const int n = page.itemCount();
    int score = 0;
    for (int16_t box = 0; box < n; ++box) {
        bool scores = false;
        for (int16_t card = 0; card < n; ++card)
            scores = scores || (page.liesOn(card, box) &&
                                (card == box || (page.layout().scoring == quillon::Scoring::ScoreByCaption &&
                                                 page.AnswerCard(card).Caption() == page.AnswerCard(box).Caption())));
        score += scores;
    }
    if (scoreLabel.Caption() != quillon::scoreText(page.layout().scoreText, score, n))
        return "the score \"" + scoreLabel.Caption().toStdString() + "\" with " + std::to_string(score) + " cards on their boxes";
    return {};
}

} // namespace testing_quillon
