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
    // How deep private passes may run inside each other (StepContext::
    // nesting) unless a record lowers it: ten times deeper than any rule
    // needs (none nests ten deep), well within the stack of a pass. A rule
    // that simplifies its part anew by passes whose rules come back to the
    // same part would otherwise recurse until the stack is gone.
    static constexpr int kMaxNesting = 100;

    // The bound the loops of passes keep; the tests lower it to reach it.
    int passBound = kMaxPasses;
    // The nesting bound of the private passes; the tests lower it too.
    int nestingBound = kMaxNesting;
    int passesRun = 0;     // step passes run (RunStepPass)
    int stepsRecorded = 0; // explanation steps recorded by rewrites
    int boundHits = 0;     // loops of passes that ran into the bound, and
                           // private passes refused for running too deep
    int cycles = 0;        // loops stopped for going round or growing (CycleGuard)
    int silentChanges = 0; // passes that changed their tree without a step
    // Watches every rewrite (not owned); null: none.
    RewriteObserver *observer = nullptr;
};
