/*
 * Runs the pairs game. The card texts come from the window's "pairs" content, and each card is
 * made of a cover shape, a face shape, a text label, a back image and a number label that share
 * one 1-based index. Form_Load lays out the grid and starts a timer chain: Timer3 clears the board
 * (calc2), Timer4 deals (calculate), and Timer8 ends the face-up preview by turning every card
 * down. Clicks come in twos through Form_MouseDown. A match starts Timer2, which covers both cards
 * and, once every pair is found, starts the Timer6 reward animation.
 */
#include "pairs.h"
#include "frame/windowclasses.h"

#include "frame/codepictures.h"
#include "frame/course.h"
#include "frame/setup.h"
#include "platform/color.h"
#include "platform/content.h"
#include "platform/contentreader.h"
#include "platform/numtext.h"
#include "platform/picture.h"
#include "platform/random.h"
#include "platform/screen.h"

#include <QJsonArray>
#include <cmath>
#include <utility>

namespace quillon {

namespace {

const QString kBack = QStringLiteral("Image2");
const QString kFace = QStringLiteral("Shape2");
const QString kText = QStringLiteral("Label3");
const QString kCover = QStringLiteral("Shape1");
const QString kNumber = QStringLiteral("Label4");
const QString kCount = QStringLiteral("Label1");
const QString kInstruction = QStringLiteral("Label2");
const QString kReward = QStringLiteral("Image3");
const QString kMatchDisplay = QStringLiteral("Timer2");
const QString kFirstReset = QStringLiteral("Timer3");
const QString kDealTimer = QStringLiteral("Timer4");
const QString kRewardTimer = QStringLiteral("Timer6");
const QString kInstructionTimer = QStringLiteral("Timer7");
const QString kPreview = QStringLiteral("Timer8");

constexpr int16_t kShuffleButton = 1;
constexpr int16_t kAnswerButton = 4;
constexpr int kShufflePasses = 10;
constexpr int kColumnPitch = 109; // pixels
constexpr int kRowPitch = 140;    // pixels
constexpr float kZoneInset = 100; // twips
const QColor kGameBlue = ql::RGB(49, 135, 215);
const QColor kBandBlue = ql::RGB(128, 128, 255);

// Cards are numbered from 1, row by row: column c of row r is kColumns * r + c + 1, so column 0 of
// row 1 is kColumns + 1.
int cardIndex(int col, int row) { return Pairs::kColumns * row + col + 1; }

} // namespace

std::array<QString, Pairs::kCards + 1> Pairs::readCardTexts(const ql::WindowContent& content)
{
    const ql::ContentReader r(content, QStringLiteral("pairs"));
    // Only the key "cards" is accepted. Texts are stored at 1 to kCards and slot 0 stays unused,
    // so card k reads slot k.
    r.onlyKeys(content.pairs, {}, {"cards"});
    const QJsonArray cards = r.arrayAt(content.pairs, {}, "cards", Pairs::kCards);
    std::array<QString, Pairs::kCards + 1> texts;
    for (int i = 1; i <= Pairs::kCards; ++i)
        texts[static_cast<size_t>(i)] = r.name(cards.at(i - 1), QStringLiteral("cards[%1]").arg(i - 1));
    return texts;
}

std::optional<std::pair<int, int>> Pairs::cardAt(float X, float Y, int gridLeft, int gridTop)
{
    std::optional<std::pair<int, int>> hit;
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            // Each cell is laid out in pixels at the same pitch Form_Load uses, then scaled to
            // twips. With GridLeft 80, column 1 spans pixels 189 to 298. A click counts only if it
            // lands more than kZoneInset twips inside the cell, so clicks near a cell's edge hit
            // nothing.
            const float left = ql::kTwipsPerPixel * static_cast<float>(kColumnPitch * c + gridLeft);
            const float right = ql::kTwipsPerPixel * static_cast<float>(kColumnPitch * (c + 1) + gridLeft);
            const float top = ql::kTwipsPerPixel * static_cast<float>(kRowPitch * r + gridTop);
            const float bottom = ql::kTwipsPerPixel * static_cast<float>(kRowPitch * (r + 1) + gridTop);
            if (left + kZoneInset < X && X < right - kZoneInset && top + kZoneInset < Y && Y < bottom - kZoneInset)
                hit = std::make_pair(c, r);
        }
    }
    return hit;
}

QString Pairs::rewardFrameFile(int frame)
{
    return codepictures::rewardFrame(frame);
}

Pairs::Pairs()
    : PageWindow(QStringLiteral("pairs"), {}, NavLayout{"Label5", 0, 2, 3}),
      cardTexts_(readCardTexts(ql::windowContent(QStringLiteral("pairs"))))
{
    on(QStringLiteral("Form_MouseDown"), [this](int16_t, const ql::MouseArgs& a) { Form_MouseDown(a.X, a.Y); });
    onPlain(kMatchDisplay + QStringLiteral("_Timer"), [this] { Timer2_Timer(); });
    onPlain(kFirstReset + QStringLiteral("_Timer"), [this] {
        calc2();
        timer(kFirstReset).setEnabled(false);
    });
    onPlain(kDealTimer + QStringLiteral("_Timer"), [this] {
        calculate();
        timer(kDealTimer).setEnabled(false);
    });
    onPlain(kRewardTimer + QStringLiteral("_Timer"), [this] { Timer6_Timer(); });
    onPlain(kInstructionTimer + QStringLiteral("_Timer"), [this] {
        label(kInstruction).setVisible(false);
        timer(kInstructionTimer).setEnabled(false);
    });
    onPlain(kPreview + QStringLiteral("_Timer"), [this] { Timer8_Timer(); });
}

void Pairs::Form_Load()
{
    ql::Shape& band = shape(QStringLiteral("Shape3"));
    band.setBackColor(kBandBlue);
    band.setBorderColor(kBandBlue);
    ql::cards().InitializeDeck(hWnd());
    SetupPageWindow(*this);
    showBar(BarPicture::BlueNoArrow);
    setBackColor(kGameBlue);
    ql::Image& backTemplate = image(kBack, 0);
    backTemplate.setVisible(false);
    StepCounter = 0;
    GridLeft = 80;
    GridTop = 40;

    // Element 0 of each array already exists; cards 1 to kCards are loaded here, and each back
    // takes the hidden template's picture.
    for (int16_t k = 1; k <= kCards; ++k) {
        auto& c = static_cast<ql::Shape&>(loadElement(kCover, k));
        c.setWidth(1350);
        c.setHeight(1815);
        c.setBackColor(kGameBlue);
        auto& f = static_cast<ql::Shape&>(loadElement(kFace, k));
        f.setWidth(1350);
        f.setHeight(1815);
        loadElement(kText, k);
        auto& b = static_cast<ql::Image&>(loadElement(kBack, k));
        b.setWidth(1335);
        b.setHeight(1800);
        b.setPicture(backTemplate.picture());
    }
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int k = cardIndex(c, r);
            const ql::Twips left = ql::kTwipsPerPixel * static_cast<float>(kColumnPitch * c + GridLeft);
            const ql::Twips top = ql::kTwipsPerPixel * static_cast<float>(kRowPitch * r + GridTop);
            cover(k).Move(left, top);
            face(k).Move(left, top);
            back(k).Move(left, top);
            ql::Label& t = text(k);
            // The text label spans the face's width and is centred vertically on it.
            t.setBox(face(k).Left(), top + face(k).Height() / 2 - t.Height() / 2, face(k).Width(), t.Height());
        }
    }
    for (int16_t k = 1; k <= kCards; ++k) {
        auto& n = static_cast<ql::Label&>(loadElement(kNumber, k));
        // Each card number sits 360 twips above the bottom of its face, centred across it.
        n.setTop(face(k).Top() + face(k).Height() - 360);
        n.setLeft(face(k).Left() + (face(k).Width() - n.Width()) / 2);
        n.setCaption(ql::StrNoBlank(k));
        n.setVisible(true);
        n.ZOrder(0);
    }
    // The board is not dealt here: the first Timer3 tick runs calc2, which then starts the deal.
    timer(kFirstReset).setEnabled(true);
}

void Pairs::calc2()
{
    StepCounter = 0;
    firstCardUp_ = false;
    // A pair found just before is not covered on the new board.
    timer(kMatchDisplay).setEnabled(false);
    image(kReward).setVisible(false);
    timer(kRewardTimer).setEnabled(false);
    for (int k = 1; k <= kCards; ++k) {
        back(k).setVisible(false);
        face(k).setVisible(false);
        text(k).setVisible(false);
        cover(k).setVisible(false);
    }
    // The count starts afresh with the board, not only at the deal: a pair found on the old
    // board before the deal counts from 0.
    PairsFound = 0;
    ql::Label& count = label(kCount);
    count.setCaption(QString());
    count.setVisible(true);
    for (int k = 1; k <= kCards; ++k)
        number(k).setVisible(true);
    // Dealing waits for Timer4, whose tick runs calculate() and then disables the timer.
    timer(kDealTimer).setEnabled(true);
}

void Pairs::calculate()
{
    std::array<QString, 41> CardText;
    ql::Randomize();
    for (size_t i = 1; i <= kCards; ++i) {
        CardText[i] = cardTexts_[i];
        PairId[i] = static_cast<int16_t>(i);
    }
    ql::Randomize();
    // Texts and pair ids are swapped together, so each text keeps the id of its place in the
    // content list; after kShufflePasses passes over every position, the ids tell which cards
    // pair.
    for (int pass = 0; pass < kShufflePasses; ++pass) {
        for (size_t i = 1; i <= kCards; ++i) {
            const auto j = static_cast<size_t>(ql::RandomChoice(kCards) + 1);
            std::swap(CardText[i], CardText[j]);
            std::swap(PairId[i], PairId[j]);
        }
    }
    for (int i = 1; i <= kCards; ++i)
        text(i).setCaption(CardText[static_cast<size_t>(i)]);
    PairsFound = 0;
    for (int k = 1; k <= kCards; ++k) {
        face(k).setVisible(false);
        text(k).setVisible(false);
    }
    label(kCount).ZOrder(1);
    // A pair found on the old board while the deal waited is neither covered nor counted on
    // the new one.
    timer(kMatchDisplay).setEnabled(false);
    label(kCount).setCaption(QString());
    showcards();
}

void Pairs::showcards()
{
    showAllFaces();
    // The faces stay up until Timer8's first tick turns them down. While the preview runs, clicks,
    // Shuffle and Answer are ignored.
    timer(kPreview).setEnabled(true);
}

void Pairs::showAllFaces()
{
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r) {
            const int k = cardIndex(c, r);
            cover(k).setVisible(false);
            ql::cards().RemoveCard(hWnd(), CardIds[static_cast<size_t>(k)]);
            turnFaceUp(k);
        }
    }
}

void Pairs::turnFaceDown(int k)
{
    back(k).setVisible(true);
    face(k).setVisible(false);
    text(k).setVisible(false);
}

void Pairs::turnFaceUp(int k)
{
    ql::Shape& f = face(k);
    ql::Label& t = text(k);
    f.setVisible(true);
    t.setVisible(true);
    t.setEnabled(true);
    f.ZOrder(0);
    t.ZOrder(0);
}

void Pairs::setCount()
{
    // One pair reads "1 pair found"; any other count, 0 included, takes the plural.
    label(kCount).setCaption(ql::Str(PairsFound) + (PairsFound == 1 ? QStringLiteral(" pair found") : QStringLiteral(" pairs found")));
}

void Pairs::Form_MouseDown(float X, float Y)
{
    // No click is taken while a found pair waits to be covered or while the preview runs.
    if (timer(kMatchDisplay).Enabled() || timer(kPreview).Enabled())
        return;
    ClickedCol = -1;
    ClickedRow = -1;
    // StepCounter alternates between 1 and 2: the first click of a turn is 1, the second is 2, and
    // a third wraps back to 1.
    StepCounter = StepCounter.value_or(0) + 1;
    if (*StepCounter == 3)
        StepCounter = 1;
    // Starting a turn turns down every card not yet covered, which hides the two cards shown by an
    // unmatched turn before.
    if (*StepCounter == 1) {
        firstCardUp_ = false;
        for (int k = 1; k <= kCards; ++k)
            if (!cover(k).Visible())
                turnFaceDown(k);
    }
    if (const auto hit = cardAt(X, Y, GridLeft, GridTop)) {
        ClickedCol = static_cast<int16_t>(hit->first);
        ClickedRow = static_cast<int16_t>(hit->second);
    }
    if (ClickedCol == -1 || ClickedRow == -1)
        return;
    const int k = cardIndex(ClickedCol, ClickedRow);
    if (cover(k).Visible())
        return;
    // Clicking the first card again as the second click turns it back down, leaving the turn with
    // no first card.
    if (ClickedCol == FirstCol && ClickedRow == FirstRow && *StepCounter == 2) {
        turnFaceDown(k);
        firstCardUp_ = false;
        return;
    }
    turnFaceUp(k);
    const int first = cardIndex(FirstCol, FirstRow);
    // Judged only against a first card turned up in this turn and still showing.
    if (*StepCounter == 2 && firstCardUp_ && face(first).Visible()) {
        const int a = PairId[static_cast<size_t>(first)];
        const int b = PairId[static_cast<size_t>(k)];
        // Pair ids differ by kPairs only for texts that stood kPairs apart in the content list,
        // which the code treats as a pair; for example, ids 3 and 3 + kPairs match.
        if (std::abs(a - b) == kPairs) {
            PairsFound = ql::add16(PairsFound, 1);
            setCount();
            label(kCount).ZOrder(1);
            timer(kMatchDisplay).setEnabled(true);
            return;
        }
    }
    // Otherwise this card becomes the first card, but only a first click marks it as turned up;
    // after an unmatched second click, the next click starts a new turn anyway.
    FirstCol = ClickedCol;
    FirstRow = ClickedRow;
    firstCardUp_ = *StepCounter == 1;
}

void Pairs::Timer2_Timer()
{
    const int last = cardIndex(ClickedCol, ClickedRow);
    const int first = cardIndex(FirstCol, FirstRow);
    // Both cards of the pair get their cover, which marks them found: covered cards are skipped by
    // clicks and by the turn-down at the start of a turn.
    for (int k : {last, first}) {
        cover(k).setVisible(true);
        cover(k).ZOrder(0);
    }
    face(last).setVisible(false);
    text(last).setVisible(false);
    // When the count reaches kPairs, every pair has been found: the numbers are hidden and the
    // reward animation starts.
    if (PairsFound == kPairs) {
        for (int k = 1; k <= kCards; ++k)
            number(k).setVisible(false);
        timer(kRewardTimer).setEnabled(true);
    }
    timer(kMatchDisplay).setEnabled(false);
}

void Pairs::Timer6_Timer()
{
    for (int k = 1; k <= kCards; ++k) {
        back(k).setVisible(false);
        cover(k).setVisible(false);
        face(k).setVisible(false);
        text(k).setVisible(false);
    }
    label(kCount).setVisible(false);
    // A press between two ticks also moves the shared counter: wrap whatever it reached.
    StepCounter = StepCounter.value_or(0) + 1;
    if (*StepCounter >= kRewardFrames || *StepCounter < 0)
        StepCounter = 0;
    ql::Image& reward = image(kReward);
    reward.ZOrder(0);
    // Each frame is decoded when it is shown and dropped with the next: the loop holds one
    // frame, not twenty.
    reward.setPicture(ql::DecodePicture(rewardFrameFile(*StepCounter)));
    reward.setVisible(true);
}

void Pairs::Timer8_Timer()
{
    for (int k = 1; k <= kCards; ++k) {
        back(k).setVisible(true);
        face(k).setVisible(false);
        text(k).setVisible(false);
        // Texts are disabled while the backs are up, and turnFaceUp enables them again.
        text(k).setEnabled(false);
        face(k).ZOrder(0);
        text(k).ZOrder(0);
    }
    // The instruction shows now, and Timer7's first tick hides it again.
    label(kInstruction).setVisible(true);
    timer(kPreview).setEnabled(false);
}

void Pairs::navButtonClicked(int16_t index)
{
    if (index == kShuffleButton)
        ShuffleCards();
    else if (index == kAnswerButton)
        Answer();
}

void Pairs::ShuffleCards()
{
    if (timer(kPreview).Enabled())
        return;
    // Shuffling restarts the whole chain from the cleared board, including the count.
    calc2();
}

void Pairs::Answer()
{
    if (timer(kPreview).Enabled())
        return;
    // The pair found just before stays up with the rest instead of being covered later.
    timer(kMatchDisplay).setEnabled(false);
    PairsFound = 0;
    label(kCount).setCaption(QString());
    // All cards are uncovered and shown face up, and the count is cleared because the pairs
    // already found are no longer marked.
    showAllFaces();
}

QUILLON_WINDOW_CLASS("pairs", Pairs)

} // namespace quillon
