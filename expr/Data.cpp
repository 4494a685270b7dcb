// The model of one problem: its lines, the current line, its settings and the step state kept
// between passes.
#include "expr/Data.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// The step level at which a line is shown whatever the visibility level.
constexpr int kAlwaysShownLevel = 5;
// Room for the lines of a short problem, taken with its first line: the
// list would otherwise grow by doublings, a new block and a move at the
// second, third and fifth line.
constexpr size_t kFirstLinesRoom = 8;

} // namespace

Data::Data(LineHost *host) : host(host)
{
    ResetState(true);
}

Data::~Data()
{
    Node_Object::DeleteSubtree(ResultTree());
}

void Data::AppendLine(Tree_Object *line, bool makeCurrent)
{
    // Leaving an empty step removes it with every line after it; the new
    // line must not be among them.
    if (makeCurrent)
        LeaveCurrentLine();
    if (lines.capacity() == 0)
        lines.reserve(kFirstLinesRoom);
    lines.emplace_back(line);
    if (makeCurrent)
        SetCurrentLine(line);
}

Tree_Object *Data::NewLine(int source, int below)
{
    if (source < 0 || source > LastIndex())
        return nullptr;
    Tree_Object *from = lines[source].get();
    Node_Object::UpdateValuesRecursive(from->root);
    Node_Object *copy = from->root ? from->root->CloneSubtree() : nullptr;
    if (copy)
        copy->parent = copy->previous = copy->next = nullptr;
    auto *line = new Tree_Object(0, 0, from->style, host, copy);
    if (host && below >= 0 && below <= LastIndex())
        host->PlaceBelow(lines[below].get(), line);
    return line;
}

// From the last line back: the line asked for is nearly always one just
// appended, and a long problem's steps would each search all its lines.
int Data::IndexOfLine(const Tree_Object *line) const
{
    for (size_t i = lines.size(); i-- > 0;) {
        if (lines[i].get() == line)
            return static_cast<int>(i);
    }
    return -1;
}

void Data::SetCurrentIndex(int index)
{
    if (index != currentIndex)
        LeaveCurrentLine();
    currentIndex = index;
}

void Data::SetCurrentLine(Tree_Object *line)
{
    if (line != CurrentLine())
        LeaveCurrentLine();
    const int index = IndexOfLine(line);
    if (index >= 0 && line->visible)
        currentIndex = index;
}

void Data::LeaveCurrentLine()
{
    Tree_Object *line = CurrentLine();
    if (line && currentIndex > 0 && !IsPaperBusy() && line->root &&
        line->root->type == NodeType::Undefined && !line->root->firstChild && host &&
        host->IsWorksheet()) {
        RemoveLinesFrom(currentIndex);
        host->EmptyStepRemoved();
        host->SetEditable(false);
    }
    currentIndex = -1;
}

Tree_Object *Data::CurrentLine() const
{
    if (currentIndex < 0 || currentIndex >= static_cast<int>(lines.size()))
        return nullptr;
    return lines[currentIndex].get();
}

int Data::LastIndex() const
{
    return static_cast<int>(lines.size()) - 1;
}

Tree_Object *Data::FirstLine() const
{
    return lines.empty() ? nullptr : lines.front().get();
}

Tree_Object *Data::LastLine() const
{
    return lines.empty() ? nullptr : lines.back().get();
}

Node_Object *Data::LastRoot() const
{
    return lines.empty() ? nullptr : lines.back()->root;
}

void Data::RemoveLinesFrom(int index)
{
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    // A saved state of a removed line has nothing to go back into.
    ClearUndo();
    lines.erase(lines.begin() + index, lines.end());
    // What was given after the line that is last again went with the lines.
    if (index > 0)
        lines[index - 1]->origin.nothingAfter = LineOrigin::Command::None;
}

int Data::LastVisibleIndex() const
{
    for (int i = LastIndex(); i >= 0; --i) {
        if (lines[i]->visible)
            return i;
    }
    return -1;
}

int Data::PreviousVisibleIndex(int index) const
{
    if (index - 1 < 0 || index - 1 > LastIndex())
        return index - 1;
    for (int i = index - 1; i >= 0; --i) {
        if (lines[i]->visible)
            return i;
    }
    return -1;
}

int Data::NextVisibleIndex(int index) const
{
    for (int i = std::max(index + 1, 0); i <= LastIndex(); ++i) {
        if (lines[static_cast<size_t>(i)]->visible)
            return i;
    }
    return -1;
}

Tree_Object *Data::ExplanationLine(int index) const
{
    if (index < 0 || index > LastIndex())
        return nullptr;
    const int previous = PreviousVisibleIndex(index);
    if (previous == index - 1)
        return lines[index].get();
    // The hidden steps between two shown lines: the one of the highest
    // level says best what happened in between.
    Tree_Object *best = nullptr;
    for (int i = previous + 1; i <= index; ++i) {
        if (!best || lines[i]->stepLevel > best->stepLevel)
            best = lines[i].get();
    }
    return best;
}

void Data::UpdateLineVisibility(Tree_Object *line)
{
    if (!line)
        return;
    if (CheckMode())
        line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
    ShowAtLevel(line, line->stepLevel);
}

void Data::ShowAtLevel(Tree_Object *line, int level)
{
    if (!line)
        return;
    switch (VisibilityLevel()) {
    case kVisibilityNone:
        line->visible = level > 4;
        break;
    case kVisibilityLow:
        line->visible = level > 3;
        break;
    case kVisibilityMedium:
        line->visible = level > 2;
        break;
    case kVisibilityHigh:
        line->visible = level > 1;
        break;
    case kVisibilityAll:
        line->visible = true;
        break;
    default:
        break;
    }
}

void Data::PostMessage(int code)
{
    if (MessagesSuppressed())
        return;
    if (code == kNumericOverflow && host && !IsPaperBusy())
        SuppressMessages();
    if (host)
        host->ShowError(code);
}

bool Data::IsPaperBusy() const
{
    return host && host->IsBusy();
}

void Data::SetPaperBusy(bool busy)
{
    if (host)
        host->SetBusy(busy);
}

std::unique_ptr<Data> Data::ScratchCopy(bool withResult) const
{
    auto copy = std::make_unique<Data>(host);
    copy->graphing = graphing;
    copy->checks = checks;
    // The trees alone: a pass reads the lines' trees, never their places.
    copy->lines.reserve(lines.size());
    for (const auto &line : lines)
        copy->lines.emplace_back(new Tree_Object(
            0, 0, nullptr, nullptr, line->root ? line->root->CloneSubtree() : nullptr));
    copy->currentIndex = currentIndex;
    static_cast<ProblemSettings &>(*copy) = *this;
    static_cast<StepState &>(*copy) = *this;
    copy->SetResultTree(nullptr, false);
    if (withResult && ResultTree()) {
        copy->SetResultTree(ResultTree()->CloneSubtree(), false);
        Node_Object::ClearOwnerRecursive(copy->ResultTree());
    }
    return copy;
}

bool Data::UsesIntervalNotation() const
{
    return IntervalNotation() && PackageValues()[QStringLiteral("settings/inequality")].toBool();
}

void Data::WorkLike(const Data &problem)
{
    graphing = problem.graphing;
    checks = problem.checks;
    realArithmetic = problem.RealArithmetic();
    angleUnit = problem.angleUnit;
    intervalNotation = problem.UsesIntervalNotation();
}

// --- The variable to solve for ----------------------------------------------

namespace {

bool IsRelationOrSystem(const Node_Object *root)
{
    if (!root)
        return false;
    if (root->Category() == NodeCategory::Relation)
        return true;
    if (root->type != NodeType::Forest || !root->firstChild)
        return false;
    for (const Node_Object *row = root->firstChild; row; row = row->next) {
        if (row->Category() != NodeCategory::Relation)
            return false;
    }
    return true;
}

// Matrices, determinants and inverses alike: the solver's ContainsMatrix asks only for matrices.
bool ContainsAnyMatrixKind(const Node_Object *root)
{
    return Node_Object::ContainsType(root, NodeType::Matrix) ||
           Node_Object::ContainsType(root, NodeType::MatrixDet) ||
           Node_Object::ContainsType(root, NodeType::MatrixInv);
}

// How the variable of a line is chosen, and the names chosen where no
// question is asked.
struct SolveForChoice
{
    enum class Kind {
        NoRelation, // not a relation or system: nothing is solved
        Matrices,   // a relation of matrices is not solved
        Question,   // more names than equations: the user chooses
        First,      // an inequality of several names: its first one
        Chosen,     // a name for each equation, in the order they stand
    };
    Kind kind = Kind::NoRelation;
    QString names;     // what becomes the solve-for text (First, Chosen)
    QStringList all;   // the line's names (all but NoRelation)
    int equations = 0; // the relations the line holds
};

SolveForChoice ChoiceOfSolveFor(const Tree_Object *line)
{
    SolveForChoice choice;
    const Node_Object *root = line ? line->root : nullptr;
    if (!IsRelationOrSystem(root))
        return choice;
    Node_Object::CollectLiteralNames(root, choice.all);
    const QStringList &names = choice.all;
    const bool system = root->type == NodeType::Forest;
    choice.equations = system ? root->childCount : 1;
    if (ContainsAnyMatrixKind(root)) {
        choice.kind = SolveForChoice::Kind::Matrices;
    } else if ((system && names.size() > choice.equations) ||
               (!system && root->type == NodeType::Equal && names.size() > 1)) {
        choice.kind = SolveForChoice::Kind::Question;
    } else if (!system && names.size() > 1) {
        choice.kind = SolveForChoice::Kind::First;
        choice.names = names.first();
    } else {
        choice.kind = SolveForChoice::Kind::Chosen;
        if (!system) {
            choice.names = names.isEmpty() ? QString() : names.first();
        } else {
            QStringList chosen;
            if (!names.isEmpty())
                chosen << names.at(0);
            if (names.size() >= 2)
                chosen << names.at(1);
            if (choice.equations >= 3 && names.size() >= 3)
                chosen << names.at(2);
            if (choice.equations > 3 && names.size() == choice.equations)
                chosen << names.mid(3);
            choice.names = chosen.join(QLatin1Char(','));
        }
    }
    return choice;
}

} // namespace

bool Data::ChooseSolveFor(bool &cancelled, Tree_Object *line)
{
    return SelectSolveFor(host, cancelled, line);
}

bool Data::SelectSolveFor(LineHost *page, bool &cancelled, Tree_Object *line)
{
    const SolveForChoice choice = ChoiceOfSolveFor(line);
    cancelled = choice.kind != SolveForChoice::Kind::NoRelation;
    if (choice.kind == SolveForChoice::Kind::NoRelation)
        return false;
    RecordVariableCount(choice.all.size());
    const int savedAnchor = ExplanationAnchor();
    const auto answer = [&](bool result) {
        AnchorExplanation(savedAnchor);
        return result;
    };

    switch (choice.kind) {
    case SolveForChoice::Kind::NoRelation:
        break;
    case SolveForChoice::Kind::Matrices:
        if (page)
            PostMessage(kMatrixEquation);
        FailRun();
        return answer(false);
    case SolveForChoice::Kind::Question: {
        SetSolveForAsked(true);
        if (!page)
            return answer(false);
        //: NOTE: title of the dialog where the user selects the variable to solve for.
        const QString title = QCoreApplication::translate("Paper", "Solve");
        //: NOTE: label of the dialog where the user selects the variable to solve for.
        const QString label = QCoreApplication::translate("Paper", "Solve for");
        return answer(page->ChooseSolveVariables(title, label, choice.all, choice.equations));
    }
    case SolveForChoice::Kind::First:
        SetSolveFor(choice.names);
        cancelled = false;
        return answer(false);
    case SolveForChoice::Kind::Chosen:
        SetSolveFor(choice.names);
        if (page)
            page->SolveForChanged(SolveFor(), false);
        cancelled = false;
        return answer(true);
    }
    return answer(false);
}

void Data::SetSolveForWithoutQuestion(const Tree_Object *line)
{
    const SolveForChoice choice = ChoiceOfSolveFor(line);
    if (choice.kind == SolveForChoice::Kind::NoRelation)
        return;
    RecordVariableCount(choice.all.size());
    if (choice.kind == SolveForChoice::Kind::First || choice.kind == SolveForChoice::Kind::Chosen)
        SetSolveFor(choice.names);
}

namespace {

// A new state at the front of the ring; the oldest one falls off the end.
UndoState *PushFront(std::array<std::unique_ptr<UndoState>, 10> &ring)
{
    std::rotate(ring.rbegin(), ring.rbegin() + 1, ring.rend());
    ring[0] = std::make_unique<UndoState>();
    return ring[0].get();
}

// Takes the newest state off the ring; the others move up.
std::unique_ptr<UndoState> PopFront(std::array<std::unique_ptr<UndoState>, 10> &ring)
{
    std::unique_ptr<UndoState> state = std::move(ring[0]);
    std::rotate(ring.begin(), ring.begin() + 1, ring.end());
    return state;
}

// The line gives its present tree to the state.
void SaveLiveTree(UndoState *state, Tree_Object *line)
{
    line->ClearMarks();
    state->line = line;
    state->cursorAtEnd = line->IsCursorAtEnd();
    state->root = line->root;
    state->cursorNode = line->cursorNode;
    line->root = nullptr;
}

// The line takes the state's tree and cursor.
void RestoreTree(UndoState *state, bool clearMarks)
{
    Tree_Object *line = state->line;
    line->ClearMarks();
    Node_Object::DeleteSubtree(line->root);
    line->root = state->root;
    state->root = nullptr;
    Node_Object::SetOwnerRecursive(line, line->root);
    line->cursorNode = state->cursorNode ? state->cursorNode : line->root;
    line->currentLine = nullptr;
    line->dragAnchor = nullptr;
    line->selectionStart = line->selectionEnd = nullptr;
    line->SetCursorAtEdge(state->cursorAtEnd);
    if (clearMarks)
        line->ClearMarksBelow(line->root);
    line->UpdateCursorLeftNode();
}

} // namespace

void Data::PushUndo(Tree_Object *line, bool fromSnapshot)
{
    if (!line)
        return;
    UndoState *state = PushFront(undo);
    state->line = line;
    if (fromSnapshot) {
        state->root = line->snapshot;
        state->cursorNode = line->snapshotCursor;
        state->cursorAtEnd = line->snapshotAtEnd;
        line->snapshot = nullptr;
        line->snapshotCursor = nullptr;
    } else {
        SaveLiveTree(state, line);
    }
    UpdateUndoActions();
}

void Data::PushRedo()
{
    if (!undo[0])
        return;
    Tree_Object *line = undo[0]->line;
    SaveLiveTree(PushFront(redo), line);
}

void Data::Undo()
{
    Tree_Object *current = CurrentLine();
    if (undo[0] && IndexOfLine(undo[0]->line) >= 0) {
        PushRedo();
        std::unique_ptr<UndoState> state = PopFront(undo);
        RestoreTree(state.get(), true);
    }
    if (current)
        current->Repaint(true);
    UpdateUndoActions();
}

void Data::Redo()
{
    Tree_Object *current = CurrentLine();
    if (redo[0] && IndexOfLine(redo[0]->line) >= 0) {
        std::unique_ptr<UndoState> state = PopFront(redo);
        PushUndo(state->line, false);
        RestoreTree(state.get(), false);
    }
    if (current)
        current->Repaint(true);
    UpdateUndoActions();
}

void Data::ClearUndo()
{
    for (auto &state : undo)
        state.reset();
    for (auto &state : redo)
        state.reset();
    UpdateUndoActions();
}

bool Data::CanUndo() const
{
    return undo[0] != nullptr;
}

bool Data::CanRedo() const
{
    return redo[0] != nullptr;
}

void Data::UpdateUndoActions()
{
    if (host)
        host->UndoRingsChanged(CanUndo(), CanRedo());
}
