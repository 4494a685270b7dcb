// The context of one simplify-or-solve pass: its problem and the flags the rules read and set.
#pragma once

class Data;
class Node_Object;

// A small value record made on the stack by every caller of a pass; copied
// where a private pass is needed.
class StepContext
{
public:
    // Every flag clear except explain; purpose 0; no reference tree.
    StepContext(Data *problem, bool graph, bool numeric);

    // Clears the explain flag and returns its previous value.
    bool SuspendExplain();
    // Sets the explain flag again when saved is set; never clears it.
    void ResumeExplain(bool saved);

    // --- Fields, in declaration order ------------------------------------
    Data *problem;                        // never null in a pass
    Node_Object *referenceTree = nullptr; // a relation a wizard step checks against
    bool graph;                           // the pass makes a graphing step
    bool changed = false;                 // a rule or solver step rewrote the tree
    bool markerSeen = false;              // the line is already a solution statement
    bool tidyPass = false;                // a silent clean-up runs
    bool numeric;                         // Real arithmetic
    bool noFinalTidy = false;             // no silent clean-up at the end of the pass
    bool explain = true;                  // rules record explanation steps
    int purpose = 0;                      // makes certain rules hold back
};
