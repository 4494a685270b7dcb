// The explanation steps of the right-triangle wizard and the paragraphs they show.
#pragma once

#include "explain/Explanation.h"

#include <QString>

class Node_Object;
class Tree_Object;

// One explanation step of a right-triangle solution line; its class name is
// the translation context of every paragraph below. Each step targets the
// root of its line.
//
// The paragraph builders receive a new step and the names the step is
// about: function names f and g as the user sees them (the translations of
// "sin", "cos" and "tan" in the context "Functions"), angle names "A" and
// "B", side names "a", "b" (the legs) and "c" (the hypotenuse), or texts the
// caller made (angle labels, bold ratio labels, identities). A builder picks
// the paragraph that fits the names and writes it, centred, as the step's
// text; names that fit no paragraph leave the text as it was.
class WizardGeometryTrigonometryRightTrianglesExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardGeometryTrigonometryRightTrianglesExplanation(Node_Object *target);
    ~WizardGeometryTrigonometryRightTrianglesExplanation() override;

    // --- Steps attached to a line whose root a builder has just written ------
    // Each makes one step on the line's root, fills it with the paragraph
    // of the same name (the arguments passed on in order) and appends it to
    // the line, which owns it. f and g are shown function names, X and Y
    // angles, s, t, u, p, q sides; code 7 is a product, 8 a fraction.
    static void AddRatioFromAngle(Tree_Object *line, const QString &f, const QString &x);
    static void AddRatioFromSides(Tree_Object *line, const QString &f, const QString &x,
                                  const QString &p, const QString &q);
    static void AddRatioFromOtherAngle(Tree_Object *line, const QString &f, const QString &x,
                                       const QString &y);
    static void AddRatioViaPythagoras(Tree_Object *line, const QString &f, const QString &x,
                                      const QString &s, const QString &t, const QString &u,
                                      bool plus);
    static void AddRatioViaOtherRatio(Tree_Object *line, const QString &f, const QString &x,
                                      const QString &g, const QString &y, const QString &s,
                                      const QString &t, int code);
    static void AddRatioViaInverse(Tree_Object *line, const QString &wantedLabel,
                                   const QString &knownLabel, const QString &angleLabel,
                                   const QString &g, const QString &identity);
    static void AddSideByPythagoras(Tree_Object *line, const QString &s, const QString &t,
                                    const QString &u, bool plus);
    static void AddSideFromRatio(Tree_Object *line, const QString &f, const QString &x,
                                 const QString &p, const QString &q, int code);
    static void AddSideViaOtherSide(Tree_Object *line, const QString &s, const QString &f,
                                    const QString &x, const QString &p, const QString &q, int code);
    static void AddSideFromAngle(Tree_Object *line, const QString &s, const QString &f,
                                 const QString &x);
    static void AddAngleFromOtherAngle(Tree_Object *line, const QString &x, const QString &y);
    static void AddAngleFromRatio(Tree_Object *line, const QString &f, const QString &identity);
    static void AddAngleViaInverse(Tree_Object *line, const QString &angleLabel, const QString &f,
                                   const QString &y, const QString &identity);
    static void AddAngleFromSides(Tree_Object *line, const QString &angleLabel, const QString &f,
                                  const QString &x, const QString &p, const QString &q);
    // The inverse-function step, pictured from the three lines' roots.
    static void AddInverseFunction(Tree_Object *line, const QString &x, const QString &f,
                                   Tree_Object *identityLine, Tree_Object *givenLine,
                                   Tree_Object *resultLine);

    // --- Paragraphs of the ratio steps ----------------------------------------
    // f(X) = f(v): the value v is pictured from the step's target.
    static void RatioFromAngleText(Explanation *step, const QString &f, const QString &x);
    // f(X) = p / q.
    static void RatioFromSidesText(Explanation *step, const QString &f, const QString &x,
                                   const QString &p, const QString &q);
    // A + B + C = 180, written to find X from the other angle Y.
    static void RatioFromOtherAngleText(Explanation *step, const QString &f, const QString &x,
                                        const QString &y);
    // The Pythagoras equation that finds the side p of f(X)'s ratio first.
    static void RatioViaPythagorasText(Explanation *step, const QString &f, const QString &x,
                                       const QString &p, const QString &q, const QString &r,
                                       bool plus);
    // p = q * g(Y) (code 7) or p = q / g(Y) (any other code), on the way to f(X).
    static void RatioViaOtherRatioText(Explanation *step, const QString &f, const QString &x,
                                       const QString &g, const QString &y, const QString &p,
                                       const QString &q, int code);
    // g(Z) = v, finding the angle of the label on the way to the wanted ratio.
    static void RatioViaInverseText(Explanation *step, const QString &wantedLabel,
                                    const QString &knownLabel, const QString &angleLabel,
                                    const QString &g, const QString &identity);

    // --- Paragraphs of the side steps -------------------------------------------
    // The Pythagoras equation that finds the side p.
    static void SideByPythagorasText(Explanation *step, const QString &p, const QString &q,
                                     const QString &r, bool plus);
    // p = q * f(X) (code 7: p computed) or q = p / f(X) (any other code: q computed).
    static void SideFromRatioText(Explanation *step, const QString &f, const QString &x,
                                  const QString &p, const QString &q, int code);
    // The same equations for another side, on the way to the side s.
    static void SideViaOtherSideText(Explanation *step, const QString &s, const QString &f,
                                     const QString &x, const QString &p, const QString &q,
                                     int code);
    // f(X) = f(v), on the way to the side s.
    static void SideFromAngleText(Explanation *step, const QString &s, const QString &f,
                                  const QString &x);

    // --- Paragraphs of the angle steps ------------------------------------------
    // A + B + C = 180, finding X from Y.
    static void AngleFromOtherAngleText(Explanation *step, const QString &x, const QString &y);
    // f(X) = v with X's own ratio known.
    static void AngleFromRatioText(Explanation *step, const QString &f, const QString &identity);
    // f(X) = v, finding X on the way to the angle of the label.
    static void AngleViaInverseText(Explanation *step, const QString &angleLabel, const QString &f,
                                    const QString &x, const QString &identity);
    // f(X) = p / q, on the way to the angle of the label.
    static void AngleFromSidesText(Explanation *step, const QString &angleLabel, const QString &f,
                                   const QString &x, const QString &p, const QString &q);
    // f(X) = v becoming X: the identity g(f(X)) = X, the given f(X) = v and
    // the result X = g(v) = w, pictured from the roots of the three lines.
    static void InverseFunctionText(Explanation *step, const QString &x, const QString &f,
                                    Tree_Object *identityLine, Tree_Object *givenLine,
                                    Tree_Object *resultLine);

    // --- Substitution and the square root ---------------------------------------
    // The introduction of the given values, then "In our example,".
    static void SubstituteValuesText(Explanation *step);
    // One indented line "name is equal to value", the value written with six
    // significant digits and pictured; an angle in degrees with its degree sign.
    static void GivenValueLine(Explanation *step, const QString &name, double value,
                               bool inDegrees = false);
    // The kept positive solution of a squared side (the step's target) and
    // the equation it came from.
    static void IsolateSideText(Explanation *step, Node_Object *equationBefore);

    // --- Formula trees for the pictures --------------------------------------------
    // p = q * f(X) for code 7, else f(X) = p / q; nodes owned by the line of
    // the step's target but linked into none. The caller deletes the tree.
    static Node_Object *RatioFormula(Explanation *step, const QString &f, const QString &x,
                                     const QString &p, const QString &q, int code);
    // p = q / f(X), made and owned as RatioFormula's.
    static Node_Object *QuotientFormula(Explanation *step, const QString &f, const QString &x,
                                        const QString &p, const QString &q);
    // The function node's name for a shown name: "arcsin" (or its
    // translation) gives "sinInv", "sin" gives "sin", an internal name maps
    // to itself; any other name comes back unchanged.
    static QString InternalFunctionName(const QString &name);
};

// "sin", "cos" and "tan" as the user sees them (context "Functions").
QString TranslatedSinName();
QString TranslatedCosName();
QString TranslatedTanName();
