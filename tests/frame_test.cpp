// The course frame: chapter table, menu, page switch, title window, backdrop and exit.
#include "course_fixture.h"

#include "frame/grey.h"
#include "frame/intro0.h"
#include "frame/titlefrm.h"
#include "pages/Atomslithium.h"
#include "pages/pagewindow.h"
#include "platform/dispatch.h"
#include "platform/picture.h"

#include <QWindow>
#include <functional>

using namespace quillon;
using namespace testing_quillon;

namespace {

QString menuRow(int row) { return menuWindow().label(QStringLiteral("Label3"), static_cast<int16_t>(row)).Caption(); }

// Opens a page as the pupil does: hovers its chapter's button on the menu, clicks its row.
ql::Form& openFromMenu(int chapter, int row)
{
    Intro0& menu = menuWindow();
    Pupil pupil(menu);
    pupil.hover(menu.label(QStringLiteral("Label2"), static_cast<int16_t>(chapter)));
    pupil.click(menu.label(QStringLiteral("Label3"), static_cast<int16_t>(row)));
    return PageForm(CurrentPage);
}

// A page whose load fails once its set-up has run and it has reset the shared counters, as a
// page does that reaches a control its content lacks.
class PageThatFailsToLoad : public PageWindow {
public:
    explicit PageThatFailsToLoad(int page) : PageWindow(QString::fromUtf8(pageEntry(page).windowClass), QStringLiteral("TestBench")) {}

protected:
    void Form_Load() override
    {
        PageWindow::Form_Load();
        StepCounter = 41;
        ItemCount = 9;
        afterSetUp();
        label(QStringLiteral("Label99"));
    }
    virtual void afterSetUp() {}
};

// A page that fails to load once its set-up is done and it has put `menu` in the menu's place:
// the menu's list then cannot be drawn again as the failed switch puts things back.
class PageThatBreaksTheMenu : public PageThatFailsToLoad {
public:
    PageThatBreaksTheMenu(int page, std::unique_ptr<ql::Form> menu) : PageThatFailsToLoad(page), menu_(std::move(menu)) {}

protected:
    void afterSetUp() override { setPageForm(0, std::move(menu_)); }

private:
    std::unique_ptr<ql::Form> menu_;
};

} // namespace

TEST(ChapterTable, ChapterOfPage)
{
    fillChapterTable();
    const std::vector<std::pair<int, int>> cases = {{1, 0}, {9, 0}, {10, 1}, {17, 1}, {18, 2}, {68, 7},
                                                    {69, 8}, {79, 8}, {80, 9}, {92, 9}, {93, 9}, {32767, 9}};
    for (auto [page, chapter] : cases)
        EXPECT_EQ(chapterOfPage(page, 4), chapter) << "page " << page;
    EXPECT_EQ(chapterOfPage(0, 4), 4) << "page 0 leaves the chapter alone";
    EXPECT_EQ(chapterOfPage(-3, 6), 6);
    resetCourseState();
}

TEST_F(CourseTest, MenuFirstLoadListsTheFirstChapter)
{
    Intro0& menu = menuWindow();
    menu.Show();
    EXPECT_EQ(menu.Caption(), QStringLiteral("Ovrin"));
    EXPECT_EQ(menuRow(0), QStringLiteral("Objectives"));
    EXPECT_EQ(menuRow(8), QStringLiteral("Plenary - Pairing Elements with their Symbols"));
    for (int row = 9; row < 13; ++row)
        EXPECT_EQ(menuRow(row), QString()) << row;
    for (int16_t pipe = 1; pipe <= 13; ++pipe)
        EXPECT_EQ(menu.image(QStringLiteral("Image3"), pipe).Visible(), pipe <= 9) << pipe;
    EXPECT_EQ(menu.image(QStringLiteral("Image3"), 0).Top(), 1440.0f);
    // The chapter buttons are laid out at a pitch of 990 twips, in front of their glass.
    EXPECT_EQ(menu.label(QStringLiteral("Label2"), 9).Top(), 1305.0f + 9 * 990);
    EXPECT_EQ(menu.image(QStringLiteral("Image4"), 9).Top(), 1230.0f + 9 * 990);
    EXPECT_EQ(menu.label(QStringLiteral("Label2"), 9).Caption(), QStringLiteral("Chemical Bonding"));
    EXPECT_EQ(menu.Width(), 15360.0f);
    EXPECT_EQ(menu.Height(), 11520.0f);
}

TEST_F(CourseTest, HoveringAChapterListsItsPages)
{
    Intro0& menu = menuWindow();
    menu.Show();
    Pupil pupil(menu);
    pupil.hover(menu.label(QStringLiteral("Label2"), 9));
    EXPECT_EQ(CurrentChapter, 9);
    EXPECT_EQ(menuRow(12), QStringLiteral("Covalent Compounds"));
    for (int16_t pipe = 1; pipe <= 13; ++pipe)
        EXPECT_TRUE(menu.image(QStringLiteral("Image3"), pipe).Visible());
    EXPECT_EQ(menu.image(QStringLiteral("Image3"), 0).Top(), 1440.0f + 9 * 990);
    EXPECT_EQ(menu.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));

    pupil.hover(menu.label(QStringLiteral("Label2"), 4));
    EXPECT_EQ(menuRow(2), QStringLiteral("Water"));
    pupil.click(menu.label(QStringLiteral("Label3"), 2));
    EXPECT_EQ(CurrentPage, 32);
    ASSERT_NE(createdPageForm(32), nullptr);
    EXPECT_TRUE(createdPageForm(32)->isVisible());
    EXPECT_EQ(createdPageForm(32)->Caption(), QStringLiteral("Chemical Formulas"));
}

TEST_F(CourseTest, MenuRowsAndChapterButtonsOpenTheirPages)
{
    Intro0& menu = menuWindow();
    menu.Show();
    Pupil pupil(menu);
    // A blank row opens nothing.
    pupil.click(menu.label(QStringLiteral("Label3"), 10));
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_EQ(createdPageForm(10), nullptr);
    // A chapter button opens its first page.
    pupil.click(menu.label(QStringLiteral("Label2"), 1));
    EXPECT_EQ(CurrentPage, 10);
    // Chapter 7, row 11 is the Nucleus Builder.
    pupil.hover(menu.label(QStringLiteral("Label2"), 7));
    pupil.click(menu.label(QStringLiteral("Label3"), 11));
    EXPECT_EQ(CurrentPage, 68);
    EXPECT_EQ(PageForm(68).Caption(), QStringLiteral("Atomic Structure"));
}

TEST_F(CourseTest, PreviousAndNextSwitchPagesAndReuseTheirObjects)
{
    ql::Form& page1 = openPage(1);
    Pupil(page1).click(page1.label(QStringLiteral("Label3"), 3)); // Next
    EXPECT_EQ(CurrentPage, 2);
    EXPECT_FALSE(page1.isLoaded());
    ql::Form& page2 = PageForm(2);
    EXPECT_TRUE(page2.isVisible());
    Pupil(page2).click(page2.label(QStringLiteral("Label3"), 2)); // Previous
    settle();
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(&PageForm(1), &page1) << "the same object is shown again";
    EXPECT_TRUE(page1.isVisible());
    // Previous on page 1 brings the menu back.
    Pupil(page1).click(page1.label(QStringLiteral("Label3"), 2));
    EXPECT_EQ(CurrentPage, 0);
    EXPECT_FALSE(page1.isLoaded());
    EXPECT_TRUE(menuWindow().isVisible());
    EXPECT_EQ(menuRow(0), QStringLiteral("Objectives"));
}

// A switch to a page that fails to load is all or nothing: the pupil stays on the window they
// were on, with CurrentPage, the chapter, the menu's list and the shared counters as they were,
// and one report names the page and its file.
TEST_F(CourseTest, APageThatFailsToLoadLeavesThePupilWhereTheyWere)
{
    struct Case {
        const char* action;
        int failing;
        std::function<ql::Form&()> reach; // the window the pupil acts on
        std::function<void(ql::Form&)> act;
    };
    const auto next = [](ql::Form& page) { Pupil(page).click(page.label(QStringLiteral("Label3"), 3)); };
    const auto previous = [](ql::Form& page) { Pupil(page).click(page.label(QStringLiteral("Label3"), 2)); };
    const Case cases[] = {
        {"Next on page 1", 2, [] () -> ql::Form& { return openFromMenu(0, 0); }, next},
        {"Previous on page 10, into another chapter", 9, [] () -> ql::Form& { return openFromMenu(1, 0); }, previous},
        {"a row of the menu after a visit to page 45", 9,
         []() -> ql::Form& {
             ql::Form& page45 = openFromMenu(5, 6);
             Pupil(page45).click(page45.label(QStringLiteral("Label3"), 0)); // Menu
             settle();
             Pupil(menuWindow()).hover(menuWindow().label(QStringLiteral("Label2"), 0));
             return menuWindow();
         },
         [](ql::Form& menu) { Pupil(menu).click(menu.label(QStringLiteral("Label3"), 8)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        resetWindows();
        resetCourseState();
        settle();
        menuWindow().Show();
        setPageForm(c.failing, std::make_unique<PageThatFailsToLoad>(c.failing));
        ql::Form& before = c.reach();
        ASSERT_TRUE(before.isVisible());
        const int16_t page = CurrentPage, chapter = CurrentChapter;
        const std::optional<int> steps = StepCounter, items = ItemCount;
        const auto menuList = [] {
            QStringList rows;
            for (int r = 0; r < menuRows(); ++r)
                rows << menuRow(r);
            return rows.join(QStringLiteral(" | "));
        };
        const QString rows = menuList();
        const float pointerTop = menuWindow().image(QStringLiteral("Image3"), 0).Top();

        QStringList reported;
        ql::setFaultHook([&](const QString& m) { reported << m; });
        c.act(before);
        settle();
        ql::setFaultHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });

        EXPECT_EQ(CurrentPage, page);
        EXPECT_EQ(CurrentChapter, chapter);
        EXPECT_EQ(StepCounter, steps);
        EXPECT_EQ(ItemCount, items);
        EXPECT_EQ(menuList(), rows);
        EXPECT_EQ(menuWindow().image(QStringLiteral("Image3"), 0).Top(), pointerTop);
        EXPECT_TRUE(before.isVisible());
        EXPECT_EQ(windowInFront(), &before);
        EXPECT_FALSE(PageForm(c.failing).isLoaded());
        ASSERT_EQ(reported.size(), 1) << reported.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(reported[0].contains(QStringLiteral("page %1 ").arg(c.failing))) << reported[0].toStdString();
        EXPECT_TRUE(reported[0].contains(QStringLiteral("TestBench.json"))) << reported[0].toStdString();
    }
}

// Putting things back after a failed switch never fails in turn: a menu list that cannot be
// drawn again leaves the pupil where they were all the same, and the fault is reported once,
// with the page, its file and the list.
TEST_F(CourseTest, AFailedSwitchIsReportedOnceWhenTheMenuListCannotBeRedrawn)
{
    ql::Form& page1 = openFromMenu(0, 0);
    auto oneRow = std::make_unique<Intro0>(QStringLiteral("TestMenuOfOneRow"));
    oneRow->Load();
    setPageForm(2, std::make_unique<PageThatBreaksTheMenu>(2, std::move(oneRow)));
    const int16_t chapter = CurrentChapter;
    const std::optional<int> steps = StepCounter, items = ItemCount;

    QStringList reported;
    ql::setFaultHook([&](const QString& m) { reported << m; });
    Pupil(page1).click(page1.label(QStringLiteral("Label3"), 3)); // Next
    settle();
    ql::setFaultHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });

    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(CurrentChapter, chapter);
    EXPECT_EQ(StepCounter, steps);
    EXPECT_EQ(ItemCount, items);
    EXPECT_EQ(windowInFront(), &page1);
    ASSERT_EQ(reported.size(), 1) << reported.join(QLatin1Char('\n')).toStdString();
    for (const char* said : {"page 2 (TestBench.json) could not be shown", "Label99", "Label3(1)"})
        EXPECT_TRUE(reported[0].contains(QLatin1String(said))) << said << " in: " << reported[0].toStdString();
}

TEST_F(CourseTest, NextOnTheLastPageUncoversTheMenu)
{
    ql::Form& last = openPage(92);
    Pupil(last).click(last.label(QStringLiteral("Label3"), 3));
    EXPECT_EQ(CurrentPage, 93);
    EXPECT_FALSE(last.isLoaded());
    EXPECT_TRUE(menuWindow().isVisible());
    EXPECT_EQ(menuRow(12), QStringLiteral("Covalent Compounds")) << "chapter 9 stays listed";
}

TEST_F(CourseTest, ShowCurrentPageIgnoresNumbersOutsideTheCourse)
{
    for (int16_t page : {int16_t(-1), int16_t(93), int16_t(32767)}) {
        CurrentPage = page;
        ShowCurrentPage();
        EXPECT_TRUE(ql::loadedForms().empty()) << page;
    }
    for (int p = 0; p <= 92; ++p)
        EXPECT_EQ(createdPageForm(p), nullptr);
}

TEST_F(CourseTest, PageSetUpSizesCentresAndCaptions)
{
    ql::Form& page = openPage(68);
    EXPECT_EQ(page.Width(), 15360.0f);
    EXPECT_EQ(page.Height(), 11520.0f);
    EXPECT_EQ(page.Left(), ql::ScreenWidth() / 2 - 15360.0f / 2);
    EXPECT_EQ(page.Top(), ql::ScreenHeight() / 2 - 11520.0f / 2);
    EXPECT_EQ(page.Caption(), QStringLiteral("Atomic Structure"));
    EXPECT_TRUE(page.Icon().isEmpty());
    EXPECT_EQ(page.MousePointer(), 99);
    EXPECT_EQ(menuRow(11), QStringLiteral("Nucleus Builder")) << "the menu lists the page's chapter";
}

TEST_F(CourseTest, TitleAnimationLoopsFiftyFrames)
{
    Titlefrm& title = titleWindow();
    title.Show();
    ql::PictureBox& picture = title.pictureBox(QStringLiteral("Picture1"));
    ql::Timer& timer = title.timer(QStringLiteral("Timer1"));
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 25);
    EXPECT_EQ(picture.picture(), ql::LoadPicture(QStringLiteral("opening\\zizize00.jpg")));
    const std::vector<std::pair<int, QString>> ticks = {{1, "zizize01"}, {49, "zizize49"}, {50, "zizize00"}, {51, "zizize01"}};
    int fired = 0;
    for (const auto& [tick, file] : ticks) {
        while (fired < tick) {
            timer.fire();
            ++fired;
        }
        EXPECT_EQ(picture.picture(), ql::LoadPicture(QStringLiteral("opening\\") + file + QStringLiteral(".jpg"))) << tick;
    }
    // The title window keeps its own size and caption.
    EXPECT_EQ(title.Width(), 5460.0f);
    EXPECT_EQ(title.Caption(), QStringLiteral(" "));
}

TEST_F(CourseTest, FrameFileNames)
{
    EXPECT_EQ(Titlefrm::frameFile(7), QStringLiteral("opening\\zizize07.jpg"));
    EXPECT_EQ(Titlefrm::frameFile(23), QStringLiteral("opening\\zizize23.jpg"));
}

TEST_F(CourseTest, OkOpensTheMenuAndExitCancelComesBack)
{
    Titlefrm& title = titleWindow();
    title.Show();
    Pupil(title).click(title.command(QStringLiteral("Command1")));
    EXPECT_FALSE(title.isLoaded());
    Intro0& menu = menuWindow();
    ASSERT_TRUE(menu.isVisible());

    // Visit page 45, back to the menu, then Exit and Cancel.
    Pupil(menu).click(menu.label(QStringLiteral("Label3"), 0));
    CurrentPage = 45;
    ShowCurrentPage();
    ql::Form& page45 = PageForm(45);
    Pupil(page45).click(page45.label(QStringLiteral("Label3"), 0));
    settle();
    Pupil(menu).click(menu.label(QStringLiteral("Label6"), 0));
    EXPECT_FALSE(menu.isLoaded());
    ASSERT_TRUE(title.isVisible());
    EXPECT_EQ(title.command(QStringLiteral("Command1")).Caption(), QStringLiteral("Cancel"));
    EXPECT_TRUE(title.timer(QStringLiteral("Timer1")).Enabled());

    Pupil(title).click(title.command(QStringLiteral("Command1")));
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(menu.Caption(), QStringLiteral("Naming Compounds"));
    EXPECT_EQ(menuRow(7), QStringLiteral("Naming Compounds Containing Hydrogen"));

    // A fresh load of the title window says "OK" again.
    titleWindow().Show();
    EXPECT_EQ(title.command(QStringLiteral("Command1")).Caption(), QStringLiteral("OK"));
    Pupil(title).click(title.command(QStringLiteral("Command2")));
    EXPECT_EQ(programEnds, 1);
    EXPECT_TRUE(ql::loadedForms().empty());
}

TEST_F(CourseTest, HideDesktopSurvivesExitAndCancel)
{
    Intro0& menu = menuWindow();
    menu.Show();
    // The backdrop takes no focus, and is not asked to take it: Qt would warn.
    const QStringList said = qtMessagesDuring([&] { Pupil(menu).click(menu.checkBox(QStringLiteral("Check1"))); });
    EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(HideDesktop, 1);
    EXPECT_TRUE(backdropWindow().isVisible());
    EXPECT_EQ(backdropWindow().BackColor(), QColor(48, 133, 214));

    Pupil(menu).click(menu.label(QStringLiteral("Label6"), 0)); // Exit
    EXPECT_TRUE(backdropWindow().isVisible()) << "the backdrop stays behind the title window";
    Pupil(titleWindow()).click(titleWindow().command(QStringLiteral("Command1"))); // Cancel
    EXPECT_EQ(menu.checkBox(QStringLiteral("Check1")).Value(), 1);
    EXPECT_TRUE(backdropWindow().isVisible());

    Pupil(menu).click(menu.checkBox(QStringLiteral("Check1")));
    EXPECT_EQ(HideDesktop, 0);
    EXPECT_FALSE(backdropWindow().isLoaded());
}

// Closing a window of the course from its title bar (or with Alt+F4) leaves the pupil on a
// window they can use, or ends the program; never on the backdrop alone. The desktop is
// hidden in every case: a closed menu used to leave nothing but the backdrop on the screen.
TEST_F(CourseTest, ClosingAWindowFromItsTitleBarNeverStrandsThePupil)
{
    const auto menuWithDesktopHidden = []() -> Intro0& {
        Titlefrm& title = titleWindow();
        title.Show();
        Pupil(title).click(title.command(QStringLiteral("Command1"))); // OK
        Intro0& menu = menuWindow();
        Pupil(menu).click(menu.checkBox(QStringLiteral("Check1")));
        return menu;
    };
    struct Case {
        const char* window;
        std::function<ql::Form&()> reach; // from the start of the program
        std::function<ql::Form*()> leftInFront; // nullptr: the program has ended
    };
    const Case cases[] = {
        {"the menu", [&]() -> ql::Form& { return menuWithDesktopHidden(); }, [] { return &titleWindow(); }},
        {"the title window at the start", [&]() -> ql::Form& { titleWindow().Show(); return titleWindow(); }, [] { return nullptr; }},
        {"the title window after the menu's Exit",
         [&]() -> ql::Form& {
             Intro0& menu = menuWithDesktopHidden();
             Pupil(menu).click(menu.label(QStringLiteral("Label6"), 0));
             return titleWindow();
         },
         [] { return nullptr; }},
        {"a page", [&]() -> ql::Form& { menuWithDesktopHidden(); return openFromMenu(4, 2); }, [] { return &menuWindow(); }},
        {"the beryllium window",
         [&]() -> ql::Form& {
             menuWithDesktopHidden();
             ql::Form& lithium = openFromMenu(7, 8);
             Pupil(lithium).click(lithium.option(QStringLiteral("Option1"), 1));
             return atomsbeWindow();
         },
         [] { return &menuWindow(); }},
        {"the backdrop", [&]() -> ql::Form& { menuWithDesktopHidden(); return backdropWindow(); }, [] { return &menuWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        resetWindows();
        resetCourseState();
        settle();
        programEnds = 0;
        ql::Form& window = c.reach();
        ASSERT_TRUE(window.isVisible());
        Pupil(window).closeWindow();
        settle();
        EXPECT_FALSE(window.isLoaded());
        if (ql::Form* expected = c.leftInFront()) {
            EXPECT_EQ(programEnds, 0);
            EXPECT_EQ(windowInFront(), expected);
            EXPECT_TRUE(expected->isVisible());
        } else {
            EXPECT_EQ(programEnds, 1);
            EXPECT_TRUE(ql::loadedForms().empty()) << "the backdrop goes with the program";
        }
    }
    // The menu closed from its title bar did what its Exit does: "Cancel" brings it back.
    resetWindows();
    resetCourseState();
    Pupil(menuWithDesktopHidden()).closeWindow();
    Titlefrm& title = titleWindow();
    ASSERT_TRUE(title.isVisible());
    EXPECT_EQ(title.command(QStringLiteral("Command1")).Caption(), QStringLiteral("Cancel"));
    Pupil(title).click(title.command(QStringLiteral("Command1")));
    EXPECT_TRUE(menuWindow().isVisible());
    EXPECT_EQ(menuWindow().checkBox(QStringLiteral("Check1")).Value(), 1);
}

// The backdrop closed from the window manager (a taskbar reaches it) clears "Hide Desktop":
// the box and HideDesktop say the desktop is in view, whichever window is in front, and that
// window stays in front.
TEST_F(CourseTest, ClosingTheBackdropClearsHideDesktop)
{
    struct Case {
        const char* inFront;
        std::function<ql::Form&(Intro0& menu)> reach; // from the menu with the desktop hidden
    };
    const Case cases[] = {
        {"the menu", [](Intro0& menu) -> ql::Form& { return menu; }},
        {"a page", [](Intro0&) -> ql::Form& { return openFromMenu(7, 3); }},
        {"the title window, after Exit",
         [](Intro0& menu) -> ql::Form& {
             Pupil(menu).click(menu.label(QStringLiteral("Label6"), 0));
             return titleWindow();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inFront);
        resetWindows();
        resetCourseState();
        settle();
        Intro0& menu = menuWindow();
        menu.Show();
        Pupil(menu).click(menu.checkBox(QStringLiteral("Check1")));
        ql::Form& front = c.reach(menu);
        ASSERT_TRUE(backdropWindow().isVisible());

        Pupil(backdropWindow()).closeWindow();
        settle();
        EXPECT_FALSE(backdropWindow().isLoaded());
        EXPECT_EQ(HideDesktop, 0);
        EXPECT_EQ(windowInFront(), &front);
        if (menu.isLoaded())
            EXPECT_EQ(menu.checkBox(QStringLiteral("Check1")).Value(), 0);

        // Back on the menu the box is clear, and a click ticks it and hides the desktop again.
        if (&front == &titleWindow())
            Pupil(front).click(titleWindow().command(QStringLiteral("Command1"))); // Cancel
        if (&front != &menu && front.isLoaded())
            Pupil(front).click(front.label(QStringLiteral("Label3"), 0)); // Menu
        settle();
        ASSERT_EQ(windowInFront(), &menu);
        EXPECT_EQ(menu.checkBox(QStringLiteral("Check1")).Value(), 0);
        EXPECT_FALSE(backdropWindow().isLoaded());
        Pupil(menu).click(menu.checkBox(QStringLiteral("Check1")));
        EXPECT_EQ(HideDesktop, 1);
        EXPECT_TRUE(backdropWindow().isVisible());
    }
}

// The menu closed from the window manager while a page covers it (a taskbar reaches it) does
// what its Exit does and leaves no page loaded: none behind the title window, and none back
// after Cancel, another page and Exit.
TEST_F(CourseTest, ClosingTheMenuUnderAPageLeavesNoPageLoaded)
{
    struct Case {
        const char* page;
        std::function<ql::Form&()> open; // from the menu
    };
    const Case cases[] = {
        {"page 60", [] () -> ql::Form& { return openFromMenu(7, 3); }},
        {"the beryllium window over page 65",
         []() -> ql::Form& {
             ql::Form& lithium = openFromMenu(7, 8);
             Pupil(lithium).click(lithium.option(QStringLiteral("Option1"), 1));
             return atomsbeWindow();
         }},
    };
    const auto onlyTheTitleWindow = [] {
        const std::vector<ql::Form*> loaded = ql::loadedForms();
        return loaded.size() == 1 && loaded.front() == &titleWindow();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        resetWindows();
        resetCourseState();
        settle();
        Titlefrm& title = titleWindow();
        title.Show();
        Pupil(title).click(title.command(QStringLiteral("Command1"))); // OK
        Intro0& menu = menuWindow();
        ASSERT_TRUE(c.open().isVisible());

        Pupil(menu).closeWindow();
        settle();
        EXPECT_TRUE(title.isVisible());
        EXPECT_TRUE(onlyTheTitleWindow()) << "a page stayed loaded behind the title window";

        Pupil(title).click(title.command(QStringLiteral("Command1"))); // Cancel
        ql::Form& other = openFromMenu(0, 0);
        Pupil(other).click(other.label(QStringLiteral("Label3"), 0)); // Menu
        settle();
        Pupil(menu).click(menu.label(QStringLiteral("Label6"), 0)); // Exit
        settle();
        EXPECT_TRUE(onlyTheTitleWindow()) << "a page came back behind the title window";
    }
}

TEST_F(CourseTest, NotesAndSiteGoToTheShell)
{
    Intro0& menu = menuWindow();
    menu.Show();
    Pupil pupil(menu);
    pupil.hover(menu.image(QStringLiteral("Image5")));
    EXPECT_TRUE(menu.label(QStringLiteral("Label5")).Visible());
    EXPECT_EQ(menu.label(QStringLiteral("Label5")).Caption(), QStringLiteral("Introductory Notes"));
    pupil.click(menu.image(QStringLiteral("Image5")));
    // The logo's top: blank page rows lie over the rest of it.
    const ql::Image& logo = menu.image(QStringLiteral("Image2"), 0);
    pupil.click(logo.Left() + 600, logo.Top() + 150);
    ASSERT_EQ(shell->opened.size(), 2);
    EXPECT_EQ(shell->opened[0], QStringLiteral("Notes\\Introductory Notes.doc"));
    EXPECT_TRUE(shell->opened[1].startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(shell->opened[1].contains(QStringLiteral("example.org")));
    EXPECT_EQ(menu.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\busy_m.cur")));
    // Moving over the bare window hides the hints and shows the arrow.
    pupil.moveTo(3000, 11000);
    EXPECT_FALSE(menu.label(QStringLiteral("Label5")).Visible());
    EXPECT_TRUE(menu.MouseIcon().isEmpty());
}

TEST_F(CourseTest, HoverShowsTheHandAndTheBareWindowTheArrow)
{
    ql::Form& page = openPage(2);
    Pupil pupil(page);
    pupil.hover(page.label(QStringLiteral("Label3"), 4));
    EXPECT_EQ(page.MouseIcon(), ql::LoadPicture(QStringLiteral("Images\\H_POINT.cur")));
    EXPECT_EQ(page.label(QStringLiteral("Label3"), 4).BackStyle(), 1);
    pupil.moveTo(5000, 5000);
    EXPECT_TRUE(page.MouseIcon().isEmpty());
}

// A step of the set-up that fails is skipped, the set-up goes on, and the fault is reported
// once with the window and the step; a window that simply has no bar reports nothing.
TEST_F(CourseTest, PageSetUpReportsAFailingStepAndGoesOn)
{
    QStringList reported;
    ql::setFaultHook([&](const QString& m) { reported << m; });
    CurrentPage = 68;
    fillChapterTable();
    ql::Form wrongBar(QStringLiteral("TestWrongBar"));
    wrongBar.Load();
    SetupPageWindow(wrongBar);
    ql::Form noBar(QStringLiteral("TestBench"));
    noBar.Load();
    SetupPageWindow(noBar);
    ql::setFaultHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    ASSERT_EQ(reported.size(), 1) << reported.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(reported[0].contains(QStringLiteral("TestWrongBar"))) << reported[0].toStdString();
    EXPECT_TRUE(reported[0].contains(QStringLiteral("bar picture"))) << reported[0].toStdString();
    for (ql::Form* f : {&wrongBar, &noBar}) {
        EXPECT_EQ(f->Caption(), QStringLiteral("Atomic Structure")) << "the steps after the failing one still ran";
        EXPECT_EQ(f->Width(), 15360.0f);
        f->Unload();
    }
}

// The bar picture ends at 15180 twips (Left 11520, Width 3660), pixel column 1012, and the
// navigation buttons lie beneath it. Right of it, along the bar's rows, every page shows what it
// shows just above the bar: no button's box, border or caption pokes out.
TEST_F(CourseTest, NothingPaintsRightOfTheBar)
{
    const int barRight = (11520 + 3660) / 15, barTop = 10440 / 15, barBottom = (10440 + 495) / 15;
    for (int p = 1; p <= 92; ++p) {
        SCOPED_TRACE(p);
        ql::Form& page = openPage(p);
        const QImage shot = page.window()->grab().toImage();
        int stray = 0;
        QString first;
        for (int x = barRight; x < 1024; ++x)
            for (int y = barTop; y < barBottom; ++y)
                if (shot.pixelColor(x, y) != shot.pixelColor(x, barTop - 1) && stray++ == 0)
                    first = QStringLiteral("%1,%2 is %3 under %4").arg(x).arg(y).arg(shot.pixelColor(x, y).name(),
                                                                          shot.pixelColor(x, barTop - 1).name());
        EXPECT_EQ(stray, 0) << "page " << p << ": " << first.toStdString();
        page.Unload();
    }
}
