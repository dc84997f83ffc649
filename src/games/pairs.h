// Page 9, the pairs card game: 24 cards in 6 columns and 4 rows, 12 carrying the symbols of
// the elements 1 to 12 and 12 their names. A deal shows every face for 4 seconds, then the
// backs with their numbers. The pupil turns two cards a turn; a symbol and its element's
// name are a pair, covered half a second later. After the twelfth pair a loop of 20 reward
// pictures runs over the board until "Shuffle Cards" deals anew; "Answer" shows every face.
//
// The card texts are the window's content ("pairs": {"cards": [...]}): text i + 12 names the
// element whose symbol is text i.
#pragma once

#include "frame/codepictures.h"
#include "pages/pagewindow.h"

#include <array>
#include <optional>
#include <utility>

namespace ql {
struct WindowContent;
}

namespace quillon {

class Pairs : public PageWindow {
public:
    Pairs();

    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kCards = kColumns * kRows;
    static constexpr int kPairs = kCards / 2;
    static constexpr int kRewardFrames = codepictures::kRewardFrames;

    // The card (column, row) whose press zone holds the point (X, Y) in twips, if any. The
    // zones follow the grid pitch, 100 twips inside each card's top-left corner, and are
    // 200 twips apart.
    static std::optional<std::pair<int, int>> cardAt(float X, float Y, int gridLeft, int gridTop);
    // The card texts of a window's content, text i at index i (1..24); a fault in them is
    // refused with the file and the field.
    static std::array<QString, kCards + 1> readCardTexts(const ql::WindowContent& content);
    // The reward picture of a frame number 0..19.
    static QString rewardFrameFile(int frame);

protected:
    void Form_Load() override;
    void navButtonClicked(int16_t index) override;

private:
    // Reset: every card hidden, the count cleared, the numbers shown; the deal follows.
    void calc2();
    // Deal: the texts shuffled, then every face shown.
    void calculate();
    // Every card face up for 4 seconds.
    void showcards();
    // Every card uncovered and face up, the card library told of each.
    void showAllFaces();
    void Form_MouseDown(float X, float Y);
    void Timer2_Timer();
    void Timer6_Timer();
    void Timer8_Timer();
    void ShuffleCards();
    void Answer();

    ql::Image& back(int k) { return image(QStringLiteral("Image2"), static_cast<int16_t>(k)); }
    ql::Shape& face(int k) { return shape(QStringLiteral("Shape2"), static_cast<int16_t>(k)); }
    ql::Label& text(int k) { return label(QStringLiteral("Label3"), static_cast<int16_t>(k)); }
    ql::Shape& cover(int k) { return shape(QStringLiteral("Shape1"), static_cast<int16_t>(k)); }
    ql::Label& number(int k) { return label(QStringLiteral("Label4"), static_cast<int16_t>(k)); }
    void turnFaceDown(int k);
    void turnFaceUp(int k);
    void setCount();

    // Text number i (1..24) of the content, entry 0 unused.
    std::array<QString, kCards + 1> cardTexts_;
    // The text number each card shows after the deal; cards k1, k2 pair when they differ by 12.
    std::array<int16_t, 41> PairId{};
    // The card library's ids of the cards; nothing writes them.
    std::array<int16_t, 53> CardIds{};
    int16_t GridLeft = 80;
    int16_t GridTop = 40;
    int16_t PairsFound = 0;
    int16_t ClickedCol = -1;
    int16_t ClickedRow = -1;
    int16_t FirstCol = 0;
    int16_t FirstRow = 0;
    // Whether the card at FirstCol, FirstRow was turned face up in the running turn: only
    // then is a second card judged against it.
    bool firstCardUp_ = false;
};

} // namespace quillon
