// Matrix arithmetic: the rules of matrices and their rows, and the matrix stages of sums, products
// and powers.
#pragma once

#include "expr/RuleOutcome.h"

#include <functional>
#include <vector>

class Explanation;
class NodeSimplifier;
class Node_Object;
class RewriteStep;
class StepContext;

// The rules of a matrix (type Matrix) or a matrix row (type MatrixRow);
// the node itself stays in its place.
void SimplifyMatrix(NodeSimplifier &simplifier, Node_Object *node);

// The matrix stages of the other machines. Each takes the node by reference
// (the node that stands in its place comes back through it) and reports
// through changed, or returns its outcome: a refusal is a stop with its
// message, and changes nothing.
// sum of matrices → the matrix of the entry sums
[[nodiscard]] RuleOutcome AddMatrices(NodeSimplifier &simplifier, Node_Object *&sum);
// k·M → the matrix of the entries k·m
void MultiplyMatrixByScalar(NodeSimplifier &simplifier, Node_Object *&product, bool &changed);
// A·B → the matrix of the sums of products, for the first two matrix factors
[[nodiscard]] RuleOutcome MultiplyMatrices(NodeSimplifier &simplifier, Node_Object *&product);
// M^2, M^3 → products of copies; M^-1 → the start of the inversion
void MatrixPowerRule(NodeSimplifier &simplifier, Node_Object *&power, bool &changed);

// The step level of every matrix step: shown at every view but None.
constexpr int kMatrixStepLevel = 4;

// A rewrite whose explanation is told in several steps (one per entry or
// per row): the first goes through first, the rewrite itself; each further
// one is a step of its own on the rewritten tree that changes nothing.
void RecordEachStep(StepContext &context, RewriteStep &first, const char *rule,
                    const std::vector<Node_Object *> &targets,
                    const std::function<void(Explanation &, size_t)> &text);
