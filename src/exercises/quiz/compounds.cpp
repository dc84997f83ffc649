/*
 * Runs the substances quiz from questions read out of the window content at construction.
 * questioninput copies each statement question's text and answer into StatementText and
 * AnswerCode. calculate draws a question at random and either shows its statement under the
 * statement prompt, or loads its picture into Image1 and writes that question's answer then.
 * rightSlot reads AnswerCode at QuestionNumber, so the answer is in place before any click is
 * judged.
 */
#include "compounds.h"
#include "frame/windowclasses.h"

#include "platform/color.h"
#include "platform/content.h"
#include "platform/picture.h"
#include "platform/random.h"

namespace quillon {

namespace {
const QString kPrompt = QStringLiteral("Label7");
constexpr int16_t kPromptIndex = 3;
constexpr int16_t kStatementIndex = 0;
const QString kStatementPrompt = QStringLiteral("Which type of substance does the statement below refer to?");
const QString kPicturePrompt = QStringLiteral("Which type of substance does the picture below represent?");
} // namespace

Compounds::Compounds()
    : ChoiceQuizPage(QStringLiteral("compounds"),
                     {.nav = {"Label3", 0, 3, 4},
                      .newQuestion = 1,
                      .answer = 2,
                      .flashColor = ql::QBColor(15),
                      .judgeWhileFlashing = true,
                      .answerHidesFeedback = false,
                      .highlightButtons = true}),
      questions_(readSubstanceQuestions(ql::windowContent(QStringLiteral("compounds"))))
{
    // StatementText and AnswerCode hold 21 entries each and are indexed by question, so content
    // with more questions is refused here rather than read past the tables.
    if (questions_.size() > StatementText.size())
        throw ql::ContentError(QStringLiteral("compounds.json: quiz: questions: more than %1").arg(StatementText.size()));
}

void Compounds::setUpPage()
{
    ql::Shape& band = shape(QStringLiteral("Shape2"));
    band.setBackColor(ql::RGB(128, 128, 255));
    band.setBorderColor(ql::RGB(128, 128, 255));
}

void Compounds::questioninput()
{
    // The statements' answers are filled here; a picture's is written when it is drawn.
    for (size_t i = 0; i < questions_.size(); ++i) {
        if (questions_[i].picture.isEmpty()) {
            StatementText[i] = questions_[i].statement;
            AnswerCode[i] = questions_[i].answer;
        }
    }
}

void Compounds::calculate()
{
    ql::Randomize();
    QuestionNumber = static_cast<int16_t>(ql::RandomChoice(static_cast<int>(questions_.size())));
    const SubstanceQuestion& q = questions_[static_cast<size_t>(QuestionNumber)];
    // An empty picture path marks a statement question, the same test questioninput uses, so the
    // two agree on where each answer is written.
    if (q.picture.isEmpty()) {
        label(kPrompt, kPromptIndex).setCaption(kStatementPrompt);
        label(kPrompt, kStatementIndex).setCaption(StatementText[static_cast<size_t>(QuestionNumber)]);
        label(kPrompt, kStatementIndex).setVisible(true);
    } else {
        label(kPrompt, kPromptIndex).setCaption(kPicturePrompt);
        image(QStringLiteral("Image1")).setPicture(ql::LoadPicture(q.picture));
        AnswerCode[static_cast<size_t>(QuestionNumber)] = q.answer;
        image(QStringLiteral("Image1")).setVisible(true);
    }
}

std::vector<ql::Label*> Compounds::answerTexts(int16_t slot) { return {&label(QStringLiteral("Label1"), slot)}; }

// Both the picture and the statement line are hidden, because the next draw may be of the other
// kind and shows only its own.
void Compounds::clearQuestion()
{
    image(QStringLiteral("Image1")).setVisible(false);
    label(kPrompt, kStatementIndex).setVisible(false);
}

QUILLON_WINDOW_CLASS("compounds", Compounds)

} // namespace quillon
