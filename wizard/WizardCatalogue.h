// The wizard catalogue: the chapters of topics this installation offers, and the lookup of a
// factory by title or legacy number.
#pragma once

#include "wizard/WizardChapter.h"
#include "wizard/WizardType.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class WizardFactory;

using WizardChapters = std::vector<WizardChapter>;

// The wizard classes the catalogue places, one per kind of form.
enum class WizardClass {
    Line,
    Parabola,
    Circle,
    Ellipse,
    GraphingPointsCurves,
    BasicOpsAddNumbers,
    BasicOpsSubtractNumbers,
    BasicOpsMultiplyNumbers,
    BasicOpsDivideNumbers,
    PreAlgebra,
    PreAlgebraConvertUnits,
    Polynomial,
    PolynomialSynDivision,
    PolynomialLongDivision,
    Functions,
    ProgressionClassify,
    ProgressionArithmeticNTerm,
    ProgressionArithmeticInterpolation,
    ProgressionGeometricNTerm,
    ProgressionGeometricInterpolation,
    GeometryTrigonometry,
    GeometryTrigonometrySimilarity,
    GeometryTrigonometryRightTriangles,
    StatisticMean,
    StatisticMedian,
    StatisticMode,
    StatisticRange,
    StatisticStdDev,
    StatisticVariance,
    StatisticVariation,
};

// Makes the factory of one catalogue entry; null when the class is not
// part of this program.
using WizardFactoryMaker = std::function<std::unique_ptr<WizardFactory>(WizardClass, WizardType)>;

// The program's own maker: one factory per wizard class it has.
std::unique_ptr<WizardFactory> MakeCatalogueFactory(WizardClass wizardClass, WizardType topic);

// The chapters in catalogue order as the package values shape them now:
// a chapter is there when its package switch is on, an entry when its
// condition holds and make gives it a factory; a chapter left without
// entries is left out.
WizardChapters buildWizardChapters(const WizardFactoryMaker &make);

// The program's catalogue, built on the first call and fixed for the run.
const WizardChapters &wizardChapters();

// The first factory in catalogue order whose untranslated or translated
// title is text (exact); else the factory of text read as a legacy topic
// number; null when neither matches.
WizardFactory *findWizardFactory(const QString &text);
WizardFactory *findWizardFactory(const QString &text, const WizardChapters &chapters);
// The first factory of the topic a legacy number names; null for no topic
// (0 included) or a topic without a factory.
WizardFactory *findWizardFactoryByNumber(const QString &text, const WizardChapters &chapters);

// How a message names the wizard of a page element's "type": the topic's
// shown title when the text is a legacy number of a topic, else the text.
QString wizardNameForMessage(const QString &type);
