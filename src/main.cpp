// Quillon: starts on the animated title window.
#include "frame/pagetable.h"
#include "frame/titlefrm.h"
#include "platform/dispatch.h"
#include "platform/display.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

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
    const int code = QApplication::exec();
    quillon::resetWindows();
    return code;
}
