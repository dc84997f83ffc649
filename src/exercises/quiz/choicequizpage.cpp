/*
 * Implements the shared multiple-choice behaviour. The constructor wires slot clicks, hovers and
 * the flash timer to handlers, and Form_Load sets up the page before calling the derived class's
 * questioninput and calculate. A click compares its slot with rightSlot(). A right answer, or
 * Answer, starts Timer1, whose ticks switch the right slot's texts between yellow and the rules'
 * flash colour. NewQuestion resets colours, phase and timer and draws again.
 */
#include "choicequizpage.h"

#include "frame/pointers.h"
#include "frame/setup.h"
#include "platform/color.h"

namespace quillon {

const QString kCorrectText = QStringLiteral("Correct, Well Done!");
const QString kWrongText = QStringLiteral("Wrong, Try Again.");

namespace {
const QString kAnswers = QStringLiteral("Label1");
const QString kTimer = QStringLiteral("Timer1");
constexpr int kYellow = 14;
} // namespace

ChoiceQuizPage::ChoiceQuizPage(QString className, ChoiceQuizRules rules)
    : PageWindow(std::move(className), {}, rules.nav), rules_(rules)
{
    onIndexed(QStringLiteral("Label1_Click"), [this](int16_t i) { Label1_Click(i); });
    onIndexed(QStringLiteral("Label1_MouseMove"), [this](int16_t) { showHandPointer(*this); });
    onPlain(QStringLiteral("Timer1_Timer"), [this] { Timer1_Timer(); });
    if (!rules_.highlightButtons)
        onIndexed(QString::fromLatin1(rules_.nav.array) + QStringLiteral("_MouseMove"),
                  [this](int16_t) { showHandPointer(*this); });
}

void ChoiceQuizPage::Form_Load()
{
    SetupPageWindow(*this);
    showBar(BarPicture::BlueNoArrow);
    setBackColor(ql::RGB(128, 128, 255));
    setUpPage();
    questioninput();
    calculate();
}

ql::Label& ChoiceQuizPage::feedback() { return label(QStringLiteral("Label7"), 1); }

void ChoiceQuizPage::showFeedback(const QString& text)
{
    ql::Label& line = feedback();
    // The centre is taken before the caption and autosize change the width, so the new left keeps
    // the line centred. A line at Left 1000 and Width 2000 has its centre at 2000; grown to 3000
    // wide, it moves to Left 500.
    const double centre = line.Left() + line.Width() / 2.0;
    line.setCaption(text);
    line.setAutoSize(true);
    line.setLeft(static_cast<ql::Twips>(centre - line.Width() / 2.0));
    line.setVisible(true);
}

void ChoiceQuizPage::Label1_Click(int16_t slot)
{
    // Unless the rules allow judging during the flash, clicks are ignored while Timer1 runs, which
    // is after a right answer or Answer.
    if (!rules_.judgeWhileFlashing && timer(kTimer).Enabled())
        return;
    if (slot == rightSlot()) {
        showFeedback(kCorrectText);
        timer(kTimer).setEnabled(true);
    } else {
        showFeedback(kWrongText);
    }
}

void ChoiceQuizPage::Timer1_Timer()
{
    // BlinkPhase alternates 0, 1, 0, 1: phase 0 paints yellow and phase 1 the rules' flash colour.
    BlinkPhase = static_cast<int16_t>(BlinkPhase + 1);
    if (BlinkPhase == 2)
        BlinkPhase = 0;
    const QColor colour = BlinkPhase == 0 ? ql::QBColor(kYellow) : rules_.flashColor;
    for (ql::Label* text : answerTexts(rightSlot()))
        text->setForeColor(colour);
}

void ChoiceQuizPage::NewQuestion()
{
    clearQuestion();
    feedback().setVisible(false);
    // All three slots go back to yellow, because the flash may have left the right slot's texts in
    // the flash colour.
    for (int16_t slot = 0; slot < 3; ++slot)
        for (ql::Label* text : answerTexts(slot))
            text->setForeColor(ql::QBColor(kYellow));
    BlinkPhase = 0;
    timer(kTimer).setEnabled(false);
    calculate();
}

void ChoiceQuizPage::ShowAnswer()
{
    if (rules_.answerHidesFeedback)
        feedback().setVisible(false);
    timer(kTimer).setEnabled(true);
}

void ChoiceQuizPage::navButtonClicked(int16_t index)
{
    if (index == rules_.newQuestion)
        NewQuestion();
    else if (index == rules_.answer)
        ShowAnswer();
}

} // namespace quillon
