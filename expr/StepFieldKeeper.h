// Keeps one field for the length of a run and puts its value back: a field of the step state
// reached through the handle the state gives out, or a caller's own variable.
#pragma once

template <typename Field>
class StepFieldKeeper;
template <typename Field>
struct StepFieldDuring;

// One field of a problem's step state that a run may change for its own
// time only. The state hands it out (StepState::CheckModeField and the
// like); nothing but a keeper reaches the field through it.
template <typename Field>
class StepField
{
public:
    explicit StepField(Field &field) : field(field) {}
    // The field with the value it holds while the run works, for a keeper
    // of several fields (problem.CheckModeField().During(false)).
    StepFieldDuring<Field> During(const Field &value) const { return {*this, value}; }

private:
    friend class StepFieldKeeper<Field>;
    Field &field;
};

// A field's handle and the value the field holds for the run.
template <typename Field>
struct StepFieldDuring
{
    StepField<Field> handle;
    Field during;
};

// Made on the stack around a run that may change one field of the step
// state only for its own time (check mode cleared for a graphing step, the
// solve-for variable a graph step solves for): the field gets its kept
// value back when the keeper goes, unless Release came first. Several
// fields of one run are kept by one StepFieldsKeeper.
template <typename Field>
class StepFieldKeeper
{
public:
    explicit StepFieldKeeper(Field &field) : field(field), kept(field) {}
    explicit StepFieldKeeper(StepField<Field> handle) : StepFieldKeeper(handle.field) {}
    // The field holds during for the run.
    StepFieldKeeper(Field &field, const Field &during) : field(field), kept(field)
    {
        field = during;
    }
    StepFieldKeeper(StepField<Field> handle, const Field &during)
        : StepFieldKeeper(handle.field, during)
    {
    }
    explicit StepFieldKeeper(const StepFieldDuring<Field> &setting)
        : StepFieldKeeper(setting.handle.field, setting.during)
    {
    }
    ~StepFieldKeeper()
    {
        if (armed)
            field = kept;
    }
    StepFieldKeeper(const StepFieldKeeper &) = delete;
    StepFieldKeeper &operator=(const StepFieldKeeper &) = delete;

    // The value the field had when the keeper was made.
    const Field &Kept() const { return kept; }
    // The kept value goes back now, and again when the keeper goes unless
    // Release comes between (a run whose report must read the kept value).
    void Restore() { field = kept; }
    // What the run left in the field stays.
    void Release() { armed = false; }

private:
    Field &field;
    Field kept;
    bool armed = true;
};
