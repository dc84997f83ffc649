/*
 * Program-wide random numbers come from one 64-bit Mersenne engine. It starts with a fixed
 * constant seed until Randomize reseeds it, from the clock or from the seed a test fixed. Rnd and
 * RandomChoice both draw from it.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace ql {

namespace {
std::mt19937_64& engine()
{
    static std::mt19937_64 e(0x5EED);
    return e;
}
std::optional<uint64_t>& fixedSeed()
{
    static std::optional<uint64_t> s;
    return s;
}
} // namespace

void setFixedSeed(std::optional<uint64_t> seed) { fixedSeed() = seed; }
void seedRandom(uint64_t seed) { engine().seed(seed); }

void Randomize()
{
    if (fixedSeed()) {
        engine().seed(*fixedSeed());
        return;
    }
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The whole tick count and its upper 32 bits both feed the seed sequence.
    std::seed_seq seq{static_cast<uint64_t>(now), static_cast<uint64_t>(now >> 32)};
    engine().seed(seq);
}

double Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

// Truncates toward zero: for n = 3, a draw of 0.7 gives 2.1, which becomes 2.
int RandomChoice(int n) { return static_cast<int>(Rnd() * n); }

} // namespace ql
