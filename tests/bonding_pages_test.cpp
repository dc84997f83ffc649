// The information pages of Chemical Bonding around its exercises and shell animations: ions
// and ionic bonds (80 to 83, 87), covalent bonds, molecules and covalent compounds (90 to 92),
// walked by arrow clicks as a pupil would.
#include "course_fixture.h"

#include "platform/picture.h"

#include <QRegularExpression>

using namespace quillon;
using namespace testing_quillon;

namespace {

// Label3(4) is the bar's arrow; each click moves the lesson one step on.
void clickArrow(ql::Form& page) { Pupil(page).click(page.label(QStringLiteral("Label3"), 4)); }

// "Image3(0..10)" or "Label7(2)" as the controls it names.
std::vector<std::pair<QString, int16_t>> named(const QString& text)
{
    // A word name, optionally followed by one index or a first..last range in parentheses. The
    // anchors make the lazy name capture take the whole word before the bracket.
    static const QRegularExpression re(QStringLiteral(R"(^(\w+?)(?:\((\d+)(?:\.\.(\d+))?\))?$)"));
    const auto m = re.match(text);
    // A text that does not match fails the current test but goes on, and yields one entry with an
    // empty name and no index.
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    if (m.captured(2).isEmpty())
        return {{m.captured(1), ql::kNoIndex}};
    const int first = m.captured(2).toInt();
    // "Label7(2)" gives first = last = 2, one control; "Image3(0..10)" gives eleven.
    const int last = m.captured(3).isEmpty() ? first : m.captured(3).toInt();
    std::vector<std::pair<QString, int16_t>> out;
    for (int i = first; i <= last; ++i)
        out.emplace_back(m.captured(1), static_cast<int16_t>(i));
    return out;
}

// One step of a page's lesson: the page, the arrow clicks made on it, and the controls, in the
// text form named() reads, that must then be shown or hidden.
struct RevealCase {
    int page;
    int clicks;
    QStringList shown;
    QStringList hidden;
    bool ended; // the bar has lost its arrow and the arrow no longer reacts
};

class BondingReveal : public CourseTest, public ::testing::WithParamInterface<RevealCase> {};

} // namespace

TEST_P(BondingReveal, ShowsWhatTheLessonHasReached)
{
    const RevealCase& c = GetParam();
    ql::Form& page = openPage(c.page);
    // All clicks are made before anything is checked, so each case sees only the state after its
    // last click.
    for (int i = 0; i < c.clicks; ++i)
        clickArrow(page);
    for (const QString& item : c.shown)
        for (const auto& [name, index] : named(item))
            EXPECT_TRUE(shown(page, name, index)) << ql::controlKey(name, index).toStdString() << " after " << c.clicks;
    for (const QString& item : c.hidden)
        for (const auto& [name, index] : named(item))
            EXPECT_FALSE(shown(page, name, index)) << ql::controlKey(name, index).toStdString() << " after " << c.clicks;
    // The lesson has ended exactly when the arrow, Label3(4), is disabled.
    EXPECT_EQ(!page.label(QStringLiteral("Label3"), 4).Enabled(), c.ended);
    const ql::Picture bar = page.image(QStringLiteral("Image10")).picture();
    // At the end the bar's picture is either the menu window's Image11 picture or
    // bluebuttons0.jpg; before the end it must be neither.
    EXPECT_EQ(bar == menuWindowImage11() || bar == ql::LoadPicture(QStringLiteral("Images\\bluebuttons0.jpg")), c.ended);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BondingReveal,
    ::testing::Values(
        RevealCase{80, 0, {"Shape1(0)", "Label7(0..1)"}, {"Shape1(1)", "Label7(2)"}, false},
        RevealCase{80, 1, {"Shape1(0..1)", "Label7(0..2)"}, {}, true},
        RevealCase{81, 0, {"Shape1(0)", "Label7(0..1)", "Label7(12..14)"}, {"Shape1(1..3)", "Label7(2..11)", "Image3(0..10)"}, false},
        RevealCase{81, 3, {"Shape1(1..3)", "Label7(2)", "Label7(11)", "Label7(15)"},
                   {"Image3(0..10)", "Label7(3..10)", "Label7(17)", "Label7(19..20)", "Line1(0..2)"}, false},
        RevealCase{81, 4, {"Image3(0..10)", "Label7(3..10)", "Label7(17)", "Label7(19..20)", "Line1(0..2)"}, {}, true},
        RevealCase{82, 1, {"Shape1(1)", "Label7(2)", "Label7(23..25)"}, {"Image3(11..44)", "Label7(11..18)", "Line1(3..5)", "Label7(3)"}, false},
        RevealCase{82, 2, {"Image3(11..44)", "Label7(11..18)", "Label7(3)", "Label7(21..22)", "Line1(3..5)"}, {}, true},
        RevealCase{83, 1, {"Shape1(0..1)", "Label7(2..3)"}, {"Shape1(2)", "Label7(4)"}, false},
        RevealCase{83, 2, {"Shape1(2)", "Label7(4)"}, {}, true},
        RevealCase{87, 0, {"Image1", "Shape1(0)", "Label7(0..1)"}, {"Shape1(1)", "Label7(2)"}, false},
        RevealCase{87, 1, {"Image1", "Shape1(1)", "Label7(2)"}, {}, true},
        RevealCase{91, 1, {"Shape1(1)", "Label7(2)"}, {"Shape1(2)", "Label7(3..15)", "Image1(0..3)"}, false},
        RevealCase{91, 2, {"Shape1(2)", "Label7(3..6)", "Image1(0)"}, {"Image1(1..3)", "Label7(7..15)"}, false},
        RevealCase{91, 3, {"Image1(1)", "Label7(7..9)"}, {"Image1(2..3)", "Label7(10..15)"}, false},
        RevealCase{91, 4, {"Image1(2)", "Label7(10..12)"}, {"Image1(3)", "Label7(13..15)"}, false},
        RevealCase{91, 5, {"Image1(0..3)", "Label7(0..15)"}, {}, true},
        RevealCase{90, 2, {"Shape1(0..2)", "Label7(1..3)"}, {"Shape1(3..7)", "Shape2(0..1)", "Label7(4..10)"}, false},
        RevealCase{90, 3, {"Shape1(3..7)", "Shape2(0..1)", "Label7(4..10)"}, {}, true},
        RevealCase{92, 1, {"Shape1(0..1)", "Label7(1..2)"}, {"Shape1(2..29)", "Shape2(0..29)", "Label7(3..24)"}, false},
        RevealCase{92, 2, {"Shape1(2..9)", "Shape2(0..9)", "Label7(3..4)", "Label7(7)", "Label7(10)", "Label7(13..15)"},
                   {"Shape1(10..29)", "Shape2(10..29)", "Label7(5..6)", "Label7(8..9)", "Label7(11..12)", "Label7(16..24)"}, false},
        RevealCase{92, 3, {"Shape1(2..20)", "Shape2(0..19)", "Label7(5)", "Label7(8)", "Label7(11)", "Label7(16..20)"},
                   {"Shape1(21..29)", "Shape2(20..29)", "Label7(6)", "Label7(9)", "Label7(12)", "Label7(21..24)"}, false},
        RevealCase{92, 4, {"Shape1(0..29)", "Shape2(0..29)", "Label7(0..24)"}, {}, true}),
    [](const ::testing::TestParamInfo<RevealCase>& info) {
        // Each page and click-count pair occurs once in the list, which keeps the generated test
        // names unique, for example page81_after3.
        return "page" + std::to_string(info.param.page) + "_after" + std::to_string(info.param.clicks);
    });

TEST_F(CourseTest, OxygenIonHoldsTwoElectronsMoreThanTheAtom)
{
    ql::Form& page = openPage(82);
    const ql::Picture proton = ql::LoadPicture(QStringLiteral("Images\\proton2.ico"));
    const ql::Picture electron = ql::LoadPicture(QStringLiteral("Images\\electron.ico"));
    // Loaded with the page, shown at its last step.
    EXPECT_EQ(page.image(QStringLiteral("Image3"), 11).picture(), proton);
    clickArrow(page);
    // Two clicks reach page 82's last step, where Image3(11..44) are all shown.
    clickArrow(page);
    struct Count { int protons = 0, electrons = 0; } atom, ion;
    for (int16_t i = 11; i <= 44; ++i) {
        ql::Image& icon = page.image(QStringLiteral("Image3"), i);
        ASSERT_TRUE(icon.Visible());
        // The x position 7320 splits the 34 icons between the two sides. The expected totals are 8
        // protons and 8 electrons on the left and 8 protons and 10 electrons on the right, which
        // add up to 34.
        Count& side = icon.Left() < 7320 ? atom : ion; // left or right of the reaction arrow
        (icon.picture() == proton ? side.protons : side.electrons) += 1;
        EXPECT_TRUE(icon.picture() == proton || icon.picture() == electron);
    }
    EXPECT_EQ(atom.protons, 8);
    EXPECT_EQ(atom.electrons, 8);
    EXPECT_EQ(ion.protons, 8);
    EXPECT_EQ(ion.electrons, 10);
}

TEST_F(CourseTest, LithiumIonHasLostOneElectron)
{
    ql::Form& page = openPage(81);
    // Four clicks take page 81 to its end, where Image3(0..10) are shown.
    for (int i = 0; i < 4; ++i)
        clickArrow(page);
    const ql::Picture electron = ql::LoadPicture(QStringLiteral("Images\\electron.ico"));
    int atomElectrons = 0, ionElectrons = 0, protons = 0;
    for (int16_t i = 0; i <= 10; ++i) {
        ql::Image& icon = page.image(QStringLiteral("Image3"), i);
        // Every icon not showing the electron picture is counted as a proton. The eleven icons
        // must split into 6 protons, 3 electrons left of x 7680 and 2 to its right.
        if (icon.picture() != electron)
            ++protons;
        else
            ++(icon.Left() < 7680 ? atomElectrons : ionElectrons);
    }
    EXPECT_EQ(protons, 6);
    EXPECT_EQ(atomElectrons, 3);
    EXPECT_EQ(ionElectrons, 2);
}

// Each picture of page 91 is named with its molecule and formula; the name under the water
// molecule says water.
TEST_F(CourseTest, MoleculesAreNamedUnderTheirPictures)
{
    ql::Form& page = openPage(91);
    // Each row starts at Label7(name): the molecule's word, then the formula's letters, then its
    // digit in a separate label. The rows sit three labels apart, at 4, 7, 10 and 13.
    const struct { int16_t name; const char* text; const char* letters; const char* digit; } rows[] = {
        {4, "oxygen", "O", "2"}, {7, "chlorine", "Cl", "2"}, {10, "water", "H O", "2"}, {13, "methane", "CH", "4"}};
    for (const auto& r : rows) {
        EXPECT_EQ(page.label(QStringLiteral("Label7"), r.name).Caption(), QLatin1String(r.text));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), r.name + 1).Caption(), QLatin1String(r.letters));
        EXPECT_EQ(page.label(QStringLiteral("Label7"), r.name + 2).Caption(), QLatin1String(r.digit));
    }
    // The pictures are compared by their loaded path, in the order Image1(0..3).
    const char* pictures[] = {"Images\\oxygen2.jpg", "Images\\chlorine.jpg", "Images\\water.jpg", "Images\\methane.jpg"};
    for (int16_t i = 0; i < 4; ++i)
        EXPECT_EQ(page.image(QStringLiteral("Image1"), i).picture().path(), QLatin1String(pictures[i]));
}

// Over the bare window the pointer becomes the arrow again, except on the two ion pages,
// which keep the hand once a button has been hovered.
TEST_F(CourseTest, BondingPagesPointerOverTheBareWindow)
{
    // Only the two ion pages, 81 and 82, keep the hand once the pointer has left the button.
    const struct { int page; bool keepsHand; } pages[] = {{80, false}, {81, true}, {82, true}, {83, false}, {87, false}};
    const ql::Picture hand = ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur"));
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        ql::Form& page = openPage(p.page);
        Pupil pupil(page);
        // Hovering Label3(3) sets the hand pointer and a BackStyle of 1 on that label.
        pupil.hover(page.label(QStringLiteral("Label3"), 3));
        EXPECT_EQ(page.MouseIcon(), hand);
        EXPECT_EQ(page.label(QStringLiteral("Label3"), 3).BackStyle(), 1);
        pupil.moveTo(7000, 10000); // nothing lies there
        EXPECT_EQ(page.MouseIcon() == hand, p.keepsHand);
        // Each page is unloaded and the events settled before the next page opens.
        page.Unload();
        settle();
    }
}

// The shared pair of the hydrogen molecule flashes black and green from the third step on.
TEST_F(CourseTest, HydrogenSharedPairBlinksFromTheThirdStep)
{
    ql::Form& page = openPage(90);
    ql::Timer& timer = page.timer(QStringLiteral("Timer1"));
    EXPECT_EQ(timer.Interval(), 250);
    const QColor green(0, 255, 0), black(0, 0, 0);
    // The timer stays off before each of the first three clicks and is on only after the third.
    for (int step = 1; step <= 3; ++step) {
        EXPECT_FALSE(timer.Enabled()) << "before step " << step;
        clickArrow(page);
    }
    EXPECT_TRUE(timer.Enabled());
    // A fresh window object starts the phase at 0: the first tick turns the pair black.
    for (const QColor& colour : {black, green, black, green}) {
        // fire() ticks the timer by hand. Each tick sets both Shape2 back and border colours,
        // alternating black, green, black, green from a black first tick.
        timer.fire();
        for (int16_t i : {0, 1}) {
            EXPECT_EQ(page.shape(QStringLiteral("Shape2"), i).BackColor(), colour) << i;
            EXPECT_EQ(page.shape(QStringLiteral("Shape2"), i).BorderColor(), colour) << i;
        }
    }
}

TEST_F(CourseTest, CovalentCompoundsCaptionGrowsWithEachMolecule)
{
    ql::Form& page = openPage(92);
    ql::Label& caption = page.label(QStringLiteral("Label7"), 3);
    const char* captions[] = {"Some examples are: water", "Some examples are: water, methane",
                              "Some examples are water, methane and ammonia."};
    // The first click leaves the caption hidden, and each of the next three shows it with a new
    // text. The third text drops the colon and ends with a full stop, and the texts are compared
    // exactly.
    clickArrow(page);
    EXPECT_FALSE(caption.Visible());
    for (const char* text : captions) {
        clickArrow(page);
        EXPECT_TRUE(caption.Visible());
        EXPECT_EQ(caption.Caption(), QString::fromUtf8(text));
    }
    // After the fourth click the page has turned light blue and the bar shows bluebuttons0.jpg.
    EXPECT_EQ(page.BackColor(), QColor(128, 128, 255));
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons0.jpg"));
}

// The last page of the course: Next shows no further page and uncovers the menu.
TEST_F(CourseTest, NextOnTheLastPageLeavesTheMenuShowing)
{
    ql::Form& page = openPage(92);
    // Before any click, the bar shows bluebuttons.jpg.
    EXPECT_EQ(page.image(QStringLiteral("Image10")).picture().path(), QStringLiteral("Images\\bluebuttons.jpg"));
    // After this click and settling, CurrentPage is 93, one past this page; the page is unloaded
    // and PageForm(0) is left visible.
    Pupil(page).click(page.label(QStringLiteral("Label3"), 3));
    settle();
    EXPECT_EQ(CurrentPage, 93);
    EXPECT_FALSE(page.isLoaded());
    EXPECT_TRUE(PageForm(0).isVisible());
}
