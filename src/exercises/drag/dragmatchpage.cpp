#include "dragmatchpage.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "frame/pointers.h"
#include "frame/setup.h"
#include "platform/numtext.h"
#include "platform/picture.h"

namespace quillon {

namespace {

const QString kBox = QStringLiteral("Label1");
const QString kCard = QStringLiteral("Label2");
const QString kButtons = QStringLiteral("Label3");
const QString kHome = QStringLiteral("Label4");

// Whether the corner (x, y) lies strictly inside the catch window of `slot`: from half the
// slot's size left of and above its corner to its whole size right of and below it. Each
// bound is rounded to single precision before it is compared.
bool catches(const ql::Label& slot, float x, float y)
{
    const double L = slot.Left(), T = slot.Top(), W = slot.Width(), H = slot.Height();
    const float left = static_cast<float>(L - W / 2);
    const float right = static_cast<float>(L + W);
    const float top = static_cast<float>(T - H / 2);
    const float bottom = static_cast<float>(T + H);
    return left < x && x < right && top < y && y < bottom;
}

} // namespace

QString scoreText(ScoreTextForm form, int score, int total)
{
    if (form == ScoreTextForm::Correct)
        return ql::StrNoBlank(score) + QStringLiteral(" out of") + ql::Str(total) + QStringLiteral(" correct");
    return ql::Str(score) + QStringLiteral(" out of") + ql::Str(total) + QStringLiteral(" scored ");
}

DragMatchPage::DragMatchPage(QString className, DragMatchLayout layout, QString contentName)
    : PageWindow(std::move(className), std::move(contentName), layout.nav), layout_(std::move(layout))
{
    on(QStringLiteral("Label2_MouseMove"), [this](int16_t i, const ql::MouseArgs& a) { Label2_MouseMove(i, a); });
    on(QStringLiteral("Label2_MouseUp"), [this](int16_t i, const ql::MouseArgs& a) { Label2_MouseUp(i, a); });
    if (layout_.hover == ButtonHover::HandOnly)
        onIndexed(QString::fromLatin1(layout_.nav.array) + QStringLiteral("_MouseMove"),
                  [this](int16_t) { showHandPointer(*this); });
}

ql::Label& DragMatchPage::TargetBox(int16_t i) { return label(kBox, i); }
ql::Label& DragMatchPage::AnswerCard(int16_t i) { return label(kCard, i); }
ql::Label& DragMatchPage::HomeSlot(int16_t i) { return label(kHome, i); }
ql::Label& DragMatchPage::ScoreLabel() { return label(layout_.scoreLabel); }
ql::Label& DragMatchPage::CheckScoreButton() { return label(kButtons, layout_.checkScore); }

int DragMatchPage::itemCount() const { return ItemCount.value_or(0); }

void DragMatchPage::storeItemCount(int16_t n) { ItemCount = n; }

void DragMatchPage::Form_Load()
{
    PageWindow::Form_Load();
    ql::Image& bar = image(QStringLiteral("Image10"));
    switch (layout_.bar) {
    case DragBar::BlueNoArrow: bar.setPicture(ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg"))); break;
    case DragBar::GreyNoArrow: bar.setPicture(menuWindowImage11()); break;
    }
    setBackColor(layout_.background);
    setUpExercise();
}

void DragMatchPage::setUpExercise()
{
    storeItemCount(layout_.items);
    DragSetUp();
}

void DragMatchPage::DragSetUp(CopyAnswers copy)
{
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i) {
        TargetBox(i).setVisible(false);
        HomeSlot(i).setHeight(AnswerCard(i).Height());
        HomeSlot(i).setWidth(AnswerCard(i).Width());
    }
    for (int16_t i = 0; i < n; ++i) {
        ql::Label& box = TargetBox(i);
        if (copy == CopyAnswers::Yes)
            AnswerCard(i).setCaption(box.Caption());
        box.setCaption(QString());
        box.setBackStyle(0);
        box.setVisible(true);
        HomeSlot(i).Move(AnswerCard(i).Left(), AnswerCard(i).Top());
    }
    for (int16_t i = 1; i < n; ++i) {
        AnswerCard(i).setVisible(true);
        HomeSlot(i).setVisible(true);
    }
}

void DragMatchPage::cardsHome()
{
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i)
        AnswerCard(i).Move(HomeSlot(i).Left(), HomeSlot(i).Top());
}

void DragMatchPage::Label2_MouseMove(int16_t card, const ql::MouseArgs& args)
{
    if (layout_.scoreHides == ScoreHides::OnCardMove)
        ScoreLabel().setVisible(false);
    showHandPointer(*this);
    if (args.Button != ql::LeftButton)
        return;
    ql::Label& c = AnswerCard(card);
    c.setLeft(c.Left() + args.X - c.Width() / 2);
    c.setTop(c.Top() + args.Y - c.Height() / 2);
}

void DragMatchPage::Label2_MouseUp(int16_t card, const ql::MouseArgs&)
{
    if (layout_.scoreHides == ScoreHides::OnDrop)
        ScoreLabel().setVisible(false);
    SnapToBox(card);
    CompletionTest();
}

void DragMatchPage::SnapToBox(int16_t card)
{
    ql::Label& c = AnswerCard(card);
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i) {
        for (ql::Label* slot : {&TargetBox(i), &HomeSlot(i)}) {
            if (catches(*slot, c.Left(), c.Top()))
                c.Move(slot->Left(), slot->Top());
        }
    }
}

bool DragMatchPage::liesOn(int16_t card, int16_t box)
{
    const ql::Label& c = AnswerCard(card);
    const ql::Label& b = TargetBox(box);
    return c.Left() == b.Left() && c.Top() == b.Top();
}

void DragMatchPage::CompletionTest()
{
    // Boxes that hold a card, each counted once: two cards on one box leave another empty.
    const int n = itemCount();
    int filled = 0;
    for (int16_t j = 0; j < n; ++j) {
        for (int16_t k = 0; k < n; ++k) {
            if (liesOn(k, j)) {
                ++filled;
                break;
            }
        }
    }
    if (filled == n)
        CheckScoreButton().setVisible(true);
}

int16_t DragMatchPage::ScoreByIndex()
{
    int16_t s = 0;
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i) {
        if (liesOn(i, i))
            s = ql::add16(s, 1);
    }
    return s;
}

int16_t DragMatchPage::ScoreByCaption()
{
    // Card i carries the answer of box i; any card with that text scores there, once per box.
    int16_t s = 0;
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i) {
        const QString answer = AnswerCard(i).Caption();
        for (int16_t j = 0; j < n; ++j) {
            if (liesOn(j, i) && AnswerCard(j).Caption() == answer) {
                s = ql::add16(s, 1);
                break;
            }
        }
    }
    return s;
}

int16_t DragMatchPage::score()
{
    return layout_.scoring == Scoring::ScoreByCaption ? ScoreByCaption() : ScoreByIndex();
}

void DragMatchPage::StartAgain()
{
    ScoreLabel().setVisible(false);
    cardsHome();
    CheckScoreButton().setVisible(false);
}

void DragMatchPage::CheckScore()
{
    ql::Label& label = ScoreLabel();
    label.setCaption(scoreText(layout_.scoreText, score(), itemCount()));
    label.setVisible(true);
}

void DragMatchPage::navButtonClicked(int16_t index)
{
    if (index == kNoButton)
        return;
    if (index == layout_.startAgain)
        StartAgain();
    else if (index == layout_.checkScore)
        CheckScore();
    else if (index == layout_.newQuestion)
        NewQuestion();
}

} // namespace quillon
