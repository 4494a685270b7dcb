// The rule object of like factors: it makes negative bases under powers like and matches like terms
// and bases.
#pragma once

class NodeSimplifier;
class Node_Object;
class StepContext;

// Holds the pass's context for the rules of like factors: negative bases made like, like terms and
// like bases matched; the rules keep no other state between calls.
class LikeFactorRules
{
public:
    // Inline: a rule set is made for every pass and every private one.
    explicit LikeFactorRules(StepContext *context) : context(context) {}

    StepContext *context; // not owned; may be null outside a pass
};

// Compares two expressions up to the order of terms and factors and up to
// sign. equal: they are like; rewrite: they are like, but b is written
// differently (order or sign), so making them literally alike needs a
// rewrite. b's factorFlag tells afterwards whether b, its own sign
// character left aside, has the value of a with a's sign character left
// aside (true) or its negation (false). mode 1 compares terms (a leading
// number of a product is ignored), mode 0 factors or whole expressions.
// A missing node leaves both results as they were.
void MatchFactors(const Node_Object *a, Node_Object *b, int mode, bool &equal, bool &rewrite);

// The comparison of two terms of a sum: like terms (equal up to their
// numerical coefficients). When they are like but written differently,
// second is rewritten into first's literal part times its own coefficient,
// with the same value; second follows the rewritten term.
void MatchLikeTerms(LikeFactorRules &rules, Node_Object *&second, const Node_Object *first,
                    bool &equal, bool &rewrite);
// The comparison of two factors of a product: like factors (the same base).
// When they are like but written differently, second's base is rewritten
// into first's, with the same value; second follows the rewritten factor.
void MatchLikeBases(LikeFactorRules &rules, Node_Object *&second, const Node_Object *first,
                    bool &equal, bool &rewrite);

// Every node of the subtree has a class that a copy is made in: a copy of
// it reads as the subtree itself, so a question asked of a copy can be
// asked of the subtree where it stands.
bool CopiesWhole(const Node_Object *node);

// The verdicts of MatchLikeTerms and MatchLikeBases (equal) without their
// rewrites: second is compared where it stands, not on a copy, and its
// comparison flags (factorFlag, factorMark) read afterwards as before.
// second must be CopiesWhole.
bool LikeTermsMatch(const Node_Object *first, const Node_Object *second);
bool LikeBasesMatch(const Node_Object *first, const Node_Object *second);
// MatchFactors's verdicts for the pairs (a[i], b[i]), in that order and
// stopping at the first that is not equal, on b where it stands; b's
// comparison flags read afterwards as before. True when all are equal.
// Each b[i] must be CopiesWhole.
bool FactorsMatchInPlace(const Node_Object *const a[], const Node_Object *const b[], int count);

// x·y + 3y·x: the terms of a sum (or factors of a product) that are like are
// linked group by group through groupNext; a member written differently
// from its group's first member is rewritten into that form, as one step
// (y·x → x·y, (−e)^(2n) → e^(2n), (−e)^(2n−1) → −e^(2n−1)). changed is set
// when a member was rewritten; the groups stay linked for the next stages.
Node_Object *MakeLikeFactors(NodeSimplifier &simplifier, Node_Object *node, bool &changed);
