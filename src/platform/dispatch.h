// Every handler runs through runGuarded: a fault inside one handler is reported and the
// course goes on. Tests install a fault hook that fails the test instead.
#pragma once

#include <QString>
#include <functional>

namespace ql {

void runGuarded(const QString& where, const std::function<void()>& handler);

// Called with a description of each fault caught by runGuarded; by default it writes to stderr.
using FaultHook = std::function<void(const QString& message)>;
void setFaultHook(FaultHook hook);
void reportFault(const QString& message);

} // namespace ql
