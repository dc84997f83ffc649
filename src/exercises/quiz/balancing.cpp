#include "balancing.h"
#include "frame/windowclasses.h"

#include "platform/random.h"

namespace quillon {

Balancing::Balancing() : EquationBalancerPage(QStringLiteral("balancing")) {}

// The draw is one before the equation shown: New Question steps it on by one.
int Balancing::startQuestion() { return ql::RandomChoice(questionCount()); }

void Balancing::beforeQuestion() { ql::Randomize(); }

QUILLON_WINDOW_CLASS("balancing", Balancing)

} // namespace quillon
