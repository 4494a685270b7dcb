// Stand-ins for the program's random source in tests: fixed sequences and seeded generators.
#pragma once

#include <deque>
#include <memory>

namespace TestSupport {

// While alive, the random source gives these raw draws (0..32767) in order;
// past the end it repeats the last. calls counts the draws taken.
class ScriptedDraws
{
public:
    explicit ScriptedDraws(std::deque<int> draws);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws &) = delete;
    ScriptedDraws &operator=(const ScriptedDraws &) = delete;

    int Calls() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

// While alive, the random source is a generator seeded with seed: the same
// draws on every run.
class SeededDraws
{
public:
    explicit SeededDraws(unsigned seed);
    ~SeededDraws();
    SeededDraws(const SeededDraws &) = delete;
    SeededDraws &operator=(const SeededDraws &) = delete;
};

} // namespace TestSupport
