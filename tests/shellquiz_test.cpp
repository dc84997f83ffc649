// The two shell-diagram quizzes, page 79 (atoms) and page 88 (ions), worked through their
// windows: every particle drawn and named, judging, the flash, the levels, the buttons.
#include "course_fixture.h"

#include "exercises/quiz/shellquizpage.h"
#include "platform/random.h"

#include <QSet>
#include <functional>

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kAtomPage = 79;
constexpr int kIonPage = 88;

const QString kCorrect = QStringLiteral("Correct, Well Done!");
const QString kWrong = QStringLiteral("Wrong, Try Again.");
const QColor kYellow(255, 255, 0), kBlack(0, 0, 0);

// Hydrogen to calcium, by atomic number - 1.
const std::vector<std::pair<QString, QString>> kAtoms = {
    {"H", "1"},       {"He", "2"},      {"Li", "2,1"},    {"Be", "2,2"},    {"B", "2,3"},
    {"C", "2,4"},     {"N", "2,5"},     {"O", "2,6"},     {"F", "2,7"},     {"Ne", "2,8"},
    {"Na", "2,8,1"},  {"Mg", "2,8,2"},  {"Al", "2,8,3"},  {"Si", "2,8,4"},  {"P", "2,8,5"},
    {"S", "2,8,6"},   {"Cl", "2,8,7"},  {"Ar", "2,8,8"},  {"K", "2,8,8,1"}, {"Ca", "2,8,8,2"},
};

struct Ion {
    const char* symbol;
    const char* configuration;
    const char* charge;
    int shells;
    int electrons; // drawn, crosses included
    std::vector<int16_t> crosses;
};
const std::vector<Ion> kIons = {
    {"H", "", "+", 0, 0, {}},          {"Li", "2", "+", 1, 2, {}},     {"Be", "2", "2+", 1, 2, {}},
    {"O", "2,8", "2-", 2, 10, {2, 6}}, {"F", "2,8", "-", 2, 10, {2}},  {"Na", "2,8", "+", 2, 10, {}},
    {"Mg", "2,8", "2+", 2, 10, {}},    {"Al", "2,8", "3+", 2, 10, {}}, {"S", "2,8,8", "2-", 3, 18, {10, 14}},
    {"Cl", "2,8,8", "-", 3, 18, {10}}, {"K", "2,8,8", "+", 3, 18, {}}, {"Ca", "2,8,8", "2+", 3, 18, {}},
};
const Ion* ionBySymbol(const QString& symbol)
{
    for (const Ion& ion : kIons)
        if (symbol == QLatin1String(ion.symbol))
            return &ion;
    return nullptr;
}

ql::Label& lbl(ql::Form& page, const char* name, int index) { return page.label(QString::fromLatin1(name), static_cast<int16_t>(index)); }
ql::Label& button(ql::Form& page, int i) { return lbl(page, "Label3", i); }
ql::Label& feedback(ql::Form& page) { return lbl(page, "Label7", 1); }
ql::Timer& flash(ql::Form& page) { return page.timer(QStringLiteral("Timer1")); }
bool visible(ql::Form& page, const char* name, int index) { return page.control(QString::fromLatin1(name), static_cast<int16_t>(index)).Visible(); }

void newQuestion(ql::Form& page) { Pupil(page).click(button(page, 1)); }
void pressAnswer(ql::Form& page) { Pupil(page).click(button(page, 2)); }

// The visible elements of a control array among 0..count-1.
std::vector<int> shownOf(ql::Form& page, const char* name, int count)
{
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (visible(page, name, i))
            out.push_back(i);
    return out;
}
std::vector<int> upTo(int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        out.push_back(i);
    return out;
}

class ShellQuiz : public CourseTest {
protected:
    // New Question under a seed of its own: the same seed draws the same question again.
    void drawWith(ql::Form& page, uint64_t seed)
    {
        ql::setFixedSeed(seed);
        newQuestion(page);
    }
    // The slot that "Answer" makes flash: after the first tick its text is black.
    static int flashingSlot(ql::Form& page, const char* text)
    {
        pressAnswer(page);
        flash(page).fire();
        int found = -1;
        for (int k = 0; k < 3; ++k) {
            if (lbl(page, text, k).ForeColor() == kBlack) {
                EXPECT_EQ(found, -1) << "two slots flash";
                found = k;
            } else {
                EXPECT_EQ(lbl(page, text, k).ForeColor(), kYellow);
            }
        }
        return found;
    }
    // A right click, wrong clicks before it and after it: judged until the flash starts,
    // ignored after. `click` presses somewhere on slot k.
    static void judge(ql::Form& page, int right, const std::function<void(int)>& click)
    {
        const int wrong1 = (right + 1) % 3, wrong2 = (right + 2) % 3;
        click(wrong1);
        EXPECT_TRUE(feedback(page).Visible());
        EXPECT_EQ(feedback(page).Caption(), kWrong);
        click(wrong2);
        EXPECT_EQ(feedback(page).Caption(), kWrong) << "judged again";
        EXPECT_FALSE(flash(page).Enabled());
        click(right);
        EXPECT_EQ(feedback(page).Caption(), kCorrect);
        EXPECT_TRUE(flash(page).Enabled());
        click(wrong1);
        EXPECT_EQ(feedback(page).Caption(), kCorrect) << "ignored while the answer flashes";
    }
};

} // namespace

// Every atom from hydrogen to calcium comes up: one dot per electron in the places of its
// shells, the shells it occupies, and three different atoms to choose from, the right one
// judged right and flashing.
TEST_F(ShellQuiz, EveryAtomIsDrawnAndNamed)
{
    ql::Form& page = openPage(kAtomPage);
    ASSERT_TRUE(lbl(page, "Label1", 0).Caption().size() > 0) << "the page opens with a question";
    QSet<int> seen;
    std::array<int, 3> rightInSlot{};
    for (uint64_t seed = 1; seed < 3000 && seen.size() < 20; ++seed) {
        drawWith(page, seed);
        const std::vector<int> dots = shownOf(page, "Shape2", 20);
        const int electrons = static_cast<int>(dots.size());
        ASSERT_GE(electrons, 1);
        ASSERT_EQ(dots, upTo(electrons));
        const int number = electrons - 1;
        if (seen.contains(number))
            continue;
        seen.insert(number);
        SCOPED_TRACE(kAtoms[static_cast<size_t>(number)].first.toStdString());
        EXPECT_TRUE(visible(page, "Shape1", 0));
        EXPECT_TRUE(visible(page, "Shape1", 1));
        EXPECT_EQ(visible(page, "Shape1", 2), number > 1);
        EXPECT_EQ(visible(page, "Shape1", 3), number > 9);
        EXPECT_EQ(visible(page, "Shape1", 4), number > 17);

        QSet<QString> offered;
        for (int k = 0; k < 3; ++k)
            offered.insert(lbl(page, "Label1", k).Caption());
        EXPECT_EQ(offered.size(), 3) << "three different atoms";
        for (const QString& caption : offered) {
            bool known = false;
            for (const auto& [symbol, configuration] : kAtoms)
                known = known || caption == symbol + QStringLiteral("  ") + configuration;
            EXPECT_TRUE(known) << caption.toStdString();
        }
        const int right = flashingSlot(page, "Label1");
        ASSERT_GE(right, 0);
        ++rightInSlot[static_cast<size_t>(right)];
        const auto& [symbol, configuration] = kAtoms[static_cast<size_t>(number)];
        EXPECT_EQ(lbl(page, "Label1", right).Caption(), symbol + QStringLiteral("  ") + configuration);
        EXPECT_FALSE(feedback(page).Visible()) << "Answer does not say Correct";

        drawWith(page, seed);
        judge(page, right, [&](int k) { Pupil(page).click(lbl(page, "Label1", k)); });
    }
    EXPECT_EQ(seen.size(), 20);
    for (int n : rightInSlot)
        EXPECT_GT(n, 0) << "the right atom stands in every slot";
}

// The first dot of hydrogen sits on top of the first shell; New Question takes away the
// dots and shells of a bigger atom before it draws.
TEST_F(ShellQuiz, NewQuestionClearsTheLastDiagram)
{
    ql::Form& page = openPage(kAtomPage);
    uint64_t calcium = 0, hydrogen = 0;
    for (uint64_t seed = 1; seed < 3000 && (!calcium || !hydrogen); ++seed) {
        drawWith(page, seed);
        const size_t dots = shownOf(page, "Shape2", 20).size();
        if (dots == 20 && !calcium)
            calcium = seed;
        if (dots == 1 && !hydrogen)
            hydrogen = seed;
    }
    ASSERT_TRUE(calcium && hydrogen);
    drawWith(page, calcium);
    drawWith(page, hydrogen);
    EXPECT_EQ(shownOf(page, "Shape2", 20), std::vector<int>{0});
    EXPECT_EQ(shownOf(page, "Shape1", 5), (std::vector<int>{0, 1}));
    const ql::Shape& dot = page.shape(QStringLiteral("Shape2"), 0);
    const ql::Shape& shell = page.shape(QStringLiteral("Shape1"), 1);
    EXPECT_FLOAT_EQ(dot.Left() + dot.Width() / 2, shell.Left() + shell.Width() / 2) << "centred over the shell";
    EXPECT_FLOAT_EQ(dot.Top() + dot.Height() / 2, shell.Top()) << "on the shell's top";
}

// The flash: black and yellow, tick by tick, on the right answer only, until New Question.
TEST_F(ShellQuiz, RightAnswerFlashesBlackAndYellow)
{
    const struct {
        int page;
        std::vector<const char*> texts; // what flashes in a slot
    } cases[] = {{kAtomPage, {"Label1"}}, {kIonPage, {"Label8", "Label9", "Label10"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        ql::Form& page = openPage(c.page);
        drawWith(page, 42);
        const int right = flashingSlot(page, c.texts.front()); // first tick: black
        ASSERT_GE(right, 0);
        for (const QColor& expected : {kYellow, kBlack, kYellow}) {
            flash(page).fire();
            for (int k = 0; k < 3; ++k)
                for (const char* text : c.texts)
                    EXPECT_EQ(lbl(page, text, k).ForeColor(), k == right ? expected : kYellow) << text << k;
        }
        flash(page).fire(); // black
        newQuestion(page);
        EXPECT_FALSE(flash(page).Enabled());
        for (int k = 0; k < 3; ++k)
            for (const char* text : c.texts)
                EXPECT_EQ(lbl(page, text, k).ForeColor(), kYellow);
        EXPECT_EQ(flashingSlot(page, c.texts.front()), right) << "the next flash starts black again";
        if (c.page == kIonPage)
            EXPECT_EQ(lbl(page, "Label1", right).BackColor(), kBlack) << "the box does not flash";
        Pupil(page).click(button(page, 0));
        settle();
    }
}

// "Answer" hides a feedback line that shows.
TEST_F(ShellQuiz, AnswerHidesTheFeedback)
{
    for (int p : {kAtomPage, kIonPage}) {
        SCOPED_TRACE(p);
        ql::Form& page = openPage(p);
        drawWith(page, 5);
        const int right = flashingSlot(page, p == kAtomPage ? "Label1" : "Label9");
        drawWith(page, 5);
        Pupil(page).click(lbl(page, "Label1", (right + 1) % 3));
        ASSERT_TRUE(feedback(page).Visible());
        pressAnswer(page);
        EXPECT_FALSE(feedback(page).Visible());
        EXPECT_TRUE(flash(page).Enabled());
        Pupil(page).click(button(page, 0));
        settle();
    }
}

// A level option draws a new question: "Level 2" names the atoms by symbol alone.
TEST_F(ShellQuiz, LevelsOfTheAtomQuiz)
{
    ql::Form& page = openPage(kAtomPage);
    drawWith(page, 9);
    const int right = flashingSlot(page, "Label1");
    drawWith(page, 9);
    Pupil(page).click(lbl(page, "Label1", right));
    ASSERT_TRUE(flash(page).Enabled());

    Pupil(page).click(page.control(QStringLiteral("Option1"), 1));
    EXPECT_TRUE(page.option(QStringLiteral("Option1"), 1).Value());
    EXPECT_FALSE(flash(page).Enabled()) << "a level option is a New Question";
    EXPECT_FALSE(feedback(page).Visible());
    for (int k = 0; k < 3; ++k) {
        const QString caption = lbl(page, "Label1", k).Caption();
        bool symbol = false;
        for (const auto& atom : kAtoms)
            symbol = symbol || caption == atom.first;
        EXPECT_TRUE(symbol) << caption.toStdString();
    }
    Pupil(page).click(page.control(QStringLiteral("Option1"), 0));
    EXPECT_TRUE(lbl(page, "Label1", 0).Caption().contains(QStringLiteral("  ")));
}

// Every ion comes up in its brackets: its charge large, its shells, its dots, a cross in
// place of each gained electron's dot, and the three answer slots laid out by the level.
TEST_F(ShellQuiz, EveryIonIsDrawnInBrackets)
{
    ql::Form& page = openPage(kIonPage);
    QSet<QString> seen;
    for (uint64_t seed = 1; seed < 3000 && seen.size() < 12; ++seed) {
        drawWith(page, seed);
        const QString bigCharge = lbl(page, "Label7", 0).Caption();
        const int right = flashingSlot(page, "Label9");
        ASSERT_GE(right, 0);
        const QString symbol = lbl(page, "Label9", right).Caption();
        if (seen.contains(symbol))
            continue;
        seen.insert(symbol);
        SCOPED_TRACE(symbol.toStdString());
        const Ion* ion = ionBySymbol(symbol);
        ASSERT_NE(ion, nullptr);
        EXPECT_TRUE(visible(page, "Label7", 0));
        EXPECT_EQ(bigCharge, QString::fromLatin1(ion->charge));
        EXPECT_EQ(lbl(page, "Label8", right).Caption(), bigCharge);
        EXPECT_EQ(lbl(page, "Label10", right).Caption(), QString::fromLatin1(ion->configuration));
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(page.line(QStringLiteral("Line1"), static_cast<int16_t>(i)).Visible());
        EXPECT_EQ(shownOf(page, "Shape1", 4), upTo(ion->shells + 1)) << "nucleus and shells";

        std::vector<int> dots = upTo(ion->electrons);
        for (int16_t c : ion->crosses)
            dots.erase(std::find(dots.begin(), dots.end(), c));
        EXPECT_EQ(shownOf(page, "Shape2", 18), dots);
        EXPECT_EQ(shownOf(page, "Label2", 2), upTo(static_cast<int>(ion->crosses.size())));
        for (size_t c = 0; c < ion->crosses.size(); ++c) {
            const ql::Label& cross = lbl(page, "Label2", static_cast<int>(c));
            const ql::Shape& dot = page.shape(QStringLiteral("Shape2"), ion->crosses[c]);
            EXPECT_EQ(cross.Caption(), QStringLiteral("X"));
            EXPECT_FLOAT_EQ(cross.Left(), dot.Left());
            EXPECT_FLOAT_EQ(cross.Top(), dot.Top() - 60);
        }

        QSet<QString> offered;
        for (int k = 0; k < 3; ++k) {
            const ql::Twips box = lbl(page, "Label1", k).Left();
            EXPECT_FLOAT_EQ(lbl(page, "Label9", k).Left(), box + 240);
            EXPECT_FLOAT_EQ(lbl(page, "Label8", k).Left(), box + 960);
            EXPECT_FLOAT_EQ(lbl(page, "Label10", k).Left(), box + 1440);
            const Ion* named = ionBySymbol(lbl(page, "Label9", k).Caption());
            ASSERT_NE(named, nullptr);
            EXPECT_EQ(lbl(page, "Label8", k).Caption(), QString::fromLatin1(named->charge));
            EXPECT_EQ(lbl(page, "Label10", k).Caption(), QString::fromLatin1(named->configuration));
            offered.insert(QString::fromLatin1(named->symbol));
        }
        EXPECT_EQ(offered.size(), 3) << "three different ions";

        // The symbol, the charge or the configuration of a slot is judged as its box.
        drawWith(page, seed);
        const char* parts[] = {"Label9", "Label10", "Label8", "Label1"};
        int turn = 0;
        judge(page, right, [&](int k) { Pupil(page).click(lbl(page, parts[turn++ % 4], k)); });
    }
    EXPECT_EQ(seen.size(), 12);
}

// At "Level 2" the configurations go and symbol and charge move to the middle of the slot.
TEST_F(ShellQuiz, LevelTwoOfTheIonQuiz)
{
    ql::Form& page = openPage(kIonPage);
    Pupil(page).click(page.control(QStringLiteral("Option1"), 1));
    ASSERT_TRUE(page.option(QStringLiteral("Option1"), 1).Value());
    for (int k = 0; k < 3; ++k) {
        const ql::Twips box = lbl(page, "Label1", k).Left();
        EXPECT_TRUE(lbl(page, "Label10", k).Caption().isEmpty());
        EXPECT_FLOAT_EQ(lbl(page, "Label9", k).Left(), box + 720);
        EXPECT_FLOAT_EQ(lbl(page, "Label8", k).Left(), box + 1440);
        EXPECT_NE(ionBySymbol(lbl(page, "Label9", k).Caption()), nullptr);
    }
}

// The hand over the answers and buttons, no highlight; the arrow over the bare window.
TEST_F(ShellQuiz, HoverShowsTheHandOnly)
{
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    for (int p : {kAtomPage, kIonPage}) {
        ql::Form& page = openPage(p);
        Pupil(page).hover(lbl(page, "Label1", 2));
        EXPECT_EQ(page.MouseIcon(), hand);
        Pupil(page).moveTo(14000, 6000);
        EXPECT_TRUE(page.MouseIcon().isEmpty());
        Pupil(page).hover(button(page, 2));
        EXPECT_EQ(page.MouseIcon(), hand);
        EXPECT_EQ(button(page, 2).BackStyle(), 1) << "as designed, opaque";
        Pupil(page).click(button(page, 0));
        settle();
    }
}

// The draw over every outcome of its four numbers: the question and both distractors in
// the table and all different, the first distractor one of the next n - 2 particles along
// the cycle, the slot 0 to 2.
TEST(ShellQuizDraw, EveryOutcomeNamesThreeDifferentParticles)
{
    for (int n : {20, 12}) {
        SCOPED_TRACE(n);
        // Numbers near both ends of each interval that gives one integer part.
        auto within = [](int k, int parts) { return std::vector<double>{(k + 0.001) / parts, (k + 0.999) / parts}; };
        for (int q = 0; q < n; ++q) {
            QSet<int> firsts;
            for (int a = 1; a <= n - 2; ++a) {
                for (int b = 1; b <= n - 1 - a; ++b) {
                    for (int slot = 0; slot < 3; ++slot) {
                        for (double r1 : within(q, n))
                            for (double r2 : within(a - 1, n - 2))
                                for (double r3 : within(b - 1, n - 1 - a))
                                    for (double r4 : within(slot, 3)) {
                                        const ShellQuizDraw d = drawShellQuiz(n, r1, r2, r3, r4);
                                        ASSERT_EQ(d.question, q);
                                        ASSERT_EQ(d.slot, slot);
                                        ASSERT_EQ(d.firstDistractor, (q + a) % n);
                                        ASSERT_EQ(d.secondDistractor, (q + a + b) % n);
                                        ASSERT_TRUE(d.firstDistractor != q && d.secondDistractor != q && d.firstDistractor != d.secondDistractor);
                                        firsts.insert(d.firstDistractor);
                                    }
                    }
                }
            }
            EXPECT_EQ(firsts.size(), n - 2);
            EXPECT_FALSE(firsts.contains((q + n - 1) % n)) << "never the particle just before";
        }
    }
}
