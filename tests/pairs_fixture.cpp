/*
 * Implements the pairs fixture. Each test gets a fresh recording card library, installed before
 * the page opens. `open` loads page 9 and can step it through its timers by hand. The readers turn
 * card numbers 1 to 24 into the labels, shapes and images the pupil sees, with card k at row
 * (k-1)/6, column (k-1)%6.
 */
#include "pairs_fixture.h"

#include <QRegularExpression>

namespace testing_quillon {

void PairsTest::SetUp()
{
    CourseTest::SetUp();
    // After the move the library is held by ql::setCards; cardLibrary keeps a raw pointer to the
    // same object so tests can read its calls.
    auto recording = std::make_unique<RecordingCards>();
    cardLibrary = recording.get();
    ql::setCards(std::move(recording));
}

void PairsTest::TearDown()
{
    // The pupil and page pointer are cleared before the base teardown, and the card library is
    // removed only after it.
    pupil.reset();
    page = nullptr;
    CourseTest::TearDown();
    ql::setCards(nullptr);
}

const std::vector<std::pair<QString, QString>>& PairsTest::elements()
{
    static const std::vector<std::pair<QString, QString>> list = {
        {"H", "Hydrogen"}, {"He", "Helium"}, {"Li", "Lithium"}, {"Be", "Beryllium"}, {"B", "Boron"},   {"C", "Carbon"},
        {"N", "Nitrogen"}, {"O", "Oxygen"},  {"F", "Fluorine"}, {"Ne", "Neon"},      {"Na", "Sodium"}, {"Mg", "Magnesium"},
    };
    return list;
}

bool PairsTest::isPair(const QString& a, const QString& b)
{
    for (const auto& [symbol, name] : elements())
        if ((a == symbol && b == name) || (a == name && b == symbol))
            return true;
    return false;
}

ql::Form& PairsTest::open(bool dealt)
{
    page = &openPage(9);
    pupil.emplace(*page);
    if (dealt) {
        // Each tick asserts its timer is running; an ASSERT in a helper ends only that helper, so
        // the remaining ticks still fire.
        tick("Timer3");
        tick("Timer4");
        tick("Timer8");
    }
    return *page;
}

bool PairsTest::running(const char* timer) { return page->timer(QString::fromLatin1(timer)).Enabled(); }

void PairsTest::tick(const char* timer)
{
    ql::Timer& t = page->timer(QString::fromLatin1(timer));
    ASSERT_TRUE(t.Enabled()) << timer << " is not running";
    t.fire();
}

void PairsTest::tickWhileRunning(const char* timer)
{
    // The guard stops after 100 ticks if the timer never switches itself off.
    for (int guard = 0; guard < 100 && running(timer); ++guard)
        page->timer(QString::fromLatin1(timer)).fire();
}

QPointF PairsTest::pointOn(int k)
{
    const int c = (k - 1) % 6, r = (k - 1) / 6;
    // For example, k = 8 gives c = 1, r = 1, so the point is (1635 + 1875, 2100 + 900) = (3510,
    // 3000).
    return QPointF(1635.0 * c + 1200 + 675, 2100.0 * r + 600 + 300);
}

void PairsTest::press(QPointF twips) { pupil->click(float(twips.x()), float(twips.y())); }

void PairsTest::clickButton(int16_t index) { pupil->click(page->label(QStringLiteral("Label5"), index)); }

std::vector<int> PairsTest::upCards()
{
    std::vector<int> up;
    for (int k = 1; k <= 24; ++k)
        if (faceUp(k) && !covered(k))
            up.push_back(k);
    return up;
}

int PairsTest::cardWith(const QString& caption)
{
    for (int k = 1; k <= 24; ++k)
        if (text(k) == caption)
            return k;
    // The failure is non-fatal and card 1 is returned, so the test carries on.
    ADD_FAILURE() << "no card shows " << caption.toStdString();
    return 1;
}

int PairsTest::partnerOf(int k)
{
    for (int j = 1; j <= 24; ++j)
        if (j != k && isPair(text(k), text(j)))
            return j;
    ADD_FAILURE() << "card " << k << " has no partner";
    return 1;
}

int PairsTest::rewardFrame()
{
    static const QRegularExpression name(QStringLiteral("^secret\\\\secret(\\d\\d)\\.jpg$"));
    const ql::Image& reward = page->image(QStringLiteral("Image3"));
    const QRegularExpressionMatch m = name.match(reward.picture().path());
    // The result is -1 when the image is hidden or its path does not match, for example a frame
    // number that is not two digits.
    return reward.Visible() && m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace testing_quillon
