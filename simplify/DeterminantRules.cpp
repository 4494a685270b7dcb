// The determinant of a matrix, by its staged steps.
#include "simplify/DeterminantRules.h"

#include "app/MessageCodes.h"
#include "explain/texts/ExplanationMatrix.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/LeafRules.h"
#include "simplify/MatrixRules.h"
#include "simplify/MatrixShape.h"
#include "simplify/NodeSimplifier.h"
#include "simplify/NodeValues.h"
#include "simplify/RewriteStep.h"
#include "simplify/StagedMachine.h"
#include "simplify/StepContext.h"

namespace {
// The last rule stage of each machine (the stage after it finishes the machine).
constexpr int kLastDeterminantStage = 0;

// The product a·b of two entries moved out of their rows, each keeping its sign.
Node_Object *EntryProduct(Node_Object *a, Node_Object *b, Tree_Object *line)
{
    Node_Object *product = NodeBuilder::Operator(NodeType::Multiply, line);
    Node_Object::Unlink(a, false);
    Node_Object::Unlink(b, false);
    AppendNode(product, a);
    AppendNode(product, b);
    // 1·4 − 2·3 shows every entry: the 1 goes in a later step of its own.
    product->mark = NodeMark::ShowAsBuilt;
    return product;
}

// |a| → a; |a b; c d| → a·d − b·c; larger: the expansion along the top row.
[[nodiscard]] RuleOutcome EvaluateDeterminant(NodeSimplifier &simplifier, Node_Object *&determinant)
{
    StepContext &context = *simplifier.context;
    if (!IsGrid(determinant))
        return RuleOutcome::Went(false);
    const int size = RowCount(determinant);
    if (size != ColumnCount(determinant) || size == 0)
        return RuleOutcome::Stop(kNonSquareDeterminant);
    const char *rule = size == 1   ? "DeterminantOfOne"
                       : size == 2 ? "DeterminantOfTwo"
                                   : "DeterminantByTopRow";
    RewriteStep step(context, determinant, rule, kMatrixStepLevel);
    Tree_Object *line = determinant->owner;
    const char sign = determinant->sign;
    Node_Object *result = nullptr;
    if (size == 1) {
        result = EntryAt(determinant, 0, 0);
        Node_Object::Unlink(result, false);
        result->parent = result->previous = result->next = nullptr;
        // The entry's own sign and the determinant's combine.
        const char combined = result->sign == sign ? '+' : '-';
        ReplaceSubtree(determinant, result);
        result->sign = combined;
    } else if (size == 2) {
        result = NodeBuilder::Operator(NodeType::Plus, line);
        Node_Object *a = EntryAt(determinant, 0, 0);
        Node_Object *b = EntryAt(determinant, 0, 1);
        Node_Object *c = EntryAt(determinant, 1, 0);
        Node_Object *d = EntryAt(determinant, 1, 1);
        AppendNode(result, EntryProduct(a, d, line));
        AppendNode(result, EntryProduct(b, c, line))->sign = '-';
        ReplaceSubtree(determinant, result);
    } else {
        result = ExpandDeterminantByTopRow(determinant);
        ReplaceSubtree(determinant, result);
    }
    determinant = result;
    if (size <= 2) {
        step.Record(result, [size, result](Explanation &text) {
            if (size == 1)
                ExplanationMatrix::DeterminantOfOne(text, result);
            else
                ExplanationMatrix::DeterminantOfTwo(text, result);
        });
        return RuleOutcome::Went(true);
    }
    // One step per term; at every view but All a zero element gets the short text.
    std::vector<Node_Object *> terms;
    for (Node_Object *term = result->firstChild; term; term = term->next)
        terms.push_back(term);
    const bool shortZeros = context.problem->VisibilityLevel() != kVisibilityAll;
    RecordEachStep(context, step, rule, terms, [&terms, shortZeros](Explanation &text, size_t k) {
        const bool zero = shortZeros && IsZero(terms[k]->firstChild);
        ExplanationMatrix::DeterminantByRow(text, static_cast<int>(k) + 1, zero, terms[k]);
    });
    return RuleOutcome::Went(true);
}

} // namespace

Node_Object *SimplifyDeterminant(NodeSimplifier &simplifier, Node_Object *node)
{
    return RunStagedMachine(*simplifier.context, node, NodeType::MatrixDet, kLastDeterminantStage,
                            [&simplifier](int stage, Node_Object *&determinant) {
                                switch (stage) {
                                case 0: // |a b; c d| → a·d − b·c, larger by the top row
                                    simplifier.context->TakeOutcome(
                                        EvaluateDeterminant(simplifier, determinant));
                                    break;
                                default:
                                    break;
                                }
                            });
}

Node_Object *ExpandDeterminantByTopRow(const Node_Object *determinant)
{
    Tree_Object *line = determinant->owner;
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    for (int c = 0; c < ColumnCount(determinant); ++c) {
        Node_Object *product = AppendNode(sum, NodeBuilder::Operator(NodeType::Multiply, line));
        AppendNode(product, DetachedCopyOf(EntryAt(determinant, 0, c), line));
        AppendNode(product, CopyRows(determinant, 1, c, true, line));
        product->sign = c % 2 == 0 ? '+' : '-';
        product->mark = NodeMark::ShowAsBuilt;
    }
    return sum;
}
