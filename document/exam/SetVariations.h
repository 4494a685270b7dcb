// The variations of set answers: interval brackets, added and removed intervals and elements, the
// filled empty set.
#pragma once

class Node_Object;
class Tree_Object;

// Interval bracket kinds: 0 "(" ")", 1 "[" "]", 2 "(" "]", 3 "[" ")". A
// kind closes its lower side when it is 1 or 3 and its upper side when it
// is 1 or 2; no variation closes a side whose bound is infinite.
namespace SetVariations {

// A new empty bracket of the kind; null for another kind.
Node_Object *MakeIntervalBracket(int kind, Tree_Object *owner);
// The kind of an interval's brackets.
int IntervalKind(const Node_Object *interval);
// A copy of the interval with another allowed bracket kind; a plain copy
// when no other kind is allowed ((-∞, ∞) stays open on both sides).
Node_Object *ChangeIntervalBrackets(Node_Object *interval);

// Each acts on node of the variant, whose root may change (root follows).
// {a, b} → {a, b, n}
void AddElement(Node_Object *list, int spread, bool realArithmetic);
// The element at index goes, with one comma beside it.
void RemoveElement(Node_Object *list, int index);
// P = I → P = I ∪ J, J between two drawn numbers.
void AddInterval(Node_Object *&root, int spread, bool realArithmetic);
// I1 ∪ I2 → I1 or I2.
void RemoveInterval(Node_Object *setPart);
// The interval with other brackets.
void ChangeBrackets(Node_Object *&root, Node_Object *interval);
// ∅ → {p} or {p, q}, when the empty set is the whole variant.
void FillEmptySet(Node_Object *&root, Node_Object *node, int spread, bool realArithmetic);

} // namespace SetVariations
