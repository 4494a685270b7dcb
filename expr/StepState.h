// Where a problem stands between passes, and how it is solved: two value records the problem is
// made of.
#pragma once

#include "expr/ExplanationVisibility.h"
#include "expr/RuleOutcome.h"
#include "expr/SolutionParameters.h"
#include "expr/StepFieldKeeper.h"

#include <QString>

class Node_Object;
class ResultTreeKeeper;
class StepState;

// The problem's result tree as a run may go without it for its own time
// (StepState::ResultTreeField): nothing but a ResultTreeKeeper reaches the
// state through it.
class ResultTreeHandle
{
public:
    explicit ResultTreeHandle(StepState &state) : state(state) {}

private:
    friend class ResultTreeKeeper;
    StepState &state;
};

// The choices the problem is solved and shown with: copied from the main
// window, saved with the worksheet, never changed by a pass (a run that
// works for a while with another choice keeps it in the step state).
struct ProblemSettings
{
    bool realArithmetic = false;           // Real arithmetic: numbers evaluated as decimals
    bool intervalNotation = false;         // the problem's notation choice for inequality solutions
    int angleUnit = kAngleDegrees;         // an AngleUnit
    int systemMethod = kSystemElimination; // a SystemMethod
    int quadraticMethod = kQuadraticFactoring; // a QuadraticMethod
    bool graphAfterSolution = false;           // "Show graph after solution"
    bool openGraphWindow = true;               // the graphing process ends with a graph window
    int visibilityLevel = kVisibilityNone;     // an ExplanationVisibility
};

// What the step engine, the rules, graphing and the wizards remember of a
// problem from one pass to the next. A run that must leave no trace works
// on a scratch problem (Data::ScratchCopy) or keeps the whole record
// (StepStateKeeper); nobody saves a part of it by hand.
//
// The result tree belongs to the problem that holds the record; a copy of
// the record shares it, and only the problem (or a keeper) deletes it.
//
// Its fields change through the operations below, named for what a change
// means; a run that may change one only for its own time keeps it with a
// StepFieldKeeper on the field's handle, several with one StepFieldsKeeper.
class StepState
{
public:
    // --- State -------------------------------------------------------------
    // Forgets the step state; with full also the modes, the solve-for text,
    // the two variable names and the run's quadratic method. The result tree
    // is dropped, not deleted.
    void ResetState(bool full);
    // Takes over the step state of another problem (a scratch problem that
    // goes on where other stood): all of it but the result tree, which stays
    // this problem's own; no message is pending afterwards.
    void CopyStepState(const StepState &other);
    // Goes back to a record of the step state taken earlier (a line's trial
    // starts from the state the line was made in): all of it, the pending
    // message too, but the result tree, which stays this problem's own.
    void RestoreStepState(const StepState &saved)
    {
        CopyStepState(saved);
        pendingMessage = saved.pendingMessage;
    }

    // --- Messages ------------------------------------------------------------
    int PendingMessage() const { return pendingMessage; }
    // A pass that stopped has left a message (PendingMessage) to show.
    bool MessagePending() const { return pendingMessage != kNoMessage; }
    bool MessagesSuppressed() const { return messagesSuppressed; }
    // A pass that stopped records why; the command shows it when no line
    // was added.
    void ReportMessage(int code) { pendingMessage = code; }
    // The message a step returned, as the step pass takes it: it becomes
    // the pending message; a step without one leaves the pending message
    // as it is.
    void ReportOutcome(const RuleOutcome &outcome) { pendingMessage = PendingAfter(outcome); }
    // The message pending once the outcome is reported, the state left as
    // it is.
    int PendingAfter(const RuleOutcome &outcome) const
    {
        return outcome.Stopped() ? outcome.message : pendingMessage;
    }
    void ClearMessage() { pendingMessage = kNoMessage; }
    // Message 103 was shown: nothing more is, until the state is reset.
    void SuppressMessages() { messagesSuppressed = true; }
    StepField<int> PendingMessageField() { return StepField<int>(pendingMessage); }

    // --- The solution check -------------------------------------------------
    // The solution is final; the next pass checks it.
    bool CheckMode() const { return checkMode; }
    bool CheckDone() const { return checkDone; }
    int CheckCounter() const { return checkCounter; }
    // A solution waits for its check.
    void EnterCheck() { checkMode = true; }
    // No solution waits for its check (the check has run, or solving goes on).
    void LeaveCheck() { checkMode = false; }
    // EnterCheck when waiting is set, else LeaveCheck.
    void SetCheckMode(bool waiting) { checkMode = waiting; }
    // The substitution check has been made, or is to be made again.
    void MarkCheckDone() { checkDone = true; }
    void ClearCheckDone() { checkDone = false; }
    // The substitution check counts its substitutions: the next number, and
    // one taken back.
    int CountCheck() { return ++checkCounter; }
    void UncountCheck() { checkCounter = checkCounter > 0 ? checkCounter - 1 : 0; }
    StepField<bool> CheckModeField() { return StepField<bool>(checkMode); }

    // --- The variables ------------------------------------------------------
    // One name, or several joined by ",".
    QString SolveFor() const { return solveFor; }
    void SetSolveFor(const QString &text);
    StepField<QString> SolveForField() { return StepField<QString>(solveFor); }
    // The vertical and the horizontal variable of graph work.
    QString VariableName1() const { return variableName1; }
    QString VariableName2() const { return variableName2; }
    // which 1 sets the first name, any other value the second.
    void SetVariableName(const QString &name, int which);
    StepField<QString> VariableName1Field() { return StepField<QString>(variableName1); }
    StepField<QString> VariableName2Field() { return StepField<QString>(variableName2); }
    // The distinct names of the first line when the solve-for variable was
    // last chosen.
    int VariableCount() const { return variableCount; }
    void RecordVariableCount(int count) { variableCount = count; }
    // The index in the solve-for list of the variable the system solver
    // chose; -1 = none.
    int ChosenVariable() const { return chosenVariable; }
    void ChooseVariable(int index) { chosenVariable = index; }
    StepField<int> ChosenVariableField() { return StepField<int>(chosenVariable); }
    // The user was asked for the solve-for variable.
    bool SolveForAsked() const { return solveForAsked; }
    void SetSolveForAsked(bool asked) { solveForAsked = asked; }
    StepField<bool> SolveForAskedField() { return StepField<bool>(solveForAsked); }
    // A graph run or the solve-for choice stopped with a message.
    bool RunFailed() const { return runFailed; }
    void FailRun() { runFailed = true; }
    void ClearRunFailed() { runFailed = false; }
    StepField<bool> RunFailedField() { return StepField<bool>(runFailed); }

    // --- The result and the explanation anchor --------------------------------
    // The final solution line's tree (see above), or null.
    Node_Object *ResultTree() const { return resultTree; }
    // With deleteOld an existing result tree is unlinked and deleted first.
    void SetResultTree(Node_Object *tree, bool deleteOld);
    ResultTreeHandle ResultTreeField() { return ResultTreeHandle(*this); }
    // The explanation step that receives new explanation text; -1 = none.
    int ExplanationAnchor() const { return explanationAnchor; }
    void AnchorExplanation(int step) { explanationAnchor = step; }
    void ClearExplanationAnchor() { explanationAnchor = -1; }

    // --- The solver's phases and modes -----------------------------------------
    // The first line holds at most one inequality relation (none in a
    // system); set by every run on a one-line problem.
    bool SimpleRelation() const { return simpleRelation; }
    void SetSimpleRelation(bool simple) { simpleRelation = simple; }
    // The solver went through test intervals; only then does the trial
    // pass keep the result tree.
    bool IntervalSolution() const { return intervalSolution; }
    void MarkIntervalSolution() { intervalSolution = true; }
    StepField<bool> IntervalSolutionField() { return StepField<bool>(intervalSolution); }
    // The two inequalities an absolute-value inequality was split into are
    // alternatives (their union), not joint conditions.
    bool Alternatives() const { return alternatives; }
    void SetAlternatives(bool either) { alternatives = either; }
    StepField<bool> AlternativesField() { return StepField<bool>(alternatives); }
    // An inversion of a matrix has started.
    bool Inverse() const { return inverse; }
    void StartInverse() { inverse = true; }
    // The sum rules do not factor.
    bool NoSumFactoring() const { return noSumFactoring; }
    void StopSumFactoring() { noSumFactoring = true; }
    // The logarithm expansion phase has begun, and has ended.
    bool ExpansionStarted() const { return expansionStarted; }
    bool ExpansionDone() const { return expansionDone; }
    void StartExpansion() { expansionStarted = true; }
    void FinishExpansion() { expansionDone = true; }
    // Factor has not finished; Simplify skips the solver.
    bool FactoringPending() const { return factoringPending; }
    void SetFactoringPending(bool pending) { factoringPending = pending; }
    // The last solving step made a pair of solutions.
    bool SolutionSplit() const { return solutionSplit; }
    // The result is a matrix inverse.
    bool InverseMatrixResult() const { return inverseMatrixResult; }
    // The sides of a relation are not evaluated as decimals (a power of a
    // negative right side, or factoring under way).
    bool NoNumericEvaluation() const { return noNumericEvaluation; }
    void StopNumericEvaluation() { noNumericEvaluation = true; }
    // Set by the quadratic-formula manipulation while its solving work
    // runs; the roots written serve the request.
    bool QuadraticFormulaRequested() const { return quadraticFormulaRequested; }
    void ServeQuadraticFormulaRequest() { quadraticFormulaRequested = false; }
    StepField<bool> QuadraticFormulaRequestedField()
    {
        return StepField<bool>(quadraticFormulaRequested);
    }
    // Repeated solutions of one name are numbered by subscripts (x1, x2);
    // set while a trinomial is factored through its roots.
    bool RootNumbering() const { return rootNumbering; }
    StepField<bool> RootNumberingField() { return StepField<bool>(rootNumbering); }
    // The quadratic formula met a negative discriminant: the roots it wrote
    // are not real numbers.
    bool NonRealSolutions() const { return nonRealSolutions; }
    void MarkNonRealSolutions() { nonRealSolutions = true; }
    // A manipulation step added a line since the last reset; the sum rule
    // then factors sums inside products again.
    bool Manipulated() const { return manipulated; }
    void MarkManipulated() { manipulated = true; }
    void ClearManipulated() { manipulated = false; }
    // Simplify has made its automatic factoring, and expanding, step.
    bool Factored() const { return factored; }
    bool Expanded() const { return expanded; }
    void MarkFactored() { factored = true; }
    void MarkExpanded() { expanded = true; }
    // The list commands: the least common multiple or the greatest common
    // factor of a list; choice 1 LCM, 2 GCF, anything else neither.
    bool LcmMode() const { return lcmMode; }
    bool GcfMode() const { return gcfMode; }
    void ChooseListMode(int choice)
    {
        lcmMode = choice == 1;
        gcfMode = choice == 2;
    }
    void SetLcmMode(bool on) { lcmMode = on; }
    void SetGcfMode(bool on) { gcfMode = on; }
    // The problem is graphed, not solved.
    bool GraphMode() const { return graphMode; }
    void EnterGraphMode() { graphMode = true; }
    void SetGraphMode(bool on) { graphMode = on; }

    // --- The run's own choices -----------------------------------------------
    // Where a run works for a while with another quadratic method, view
    // level, notation or arithmetic than the user chose, the choice is the
    // run's and stays here; the problem's settings stay as the user chose
    // them, and they are what the worksheet saves. The problem reads its
    // settings as the run works with them (Data::QuadraticMethod and the
    // like).
    // The quadratic method the problem's later steps use (-1: the user's):
    // an equation whose trinomial does not factor goes on by the formula.
    // A full reset gives the user's method back.
    int RunQuadraticMethod() const { return runQuadraticMethod; }
    void UseQuadraticMethod(int method) { runQuadraticMethod = method; }
    StepField<int> RunQuadraticMethodField() { return StepField<int>(runQuadraticMethod); }
    // The view level a run works at (-1: the user's).
    int RunVisibilityLevel() const { return runVisibilityLevel; }
    StepField<int> RunVisibilityLevelField() { return StepField<int>(runVisibilityLevel); }
    // The notation a run writes solutions in: 0 inequalities, 1 intervals,
    // -1 the user's.
    int RunIntervalNotation() const { return runIntervalNotation; }
    StepField<int> RunIntervalNotationField() { return StepField<int>(runIntervalNotation); }
    // The run computes in Real arithmetic whatever the user chose.
    bool RunRealArithmetic() const { return runRealArithmetic; }
    StepField<bool> RunRealArithmeticField() { return StepField<bool>(runRealArithmetic); }

private:
    bool messagesSuppressed = false; // set by message 103; PostMessage then shows nothing
    // A message code recorded by a pass that stopped (10000 + a node type
    // for a switched-off type), or kNoMessage.
    int pendingMessage = kNoMessage;
    bool checkMode = false; // the solution is final; the next pass checks it
    bool checkDone = false; // the substitution check has been made
    int checkCounter = 0;   // kept by the substitution check
    bool runFailed = false;
    bool solveForAsked = false; // the user was asked for the solve-for variable
    // The index in the solve-for list of the variable the system solver
    // chose; -1 = none.
    int chosenVariable = -1;
    QString solveFor;      // one name, or several joined by ","
    QString variableName1; // the vertical variable of graph work
    QString variableName2; // the horizontal variable of graph work
    // Distinct variable names of the first line when the solve-for variable
    // was last chosen.
    int variableCount = 0;
    Node_Object *resultTree = nullptr; // the final solution line's tree (see above)
    // The explanation step that receives new explanation text; -1 = none.
    int explanationAnchor = -1;
    // Set by the quadratic-formula manipulation while its solving work runs.
    bool quadraticFormulaRequested = false;
    // The first line holds at most one inequality relation (none in a
    // system); set by every run on a one-line problem.
    bool simpleRelation = false;
    // The solver went through test intervals; only then does the trial
    // pass keep the result tree.
    bool intervalSolution = false;
    // The two inequalities an absolute-value inequality was split into are
    // alternatives (their union), not joint conditions.
    bool alternatives = false;
    bool inverse = false;             // an inversion of a matrix has started
    bool noSumFactoring = false;      // the sum rules do not factor
    bool expansionStarted = false;    // the logarithm expansion phase has begun
    bool expansionDone = false;       // the logarithm expansion phase has ended
    bool factoringPending = false;    // Factor has not finished; Simplify skips the solver
    bool solutionSplit = false;       // the last solving step made a pair of solutions
    bool inverseMatrixResult = false; // the result is a matrix inverse
    // The sides of a relation are not evaluated as decimals (a power of a
    // negative right side, or factoring under way).
    bool noNumericEvaluation = false;
    // Repeated solutions of one name are numbered by subscripts (x1, x2);
    // set while a trinomial is factored through its roots.
    bool rootNumbering = false;
    // The quadratic formula met a negative discriminant: the roots it wrote
    // are not real numbers.
    bool nonRealSolutions = false;
    // A manipulation step added a line since the last reset; the sum rule
    // then factors sums inside products again.
    bool manipulated = false;
    bool factored = false; // Simplify has made its automatic factoring step
    bool expanded = false; // Simplify has made its automatic expanding step
    bool lcmMode = false;
    bool gcfMode = false;
    bool graphMode = false;
    // The run's own choices (see above); -1 or false: the user's.
    int runQuadraticMethod = -1;
    int runVisibilityLevel = -1;
    int runIntervalNotation = -1;
    bool runRealArithmetic = false;
};
