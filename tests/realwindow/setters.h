// Every setter of every control kind, each called once on a small window in the real window:
// what it changes must show, and show whole on screen.
#pragma once

namespace realpaint {

// Returns the number of failed checks.
int checkSetters(bool verbose);

} // namespace realpaint
