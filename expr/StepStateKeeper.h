// Sets a problem's step state, or a part a run may change only for its own time, aside while the
// run works on the problem itself, and puts it back.
#pragma once

#include "expr/StepFieldKeeper.h"
#include "expr/StepState.h"

#include <tuple>

class Data;

// Made on the stack around a run that must work on the problem itself (a
// wizard's step, a graph window's private solving) yet leave no trace. The
// whole record is kept, so what the run changes of it goes, whatever it is;
// the result tree the problem had comes back, and one the run made is
// deleted. A trial that needs no more than the problem's state runs on
// Data::ScratchCopy instead.
class StepStateKeeper
{
public:
    // What the run sees of the problem's result tree.
    enum class ResultForRun { None, Copy };

    StepStateKeeper(Data &problem, ResultForRun result);
    // Restores, unless Restore or Release came first.
    ~StepStateKeeper();
    StepStateKeeper(const StepStateKeeper &) = delete;
    StepStateKeeper &operator=(const StepStateKeeper &) = delete;

    // The kept state goes back now; the result tree the run left is deleted.
    void Restore();
    // What the run left stays; the kept result tree, never the run's, is
    // deleted.
    void Release();
    // The state as it was when the keeper was made.
    const StepState &Kept() const { return kept; }

private:
    Data &problem;
    StepState kept;
    bool armed = true;
};

// Made on the stack around a run whose changes to the step state stand,
// except for the result tree: the run starts without one, a tree it makes
// is deleted, and the problem's own comes back (a graph step that solves an
// inequality or a denominator on the side), unless Release came first.
class ResultTreeKeeper
{
public:
    explicit ResultTreeKeeper(StepState &problem);
    explicit ResultTreeKeeper(ResultTreeHandle handle) : ResultTreeKeeper(handle.state) {}
    ~ResultTreeKeeper();
    ResultTreeKeeper(const ResultTreeKeeper &) = delete;
    ResultTreeKeeper &operator=(const ResultTreeKeeper &) = delete;

    // The run's tree stays the problem's (a graphing step that leaves the
    // solution behind); the kept tree is deleted.
    void Release();

private:
    StepState &problem;
    Node_Object *kept;
    bool armed = true;
};

// Which keeper keeps what a handle of the step state names.
template <typename Handle>
struct KeeperOf;
template <typename Field>
struct KeeperOf<StepField<Field>>
{
    using type = StepFieldKeeper<Field>;
};
template <typename Field>
struct KeeperOf<StepFieldDuring<Field>>
{
    using type = StepFieldKeeper<Field>;
};
template <>
struct KeeperOf<ResultTreeHandle>
{
    using type = ResultTreeKeeper;
};

// Made on the stack around a run that may change several parts of the step
// state only for its own time, given the handle of each (a field, a field
// with the value it holds for the run, the result tree): each part is kept
// as its own keeper keeps it, and all come back when this keeper goes.
//     StepFieldsKeeper kept(problem.SolveForField(), problem.CheckModeField().During(false));
template <typename... Keepers>
class StepFieldsKeeper
{
public:
    template <typename... Handles>
    explicit StepFieldsKeeper(Handles... handles) : keepers(handles...)
    {
    }
    StepFieldsKeeper(const StepFieldsKeeper &) = delete;
    StepFieldsKeeper &operator=(const StepFieldsKeeper &) = delete;

private:
    std::tuple<Keepers...> keepers;
};

template <typename... Handles>
StepFieldsKeeper(Handles...) -> StepFieldsKeeper<typename KeeperOf<Handles>::type...>;

// Made on the stack around a solving run on the side (a graph step's trial
// of solving for the vertical variable, its pass for one variable) that
// sees the problem's result tree but must leave no step state behind. When
// the keeper goes, a result tree the run made is deleted, the rest of the
// step state is reset as after a finished pass (Data::ResetState(false)),
// and the problem's own tree comes back.
class SideRunKeeper
{
public:
    explicit SideRunKeeper(Data &problem);
    ~SideRunKeeper();
    SideRunKeeper(const SideRunKeeper &) = delete;
    SideRunKeeper &operator=(const SideRunKeeper &) = delete;

private:
    Data &problem;
    Node_Object *kept;
};
