// The explanation steps of the line wizard: one class per topic, each the translation context of
// its own texts.
#pragma once

#include "explain/Explanation.h"
#include "expr/Tree_Object.h"

#include <memory>

class Node_Object;

// A step of a line-wizard solution. The classes below add nothing but
// their names, which keep each topic's texts apart for the translators;
// their text builders write the step's HTML (replacing what it had) and
// add the pictures it shows. Values are the caller's: the builders only
// picture copies of them, and a missing value leaves its example line out.
class WizardLineExplanation : public Explanation
{
    Q_OBJECT
public:
    explicit WizardLineExplanation(Node_Object *target);
    ~WizardLineExplanation() override;

protected:
    // "In our example," and the two value lines name = value.
    void ExampleLines(const QString &name1, Node_Object *value1, const QString &name2,
                      Node_Object *value2);
    // The x1, y1, x2, y2 example lines of the two-point topics.
    void TwoPointExample(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
    // The ordered pair (a, b) of copies on a scratch line of its own, for
    // ReleaseOrderedPair; null when either is missing.
    Node_Object *CopiedPair(Node_Object *a, Node_Object *b);
    // A picture of the ordered pair (a, b) made of copies; an empty text
    // when either is missing.
    QString PairImage(Node_Object *a, Node_Object *b);
    // A picture of the infinity sign.
    QString InfinityImage();
};

// Topic 1.
class WizardLineMidpointExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
};

// Topic 2.
class WizardLineDistanceTwoPointsExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *formula, Node_Object *x1, Node_Object *y1, Node_Object *x2,
                   Node_Object *y2);
};

// Topic 3.
class WizardLineSlopeLineTwoPointsExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
};

// Topic 4.
class WizardLineThroughTwoPointsExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *x1, Node_Object *y1, Node_Object *x2, Node_Object *y2);
    void SimplifyTermsText();
    void VerticalText();
};

// Topic 5.
class WizardLinePointSlopeExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *m, Node_Object *x1, Node_Object *y1);
};

// Topic 6; the no-intercept and axis texts serve topic 15 too.
class WizardLineXInterceptExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText();
    void NoInterceptText(Node_Object *equation);
    void AxisText(Node_Object *equation);
    void ConclusionText();
};

// Topic 7; the no-intercept and axis texts serve topic 15 too.
class WizardLineYInterceptExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText();
    void NoInterceptText(Node_Object *equation);
    void AxisText(Node_Object *equation);
    void ConclusionText();
};

// Topic 8.
class WizardLineFindSlopeExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText();
    void NoYVariableText();
    void ExplicitSlopeText(Node_Object *slope);
    void VerticalNoSlopeText();
    // The line came to x = k: a vertical line, whose slope is undefined.
    void UndefinedSlopeText();
    void SlopeResultText(Node_Object *slope);

private:
    // The explicit-form paragraph without its closing "</center>".
    void ExplicitFormParagraph();
    // The paragraph on an infinite slope or on the coefficient of x.
    QString SlopeParagraph(Node_Object *slope);
};

// Topic 9.
class WizardLineDetermineIfHorizontalExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *v, Node_Object *w);
    void VerdictText(Node_Object *equation, bool horizontal);
};

// Topic 10.
class WizardLineDetermineIfVerticalExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void VerdictText(Node_Object *equation, bool vertical);
};

// Topic 11.
class WizardLineDetermineIfParallelExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText();
    void ExplicitVerdictText(Node_Object *m1, Node_Object *m2, bool parallel);
    void VerdictText(Node_Object *m1, Node_Object *m2, bool parallel);

private:
    QString ConclusionParagraph(bool parallel);
};

// Topic 12.
class WizardLineDetermineIfPerpendicularExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText();
    void ExplicitVerdictText(Node_Object *m1, Node_Object *m2, bool perpendicular);
    void VerdictText(Node_Object *m1, Node_Object *m2, bool perpendicular);
    // A vertical line among the two: no product of slopes decides, the
    // other line is perpendicular exactly when it is horizontal.
    void VerticalVerdictText(Node_Object *m1, Node_Object *m2, bool perpendicular);

private:
    QString ConclusionParagraph(bool perpendicular);
};

// Topic 13.
class WizardLineParallelThroughPointExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *term);
    void LineText(Node_Object *m, Node_Object *x1, Node_Object *y1, bool vertical);
    void VerticalLineText(Node_Object *x1);
};

// Topic 14.
class WizardLinePerpendicularThroughPointExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *term);
    void ConvertedLineText(Node_Object *m1, Node_Object *x1, Node_Object *y1);
    void ExplicitLineText(Node_Object *m1, Node_Object *x1, Node_Object *y1);

private:
    // The paragraph on the slope of a perpendicular line.
    QString SlopeRule() const;
    // The two slope lines for a finite, non-zero given slope, with the point.
    void SlopesWithPoint(Node_Object *m1, Node_Object *x1, Node_Object *y1);
    // The slope lines for a horizontal given line, after "In our example,"
    // when opening is set.
    void HorizontalSlopes(bool opening);
    // The point-slope paragraph, closing the centred block.
    void PointSlopeParagraph();
};

// Topic 15.
class WizardLineEvaluateExplanation : public WizardLineExplanation
{
    Q_OBJECT
public:
    using WizardLineExplanation::WizardLineExplanation;
    void IntroText(Node_Object *equation, Node_Object *x, Node_Object *y);
    void NextPointText();
    void PointFoundGivenXText(Node_Object *equation, Node_Object *x, Node_Object *y);
    void PointFoundGivenYText(Node_Object *equation, Node_Object *x, Node_Object *y);
    // A point given whole whose coordinates make substituted, the
    // equation with both put in, false.
    void PointNotOnLineText(Node_Object *equation, Node_Object *x, Node_Object *y,
                            Node_Object *substituted);
    void GraphText();
};

// A new step of class T on target (line's root when null), appended to
// line's explanations, which own it.
template <class T>
T *AttachLineStep(Tree_Object *line, Node_Object *target = nullptr)
{
    auto step = std::make_unique<T>(target ? target : line->root);
    T *made = step.get();
    line->explanations.push_back(std::move(step));
    return made;
}
