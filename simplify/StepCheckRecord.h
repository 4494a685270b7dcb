// What the step passes of one problem report, and the bound their loops keep.
#pragma once

class RewriteObserver;

// Made by whoever builds a problem and pointed at by the problem
// (Data::checks), its scratch copies and the private problems its passes
// make, so that everything the problem's commands run lands in one record.
// A problem that points at none keeps the built-in bound, counts nothing
// and has no observer: the program's own pages.
class StepCheckRecord
{
public:
    // The bound every loop of passes keeps unless a record lowers it.
    static constexpr int kMaxPasses = 1000;

    // The bound the loops of passes keep; the tests lower it to reach it.
    int passBound = kMaxPasses;
    int passesRun = 0;     // step passes run (RunStepPass)
    int stepsRecorded = 0; // explanation steps recorded by rewrites
    int boundHits = 0;     // loops of passes that ran into the bound
    int cycles = 0;        // loops stopped for going round or growing (CycleGuard)
    int silentChanges = 0; // passes that changed their tree without a step
    // Watches every rewrite (not owned); null: none.
    RewriteObserver *observer = nullptr;
};
