// Moving terms across a relation by doing the same to both sides, and turning the direction of an
// inequality.
#pragma once

#include <QString>

// The step level of a move of terms across a relation.
constexpr int kMoveTermsLevel = 4;

class Node_Object;
class SolveScope;
struct TermMarks;

// operation (a new childless sum, product or power) is applied with operand
// to both sides: the new left side is operation(left, operand), the new
// right side a copy of operation with (right, copy of operand). The new
// relation takes the old one's place in its line (the old one is deleted)
// and comes back through relation. operand becomes part of the new left
// side. Runs inside the caller's rewrite step.
void MoveTermAcross(SolveScope &scope, Node_Object *operation, Node_Object *&relation,
                    Node_Object *operand);

// What MoveTermsStep is moving terms for; each flag chooses the side that
// gathers the variable terms or the wording of the step.
struct MoveOptions
{
    bool elimination = false;   // grouping for the elimination method of systems
    bool nonLinear = false;     // a non-linear equation: everything goes left
    bool radical = false;       // isolating a radical
    bool nonLinearText = false; // only the wording of a non-linear equation
    bool graphable = false;     // bringing a relation to graphable form
};

// The terms marked on each side (as MarkTermsWithVariable marks the terms
// with the variable) decide which side gathers the variable terms; the
// opposites of the terms that must change sides are added to both sides as
// one step. changed is set by the caller before the call and stays set only
// when a term moved. Unless for elimination, the new relation's stage
// becomes savedStage + 1, so that the caller's machine resumes after it.
void MoveTermsStep(SolveScope &scope, Node_Object *&relation, const QString &names, bool &changed,
                   TermMarks &left, TermMarks &right, int savedStage, const MoveOptions &options);

// The relation type of the other direction with the same strictness; any
// other type itself.
int OppositeType(int type);
// <, >, <= and >= become >, <, >= and <= with the sides where they were;
// anything else is left alone.
void ReverseRelation(Node_Object *&relation);
// Every term of both sides changes sign and the relation is reversed.
void NegateBothSides(Node_Object *&relation, bool &changed);
// -A R 0 becomes A R' 0 with R reversed; anything else is left alone.
void DropLeftMinusOverZero(Node_Object *&relation, bool &changed);
// Every child of node that is a system is replaced by its lines (one level).
void FlattenNestedSystems(Node_Object *node);
