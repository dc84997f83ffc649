// Page 27, the substance quiz, worked as a pupil works it: every question answered right
// and wrong, the flash ticked by hand, "Answer" and "New Question" pressed, the page left
// and opened again.
#include "course_fixture.h"

#include "platform/color.h"
#include "platform/random.h"

#include <QSet>

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kPage = 27;
enum Answer : int16_t { Element = 0, Compound = 1, Mixture = 2 };

// The fifteen questions and their answers.
const std::vector<std::pair<QString, Answer>> kStatements = {
    {"All the atoms are the same.", Element},
    {"Contains two or more substance that are not chemically bonded together.", Mixture},
    {"More than one type of atom chemically bonded together.", Compound},
    {"All the molecules are formed from the same single type of atom.", Element},
    {"Contains more than one type of molecule.", Mixture},
    {"The molecules are all the same, but contain more than one type of atom.", Compound},
};
const std::vector<std::pair<QString, Answer>> kPictures = {
    {"Images\\element1.jpg", Element},   {"Images\\mixture1.jpg", Mixture},   {"Images\\element2.jpg", Element},
    {"Images\\compound1.jpg", Compound}, {"Images\\compound2.jpg", Compound}, {"Images\\compound3.jpg", Compound},
    {"Images\\mixture2.jpg", Mixture},   {"Images\\mixture3.jpg", Mixture},   {"Images\\element3.jpg", Element},
};
const QString kStatementPrompt = QStringLiteral("Which type of substance does the statement below refer to?");
const QString kPicturePrompt = QStringLiteral("Which type of substance does the picture below represent?");
const QString kCorrect = QStringLiteral("Correct, Well Done!");
const QString kWrong = QStringLiteral("Wrong, Try Again.");
const QColor kYellow(255, 255, 0), kWhite(255, 255, 255);

ql::Label& answerLabel(ql::Form& page, int16_t slot) { return page.label(QStringLiteral("Label1"), slot); }
ql::Label& button(ql::Form& page, int16_t i) { return page.label(QStringLiteral("Label3"), i); }
ql::Label& feedback(ql::Form& page) { return page.label(QStringLiteral("Label7"), 1); }
ql::Label& statement(ql::Form& page) { return page.label(QStringLiteral("Label7"), 0); }
ql::Label& prompt(ql::Form& page) { return page.label(QStringLiteral("Label7"), 3); }
ql::Image& picture(ql::Form& page) { return page.image(QStringLiteral("Image1")); }
ql::Timer& flash(ql::Form& page) { return page.timer(QStringLiteral("Timer1")); }

void newQuestion(ql::Form& page) { Pupil(page).click(button(page, 1)); }
void pressAnswer(ql::Form& page) { Pupil(page).click(button(page, 2)); }
void clickSlot(ql::Form& page, int16_t slot) { Pupil(page).click(answerLabel(page, slot)); }

// What the page asks now, and its right answer, read off the window; -1 if it is none of
// the fifteen or shows both or neither.
struct Shown {
    QString question;
    int answer = -1;
    bool isPicture = false;
};
Shown shownQuestion(ql::Form& page)
{
    const bool text = statement(page).Visible(), pic = picture(page).Visible();
    if (text == pic)
        return {};
    const auto& table = text ? kStatements : kPictures;
    const QString asked = text ? statement(page).Caption() : picture(page).picture().path();
    for (const auto& [q, a] : table)
        if (q == asked)
            return {q, a, pic};
    return {asked, -1, pic};
}

std::vector<QColor> colours(ql::Form& page)
{
    return {answerLabel(page, 0).ForeColor(), answerLabel(page, 1).ForeColor(), answerLabel(page, 2).ForeColor()};
}

class CompoundsQuiz : public CourseTest {
protected:
    // Draws with a new seed until the page asks a question that `want` accepts.
    Shown drawUntil(ql::Form& page, const std::function<bool(const Shown&)>& want)
    {
        for (int i = 0; i < 500; ++i) {
            ql::setFixedSeed(++seed_);
            newQuestion(page);
            const Shown s = shownQuestion(page);
            if (want(s))
                return s;
        }
        ADD_FAILURE() << "no such question drawn";
        return {};
    }
    uint64_t seed_ = 1000;
};

} // namespace

// Every one of the fifteen questions comes up, with its prompt, and is judged by its answer.
TEST_F(CompoundsQuiz, EveryQuestionIsAskedAndJudgedByItsAnswer)
{
    ql::Form& page = openPage(kPage);
    QSet<QString> seen;
    for (int draw = 0; draw < 2000 && seen.size() < 15; ++draw) {
        ql::setFixedSeed(static_cast<uint64_t>(draw));
        newQuestion(page);
        const Shown s = shownQuestion(page);
        ASSERT_GE(s.answer, 0) << "asked: " << s.question.toStdString();
        EXPECT_EQ(prompt(page).Caption(), s.isPicture ? kPicturePrompt : kStatementPrompt);
        if (s.isPicture)
            EXPECT_FALSE(picture(page).picture().isEmpty()) << "the picture lies beside the program";
        if (seen.contains(s.question))
            continue;
        seen.insert(s.question);
        SCOPED_TRACE(s.question.toStdString());
        const auto right = static_cast<int16_t>(s.answer);
        const auto wrong = static_cast<int16_t>((right + 1) % 3);
        clickSlot(page, wrong);
        EXPECT_TRUE(feedback(page).Visible());
        EXPECT_EQ(feedback(page).Caption(), kWrong);
        EXPECT_FALSE(flash(page).Enabled());
        clickSlot(page, right);
        EXPECT_EQ(feedback(page).Caption(), kCorrect);
        EXPECT_TRUE(flash(page).Enabled());
    }
    EXPECT_EQ(seen.size(), 15);
}

// The right answer flashes white and yellow, one colour per tick; a wrong click during the
// flash is still judged and the flash goes on; New Question ends it.
TEST_F(CompoundsQuiz, RightAnswerFlashesWhiteAndYellowUntilNewQuestion)
{
    ql::Form& page = openPage(kPage);
    const Shown s = drawUntil(page, [](const Shown& s) { return s.answer >= 0; });
    const auto right = static_cast<int16_t>(s.answer);
    const auto other = static_cast<int16_t>((right + 2) % 3);
    EXPECT_EQ(flash(page).Interval(), 200);
    clickSlot(page, right);
    ASSERT_TRUE(flash(page).Enabled());
    EXPECT_EQ(colours(page), std::vector<QColor>(3, kYellow)) << "nothing changes before the first tick";
    for (const QColor& expected : {kWhite, kYellow, kWhite}) {
        flash(page).fire();
        for (int16_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(answerLabel(page, slot).ForeColor(), slot == right ? expected : kYellow) << slot;
    }
    clickSlot(page, other);
    EXPECT_EQ(feedback(page).Caption(), kWrong);
    EXPECT_TRUE(flash(page).Enabled()) << "a wrong click does not stop the flash";

    newQuestion(page);
    EXPECT_FALSE(flash(page).Enabled());
    EXPECT_FALSE(feedback(page).Visible());
    EXPECT_EQ(colours(page), std::vector<QColor>(3, kYellow));
    // The next flash starts with white again.
    pressAnswer(page);
    flash(page).fire();
    EXPECT_EQ(answerLabel(page, static_cast<int16_t>(shownQuestion(page).answer)).ForeColor(), kWhite);
}

// "Answer" starts the flash and leaves the feedback line as it is; pressed twice it changes
// nothing more.
TEST_F(CompoundsQuiz, AnswerFlashesAndKeepsTheFeedback)
{
    ql::Form& page = openPage(kPage);
    drawUntil(page, [](const Shown& s) { return s.answer >= 0; });
    pressAnswer(page);
    EXPECT_TRUE(flash(page).Enabled());
    EXPECT_FALSE(feedback(page).Visible()) << "Answer does not say Correct";

    newQuestion(page);
    const Shown t = shownQuestion(page);
    clickSlot(page, static_cast<int16_t>((t.answer + 1) % 3));
    pressAnswer(page);
    pressAnswer(page);
    EXPECT_TRUE(feedback(page).Visible());
    EXPECT_EQ(feedback(page).Caption(), kWrong);
    flash(page).fire();
    EXPECT_EQ(answerLabel(page, static_cast<int16_t>(t.answer)).ForeColor(), kWhite);
}

// A statement after a picture shows only the statement, and the other way round.
TEST_F(CompoundsQuiz, NewQuestionClearsTheOtherKind)
{
    ql::Form& page = openPage(kPage);
    for (bool pictureFirst : {true, false}) {
        drawUntil(page, [&](const Shown& s) { return s.answer >= 0 && s.isPicture == pictureFirst; });
        const Shown next = drawUntil(page, [&](const Shown& s) { return s.isPicture != pictureFirst; });
        EXPECT_GE(next.answer, 0) << "both or neither shown after " << (pictureFirst ? "a picture" : "a statement");
    }
}

// The same question can come twice in a row: the draw has no memory.
TEST_F(CompoundsQuiz, TheSameQuestionCanComeAgain)
{
    ql::Form& page = openPage(kPage);
    ql::setFixedSeed(7);
    newQuestion(page);
    const Shown first = shownQuestion(page);
    newQuestion(page);
    EXPECT_EQ(shownQuestion(page).question, first.question);
}

// The flash phase outlives the page: opened again, the first tick of a new flash goes back
// to yellow when the page was left on white.
TEST_F(CompoundsQuiz, FlashPhaseSurvivesAVisit)
{
    ql::Form& page = openPage(kPage);
    pressAnswer(page);
    flash(page).fire(); // white
    Pupil(page).click(button(page, 0));
    settle();
    ASSERT_FALSE(page.isLoaded());

    ql::Form& again = openPage(kPage);
    EXPECT_FALSE(flash(again).Enabled());
    EXPECT_FALSE(feedback(again).Visible());
    const Shown s = shownQuestion(again);
    ASSERT_GE(s.answer, 0) << "the page opens with a question drawn";
    pressAnswer(again);
    flash(again).fire();
    EXPECT_EQ(answerLabel(again, static_cast<int16_t>(s.answer)).ForeColor(), kYellow);
    flash(again).fire();
    EXPECT_EQ(answerLabel(again, static_cast<int16_t>(s.answer)).ForeColor(), kWhite);
}

// Hovering an answer shows the hand; a button also turns opaque and stays so.
TEST_F(CompoundsQuiz, HoverShowsTheHand)
{
    ql::Form& page = openPage(kPage);
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    Pupil(page).hover(answerLabel(page, 1));
    EXPECT_EQ(page.MouseIcon(), hand);
    Pupil(page).moveTo(7680, 6600);
    EXPECT_TRUE(page.MouseIcon().isEmpty());
    Pupil(page).hover(button(page, 1));
    EXPECT_EQ(page.MouseIcon(), hand);
    EXPECT_EQ(button(page, 1).BackStyle(), 1);
}
