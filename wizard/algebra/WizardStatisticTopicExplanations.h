// The explanation steps of the seven statistics topics: the sort, stage and formula paragraphs.
#pragma once

#include "wizard/algebra/WizardStatisticExplanation.h"

class Node_Object;

// Each class is the translation context of its own paragraphs; a step is
// made with the root of the line it explains and appended to that line.

class WizardStatisticMeanExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetMeanText(int n);
};

class WizardStatisticMedianExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetSortText(bool unsorted);
    // b is null for an odd count; a and b are the middle values of the step.
    void SetMedianText(Node_Object *a, Node_Object *b, int n);
};

class WizardStatisticModeExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetSortText(bool unsorted);
    void SetModeText(int count);
};

class WizardStatisticRangeExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetSortText(bool unsorted);
    void SetRangeText();
};

class WizardStatisticStdDevExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetPlanText();
    void SetFormulaText(Node_Object *variance);
    // S = √V, built in the tree of the step's target (the caller deletes it).
    Node_Object *FormulaNode();
};

class WizardStatisticVarianceExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetPlanText();
    void SetFormulaText(Node_Object *mean, int n);
};

class WizardStatisticVariationExplanation : public WizardStatisticExplanation
{
    Q_OBJECT
public:
    using WizardStatisticExplanation::WizardStatisticExplanation;
    void SetPlanText();
    void SetFormulaText(Node_Object *mean, Node_Object *stdDev);
    // The mean is 0: the ratio has no value.
    void SetUndefinedText();
};
