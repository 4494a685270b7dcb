// The inverse of a matrix by row operations.
#include "simplify/MatrixInverseRules.h"

#include "app/MessageCodes.h"
#include "explain/Explanation.h"
#include "explain/texts/ExplanationMatrix.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/MatrixInv_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/MatrixRules.h"
#include "simplify/MatrixShape.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/PrivatePass.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"

#include <memory>
#include <vector>

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastInverseStage = 0;

// n rows of 2n entries each.
bool IsAugmented(const Node_Object *matrix)
{
    // Column n is where the right half starts, so 3 rows need 6 columns; a grid of any other shape
    // is left alone by the elimination.
    return IsGrid(matrix) && ColumnCount(matrix) == 2 * RowCount(matrix);
}

Node_Object *NewNumber(const char *text, Tree_Object *line)
{
    auto *number = new Value_Object(QLatin1String(text), line);
    number->UpdateText();
    return number;
}

// The opposite of an entry; that of 0 is written 0, not -0.
void ToggleSign(Node_Object *node)
{
    // The whole test before the question mark decides, so -3 becomes 3, 3 becomes -3, and a zero
    // always ends with a plus.
    node->sign = node->sign == '-' || IsZero(node) ? '+' : '-';
}

// entry (r, j) − f·entry (p, j) for j after p, entry (r, p) becomes 0.
void SubtractPivotRow(Node_Object *matrix, int p, int r)
{
    Tree_Object *line = matrix->owner;
    Node_Object *pivotRow = matrix->ChildAt(p);
    Node_Object *row = matrix->ChildAt(r);
    // Copied before the entry is overwritten with 0, because every product below still needs the
    // old value.
    Node_Object *factor = DetachedCopyOf(row->ChildAt(p), line);
    Node_Object *zero = NewNumber("0", line);
    // Written directly instead of as a difference: the pivot is already 1 when this runs, so f −
    // f·1 is 0 whatever f is.
    ReplaceSubtree(row->ChildAt(p), zero);
    zero->sign = '+';
    const int width = row->childCount;
    // Columns before p are skipped because the pivot row has been cleared there, so subtracting it
    // would change nothing. The loop runs across both halves, which keeps the right half in step
    // with the left.
    for (int j = p + 1; j < width; ++j) {
        Node_Object *old = row->ChildAt(j);
        Node_Object *difference = NodeBuilder::Operator(NodeType::Plus, line);
        // The sum goes in behind the old entry before that entry is unlinked, so it takes over the
        // same column and the row keeps its width.
        Node_Object::InsertChildAfter(difference, row, old);
        Node_Object::Unlink(old, false);
        AppendNode(difference, old);
        // The result is left unevaluated: for an entry 5, a factor 2 and a pivot row entry 3 the
        // column now holds 5 − 2·3. The minus sits on the product, so a negative factor keeps its
        // own sign inside it.
        Node_Object *product =
            AppendNode(difference, NodeBuilder::Operator(NodeType::Multiply, line));
        AppendNode(product, DetachedCopyOf(factor, line));
        AppendNode(product, DetachedCopyOf(pivotRow->ChildAt(j), line));
        product->sign = '-';
    }
    Node_Object::DeleteSubtree(factor);
    // The row now holds sums that still have to be worked out, so its done mark must not stand.
    row->done = false;
}

// Rows r in rows: each loses its multiple of the pivot row p in one step,
// one explanation per row.
void SubtractFromRows(StepContext &context, Node_Object *matrix, int p,
                      const std::vector<int> &rows)
{
    RewriteStep step(context, matrix, "InverseSubtract", kMatrixStepLevel);
    std::vector<Node_Object *> factors;
    std::vector<Node_Object *> targets;
    for (int r : rows) {
        // The factor has to be saved before the subtraction turns that entry into 0. factors and
        // targets are filled in the order of rows, so index k means the same row in all three when
        // the explanations are written.
        factors.push_back(DetachedCopyOf(matrix->ChildAt(r)->ChildAt(p), matrix->owner));
        SubtractPivotRow(matrix, p, r);
        targets.push_back(matrix->ChildAt(r));
    }
    RecordEachStep(context, step, "InverseSubtract", targets,
                   [&factors, &rows, p](Explanation &text, size_t k) {
                       ExplanationMatrix::InverseSubtract(text, p, rows[k], factors[k]);
                   });
    for (Node_Object *factor : factors)
        Node_Object::DeleteSubtree(factor);
}

// Gauss-Jordan elimination on [L | R], one row operation per call; the
// right half replaces the node once the left half is the identity.
[[nodiscard]] RuleOutcome EliminationStep(NodeSimplifier &simplifier, Node_Object *&matrix)
{
    if (!IsAugmented(matrix))
        return RuleOutcome::Went(false);
    StepContext &context = *simplifier.context;
    // No position is kept between calls. Each call scans again from the first pivot and performs
    // the first operation still needed, so the matrix itself records the progress, and columns
    // already finished are simply passed over.
    const int n = RowCount(matrix);
    const int width = ColumnCount(matrix);
    Tree_Object *line = matrix->owner;
    // Forward: a non-zero pivot, scaled to 1, and zeros below it.
    for (int p = 0; p < n; ++p) {
        Node_Object *pivot = EntryAt(matrix, p, p);
        if (IsZero(pivot)) {
            // Only rows below p are candidates, since those above already hold the pivots of
            // earlier columns. For the last pivot there are none, so a zero there stops at once as
            // not invertible.
            int r = p + 1;
            while (r < n && IsZero(EntryAt(matrix, r, p)))
                ++r;
            if (r == n)
                return RuleOutcome::Stop(kMatrixNotInvertible);
            RewriteStep step(context, matrix, "InverseMoveRow", kMatrixStepLevel);
            Node_Object *moved = matrix->ChildAt(r);
            // The row is moved, not swapped: with p = 0 and r = 2, rows A, B, C become C, A, B.
            // Both halves travel together because a row spans the full width. Taking out row r
            // does not shift row p − 1, which lies above it.
            Node_Object::Unlink(moved, false);
            Node_Object::InsertChildAfter(moved, matrix, p > 0 ? matrix->ChildAt(p - 1) : nullptr);
            step.Record(moved, [p, r, moved](Explanation &text) {
                ExplanationMatrix::InverseMoveRow(text, p, r, moved);
            });
            matrix->restart = true;
            return RuleOutcome::Went(true);
        }
        // The sign is tested apart from the value, so a pivot of -1 is also divided by itself and
        // becomes 1.
        if (!IsOne(pivot) || pivot->sign != '+') {
            RewriteStep step(context, matrix, "InverseDivide", kMatrixStepLevel);
            Node_Object *row = matrix->ChildAt(p);
            // Taken before the pivot is replaced by 1; the entries to its right and the
            // explanation both use this copy.
            Node_Object *divisor = DetachedCopyOf(pivot, line);
            Node_Object *one = NewNumber("1", line);
            ReplaceSubtree(pivot, one);
            one->sign = '+';
            for (int j = p + 1; j < width; ++j) {
                Node_Object *entry = row->ChildAt(j);
                // If the entry or the divisor is already a fraction, a division operator is used
                // instead of a fraction bar, which avoids stacking one fraction inside another.
                // With a pivot of 2, an entry 4 becomes the fraction 4/2, while an entry 1/3
                // becomes 1/3 : 2.
                const bool fractions =
                    IsType(entry, NodeType::Dive) || IsType(divisor, NodeType::Dive);
                Node_Object *quotient =
                    fractions ? new Symbol_Object(QStringLiteral("/:"), NodeType::Divide, line)
                              : static_cast<Node_Object *>(new Dive_Object(line));
                Node_Object::InsertChildAfter(quotient, row, entry);
                Node_Object::Unlink(entry, false);
                AppendNode(quotient, entry);
                AppendNode(quotient, DetachedCopyOf(divisor, line));
                // The entry keeps its own sign inside the quotient, so the quotient itself must be
                // positive; otherwise a minus would count twice.
                quotient->sign = '+';
            }
            row->done = false;
            step.Record(row, [p, divisor](Explanation &text) {
                ExplanationMatrix::InverseDivide(text, p, divisor);
            });
            Node_Object::DeleteSubtree(divisor);
            matrix->restart = true;
            return RuleOutcome::Went(true);
        }
        // The pivot is exactly 1 from here on, which SubtractPivotRow relies on. Rows that already
        // have 0 in this column are left out and get no explanation.
        std::vector<int> rows;
        for (int r = p + 1; r < n; ++r) {
            if (!IsZero(EntryAt(matrix, r, p)))
                rows.push_back(r);
        }
        if (!rows.empty()) {
            SubtractFromRows(context, matrix, p, rows);
            matrix->restart = true;
            return RuleOutcome::Went(true);
        }
    }
    // Backward: zeros above each pivot, from the last.
    for (int p = n - 1; p >= 1; --p) {
        // The left half now has ones on the diagonal and zeros below it. Going from the last
        // column to the first keeps cleared columns clear: for n = 3, column 2 is emptied first,
        // so row 1 has nothing left there to put back into row 0 when column 1 follows. The
        // diagonal and the zeros below it are not disturbed, so the forward scan finds nothing to
        // do on later calls.
        std::vector<int> rows;
        for (int r = 0; r < p; ++r) {
            if (!IsZero(EntryAt(matrix, r, p)))
                rows.push_back(r);
        }
        if (!rows.empty()) {
            SubtractFromRows(context, matrix, p, rows);
            matrix->restart = true;
            return RuleOutcome::Went(true);
        }
    }
    // The left half is the identity: the right half is the inverse.
    RewriteStep step(context, matrix, "InverseEnd", kMatrixStepLevel);
    // Entry (i, n + k) of the augmented matrix becomes entry (i, k) of the result. The entries are
    // copied, since the old matrix is replaced as a whole afterwards.
    Node_Object *inverse = NewMatrix(n, n, line);
    for (int i = 0; i < n; ++i) {
        Node_Object *row = AppendNode(inverse, NewMatrixRow(n, line));
        for (int j = n; j < width; ++j)
            AppendNode(row, DetachedCopyOf(EntryAt(matrix, i, j), line));
    }
    matrix = step.Replace(matrix, inverse,
                          [](Explanation &text) { ExplanationMatrix::InverseEnd(text); });
    return RuleOutcome::Went(true);
}

} // namespace

Node_Object *SimplifyMatrixInverse(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::MatrixInv, kLastInverseStage,
                            [&simplifier](int stage, Node_Object *&matrix) {
                                switch (stage) {
                                case 0: // [L | R] → one row operation, or R once L is I
                                    simplifier.context->TakeOutcome(
                                        EliminationStep(simplifier, matrix));
                                    break;
                                default:
                                    break;
                                }
                            });
}

Node_Object *InverseDeterminant(const Node_Object *root)
{
    // Only the base is checked, not the exponent, so the caller has to know that the power is an
    // inverse. The result is a separate copy, or null if the root does not fit.
    if (!IsType(root, NodeType::Power) || !IsGrid(root->firstChild))
        return nullptr;
    return CopyRows(root->firstChild, 0, -1, true, nullptr);
}

RuleOutcome StartMatrixInverse(NodeSimplifier &simplifier, Node_Object *&power)
{
    StepContext &context = *simplifier.context;
    Data &problem = *context.problem;
    Node_Object *matrix = power->firstChild;
    if (!IsGrid(matrix))
        return RuleOutcome::Went(false);
    if (power->parent) {
        // An inverse inside a larger expression is not computed here. In A^-1·B, both B and the
        // enclosing product are marked done before the stop is reported; siblings in front of the
        // power are not touched.
        problem.EnterCheck();
        for (Node_Object *after = power->next; after; after = after->next)
            after->done = true;
        for (Node_Object *above = power->parent; above; above = above->parent)
            above->done = true;
        return RuleOutcome::Stop(kInverseInOwnWorksheet);
    }
    const int n = RowCount(matrix);
    // This and the determinant test come before anything is rewritten, so a stop leaves the power
    // as it was.
    if (n != ColumnCount(matrix))
        return RuleOutcome::Stop(kNonSquareInverse);
    // The page offers the determinant in a worksheet of its own.
    if (HasZeroDeterminant(context, matrix))
        return RuleOutcome::Stop(kOfferDeterminant);
    problem.StartInverse();
    RewriteStep step(context, power, "InverseStart", kMatrixStepLevel);
    // BuildInverseStart may move entries or whole rows out of the matrix, so it is detached first
    // and whatever remains is deleted afterwards. The matrix must not be used after that; n was
    // read beforehand for the explanation.
    Node_Object::Unlink(matrix, false);
    Node_Object *start = BuildInverseStart(matrix);
    Node_Object::DeleteSubtree(matrix);
    power = step.Replace(power, start, [n, start](Explanation &text) {
        ExplanationMatrix::InverseStart(text, n, start);
    });
    return RuleOutcome::Went(true);
}

bool HasZeroDeterminant(StepContext &context, const Node_Object *node)
{
    // False here means only that there is no determinant to test, not that one was found to be
    // non-zero.
    if (!IsType(node, NodeType::Matrix) || RowCount(node) != ColumnCount(node))
        return false;
    // The determinant is worked out in a tree of its own, so the matrix in the problem stays
    // unchanged. The root the tree comes with is deleted to make room for the copy.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object::DeleteSubtree(scratch.root);
    scratch.root = CopyRows(node, 0, -1, true, &scratch);
    // The passes below overwrite both flags of the shared context, so they are saved here and put
    // back afterwards; otherwise the caller would take this trial computation for a change of its
    // own.
    const bool changed = context.changed;
    const bool explain = context.explain;
    StepContext::RepeatPasses(
        *context.problem,
        [&context, &scratch]() {
            // Cleared before each pass, so the value returned tells whether this very pass rewrote
            // something and another one is worthwhile.
            context.changed = false;
            context.explain = false;
            scratch.root = RunPrivatePass(context, scratch.root);
            return context.changed;
        },
        [&]() -> const Node_Object * { return scratch.root; });
    context.changed = changed;
    context.explain = explain;
    // Read before the tree is deleted. Rows 1 2 and 2 4 give 1·4 − 2·2 = 0 and so true; a
    // determinant that does not simplify to 0 counts as non-zero.
    const bool zero = IsZero(scratch.root);
    Node_Object::DeleteSubtree(scratch.root);
    // Keeps the local tree from holding a pointer to deleted nodes when it goes out of scope.
    scratch.root = nullptr;
    return zero;
}

Node_Object *BuildInverseStart(Node_Object *matrix)
{
    Tree_Object *line = matrix->owner;
    // The matrix must be square; StartMatrixInverse checks this. Sizes 1 and 2 are written down by
    // formula, and only larger ones get the augmented matrix that EliminationStep works on.
    const int n = ColumnCount(matrix);
    if (n == 1) {
        // A matrix [5] becomes [5^-1]. The entry is moved out of the old matrix, not copied.
        Node_Object *result = NewMatrix(1, 1, line);
        Node_Object *row = AppendNode(result, NewMatrixRow(1, line));
        auto *power = new Pow_Object(line);
        Node_Object *entry = EntryAt(matrix, 0, 0);
        Node_Object::Unlink(entry, false);
        AppendNode(power, entry);
        AppendNode(power, NewNumber("1", line))->sign = '-';
        AppendNode(row, power);
        return result;
    }
    if (n == 2) {
        // Each entry is needed twice, once in the determinant and once in the rearranged matrix,
        // so copies are used and the source stays whole.
        auto copy = [matrix, line](int i, int j) {
            return DetachedCopyOf(EntryAt(matrix, i, j), line);
        };
        // Rows 1 2 and 3 4 give 1/(1·4 − 2·3) times the matrix with rows 4 -2 and -3 1: the
        // diagonal entries change places and the other two change sign.
        Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
        auto *fraction = new Dive_Object(line);
        AppendNode(fraction, NewNumber("1", line));
        Node_Object *denominator =
            AppendNode(fraction, NodeBuilder::Operator(NodeType::Plus, line));
        Node_Object *ad = AppendNode(denominator, NodeBuilder::Operator(NodeType::Multiply, line));
        AppendNode(ad, copy(0, 0));
        AppendNode(ad, copy(1, 1));
        Node_Object *bc = AppendNode(denominator, NodeBuilder::Operator(NodeType::Multiply, line));
        AppendNode(bc, copy(0, 1));
        AppendNode(bc, copy(1, 0));
        bc->sign = '-';
        AppendNode(product, fraction);
        Node_Object *swapped = AppendNode(product, NewMatrix(2, 2, line));
        Node_Object *first = AppendNode(swapped, NewMatrixRow(2, line));
        AppendNode(first, copy(1, 1));
        ToggleSign(AppendNode(first, copy(0, 1)));
        Node_Object *second = AppendNode(swapped, NewMatrixRow(2, line));
        ToggleSign(AppendNode(second, copy(1, 0)));
        AppendNode(second, copy(0, 0));
        return product;
    }
    auto *augmented = new MatrixInv_Object(n, 2 * n, line);
    int i = 0;
    // Unlinking takes the first row away each time, so the loop ends when the source is empty, and
    // appending keeps the order of the rows.
    while (Node_Object *row = matrix->firstChild) {
        Node_Object::Unlink(row, false);
        AppendNode(augmented, row);
        // Row i gets its 1 in column n + i: for n = 3, row 1 is extended by 0 1 0.
        for (int j = 0; j < n; ++j)
            AppendNode(row, NewNumber(i == j ? "1" : "0", line));
        row->done = false;
        ++i;
    }
    return augmented;
}

void AppendInverseCheckLine(Data &problem)
{
    Tree_Object *first = problem.FirstLine();
    // Fetched before the new line is appended, so this is the line with the computed inverse and
    // not the check itself.
    Tree_Object *last = problem.LastLine();
    if (!first || !last || !first->root || !last->root)
        return;
    Tree_Object *line = problem.NewLine(problem.LastIndex(), problem.LastIndex());
    if (!line)
        return;
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    // The first line must still hold the original power, whose first child is the matrix; its
    // product with the last line's result is the check. Copies are used, so both lines stay as
    // they are.
    AppendNode(product, DetachedCopyOf(first->root->firstChild, line));
    AppendNode(product, DetachedCopyOf(last->root, line));
    // The new line comes with a root of its own, which has to be deleted before the product takes
    // its place.
    Node_Object::DeleteSubtree(line->root);
    line->root = product;
    auto step = std::make_unique<Explanation>(product);
    step->rule = "InverseCheck";
    ExplanationMatrix::InverseCheck(*step);
    // The line takes ownership of the explanation, which is attached before the line joins the
    // problem and the host is told about it.
    line->explanations.push_back(std::move(step));
    problem.AppendLine(line, true);
    if (problem.host)
        problem.host->UpdateProblem(line);
}
