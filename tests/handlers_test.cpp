// Handlers are registered by the name of the control they serve ("Label3_Click"). A name the
// window's content does not have would never run: it is a fault, reported through the fault
// hook when the window loads, and a check over every window of the course finds none.
#include "course_fixture.h"

#include "frame/intro0.h"
#include "frame/titlefrm.h"
#include "frame/grey.h"
#include "platform/dispatch.h"
#include "platform/form.h"

using namespace testing_quillon;

namespace {

// A window of the test bench with the handlers and handled elements it is given.
class Registrations : public ql::Form {
public:
    explicit Registrations(const QStringList& handlers, const QString& elementsOf = {}, std::vector<int16_t> elements = {})
        : Form(QStringLiteral("TestBench"))
    {
        for (const QString& h : handlers)
            onIndexed(h, [this, h](int16_t i) { ran << ql::controlKey(h, i); });
        if (!elementsOf.isEmpty())
            handleElements(elementsOf, std::move(elements));
    }
    using Form::on;
    using Form::onPlain;
    QStringList ran;
};

// Collects what the fault hook is told while it lives; the tests' own hook again after.
struct ReportedFaults {
    ReportedFaults() { ql::setFaultHook([this](const QString& m) { messages << m; }); }
    ~ReportedFaults() { ql::setFaultHook([](const QString& m) { ADD_FAILURE() << "fault in a handler: " << m.toStdString(); }); }
    QStringList messages;
};

std::string lines(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

} // namespace

TEST(Handlers, AHandlerOfAControlTheWindowLacksIsReportedOnceWhenItLoads)
{
    const QString events = QStringLiteral("is none of the events Click, DblClick, MouseDown, MouseMove, MouseUp, Timer");
    const struct {
        const char* what;
        QStringList handlers;
        QString elementsOf;
        std::vector<int16_t> elements;
        QStringList faults;
    } cases[] = {
        {"sound handlers", {"Card_Click", "Form_MouseMove", "Timer1_Timer", "Check1_Click", "Tick_Timer"}, {}, {}, {}},
        {"a misspelt control", {"Card_Click", "Crad_Click"}, {}, {}, {"TestBench: handler Crad_Click: the window has no control Crad"}},
        {"a control of another window", {"Timer2_Timer"}, {}, {}, {"TestBench: handler Timer2_Timer: the window has no control Timer2"}},
        {"a misspelt event", {"Card_Clik"}, {}, {}, {"TestBench: handler Card_Clik: \"Clik\" " + events}},
        {"no event at all", {"CardClick"}, {}, {}, {"TestBench: handler CardClick: \"CardClick\" " + events}},
        {"elements the window has", {"Card_Click"}, "Card_Click", {0, 5}, {}},
        {"an element the window lacks", {"Card_Click"}, "Card_Click", {0, 6}, {"TestBench: handler Card_Click: the window has no control Card(6)"}},
        {"elements of no handler", {}, "Card_Click", {0}, {"TestBench: handler Card_Click: elements are declared but no handler is registered"}},
        {"a shape clicked", {"Ring_Click"}, {}, {}, {"TestBench: handler Ring_Click: a shape never raises Click"}},
        {"a timer clicked", {"Timer1_Click"}, {}, {}, {"TestBench: handler Timer1_Click: a timer never raises Click"}},
        {"a check box pressed", {"Check1_MouseDown"}, {}, {}, {"TestBench: handler Check1_MouseDown: a checkbox never raises MouseDown"}},
        {"the window ticking", {"Form_Timer"}, {}, {}, {"TestBench: handler Form_Timer: the window never raises Timer"}},
        {"events each kind raises", {"Frame1_MouseDown", "Option1_MouseMove", "Under_DblClick", "Form_Click"}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReportedFaults reported;
        Registrations window(c.handlers, c.elementsOf, c.elements);
        EXPECT_EQ(lines(window.handlerFaults()), lines(c.faults));
        // Reported at the first load only: the same registrations are not news the next time.
        for (int round = 0; round < 2; ++round) {
            window.Show();
            settle();
            window.Unload();
            settle();
        }
        EXPECT_EQ(lines(reported.messages), lines(c.faults));
    }
}

TEST(Handlers, ACopyMadeAtRunTimeIsServedByItsArraysHandler)
{
    ReportedFaults reported;
    Registrations window({QStringLiteral("Card_Click")});
    window.Show();
    ql::Label& copy = static_cast<ql::Label&>(window.loadElement(QStringLiteral("Card"), 7));
    copy.Move(3000, 1500);
    copy.setVisible(true);
    Pupil(window).click(copy);
    EXPECT_EQ(window.ran, QStringList{QStringLiteral("Card_Click(7)")});
    EXPECT_TRUE(window.handlerFaults().isEmpty());
    EXPECT_TRUE(reported.messages.isEmpty()) << reported.messages.join(QLatin1Char('\n')).toStdString();
    window.Unload();
    settle();
}

TEST(Handlers, AHandlerRegisteredAfterTheLoadIsCheckedAtOnce)
{
    ReportedFaults reported;
    Registrations window({QStringLiteral("Card_Click")});
    window.Show();
    window.onPlain(QStringLiteral("Under_MouseMove"), [] {});
    EXPECT_TRUE(reported.messages.isEmpty());
    window.onPlain(QStringLiteral("Undr_MouseMove"), [] {});
    EXPECT_EQ(lines(reported.messages), "TestBench: handler Undr_MouseMove: the window has no control Undr");
    window.Unload();
    settle();
}

// Every window of the course, opened as the pupil opens it: no handler names a control its
// content lacks, no navigation element it handles is missing.
TEST_F(CourseTest, EveryWindowsHandlersNameItsOwnControls)
{
    for (ql::Form* w : std::initializer_list<ql::Form*>{&quillon::titleWindow(), &quillon::backdropWindow(), &quillon::menuWindow()}) {
        w->Load();
        EXPECT_EQ(lines(w->handlerFaults()), "") << w->className().toStdString();
    }
    for (int p = 1; p <= quillon::lastPage(); ++p) {
        ql::Form& page = openPage(p);
        ASSERT_TRUE(page.isLoaded()) << "page " << p;
        EXPECT_EQ(lines(page.handlerFaults()), "") << "page " << p << ", " << page.className().toStdString();
        page.Unload();
        settle();
    }
}
