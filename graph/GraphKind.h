// Recognising the graphable forms of a line and the kind of curve each one draws.
#pragma once

class Node_Object;
class VariableScope;

// The curve a graphable form draws; the graph window turns it into curves
// and regions.
namespace GraphKind {
enum : int {
    GeneralFunction = 0,
    Line = 1,
    VerticalParabola = 2,
    HorizontalParabola = 3,
    NumberLine = 4, // the graph window's own view; never recognised here
    Ellipse = 5,    // a circle or an ellipse
    // Hyperbolas are named by where their branches open: −x-part + y-part = 1
    // has an upper and a lower branch, x-part − y-part = 1 a left and a right.
    UpDownHyperbola = 6,
    LeftRightHyperbola = 7,
    RationalFunction = 8,
    TrigonometricFunction = 9,
    LogarithmicFunction = 10,
    VerticalStrip = 11,
    HorizontalStrip = 12,
    AllReals = 13,
    EmptySet = 14,
};
} // namespace GraphKind

// Whether node is in a graphable form; kind receives its curve (0 unless
// set). Without names in the scope the graph variables are assigned first.
bool ClassifyGraphKind(VariableScope &scope, Node_Object *node, int &kind);

// In the forms below y is the scope's vertical and x its horizontal name.
// y = m·x + b and its shorter forms, y = constant, x = c (1); x ∈ ℝ (13).
bool IsLineKind(VariableScope &scope, Node_Object *node, int &kind);
// y = a·(x + h)^2 + c and its shorter forms (2), or with x and y exchanged (3).
bool IsParabolaKind(VariableScope &scope, Node_Object *node, int &kind);
// Circles, ellipses (5) and hyperbolas (6, 7) in standard form.
bool IsConicKind(VariableScope &scope, Node_Object *node, int &kind);
// y = f(x) drawn by evaluation: a rational function (8) or another
// function of x with a fraction, power or radical (0).
bool IsFunctionForm(VariableScope &scope, Node_Object *relation, int &kind);
// x ∈ ℝ, as a relation or as a product.
bool IsAllRealsAnswer(VariableScope &scope, const Node_Object *node);
