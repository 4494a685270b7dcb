// The topic codes of the wizards and the numbers older worksheets used for them.
#pragma once

#include "graph/InterceptTopics.h"

#include <QString>

// Every wizard has one topic; the topic picks the form inside the wizard's
// class, the base class's rules, the catalogue entry and the titles.
// Codes 1 to 62 have titles of their own; 0 (the number-operation and
// long-division wizards), 63 to 69 (statistics) and 70 (progressions) are
// titled by their classes. The codes are the numbers of the catalogue and
// the worksheets: a topic keeps its number.
enum WizardType : int {
    WizardNoTopic = 0,
    // Line
    WizardFirstLineTopic = 1,
    WizardLineMidpoint = 1,
    WizardLineDistanceTwoPoints = 2,
    WizardLineSlopeTwoPoints = 3,
    WizardLineThroughTwoPoints = 4,
    WizardLinePointSlope = 5,
    WizardLineXIntercept = InterceptTopic::LineXIntercept, // 6
    WizardLineYIntercept = 7,
    WizardLineFindSlope = 8,
    WizardLineDetermineIfHorizontal = 9,
    WizardLineDetermineIfVertical = 10,
    WizardLineDetermineIfParallel = 11,
    WizardLineDetermineIfPerpendicular = 12,
    WizardLineParallelThroughPoint = 13,
    WizardLinePerpendicularThroughPoint = 14,
    WizardLastLineTopic = 15,
    WizardEvaluateLinearEquation = 15,
    // Parabola
    WizardFirstParabolaTopic = 16,
    WizardParabolaVertexFocus = 16,
    WizardParabolaVertexDirectrix = 17,
    WizardParabolaFocusDirectrix = 18,
    WizardParabolaFindVertex = 19,
    WizardParabolaFindFocus = 20,
    WizardParabolaFindDirectrix = 21,
    WizardParabolaFindAxis = 22,
    WizardParabolaFindXIntercept = InterceptTopic::ParabolaXIntercept, // 23
    WizardParabolaFindYIntercept = 24,
    WizardParabolaThreePoints = 25,
    WizardParabolaVertexAndPoint = 26,
    WizardParabolaDetermineHowOpens = 27,
    // Circle
    WizardFirstCircleTopic = 28,
    WizardCircleCenterRadius = 28,
    WizardCircleCenterDiameter = 29,
    WizardCircleCenterPoint = 30,
    WizardCircleEndPointsDiameter = 31,
    WizardCircleFindRadius = 32,
    WizardCircleFindCenter = 33,
    WizardCircleThreePoints = 34,
    // Ellipse
    WizardFirstEllipseTopic = 35,
    WizardEllipseFociPoint = 35,
    WizardEllipseEndpointsMajorAxis = 36,
    WizardEllipseEndpointsMinorAxis = 37,
    WizardEllipseAxesAndCenter = 38,
    // Functions
    WizardEvaluateFunction = 39,
    WizardFunctionDomain = 40,
    WizardFunctionRange = 41,
    WizardAddFunctions = 42,
    WizardSubtractFunctions = 43,
    WizardMultiplyFunctions = 44,
    WizardDivideFunctions = 45,
    WizardComposeFunctions = 46,
    WizardInverseFunction = 47,
    WizardRelationIsFunction = 48,
    // Pre-algebra
    WizardRatios = 49,
    WizardProportions = 50,
    WizardPercentages = 51,
    WizardConvertUnits = 52,
    // Geometry and trigonometry
    WizardAngleSupplement = 53,
    WizardAngleComplement = 54,
    WizardTriangleSimilarity = 55,
    WizardRightTriangles = 56,
    // Polynomials
    WizardPolynomialDegree = 57,
    WizardPolynomialLeadingCoefficient = 58,
    WizardPolynomialType = 59,
    WizardCompletingTheSquare = 60,
    WizardSyntheticDivision = 61,
    // Graphing
    WizardGraphPointsCurves = 62,
    // Statistics of a data set
    WizardStatisticMeanTopic = 63,
    WizardStatisticMedianTopic = 64,
    WizardStatisticModeTopic = 65,
    WizardStatisticRangeTopic = 66,
    WizardStatisticStdDevTopic = 67,
    WizardStatisticVarianceTopic = 68,
    WizardStatisticVariationTopic = 69,
    // Every progression wizard
    WizardProgressionTopic = 70,
};

// The topic an older worksheet meant by its wizard number: the text must be
// a decimal number of 0 to 61; anything else, and the numbers whose topic
// is gone, give WizardNoTopic.
WizardType wizardTypeFromNumber(const QString &text);
