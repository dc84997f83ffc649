// The course file: the menu lists what it says, every page it calls built is built, and a
// mistake in it is refused with the file, the line and the field.
#include "course_fixture.h"

#include "exercises/drag/dragmatchpage.h"
#include "frame/coursedata.h"
#include "frame/intro0.h"
#include "frame/windowclasses.h"
#include "pages/infopage.h"
#include "platform/basics.h"

#include <QFile>
#include <typeinfo>

using namespace quillon;
using namespace testing_quillon;

namespace {

QByteArray courseText()
{
    QFile f(QStringLiteral(":/content/course.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The line (from 1) of the first occurrence of `needle` in `text`.
int lineOf(const QByteArray& text, const QByteArray& needle)
{
    const qsizetype at = text.indexOf(needle);
    return at < 0 ? -1 : 1 + static_cast<int>(text.left(at).count('\n'));
}

QString refusal(const QByteArray& text)
{
    try {
        parseCourse(QStringLiteral("course.json"), text);
    } catch (const ql::ContentError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QByteArray replaced(QByteArray text, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = text.indexOf(from);
    return at < 0 ? QByteArray() : text.replace(at, from.size(), to);
}

} // namespace

// Each chapter as the menu lists it when hovered: its button, how many rows, its first and last title.
TEST_F(CourseTest, EveryChapterListsItsPagesInTheMenu)
{
    struct Chapter {
        const char* title;
        int length;
        const char* first;
        const char* last;
    };
    const std::vector<Chapter> chapters = {
        {"The Elements", 9, "Objectives", "Plenary - Pairing Elements with their Symbols"},
        {"Molecules", 8, "Objectives", "Giant Structures"},
        {"Compounds", 6, "Objective", "Molecular Models"},
        {"Mixtures", 6, "Definition", "Plenary"},
        {"Chemical Formulas", 9, "Objectives", "Formulas with Brackets Activity"},
        {"Naming Compounds", 8, "Objective", "Naming Compounds Containing Hydrogen"},
        {"Chemical Equations", 10, "Objective", "Complete the Equations"},
        {"Atomic Structure", 12, "Objectives", "Nucleus Builder"},
        {"Electron Shells", 11, "Objective", "Electron Configuration Activity"},
        {"Chemical Bonding", 13, "Objective", "Covalent Compounds"},
    };
    Intro0& menu = menuWindow();
    menu.Show();
    Pupil pupil(menu);
    int firstPage = 1;
    for (int16_t c = 0; c < 10; ++c) {
        const Chapter& ch = chapters[static_cast<size_t>(c)];
        SCOPED_TRACE(ch.title);
        EXPECT_EQ(menu.label(QStringLiteral("Label2"), c).Caption(), QString::fromLatin1(ch.title));
        pupil.hover(menu.label(QStringLiteral("Label2"), c));
        EXPECT_EQ(menu.label(QStringLiteral("Label3"), 0).Caption(), QString::fromLatin1(ch.first));
        EXPECT_EQ(menu.label(QStringLiteral("Label3"), static_cast<int16_t>(ch.length - 1)).Caption(), QString::fromLatin1(ch.last));
        if (ch.length < 13)
            EXPECT_EQ(menu.label(QStringLiteral("Label3"), static_cast<int16_t>(ch.length)).Caption(), QString());
        // The chapter's last row opens the page that the running sum of lengths gives.
        pupil.click(menu.label(QStringLiteral("Label3"), static_cast<int16_t>(ch.length - 1)));
        EXPECT_EQ(CurrentPage, firstPage + ch.length - 1);
        if (ql::Form* page = createdPageForm(CurrentPage)) {
            EXPECT_EQ(page->Caption(), QString::fromLatin1(ch.title));
            page->Unload();
        }
        settle();
        firstPage += ch.length;
    }
}

// Every page is built: its content file and its kind's template, or its class, are there.
TEST(CourseFile, EveryPageIsBuiltAsItsKindSays)
{
    const QStringList faults = courseFaults(courseData());
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The page table names no template and no page: the window of every row is made by what its
// kind registered, an info page by the information template, a drag page by the drag-and-drop
// template, a class page by a class of its own.
TEST(CourseFile, EveryRowsWindowIsMadeByItsKind)
{
    for (int p = 0; p <= lastPage(); ++p) {
        const PageEntry& row = pageEntry(p);
        SCOPED_TRACE(row.windowClass);
        std::unique_ptr<ql::Form> window;
        ASSERT_NO_THROW(window = makePageWindow(row));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->className(), QString::fromUtf8(row.windowClass));
        const std::type_info& made = typeid(*window);
        switch (row.kind) {
        case PageKind::Info: EXPECT_TRUE(made == typeid(InfoPage)) << made.name(); break;
        case PageKind::Drag: EXPECT_TRUE(made == typeid(DragMatchPage)) << made.name(); break;
        case PageKind::Class:
            EXPECT_TRUE(made != typeid(InfoPage) && made != typeid(DragMatchPage)) << made.name();
            break;
        }
    }
}

TEST(CourseFile, AMissingWindowIsAFault)
{
    CourseData course = courseData();
    struct Case {
        int page;
        const char* windowClass;
        PageKind kind;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {1, "Elementsobjx", PageKind::Info, "no content file windows/Elementsobjx.json"}, // a renamed content file
        {28, "mixturesactivitx", PageKind::Drag, "no content file"},
        {7, "symbol", PageKind::Class, "no class registered"},                             // a misspelt class
        {7, "symbols", PageKind::Drag, "has a class of its own"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowClass);
        CourseData broken = course;
        broken.pages[static_cast<size_t>(c.page)].windowClass = QString::fromLatin1(c.windowClass);
        broken.pages[static_cast<size_t>(c.page)].kind = c.kind;
        const QStringList faults = courseFaults(broken);
        ASSERT_EQ(faults.size(), 1) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(faults[0].contains(QStringLiteral("page %1").arg(c.page))) << faults[0].toStdString();
        EXPECT_TRUE(faults[0].contains(QLatin1String(c.fault))) << faults[0].toStdString();
    }
}

TEST(CourseFile, AClassPageWithoutItsClassIsNotOpened)
{
    PageEntry page = pageEntry(7);
    page.windowClass = "symbol";
    EXPECT_THROW(makePageWindow(page), ql::ContentError);
}

TEST(CourseFile, MistakesAreRefusedWithLineAndField)
{
    const QByteArray text = courseText();
    ASSERT_FALSE(text.isEmpty());
    struct Case {
        const char* what;
        QByteArray from, to;
        QByteArray lineOf; // the line the refusal names holds this text of the broken file
        const char* field;
    };
    const std::vector<Case> cases = {
        {"unknown key in a row", "\"window\": \"Wordstip\",", "\"window\": \"Wordstip\", \"colour\": 1,", "Wordstip", "chapters[6].pages[2].colour"},
        {"misspelt kind", "\"window\": \"Atomsobj\", \"title\": \"Objectives\", \"kind\": \"",
         "\"window\": \"Atomsobj\", \"title\": \"Objectives\", \"kind\": \"stand-", "Atomsobj", "chapters[7].pages[0].kind"},
        {"a page that is not built", "\"window\": \"Atomsobj\", \"title\": \"Objectives\", \"kind\": \"info\"",
         "\"window\": \"Atomsobj\", \"title\": \"Objectives\", \"kind\": \"standIn\"", "Atomsobj", "chapters[7].pages[0].kind"},
        {"title not a string", "\"title\": \"Argon\"", "\"title\": 12", "Moleculesnoble2", "chapters[1].pages[2].title"},
        {"page out of order", "{\"page\": 20,", "{\"page\": 21,", "Compoundsdefinition", "chapters[2].pages[2].page"},
        {"page number as text", "{\"page\": 20,", "{\"page\": \"20\",", "Compoundsdefinition", "chapters[2].pages[2].page"},
        {"one window twice", "\"window\": \"Formulas\",", "\"window\": \"Formulawater\",", "\"page\": 32,", "page 32.window"},
        {"missing comma", "\"title\": \"TIP\", \"kind\"", "\"title\": \"TIP\" \"kind\"", "Wordstip", ""},
        {"unknown key in a chapter", "{\"title\": \"Mixtures\", \"pages\"", "{\"title\": \"Mixtures\", \"colour\": 2, \"pages\"", "Mixtures\"", "chapters[3].colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray broken = replaced(text, c.from, c.to);
        ASSERT_FALSE(broken.isEmpty()) << "the course file no longer holds " << c.from.toStdString();
        const QString error = refusal(broken);
        const int line = lineOf(broken, c.lineOf);
        EXPECT_TRUE(error.startsWith(QStringLiteral("course.json:%1:").arg(line))) << error.toStdString() << " (expected line " << line << ")";
        EXPECT_TRUE(error.contains(QLatin1String(c.field))) << error.toStdString();
    }
    EXPECT_TRUE(refusal(text).isEmpty()) << refusal(text).toStdString();
}

// The page count follows from the course file, and the menu's rows from its layout: a course
// cut short by its last page is read as such, and the menu lists thirteen rows.
TEST(CourseFile, PagesAndRowsFollowFromTheCourseAndTheMenu)
{
    const CourseData course = parseCourse(QStringLiteral("course.json"), courseText());
    EXPECT_EQ(course.pages.size(), 93u) << "the menu and 92 pages";
    EXPECT_EQ(lastPage(), 92);
    EXPECT_EQ(menuRows(), 13);

    QByteArray text = courseText();
    const QByteArray last = ",\n      {\"page\": 92,";
    const qsizetype at = text.indexOf(last);
    ASSERT_GE(at, 0);
    text.remove(at, text.indexOf('}', at) + 1 - at);
    const CourseData shorter = parseCourse(QStringLiteral("course.json"), text);
    EXPECT_EQ(shorter.pages.size(), 92u);
    EXPECT_EQ(shorter.chapters.back().length, 12);
}

// The menu draws row r with the label Label3(r) and the pipe Image3(r + 1): a menu whose rows
// and pipes differ in number is refused as the course is read, naming its file and the
// control left without a partner.
TEST(CourseFile, AMenuWhoseRowsAndPipesDifferIsRefused)
{
    const struct {
        const char* menu;
        const char* control;
    } cases[] = {{"TestMenuRowWithoutPipe", "TestMenuRowWithoutPipe.json: Label3(2):"},
                 {"TestMenuPipeWithoutRow", "TestMenuPipeWithoutRow.json: Image3(3):"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        const QByteArray text = replaced(courseText(), "\"window\": \"intro0\"", QByteArray("\"window\": \"") + c.menu + '"');
        ASSERT_FALSE(text.isEmpty());
        const QString error = refusal(text);
        EXPECT_TRUE(error.startsWith(QLatin1String(c.control))) << error.toStdString();
    }
    EXPECT_EQ(menuRowsOf(QStringLiteral("intro0")), 13);
}

// A chapter of more pages than the menu has rows: its last pages could never be chosen.
TEST(CourseFile, AChapterLongerThanTheMenuIsRefused)
{
    const QByteArray text = courseText();
    // The last page of "Electron Shells" moved to the start of "Chemical Bonding": the numbers
    // still run in order, but the last chapter has 14 pages.
    const QByteArray moved = "{\"page\": 79, \"window\": \"dotcross\", \"title\": \"Electron Configuration Activity\", \"kind\": \"class\"}";
    QByteArray broken = replaced(text, ",\n      " + moved, QByteArray());
    broken = replaced(broken, "{\"title\": \"Chemical Bonding\", \"pages\": [\n", "{\"title\": \"Chemical Bonding\", \"pages\": [\n      " + moved + ",\n");
    ASSERT_FALSE(broken.isEmpty()) << "the course file no longer holds page 79 where this test expects it";
    const QString error = refusal(broken);
    const int line = lineOf(broken, "\"window\": \"Bondscompounds\"");
    EXPECT_TRUE(error.startsWith(QStringLiteral("course.json:%1:").arg(line))) << error.toStdString() << " (expected line " << line << ")";
    EXPECT_TRUE(error.contains(QLatin1String("chapters[9].pages[13]"))) << error.toStdString();

    // A menu of fewer rows refuses the course's longest chapter, at its first row past them.
    QString shortMenu;
    try {
        parseCourse(QStringLiteral("course.json"), text, 12);
    } catch (const ql::ContentError& e) {
        shortMenu = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(shortMenu.startsWith(QStringLiteral("course.json:%1:").arg(lineOf(text, "\"window\": \"Bondscompounds\"")))) << shortMenu.toStdString();
    EXPECT_TRUE(shortMenu.contains(QLatin1String("chapters[9].pages[12]"))) << shortMenu.toStdString();
}
