// The program-wide random generator: uniform numbers in [0, 1), seeded from the clock.
#pragma once

#include <cstdint>
#include <optional>

namespace ql {

// Seeds from a high-resolution clock, so two quick deals differ.
void Randomize();
// A uniform number in [0, 1).
double Rnd();
// The integer part of Rnd() * n: a choice among n items.
int RandomChoice(int n);

// For tests: every Randomize() seeds with this value instead of the clock (nullopt: the clock).
void setFixedSeed(std::optional<uint64_t> seed);
// For tests: seed the generator now.
void seedRandom(uint64_t seed);

} // namespace ql
