// What the program writes on stderr while a piece of a test runs.
#pragma once

#include <QString>
#include <functional>

namespace testing_quillon {

QString stderrDuring(const std::function<void()>& run);

} // namespace testing_quillon
