// The commands a user gives a problem: Simplify, Check solution, Graph, the transformations and
// conversions.
#pragma once

#include "app/NoMessage.h"
#include "expr/SolutionParameters.h"
#include "expr/StepState.h"
#include "simplify/StepContext.h"

#include <optional>

class Data;
class Node_Object;
class Tree_Object;
class TreeShape;

// The node of line that a manipulation or conversion works on: the lowest
// node holding both ends of the selection that source (the line line was
// copied from) had; the whole line without one. Clears source's marks.
Node_Object *ConversionTarget(Tree_Object *source, Tree_Object *line);

// What a wizard's own solver step asks of its pass beyond what the solve
// command's pass does.
struct WizardSolveOptions
{
    // The options of a plain solving pass in the problem's own arithmetic.
    static WizardSolveOptions InArithmeticOf(const Data &problem);
    // A solving pass as context runs it (its arithmetic, explanations,
    // purpose and reference), whatever context would graph.
    static WizardSolveOptions LikeContext(const StepContext &context);

    bool numeric = false; // Real arithmetic
    // A trial that only asks whether the line would change records no steps.
    bool explain = true;
    StepPurpose purpose = StepPurpose::Simplify;
    // The relation the solver's test points and checks go back to, in place
    // of the problem's first line (which holds the wizard's definition).
    Node_Object *referenceTree = nullptr;
    // The even roots of the problem's first line bound the answer (off where
    // the line solved speaks of another variable than that line's).
    bool firstLineRoots = true;
    // The method the problem solves trinomials with from this step on.
    std::optional<QuadraticMethod> quadraticMethod;
    // A pass that leaves the problem a result ends the solution: the problem
    // enters check mode, so no check by substitution follows.
    bool resultEndsSolution = false;
    // The solver's check of an earlier answer is no step of the wizard: the
    // pass leaves check mode first and solves the line.
    bool solveNotCheck = false;
};

// One run of a command on a problem: made for the command and gone with it.
// The problem keeps what lasts between commands (its lines, settings and
// step state); the commands make its new lines through the step pass and
// report through its host.
class ProblemCommands
{
public:
    explicit ProblemCommands(Data &problem);

    // simpleRelation for the first line: it holds at most one inequality,
    // and none inside a system. The first step sets it; whoever asks about
    // the answers of a question before any step (the answer pictures of a
    // problem page read from a file) sets it first.
    void UpdateSimpleRelation();

    // --- Visibility ----------------------------------------------------------
    // Shows or hides the line by its step level and the visibility level;
    // with testFinal a line that a further pass would leave unchanged counts
    // as level 5 (always shown).
    void UpdateLineVisibility(Tree_Object *line, bool testFinal);
    // A further pass would leave the line unchanged: a trial pass on a copy
    // of the line, run on a scratch copy of the problem. Only its verdict on
    // a final line reaches the problem: the message that pass would leave,
    // and for a solving problem the line as its result, with check mode.
    bool IsFinalLine(Tree_Object *line);

    // --- Step commands -------------------------------------------------------
    // The Simplify (solve step) command: the next line the visibility level
    // shows, or the reason why there is none.
    void Simplify();
    // Simplify all without a page's help: Simplify until no line is added,
    // with the host busy; the reason is reported when nothing was added or
    // a message is pending.
    void SimplifyAll();
    // The command ended at a question the user cancelled (the variable to
    // solve for, or least common multiple or greatest common factor): it
    // made nothing and says nothing.
    bool QuestionCancelled() const { return questionCancelled; }
    // One pass on the line at source; the new line (null when the pass
    // changed nothing) is appended as the current line. In Simplify all the
    // pass also judges a hidden line at source that waits for its verdict:
    // when it finds the line final, that line is shown and handed back.
    // record: a record of the line at source as it stands, made by the
    // loop's guard for the pass (CycleGuard::LastFedForNewLine; null: none).
    // tidy, when given: on entry, whether the pass that made the line at
    // source left it tidy (StepContext::handedTidy, read with the record);
    // on return, whether this pass left its line tidy.
    void AppendSolverStep(Tree_Object *&added, int source, int below,
                          const TreeShape *record = nullptr, bool *tidy = nullptr);
    // One solver pass, with explanations, on line: a line a wizard's step
    // is making from the problem's last line, not yet the problem's. True
    // when the pass changed it.
    bool SolveWizardLine(Tree_Object *line, const WizardSolveOptions &options);
    // Shows why Simplify made no step (only with a host).
    void ReportNoFurtherStep();
    // Brings a finished inequality solution into the notation the user chose;
    // true when it appended an interval-notation line.
    bool AdjustResultNotation();
    // The message for a finished system: consistent and independent,
    // dependent, or inconsistent.
    static int SystemResultMessage(Node_Object *root);
    // The last line is a list of expressions without relations.
    bool IsExpressionList() const;
    // The next line of the LCM (21) or GCF (22) computation of a list.
    void LcmGcfStep(int code);
    // For a one-line list without a chosen mode: asks whether its LCM or GCF
    // is wanted (through the host) and sets the mode.
    void AskLcmOrGcf();
    // One manipulation (1 to 44) on the selected part of the last line (the
    // whole line without a selection); true when it added a line, flagged
    // transformed. A refusal adds nothing and shows its message.
    bool Manipulate(int code, bool withExplanations);
    // One conversion of notation (1 to 12) on the last line, as Manipulate.
    bool Convert(int code);
    // The factor of MultiplyEquationBy and DivideEquationBy, asked through
    // the host for a list of two equations; 0 (after message 84 for any
    // other target) when there is none.
    int AskEquationFactor(Node_Object *target);

    // --- Graph and check commands ---------------------------------------------
    // One graph step: graph passes on the last line until one makes a line
    // the visibility level shows. When a pass changes nothing the graphing
    // process is over: the page opens a graph window on the last line (when
    // openGraphWindow is set and the line is in graphable form), or a
    // message says why not.
    void MakeGraphStep();
    // The tree is in a form the graph window draws; the problem's two
    // variable names are left as they were.
    bool IsGraphableForm(Node_Object *tree);
    // Brings a finished solution in tree into a form the graph window draws
    // (a set of solutions as equations, inequalities finished by graph
    // passes); false when it cannot.
    bool ApplySolutionNotation(Node_Object *&tree);
    // Graph passes on a copy of the last line would end in a graphable form.
    // The last line and the solving state the test saved stay as they were.
    bool IsGraphableResult();
    // The Check solution command: the next visible line of the check by
    // substitution of a finished solution, or the reason why there is none.
    void CheckSolution();
    // Appends the first line of a solution check: a copy of the problem as
    // typed, explained.
    void AppendCheckStartLine();
    // Compares the step the user typed (the last line) with the line before
    // it and asks what next. True when the user goes on editing his step.
    bool CheckYourWork();
    // Appends an editable copy of the last line for the user's own step.
    void AppendUserStep();
    // Deletes the last line; the line before it becomes current and is redrawn.
    void DropLastLine();

    Data &problem;

private:
    // How the solver's passes of one Simplify ended: a line is shown, the
    // passes made no line, or the command stops (an unfinished first line,
    // a question about the variable).
    // Judged: the line the last round ended at turned out final, and the
    // round starts again.
    enum class PassOutcome { Shown, NoLine, Stopped, Judged };
    struct PhaseRun;

    // One round of Simplify: the solver's passes, else the automatic
    // phases.
    void SimplifyRound();
    // --- The steps of Simplify ---------------------------------------------------
    // A finished solution: its interval line, its graph when the user wants
    // it, else the reason why there is nothing more.
    void FinishedSolutionStep();
    // The pass loop: solver passes on the last line until one makes a line
    // that the visibility level shows; the hidden lines stay.
    PassOutcome RunSolverPasses();
    // Tidies the first line and chooses the variable to solve for; false
    // when the command ends there.
    bool PrepareFirstLine();
    // What the trial pass of a line found when the line is final: the
    // message the next pass would leave and, for a solving problem, whether
    // the line is its answer and then whether the answer waits for its
    // check by substitution. tried is false for a line without a tree,
    // final with no trial.
    struct LineVerdict
    {
        bool tried = false;
        int message = kNoMessage;
        bool answer = false;
        bool awaitsCheck = false;
    };
    // The trial pass of IsFinalLine, its problem holding only the first
    // lineCount lines of the problem (all of them with -1) and, with start
    // (on a page without a wizard, where a line may wait for its verdict),
    // the step state start holds in place of its own. The problem is left
    // as it was; nothing when the line is not final.
    std::optional<LineVerdict> TrialVerdict(Tree_Object *line, int lineCount,
                                            const StepState *start = nullptr);
    // The problem takes what the verdict on the final line sets.
    void TakeVerdict(Tree_Object *line, const LineVerdict &verdict);
    // The line the pass just made may leave its trial to the pass that
    // follows it: that pass sees the problem as the trial would.
    bool MayWaitForNextPass() const;
    // The line waiting for its verdict is judged by its trial now, as if
    // judged when it was made: when final it is shown and the problem takes
    // what the verdict sets (see IsFinalLine) in place of what came since.
    // True when final.
    bool JudgeWaitingLine();
    // Where no pass follows: the waiting line, if any, is judged by its
    // trial, and its verdict stands without ending a round.
    void SettleWaitingLine();
    // After a pass: the line that waited was found final. True when the
    // pass loop ends there, with its outcome.
    bool JudgedFinal(PassOutcome &outcome);
    // A shown line from index from on that reads as the shown line before
    // it (it only stopped writing the index 2 of a square root) is no step
    // a pupil can see: it is joined with the change after it, or, last, the
    // line before takes it over.
    void JoinLinesReadAlike(int from);
    // Marks the answer line of a solution that must still be checked as
    // preliminary (its explanation says so).
    void MarkPreliminary(Tree_Object *line);
    // The automatic phases when the solver made nothing: factoring the entry
    // line, else expanding it. False when the command ends there.
    bool FactorOrExpand(PhaseRun &run);
    // A list's least common multiple or greatest common factor, the choice
    // asked first. False when the command ends there.
    bool ListPhase(PhaseRun &run);
    // The last line is final beyond the first: the phases give back what
    // they kept and the reason is shown. True when the command ends there.
    bool ReportIfFinished(PhaseRun &run);
    // After the phases: nothing when one made a line; a one-line relation
    // that can only be graphed is graphed; else the reason is shown.
    void FinishPhases(PhaseRun &run);
    // One automatic phase of Simplify (Factor, FactorAll,
    // Expand, LCM or GCF) repeated while its lines stay hidden. False when
    // the command ends there.
    bool AutomaticPhase(int code, bool &added, bool &report);
    // The last line is final at level 5 and not the first: nothing more to do.
    bool FinishedBeyondFirst() const;
    // The line at index is the first line with its terms and factors in
    // another order and nothing else changed.
    bool RearrangesFirstLine(int index) const;
    // Passes on tree until one changes nothing (or check mode is entered),
    // with the step state reset first; the context's explain flag is off.
    void RunToEnd(Node_Object *&tree, bool graph);
    // Graph passes (numeric, no explanations) until one changes nothing,
    // with check mode (and with withResult also the result tree) set aside
    // meanwhile.
    void FinishWithGraphPasses(Node_Object *&tree, bool withResult);
    // ResetState (not full) with the result tree deleted.
    void ForgetStepState();

    // Simplify all asks whether a line is final of the pass after it, the
    // one that makes the next line: that pass is the line's trial made for
    // real, so the trial runs only where it finds nothing to change.
    bool finalityFromNextPass = false;
    // The line whose verdict waits for the next pass, null when none, and
    // the step state it was made in, which its trial starts from (a line
    // waits only while the problem has no result tree, so the state holds
    // none).
    Tree_Object *waiting = nullptr;
    std::optional<StepState> stateAtWaiting;
    // The waiting line found final by the last pass, and whether it was
    // shown before (it ended a round).
    Tree_Object *judgedFinal = nullptr;
    bool judgedWasShown = false;
    // A question of this command was cancelled.
    bool questionCancelled = false;
};
