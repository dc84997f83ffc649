// The state changes a pupil's action or a timer's tick makes on a page, checked in the real
// window: after each, what the X server shows must be the page's full repaint.
#pragma once

namespace realpaint {

// Runs the pages' scripts (one page or more of every template); says what each action
// changed with `verbose`. Returns the number of failed checks.
int checkStateChanges(bool verbose);

} // namespace realpaint
