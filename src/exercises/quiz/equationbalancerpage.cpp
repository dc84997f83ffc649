/*
 * Reads a window's "balancer" settings and runs the equation-balancing page on them. The
 * constructor checks the JSON into BalancerSettings once. Form_Load copies the tables, sets the
 * start question, lets the page set up its extras and calls NewQuestion. NewQuestion resets every
 * coefficient to 1 and hides boxes and buttons, then calculate moves to the next question in turn
 * and places formulas, subscripts, arrow and boxes. The Command1 buttons change Coefficients,
 * Label1 judges them and Answer fills them in; each change ends in coefficientsChanged.
 */
#include "equationbalancerpage.h"

#include "frame/pointers.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/numtext.h"

namespace quillon {

namespace {

const QString kFormula = QStringLiteral("Label2");
const QString kSubscript = QStringLiteral("Label4");
const QString kBox = QStringLiteral("Label5");
const QString kButton = QStringLiteral("Command1");
const QString kArrow = QStringLiteral("Line1");
const QString kFeedback = QStringLiteral("Label7");
constexpr int16_t kFeedbackIndex = 1;
constexpr int16_t kReactantsPlus = 4;
constexpr int16_t kProductsPlus = 5;
constexpr int kSubscripts = 5;

// Where the arrow's head strokes start and where the shaft ends, from the arrow's offset.
constexpr ql::Twips kHeadStart = 5880;
constexpr ql::Twips kArrowEnd = 6120;
// The box stands this far left of its formula, the "+" this far left of its box.
constexpr ql::Twips kBoxBeforeFormula = 720;
constexpr ql::Twips kPlusBeforeBox = 480;

// Reads one equation: four terms, each with its right coefficient and formula left, the arrow's x
// and shaft start, and five subscripts. extraKey, when given, is accepted and kept as raw JSON for
// the page.
BalancerQuestion readQuestion(const ql::ContentReader& r, const QJsonValue& v, const QString& at, int16_t max,
                              const char* extraKey)
{
    const QJsonObject o = r.object(v, at);
    std::vector<const char*> keys = {"terms", "right", "formulaLefts", "arrow", "subscripts"};
    if (extraKey)
        keys.push_back(extraKey);
    r.onlyKeys(o, at, keys);
    BalancerQuestion q;
    const QJsonArray terms = r.arrayAt(o, at, "terms", 4);
    const QJsonArray right = r.arrayAt(o, at, "right", 4);
    const QJsonArray lefts = r.arrayAt(o, at, "formulaLefts", 4);
    const QJsonArray arrow = r.arrayAt(o, at, "arrow", 2);
    for (int k = 0; k < 4; ++k) {
        const QString term = at + QStringLiteral(".terms[%1]").arg(k);
        q.terms[k] = r.text(terms[k], term);
        q.right[k] = r.whole(right[k], at + QStringLiteral(".right[%1]").arg(k), 0, max);
        q.formulaLefts[k] = r.twips(lefts[k], at + QStringLiteral(".formulaLefts[%1]").arg(k));
        // An empty term must have coefficient 0, and a present one 1 to max. Terms
        // ["H2","O2","H2O",""] with right [2,1,2,0] pass, while a right of 0 for "O2" fails with
        // the second message.
        if (q.terms[k].isEmpty() != (q.right[k] == 0))
            r.fail(at + QStringLiteral(".right[%1]").arg(k), q.terms[k].isEmpty()
                                                                ? QStringLiteral("an empty term's coefficient is 0")
                                                                : QStringLiteral("a present term's coefficient is 1 to %1").arg(max));
    }
    q.arrowX = r.twips(arrow[0], at + QStringLiteral(".arrow[0]"));
    q.shaftStart = r.twips(arrow[1], at + QStringLiteral(".arrow[1]"));
    const QJsonArray subs = r.arrayAt(o, at, "subscripts", kSubscripts);
    for (int j = 0; j < kSubscripts; ++j) {
        const QString field = at + QStringLiteral(".subscripts[%1]").arg(j);
        const QJsonArray s = r.array(subs[j], field);
        // A subscript is either a caption alone, which leaves the label's left as designed, or a
        // caption, a term 0 to 3 and an offset from that term's formula left.
        if (s.size() != 1 && s.size() != 3)
            r.fail(field, QStringLiteral("not [caption] or [caption, term, offset]"));
        q.subscripts[j].caption = r.text(s[0], field + QStringLiteral("[0]"));
        if (s.size() == 3) {
            q.subscripts[j].term = r.whole(s[1], field + QStringLiteral("[1]"), 0, 3);
            q.subscripts[j].offset = r.twips(s[2], field + QStringLiteral("[2]"));
        }
    }
    if (extraKey)
        q.extra = o.value(QLatin1String(extraKey));
    return q;
}

} // namespace

BalancerSettings readBalancerSettings(const ql::WindowContent& content, const char* extraKey)
{
    const ql::ContentReader r(content, QStringLiteral("balancer"));
    const QJsonObject& b = content.balancer;
    // An empty balancer object fails here, before any key is read.
    if (b.isEmpty())
        r.fail({}, QStringLiteral("is missing"));
    std::vector<const char*> keys = {"max", "boxAtOne", "questions"};
    if (extraKey)
        keys.push_back(extraKey);
    r.onlyKeys(b, {}, keys);
    BalancerSettings s;
    // max is both the highest value a + button reaches and the upper bound of every right
    // coefficient.
    s.max = r.whole(r.required(b, {}, "max"), QStringLiteral("max"), 2, 9);
    s.boxAtOne = r.choice<BoxAtOne>(r.required(b, {}, "boxAtOne"), QStringLiteral("boxAtOne"), {{"hidden", BoxAtOne::Hidden}, {"empty", BoxAtOne::Empty}});
    const QJsonArray questions = r.arrayAt(b, {}, "questions");
    // The count is limited so that questioninput's copy into the fixed-size tables, indexed by
    // question, stays in range.
    if (questions.isEmpty() || questions.size() > EquationBalancerPage::kTableSize)
        r.fail(QStringLiteral("questions"), QStringLiteral("1 to %1 equations").arg(EquationBalancerPage::kTableSize));
    for (int q = 0; q < questions.size(); ++q)
        s.questions.push_back(readQuestion(r, questions[q], QStringLiteral("questions[%1]").arg(q), s.max, extraKey));
    // At the top level the extra key is required. In a question it may be absent, and then extra
    // holds an undefined JSON value.
    if (extraKey)
        s.extra = r.required(b, {}, extraKey);
    return s;
}

EquationBalancerPage::EquationBalancerPage(QString className, const char* extraKey)
    : PageWindow(className, {}, NavLayout{"Label3", 0, 3, 4}),
      settings_(readBalancerSettings(ql::windowContent(className), extraKey))
{
    onIndexed(QStringLiteral("Command1_Click"), [this](int16_t i) { Command1_Click(i); });
    onPlain(QStringLiteral("Label1_Click"), [this] { Label1_Click(); });
    for (const char* hover : {"Command1_MouseMove", "Label1_MouseMove", "Label3_MouseMove"})
        onPlain(QString::fromLatin1(hover), [this] { showHandPointer(*this); });
}

void EquationBalancerPage::Form_Load()
{
    PageWindow::Form_Load();
    showBar(BarPicture::GreyNoArrow);
    questioninput();
    // calculate advances before it shows anything, so the start value names the question before
    // the first; a start of -1 shows question 0 first.
    QuestionNumber = startQuestion();
    setUpExtras();
    NewQuestion();
}

void EquationBalancerPage::navButtonClicked(int16_t index)
{
    // Indices 0, 3 and 4 of Label3 are the navigation buttons handled by the layout; only 1 and 2
    // act here.
    if (index == 1)
        NewQuestion();
    else if (index == 2)
        Answer();
}

void EquationBalancerPage::questioninput()
{
    for (int q = 0; q < questionCount(); ++q) {
        for (int k = 0; k < kTerms; ++k) {
            TermFormulas[k][q] = settings_.questions[q].terms[k];
            RightCoefficients[k][q] = settings_.questions[q].right[k];
        }
    }
}

const BalancerQuestion& EquationBalancerPage::question() const { return settings_.questions[QuestionNumber]; }

// A term counts as present when its formula label has text, which holds only after calculate has
// written the captions.
bool EquationBalancerPage::termPresent(int k) { return !label(kFormula, static_cast<int16_t>(k)).Caption().isEmpty(); }

void EquationBalancerPage::calculate()
{
    // beforeQuestion runs while QuestionNumber still names the old question.
    beforeQuestion();
    // The questions go round in order: with 3 questions, question 2 is followed by question 0.
    QuestionNumber = (QuestionNumber + 1) % questionCount();
    const BalancerQuestion& q = question();
    for (int16_t k = 0; k < kTerms; ++k) {
        label(kFormula, k).setCaption(TermFormulas[k][QuestionNumber]);
        label(kFormula, k).setLeft(q.formulaLefts[k]);
    }
    for (int16_t j = 0; j < kSubscripts; ++j) {
        const Subscript& s = q.subscripts[j];
        ql::Label& digit = label(kSubscript, j);
        digit.setCaption(s.caption);
        // Only subscripts given a term are moved, to that term's formula left plus the offset; a
        // formula at 2400 with offset 300 puts the digit at 2700.
        if (s.term >= 0)
            digit.setLeft(q.formulaLefts[s.term] + s.offset);
    }
    // layOutExtras runs after the formulas and subscripts are placed, so the page can position its
    // extras from them.
    layOutExtras();

    // The shaft runs from shaftStart to arrowX + 6120, and both head strokes run from arrowX +
    // 5880 to the same end. With arrowX 600, the strokes span 6480 to 6720.
    const ql::Twips x = q.arrowX;
    line(kArrow, 0).setX1(q.shaftStart);
    line(kArrow, 0).setX2(x + kArrowEnd);
    for (int16_t stroke : {1, 2}) {
        line(kArrow, stroke).setX1(x + kHeadStart);
        line(kArrow, stroke).setX2(x + kArrowEnd);
    }
    placeTerms();
}

// Boxes and buttons under the formulas; boxes, plus buttons and "+" signs shown for the
// present terms, minus buttons hidden.
void EquationBalancerPage::placeTerms()
{
    // Each box stands 720 left of its formula, and both of its buttons share its left; a formula
    // at 3000 gives a box at 2280, with the "+" before it at 1800. Absent terms keep the hidden
    // state NewQuestion gave them.
    for (int16_t i = 0; i < kTerms; ++i) {
        ql::Label& box = label(kBox, i);
        box.setLeft(label(kFormula, i).Left() - kBoxBeforeFormula);
        command(kButton, static_cast<int16_t>(2 * i)).setLeft(box.Left());
        command(kButton, static_cast<int16_t>(2 * i + 1)).setLeft(box.Left());
        label(kFormula, kReactantsPlus).setLeft(label(kBox, 1).Left() - kPlusBeforeBox);
        label(kFormula, kProductsPlus).setLeft(label(kBox, 3).Left() - kPlusBeforeBox);
        if (termPresent(i)) {
            if (i == 1)
                label(kFormula, kReactantsPlus).setVisible(true);
            if (i == 3)
                label(kFormula, kProductsPlus).setVisible(true);
            box.setVisible(true);
            command(kButton, static_cast<int16_t>(2 * i)).setVisible(true);
            // Every coefficient starts at 1 here, so only the + button is offered.
            command(kButton, static_cast<int16_t>(2 * i + 1)).setVisible(false);
        }
    }
}

void EquationBalancerPage::showTermState(int k)
{
    const int16_t v = Coefficients[k];
    const auto i = static_cast<int16_t>(k);
    // + shows below max and − above 1, so at max 4 a term at 4 shows only −. A box at 1 shows only
    // when boxAtOne is "empty".
    command(kButton, static_cast<int16_t>(2 * i)).setVisible(v < settings_.max);
    command(kButton, static_cast<int16_t>(2 * i + 1)).setVisible(v > 1);
    label(kBox, i).setVisible(v > 1 || settings_.boxAtOne == BoxAtOne::Empty);
}

// Each box reads its coefficient, empty for 1; a 0 leaves the caption as it is.
void EquationBalancerPage::writeCaptions()
{
    for (int16_t i = 0; i < kTerms; ++i) {
        if (Coefficients[i] > 1)
            label(kBox, i).setCaption(ql::StrNoBlank(Coefficients[i]));
        else if (Coefficients[i] == 1)
            label(kBox, i).setCaption(QString());
    }
}

void EquationBalancerPage::Command1_Click(int16_t index)
{
    // Even indices are + and odd indices are −, with k = index / 2; index 5 lowers term 2. Indices
    // beyond the eight buttons are ignored.
    if (index < 0 || index >= 2 * kTerms)
        return;
    const int k = index / 2;
    // The verdict is hidden because it no longer matches the changed coefficients.
    label(kFeedback, kFeedbackIndex).setVisible(false);
    if (index % 2 == 0) {
        if (Coefficients[k] < settings_.max)
            ++Coefficients[k];
    } else if (Coefficients[k] > 1) {
        --Coefficients[k];
    }
    showTermState(k);
    writeCaptions();
    coefficientsChanged();
}

void EquationBalancerPage::Label1_Click()
{
    bool right = true;
    for (int16_t k = 0; k < kTerms; ++k) {
        // Absent terms are set to 0, matching the right coefficient of 0 that the settings require
        // for an empty term, so they never spoil the comparison.
        if (!termPresent(k))
            Coefficients[k] = 0;
        right = right && Coefficients[k] == RightCoefficients[k][QuestionNumber];
    }
    ql::Label& feedback = label(kFeedback, kFeedbackIndex);
    feedback.setCaption(right ? QStringLiteral("Correct, Well Done!") : QStringLiteral("Wrong, Try Again."));
    feedback.setVisible(true);
}

void EquationBalancerPage::NewQuestion()
{
    for (int16_t i = 0; i < kTerms; ++i) {
        Coefficients[i] = 1;
        label(kBox, i).setCaption(QString());
    }
    for (int16_t i = 0; i < kTerms; ++i) {
        label(kBox, i).setVisible(false);
        command(kButton, static_cast<int16_t>(2 * i)).setVisible(false);
        command(kButton, static_cast<int16_t>(2 * i + 1)).setVisible(false);
    }
    label(kFormula, kReactantsPlus).setVisible(false);
    label(kFormula, kProductsPlus).setVisible(false);
    label(kFeedback, kFeedbackIndex).setVisible(false);
    calculate();
    coefficientsChanged();
}

void EquationBalancerPage::Answer()
{
    label(kFeedback, kFeedbackIndex).setVisible(false);
    for (int16_t k = 0; k < kTerms; ++k) {
        // Every coefficient is written, including the 0 of an absent term; those boxes stay hidden
        // because showTermState is called only for present terms.
        Coefficients[k] = RightCoefficients[k][QuestionNumber];
        label(kBox, k).setCaption(ql::StrNoBlank(Coefficients[k]));
    }
    for (int16_t k = 0; k < kTerms; ++k) {
        if (!termPresent(k))
            continue;
        // With boxAtOne "empty", a coefficient of 1 shows as an empty box. With "hidden",
        // showTermState hides that box instead.
        if (Coefficients[k] == 1 && settings_.boxAtOne == BoxAtOne::Empty)
            label(kBox, k).setCaption(QString());
        showTermState(k);
    }
    coefficientsChanged();
}

} // namespace quillon
