// Quillon: starts on the animated title window.
#include "frame/pagetable.h"
#include "frame/titlefrm.h"
#include "platform/dispatch.h"
#include "platform/fonts.h"
#include "platform/form.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

bool haveDisplay()
{
    const auto set = [](const char* name) { const char* v = std::getenv(name); return v && *v; };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "Quillon needs a graphical display, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or under a virtual display:\n"
                     "    xvfb-run -s '-screen 0 1280x1024x24' %s\n",
                     argv[0]);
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
