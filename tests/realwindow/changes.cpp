// Each page of the table below is opened as its menu row would open it, its timers held so
// that nothing changes on its own, and then driven as a pupil drives it: mouse events sent
// to the top-level window (tests/pupil.h) and timer ticks fired by hand. After every action
// the page must stand on screen as its full repaint draws it, over the whole window: a
// property changed without painting the control again leaves a difference that never goes.
// What each action changed is read off the controls, so the run shows that the pages made
// every kind of change it is here to check.
#include "changes.h"
#include "looks.h"
#include "screen.h"

#include "../pupil.h"
#include "frame/pagetable.h"
#include "pages/pagewindow.h"
#include "platform/form.h"
#include "platform/host.h"

#include <QProcess>
#include <QWidget>
#include <functional>
#include <optional>
#include <set>

using namespace quillon;
using testing_quillon::Pupil;

namespace realpaint {

namespace {

// The kinds of change the check must have seen made, or it proves nothing.
const std::set<QString>& requiredKinds()
{
    static const std::set<QString> kinds{QStringLiteral("fore colour"), QStringLiteral("back style"),
                                         QStringLiteral("caption"),     QStringLiteral("move"),
                                         QStringLiteral("picture"),     QStringLiteral("show"),
                                         QStringLiteral("hide"),        QStringLiteral("shape colour")};
    return kinds;
}

// One page under a pupil's hands. Each action is checked as soon as it is done; after a
// failed check the rest of the page's actions do nothing.
class PageDriver {
public:
    PageDriver(int page, bool verbose) : page_(page), verbose_(verbose) {}

    bool open()
    {
        window_ = openPage(page_, true);
        if (!window_)
            return false;
        form_ = &PageForm(page_);
        pupil_.emplace(*form_);
        looks_ = looksOf(*form_);
        return true;
    }
    bool failed() const { return failed_; }
    const std::set<QString>& kindsSeen() const { return kinds_; }
    ql::Form& form() { return *form_; }

    // ---- the pupil ----
    void click(const QString& name, int16_t index = ql::kNoIndex)
    {
        act(QStringLiteral("click %1").arg(ql::controlKey(name, index)), [&] {
            const QPointF p = pointOn(name, index);
            pupil_->click(float(p.x()), float(p.y()));
        });
    }
    void hover(const QString& name, int16_t index = ql::kNoIndex)
    {
        act(QStringLiteral("hover %1").arg(ql::controlKey(name, index)), [&] {
            const QPointF p = pointOn(name, index);
            pupil_->moveTo(float(p.x()), float(p.y()));
        });
    }
    // Over the bare window, where no control takes the pointer.
    void hoverBare()
    {
        act(QStringLiteral("hover the bare window"), [&] {
            const QPointF p = barePoint();
            pupil_->moveTo(float(p.x()), float(p.y()));
        });
    }
    void drag(const QString& name, int16_t index, const QString& toName, int16_t toIndex)
    {
        act(QStringLiteral("drag %1 onto %2").arg(ql::controlKey(name, index), ql::controlKey(toName, toIndex)), [&] {
            const QPointF from = pointOn(name, index), to = pointOn(toName, toIndex);
            pupil_->drag(float(from.x()), float(from.y()), float(to.x()), float(to.y()));
        });
    }
    // The step arrow of an information page.
    void arrow(int times = 1)
    {
        const NavLayout& nav = dynamic_cast<PageWindow&>(*form_).nav();
        for (int i = 0; i < times; ++i)
            click(QString::fromLatin1(nav.array), nav.arrow);
    }

    // ---- the timers, ticked by hand while they run ----
    void tick(const QString& timer, int times = 1)
    {
        for (int i = 0; i < times && running(timer); ++i)
            act(QStringLiteral("tick %1").arg(timer), [&] { form_->timer(timer).fire(); });
    }
    // Ticks the timer until it stops itself (at most `most` ticks), checking once at the end.
    void tickUntilStopped(const QString& timer, int most)
    {
        act(QStringLiteral("tick %1 until it stops").arg(timer), [&] {
            for (int i = 0; i < most && running(timer); ++i)
                form_->timer(timer).fire();
        });
    }
    // One tick of every running timer, each checked.
    void tickRunning()
    {
        for (ql::Control* c : form_->controls())
            if (c->kind() == ql::Kind::Timer && c->Enabled() && !failed_ && form_->isLoaded())
                tick(c->name());
    }

private:
    bool running(const QString& timer) { return !failed_ && form_->isLoaded() && form_->timer(timer).Enabled(); }

    // A point of the control in twips of the window where the pupil reaches it: for a label
    // or an image, one that no control above it covers.
    QPointF pointOn(const QString& name, int16_t index)
    {
        ql::Control& c = form_->control(name, index);
        const QRect box = c.pixelRect();
        QPointF pixel = box.center();
        if (c.takesMouse() && c.host()) {
            for (int y = box.top() + box.height() / 2; y < box.bottom(); y += 2)
                for (int x = box.left() + 2; x < box.right(); x += 2)
                    if (c.host()->hitTest(QPointF(x, y)) == &c) {
                        pixel = QPointF(x, y);
                        y = box.bottom();
                        break;
                    }
        }
        const QPoint inWindow = c.host() ? c.host()->mapTo(window_, pixel.toPoint()) : pixel.toPoint();
        return QPointF(inWindow) * ql::kTwipsPerPixel + QPointF(ql::kTwipsPerPixel / 2, ql::kTwipsPerPixel / 2);
    }

    QPointF barePoint()
    {
        auto* host = dynamic_cast<ql::ControlHost*>(window_);
        for (int y = window_->height() / 2; y < window_->height(); y += 8)
            for (int x = 8; x < window_->width(); x += 8)
                if (!window_->childAt(x, y) && host && !host->hitTest(QPointF(x, y)))
                    return QPointF(x, y) * ql::kTwipsPerPixel;
        return {};
    }

    template <class Action> void act(const QString& what, Action action)
    {
        if (failed_)
            return;
        if (!form_->isLoaded() || !form_->isVisible()) {
            fail(what, QStringLiteral("the page is no longer shown"));
            return;
        }
        action();
        holdTimers();
        if (!form_->isLoaded()) {
            fail(what, QStringLiteral("the page closed"));
            return;
        }
        const Looks now = looksOf(*form_);
        const std::vector<Change> changes = changesBetween(looks_, now);
        looks_ = now;
        QStringList changed;
        for (const Change& c : changes) {
            kinds_.insert(c.kind);
            changed << c.describe();
        }
        if (changed.size() > 8)
            changed = changed.mid(0, 8) << QStringLiteral("%1 more").arg(changed.size() - 8);
        QString where;
        if (!waitForWholeOnScreen(window_, where)) {
            fail(what, QStringLiteral("the window on screen differs from its full repaint %1; the action changed %2")
                           .arg(where, changed.isEmpty() ? QStringLiteral("nothing a pupil sees") : changed.join(QStringLiteral(", "))));
            saveEvidence(QStringLiteral("real-paint-page%1-action%2").arg(page_).arg(actions_), window_);
            return;
        }
        ++actions_;
        if (verbose_)
            say(QStringLiteral("page %1: %2: %3").arg(page_).arg(what, changed.join(QStringLiteral(", "))));
    }

    void fail(const QString& what, const QString& why)
    {
        say(QStringLiteral("page %1, after %2: FAILED, %3").arg(page_).arg(what, why));
        failed_ = true;
    }

    int page_;
    bool verbose_;
    QWidget* window_ = nullptr;
    ql::Form* form_ = nullptr;
    std::optional<Pupil> pupil_;
    Looks looks_;
    std::set<QString> kinds_;
    int actions_ = 0;
    bool failed_ = false;
};

const QString kLabel3 = QStringLiteral("Label3");

// Every card onto its box, then Check Score and Start Again.
void dragEveryCard(PageDriver& d)
{
    for (int16_t i : d.form().indices(QStringLiteral("Label1")))
        d.drag(QStringLiteral("Label2"), i, QStringLiteral("Label1"), i);
    d.click(kLabel3, 2); // Check Score
    d.click(kLabel3, 1); // Start Again
}

struct PageScript {
    int page;
    const char* what;
    std::function<void(PageDriver&)> run;
};

// One page or more of every template, driven through the changes it makes.
const std::vector<PageScript>& scripts()
{
    static const std::vector<PageScript> table{
        {0, "the menu",
         [](PageDriver& d) {
             d.hover(QStringLiteral("Label2"), 3); // another chapter's rows
             d.hover(QStringLiteral("Image2"), 0); // the address
             d.hoverBare();                        // the bare window hides it
             d.hover(QStringLiteral("Image5"));    // the notes' hint
             d.hover(QStringLiteral("Label2"), 8);
         }},
        {64, "an information page blinking a text",
         [](PageDriver& d) {
             d.arrow(3);
             d.tick(QStringLiteral("Timer1"), 2);
         }},
        {90, "an information page blinking shapes",
         [](PageDriver& d) {
             d.arrow(3);
             d.tick(QStringLiteral("Timer1"), 2);
         }},
        {75, "a shell page blinking a shell's outline",
         [](PageDriver& d) {
             d.arrow(2);
             d.tick(QStringLiteral("Timer1"), 2);
         }},
        {29, "a drag-and-drop exercise", dragEveryCard},
        {56, "a drag-and-drop exercise lighting its buttons",
         [](PageDriver& d) {
             d.hoverBare();       // the buttons turn transparent
             d.hover(kLabel3, 1); // the one under the pointer opaque
             d.hoverBare();
             dragEveryCard(d);
         }},
        {27, "a choice quiz",
         [](PageDriver& d) {
             for (int16_t slot = 0; slot < 3; ++slot)
                 d.click(QStringLiteral("Label1"), slot);
             d.tick(QStringLiteral("Timer1"), 2);
             d.click(kLabel3, 1); // New Question
             d.click(kLabel3, 2); // Answer
             d.tick(QStringLiteral("Timer1"), 2);
             d.click(kLabel3, 1);
         }},
        {55, "an equation balancer",
         [](PageDriver& d) {
             d.click(QStringLiteral("Command1"), 0); // more of the first term
             d.click(QStringLiteral("Command1"), 2);
             d.click(QStringLiteral("Command1"), 1); // less
             d.click(QStringLiteral("Label1"), 0);   // Check Answer
             d.click(kLabel3, 2);                    // Answer
             d.click(kLabel3, 1);                    // New Question
         }},
        {54, "the balancer with balls",
         [](PageDriver& d) {
             d.click(QStringLiteral("Command1"), 0);
             d.click(kLabel3, 1);
             d.click(kLabel3, 2);
             d.click(kLabel3, 1);
         }},
        {78, "a builder",
         [](PageDriver& d) {
             d.click(QStringLiteral("Option1"), 3); // another atom
             // Two pieces from the pile onto the board: each jumps to a slot.
             d.drag(QStringLiteral("Image1"), 0, QStringLiteral("Shape1"), 3);
             d.drag(QStringLiteral("Image1"), 0, QStringLiteral("Shape1"), 3);
             d.click(kLabel3, 1); // Check
             d.click(kLabel3, 4); // Start Again
         }},
        {6, "the periodic table",
         [](PageDriver& d) {
             d.tick(QStringLiteral("Timer1")); // the cells come
             d.hover(QStringLiteral("Label1"), 0);
             d.hover(QStringLiteral("Label1"), 25);
         }},
        {8, "the dial",
         [](PageDriver& d) {
             d.tick(QStringLiteral("Timer1"), 3);
             d.tickUntilStopped(QStringLiteral("Timer1"), 200);
             d.tick(QStringLiteral("Timer2"));
             d.click(QStringLiteral("Label2"), 4); // Answer
             d.click(QStringLiteral("Label2"), 3); // New Element
             d.tick(QStringLiteral("Timer1"));
         }},
        {9, "the pairs game",
         [](PageDriver& d) {
             for (int i = 0; i < 3; ++i)
                 d.tickRunning(); // the deal and the preview
             d.click(QStringLiteral("Shape2"), 1);
             d.click(QStringLiteral("Shape2"), 2);
             d.tickRunning();
             d.click(QStringLiteral("Label5"), 4); // Answer
             d.click(QStringLiteral("Label5"), 1); // Shuffle
             d.tickRunning();
         }},
    };
    return table;
}

} // namespace

int checkStateChanges(bool verbose)
{
    // The real pointer stays off the windows: only the pupil's events move over them.
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    int failed = 0;
    std::set<QString> seen;
    for (const PageScript& script : scripts()) {
        PageDriver driver(script.page, verbose);
        if (!driver.open()) {
            ++failed;
            continue;
        }
        script.run(driver);
        const std::set<QString>& kinds = driver.kindsSeen();
        seen.insert(kinds.begin(), kinds.end());
        QStringList names(kinds.begin(), kinds.end());
        if (driver.failed())
            ++failed;
        else if (kinds.empty()) {
            say(QStringLiteral("page %1 (%2): FAILED, its actions changed nothing").arg(script.page).arg(QLatin1String(script.what)));
            ++failed;
        } else
            say(QStringLiteral("page %1 (%2) whole on screen after every change: %3")
                    .arg(script.page)
                    .arg(QLatin1String(script.what), names.join(QStringLiteral(", "))));
        driver.form().Unload();
    }
    QStringList missing;
    for (const QString& kind : requiredKinds())
        if (!seen.count(kind))
            missing << kind;
    if (!missing.isEmpty()) {
        say(QStringLiteral("FAILED: no page made a change of %1: the check proves nothing for it").arg(missing.join(QStringLiteral(", "))));
        ++failed;
    }
    return failed;
}

} // namespace realpaint
