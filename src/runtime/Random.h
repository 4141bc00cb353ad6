#pragma once
// The game's random source: uniform reals in [0, 1). Seeded once per run (--seed fixes it);
// tests seed it or script it.
#include <cstdint>
#include <deque>
#include <random>

namespace rt {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : mEngine(seed) {}
    void seed(std::uint64_t s) { mEngine.seed(s); mScript.clear(); }
    // A fresh uniform real in [0, 1).
    double next();
    // Uniform entry index of a list of n entries: floor(next() * n).
    int index(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }
    // Tests: the next draws return these values, in order, before the engine resumes.
    void script(std::initializer_list<double> values) { mScript.insert(mScript.end(), values); }

private:
    std::mt19937_64 mEngine;
    std::deque<double> mScript;
};

}  // namespace rt
