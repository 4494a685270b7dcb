// The factories of the wizard classes this program has, for the catalogue.
#include "wizard/WizardCatalogue.h"

#include "wizard/WizardFactoryFor.h"
#include "wizard/algebra/WizardPolynomial.h"
#include "wizard/algebra/WizardPolynomialSynDivision.h"
#include "wizard/algebra/WizardProgressionArithmeticInterpolation.h"
#include "wizard/algebra/WizardProgressionArithmeticNTerm.h"
#include "wizard/algebra/WizardProgressionClassify.h"
#include "wizard/algebra/WizardProgressionGeometricInterpolation.h"
#include "wizard/algebra/WizardProgressionGeometricNTerm.h"
#include "wizard/algebra/WizardStatisticTopics.h"
#include "wizard/basicops/WizardBasicOpsAddNumbers.h"
#include "wizard/basicops/WizardBasicOpsDivideNumbers.h"
#include "wizard/basicops/WizardBasicOpsMultiplyNumbers.h"
#include "wizard/basicops/WizardBasicOpsSubtractNumbers.h"
#include "wizard/functions/WizardFunctions.h"
#include "wizard/geometry/WizardCircle.h"
#include "wizard/geometry/WizardEllipse.h"
#include "wizard/geometry/WizardGraphingPointsCurves.h"
#include "wizard/geometry/WizardLine.h"
#include "wizard/geometry/WizardParabola.h"
#include "wizard/polynomial/WizardPolynomialLongDivision.h"
#include "wizard/prealgebra/WizardPreAlgebra.h"
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"
#include "wizard/trigonometry/WizardGeometryTrigonometry.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"

// Each wizard class adds one case here, returning a WizardFactoryFor of
// itself for the topic; the catalogue then lists it where its chapter
// places it. A class not listed yet gives no factory, so its entries stay
// out of the catalogue.
std::unique_ptr<WizardFactory> MakeCatalogueFactory(WizardClass wizardClass, WizardType topic)
{
    // The class alone selects the case; the topic is passed on unchecked, so the pairs in
    // ChapterPlans must be right. The order of the cases has no effect on the catalogue's order.
    switch (wizardClass) {
    case WizardClass::BasicOpsAddNumbers:
        // This makes a factory, not a wizard: the wizard is constructed later, by create or
        // createWithData. The template needs the full class definition, hence one include for each
        // wizard header above.
        return std::make_unique<WizardFactoryFor<WizardBasicOpsAddNumbers>>(topic);
    case WizardClass::BasicOpsSubtractNumbers:
        return std::make_unique<WizardFactoryFor<WizardBasicOpsSubtractNumbers>>(topic);
    case WizardClass::BasicOpsDivideNumbers:
        return std::make_unique<WizardFactoryFor<WizardBasicOpsDivideNumbers>>(topic);
    // Asked for with topic 56, and only while the trigonometry switch is on, because the catalogue
    // tests the entry's condition before it calls the maker.
    case WizardClass::GeometryTrigonometryRightTriangles:
        return std::make_unique<WizardFactoryFor<WizardGeometryTrigonometryRightTriangles>>(topic);
    // Called once for each entry of the Line chapter, so topics 1 to 15 give separate factories of
    // the same type that differ in the topic they hold.
    case WizardClass::Line:
        return std::make_unique<WizardFactoryFor<WizardLine>>(topic);
    case WizardClass::Circle:
        return std::make_unique<WizardFactoryFor<WizardCircle>>(topic);
    case WizardClass::Ellipse:
        return std::make_unique<WizardFactoryFor<WizardEllipse>>(topic);
    case WizardClass::BasicOpsMultiplyNumbers:
        return std::make_unique<WizardFactoryFor<WizardBasicOpsMultiplyNumbers>>(topic);
    // Whether a wizard can start from another worksheet's inputs is not stated here:
    // WizardFactoryFor decides it at compile time from the constructors of the class.
    case WizardClass::PolynomialLongDivision:
        return std::make_unique<WizardFactoryFor<WizardPolynomialLongDivision>>(topic);
    // Serves the Functions chapter and the hidden one, so topic 39 can get two independent
    // factories, each owned by its own chapter.
    case WizardClass::Functions:
        return std::make_unique<WizardFactoryFor<WizardFunctions>>(topic);
    case WizardClass::Parabola:
        return std::make_unique<WizardFactoryFor<WizardParabola>>(topic);
    case WizardClass::GraphingPointsCurves:
        return std::make_unique<WizardFactoryFor<WizardGraphingPointsCurves>>(topic);
    // The five progression classes all receive topic 70. Their titles have to differ, because
    // findWizardFactory returns the first match and a later class with the same title would never
    // be reached by it.
    case WizardClass::ProgressionClassify:
        return std::make_unique<WizardFactoryFor<WizardProgressionClassify>>(topic);
    case WizardClass::ProgressionArithmeticNTerm:
        return std::make_unique<WizardFactoryFor<WizardProgressionArithmeticNTerm>>(topic);
    case WizardClass::ProgressionGeometricNTerm:
        return std::make_unique<WizardFactoryFor<WizardProgressionGeometricNTerm>>(topic);
    case WizardClass::ProgressionArithmeticInterpolation:
        return std::make_unique<WizardFactoryFor<WizardProgressionArithmeticInterpolation>>(topic);
    case WizardClass::ProgressionGeometricInterpolation:
        return std::make_unique<WizardFactoryFor<WizardProgressionGeometricInterpolation>>(topic);
    case WizardClass::Polynomial:
        return std::make_unique<WizardFactoryFor<WizardPolynomial>>(topic);
    // Takes topic 61, while the general Polynomial case above serves 57 to 60; long division is
    // placed with topic 0.
    case WizardClass::PolynomialSynDivision:
        return std::make_unique<WizardFactoryFor<WizardPolynomialSynDivision>>(topic);
    case WizardClass::PreAlgebra:
        return std::make_unique<WizardFactoryFor<WizardPreAlgebra>>(topic);
    // Topic 52 has a class of its own, although it shares a chapter with topics 49 to 51 of the
    // case above.
    case WizardClass::PreAlgebraConvertUnits:
        return std::make_unique<WizardFactoryFor<WizardPreAlgebraConvertUnits>>(topic);
    // The statistics topics 63 to 69 pair one to one with the seven classes from here on, all
    // declared in WizardStatisticTopics.h.
    case WizardClass::StatisticMean:
        return std::make_unique<WizardFactoryFor<WizardStatisticMean>>(topic);
    case WizardClass::StatisticMedian:
        return std::make_unique<WizardFactoryFor<WizardStatisticMedian>>(topic);
    case WizardClass::StatisticMode:
        return std::make_unique<WizardFactoryFor<WizardStatisticMode>>(topic);
    case WizardClass::StatisticRange:
        return std::make_unique<WizardFactoryFor<WizardStatisticRange>>(topic);
    case WizardClass::StatisticStdDev:
        return std::make_unique<WizardFactoryFor<WizardStatisticStdDev>>(topic);
    case WizardClass::StatisticVariance:
        return std::make_unique<WizardFactoryFor<WizardStatisticVariance>>(topic);
    case WizardClass::StatisticVariation:
        return std::make_unique<WizardFactoryFor<WizardStatisticVariation>>(topic);
    // Serves topics 53 and 54; the similarity class below takes 55.
    case WizardClass::GeometryTrigonometry:
        return std::make_unique<WizardFactoryFor<WizardGeometryTrigonometry>>(topic);
    case WizardClass::GeometryTrigonometrySimilarity:
        return std::make_unique<WizardFactoryFor<WizardGeometryTrigonometrySimilarity>>(topic);
    // Every current enumerator has a case, so this catches one added later without its own. The
    // null makes buildWizardChapters skip the entry silently, and a chapter made up of such
    // entries disappears.
    default:
        return nullptr;
    }
}
