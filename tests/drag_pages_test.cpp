// The six matching exercises of the element, mixture, naming and equation chapters, worked
// as a pupil works them: cards dragged into boxes through the window, buttons clicked.
#include "course_fixture.h"

#include "exercises/drag/dragmatchpage.h"
#include "platform/random.h"

#include <QDir>
#include <QFontMetricsF>
#include <QSet>

using namespace quillon;
using namespace testing_quillon;

namespace {

const QString kBox = QStringLiteral("Label1");
const QString kCard = QStringLiteral("Label2");
const QString kButton = QStringLiteral("Label3");

struct PageCase {
    int page;
    const char* windowClass;
    int items;
    const char* scoreLabel;
    const char* fullScore;
    int16_t menu;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.page << ' ' << c.windowClass; }

const PageCase kPages[] = {
    {7, "symbols", 6, "Label9", "6 out of 6 correct", 0},
    {28, "mixturesactivity", 6, "Label6", " 6 out of 6 scored ", 0},
    {29, "Mixturesplenary", 6, "Label10", " 6 out of 6 scored ", 0},
    {42, "Namingactivity", 8, "Label10", " 8 out of 8 scored ", 0},
    {44, "Namingactivity2", 8, "Label10", " 8 out of 8 scored ", 0},
    {56, "equation2", 6, "Label10", " 6 out of 6 scored ", 0},
};

// The elements the symbols page deals from, symbol and name.
const std::pair<const char*, const char*> kElements[] = {
    {"H", "hydrogen"}, {"He", "helium"},  {"Li", "lithium"},  {"Mg", "magnesium"}, {"B", "boron"},      {"C", "carbon"},
    {"N", "nitrogen"}, {"O", "oxygen"},   {"F", "fluorine"},  {"Ne", "neon"},      {"Na", "sodium"},    {"K", "potassium"},
    {"Ca", "calcium"}, {"Rb", "rubidium"}, {"Cs", "caesium"}, {"Hg", "mercury"},   {"Fe", "iron"},      {"Au", "gold"},
    {"Ag", "silver"},  {"Ar", "argon"},   {"Kr", "krypton"},  {"I", "iodine"},     {"Br", "bromine"},   {"Cl", "chlorine"},
};

// The metals of both naming pages, and each page's non-metals with the endings of their compounds.
const char* const kMetals[] = {"nickel",    "lithium",   "silver",  "copper", "lead",      "tin",    "iron",      "zinc",
                               "aluminium", "magnesium", "calcium", "sodium", "potassium", "sodium", "aluminium", "cobalt"};
const std::vector<std::pair<const char*, const char*>> kNonMetalsIde = {
    {"fluorine", "fluoride"}, {"chlorine", "chloride"}, {"bromine", "bromide"}, {"iodine", "iodide"},
    {"oxygen", "oxide"},      {"sulphur", "sulphide"},  {"nitrogen", "nitride"}, {"carbon", "carbide"},
};
const std::vector<std::pair<const char*, const char*>> kNonMetalsAte = {
    {"chlorine", "chlorate"}, {"bromine", "bromate"}, {"iodine", "iodate"},
    {"sulphur", "sulphate"},  {"nitrogen", "nitrate"}, {"carbon", "carbonate"},
};

ql::Label& card(ql::Form& page, int i) { return page.label(kCard, static_cast<int16_t>(i)); }
ql::Label& box(ql::Form& page, int i) { return page.label(kBox, static_cast<int16_t>(i)); }
ql::Label& button(ql::Form& page, int i) { return page.label(kButton, static_cast<int16_t>(i)); }

// Presses on the card's centre and lets go with the centre over the target's centre.
void dragOnto(ql::Form& page, ql::Label& c, const ql::Control& target)
{
    const QPointF from = Pupil::centreOf(c), to = Pupil::centreOf(target);
    Pupil(page).drag(float(from.x()), float(from.y()), float(to.x()), float(to.y()));
}

bool liesOn(const ql::Label& c, const ql::Label& b) { return c.Left() == b.Left() && c.Top() == b.Top(); }

// Pictures of the page for the eye, when QUILLON_SHOTS names a folder.
void shoot(ql::Form& page, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUILLON_SHOTS");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    settle();
    page.window()->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// What a deal shows: the card texts and the texts of the rows or symbols they belong to.
QStringList dealOf(ql::Form& page, int items, int texts)
{
    QStringList deal;
    for (int i = 0; i < items; ++i)
        deal << card(page, i).Caption();
    for (int16_t i = 0; i < texts; ++i)
        deal << page.label(QStringLiteral("Label5"), i).Caption();
    return deal;
}

class DragPage : public CourseTest, public ::testing::WithParamInterface<PageCase> {};

} // namespace

TEST_P(DragPage, EveryCardInItsBoxScoresFullMarks)
{
    const PageCase& c = GetParam();
    ql::Form& page = openPage(c.page);
    ASSERT_EQ(page.className(), QString::fromLatin1(c.windowClass));
    ql::Label& score = page.label(QString::fromLatin1(c.scoreLabel));
    ql::Label& checkScore = button(page, 2);
    shoot(page, QStringLiteral("%1-before").arg(c.page));

    for (int i = 0; i < c.items; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(box(page, i).Caption().isEmpty());
        EXPECT_FALSE(card(page, i).Caption().isEmpty());
        EXPECT_FALSE(checkScore.Visible()) << "shown before every box holds a card";
        dragOnto(page, card(page, i), box(page, i));
        EXPECT_TRUE(liesOn(card(page, i), box(page, i)));
    }
    ASSERT_TRUE(checkScore.Visible());
    EXPECT_FALSE(score.Visible());
    Pupil(page).click(checkScore);
    EXPECT_TRUE(score.Visible());
    EXPECT_EQ(score.Caption(), QString::fromLatin1(c.fullScore));
    shoot(page, QStringLiteral("%1-after").arg(c.page));

    // Start Again: every card home, the score and Check Score gone, the same texts.
    QStringList texts;
    for (int i = 0; i < c.items; ++i)
        texts << card(page, i).Caption();
    Pupil(page).click(button(page, 1));
    EXPECT_FALSE(score.Visible());
    EXPECT_FALSE(checkScore.Visible());
    for (int i = 0; i < c.items; ++i) {
        EXPECT_TRUE(liesOn(card(page, i), page.label(QStringLiteral("Label4"), static_cast<int16_t>(i))));
        EXPECT_EQ(card(page, i).Caption(), texts[i]);
    }
}

// The bar and its Menu button lie above the cards, except on the symbols page, where a card
// dragged over Menu covers it.
TEST_P(DragPage, MenuLiesAboveTheCardsButOnTheSymbolsPage)
{
    const PageCase& c = GetParam();
    ql::Form& page = openPage(c.page);
    ql::Label& menu = button(page, c.menu);
    dragOnto(page, card(page, 0), menu);
    Pupil(page).click(menu);
    settle();
    EXPECT_EQ(page.isLoaded(), c.page == 7);
}

// Every text a card or button of the page can carry stays on one line inside its border.
TEST_P(DragPage, EveryCaptionFitsItsBox)
{
    const PageCase& c = GetParam();
    ql::Form& page = openPage(c.page);
    QStringList cardTexts;
    for (int i = 0; i < c.items; ++i)
        cardTexts << card(page, i).Caption();
    if (c.page == 7) {
        for (const auto& [symbol, name] : kElements)
            cardTexts << QString::fromLatin1(name);
    }
    auto allCompounds = [&](const auto& nonMetals) {
        for (const char* metal : kMetals)
            for (const auto& [nonMetal, ending] : nonMetals)
                cardTexts << QString::fromLatin1(metal) + QLatin1Char(' ') + QString::fromLatin1(ending);
    };
    if (c.page == 42)
        allCompounds(kNonMetalsIde);
    if (c.page == 44)
        allCompounds(kNonMetalsAte);

    auto fits = [](const ql::Label& l, const QString& text) {
        const qreal inner = l.Width() / ql::kTwipsPerPixel - (l.BorderStyle() ? 2 : 0);
        return QFontMetricsF(ql::makeFont(l.font())).horizontalAdvance(text) <= inner;
    };
    for (const QString& text : cardTexts)
        EXPECT_TRUE(fits(card(page, 0), text)) << text.toStdString();
    // The exercise's own buttons; the bar's buttons lie under its picture.
    for (int16_t i : page.indices(kButton)) {
        if (button(page, i).Top() < 10440)
            EXPECT_TRUE(fits(button(page, i), button(page, i).Caption())) << button(page, i).Caption().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, DragPage, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.windowClass); });

// ---- the random deals ----

namespace {

struct DealCase {
    int page;
    int items;
    int texts; // Label5 elements written by a deal
};

void PrintTo(const DealCase& d, std::ostream* os) { *os << "page " << d.page; }

class Deals : public CourseTest, public ::testing::WithParamInterface<DealCase> {};

} // namespace

TEST_P(Deals, DifferBetweenSeedsAndRepeatWithOne)
{
    const DealCase& d = GetParam();
    ql::setFixedSeed(1);
    ql::Form& page = openPage(d.page);
    const QStringList first = dealOf(page, d.items, d.texts);

    ql::setFixedSeed(2);
    Pupil(page).click(button(page, 3));
    const QStringList second = dealOf(page, d.items, d.texts);
    EXPECT_NE(second, first);

    ql::setFixedSeed(1);
    Pupil(page).click(button(page, 3));
    EXPECT_EQ(dealOf(page, d.items, d.texts), first);

    // A fresh visit with the same seed deals the same again.
    page.Unload();
    settle();
    EXPECT_EQ(dealOf(openPage(d.page), d.items, d.texts), first);
}

INSTANTIATE_TEST_SUITE_P(Pages, Deals, ::testing::Values(DealCase{7, 6, 6}, DealCase{42, 8, 16}, DealCase{44, 8, 16}),
                         [](const auto& info) { return "page" + std::to_string(info.param.page); });

TEST_F(CourseTest, SymbolsDealSixDifferentElementsEachNamedUnderItsSymbol)
{
    ql::Form& page = openPage(7);
    QSet<QString> dealt;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        ql::setFixedSeed(seed);
        Pupil(page).click(button(page, 3));
        QSet<QString> names;
        for (int16_t i = 0; i < 6; ++i) {
            const QString symbol = page.label(QStringLiteral("Label5"), i).Caption();
            const QString name = card(page, i).Caption();
            names.insert(name);
            dealt.insert(symbol);
            bool listed = false;
            for (const auto& [listedSymbol, listedName] : kElements)
                listed = listed || (symbol == QLatin1String(listedSymbol) && name == QLatin1String(listedName));
            EXPECT_TRUE(listed) << symbol.toStdString() << " " << name.toStdString();
        }
        EXPECT_EQ(names.size(), 6);
    }
    // Forty deals reach every element of the list.
    EXPECT_EQ(dealt.size(), std::size(kElements));
}

// Each row's answer is its metal's name and its non-metal's ending; no two answers are equal
// (page 44's six non-metals fill eight rows, and two metals stand twice in the list).
TEST_F(CourseTest, NamingRowsAlwaysNameEightDifferentCompounds)
{
    for (int pageNumber : {42, 44}) {
        SCOPED_TRACE(pageNumber);
        ql::Form& page = openPage(pageNumber);
        QStringList nonMetals, endings;
        for (const auto& [nonMetal, ending] : pageNumber == 42 ? kNonMetalsIde : kNonMetalsAte) {
            nonMetals << QString::fromLatin1(nonMetal);
            endings << QString::fromLatin1(ending);
        }
        QStringList metals;
        for (const char* metal : kMetals)
            metals << QString::fromLatin1(metal);
        QSet<QString> metalsDrawn;
        for (uint64_t seed = 1; seed <= 300; ++seed) {
            SCOPED_TRACE(seed);
            ql::setFixedSeed(seed);
            Pupil(page).click(button(page, 3));
            QSet<QString> answers;
            for (int16_t row = 0; row < 8; ++row) {
                const QString metal = page.label(QStringLiteral("Label5"), static_cast<int16_t>(2 * row)).Caption();
                const QString nonMetal = page.label(QStringLiteral("Label5"), static_cast<int16_t>(2 * row + 1)).Caption();
                const qsizetype k = nonMetals.indexOf(nonMetal);
                ASSERT_GE(k, 0) << nonMetal.toStdString();
                EXPECT_TRUE(metals.contains(metal)) << metal.toStdString();
                metalsDrawn.insert(metal);
                EXPECT_EQ(card(page, row).Caption(), metal + QLatin1Char(' ') + endings[k]);
                answers.insert(card(page, row).Caption());
            }
            ASSERT_EQ(answers.size(), 8) << dealOf(page, 8, 0).join(QStringLiteral(", ")).toStdString();
            if (pageNumber == 44) {
                for (int16_t row : {6, 7}) {
                    EXPECT_EQ(page.label(QStringLiteral("Label5"), static_cast<int16_t>(2 * row + 1)).Caption(),
                              page.label(QStringLiteral("Label5"), static_cast<int16_t>(2 * (row - 6) + 1)).Caption());
                }
            }
        }
        // The draws reach every metal of the list.
        EXPECT_EQ(metalsDrawn, QSet<QString>(metals.begin(), metals.end()));
        page.Unload();
        settle();
    }
}

// ---- page by page ----

TEST_F(CourseTest, SymbolsScoreHidesOnAnyMoveOverACard)
{
    for (int pageNumber : {7, 42}) {
        SCOPED_TRACE(pageNumber);
        ql::Form& page = openPage(pageNumber);
        const int items = pageNumber == 7 ? 6 : 8;
        ql::Label& score = page.label(pageNumber == 7 ? QStringLiteral("Label9") : QStringLiteral("Label10"));
        for (int i = 0; i < items; ++i)
            dragOnto(page, card(page, i), box(page, i));
        Pupil(page).click(button(page, 2));
        ASSERT_TRUE(score.Visible());
        // No button held: the pointer just passes over the last card.
        Pupil(page).hover(card(page, items - 1));
        EXPECT_EQ(score.Visible(), pageNumber != 7);
        // A click on a card (a drop where it lies) hides it on every page.
        Pupil(page).click(button(page, 2));
        Pupil(page).click(card(page, 0));
        EXPECT_FALSE(score.Visible());
        page.Unload();
        settle();
    }
}

TEST_F(CourseTest, MixturesActivityLeavesTheSharedItemCountAlone)
{
    for (std::optional<int> before : {std::optional<int>{}, std::optional<int>{9}, std::optional<int>{8}}) {
        SCOPED_TRACE(before.value_or(-1));
        ItemCount = before;
        ql::Form& page = openPage(28);
        for (int i = 0; i < 6; ++i)
            dragOnto(page, card(page, i), box(page, i));
        ASSERT_TRUE(button(page, 2).Visible());
        Pupil(page).click(button(page, 2));
        EXPECT_EQ(page.label(QStringLiteral("Label6")).Caption(), QStringLiteral(" 6 out of 6 scored "));
        Pupil(page).click(button(page, 1));
        EXPECT_TRUE(liesOn(card(page, 5), page.label(QStringLiteral("Label4"), 5)));
        EXPECT_EQ(ItemCount, before);
        page.Unload();
        settle();
    }
}

// The catch windows of neighbouring boxes overlap on page 28 and not on page 29: where a
// card is let go (its top-left corner) decides the box it lands in, or none.
TEST_F(CourseTest, MixturesDropsLandInTheBoxTheirCornerFinds)
{
    struct Drop {
        int page;
        float left, top;
        int box; // -1: the card stays where it was let go
    };
    const Drop drops[] = {
        {28, 4800, 3840, 0}, {28, 9000, 3840, 3}, {28, 4800, 7440, 1}, {28, 9000, 7440, 1},
        {29, 10200, 1680 + 600, -1}, {29, 10200, 1680 + 480, 5}, {29, 10200, 6480 - 240, 2},
    };
    for (const Drop& d : drops) {
        SCOPED_TRACE(testing::Message() << d.page << " at " << d.left << ", " << d.top);
        ql::Form& page = openPage(d.page);
        ql::Label& c = card(page, 5);
        const QPointF from = Pupil::centreOf(c);
        Pupil(page).drag(float(from.x()), float(from.y()), d.left + c.Width() / 2, d.top + c.Height() / 2);
        if (d.box >= 0) {
            EXPECT_TRUE(liesOn(c, box(page, d.box)));
        } else {
            EXPECT_NEAR(c.Left(), d.left, 15);
            EXPECT_NEAR(c.Top(), d.top, 15);
        }
        page.Unload();
        settle();
    }
}

// Moving over the bare window makes Menu, Start Again and Check Score transparent, and
// hovering one makes it opaque again; Previous and Next stay opaque.
TEST_F(CourseTest, EquationsButtonsTurnTransparentOverTheBareWindow)
{
    ql::Form& page = openPage(56);
    auto backStyles = [&] {
        std::vector<int> s;
        for (int16_t i = 0; i <= 4; ++i)
            s.push_back(button(page, i).BackStyle());
        return s;
    };
    EXPECT_EQ(backStyles(), (std::vector<int>{1, 1, 1, 1, 1}));
    Pupil(page).moveTo(7680, 7000);
    EXPECT_EQ(backStyles(), (std::vector<int>{0, 0, 0, 1, 1}));
    Pupil(page).hover(button(page, 1));
    EXPECT_EQ(backStyles(), (std::vector<int>{0, 1, 0, 1, 1}));
    Pupil(page).hover(button(page, 0));
    EXPECT_EQ(backStyles(), (std::vector<int>{1, 1, 0, 1, 1}));
    Pupil(page).moveTo(7680, 7000);
    EXPECT_EQ(backStyles(), (std::vector<int>{0, 0, 0, 1, 1}));
}
