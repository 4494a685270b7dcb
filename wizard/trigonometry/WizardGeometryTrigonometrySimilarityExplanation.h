// The explanation steps of the similar-triangles wizard and the paragraphs they show.
#pragma once

#include "explain/Explanation.h"

#include <QString>

class Node_Object;

// One explanation step of a similarity solution; its class name is the
// translation context of the paragraphs. Every step targets the root of its
// line: the list of the two angle or ratio equations, or the one equation
// of the hypotenuse-leg rule.
class WizardGeometryTrigonometrySimilarityExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardGeometryTrigonometrySimilarityExplanation(Node_Object *target);
    ~WizardGeometryTrigonometrySimilarityExplanation() override;

    // The angle-angle rule, which pair of angles is equal (name1 = name3,
    // name2 = name4, compared by value: 40 and 40.0 are equal) and the
    // verdict.
    void AngleAngleText(const QString &name1, const QString &name2, const QString &name3,
                        const QString &name4);
    // The verdict when the pairs as given differ: the third angles decide
    // whether the triangles have the same angles in another pairing.
    QString OtherCorrespondence(const QString &name1, const QString &name2, const QString &name3,
                                const QString &name4) const;
    // The hypotenuse-leg rule with the identity h1/h2 = leg1/leg2 pictured
    // and the four values; with final the verdict follows.
    void HypotenuseLegText(bool final, bool holds, const QString &h1, const QString &h2,
                           const QString &leg1, const QString &leg2);
    // "Therefore, the given triangles are (not) similar."
    void HypotenuseLegConclusionText(bool holds);
    // The side-side-side rule with its two identities pictured and the six
    // values; with final the verdict follows.
    void SideSideSideText(bool final, bool holds);
    // Whether all the ratios are equivalent.
    void SideSideSideConclusionText(bool holds);
    // top1/bottom1 = top2/bottom2 with the names as they are written, for a
    // picture; a new tree of the target's line, linked nowhere, the
    // caller's to delete.
    Node_Object *RatioIdentityFormula(const QString &top1, const QString &bottom1,
                                      const QString &top2, const QString &bottom2);

    // The two sides of an equation have one value: the same tree, or two
    // numbers or number fractions of one value (1/2 and 0.5).
    static bool SidesEqualInValue(Node_Object *equation);
    // The internal rule name of the conclusion steps, so that a line is
    // concluded once.
    static const char *const kConclusionRule;
};
