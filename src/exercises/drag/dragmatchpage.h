// DragMatchPage: the template of the drag-and-drop exercises. The page shows one empty
// answer box (TargetBox, Label1(i)) per gap and a row of answer cards (AnswerCard,
// Label2(i)), each starting on its home slot (HomeSlot, Label4(i)). The pupil drags a card
// with the left button; let go near a box it jumps exactly into it, near any home slot
// onto that slot (SnapToBox). Once every box holds a card "Check Score" appears and writes
// the score into the page's ScoreLabel; "Start Again" sends every card home.
//
// How a page uses it:
//   - The window content holds Label1(0..N-1) with the answers as captions (card look),
//     Label2(0..N-1) the cards at their home places, Label4(0..N-1) bordered transparent
//     slots, the hidden score label, and Label3 with Menu, "Start Again", "Check Score"
//     (hidden), Previous, Next and perhaps "New Question(s)". List the bar picture and the
//     Menu / Previous / Next buttons above the cards, the cards above everything else.
//   - The content's top-level "drag" object sets the template up: the number of items, the
//     scoring, the score text and label, the background, the bar, what hovering a button
//     does, when the score hides, which Label3 element does what, and whether the page keeps
//     its own item count (content/README.md lists the keys and defaults). The constructor
//     reads and checks it; a fault throws ContentError naming the file and the field.
//   - A page that only configures the template has no class: its row in content/course.json
//     has the kind "drag", which makes a DragMatchPage for the window class.
//   - A page that does more derives from DragMatchPage, passes its window class, registers
//     itself with QUILLON_WINDOW_CLASS("symbols", Symbols) in its .cpp and has the kind "class":
//         class Symbols : public DragMatchPage {
//         public:
//             Symbols() : DragMatchPage(QStringLiteral("symbols")) { requireItems(6); }
//         protected:
//             void setUpExercise() override;
//         };
//   - Form_Load runs the page set-up (SetupPageWindow, the bar picture and background),
//     then setUpExercise(): by default the item count = N and the drag set-up with the
//     boxes' captions moved onto the cards. Pages that deal their own answers override
//     setUpExercise() and call storeItemCount() and DragSetUp() themselves.
//   - Hooks: NewQuestion() (the "newQuestion" button), StartAgain() and CheckScore()
//     (virtual, for pages that add work), Label2_MouseMove/_MouseUp.
//   - Other handlers are registered as usual with on()/onIndexed()/onPlain() in the page's
//     constructor; registering Form_MouseMove or Label3_MouseMove again replaces the template's.
#pragma once

#include "pages/pagewindow.h"

#include <QColor>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace quillon {

// How Check Score counts.
enum class Scoring {
    // Card i on box i.
    ScoreByIndex,
    // Any card whose text equals card i's text on box i (for answers that repeat); a box
    // scores at most once.
    ScoreByCaption,
};

// The two forms of the score text.
enum class ScoreTextForm {
    // "5 out of 9 correct": the score without a blank, " out of", the total with its blank.
    Correct,
    // " 5 out of 8 scored ": score and total each with a leading blank, a blank at the end.
    Scored,
};
QString scoreText(ScoreTextForm form, int score, int total);

// What hovering a Label3 button does besides showing the hand pointer.
enum class ButtonHover {
    HandOnly,
    Highlight, // the hovered button's BackStyle becomes 1 (opaque)
};

// When the score label is hidden again.
enum class ScoreHides {
    OnDrop,      // when a card is let go
    OnCardMove,  // on every move over any card, button held or not (not on the drop)
};

inline constexpr int16_t kNoButton = -1;

// The content's "drag" object, read. The values here are the defaults of its keys.
struct DragMatchLayout {
    int16_t items = 0;                                // N ("items", required)
    Scoring scoring = Scoring::ScoreByIndex;
    ScoreTextForm scoreText = ScoreTextForm::Correct;
    QString scoreLabel = QStringLiteral("Label5");    // the ScoreLabel (not an array element)
    QColor background = QColor(128, 128, 255);
    BarPicture bar = BarPicture::BlueNoArrow; // the blue or grey bar without the arrow
    ButtonHover hover = ButtonHover::HandOnly;
    ScoreHides scoreHides = ScoreHides::OnDrop;
    NavLayout nav = {"Label3", 0, 4, 5};              // Menu, Previous, Next
    int16_t startAgain = 1;                           // Label3 indices
    int16_t checkScore = 2;
    int16_t newQuestion = kNoButton;                  // kNoButton: none
    // The page keeps its item count in FormItemCount and leaves the shared ItemCount alone.
    bool ownItemCount = false;
};

class DragMatchPage : public PageWindow {
public:
    // Set up by the "drag" object of the window's content (contentName, or the class's own).
    explicit DragMatchPage(QString className, QString contentName = {});
    // Set up by `drag` in place of the content's own object: another variant of a window.
    DragMatchPage(QString className, QString contentName, const QJsonObject& drag);

    const DragMatchLayout& layout() const { return layout_; }

    // The roles.
    ql::Label& TargetBox(int16_t i);
    ql::Label& AnswerCard(int16_t i);
    ql::Label& HomeSlot(int16_t i);
    ql::Label& ScoreLabel();
    ql::Label& CheckScoreButton();

    // The bound of every loop over the items and the total of the score: the shared
    // ItemCount, or FormItemCount on a page with its own count (0 while it is empty).
    int itemCount() const;
    // The own count of an "ownItemCount" page: empty until the first load, then kept while
    // the window object lives.
    std::optional<int16_t> FormItemCount;

    // The drop rule for `card`: for each i in turn, box i then home slot i; a card whose
    // top-left corner lies strictly inside a slot's window (from half a slot left of and
    // above its corner to a whole slot right of and below it) jumps onto that slot's corner,
    // and later tests start from there: the last hit wins.
    void SnapToBox(int16_t card);
    // Shows "Check Score" once every box holds a card. Never hides it.
    void CompletionTest();
    // Whether the card lies exactly on the box (equal stored Left and Top).
    bool liesOn(int16_t card, int16_t box);
    int16_t ScoreByIndex();
    int16_t ScoreByCaption();
    // By the page's scoring.
    int16_t score();

    // The buttons' work.
    virtual void StartAgain();
    virtual void CheckScore();

protected:
    // SetupPageWindow, bar picture, background, then setUpExercise().
    void Form_Load() override;
    // The item count = N, then DragSetUp().
    virtual void setUpExercise();
    // Stores the item count at set-up (ItemCount, or FormItemCount).
    void storeItemCount(int16_t n);
    // For a page whose code deals a fixed number of items: throws ContentError unless the
    // content's "items" is n.
    void requireItems(int16_t n) const;

    enum class CopyAnswers { Yes, No };
    // Boxes emptied, made transparent and shown; each home slot given its card's size and
    // place; with CopyAnswers::Yes each card first takes its box's caption (the answer).
    void DragSetUp(CopyAnswers copy = CopyAnswers::Yes);
    // Every card back onto its own home slot.
    void cardsHome();

    // The "newQuestion" button.
    virtual void NewQuestion() {}

    // The drag: hand pointer; with exactly the left button held the card's centre follows
    // the pointer (X, Y relative to the card).
    virtual void Label2_MouseMove(int16_t card, const ql::MouseArgs& args);
    // The drop, on the release of any button: score hidden (ScoreHides::OnDrop),
    // SnapToBox, CompletionTest.
    virtual void Label2_MouseUp(int16_t card, const ql::MouseArgs& args);

    void navButtonClicked(int16_t index) override;

private:
    DragMatchPage(const QString& className, const QString& contentName, DragMatchLayout layout);

    DragMatchLayout layout_;
};

} // namespace quillon
