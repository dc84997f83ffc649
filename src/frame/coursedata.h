// The course as data: content/course.json lists the chapters and, in order, their pages
// (page number, window class, menu title and kind). The chapter lengths, the page numbers
// and the page titles of the menu all follow from it; the format is in content/README.md.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quillon {

// How the page table makes the window of a page.
enum class PageKind {
    Info,  // an information page of its template alone, from its content's "page" object
    Drag,  // a drag-and-drop exercise of its template alone, from its content's "drag" object
    Class, // a window class with code of its own, registered with QUILLON_WINDOW_CLASS
};

// The kind as the course file spells it ("info", "drag", "class").
const char* kindName(PageKind kind);

struct CoursePage {
    int number = 0;
    QString windowClass;
    QString title;
    PageKind kind = PageKind::Info;
    int chapter = -1; // -1 for the menu
    int line = 0;     // of its row in the course file
};

struct CourseChapter {
    QString title;
    int firstPage = 0;
    int length = 0;
};

struct CourseData {
    std::vector<CourseChapter> chapters;
    std::vector<CoursePage> pages; // pages[p].number == p; pages[0] is the menu
};

// The rows of page titles a menu window lists: its elements of Label3, row r drawn with the pipe
// Image3(r + 1) (Image3(0) points at the chapter). A row without its pipe, or a pipe without
// its row, is refused with the file and the control.
int menuRowsOf(const QString& menuWindow);

// Reads a course file's text; throws ql::ContentError naming the file, the line and the field
// at fault. Page numbers must run 0, 1, 2, ... in order; window classes are unique; no chapter
// has more pages than the menu has rows, those of the file's menu window. `menuRows` exists for
// tests only: it stands for the menu's rows, so a course file can be tried against a shorter menu.
CourseData parseCourse(const QString& fileName, const QByteArray& json, std::optional<int> menuRows = std::nullopt);
// The course of the program (":/content/course.json"), read once.
const CourseData& courseData();

// The problems of a course that its file alone cannot show: a page of kind info or drag whose
// content file or template is missing, a class page whose class is not registered, a page of
// another kind that has a class registered, a class or template registered twice. Empty when
// all is well.
QStringList courseFaults(const CourseData& course);

} // namespace quillon
