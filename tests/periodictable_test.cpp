// The periodic table page as the pupil meets it: the cells appear together on the first tick,
// each in its place on the grid with its mass, symbol and number texts and its colour, and the
// panel at the lower left follows the pointer over any part of a cell.
#include "course_fixture.h"

#include "games/periodictable.h"
#include "platform/color.h"

using namespace quillon;
using namespace testing_quillon;

namespace {

constexpr int kPage = 6;
const QString kBody = QStringLiteral("Label1");
const QString kSymbol = QStringLiteral("Label2");
const QString kNumber = QStringLiteral("Label4");
const QString kPanel = QStringLiteral("Label5");

// The grid of the page, in twips: the first cell's corner, the pitch of the columns and rows,
// and how much lower the two rows set apart below the table stand.
constexpr float kLeft0 = 240, kTop0 = 960, kDx = 825, kDy = 870, kLowered = 240;

void firstTick(ql::Form& page) { page.timer(QStringLiteral("Timer1")).fire(); }

QStringList panel(ql::Form& page)
{
    QStringList out;
    for (int16_t i = 0; i <= 5; ++i)
        out << page.label(kPanel, i).Caption();
    return out;
}

} // namespace

class PeriodicTableTest : public CourseTest {
protected:
    ql::Form& open()
    {
        ql::Form& page = openPage(kPage);
        firstTick(page);
        return page;
    }
};

TEST_F(PeriodicTableTest, CellsShowTogetherOnTheFirstTickOnly)
{
    ql::Form& page = openPage(kPage);
    ql::Timer& timer = page.timer(QStringLiteral("Timer1"));
    EXPECT_EQ(timer.Interval(), 1);
    ASSERT_TRUE(timer.Enabled());
    EXPECT_EQ(page.Caption(), QStringLiteral("The Elements"));
    for (const QString& array : {kBody, kSymbol, kNumber}) {
        ASSERT_EQ(page.indices(array).size(), 111u) << array.toStdString();
        for (int16_t i = 0; i < 111; ++i)
            ASSERT_FALSE(page.control(array, i).Visible()) << array.toStdString() << i;
    }
    // Before the tick the pointer passes over the hidden cells: hydrogen stays in the panel.
    Pupil pupil(page);
    pupil.moveTo(kLeft0 + 7 * kDx + 400, kTop0 + 3 * kDy + 400); // iron's place
    EXPECT_EQ(page.label(kPanel, 2).Caption(), QStringLiteral("Hydrogen"));

    timer.fire();
    EXPECT_FALSE(timer.Enabled()) << "one tick per load";
    for (const QString& array : {kBody, kSymbol, kNumber})
        for (int16_t i = 0; i < 111; ++i)
            ASSERT_TRUE(page.control(array, i).Visible()) << array.toStdString() << i;
}

// The mass line of a cell: the stored mass rounded to a whole number (blanks among its digits
// skipped, a half rounded up) or a bracketed mass as stored, and one trailing blank.
TEST_F(PeriodicTableTest, MassTextsAreRoundedOrBracketedWithATrailingBlank)
{
    ql::Form& page = open();
    const struct {
        int z;
        const char* mass;
    } cases[] = {
        {1, "1 "},     // 1.00794(7)
        {17, "35 "},   // 35.453(2)
        {82, "207 "},  // 207.2(1)
        {79, "197 "},  // 196.966569(4)
        {66, "163 "},  // 162.500(1): a half rounds up
        {41, "93 "},   // 92.906 38(2): a blank inside the digits
        {53, "127 "},  // 126.904 47(3)
        {11, "23 "},   // 22.98976928(2)
        {43, "[98] "}, // bracketed masses unchanged
        {61, "[145] "},
        {86, "[222] "}, // radon: the mass number of its longest-lived isotope
        {111, "[272] "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(page.label(kBody, static_cast<int16_t>(c.z - 1)).Caption(), QString::fromLatin1(c.mass)) << "Z=" << c.z;
}

// Landmark cells stand where the grid puts them, hydrogen alone halfway between columns 6
// and 7, the f-block rows lower; the symbol and number stand on the body. A pointer over the
// body's place shows that element in the panel: the cell is really there for the pupil.
TEST_F(PeriodicTableTest, LandmarkCellsStandOnTheGrid)
{
    ql::Form& page = open();
    const struct {
        int z;
        float left, top;
        const char* name;
        const char* symbol;
        const char* number;
    } cases[] = {
        {1, kLeft0 + 6.5f * kDx, kTop0, "Hydrogen", "H", " 1"},
        {2, kLeft0 + 17 * kDx, kTop0, "Helium", "He", "2 "},
        {5, kLeft0 + 12 * kDx, kTop0 + kDy, "Boron", "B", "5 "},
        {26, kLeft0 + 7 * kDx, kTop0 + 3 * kDy, "Iron", "Fe", "26 "},
        {57, kLeft0 + 2 * kDx, kTop0 + 5 * kDy, "Lanthanum", "La", "57 "},
        {89, kLeft0 + 2 * kDx, kTop0 + 6 * kDy, "Actinium", "Ac", "89 "},
        {111, kLeft0 + 10 * kDx, kTop0 + 6 * kDy, "Roentgenium", "Rg", "111 "},
        {58, kLeft0 + 4 * kDx, kTop0 + 7 * kDy + kLowered, "Cerium", "Ce", "58 "},
        {71, kLeft0 + 17 * kDx, kTop0 + 7 * kDy + kLowered, "Lutetium", "Lu", "71 "},
        {90, kLeft0 + 4 * kDx, kTop0 + 8 * kDy + kLowered, "Thorium", "Th", "90 "},
        {103, kLeft0 + 17 * kDx, kTop0 + 8 * kDy + kLowered, "Lawrencium", "Lr", "103 "},
    };
    Pupil pupil(page);
    for (const auto& c : cases) {
        const auto i = static_cast<int16_t>(c.z - 1);
        const ql::Label& body = page.label(kBody, i);
        EXPECT_FLOAT_EQ(body.Left(), c.left) << c.name;
        EXPECT_FLOAT_EQ(body.Top(), c.top) << c.name;
        EXPECT_FLOAT_EQ(page.label(kSymbol, i).Left(), c.left) << c.name;
        EXPECT_FLOAT_EQ(page.label(kSymbol, i).Top(), c.top + 255) << c.name;
        EXPECT_FLOAT_EQ(page.label(kNumber, i).Left(), c.left) << c.name;
        EXPECT_FLOAT_EQ(page.label(kNumber, i).Top(), c.top + 570) << c.name;
        EXPECT_EQ(page.label(kSymbol, i).Caption(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(page.label(kNumber, i).Caption(), QString::fromLatin1(c.number));

        pupil.moveTo(c.left + 600, c.top + 120); // the body's top right, above its symbol
        EXPECT_EQ(page.label(kPanel, 2).Caption(), QString::fromLatin1(c.name));
        EXPECT_EQ(page.label(kPanel, 3).Caption(), QString::fromLatin1(c.symbol));
        EXPECT_EQ(page.label(kPanel, 5).Caption(), QString::fromLatin1(c.number));
    }
    // Rows 1 and 2 leave columns 2 to 11 empty: the pointer there finds no cell.
    pupil.moveTo(kLeft0 + 2 * kDx + 400, kTop0 + kDy + 400);
    pupil.moveTo(kLeft0 + 11 * kDx + 400, kTop0 + 2 * kDy + 400);
    EXPECT_EQ(page.label(kPanel, 2).Caption(), QStringLiteral("Lawrencium"));
}

TEST_F(PeriodicTableTest, MetalsAndNonMetalsHaveTheirColours)
{
    ql::Form& page = open();
    const QColor metal = ql::RGB(255, 153, 153);
    const QColor nonMetal = ql::RGB(153, 204, 255);
    // H, He; B to Ne; Si to Ar; As to Kr; Te to Xe; At, Rn.
    const int nonMetals[] = {1, 2, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 33, 34, 35, 36, 52, 53, 54, 85, 86};
    for (int z = 1; z <= 111; ++z) {
        const bool isNonMetal = std::find(std::begin(nonMetals), std::end(nonMetals), z) != std::end(nonMetals);
        EXPECT_EQ(page.label(kBody, static_cast<int16_t>(z - 1)).BackColor(), isNonMetal ? nonMetal : metal) << "Z=" << z;
    }
}

// The staircase between metals and non-metals: along the bottom of B, Si, As and Te and the
// left of Si, As, Te and At, behind the cells.
TEST_F(PeriodicTableTest, StaircaseLinesFollowTheCellEdges)
{
    ql::Form& page = open();
    const float ends[8][4] = {
        {10155, 2685, 10950, 2685}, {10965, 2700, 10965, 3555}, {10965, 3555, 11775, 3555}, {11790, 3570, 11790, 4425},
        {11790, 4425, 12600, 4425}, {12615, 4440, 12615, 5295}, {12615, 5295, 13425, 5295}, {13440, 5310, 13440, 6135},
    };
    for (int16_t n = 0; n < 8; ++n) {
        const ql::Line& line = page.line(QStringLiteral("Line1"), n);
        EXPECT_TRUE(line.Visible()) << n;
        EXPECT_EQ(line.BorderWidth(), 3) << n;
        EXPECT_FLOAT_EQ(line.X1(), ends[n][0]) << n;
        EXPECT_FLOAT_EQ(line.Y1(), ends[n][1]) << n;
        EXPECT_FLOAT_EQ(line.X2(), ends[n][2]) << n;
        EXPECT_FLOAT_EQ(line.Y2(), ends[n][3]) << n;
    }
}

// The panel starts on hydrogen, follows the pointer over a cell's body, symbol and number,
// and keeps the last element when the pointer leaves the table.
TEST_F(PeriodicTableTest, PanelFollowsThePointerAndKeepsTheLastElement)
{
    ql::Form& page = open();
    EXPECT_EQ(panel(page), (QStringList{"Atomic Mass", "1", "Hydrogen", "H", "Atomic Number", "1"}));

    Pupil pupil(page);
    const float tcLeft = kLeft0 + 6 * kDx, tcTop = kTop0 + 4 * kDy; // technetium
    const float feLeft = kLeft0 + 7 * kDx, feTop = kTop0 + 3 * kDy; // iron
    const float hLeft = kLeft0 + 6.5f * kDx;
    const struct {
        const char* where;
        float x, y;
        QStringList shows;
    } moves[] = {
        {"technetium's body", tcLeft + 700, tcTop + 100, {"Atomic Mass", "[98] ", "Technetium", "Tc", "Atomic Number", "43 "}},
        {"iron's symbol", feLeft + 405, feTop + 255 + 180, {"Atomic Mass", "56 ", "Iron", "Fe", "Atomic Number", "26 "}},
        {"hydrogen's number", hLeft + 100, kTop0 + 570 + 135, {"Atomic Mass", "1 ", "Hydrogen", "H", "Atomic Number", " 1"}},
        {"technetium's number", tcLeft + 100, tcTop + 570 + 200, {"Atomic Mass", "[98] ", "Technetium", "Tc", "Atomic Number", "43 "}},
        {"the empty top row", 3000, 1200, {"Atomic Mass", "[98] ", "Technetium", "Tc", "Atomic Number", "43 "}},
        {"the bare window", 7000, 9500, {"Atomic Mass", "[98] ", "Technetium", "Tc", "Atomic Number", "43 "}},
        {"the panel", 1700, 8000, {"Atomic Mass", "[98] ", "Technetium", "Tc", "Atomic Number", "43 "}},
    };
    for (const auto& m : moves) {
        pupil.moveTo(m.x, m.y);
        EXPECT_EQ(panel(page), m.shows) << m.where;
    }
}

// "New Question" is hidden and nothing shows it: a click where it lies asks nothing.
TEST_F(PeriodicTableTest, NewQuestionStaysHidden)
{
    ql::Form& page = open();
    const ql::Label& newQuestion = page.label(QStringLiteral("Label3"), 1);
    EXPECT_EQ(newQuestion.Caption(), QStringLiteral("New Question"));
    EXPECT_FALSE(newQuestion.Visible());
    Pupil(page).click(11640 + 1280, 9240 + 240);
    EXPECT_FALSE(newQuestion.Visible());
    EXPECT_FALSE(page.label(QStringLiteral("Label7"), 0).Visible());
    EXPECT_EQ(page.label(QStringLiteral("Label7"), 0).Caption(), QStringLiteral("Label7"));
}

// Menu, Previous and Next on the bar; coming back builds the table afresh.
TEST_F(PeriodicTableTest, NavigationLeavesAndComesBackToAFreshTable)
{
    const struct {
        const char* button;
        float x;
        int16_t pageAfter;
        bool menuOnTop;
    } cases[] = {
        {"Menu", 14520 + 337, 6, true},
        {"Previous", 11520 + 442, 5, false},
        {"Next", 13680 + 382, 7, false},
    };
    for (const auto& c : cases) {
        ql::Form& page = open();
        Pupil pupil(page);
        pupil.moveTo(kLeft0 + 6 * kDx + 700, kTop0 + 4 * kDy + 100); // technetium
        pupil.click(c.x, 10440 + 247);
        settle();
        EXPECT_FALSE(page.isLoaded()) << c.button;
        EXPECT_EQ(CurrentPage, c.pageAfter) << c.button;
        if (!c.menuOnTop)
            EXPECT_TRUE(PageForm(c.pageAfter).isLoaded()) << c.button;
        for (int p = 5; p <= 7; ++p)
            if (p != kPage && createdPageForm(p))
                createdPageForm(p)->Unload();
        settle();
    }
    // Back again: the panel starts on hydrogen, the table is whole and hidden until its tick.
    ql::Form& again = openPage(kPage);
    EXPECT_EQ(again.label(kPanel, 2).Caption(), QStringLiteral("Hydrogen"));
    EXPECT_EQ(again.indices(kBody).size(), 111u);
    EXPECT_FALSE(again.label(kBody, 25).Visible());
    firstTick(again);
    EXPECT_TRUE(again.label(kBody, 25).Visible());
    EXPECT_EQ(again.label(kBody, 25).Caption(), QStringLiteral("56 "));
}
