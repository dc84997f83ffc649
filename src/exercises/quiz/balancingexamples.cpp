/*
 * Reads the balls object of the balancer content into ball settings and drives the ball-and-letter
 * pictures of the balancing examples page. BallReader checks the key set, the ball and letter
 * control arrays, the row layout and one example per question, failing through the content reader
 * with the field's path. The page then loads copies of every ball and letter, recolours and places
 * them for the current question, and shows one group of balls per molecule as the coefficients
 * ask.
 */
#include "balancingexamples.h"
#include "frame/windowclasses.h"

#include "platform/color.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/numtext.h"

namespace quillon {

// Key of the extra object in the balancer content, also given to the base page constructor.
const char* const kBallsKey = "balls";

namespace {


// Balls per column: a column lays out four consecutive elements of one ball array.
constexpr int kRows = 4;

// Builds BallSettings in s_ step by step; set() and example() read s_.sets and s_.elements, so
// read() fills those before the examples.
class BallReader {
public:
    BallReader(const ql::WindowContent& content, const BalancerSettings& settings)
        : r_(content, QStringLiteral("balancer")), content_(content), settings_(settings)
    {
    }

    BallSettings read()
    {
        const QString at = QString::fromLatin1(kBallsKey);
        const QJsonObject o = r_.object(settings_.extra, at);
        r_.onlyKeys(o, at, {"elements", "sets", "rows", "letterOffset"});
        // Every ball and letter array has this many elements, 1 to 100.
        s_.elements = r_.whole16(r_.required(o, at, "elements"), at + QStringLiteral(".elements"), 1, 100);
        const QJsonArray sets = r_.arrayAt(o, at, "sets");
        for (int i = 0; i < sets.size(); ++i) {
            const QString field = at + QStringLiteral(".sets[%1]").arg(i);
            const QJsonArray pair = r_.array(sets[i], field);
            if (pair.size() != 2)
                r_.fail(field, QStringLiteral("not [ball array, letter array]"));
            const QString ball = r_.text(pair[0], field + QStringLiteral("[0]"));
            const QString letter = r_.text(pair[1], field + QStringLiteral("[1]"));
            // Only element 0 must exist in the window; setUpExtras loads the rest.
            requireControl(field + QStringLiteral("[0]"), ball, ql::Kind::Shape);
            requireControl(field + QStringLiteral("[1]"), letter, ql::Kind::Label);
            s_.sets.emplace_back(ball, letter);
        }
        // Two entries: how far below Label2(0) the first row sits, then the spacing between rows.
        const QJsonArray rows = r_.arrayAt(o, at, "rows", 2);
        s_.rowsBelow = r_.twips(rows[0], at + QStringLiteral(".rows[0]"));
        s_.rowStep = r_.twips(rows[1], at + QStringLiteral(".rows[1]"));
        // The letter's offset from its ball's top-left corner, right then down.
        const QJsonArray offset = r_.arrayAt(o, at, "letterOffset", 2);
        s_.letterRight = r_.twips(offset[0], at + QStringLiteral(".letterOffset[0]"));
        s_.letterDown = r_.twips(offset[1], at + QStringLiteral(".letterOffset[1]"));
        // One example per question, in the same order, so QuestionNumber indexes both.
        for (int q = 0; q < static_cast<int>(settings_.questions.size()); ++q)
            s_.examples.push_back(example(q));
        return s_;
    }

private:
    void requireControl(const QString& field, const QString& name, ql::Kind kind) const
    {
        // Looks up element 0 of the named array; an absent control or one of another kind fails
        // the field.
        const ql::ControlSpec* c = content_.find(ql::controlKey(name, 0));
        if (!c || c->kind != kind)
            r_.fail(field, QStringLiteral("%1(0) is not a %2 of the window").arg(name, ql::kindName(kind)));
    }

    // Turns a ball array name into its index in s_.sets, the first match winning; an unknown name
    // fails.
    int set(const QJsonValue& v, const QString& field) const
    {
        const QString name = r_.text(v, field);
        for (int i = 0; i < static_cast<int>(s_.sets.size()); ++i)
            if (s_.sets[i].first == name)
                return i;
        r_.fail(field, QStringLiteral("%1 is not one of the ball sets").arg(name));
    }

    BallExample example(int q) const
    {
        const QString at = QStringLiteral("questions[%1].balls").arg(q);
        const QJsonObject o = r_.object(settings_.questions[q].extra, at);
        r_.onlyKeys(o, at, {"looks", "columns", "molecules"});
        BallExample e;
        // One entry per ball set; null leaves that set's fill and letters as the previous example
        // left them.
        const QJsonArray looks = r_.arrayAt(o, at, "looks", static_cast<int>(s_.sets.size()));
        for (int i = 0; i < looks.size(); ++i) {
            const QString field = at + QStringLiteral(".looks[%1]").arg(i);
            if (looks[i].isNull()) {
                e.looks.emplace_back();
                continue;
            }
            const QJsonArray l = r_.array(looks[i], field);
            if (l.size() != 2 && l.size() != 3)
                r_.fail(field, QStringLiteral("not null, [fill, letter] or [fill, letter, letter colour]"));
            BallLook look{r_.colour(l[0], field + QStringLiteral("[0]")), r_.text(l[1], field + QStringLiteral("[1]")), {}};
            // Without a third entry letterColor stays empty and the letters keep their fore
            // colour.
            if (l.size() == 3)
                look.letterColor = r_.colour(l[2], field + QStringLiteral("[2]"));
            e.looks.emplace_back(look);
        }
        const QJsonArray columns = r_.arrayAt(o, at, "columns");
        for (int i = 0; i < columns.size(); ++i) {
            const QString field = at + QStringLiteral(".columns[%1]").arg(i);
            const QJsonArray c = r_.array(columns[i], field);
            if (c.size() != 3)
                r_.fail(field, QStringLiteral("not [ball array, first element, Left]"));
            // The first element is at most elements - 4, so the column's four balls, first to
            // first + 3, all exist.
            e.columns.push_back({set(c[0], field + QStringLiteral("[0]")),
                                 r_.whole16(c[1], field + QStringLiteral("[1]"), 0, s_.elements - kRows),
                                 r_.twips(c[2], field + QStringLiteral("[2]"))});
        }
        const QJsonArray terms = r_.arrayAt(o, at, "molecules", EquationBalancerPage::kTerms);
        for (int k = 0; k < terms.size(); ++k) {
            const QString termField = at + QStringLiteral(".molecules[%1]").arg(k);
            const QJsonArray balls = r_.array(terms[k], termField);
            // A term the question leaves out must have no balls, and a term it has must have some.
            if (balls.isEmpty() != settings_.questions[q].terms[k].isEmpty())
                r_.fail(termField, QStringLiteral("a present term has balls, an empty one none"));
            for (int b = 0; b < balls.size(); ++b) {
                const QString field = termField + QStringLiteral("[%1]").arg(b);
                const QJsonArray ball = r_.array(balls[b], field);
                if (ball.size() != 3)
                    r_.fail(field, QStringLiteral("not [ball array, step, first]"));
                // Molecule j of the term (0-based) uses element step * j + first; with 12 elements
                // and max 4, step 3 and first 2 reach element 11 and pass, while first 3 would
                // need element 12 and fail.
                BallOfMolecule m{set(ball[0], field + QStringLiteral("[0]")),
                                 r_.whole16(ball[1], field + QStringLiteral("[1]"), 0, s_.elements),
                                 r_.whole16(ball[2], field + QStringLiteral("[2]"), 0, s_.elements - 1)};
                // Every molecule the highest coefficient asks for has its ball.
                if (m.step * (settings_.max - 1) + m.first >= s_.elements)
                    r_.fail(field, QStringLiteral("molecule %1 would need element %2 of %3")
                                       .arg(settings_.max).arg(m.step * (settings_.max - 1) + m.first).arg(s_.elements));
                e.molecules[k].push_back(m);
            }
        }
        return e;
    }

    ql::ContentReader r_;
    const ql::WindowContent& content_;
    const BalancerSettings& settings_;
    BallSettings s_;
};

} // namespace

// Reads and checks the balls object for the page; a fault fails through the content reader.
BallSettings readBallSettings(const ql::WindowContent& content, const BalancerSettings& settings)
{
    return BallReader(content, settings).read();
}

// balls_ is read after the base has loaded settings(), whose questions and max the checks use.
BalancingExamples::BalancingExamples()
    : EquationBalancerPage(QStringLiteral("balancingexamples"), kBallsKey),
      balls_(readBallSettings(ql::windowContent(className()), settings()))
{
}

// The balls and letters beyond element 0, hidden copies of it; the letters go to the front.
void BalancingExamples::setUpExtras()
{
    // Starts at 1: element 0 of each array is in the window content already.
    for (int16_t i = 1; i < balls_.elements; ++i) {
        for (const auto& set : balls_.sets)
            loadElement(set.first, i);
        for (const auto& set : balls_.sets)
            loadElement(set.second, i);
        for (const auto& set : balls_.sets)
            control(set.second, i).ZOrder(0);
    }
}

// The balls' colours and letters for the new example, then their places.
void BalancingExamples::layOutExtras()
{
    // The example of the question on show; a set with no look keeps its colours and letters.
    const BallExample& e = balls_.examples[QuestionNumber];
    for (int s = 0; s < static_cast<int>(balls_.sets.size()); ++s) {
        if (!e.looks[s])
            continue;
        for (int16_t i = 0; i < balls_.elements; ++i) {
            shape(balls_.sets[s].first, i).setBackColor(e.looks[s]->fill);
            ql::Label& letter = label(balls_.sets[s].second, i);
            letter.setCaption(e.looks[s]->letter);
            if (e.looks[s]->letterColor)
                letter.setForeColor(*e.looks[s]->letterColor);
        }
    }
    // Without columns the balls and letters keep the places they had.
    if (e.columns.empty())
        return;
    // Rows hang from Label2(0): with its Top 1000, rowsBelow 500 and rowStep 400, the four rows
    // sit at 1500, 1900, 2300 and 2700.
    const ql::Twips top = label(QStringLiteral("Label2"), 0).Top() + balls_.rowsBelow;
    for (const BallColumn& c : e.columns)
        for (int r = 0; r < kRows; ++r)
            shape(balls_.sets[c.set].first, static_cast<int16_t>(c.first + r)).Move(c.left, top + r * balls_.rowStep);
    // Every letter of every set follows its ball by the letter offset, whether or not a column
    // moved that ball.
    for (const auto& set : balls_.sets) {
        for (int16_t i = 0; i < balls_.elements; ++i) {
            const ql::Shape& ball = shape(set.first, i);
            label(set.second, i).Move(ball.Left() + balls_.letterRight, ball.Top() + balls_.letterDown);
        }
    }
}

void BalancingExamples::setballs()
{
    // Everything is hidden first, so only the balls of the current coefficients remain.
    for (int16_t i = 0; i < balls_.elements; ++i)
        for (const auto& set : balls_.sets) {
            shape(set.first, i).setVisible(false);
            label(set.second, i).setVisible(false);
        }
    const BallExample& e = balls_.examples[QuestionNumber];
    for (int16_t k = 0; k < kTerms; ++k) {
        if (e.molecules[k].empty())
            continue;
        const QString caption = label(QStringLiteral("Label5"), k).Caption();
        // An empty coefficient box counts as 1; otherwise Val turns the caption into the molecule
        // count.
        const int n = caption.isEmpty() ? 1 : static_cast<int>(ql::Val(caption));
        for (int j = 0; j < n; ++j) {
            for (const BallOfMolecule& m : e.molecules[k]) {
                // Coefficient 3 with step 2 and first 1 shows elements 1, 3 and 5.
                const auto i = static_cast<int16_t>(m.step * j + m.first);
                shape(balls_.sets[m.set].first, i).setVisible(true);
                label(balls_.sets[m.set].second, i).setVisible(true);
            }
        }
    }
}

QUILLON_WINDOW_CLASS("balancingexamples", BalancingExamples)

} // namespace quillon
