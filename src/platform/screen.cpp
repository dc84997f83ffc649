/*
 * Wraps the desktop: the primary screen's size, a scoped busy cursor, and two replaceable
 * services, the shell opener and the card library. Each service sits in a function-local slot that
 * starts with a desktop default. setShell and setCards put the default back when given nullptr, so
 * shell() and cards() always have an object to dereference.
 */
#include "screen.h"
#include "assets.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QCursor>
#include <QScreen>
#include <QUrl>

namespace ql {

Twips ScreenWidth()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen, a fixed fallback size is returned instead of a measured one.
    return s ? toTwips(s->geometry().width()) : 15360;
}

Twips ScreenHeight()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? toTwips(s->geometry().height()) : 11520;
}

BusyPointer::BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor)); }
// Qt stacks override cursors, so nested BusyPointers each take off only their own level.
BusyPointer::~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }

namespace {

class DesktopShell : public Shell {
public:
    void open(const QString& target) override
    {
        // A target containing "://" is used as a URL as it stands. Anything else is resolved
        // against the asset root and made absolute, then opened as a file URL.
        const QUrl url = target.contains(QLatin1String("://")) ? QUrl(target)
                                                               : QUrl::fromLocalFile(QFileInfo(assetPath(target)).absoluteFilePath());
        QDesktopServices::openUrl(url); // the result is not examined
    }
};

class NoCards : public CardLibrary {
public:
    // Both calls do nothing and return 1.
    int InitializeDeck(quintptr) override { return 1; }
    int RemoveCard(quintptr, int) override { return 1; }
};

std::unique_ptr<Shell>& shellSlot()
{
    static std::unique_ptr<Shell> s = std::make_unique<DesktopShell>();
    return s;
}

std::unique_ptr<CardLibrary>& cardSlot()
{
    static std::unique_ptr<CardLibrary> c = std::make_unique<NoCards>();
    return c;
}

} // namespace

Shell& shell() { return *shellSlot(); }
void setShell(std::unique_ptr<Shell> s) { shellSlot() = s ? std::move(s) : std::make_unique<DesktopShell>(); }
CardLibrary& cards() { return *cardSlot(); }
void setCards(std::unique_ptr<CardLibrary> c) { cardSlot() = c ? std::move(c) : std::make_unique<NoCards>(); }

} // namespace ql
