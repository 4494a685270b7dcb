// The topic codes of the wizards and the numbers older worksheets used for them.
#pragma once

#include <QString>

// Every wizard has one topic; the topic picks the form inside the wizard's
// class, the base class's rules, the catalogue entry and the titles.
// Codes 1 to 62 have titles of their own; 0 (the number-operation and
// long-division wizards), 63 to 69 (statistics) and 70 (progressions) are
// titled by their classes.
enum WizardType : int {
    WizardNoTopic = 0,
    WizardFirstLineTopic = 1,
    WizardLastLineTopic = 15,
    WizardEvaluateLinearEquation = 15,
    WizardFirstParabolaTopic = 16,
    WizardParabolaThreePoints = 25,
    WizardParabolaVertexAndPoint = 26,
    WizardFirstCircleTopic = 28,
    WizardFirstEllipseTopic = 35,
    WizardEllipseAxesAndCenter = 38,
    WizardEvaluateFunction = 39,
    WizardInverseFunction = 47,
    WizardRelationIsFunction = 48,
    WizardRatios = 49,
    WizardProportions = 50,
    WizardPolynomialDegree = 57,
    WizardPolynomialLeadingCoefficient = 58,
    WizardPolynomialType = 59,
    WizardSyntheticDivision = 61,
    WizardGraphPointsCurves = 62,
    WizardStatisticMeanTopic = 63,
    WizardProgressionTopic = 70,
};

// The topic an older worksheet meant by its wizard number: the text must be
// a decimal number of 0 to 61; anything else, and the numbers whose topic
// is gone, give WizardNoTopic.
WizardType wizardTypeFromNumber(const QString &text);
