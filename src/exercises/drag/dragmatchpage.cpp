/*
 * Drag-and-match pages: cards (Label2) are dragged onto boxes (Label1), each card has a home
 * marker (Label4), and Label3 holds the buttons. A DragMatchLayout, read from the content's "drag"
 * object or built by a subclass, sets the item count, scoring, colours and button roles. Load runs
 * the base set-up, the bar and background, then setUpExercise, which stores the item count and
 * calls DragSetUp. On mouse-up a card snaps to any box or home whose catch window holds its
 * corner; once every box holds a card the check button appears, and CheckScore writes the score by
 * index or by caption.
 */
#include "dragmatchpage.h"
#include "frame/windowclasses.h"

#include "frame/course.h"
#include "frame/pagetable.h"
#include "frame/pointers.h"
#include "frame/setup.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/numtext.h"
#include "platform/picture.h"

#include <initializer_list>
#include <utility>

namespace quillon {

namespace {

// Names of the control arrays: boxes, cards, buttons and home markers.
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
    // For a slot with Left 1000 and Width 600, a corner is caught for x strictly between 700 and
    // 1600; a corner at exactly 700 is not caught.
    const float left = static_cast<float>(L - W / 2);
    const float right = static_cast<float>(L + W);
    const float top = static_cast<float>(T - H / 2);
    const float bottom = static_cast<float>(T + H);
    return left < x && x < right && top < y && y < bottom;
}

// Reads the "drag" object of a window's content; every fault names the file, the line and the field.
class DragReader : public ql::ContentReader {
public:
    // When the given object is the content's own drag entry, faults are reported there. A drag
    // object supplied otherwise is reported against the window's json file name.
    DragReader(const QJsonObject& drag, const ql::WindowContent& content)
        : ql::ContentReader(drag == content.drag ? ql::ContentReader(content, QStringLiteral("drag"))
                                                 : ql::ContentReader(content.name + QStringLiteral(".json"), {}, QStringLiteral("drag"))),
          drag_(drag), content_(content)
    {
    }

    // A whole number from 0 to 32767 at o[key]; null gives kNoButton where `nullable`.
    int16_t number(const QJsonObject& o, const char* key, const QString& field, int16_t fallback, bool nullable = false) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        // An absent key gives the fallback. A null value gives kNoButton only where nullable is
        // set; otherwise it goes to whole16, which checks the range 0 to 32767.
        if (v.isUndefined())
            return fallback;
        if (v.isNull() && nullable)
            return kNoButton;
        return whole16(v, field, 0, 32767);
    }
    int16_t number(const char* key, int16_t fallback, bool nullable = false) const
    {
        return number(drag_, key, QString::fromLatin1(key), fallback, nullable);
    }

    // Like number, text, choice and flag keep the layout's default when the key is absent, and
    // check the value only when it is present.
    QString text(const char* key, const QString& fallback) const
    {
        return drag_.contains(QLatin1String(key)) ? ContentReader::text(drag_.value(QLatin1String(key)), QString::fromLatin1(key)) : fallback;
    }

    // One of the named values.
    template <class E> E choice(const char* key, E fallback, std::initializer_list<std::pair<const char*, E>> values) const
    {
        if (!drag_.contains(QLatin1String(key)))
            return fallback;
        return ContentReader::choice(drag_.value(QLatin1String(key)), QString::fromLatin1(key), values);
    }

    bool flag(const char* key, bool fallback) const
    {
        return drag_.contains(QLatin1String(key)) ? ContentReader::flag(drag_.value(QLatin1String(key)), QString::fromLatin1(key)) : fallback;
    }

    // The control the field names must be in the window's content.
    void requireControl(const QString& field, const QString& name, int16_t index) const
    {
        // A control is looked up by name and index, so Label3(4) must exist as that exact element.
        if (!content_.find(ql::controlKey(name, index)))
            fail(field, QStringLiteral("%1 is not a control of the window").arg(ql::controlKey(name, index)));
    }

private:
    const QJsonObject& drag_;
    const ql::WindowContent& content_;
};

DragMatchLayout readLayout(const QJsonObject& drag, const ql::WindowContent& content)
{
    const DragReader r(drag, content);
    // Any key not listed here is refused.
    r.onlyKeys(drag, {}, {"items", "scoring", "scoreText", "scoreLabel", "background", "bar", "hover", "scoreHides",
                      "nav", "startAgain", "checkScore", "newQuestion", "ownItemCount"});
    DragMatchLayout l;
    // items has no usable default: it must be present and at least 1.
    if (!drag.contains(QLatin1String("items")))
        r.fail(QStringLiteral("items"), QStringLiteral("is missing"));
    l.items = r.number("items", 0);
    if (l.items < 1)
        r.fail(QStringLiteral("items"), QStringLiteral("must be at least 1"));
    l.scoring = r.choice("scoring", l.scoring, {{"index", Scoring::ScoreByIndex}, {"caption", Scoring::ScoreByCaption}});
    l.scoreText = r.choice("scoreText", l.scoreText, {{"correct", ScoreTextForm::Correct}, {"scored", ScoreTextForm::Scored}});
    l.scoreLabel = r.text("scoreLabel", l.scoreLabel);
    if (drag.contains(QLatin1String("background")))
        l.background = r.colour(drag.value(QLatin1String("background")), QStringLiteral("background"));
    l.bar = r.choice("bar", l.bar, {{"blueNoArrow", BarPicture::BlueNoArrow}, {"greyNoArrow", BarPicture::GreyNoArrow}});
    l.hover = r.choice("hover", l.hover, {{"hand", ButtonHover::HandOnly}, {"highlight", ButtonHover::Highlight}});
    l.scoreHides = r.choice("scoreHides", l.scoreHides, {{"drop", ScoreHides::OnDrop}, {"cardMove", ScoreHides::OnCardMove}});

    // nav is optional; when it is absent, an empty object leaves all three nav indices at their
    // defaults.
    const QJsonValue nav = drag.value(QLatin1String("nav"));
    const QJsonObject navKeys = nav.isUndefined() ? QJsonObject() : r.object(nav, QStringLiteral("nav"));
    r.onlyKeys(navKeys, QStringLiteral("nav"), {"menu", "previous", "next"});
    l.nav.menu = r.number(navKeys, "menu", QStringLiteral("nav.menu"), l.nav.menu);
    l.nav.previous = r.number(navKeys, "previous", QStringLiteral("nav.previous"), l.nav.previous);
    l.nav.next = r.number(navKeys, "next", QStringLiteral("nav.next"), l.nav.next);
    l.startAgain = r.number("startAgain", l.startAgain);
    l.checkScore = r.number("checkScore", l.checkScore);
    // Only newQuestion may be null, which means no button triggers NewQuestion.
    l.newQuestion = r.number("newQuestion", l.newQuestion, true);
    l.ownItemCount = r.flag("ownItemCount", l.ownItemCount);

    r.requireControl(QStringLiteral("scoreLabel"), l.scoreLabel, ql::kNoIndex);
    const std::pair<const char*, int16_t> buttons[] = {{"nav.menu", l.nav.menu}, {"nav.previous", l.nav.previous},
                                                       {"nav.next", l.nav.next}, {"startAgain", l.startAgain},
                                                       {"checkScore", l.checkScore}, {"newQuestion", l.newQuestion}};
    // Every button role that names an index must exist as a Label3 element; kNoButton roles are
    // skipped.
    for (const auto& [field, index] : buttons) {
        if (index != kNoButton)
            r.requireControl(QString::fromLatin1(field), kButtons, index);
    }
    // Every item 0 to items-1 needs its own box, card and home marker.
    for (int16_t i = 0; i < l.items; ++i) {
        for (const QString& array : {kBox, kCard, kHome})
            r.requireControl(QStringLiteral("items"), array, i);
    }
    return l;
}

} // namespace

// The literal " out of" has no trailing space, so the spacing between words comes from what Str
// and StrNoBlank return for the numbers.
QString scoreText(ScoreTextForm form, int score, int total)
{
    if (form == ScoreTextForm::Correct)
        return ql::StrNoBlank(score) + QStringLiteral(" out of") + ql::Str(total) + QStringLiteral(" correct");
    return ql::Str(score) + QStringLiteral(" out of") + ql::Str(total) + QStringLiteral(" scored ");
}

// An empty contentName means the page reads the content named after its class, and takes that
// content's drag object.
DragMatchPage::DragMatchPage(QString className, QString contentName)
    : DragMatchPage(className, contentName,
                    ql::windowContent(contentName.isEmpty() ? className : contentName).drag)
{
}

// A subclass can pass a drag object other than the content's own; it is still checked against the
// window's controls.
DragMatchPage::DragMatchPage(QString className, QString contentName, const QJsonObject& drag)
    : DragMatchPage(className, contentName,
                    readLayout(drag, ql::windowContent(contentName.isEmpty() ? className : contentName)))
{
}

DragMatchPage::DragMatchPage(const QString& className, const QString& contentName, DragMatchLayout layout)
    : PageWindow(className, contentName, layout.nav), layout_(std::move(layout))
{
    on(QStringLiteral("Label2_MouseMove"), [this](int16_t i, const ql::MouseArgs& a) { Label2_MouseMove(i, a); });
    on(QStringLiteral("Label2_MouseUp"), [this](int16_t i, const ql::MouseArgs& a) { Label2_MouseUp(i, a); });
    // With HandOnly hover, moving over the nav buttons shows the hand pointer.
    if (layout_.hover == ButtonHover::HandOnly)
        onIndexed(QString::fromLatin1(layout_.nav.array) + QStringLiteral("_MouseMove"),
                  [this](int16_t) { showHandPointer(*this); });
}

ql::Label& DragMatchPage::TargetBox(int16_t i) { return label(kBox, i); }
ql::Label& DragMatchPage::AnswerCard(int16_t i) { return label(kCard, i); }
ql::Label& DragMatchPage::HomeSlot(int16_t i) { return label(kHome, i); }
ql::Label& DragMatchPage::ScoreLabel() { return label(layout_.scoreLabel); }
ql::Label& DragMatchPage::CheckScoreButton() { return label(kButtons, layout_.checkScore); }

// Both counts start unset and read as 0, so before set-up every per-item loop runs zero times.
int DragMatchPage::itemCount() const { return layout_.ownItemCount ? FormItemCount.value_or(0) : ItemCount.value_or(0); }

void DragMatchPage::storeItemCount(int16_t n)
{
    if (layout_.ownItemCount)
        FormItemCount = n;
    else
        ItemCount = n;
}

// Pages that deal a fixed number of rows call this to refuse content whose drag items differ.
void DragMatchPage::requireItems(int16_t n) const
{
    if (layout_.items != n)
        throw ql::ContentError(QStringLiteral("%1.json: drag: items: this page deals %2, not %3").arg(contentName()).arg(n).arg(layout_.items));
}

void DragMatchPage::Form_Load()
{
    // The base load runs first, the bar and background come next, and setUpExercise, which may
    // deal content, runs last.
    PageWindow::Form_Load();
    showBar(layout_.bar);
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
        // Each home marker takes its card's size, so a card snapped onto a home covers it exactly.
        HomeSlot(i).setHeight(AnswerCard(i).Height());
        HomeSlot(i).setWidth(AnswerCard(i).Width());
    }
    for (int16_t i = 0; i < n; ++i) {
        ql::Label& box = TargetBox(i);
        if (copy == CopyAnswers::Yes)
            AnswerCard(i).setCaption(box.Caption());
        box.setCaption(QString());
        // BackStyle 0 leaves the emptied box transparent.
        box.setBackStyle(0);
        box.setVisible(true);
        // The home marker is parked at the card's starting place; this is where cardsHome and
        // StartAgain return the card.
        HomeSlot(i).Move(AnswerCard(i).Left(), AnswerCard(i).Top());
    }
    // Only elements from 1 upward are made visible here; element 0 keeps its state from the
    // content.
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
    // The score label may hide and the pointer changes on any move, but only a left-button drag
    // moves the card.
    if (args.Button != ql::LeftButton)
        return;
    ql::Label& c = AnswerCard(card);
    // args.X is the pointer's place within the card, so the card is centred on the pointer. For a
    // card 1200 wide at Left 2000 with X 900, the new Left is 2000 + 900 - 600 = 2300.
    c.setLeft(c.Left() + args.X - c.Width() / 2);
    c.setTop(c.Top() + args.Y - c.Height() / 2);
}

void DragMatchPage::Label2_MouseUp(int16_t card, const ql::MouseArgs&)
{
    if (layout_.scoreHides == ScoreHides::OnDrop)
        ScoreLabel().setVisible(false);
    // The card is snapped first, so the completion test sees its final place.
    SnapToBox(card);
    CompletionTest();
}

void DragMatchPage::SnapToBox(int16_t card)
{
    ql::Label& c = AnswerCard(card);
    const int n = itemCount();
    // The card's corner is read again after every move, so a later box or home whose window holds
    // the new corner moves the card once more.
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
    // Only exact corners match, and only a snap gives them, so a card dropped near but outside
    // every window counts nowhere.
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
    // The check button is only shown here; StartAgain hides it again.
    if (filled == n)
        CheckScoreButton().setVisible(true);
}

int16_t DragMatchPage::ScoreByIndex()
{
    int16_t s = 0;
    const int n = itemCount();
    for (int16_t i = 0; i < n; ++i) {
        // The score counts cards lying on the box with their own index; add16 keeps the sum in 16
        // bits.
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
            // If boxes 0 and 1 share the answer "salt", card 1 on box 0 scores for box 0; the
            // break scores each box at most once.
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
    // The score is hidden and the cards go home before the check button is hidden, since not every
    // box holds a card any more.
    ScoreLabel().setVisible(false);
    cardsHome();
    CheckScoreButton().setVisible(false);
}

void DragMatchPage::CheckScore()
{
    ql::Label& label = ScoreLabel();
    // The total is the item count, so the text reads as score out of all items.
    label.setCaption(scoreText(layout_.scoreText, score(), itemCount()));
    label.setVisible(true);
}

void DragMatchPage::navButtonClicked(int16_t index)
{
    // Roles left as kNoButton could otherwise match a click that carries kNoButton.
    if (index == kNoButton)
        return;
    // If two roles share one index, the first in this chain wins.
    if (index == layout_.startAgain)
        StartAgain();
    else if (index == layout_.checkScore)
        CheckScore();
    else if (index == layout_.newQuestion)
        NewQuestion();
}

// Registers DragMatchPage as the page class for pages of the Drag kind.
QUILLON_KIND_TEMPLATE(PageKind::Drag, DragMatchPage)

} // namespace quillon
