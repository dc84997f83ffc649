// quillon-render: draws any window of the course, at any reveal step, to PNG offscreen.
//
//   quillon-render PAGE|CLASS [STEP] [OUT.png]   one window after STEP arrow clicks
//   quillon-render --all DIR                      every page at every step, DIR/NN-Class-S.png
//   quillon-render --wait MS PAGE|CLASS [STEP] [OUT.png]
//                                                 the same after MS milliseconds of the event
//                                                 loop, so that the page's timers have ticked
//   quillon-render --seed N PAGE|CLASS [STEP] [OUT.png]
//                                                 the same with every random deal seeded with N,
//                                                 so that two renders of a dealing page compare
//   quillon-render --press Label3(1) [--press ...] PAGE|CLASS [STEP] [OUT.png]
//                                                 the same after clicks on those controls, in
//                                                 order, after the arrow clicks
//
// PAGE is a page number 0..92; CLASS a window class ("Elementsatoms", "Titlefrm").
#include "frame/course.h"
#include "frame/grey.h"
#include "frame/intro0.h"
#include "frame/setup.h"
#include "frame/pagetable.h"
#include "frame/titlefrm.h"
#include "pages/Atomslithium.h"
#include "pages/infopage.h"
#include "platform/dispatch.h"
#include "platform/form.h"
#include "platform/random.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QPixmap>
#include <cstdio>

using namespace quillon;

namespace {

int pageOfClass(const QString& cls)
{
    for (int p = 0; p <= lastPage(); ++p)
        if (cls.compare(QLatin1String(pageEntry(p).windowClass), Qt::CaseInsensitive) == 0)
            return p;
    return -1;
}

ql::Form& openWindow(const QString& what)
{
    bool isNumber = false;
    int page = what.toInt(&isNumber);
    if (!isNumber)
        page = pageOfClass(what);
    if (page < 0) {
        if (what == QLatin1String("Titlefrm")) {
            titleWindow().Show();
            return titleWindow();
        }
        if (what == QLatin1String("Atomsbe")) { // page 65's twin, outside the page table
            menuWindow().Load();
            CurrentPage = 65;
            atomsbeWindow().Show();
            return atomsbeWindow();
        }
        if (what == QLatin1String("Grey")) {
            backdropWindow().Show();
            return backdropWindow();
        }
        throw ql::RuntimeFault(QStringLiteral("no window called %1").arg(what));
    }
    menuWindow().Load();
    CurrentPage = static_cast<int16_t>(page);
    ShowCurrentPage();
    return PageForm(page);
}

void clickArrow(ql::Form& w, int times)
{
    // The arrow is element 4 of the bar, or the page's own where its layout differs.
    const auto* page = dynamic_cast<PageWindow*>(&w);
    const int16_t arrow = page ? page->nav().arrow : 4;
    for (int i = 0; i < times; ++i)
        w.raiseEvent(QStringLiteral("Label3"), QStringLiteral("Click"), arrow, {});
}

int waitMs = 0;
QStringList presses;

// Clicks each control named "Name(Index)" or "Name", as a pupil's click would raise it.
void press(ql::Form& w)
{
    for (const QString& key : presses) {
        const int open = key.indexOf(QLatin1Char('('));
        const QString name = open < 0 ? key : key.left(open);
        const int16_t index = open < 0 ? ql::kNoIndex : static_cast<int16_t>(key.mid(open + 1).chopped(1).toInt());
        if (!w.hasControl(name, index))
            throw ql::RuntimeFault(QStringLiteral("%1 has no control %2").arg(w.className(), key));
        // A click on an option button chooses it, and choosing it raises its Click.
        if (auto* option = dynamic_cast<ql::OptionButton*>(&w.control(name, index)); option && !option->Value())
            option->setValue(true);
        else
            w.raiseEvent(name, QStringLiteral("Click"), index, {});
    }
}

bool save(ql::Form& w, const QString& file)
{
    if (waitMs > 0) {
        QEventLoop loop;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    QApplication::processEvents();
    const QPixmap shot = w.window()->grab();
    if (!shot.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

int renderAll(const QString& dir)
{
    QDir().mkpath(dir);
    for (int page = 0; page <= lastPage(); ++page) {
        ql::Form& first = openWindow(QString::number(page));
        auto* info = dynamic_cast<InfoPage*>(&first);
        const int steps = info ? info->stepCount() : 0;
        for (int step = 0; step <= steps; ++step) {
            ql::Form& w = openWindow(QString::number(page));
            clickArrow(w, step);
            save(w, QStringLiteral("%1/%2-%3-%4.png").arg(dir).arg(page, 2, 10, QLatin1Char('0')).arg(QLatin1String(pageEntry(page).windowClass)).arg(step));
            if (page != 0)
                w.Unload();
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    while (args.size() >= 2 && (args[0] == QLatin1String("--wait") || args[0] == QLatin1String("--press") || args[0] == QLatin1String("--seed"))) {
        if (args[0] == QLatin1String("--wait"))
            waitMs = args[1].toInt();
        else if (args[0] == QLatin1String("--seed"))
            ql::setFixedSeed(args[1].toULongLong());
        else
            presses << args[1];
        args = args.mid(2);
    }
    if (args.isEmpty() || args[0] == QLatin1String("--help")) {
        std::printf("usage: quillon-render [--wait MS] [--seed N] [--press CONTROL(I)]... PAGE|CLASS [STEP] [OUT.png]\n       quillon-render --all DIR\n");
        return args.isEmpty() ? 2 : 0;
    }
    int status = 0;
    ql::setFaultHook([&status](const QString& m) {
        std::fprintf(stderr, "fault: %s\n", qPrintable(m));
        status = 1;
    });
    ql::runGuarded(QStringLiteral("render"), [&] {
        if (args[0] == QLatin1String("--all")) {
            renderAll(args.value(1, QStringLiteral("renders")));
            return;
        }
        ql::Form& w = openWindow(args[0]);
        clickArrow(w, args.value(1, QStringLiteral("0")).toInt());
        press(w);
        if (!save(w, args.value(2, args[0] + QStringLiteral(".png"))))
            status = 1;
    });
    resetWindows();
    return status;
}
