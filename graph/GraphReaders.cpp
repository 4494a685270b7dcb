// Numbers read off relations in graphable form: coefficients, constants, shifts, degrees.
#include "graph/GraphReaders.h"

#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "simplify/NodeValues.h"

#include <QString>

#include <cmath>

namespace {

// Steps inside one pair of brackets and folds a minus before them into negated, which the caller
// must set beforehand. A sign on the content itself stays there, and anything else, null included,
// comes back as it is.
Node_Object *ThroughParenthesis(Node_Object *node, bool &negated)
{
    if (node && node->type == NodeType::Parenthesis && node->firstChild) {
        // The comparison works as an exclusive or, so the minus signs of two brackets met in turn
        // cancel.
        negated = negated != (node->sign == '-');
        return node->firstChild;
    }
    return node;
}

// Strips nested brackets as long as each holds a single child. Their signs are dropped, so a
// caller that needs one must read it from the node it passed in.
Node_Object *Unbracketed(Node_Object *node)
{
    while (node && node->type == NodeType::Parenthesis && node->childCount == 1)
        node = node->firstChild;
    return node;
}

} // namespace

double PlainValue(Node_Object *node)
{
    // A missing node gives NaN as well, so callers need only one test for "no number here".
    return node ? node->EvaluateSigned(QString(), 0) : std::nan("");
}

bool IsLetterNamed(const Node_Object *node, const QString &name)
{
    return node && node->type == NodeType::Literal && node->sign == '+' &&
           const_cast<Node_Object *>(node)->String() == name;
}

double TermCoefficient(Node_Object *term)
{
    if (!term)
        return -1;
    // The term's sign and its first factor are read apart and multiplied: a negative product with
    // first factor 2 gives -1 · 2 = -2.
    double c = term->sign == '-' ? -1 : 1;
    if (term->type == NodeType::Multiply && term->firstChild) {
        bool negated = false;
        Node_Object *first = ThroughParenthesis(term->firstChild, negated);
        const double v = PlainValue(first);
        // A first factor holding a letter evaluates to NaN, which leaves the sign alone as the
        // coefficient.
        if (!std::isnan(v))
            c *= negated ? -v : v;
    }
    return c;
}

double ConstantTerm(Node_Object *node)
{
    if (!node || node->type != NodeType::Plus || !node->lastChild)
        return 0;
    // Only the last term is looked at, so the constant must already stand at the end of the sum: x
    // + 3 gives 3, 3 + x gives 0.
    const double v = PlainValue(node->lastChild);
    return std::isnan(v) ? 0 : v;
}

namespace {

// What ConstantValue reads: a number, or a fraction of two numbers.
bool IsConstant(Node_Object *node)
{
    // Must accept the same shapes as ConstantValue, whose fallback of 1 cannot be told from a real
    // 1.
    return IsNumber(node) || (node && node->type == NodeType::Dive && node->childCount == 2 &&
                              IsNumber(node->firstChild) && IsNumber(node->lastChild));
}

} // namespace

double ConstantValue(Node_Object *node)
{
    if (IsNumber(node))
        return PlainValue(node);
    if (node && node->type == NodeType::Dive && node->childCount == 2 &&
        IsNumber(node->firstChild) && IsNumber(node->lastChild)) {
        // The two parts bring only their own signs; the minus before the whole fraction is applied
        // afterwards.
        const double v = PlainValue(node->firstChild) / PlainValue(node->lastChild);
        return node->sign == '-' ? -v : v;
    }
    return 1;
}

void SquareShift(Node_Object *term, bool useLastFactor, double &shift)
{
    if (!term)
        return;
    bool negated = false;
    Node_Object *power = term;
    // A term that is not itself a power is searched at one end only. The exponent is not examined,
    // so the caller must already know that the term is a square.
    if (term->type != NodeType::Power)
        power = ThroughParenthesis(useLastFactor ? term->lastChild : term->firstChild, negated);
    if (!power || power->type != NodeType::Power || !power->firstChild) {
        shift = 0;
        return;
    }
    // (x - h)^2: the content of the base's brackets.
    Node_Object *content = ThroughParenthesis(power->firstChild, negated);
    if (!content) {
        shift = 0;
        return;
    }
    if (content->type != NodeType::Plus || !content->lastChild)
        return; // a bare letter, or k·x: no shift of its own
    // A constant may carry its minus on its brackets: x - (3) has d = 3, and the flip at the end
    // turns -3 into 3.
    Node_Object *last = ThroughParenthesis(content->lastChild, negated);
    double k = 1;
    Node_Object *first = content->firstChild;
    if (first && first->type == NodeType::Multiply && IsNumber(first->firstChild))
        k = PlainValue(first->firstChild);
    const double d = PlainValue(last);
    // A last term with a letter gives no number and k = 0 cannot be divided by; both leave the
    // caller's shift in place.
    if (std::isnan(d) || k == 0)
        return;
    // For (2·x - 6)^2, k is 2 and d is -6, so the shift is 3.
    shift = -d / k;
    if (negated)
        shift = -shift;
}

double SquareDenominatorRoot(Node_Object *term)
{
    // x^2/9 gives 3. A denominator that is no constant reads as 1, and so does its root.
    if (term && term->type == NodeType::Dive && term->lastChild)
        return std::sqrt(ConstantValue(term->lastChild));
    return 1;
}

void DegreeAndLeadingCoefficient(Node_Object *node, int &degree, double &lead)
{
    node = Unbracketed(node);
    if (!node)
        return;
    switch (node->type) {
    case NodeType::Literal: // x: degree 1, coefficient 1
        degree = 1;
        lead = 1;
        return;
    case NodeType::Value: // a number: degree 0, coefficient 0
        degree = 0;
        lead = 0;
        return;
    case NodeType::Power: { // b^n, n a number
        Node_Object *exponent = node->lastChild;
        Node_Object *base = Unbracketed(node->firstChild);
        if (!IsNumber(exponent) || !base || node->childCount != 2)
            return;
        const double n = PlainValue(exponent);
        // lead stays as it came in, which lets a product hand down the constant it has gathered so
        // far.
        if (base->type == NodeType::Literal) {
            degree = int(n);
        } else if (base->type == NodeType::Plus || base->type == NodeType::Multiply) {
            int d = 0;
            double c = lead;
            // (2·x + 1)^3 finds d = 1 and c = 2 for the base, hence degree 3 and leading
            // coefficient 8.
            DegreeAndLeadingCoefficient(base, d, c);
            degree = int(d * n);
            lead = std::pow(c, n);
        }
        return;
    }
    case NodeType::Multiply: { // the factors' degrees added, constants before them multiplied in
        int total = 0;
        double c = lead;
        // A constant is not counted at its own turn but at the factor right after it: in 3·x^2·x
        // the 3 is taken at x^2, the degrees add to 2 + 1, and the result is degree 3 with
        // coefficient 3.
        for (Node_Object *f = node->firstChild; f; f = f->next) {
            Node_Object *g = Unbracketed(f);
            if (!g)
                continue;
            // A number, or a fraction of numbers (a typed 0.5 is graphed as 5/10).
            const bool afterConstant = f->previous && IsConstant(f->previous);
            if (g->type == NodeType::Literal) {
                if (afterConstant)
                    c *= ConstantValue(f->previous);
                if (node->sign == '-')
                    c = -c;
                total += 1;
            } else if (g->type == NodeType::Power || g->type == NodeType::Plus ||
                       g->type == NodeType::Multiply) {
                if (afterConstant)
                    c *= ConstantValue(f->previous);
                int d = 0;
                DegreeAndLeadingCoefficient(g, d, c);
                total += d;
            }
        }
        degree = total;
        lead = c;
        return;
    }
    case NodeType::Plus: { // the term of the highest degree decides, the first on ties
        // Starting below 0 lets a constant term count as degree 0, while a sum without readable
        // terms leaves the results untouched.
        int best = -1;
        double bestLead = lead;
        for (Node_Object *t = node->firstChild; t; t = t->next) {
            Node_Object *g = Unbracketed(t);
            // A bare letter is handled here because the recursive call would give it coefficient 1
            // whatever the term's sign.
            if (g && g->type == NodeType::Literal) {
                if (best < 1) {
                    best = 1;
                    bestLead = t->sign == '-' ? -1 : 1;
                }
                continue;
            }
            int d = 0;
            // Each term starts afresh from 1, so that no coefficient leaks into the next term.
            double c = 1;
            DegreeAndLeadingCoefficient(t, d, c);
            if (d > best) {
                best = d;
                bestLead = c;
            }
        }
        if (best >= 0) {
            degree = best;
            lead = bestLead;
        }
        return;
    }
    // Other shapes leave degree and lead as the caller set them.
    default:
        return;
    }
}
