// Multiple-choice answers made from a problem's solution: the correct answer and plausible wrong
// ones.
#pragma once

#include "document/exam/VariationOp.h"
#include "expr/SolutionParameters.h"

#include <vector>

class Data;
class LineHost;
class Node_Object;

// The problem's settings that the correct answer is solved or graphed with.
struct AnswerSettings
{
    bool realArithmetic = false;
    int quadraticMethod = kQuadraticFactoring;
    int systemMethod = kSystemElimination;
    bool intervalNotation = false;
    int angleUnit = kAngleDegrees;
};

// The work problem is a problem without a page that the caller makes for
// one command and deletes after it; the trees handed back are new and
// belong to no line.
namespace AnswerGenerator {

// Solves tree (a copy of the question, taken over as the work problem's
// first line) to its end; on success tree becomes the correct answer.
// solveChoiceKnown tells that the work problem already knows the variable
// to solve for (and a list's LCM or GCF choice); it is set once they are
// chosen. A false result with failed set means the question cannot be
// solved (message 262 is pending on the work problem); with failed clear
// the choice was cancelled or refused. The page's busy and solving flags
// are as they were afterwards.
bool SolveForCorrectAnswer(Data *work, LineHost *page, Node_Object *&tree,
                           const AnswerSettings &settings, bool &solveChoiceKnown, bool &failed);

// Brings tree (taken over) into the graphable form of its curve; on
// success tree becomes that form. An incomplete tree fails with message 7
// pending; a graph step that stopped leaves its own code.
void GraphForCorrectAnswer(LineHost *page, Data *work, Node_Object *&tree,
                           const AnswerSettings &settings, bool &failed, bool showMessages);

// Fills every slot of answers that is neither kept nor the correct one with
// a distractor varied from correct; answers holds the kept trees, a copy of
// the correct answer at correctSlot and null elsewhere, and the caller owns
// every tree in it afterwards. False when ten attempts left a slot empty.
bool GenerateDistractors(Node_Object *correct, int correctSlot, std::vector<Node_Object *> &answers,
                         std::vector<bool> keep, bool realArithmetic, Data *work, bool graphic);

// --- The steps, for the tests ----------------------------------------------
// The parts of the answer that vary, in order; a part may lie inside an
// earlier one.
void CollectVariationTargets(Node_Object *node, std::vector<Node_Object *> &targets, Data *work);
// One variant of target: a copy changed by at least one random operation
// of the lists, then tidied.
Node_Object *MakeVariant(Node_Object *target, const VariationList &grow,
                         const VariationList &remove, const VariationList &change, int spread,
                         bool realArithmetic);
// Simplifies the node in its place until nothing changes, folds its numbers
// and drops its trivial terms; node follows the result.
void TidyVariant(Node_Object *&node, bool realArithmetic);
// A copy of correct with each target replaced by its variant; takes the
// variants over.
Node_Object *BuildCandidateAnswer(Node_Object *correct, const std::vector<Node_Object *> &targets,
                                  const std::vector<Node_Object *> &variants);
// Normalises the candidate and tells whether it is a well-formed answer
// unlike every answer of the list.
bool AcceptCandidate(Node_Object *&candidate, const std::vector<Node_Object *> &answers, Data *work,
                     bool graphic);

} // namespace AnswerGenerator
