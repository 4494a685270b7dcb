// The explanations the parabola wizard writes for its own lines: the formulas of the equation from
// given elements, and the properties read off a typed parabola.
#pragma once

#include "explain/Explanation.h"

class Node_Object;

// Each class is only a translation context of its own; the target is the
// root of the explained line. Values handed in stay the caller's.

class WizardParabolaVertexFocusExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *vertexX, Node_Object *vertexY, Node_Object *focusX,
                 Node_Object *focusY, bool vertical);
};

class WizardParabolaVertexDirectrixExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *pointX, Node_Object *pointY, Node_Object *directrix, bool vertical);
};

class WizardParabolaFocusDirectrixExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *pointX, Node_Object *pointY, Node_Object *directrix, bool vertical);
};

// The last line of an equation found from its focus: the square over a
// number written as a coefficient times the square, the graphable form.
class WizardParabolaGraphableFormExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *fraction, Node_Object *product);
};

class WizardParabolaVertexPointExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *vertexX, Node_Object *vertexY, Node_Object *pointX,
                 Node_Object *pointY, bool vertical);
    void ComposeLeadingCoefficient(Node_Object *a, Node_Object *vertexX, Node_Object *vertexY,
                                   bool vertical);
};

class WizardParabolaThreePointsExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    // values: x1, y1, x2, y2, x3, y3.
    void Compose(Node_Object *const values[6], bool vertical);
};

class WizardParabolaFindVertexExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *vertex, bool vertical);
};

class WizardParabolaFindFocusExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *h, Node_Object *k, Node_Object *a, bool vertical);
};

class WizardParabolaFindDirectrixExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *h, Node_Object *k, Node_Object *a, bool vertical);
};

class WizardParabolaFindAxisExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *value, Node_Object *axis, bool vertical);
};

class WizardParabolaFindXInterceptExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(bool vertical);
    // one: the equation has a single solution.
    void ComposeCount(bool one);
    void ComposeNone();
};

class WizardParabolaFindYInterceptExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(bool vertical);
    void ComposeCount(bool one);
    void ComposeNone();
};

class WizardParabolaDetermineHowOpensExplanation : public Explanation
{
    Q_OBJECT
public:
    using Explanation::Explanation;
    void Compose(Node_Object *term, Node_Object *coefficient, bool vertical);
};
