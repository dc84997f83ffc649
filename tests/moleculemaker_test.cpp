// The Molecule Builder (page 16): the check as a table of grids, and the window driven as a
// pupil would, atoms dragged with their circles from their homes onto the grid.
#include "builder_fixture.h"

#include "builders/Moleculemaker.h"
#include "platform/random.h"

#include <QImage>
#include <QWidget>
#include <map>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Places 0-24 of the 5 x 5 grid, row by row.
MoleculeGrid grid(std::initializer_list<std::pair<int, int16_t>> atoms)
{
    // The grid is value-initialised, so every place not named stays zero; a place named twice
    // keeps its last kind.
    MoleculeGrid g{};
    for (auto [place, kind] : atoms)
        g[size_t(place)] = kind;
    return g;
}

// The rules are read only by moleculeIsRight. The cases show that a grid can reach a rule's first
// number and still be wrong, as a lone carbon does for hydrogen's 2 and two nitrogens do for
// ammonia's 6.
const MoleculeRule kHydrogen{2, Hydrogen, 0, 0, NoAtom, NoAtom, 0};
const MoleculeRule kWater{6, NoAtom, 3, 0, Oxygen, Hydrogen, 2};
const MoleculeRule kAmmonia{6, NoAtom, 4, 0, Nitrogen, Hydrogen, 3};
const MoleculeRule kCarbonDioxide{10, NoAtom, 0, 3, Carbon, Oxygen, 2};
const MoleculeRule kMethane{6, NoAtom, 0, 5, Carbon, Hydrogen, 4};

// One judged grid: rule and grid go to moleculeIsRight, and right is the expected answer.
struct GridCase {
    const char* what;
    MoleculeRule rule;
    MoleculeGrid grid;
    bool right;
};

class MoleculeRules : public ::testing::TestWithParam<GridCase> {};

// Short names, so the grids below read as {place, H}.
constexpr int16_t H = Hydrogen, C = Carbon, N = Nitrogen, O = Oxygen;

} // namespace

TEST_P(MoleculeRules, Judge)
{
    const GridCase& c = GetParam();
    EXPECT_EQ(moleculeIsRight(c.grid, c.rule), c.right) << c.what;
}

// Place p's neighbours are p - 1 and p + 1 in the same row, and p - 5 and p + 5. So 4 and 5, or 14
// and 15, are next to each other only in numbering, while 4 and 9 stand one above the other. A
// carbon at 0 has two neighbours and one at 5 has three, too few for methane's four hydrogens.
INSTANTIATE_TEST_SUITE_P(
    Grids, MoleculeRules,
    ::testing::Values(
        GridCase{"hydrogen side by side", kHydrogen, grid({{0, H}, {1, H}}), true},
        GridCase{"hydrogen one above the other", kHydrogen, grid({{7, H}, {12, H}}), true},
        GridCase{"hydrogen with a gap", kHydrogen, grid({{0, H}, {2, H}}), false},
        GridCase{"hydrogen at a row's end and the next row's start", kHydrogen, grid({{4, H}, {5, H}}), false},
        GridCase{"hydrogen at the last and first places of rows 3 and 4", kHydrogen, grid({{14, H}, {15, H}}), false},
        GridCase{"hydrogen, one atom", kHydrogen, grid({{3, H}}), false},
        GridCase{"hydrogen, a carbon alone has the sum 2", kHydrogen, grid({{3, C}}), false},
        GridCase{"hydrogen, diagonal", kHydrogen, grid({{0, H}, {6, H}}), false},
        GridCase{"water in a row", kWater, grid({{11, H}, {12, O}, {13, H}}), true},
        GridCase{"water bent", kWater, grid({{11, H}, {12, O}, {17, H}}), true},
        GridCase{"water with a third hydrogen", kWater, grid({{11, H}, {12, O}, {13, H}, {24, H}}), false},
        GridCase{"water with the oxygen at a row's end", kWater, grid({{3, H}, {4, O}, {9, H}}), true},
        GridCase{"water across a row's end", kWater, grid({{3, H}, {4, O}, {5, H}}), false},
        GridCase{"water without oxygen: two hydrogens and two carbons", kWater, grid({{0, H}, {4, H}, {12, C}, {20, C}}), false},
        GridCase{"water with hydrogens apart from the oxygen", kWater, grid({{0, H}, {12, O}, {24, H}}), false},
        GridCase{"ammonia", kAmmonia, grid({{7, H}, {11, H}, {12, N}, {13, H}}), true},
        GridCase{"ammonia with two hydrogens near", kAmmonia, grid({{7, H}, {11, H}, {12, N}, {24, H}}), false},
        GridCase{"ammonia, two nitrogens have the sum 6", kAmmonia, grid({{7, N}, {12, N}}), false},
        GridCase{"carbon dioxide", kCarbonDioxide, grid({{7, O}, {12, C}, {17, O}}), true},
        GridCase{"carbon dioxide and a hydrogen", kCarbonDioxide, grid({{7, O}, {12, C}, {17, O}, {0, H}}), false},
        GridCase{"carbon dioxide, oxygens apart", kCarbonDioxide, grid({{7, O}, {12, C}, {22, O}}), false},
        GridCase{"methane", kMethane, grid({{7, H}, {11, H}, {12, C}, {13, H}, {17, H}}), true},
        GridCase{"methane with the carbon in a corner", kMethane, grid({{0, C}, {1, H}, {5, H}, {2, H}, {10, H}}), false},
        GridCase{"methane with the carbon at a row's start", kMethane, grid({{4, H}, {5, C}, {6, H}, {0, H}, {10, H}}), false},
        GridCase{"methane, three hydrogens next to it", kMethane, grid({{7, H}, {11, H}, {12, C}, {13, H}, {24, H}}), false},
        GridCase{"every atom on the grid, for water", kWater,
                 grid({{0, H}, {1, H}, {2, H}, {3, H}, {5, C}, {6, C}, {10, N}, {11, N}, {12, O}, {13, O}}), false},
        GridCase{"seven atoms, for ammonia", kAmmonia,
                 grid({{7, H}, {11, H}, {12, N}, {13, H}, {17, H}, {20, C}, {24, C}}), false},
        GridCase{"an empty grid, for hydrogen", kHydrogen, grid({}), false},
        GridCase{"an empty grid, for methane", kMethane, grid({}), false}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// Order is left, right, up, down, with places off the grid left out: 12 gives 11, 13, 7, 17, and 5
// at a row's start has no left, giving 6, 0, 10.
TEST(GridNeighbours, AreLeftRightUpAndDownWithinTheGrid)
{
    const std::map<int, std::vector<int>> expected = {
        {0, {1, 5}}, {4, {3, 9}}, {5, {6, 0, 10}}, {12, {11, 13, 7, 17}}, {20, {21, 15}}, {24, {23, 19}}, {9, {8, 4, 14}}};
    for (const auto& [place, neighbours] : expected)
        EXPECT_EQ(gridNeighbours(place), neighbours) << place;
}

namespace {

// The home of atom i (its circle's corner) and a grid place's corner, in twips.
QPointF home(int i)
{
    // Corners of the ten atoms' circles, indexed by atom; i must be 0 to 9.
    static const QPointF homes[] = {{2520, 4680}, {3720, 4680}, {4920, 4680}, {6120, 4680}, {3600, 6000},
                                    {5040, 6000}, {3600, 7320}, {5040, 7320}, {3600, 8640}, {5040, 8640}};
    return homes[i];
}
// Grid places are 960 twips apart, starting from 9480, 4680. Place 12 is column 2, row 2, so its
// corner is 9480 + 1920 = 11400 and 4680 + 1920 = 6600.
QPointF place(int p) { return {9480.0 + 960 * (p % 5), 4680.0 + 960 * (p / 5)}; }

class MoleculeBuilder : public BuilderTest {
protected:
    // open() fires no timer here; atom i indexes both the Label10 letters and the Shape2 circles.
    Moleculemaker& open() { return openBuilder<Moleculemaker>(16); }
    ql::Label& letter(Moleculemaker& p, int16_t i) { return p.label(QStringLiteral("Label10"), i); }
    ql::Shape& circle(Moleculemaker& p, int16_t i) { return p.shape(QStringLiteral("Shape2"), i); }
    // Label7(38) holds the verdict.
    ql::Label& verdict(Moleculemaker& p) { return p.label(QStringLiteral("Label7"), 38); }

    // Atom i from where its letter lies onto grid place p.
    void put(Moleculemaker& page, int16_t i, int p)
    {
        const ql::Label& l = letter(page, i);
        // The letter is grabbed at the middle of its 960-twip square, wherever it lies now, and
        // let go over place p's corner.
        dragTo(page, centre(l.Left(), l.Top(), 960), float(place(p).x()), float(place(p).y()), 960);
    }
    bool atHome(Moleculemaker& page, int16_t i)
    {
        // At home, the circle's corner is on home(i) and the letter sits 60 twips lower.
        return at(circle(page, i), float(home(i).x()), float(home(i).y())) &&
               at(letter(page, i), float(home(i).x()), float(home(i).y()) + 60);
    }
};

// option is the Option1 index (0 hydrogen, 1 water, 2 ammonia, 3 carbon dioxide, 4 methane), and
// the atoms are dragged in the listed order.
struct Build {
    const char* what;
    int16_t option;
    std::vector<std::pair<int16_t, int>> atoms; // atom, place
    bool right;
};

class MoleculeBuilds : public MoleculeBuilder, public ::testing::WithParamInterface<Build> {};

} // namespace

TEST_P(MoleculeBuilds, AreJudgedFromWhereTheAtomsLie)
{
    const Build& b = GetParam();
    Moleculemaker& page = open();
    choose(page, b.option);
    for (auto [atom, p] : b.atoms)
        put(page, atom, p);
    pressButton(page, 1);
    ASSERT_TRUE(verdict(page).Visible());
    EXPECT_EQ(verdict(page).Caption(), b.right ? QStringLiteral("correct well done") : QStringLiteral("wrong try again")) << b.what;
    EXPECT_TRUE(b.right ? lightBlue(verdict(page)) : lightRed(verdict(page)));
}

// Water puts atom 8 on place 12, with atoms 0 and 1 on 11 and 13 either side. Moving the same
// three to 4, 3 and 5 splits them over a row's end, so that build is judged wrong.
INSTANTIATE_TEST_SUITE_P(
    Molecules, MoleculeBuilds,
    ::testing::Values(Build{"water", 1, {{8, 12}, {0, 11}, {1, 13}}, true},
                      Build{"water with a hydrogen too many", 1, {{8, 12}, {0, 11}, {1, 13}, {2, 7}}, false},
                      Build{"water across a row's end", 1, {{8, 4}, {0, 3}, {1, 5}}, false},
                      Build{"hydrogen", 0, {{2, 6}, {3, 7}}, true},
                      Build{"hydrogen at two rows' ends", 0, {{2, 9}, {3, 10}}, false},
                      Build{"carbon dioxide", 3, {{4, 12}, {8, 7}, {9, 17}}, true},
                      Build{"methane", 4, {{5, 12}, {0, 7}, {1, 11}, {2, 13}, {3, 17}}, true},
                      Build{"ammonia", 2, {{7, 12}, {0, 7}, {1, 11}, {2, 13}}, true},
                      Build{"ammonia with nitrogen and carbon swapped", 2, {{4, 12}, {0, 7}, {1, 11}, {2, 13}}, false},
                      Build{"every atom at home", 4, {}, false}),
    [](const auto& info) { return std::string("case") + std::to_string(info.index); });

// Sixteen fixed seeds each open a fresh page; on none of them is Option1(0), hydrogen, set at
// opening, and each time all ten atoms sit at home.
TEST_F(MoleculeBuilder, OpensWithEveryAtomHomeAndNeverDrawsHydrogen)
{
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        ql::setFixedSeed(seed);
        Moleculemaker& page = open();
        EXPECT_EQ(page.Caption(), QStringLiteral("Molecules"));
        EXPECT_FALSE(page.option(QStringLiteral("Option1"), 0).Value()) << seed;
        for (int16_t i = 0; i < 10; ++i)
            EXPECT_TRUE(atHome(page, i)) << i;
        EXPECT_TRUE(shown(page, QStringLiteral("Label8"), 5));
        // Leaves through the menu label and lets events settle before the next seed.
        Pupil(page).click(page.label(QStringLiteral("Label3"), page.nav().menu));
        settle();
    }
}

TEST_F(MoleculeBuilder, ChoosingAMoleculeShowsItsFormula)
{
    // digitFromFormula is how far right of the formula label the digit label sits: 960 twips for
    // hydrogen and water, 2040 for the two-letter formulas.
    struct Row { int16_t option; const char* name; const char* formula; const char* digit; float digitFromFormula; };
    Moleculemaker& page = open();
    for (const Row& r : {Row{0, "hydrogen", "H", "2", 960}, Row{1, "water", "H O", "2", 960}, Row{2, "ammonia", "NH", "3", 2040},
                         Row{3, "carbon dioxide", "CO", "2", 2040}, Row{4, "methane", "CH", "4", 2040}}) {
        choose(page, r.option);
        const ql::Label& formula = page.label(QStringLiteral("Label8"), 5);
        const ql::Label& digit = page.label(QStringLiteral("Label9"), 5);
        EXPECT_EQ(formula.Caption(), QString::fromLatin1(r.formula));
        EXPECT_EQ(digit.Caption(), QString::fromLatin1(r.digit));
        // Compared exactly, so the offset must be exactly these values.
        EXPECT_EQ(digit.Left(), formula.Left() + r.digitFromFormula);
        EXPECT_EQ(page.label(QStringLiteral("Label7"), 0).Caption(),
                  QStringLiteral("Drag and drop the atoms to form a molecule of %1.").arg(QString::fromLatin1(r.name)));
    }
}

TEST_F(MoleculeBuilder, AnAtomCarriesItsCircleAndGoesBackToItsOwnHomeOffTheGrid)
{
    Moleculemaker& page = open();
    choose(page, 1);
    ql::Label& o = letter(page, 9);
    Pupil pupil(page);
    const QPointF from = centre(o.Left(), o.Top(), 960);
    // Moved and pressed by hand, so positions can be read while the button is still down.
    pupil.moveTo(float(from.x()), float(from.y()));
    pupil.press(float(from.x()), float(from.y()));
    pupil.moveTo(7500, 2400);
    // Mid-drag, the letter's corner trails the pointer by half its 960-twip square: 7500 - 480 =
    // 7020 and 2400 - 480 = 1920.
    EXPECT_TRUE(at(o, 7020, 1920));
    EXPECT_TRUE(at(circle(page, 9), 7020, 1860)) << "60 twips above its letter";
    // Let go left of the grid, which starts at x 9480, so the atom goes home.
    pupil.release(7500, 2400);
    EXPECT_TRUE(atHome(page, 9)) << "its own home, not another's";
    // Onto the grid, then dragged off it again.
    put(page, 9, 12);
    // On the grid, the letter's corner is place(12) itself.
    EXPECT_TRUE(at(o, 11400, 6600));
    EXPECT_TRUE(at(circle(page, 9), 11400, 6540));
    // Dragged from the middle of place 12 to 1200, 9000, which is off the grid.
    dragTo(page, centre(11400, 6600, 960), 1200, 9000, 960);
    EXPECT_TRUE(atHome(page, 9));
    // SlotState records which places are taken, and place 12 is back to zero.
    EXPECT_EQ(page.SlotState[12], 0) << "its place is freed";
}

TEST_F(MoleculeBuilder, APlacedAtomLandsOnTheNearestFreePlaceAndStartAgainSendsEveryAtomHome)
{
    Moleculemaker& page = open();
    choose(page, 4);
    // Atom 4 takes place 12 first, so the next drop there finds it occupied.
    put(page, 4, 12);
    put(page, 0, 12); // taken: the nearest free place of the four around it, the highest (17)
    EXPECT_TRUE(at(letter(page, 0), float(place(17).x()), float(place(17).y())));
    // Button 1 checks, so the verdict shows; button 4 starts again, hiding the verdict and sending
    // all ten atoms home.
    pressButton(page, 1);
    ASSERT_TRUE(verdict(page).Visible());
    pressButton(page, 4);
    EXPECT_FALSE(verdict(page).Visible());
    for (int16_t i = 0; i < 10; ++i)
        EXPECT_TRUE(atHome(page, i)) << i;
    EXPECT_EQ(page.label(QStringLiteral("Label8"), 5).Caption(), QStringLiteral("CH")) << "the molecule stays";
    // With every atom home, a new check is wrong, as in the every-atom-at-home build.
    pressButton(page, 1);
    EXPECT_EQ(verdict(page).Caption(), QStringLiteral("wrong try again"));
    // Choosing another molecule hides the verdict too.
    choose(page, 2);
    EXPECT_FALSE(verdict(page).Visible());
}

TEST_F(MoleculeBuilder, TheLongOptionCaptionWrapsOntoASecondLine)
{
    Moleculemaker& page = open();
    // Option1(3) holds carbon dioxide, the longest caption.
    QWidget* option = page.option(QStringLiteral("Option1"), 3).widget();
    ASSERT_NE(option, nullptr);
    // Rendered onto white, so pixels the widget leaves unpainted cannot count as caption.
    QImage image(option->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    option->render(&image);
    // Blue caption pixels in the bottom quarter of the box: a second line. One line would sit
    // centred in the middle half.
    int lowest = -1;
    // Columns from 20 on are scanned, skipping the box's leftmost 20 pixels. A pixel counts as
    // caption when blue is over 150 and red under 100, and lowest ends as the last such row.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 20; x < image.width(); ++x)
            if (QColor(image.pixel(x, y)).blue() > 150 && QColor(image.pixel(x, y)).red() < 100)
                lowest = y;
    EXPECT_GT(lowest, image.height() * 3 / 4);
}
