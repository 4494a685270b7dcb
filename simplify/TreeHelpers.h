// Restructuring around a rewrite: tidying and bracketing, wrapping and unwrapping, copies, done
// flags, private passes, numbers.
#pragma once

#include <QString>

#include <memory>

class Node_Object;
class StepContext;
enum class StepPurpose : int;
class Tree_Object;

// --- Tidying and bracketing ----------------------------------------------
// The post-edit tidy of the node's line for the node (brackets around single
// operands removed, signs merged, needed brackets restored; keepBrackets
// keeps the brackets as typed); returns what stands in the node's place.
Node_Object *TidyNode(Node_Object *node, bool keepBrackets);
// The same; sets changed when the tidy changed the tree, and leaves it as
// it is otherwise.
Node_Object *TidyNode(Node_Object *node, bool keepBrackets, bool &changed);
// Puts in, children first, the brackets that the layout needs: function
// arguments, sums in sums and products, negative factors, bases of powers.
void NormalizeTree(StepContext *context, Node_Object *&root);
// A round bracket takes the node's place with the node inside; a sum under
// a sum hands its sign to the bracket. node receives the bracket.
void WrapInParentheses(Node_Object *&node);
// The node's children take its place in order; the node alone is deleted.
// Returns the node that followed it.
Node_Object *UnwrapNode(Node_Object *node);
// The first child moves after the second.
void SwapSides(Node_Object *node);
// The node leaves its parent and is deleted with its subtree; its line
// forgets every reference into it (cursor, selection).
void RemoveSubtree(Node_Object *node);
// child, belonging to no tree, becomes parent's last child; returns parent.
Node_Object *AppendChild(Node_Object *parent, Node_Object *child);
// The node leaves its parent and keeps no link to its old place; returns it.
Node_Object *Unlinked(Node_Object *node);
// holder takes node's place and sign; node is taken out, not deleted, with
// the sign '+', so that it can go below holder.
void MoveUnder(Node_Object *node, Node_Object *holder);
// A new round bracket holding node (which belongs to no tree).
Node_Object *InBracket(Node_Object *node);
// A new power of the base and exponent (which belong to no tree).
Node_Object *NewPower(Node_Object *base, Node_Object *exponent, Tree_Object *line);
// A new fraction of the two parts (which belong to no tree).
Node_Object *NewFraction(Node_Object *numerator, Node_Object *denominator, Tree_Object *line);
// magnitude · part as a new product, the number first: a product part with
// the sign '+' gives its factors, any other part goes in whole with its
// sign. The product has the sign '+'.
Node_Object *NumberTimes(double magnitude, Node_Object *part);

// --- Copies ----------------------------------------------------------------
// A subtree that belongs to no tree, deleted with its holder.
using OwnedNode = std::unique_ptr<Node_Object, void (*)(Node_Object *)>;
OwnedNode Owned(Node_Object *node);
// For a deep Clone: with deleteSiblings the copies of the following
// siblings are deleted; the parent, sibling and group links are cleared.
void DetachClone(Node_Object *node, bool deleteSiblings);
// A deep copy of the subtree linked to nothing (same owner).
Node_Object *DetachedCopy(const Node_Object *node);
// A deep copy linked to nothing and owned by no line, for a record that
// outlives the page's lines; null for null.
Node_Object *OwnerlessCopy(const Node_Object *node);
// The first child of a bracket that holds any, however many it holds; any
// other node (or null) itself.
Node_Object *ThroughAnyBracket(Node_Object *node);
const Node_Object *ThroughAnyBracket(const Node_Object *node);
// The content of a bracket that holds exactly one child; any other node (or
// null) itself: a bracket of several children is not looked through.
const Node_Object *ThroughSingleChildBracket(const Node_Object *node);
// A deep copy of the subtree that keeps the source's parent, sibling and
// group links (it is not linked into the source's parent).
Node_Object *CloneWithLinks(const Node_Object *node);

// --- Done flags and private passes ------------------------------------------
// Clears the done flags of the subtree, leaves included; a node marked Keep
// is skipped with its subtree.
void ClearDoneFlags(Node_Object *node);
// The same, but leaves keep their done flags.
void ClearInnerDoneFlags(Node_Object *node);
// Clears the done flags and runs passes until stable (untilStable) or one
// pass of a private context with the purpose; node follows the result.
void Resimplify(StepContext *context, Node_Object *&node, StepPurpose purpose, bool untilStable);
// Every child: done flag cleared, resimplified until stable.
void ResimplifyChildren(StepContext *context, Node_Object *&node, StepPurpose purpose);
// Every child asks for explanations and for passes until stable on the next walk.
void EnableChildExplanations(Node_Object *node);
// A silent pass on a copy of the node, on a scratch problem with the same
// settings, changes nothing.
bool SimplifyDetached(StepContext *context, Node_Object *node);

// --- Numbers -----------------------------------------------------------------
// Integer arithmetic only: every decimal number (outside function
// arguments, not done) becomes a fraction over a power of ten, one step
// each; changed is set when one did. Returns the node in node's place.
Node_Object *DecimalsToFractions(StepContext *context, Node_Object *node, bool &changed);
// The digits of a decimal text without the point, over 1 followed by one
// 0 per decimal place; false for a text without a point or with an
// exponent.
bool DecimalFractionTexts(const QString &text, QString &numerator, QString &denominator);
// The number becomes the fraction numerator/denominator (texts), with its
// sign, as a step; returns the fraction.
Node_Object *DecimalToFraction(Node_Object *number, StepContext *context, const QString &numerator,
                               const QString &denominator);
// A number of the value takes the node's place (the node is deleted) and
// its sign ('+' for 0); sets changed. Returns the number. The caller
// records the step.
Node_Object *ReplaceWithNumber(Node_Object *node, StepContext *context, double value);
// The same, with the sign of the value folded into the node's sign.
Node_Object *ReplaceWithSignedNumber(Node_Object *node, StepContext *context, double value);
// A new, unlinked number of the value's magnitude, with '-' for a negative value.
Node_Object *NewSignedValue(Tree_Object *line, double value);
// A product holding the imaginary unit loses that factor (a minus of the
// factor goes to the product); the imaginary unit alone becomes a new
// number 1 with its sign, which the caller links in.
void StripImaginaryUnit(Node_Object *&term);
// Brackets and nested products inside a product are removed.
void FlattenProduct(Node_Object *&product, StepContext *context);
// A^1 → A (and the first root of A, A) in the node's place: A takes the
// sign, a minus on the node and one on A cancelling, and a product A that
// stands as a factor of a product joins it. Returns the node now in the
// place (the last of the joined factors).
Node_Object *ReplaceByFirstChild(Node_Object *node, StepContext *context);
