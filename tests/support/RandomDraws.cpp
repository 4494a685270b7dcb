// Stand-ins for the program's random source in tests.
#include "support/RandomDraws.h"

#include "document/exam/AnswerRandom.h"

#include <QRandomGenerator>

#include <memory>

namespace TestSupport {

// Swaps the source behind AnswerRandom for a scripted queue or a seeded generator while an object
// lives. The destructors set the source to null, not to the one before, so two such objects must
// not overlap.
struct ScriptedDraws::State
{
    std::deque<int> draws;
    int calls = 0;
};

ScriptedDraws::ScriptedDraws(std::deque<int> draws) : state(std::make_unique<State>())
{
    state->draws = std::move(draws);
    State *shared = state.get();
    AnswerRandom::SetSource([shared]() {
        ++shared->calls;
        const int value = shared->draws.empty() ? 0 : shared->draws.front();
        // The last draw stays queued: {4, 7} gives 4, 7, 7, and an empty script gives 0.
        if (shared->draws.size() > 1)
            shared->draws.pop_front();
        return value;
    });
}

ScriptedDraws::~ScriptedDraws()
{
    AnswerRandom::SetSource(nullptr);
}

int ScriptedDraws::Calls() const
{
    return state->calls;
}

SeededDraws::SeededDraws(unsigned seed)
{
    auto generator = std::make_shared<QRandomGenerator>(seed);
    AnswerRandom::SetSource([generator]() { return int(generator->bounded(32768)); });
}

SeededDraws::~SeededDraws()
{
    AnswerRandom::SetSource(nullptr);
}

} // namespace TestSupport
