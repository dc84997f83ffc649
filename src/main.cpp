// Quillon: starts on the animated title window.
#include "frame/pagetable.h"
#include "frame/titlefrm.h"
#include "platform/dispatch.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

// For the start-up benchmark: once the title window has been painted, says so on stdout and
// ends the program.
class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint(QWidget* window, QObject* parent) : QObject(parent), window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !done_ && widget && widget->window() == window_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::printf("title painted\n");
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    // A missing or unreachable display: a message and status 2, not an abort inside Qt.
    if (const QString problem = ql::displayProblem(argv[0]); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillon"));
    QApplication::setQuitOnLastWindowClosed(false);
    ql::setQuitWhenLastFormUnloads(true);
    if (const QString fonts = ql::missingFontsMessage(); !fonts.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(fonts));
    ql::runGuarded(QStringLiteral("start"), [] { quillon::titleWindow().Show(); });
    if (qEnvironmentVariableIsSet("QUILLON_QUIT_AFTER_TITLE_PAINT") && quillon::titleWindow().isLoaded())
        app.installEventFilter(new QuitAfterFirstPaint(quillon::titleWindow().window(), &app));
    const int code = QApplication::exec();
    quillon::resetWindows();
    return code;
}
