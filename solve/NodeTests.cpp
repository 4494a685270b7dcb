// Where the variables to solve for occur in a tree, whether a line is an inequality, and whether it
// is solved for them.
#include "solve/NodeTests.h"

#include "expr/Node_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/LikeFactorRules.h"
#include "simplify/LogTrigRules.h"
#include "simplify/NodeValues.h"
#include "simplify/TreeContent.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// The flags of one occurrence, each from its own walk up the tree.
void MarkOccurrence(Node_Object *leaf, VariableLocation &location)
{
    location.found = true;
    location.node = leaf;
    const Node_Object *nearestPower = nullptr;
    // The climb goes on to the root of the tree and does not stop at the node the search began
    // with, so a power or radical above the searched part sets the flags too.
    for (const Node_Object *up = leaf->parent; up; up = up->parent) {
        if (up->type == NodeType::Power) {
            location.underPower = true;
            // The first power met on the way up is the innermost one, and its base decides below
            // whether the exponent test runs at all.
            if (!nearestPower)
                nearestPower = up;
        }
        if (IsRadicalForm(up))
            location.underRadical = true;
    }
    // An exponent of e is the variable of an exponential, which the solver
    // treats as plain.
    if (!nearestPower || !IsConstantE(nearestPower->firstChild)) {
        // For e^x the whole exponent walk is skipped and inExponent stays false. underPower was
        // set above all the same, so VariableOccursPlainly still answers false for e^x.
        for (const Node_Object *n = leaf; n && n->parent; n = n->parent) {
            // The exponent or index is the last child; the second test keeps a node that is both
            // first and last child, such as the radicand of a root without an index, from counting
            // as one.
            if ((n->parent->type == NodeType::Power || n->parent->type == NodeType::Root) &&
                n->parent->lastChild == n && n->parent->firstChild != n) {
                location.inExponent = true;
                break;
            }
        }
    }
    for (const Node_Object *n = leaf; n && n->parent; n = n->parent) {
        // A child of a fraction without a successor is its last part. The test is repeated at each
        // level, so in 1/(x + 1) it is the sum, reached from x, that matches.
        if (n->parent->type == NodeType::Dive && !n->next) {
            location.inDenominator = true;
            break;
        }
    }
}

} // namespace

// Returns the zero-based position of the first equal item, or -1. For "x,y" and "y" the first item
// ends at 1 and differs, the second runs from 2 to 3 and gives 1. Items are compared as they
// stand: case counts, and a space after a comma belongs to the item.
int IndexInCommaList(const QString &list, const QString &name)
{
    // The solving stages ask this of every literal they pass: the items are
    // compared where they stand in the text instead of split into a list,
    // one character at a time, and an item of another length is passed over
    // without a comparison.
    const QChar *const text = list.constData();
    const QChar *const wanted = name.constData();
    const int size = list.size();
    const int length = name.size();
    int index = 0;
    int start = 0;
    for (;;) {
        int end = start;
        while (end < size && text[end] != QLatin1Char(','))
            ++end;
        if (end - start == length &&
            std::equal(text + start, text + end, wanted,
                       [](QChar a, QChar b) { return a.unicode() == b.unicode(); }))
            return index;
        // An item that ends at the end of the text was the last one. Testing this after the
        // comparison is what lets the last item match.
        if (end >= size)
            return -1;
        start = end + 1;
        ++index;
    }
}

bool NameInCommaList(const QString &list, const QString &name)
{
    return IndexInCommaList(list, name) >= 0;
}

// Gives the name under which a literal is looked up. With names "x", the literal x1 yields "x";
// with names "x1,y" it yields "x1", because the full text is tried first. The result need not be
// in names, so callers test it again.
QString VariableName(const Literal_Object *literal, const QString &names)
{
    // A letter the user gave a subscript (a12, x1) is a variable of its own
    // when it is one of the names solved for.
    const QString text = literal->Text();
    if (NameInCommaList(names, text))
        return text;
    // The numbered roots x1 and x2 of the quadratic formula are still x: a
    // root line must not be solved again as an equation in another name.
    bool numbered = !literal->subscript.isEmpty() && !literal->head.isEmpty();
    // A single character that is no digit keeps the full text, so a subscript such as n or 1a
    // makes a name of its own.
    for (const QChar c : literal->subscript)
        numbered = numbered && c.isDigit();
    return numbered ? literal->head : text;
}

// Depth-first search that ends at the first hit. Names are compared whole through VariableName, so
// a literal x2 counts as an occurrence of x unless x2 is itself in the list.
bool ContainsVariable(const StepContext *context, const QString &names, const Node_Object *node)
{
    if (!node)
        return false;
    if (node->type == NodeType::Literal)
        return NameInCommaList(names,
                               VariableName(static_cast<const Literal_Object *>(node), names));
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsVariable(context, names, child))
            return true;
    }
    return false;
}

// Combines all occurrences below the node: a place flag is set when at least one of them stands in
// such a place, so different flags may stem from different occurrences. node ends up as the last
// occurrence in child order.
void LocateVariable(const StepContext *context, const QString &names, Node_Object *node,
                    VariableLocation &location)
{
    location = VariableLocation();
    if (!node)
        return;
    if (!node->firstChild) {
        if (node->type == NodeType::Literal &&
            NameInCommaList(names, VariableName(static_cast<Literal_Object *>(node), names)))
            MarkOccurrence(node, location);
        return;
    }
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        // Each child gets a record of its own because the recursive call resets the one it is
        // given; passing location down would lose what earlier children reported.
        VariableLocation inChild;
        LocateVariable(context, names, child, inChild);
        location.found |= inChild.found;
        location.underPower |= inChild.underPower;
        location.underRadical |= inChild.underRadical;
        location.inExponent |= inChild.inExponent;
        location.inDenominator |= inChild.inDenominator;
        if (inChild.node)
            location.node = inChild.node;
    }
}

// True when no occurrence stands under a power or radical, in an exponent or in a denominator: 2x
// + 3 passes, x^2 and 1/x do not. An expression without the variable passes as well, so true does
// not prove that the variable is there.
bool VariableOccursPlainly(const StepContext *context, const QString &names, Node_Object *node)
{
    VariableLocation location;
    LocateVariable(context, names, node, location);
    if (!location.found)
        return true;
    return !location.underPower && !location.underRadical && !location.inExponent &&
           !location.inDenominator;
}

bool IsRadicalForm(const Node_Object *node)
{
    if (IsType(node, NodeType::Root))
        return true;
    // A power whose exponent is a fraction, such as x^(1/2), counts as a radical too. The
    // numerator and denominator are not looked at, so x^(2/3) also qualifies.
    return IsType(node, NodeType::Power) && IsType(node->lastChild, NodeType::Dive);
}

// A relation is solved when its left side is a bare literal among the variables and its right side
// is free of all of them. With variables "x,y", x = 3 passes but x = y + 1 does not, since y is
// still sought.
bool IsSolvedForVariable(const QString &variables, const Node_Object *node,
                         const StepContext *context)
{
    if (!node)
        return false;
    if (node->Category() == NodeCategory::Relation) {
        const Node_Object *left = node->firstChild;
        const Node_Object *right = node->lastChild;
        if (!left)
            return false;
        ExplanationTargetGuard guard(context);
        return Node_Object::IsBareLiteral(left) && ContainsVariable(context, variables, left) &&
               !ContainsVariable(context, variables, right);
    }
    if (node->type != NodeType::Forest || !node->firstChild)
        return false;
    // A system is solved when each line is; the recursion applies the same test to a system nested
    // in a line. An empty system was turned away above.
    for (const Node_Object *line = node->firstChild; line; line = line->next) {
        if (!IsSolvedForVariable(variables, line, context))
            return false;
    }
    return true;
}

// A system passes when each of its lines does; anything else is tested as one expression. An empty
// system passes here, unlike in IsSolvedForVariable, and lines without the variable do not fail
// the test.
bool LinesPassVariableTest(const StepContext *context, Node_Object *node, const QString &variable)
{
    if (!node)
        return false;
    ExplanationTargetGuard guard(context);
    if (node->type != NodeType::Forest)
        return VariableOccursPlainly(context, variable, node);
    for (Node_Object *line = node->firstChild; line; line = line->next) {
        if (!VariableOccursPlainly(context, variable, line))
            return false;
    }
    return true;
}

// Like ContainsVariable, but also reports which name matched first in child order. found receives
// the looked-up name, so x1 reports "x" when names holds just x, and it is left untouched when the
// answer is false.
bool ContainsVariableName(const StepContext *context, const QString &names, const Node_Object *node,
                          QString &found)
{
    if (!node)
        return false;
    if (node->type == NodeType::Literal) {
        const QString text = VariableName(static_cast<const Literal_Object *>(node), names);
        if (!NameInCommaList(names, text))
            return false;
        found = text;
        return true;
    }
    for (const Node_Object *child = node->firstChild; child; child = child->next) {
        if (ContainsVariableName(context, names, child, found))
            return true;
    }
    return false;
}

// With several occurrences this is the last one in child order, not the first; null when there is
// none. The node still belongs to its tree.
Node_Object *LocateVariableNode(const StepContext *context, Node_Object *node, const QString &names)
{
    VariableLocation location;
    LocateVariable(context, names, node, location);
    return location.node;
}

// name serves here both as the list and as the wanted result, so it has to be a single name: with
// "x,y" a literal x would yield "x", which differs from the whole text. The numbered root x1
// passes for x, while -x fails on its sign.
bool IsPlusLiteralNamed(const Node_Object *node, const QString &name)
{
    return IsType(node, NodeType::Literal) && node->sign == '+' &&
           VariableName(static_cast<const Literal_Object *>(node), name) == name;
}

// One side being the plain variable is enough and the other side is not examined, so x = x + 1
// passes. IsIsolatedForm is the stricter test.
bool IsVariableNamed(const Node_Object *relation, const QString &name)
{
    return relation && (IsPlusLiteralNamed(relation->firstChild, name) ||
                        IsPlusLiteralNamed(relation->lastChild, name));
}

bool IsIsolatedForm(const Node_Object *relation, const StepContext *context, const QString &name)
{
    if (!relation || relation->childCount != 2)
        return false;
    // The variable may be isolated on either side, so 3 = x counts as well as x = 3, provided the
    // opposite side is free of it.
    const Node_Object *left = relation->firstChild;
    const Node_Object *right = relation->lastChild;
    if (IsPlusLiteralNamed(left, name) && !ContainsVariable(context, name, right))
        return true;
    if (IsPlusLiteralNamed(right, name) && !ContainsVariable(context, name, left))
        return true;
    // A trigonometric function applied directly to the variable also counts, as in sin(x) = 1/2,
    // but just on the left side; sin(2x) fails because its argument is no bare literal.
    return IsType(left, NodeType::Trig) && IsPlusLiteralNamed(left->firstChild, name) &&
           !ContainsVariable(context, name, right);
}

bool IsReciprocalEquation(const Node_Object *relation)
{
    if (!relation)
        return false;
    // Both sides must be fractions with numerator one, as in 1/x = 1/5. The denominators are not
    // examined, so the variable need not occur in them.
    for (const Node_Object *side : {relation->firstChild, relation->lastChild}) {
        if (!IsType(side, NodeType::Dive) || !IsOne(side->firstChild))
            return false;
    }
    return true;
}

namespace {

// Direction is swapped and strictness kept: an expression that may be zero may still be zero after
// negation.
KnownSign Negated(KnownSign sign)
{
    switch (sign) {
    case KnownSign::Positive:
        return KnownSign::Negative;
    case KnownSign::NonNegative:
        return KnownSign::NonPositive;
    case KnownSign::Negative:
        return KnownSign::Positive;
    case KnownSign::NonPositive:
        return KnownSign::NonNegative;
    case KnownSign::Unknown:
        break;
    }
    return KnownSign::Unknown;
}

bool IsAtLeastZero(KnownSign sign)
{
    return sign == KnownSign::Positive || sign == KnownSign::NonNegative;
}

bool IsAtMostZero(KnownSign sign)
{
    return sign == KnownSign::Negative || sign == KnownSign::NonPositive;
}

// A sum of terms that are all at least zero is positive once one of them
// is; likewise below zero.
KnownSign SignOfSum(KnownSign sum, KnownSign term)
{
    // Takes x^2 + 3 as NonNegative and Positive, which gives Positive. Terms pulling in opposite
    // directions, as in x^2 - 3, match neither test and end as Unknown, because the sizes are not
    // compared.
    if (IsAtLeastZero(sum) && IsAtLeastZero(term))
        return sum == KnownSign::Positive || term == KnownSign::Positive ? KnownSign::Positive
                                                                         : KnownSign::NonNegative;
    if (IsAtMostZero(sum) && IsAtMostZero(term))
        return sum == KnownSign::Negative || term == KnownSign::Negative ? KnownSign::Negative
                                                                         : KnownSign::NonPositive;
    return KnownSign::Unknown;
}

KnownSign SignOfProduct(KnownSign product, KnownSign factor)
{
    if (product == KnownSign::Unknown || factor == KnownSign::Unknown)
        return KnownSign::Unknown;
    // Unknown has been excluded above, so each operand is either at least or at most zero and one
    // predicate tells the two directions apart. NonNegative times Negative gives NonPositive: a
    // factor that may be zero takes the strictness from the product.
    const bool negative = IsAtMostZero(product) != IsAtMostZero(factor);
    const bool strict = HasStrictSign(product) && HasStrictSign(factor);
    if (negative)
        return strict ? KnownSign::Negative : KnownSign::NonPositive;
    return strict ? KnownSign::Positive : KnownSign::NonNegative;
}

// The signs of a sum's terms or a product's factors combined in order.
KnownSign SignOfChildren(const StepContext *context, const QString &names, const Node_Object *node,
                         KnownSign (*combine)(KnownSign, KnownSign))
{
    // Starts from the first child, as no KnownSign stands for an empty sum or product; without
    // children the null child yields Unknown. Both combining functions keep Unknown once it
    // appears, so one undecided child leaves the whole undecided.
    KnownSign sign = SignOfExpression(context, names, node->firstChild);
    for (const Node_Object *child = node->firstChild ? node->firstChild->next : nullptr; child;
         child = child->next)
        sign = combine(sign, SignOfExpression(context, names, child));
    return sign;
}

// The sign of the node without its own sign character.
KnownSign UnsignedSign(const StepContext *context, const QString &names, const Node_Object *node)
{
    // Without the variable the value itself decides, but it must be numeric: another letter, such
    // as a parameter a, could have either sign.
    if (!ContainsVariable(context, names, node)) {
        // Numbers under radicals count: 2 - ∛12 is negative.
        if (!IsNumericTree(node, true))
            return KnownSign::Unknown;
        const double value = const_cast<Node_Object *>(node)->Evaluate(QString(), 0.0);
        // Zero has no KnownSign of its own and a failed evaluation proves nothing, so both count
        // as Unknown.
        if (!std::isfinite(value) || value == 0.0)
            return KnownSign::Unknown;
        return value > 0.0 ? KnownSign::Positive : KnownSign::Negative;
    }
    switch (node->type) {
    case NodeType::Abs:
        return KnownSign::NonNegative;
    case NodeType::Parenthesis:
        return node->firstChild ? SignOfExpression(context, names, node->firstChild)
                                : KnownSign::Unknown;
    case NodeType::Power: {
        // The parity rules need a whole exponent written as a number with a plus sign. x^2 is then
        // NonNegative, while an odd power takes the sign of its base: (x^2 + 1)^3 is Positive, x^3
        // is Unknown.
        const Node_Object *exponent = node->lastChild;
        if (!IsValue(exponent) || exponent->sign != '+' || !IsWholeNumber(ValueOf(exponent)))
            return KnownSign::Unknown;
        if (IsEvenPositiveNumber(exponent))
            return KnownSign::NonNegative;
        return SignOfExpression(context, names, node->firstChild);
    }
    case NodeType::Plus:
        return SignOfChildren(context, names, node, SignOfSum);
    case NodeType::Multiply:
        return SignOfChildren(context, names, node, SignOfProduct);
    // A bare variable ends here, since nothing is known of its sign; so do fractions and radicals
    // that contain it.
    default:
        return KnownSign::Unknown;
    }
}

} // namespace

// The node's own minus is applied last: for -(x^2 + 1) the sum is Positive and the result
// Negative. UnsignedSign calls back here for children, so each level accounts for its own sign
// character.
KnownSign SignOfExpression(const StepContext *context, const QString &names,
                           const Node_Object *node)
{
    if (!node)
        return KnownSign::Unknown;
    const KnownSign sign = UnsignedSign(context, names, node);
    return node->sign == '-' ? Negated(sign) : sign;
}

// Tells whether zero is ruled out: NonNegative and NonPositive still allow it, and Unknown
// promises nothing.
bool HasStrictSign(KnownSign sign)
{
    return sign == KnownSign::Positive || sign == KnownSign::Negative;
}

// Children are checked first, so a function nested deeply in other nodes is found too; then the
// argument of the node itself is searched. x * sin(2) passes, sin(x + 1) does not, and null
// passes.
bool NoVariableInsideTrig(const StepContext *context, Node_Object *node, const QString &names)
{
    if (!node)
        return true;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        if (!NoVariableInsideTrig(context, child, names))
            return false;
    }
    if (node->type != NodeType::Trig)
        return true;
    VariableLocation location;
    LocateVariable(context, names, node->firstChild, location);
    return !location.found;
}

// Sets one flag per term in child order, the order SideTerms also gives, so flags and terms can be
// paired by index. For 2x + 3 + x the flags are true, false, true, with is 2 and without is 1. In
// where just the four place flags are written, not found or node.
void MarkTermsWithVariable(const StepContext *context, const QString &names, Node_Object *side,
                           TermMarks &marks, VariableLocation &where)
{
    marks = TermMarks();
    const auto addPlaces = [&where](const VariableLocation &term) {
        where.underPower |= term.underPower;
        where.underRadical |= term.underRadical;
        where.inExponent |= term.inExponent;
        where.inDenominator |= term.inDenominator;
    };
    // A side that is no sum counts as one term, even a 0. Its places are added to what where
    // already holds, whereas the sum branch clears them first, so a caller wanting this side alone
    // passes a fresh record.
    if (!IsType(side, NodeType::Plus)) {
        VariableLocation term;
        LocateVariable(context, names, side, term);
        addPlaces(term);
        marks.flags.push_back(term.found);
        (term.found ? marks.with : marks.without) = 1;
        return;
    }
    where.underPower = where.underRadical = where.inExponent = where.inDenominator = false;
    for (Node_Object *child = side->firstChild; child; child = child->next) {
        VariableLocation term;
        LocateVariable(context, names, child, term);
        addPlaces(term);
        marks.flags.push_back(term.found);
        if (term.found)
            ++marks.with;
    }
    marks.without = side->childCount - marks.with;
}

// Each side is marked with its own place record and the two are merged afterwards. One shared
// record would lose the left side's flags when the right side is a sum, because that branch clears
// them. places.found and places.node are not filled in.
void MarkRelationTerms(const StepContext *context, const QString &names, Node_Object *relation,
                       TermMarks &left, TermMarks &right, VariableLocation &places)
{
    VariableLocation leftPlaces;
    VariableLocation rightPlaces;
    MarkTermsWithVariable(context, names, relation->firstChild, left, leftPlaces);
    MarkTermsWithVariable(context, names, relation->lastChild, right, rightPlaces);
    places = VariableLocation();
    places.underPower = leftPlaces.underPower || rightPlaces.underPower;
    places.underRadical = leftPlaces.underRadical || rightPlaces.underRadical;
    places.inExponent = leftPlaces.inExponent || rightPlaces.inExponent;
    places.inDenominator = leftPlaces.inDenominator || rightPlaces.inDenominator;
}

// A side that is just 0 has no terms to move and counts as 0, but a zero standing inside a sum is
// counted with the others: x + 0 gives 2.
int CountSideTerms(const Node_Object *side)
{
    if (IsType(side, NodeType::Plus))
        return side->childCount;
    if (!side || IsZero(side))
        return 0;
    return 1;
}

namespace {

// Serves both SideTerms overloads, whatever list they fill. The pointers refer to nodes still in
// the tree, so a caller may move terms while walking the list but must not use an entry after
// deleting its node.
template <typename List>
void AppendSideTerms(Node_Object *side, List &terms)
{
    if (IsType(side, NodeType::Plus)) {
        for (Node_Object *term = side->firstChild; term; term = term->next)
            terms.push_back(term);
    } else if (side) {
        terms.push_back(side);
    }
}

} // namespace

std::vector<Node_Object *> SideTerms(Node_Object *side)
{
    std::vector<Node_Object *> terms;
    if (IsType(side, NodeType::Plus))
        terms.reserve(static_cast<size_t>(std::max(side->childCount, 0)));
    AppendSideTerms(side, terms);
    return terms;
}

void SideTerms(Node_Object *side, SideTermList &terms)
{
    // Terms are added behind what the list already holds; it is not cleared first.
    AppendSideTerms(side, terms);
}

// Marks each term as a candidate whether or not it contains a variable. For x + 2 = 0 the left
// side gets with 2 and two flags, the right side with 0 and still one flag, so a lone 0 also has
// an entry to pair with its single term from SideTerms.
void MarkAllCandidates(const Node_Object *relation, TermMarks &left, TermMarks &right)
{
    const auto markAll = [](const Node_Object *side, TermMarks &marks) {
        marks = TermMarks();
        marks.with = CountSideTerms(side);
        marks.flags.assign(static_cast<size_t>(std::max(marks.with, 1)), true);
    };
    markAll(relation ? relation->firstChild : nullptr, left);
    markAll(relation ? relation->lastChild : nullptr, right);
}

bool SameValueFactors(const Node_Object *a, const Node_Object *b)
{
    if (!a || !b)
        return false;
    bool equal = false;
    bool rewrite = false;
    // The comparison reports the sign relation in b's factor flag; b is
    // otherwise left as it was.
    Node_Object *compared = const_cast<Node_Object *>(b);
    // MatchFactors writes its answer into b's factorFlag, so the flag is saved here and put back
    // below; b is const to the caller and has to look untouched afterwards.
    const bool savedFlag = compared->factorFlag;
    MatchFactors(a, compared, 0, equal, rewrite);
    // The flag must be read before it is restored. The values agree when the flag is set and both
    // signs are alike, or when it is clear and the signs differ; in the two mixed cases the
    // factors match but the values are opposite.
    const bool sameValue = compared->factorFlag == (a->sign == b->sign);
    compared->factorFlag = savedFlag;
    return equal && sameValue;
}
