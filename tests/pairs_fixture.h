// Shared by the pairs game tests: page 9 opened with a recording card library, its timers
// ticked by hand, and the board read as the pupil sees it.
#pragma once

#include "course_fixture.h"

#include <QWidget>
#include <optional>
#include <vector>

namespace testing_quillon {

// Records every call of the card library with the caption its window had at that moment.
class RecordingCards : public ql::CardLibrary {
public:
    struct Call {
        QString function;
        quintptr window = 0;
        int id = -1;
        QString captionThen;
    };
    std::vector<Call> calls;
    int InitializeDeck(quintptr windowHandle) override
    {
        calls.push_back({QStringLiteral("InitializeDeck"), windowHandle, -1, captionOf(windowHandle)});
        return 1;
    }
    int RemoveCard(quintptr windowHandle, int cardId) override
    {
        calls.push_back({QStringLiteral("RemoveCard"), windowHandle, cardId, captionOf(windowHandle)});
        return 1;
    }
    int count(const QString& function) const
    {
        int n = 0;
        for (const Call& c : calls)
            n += c.function == function;
        return n;
    }

private:
    static QString captionOf(quintptr handle)
    {
        const QWidget* w = QWidget::find(static_cast<WId>(handle));
        return w ? w->windowTitle() : QString();
    }
};

class PairsTest : public CourseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The twelve elements of the game, symbol and name, as the course teaches them.
    static const std::vector<std::pair<QString, QString>>& elements();
    static bool isPair(const QString& a, const QString& b);

    // Opens page 9; with `dealt`, runs the reset, the deal and the end of the preview.
    ql::Form& open(bool dealt = true);
    // Fires a timer's tick, as the event loop would; the timer must be running.
    void tick(const char* timer);
    bool running(const char* timer);
    void tickWhileRunning(const char* timer);

    // The card at column c, row r (k = 6 r + c + 1).
    static int card(int c, int r) { return 6 * r + c + 1; }
    // A point in twips on card k that lies on neither its text band nor its number.
    static QPointF pointOn(int k);
    void press(QPointF twips);
    void pressCard(int k) { press(pointOn(k)); }
    // A press on the bare window, away from every card and control.
    void pressGap() { press(QPointF(300, 300)); }
    void clickButton(int16_t index);

    QString text(int k) { return page->label(QStringLiteral("Label3"), static_cast<int16_t>(k)).Caption(); }
    bool faceUp(int k) { return page->shape(QStringLiteral("Shape2"), static_cast<int16_t>(k)).Visible(); }
    bool covered(int k) { return page->shape(QStringLiteral("Shape1"), static_cast<int16_t>(k)).Visible(); }
    bool backShown(int k) { return page->image(QStringLiteral("Image2"), static_cast<int16_t>(k)).Visible(); }
    bool numberShown(int k) { return page->label(QStringLiteral("Label4"), static_cast<int16_t>(k)).Visible(); }
    QString countText() { return page->label(QStringLiteral("Label1")).Caption(); }
    // Cards face up and not covered.
    std::vector<int> upCards();
    // The card showing a text.
    int cardWith(const QString& caption);
    int partnerOf(int k);
    // The reward frame shown, from its picture's name ("secret\secret07.jpg" gives 7); -1 if none.
    int rewardFrame();

    ql::Form* page = nullptr;
    RecordingCards* cardLibrary = nullptr;
    std::optional<Pupil> pupil;
};

} // namespace testing_quillon
