/*
 * Routes faults caught in handlers to one process-wide hook, or to stderr when none is set;
 * runGuarded turns an exception escaping a handler into such a report.
 */
#include "dispatch.h"

#include <cstdio>
#include <exception>

namespace ql {

namespace {
FaultHook& hook()
{
    // A function-local static, so the hook exists whenever setFaultHook or reportFault is first
    // called.
    static FaultHook h;
    return h;
}
} // namespace

void setFaultHook(FaultHook h) { hook() = std::move(h); }

void reportFault(const QString& message)
{
    // An empty hook, the default, falls back to stderr.
    if (hook())
        hook()(message);
    else
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
}

void runGuarded(const QString& where, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        reportFault(QStringLiteral("%1: %2").arg(where, QString::fromUtf8(e.what())));
    } catch (...) {
        reportFault(QStringLiteral("%1: unknown fault").arg(where));
    }
}

} // namespace ql
