// Matrix arithmetic: the rules of matrices and their rows, and the matrix stages of sums, products
// and powers.
#include "simplify/MatrixRules.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationMatrix.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/MatrixMul_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/MatrixInverseRules.h"
#include "simplify/MatrixShape.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"
#include "simplify/TreeContent.h"
#include "simplify/TreeHelpers.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastMatrixStage = 0;
// Counted like the constant above: a case added to a switch in SimplifyMatrix also needs its
// constant raised to that stage.
constexpr int kLastRowStage = 0;

// The type alone is not enough. The rules below reach for firstChild->firstChild and index entries
// by column, which holds only when the rows are real rows of equal, non-zero length.
bool IsMatrix(const Node_Object *node)
{
    return IsType(node, NodeType::Matrix) && IsGrid(node);
}

// Every entry of the matrix, row by row.
std::vector<Node_Object *> EntriesOf(const Node_Object *matrix)
{
    // The pointers are to the live entries, not copies. Index k stands for row k / columns and
    // column k % columns, which the explanation callbacks below rely on.
    std::vector<Node_Object *> entries;
    for (const Node_Object *row = matrix->firstChild; row; row = row->next) {
        for (Node_Object *entry = row->firstChild; entry; entry = entry->next)
            entries.push_back(entry);
    }
    return entries;
}

// At the coarse views the entries that a rule has just built are finished
// within the same step.
bool FinishesAtOnce(const StepContext &context)
{
    return context.problem->VisibilityLevel() <= kVisibilityLow;
}

// −M → the matrix of the opposite entries; a zero entry keeps its sign.
void OppositeMatrix(NodeSimplifier &simplifier, Node_Object *&matrix)
{
    // The minus moves from the matrix into its entries, in place: −[1 −2 0] becomes [−1 2 0]. The
    // node itself is kept, so the list of entries stays valid for the explanations.
    if (!IsMatrix(matrix) || matrix->sign != '-')
        return;
    StepContext &context = *simplifier.context;
    RewriteStep step(context, matrix, "MatrixOpposite", kMatrixStepLevel);
    const std::vector<Node_Object *> entries = EntriesOf(matrix);
    for (Node_Object *entry : entries) {
        // Flipping a zero would leave −0 in the matrix.
        if (!IsZero(entry))
            entry->sign = entry->sign == '-' ? '+' : '-';
    }
    // Clearing the sign keeps the value equal to what it was, and makes the test at the top fail
    // on the next pass.
    matrix->sign = '+';
    RecordEachStep(
        context, step, "MatrixOpposite", entries,
        [&entries](Explanation &text, size_t k) { ExplanationMatrix::Opposite(text, entries[k]); });
}

// An exact fraction of whole numbers; valid is cleared by anything that is
// not one or would overflow.
struct Exact
{
    // A default Exact is 0/1 with valid false, so returning Exact() means "no exact value" and
    // must not be read as zero.
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    bool valid = false;
};

// With both parts of a fraction within 10^12, the products in Combined stay near 10^24, well
// inside __int128. The limit also lies below 2^53, so converting a part to double loses nothing.
constexpr std::int64_t kExactLimit = 1000000000000LL;

// Brings a fraction to lowest terms with a positive denominator, using Euclid's algorithm. For
// 6/−4 the signs move first to −6/4, the loop goes (6, 4), (4, 2), (2, 0), and dividing by 2 gives
// −3/2. Zero over 5 ends with a = 5 and becomes 0/1.
Exact Reduced(__int128 numerator, __int128 denominator)
{
    Exact result;
    // A division by zero arrives here as a zero denominator and comes back invalid.
    if (denominator == 0)
        return result;
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 a = numerator < 0 ? -numerator : numerator;
    __int128 b = denominator;
    while (b != 0) {
        const __int128 t = a % b;
        a = b;
        b = t;
    }
    if (a > 1) {
        numerator /= a;
        denominator /= a;
    }
    // The limit is tested after reducing, so a large intermediate fraction still counts when its
    // lowest terms are small enough.
    if (numerator > kExactLimit || numerator < -kExactLimit || denominator > kExactLimit)
        return result;
    result.numerator = static_cast<std::int64_t>(numerator);
    result.denominator = static_cast<std::int64_t>(denominator);
    result.valid = true;
    return result;
}

// Declared ahead because the two functions call each other: UnsignedExactValue reads a node
// without its own sign and asks ExactValue for its children, which adds theirs.
Exact ExactValue(const Node_Object *node);

// One invalid operand makes the result invalid, so a single unknown deep in an entry leaves the
// whole entry without a value. Example for a sum: 1/2 + 1/3 gives (1·3 + 1·2)/(2·3) = 5/6. In a
// quotient, b = 0 makes the denominator 0, which Reduced refuses.
Exact Combined(const Exact &a, const Exact &b, int type)
{
    if (!a.valid || !b.valid)
        return Exact();
    const __int128 an = a.numerator, ad = a.denominator, bn = b.numerator, bd = b.denominator;
    switch (type) {
    case NodeType::Plus:
        return Reduced(an * bd + bn * ad, ad * bd);
    case NodeType::Multiply:
        return Reduced(an * bn, ad * bd);
    default: // a quotient
        return Reduced(an * bd, ad * bn);
    }
}

// Handles numbers, brackets, sums, products, quotients and powers; a node of another type, such as
// a variable, has no exact value. The node's own sign is ignored here.
Exact UnsignedExactValue(const Node_Object *node)
{
    switch (node->type) {
    case NodeType::Value: {
        const double value = static_cast<const Value_Object *>(node)->value;
        // A decimal such as 0.5 is refused rather than turned into 1/2, and a value above the
        // limit is refused before the cast.
        if (value != std::floor(value) || value > double(kExactLimit))
            return Exact();
        return Reduced(static_cast<std::int64_t>(value), 1);
    }
    case NodeType::Parenthesis:
        return node->childCount == 1 ? ExactValue(node->firstChild) : Exact();
    case NodeType::Plus:
    case NodeType::Multiply: {
        // The fold starts from the neutral element, 0 for a sum and 1 for a product.
        Exact result = Reduced(node->type == NodeType::Plus ? 0 : 1, 1);
        for (const Node_Object *child = node->firstChild; child; child = child->next)
            result = Combined(result, ExactValue(child), node->type);
        // Without this test a node with no children would pass its starting 0 or 1 off as a value.
        return node->childCount > 0 ? result : Exact();
    }
    case NodeType::Dive:
    case NodeType::Divide:
        if (node->childCount != 2)
            return Exact();
        return Combined(ExactValue(node->firstChild), ExactValue(node->lastChild), NodeType::Dive);
    case NodeType::Power: {
        if (node->childCount != 2)
            return Exact();
        const Exact base = ExactValue(node->firstChild);
        const Exact exponent = ExactValue(node->lastChild);
        // The exponent must be a whole number from −12 to 12, which also keeps the loop below
        // short. A fractional exponent such as 1/2 would be a root and is left alone.
        if (!base.valid || !exponent.valid || exponent.denominator != 1 ||
            exponent.numerator > 12 || exponent.numerator < -12)
            return Exact();
        Exact result = Reduced(1, 1);
        const int k = static_cast<int>(exponent.numerator);
        for (int i = 0; i < (k < 0 ? -k : k); ++i)
            result = Combined(result, base, NodeType::Multiply);
        // A negative exponent takes the reciprocal of the finished product: (2/3)^−2 is first 4/9,
        // then 9/4. For a zero base that reciprocal is invalid.
        return k < 0 ? Combined(Reduced(1, 1), result, NodeType::Dive) : result;
    }
    default:
        return Exact();
    }
}

// The sign goes to the numerator, so the denominator stays positive as Reduced left it.
Exact ExactValue(const Node_Object *node)
{
    Exact value = UnsignedExactValue(node);
    if (node->sign == '-')
        value.numerator = -value.numerator;
    return value;
}

// A number with a minus of its own is not plain, so (−1)/2 does not count as written and its sign
// is brought in front of the fraction.
bool IsPlainNumber(const Node_Object *node)
{
    return IsValue(node) && node->sign == '+';
}

// The entry already reads as its value: a whole number, or a fraction of two
// plain numbers in lowest terms with the sign in front.
bool IsWritten(const Node_Object *entry, const Exact &value)
{
    // A zero with a minus sign is not yet written, so it is rewritten as 0.
    if (value.denominator == 1)
        return IsValue(entry) && (value.numerator != 0 || entry->sign == '+');
    // value is already reduced, so equal denominators prove that the entry is in lowest terms. For
    // 2/4 the value is 1/2, and 4 differs from 2, so it is rewritten.
    return IsType(entry, NodeType::Dive) && IsPlainNumber(entry->firstChild) &&
           IsPlainNumber(entry->lastChild) &&
           ExactValue(entry->lastChild).numerator == value.denominator;
}

// A fraction is built from the absolute numerator with the sign on the fraction itself: −3/2 is
// the node 3 over 2 with sign '-'. This is the form that IsWritten accepts, so a rewritten entry
// is not picked up again.
Node_Object *WrittenValue(const Exact &value, Tree_Object *line)
{
    if (value.denominator == 1)
        return NewSignedValue(line, double(value.numerator));
    auto *fraction = new Dive_Object(line);
    AppendNode(fraction, NewSignedValue(line, std::fabs(double(value.numerator))));
    AppendNode(fraction, NewSignedValue(line, double(value.denominator)));
    fraction->sign = value.numerator < 0 ? '-' : '+';
    return fraction;
}

// Entries that are sums, products, quotients and powers of whole numbers
// are written as their value, each a whole number or a fraction in lowest
// terms, all of the row in one step.
void WriteRowValues(NodeSimplifier &simplifier, Node_Object *&row)
{
    std::vector<Node_Object *> entries;
    std::vector<Exact> values;
    // This loop only reads. Replacing entries waits until the walk over next is finished, and a
    // row with nothing to write returns before a step is opened.
    for (Node_Object *entry = row->firstChild; entry; entry = entry->next) {
        const Exact value = ExactValue(entry);
        if (value.valid && !IsWritten(entry, value)) {
            entries.push_back(entry);
            values.push_back(value);
        }
    }
    if (entries.empty())
        return;
    StepContext &context = *simplifier.context;
    RewriteStep step(context, row, "MatrixEntryValues", kMatrixStepLevel);
    std::vector<Node_Object *> before;
    std::vector<Node_Object *> written;
    for (size_t k = 0; k < entries.size(); ++k) {
        // The copy is taken before the swap because the explanation shows the old form beside the
        // new one.
        before.push_back(DetachedCopyOf(entries[k], row->owner));
        Node_Object *value = WrittenValue(values[k], row->owner);
        ReplaceSubtree(entries[k], value);
        // Set after the swap, so the sign follows the computed value whatever the replacement left
        // there.
        value->sign = values[k].numerator < 0 ? '-' : '+';
        written.push_back(value);
    }
    RecordEachStep(context, step, "MatrixEntryValues", written,
                   [&before, &written](Explanation &text, size_t k) {
                       ExplanationMatrix::EntryValue(text, before[k], written[k]);
                   });
    // The copies belong to no tree, so they are freed here, once the explanations that read them
    // are recorded.
    for (Node_Object *copy : before)
        Node_Object::DeleteSubtree(copy);
}

} // namespace

void RecordEachStep(StepContext &context, RewriteStep &first, const char *rule,
                    const std::vector<Node_Object *> &targets,
                    const std::function<void(Explanation &, size_t)> &text)
{
    // For the four entries of a 2 by 2 matrix this makes four steps: the rewrite with the first
    // text, then three more. Each further step lives for one turn of the loop, so it ends before
    // the next begins.
    for (size_t k = 0; k < targets.size(); ++k) {
        auto fill = [&text, k](Explanation &explanation) { text(explanation, k); };
        if (k == 0) {
            first.Record(targets[k], fill);
        } else {
            RewriteStep more(context, targets[k], rule, kMatrixStepLevel);
            more.Record(targets[k], fill);
        }
    }
    // With nothing to explain, the rewrite is still recorded once, with no target and no text.
    if (targets.empty())
        first.Record(nullptr, nullptr);
}

// Rows and matrices run separate machines. node is passed by value, so a replacement could not
// reach the caller through it; the rules used here therefore change signs or entries and keep the
// node.
void SimplifyMatrix(NodeSimplifier &simplifier, Node_Object *node)
{
    if (IsType(node, NodeType::MatrixRow)) {
        RunStagedMachine(*simplifier.context, node, NodeType::MatrixRow, kLastRowStage,
                         [&simplifier](int stage, Node_Object *&row) {
                             switch (stage) {
                             case 0: // [2·3 1 + 1/2] → [6 3/2]
                                 WriteRowValues(simplifier, row);
                                 break;
                             default:
                                 break;
                             }
                         });
        return;
    }
    RunStagedMachine(*simplifier.context, node, node->type, kLastMatrixStage,
                     [&simplifier](int stage, Node_Object *&matrix) {
                         switch (stage) {
                         case 0: // −[a b] → [−a −b]
                             OppositeMatrix(simplifier, matrix);
                             break;
                         default:
                             break;
                         }
                     });
}

RuleOutcome AddMatrices(NodeSimplifier &simplifier, Node_Object *&sum)
{
    StepContext &context = *simplifier.context;
    const Node_Object *first = FindMatrixChild(sum);
    // No usable matrix among the terms means the rule does not apply, which is different from the
    // stops below.
    if (!IsMatrix(first))
        return RuleOutcome::Went(false);
    // The first matrix sets the size. All terms are checked against it before the step opens and
    // entries start to move, which is what lets a refusal leave the sum untouched.
    const int rows = RowCount(first);
    const int columns = ColumnCount(first);
    for (const Node_Object *term = sum->firstChild; term; term = term->next) {
        if (!IsMatrix(term))
            return RuleOutcome::Stop(kMatrixPlusScalar);
        if (RowCount(term) != rows || ColumnCount(term) != columns)
            return RuleOutcome::Stop(kMatrixSizesDiffer);
    }

    RewriteStep step(context, sum, "AddMatrices", kMatrixStepLevel);
    Tree_Object *line = sum->owner;
    Node_Object *result = NewMatrix(rows, columns, line);
    for (int i = 0; i < rows; ++i) {
        Node_Object *row = AppendNode(result, NewMatrixRow(columns, line));
        for (int j = 0; j < columns; ++j) {
            Node_Object *entrySum = AppendNode(row, NodeBuilder::Operator(NodeType::Plus, line));
            for (Node_Object *term = sum->firstChild; term; term = term->next) {
                // Entries are moved, not copied, so the first one left in the term's first row is
                // the one at (i, j). The loops must therefore run row by row and left to right.
                Node_Object *entry = term->firstChild->firstChild;
                Node_Object::Unlink(entry, false);
                AppendNode(entrySum, entry);
                // A subtracted matrix hands its minus to its entries: [1 2] − [3 4] becomes [1 − 3
                // 2 − 4].
                if (term->sign == '-')
                    FlipSign(entry);
            }
        }
        // The emptied row goes from every term, which makes the next row the first child for the
        // next i.
        for (Node_Object *term = sum->firstChild; term; term = term->next)
            RemoveSubtree(term->firstChild);
    }
    ReplaceSubtree(sum, result);
    sum = result;
    const std::vector<Node_Object *> entries = EntriesOf(result);
    RecordEachStep(context, step, "AddMatrices", entries,
                   [&entries, columns](Explanation &text, size_t k) {
                       // The entry index is split back into its place: with 3 columns, k = 4 is
                       // row 1, column 1, counted from 0.
                       const int i = static_cast<int>(k) / columns;
                       const int j = static_cast<int>(k) % columns;
                       ExplanationMatrix::Add(text, i, j, entries[k]);
                   });
    if (FinishesAtOnce(context))
        ResimplifyChildren(&context, sum, StepPurpose::Simplify);
    return RuleOutcome::Went(true);
}

void MultiplyMatrixByScalar(NodeSimplifier &simplifier, Node_Object *&product, bool &changed)
{
    // Distributes all scalar factors over the first matrix at once: 2·[3 4] becomes [2·3 2·4].
    // Further matrices stay as factors of the product.
    changed = false;
    Node_Object *matrix = FindMatrixChild(product);
    if (!IsMatrix(matrix))
        return;
    bool scalars = false;
    for (const Node_Object *factor = product->firstChild; factor; factor = factor->next)
        scalars = scalars || !IsMatrix(factor);
    // A product of matrices alone has nothing to distribute and is left to MultiplyMatrices.
    if (!scalars)
        return;

    StepContext &context = *simplifier.context;
    RewriteStep step(context, product, "MultiplyMatrixByScalar", kMatrixStepLevel);
    Tree_Object *line = product->owner;
    // The scalar factors, each after the first (the order the steps show).
    Node_Object *scalar = NodeBuilder::Operator(NodeType::Multiply, line);
    // The next factor is read before unlinking, which would cut the walk. Inserting behind the
    // first child turns the factors 2, x, y into 2, y, x.
    for (Node_Object *factor = product->firstChild; factor;) {
        Node_Object *following = factor->next;
        if (!IsMatrix(factor)) {
            Node_Object::Unlink(factor, false);
            Node_Object::InsertChildAfter(factor, scalar, scalar->firstChild);
        }
        factor = following;
    }
    const std::vector<Node_Object *> elements = EntriesOf(matrix);
    std::vector<Node_Object *> entries;
    for (Node_Object *element : elements) {
        // Every entry needs its own copy of the scalar product, with the old element appended as
        // its last factor.
        Node_Object *entry = DetachedCopyOf(scalar, line);
        // The product's sign passes to each entry and is cleared from the product further down;
        // keeping it in both places would cancel it. So −2·[3 4] becomes [−2·3 −2·4].
        entry->sign = product->sign;
        // The new entry is linked in behind the element while that still marks the place; only
        // then is the element taken out and put under it.
        Node_Object::InsertChildAfter(entry, element->parent, element);
        Node_Object::Unlink(element, false);
        AppendNode(entry, element);
        entries.push_back(entry);
    }
    // The entries are now products still to be worked out, so the rows and the matrix lose their
    // done marks.
    for (Node_Object *row = matrix->firstChild; row; row = row->next)
        row->done = false;
    matrix->done = false;
    // Only the explanation uses this sign, and it must be copied before the next line clears it.
    scalar->sign = product->sign;
    product->sign = '+';
    // If the matrix was the only factor left, it takes the product's place, and the caller gets it
    // through the reference.
    if (product->childCount == 1) {
        ReplaceSubtree(product, matrix);
        product = matrix;
    }
    changed = true;
    RecordEachStep(context, step, "MultiplyMatrixByScalar", entries,
                   [&entries, scalar](Explanation &text, size_t k) {
                       ExplanationMatrix::MultiplyScalar(text, scalar, entries[k]->lastChild);
                   });
    // The scalar product was only a pattern for the copies and the text and is linked to no tree.
    Node_Object::DeleteSubtree(scalar);
    if (FinishesAtOnce(context))
        ResimplifyChildren(&context, product, StepPurpose::Simplify);
}

RuleOutcome MultiplyMatrices(NodeSimplifier &simplifier, Node_Object *&product)
{
    Node_Object *left = FindMatrixChild(product);
    // Order matters in a matrix product, so only a direct right neighbour is taken. A scalar
    // standing between two matrices makes the rule not apply.
    Node_Object *right = left ? left->next : nullptr;
    if (!IsMatrix(left) || !IsMatrix(right))
        return RuleOutcome::Went(false);
    StepContext &context = *simplifier.context;
    const int inner = ColumnCount(left);
    // An m by n matrix needs a right factor of n rows: 2 by 3 times 3 by 4 gives 2 by 4, while 2
    // by 3 times 2 by 3 is refused before the step opens.
    if (inner != RowCount(right))
        return RuleOutcome::Stop(kMatrixProductSizes);

    RewriteStep step(context, product, "MultiplyMatrices", kMatrixStepLevel);
    Tree_Object *line = product->owner;
    Node_Object *result = new MatrixMul_Object(static_cast<Matrix_Object *>(left),
                                               static_cast<Matrix_Object *>(right), line);
    // Linked in while left still marks the place, so the result keeps its position among the
    // remaining factors.
    Node_Object::InsertChildAfter(result, product, left);
    // The signs of the two factors go to their product.
    const bool negative = (left->sign == '-') != (right->sign == '-');
    RemoveSubtree(left);
    RemoveSubtree(right);
    if (product->childCount == 1) {
        ReplaceSubtree(product, result);
        product = result;
    }
    // The sign is toggled rather than set, so one the result already carries is combined with that
    // of the factors.
    if (negative)
        result->sign = result->sign == '-' ? '+' : '-';
    const int rows = RowCount(result);
    const int columns = ColumnCount(result);
    std::vector<Node_Object *> entries = EntriesOf(result);
    RecordEachStep(context, step, "MultiplyMatrices", entries,
                   [rows, inner, columns](Explanation &text, size_t k) {
                       ExplanationMatrix::MultiplyMatrices(text, rows, inner, columns,
                                                           static_cast<int>(k) / columns,
                                                           static_cast<int>(k) % columns);
                   });
    // Low views finish the entries within this step, the medium view turns on explanations for
    // them, and other views do neither.
    const int visibility = context.problem->VisibilityLevel();
    if (visibility <= kVisibilityLow)
        ResimplifyChildren(&context, result, StepPurpose::Simplify);
    else if (visibility == kVisibilityMedium)
        EnableChildExplanations(result);
    return RuleOutcome::Went(true);
}

void MatrixPowerRule(NodeSimplifier &simplifier, Node_Object *&power, bool &changed)
{
    changed = false;
    Node_Object *base = power->firstChild;
    Node_Object *exponent = power->lastChild;
    // The last comparison catches a power with a single child, whose first and last child are the
    // same node.
    if (!IsMatrix(base) || !IsValue(exponent) || base == exponent)
        return;
    const double value = exponent->EvaluateSigned(QString(), 0.0);
    // A fractional or non-finite exponent leaves the power as it is.
    if (!std::isfinite(value) || value != std::trunc(value))
        return;
    const int k = static_cast<int>(value);
    StepContext &context = *simplifier.context;
    if (k == -1) {
        // The inversion may refuse with a message, so its outcome goes through the context, which
        // yields the changed flag.
        changed = context.TakeOutcome(StartMatrixInverse(simplifier, power));
        return;
    }
    Tree_Object *line = power->owner;
    if (k == 0) {
        // M^0 → the identity matrix of M's size, M square.
        const int n = RowCount(base);
        // A matrix that is not square has no identity to become, so its zeroth power stays
        // unchanged.
        if (n != ColumnCount(base))
            return;
        RewriteStep step(context, power, "MatrixPower", kMatrixStepLevel);
        Node_Object *identity = NewMatrix(n, n, line);
        for (int i = 0; i < n; ++i) {
            Node_Object *row = AppendNode(identity, NewMatrixRow(n, line));
            for (int j = 0; j < n; ++j)
                AppendNode(row, new Value_Object(i == j ? 1.0 : 0.0, line));
        }
        power = step.Replace(power, identity,
                             [k](Explanation &text) { ExplanationMatrix::Power(text, k); });
        changed = true;
        return;
    }
    // Other exponents, such as 4 or −2, are left as written.
    if (k != 2 && k != 3)
        return;

    RewriteStep step(context, power, "MatrixPower", kMatrixStepLevel);
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    // Each factor is a separate copy, because a node can hold one place in a tree. M^3 becomes
    // M·M·M, and whether the sizes fit is left to MultiplyMatrices.
    for (int i = 0; i < k; ++i)
        AppendNode(product, DetachedCopyOf(base, line));
    power =
        step.Replace(power, product, [k](Explanation &text) { ExplanationMatrix::Power(text, k); });
    changed = true;
}
