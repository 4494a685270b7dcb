// The wizard catalogue: which chapters and topics exist, and the lookup of a factory by title or
// legacy number.
#include "wizard/WizardCatalogue.h"

#include "app/PackageValues.h"
#include "wizard/WizardFactory.h"
#include "wizard/WizardObject.h"

#include <QCoreApplication>

#include <initializer_list>

namespace {

// One entry of a chapter: its topic and class, and the package switch
// that must be on as well (null for none).
struct CatalogueEntry
{
    // Legacy topic number, cast to WizardType when the factory is made. It is 0 for the entries
    // that no number reaches, which are found by title alone, and it need not be unique: the
    // Sequences entries all carry 70.
    int topic;
    // Tells entries apart where they share a topic number; the maker picks the factory's type from
    // this value alone.
    WizardClass wizardClass;
    const char *condition = nullptr;
};

// A chapter title and its translator comment, as QT_TRANSLATE_NOOP3 gives them.
struct ChapterTitle
{
    const char *source; // null for the hidden chapter
    const char *comment;
};

struct ChapterPlan
{
    ChapterTitle title;
    const char *switchKey; // null: always there
    // The order here becomes the order of the factories, and the lookups return the first match,
    // so moving an entry can change which factory is found.
    std::vector<CatalogueEntry> entries;
};

// Shorthand for a chapter whose entries share one class and need no package switch: condition
// keeps its null default. Entries(C::Parabola, {16, 17}) gives {16, Parabola, null} and {17,
// Parabola, null}.
std::vector<CatalogueEntry> Entries(WizardClass wizardClass, std::initializer_list<int> topics)
{
    std::vector<CatalogueEntry> entries;
    for (const int topic : topics)
        entries.push_back({topic, wizardClass});
    return entries;
}

// Package switches for single entries. kRoot guards topics 2, 32 and 35; kTrig guards topic 56 and
// also chooses the title of the geometry chapter.
const char *const kRoot = "type/Root";
const char *const kTrig = "type/Trig";

// The chapters in catalogue order. The titles are translated when the
// chapter is built.
std::vector<ChapterPlan> ChapterPlans()
{
    using C = WizardClass;
    std::vector<ChapterPlan> plans;
    // With kRoot off, topic 2 drops out and the chapter keeps its other fourteen entries in the
    // same order.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Line", "NOTE: Wizard chapter name."),
                     "wizard/line",
                     {{1, C::Line},
                      {2, C::Line, kRoot},
                      {3, C::Line},
                      {4, C::Line},
                      {5, C::Line},
                      {6, C::Line},
                      {7, C::Line},
                      {8, C::Line},
                      {9, C::Line},
                      {10, C::Line},
                      {11, C::Line},
                      {12, C::Line},
                      {13, C::Line},
                      {14, C::Line},
                      {15, C::Line}}});
    // The list is deliberately not in numeric order: 26 and 25 follow 18, and 22 precedes 21.
    // Sorting it would reorder the chapter.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Parabola", "NOTE: Wizard chapter name."),
                     "wizard/parabola",
                     Entries(C::Parabola, {16, 17, 18, 26, 25, 19, 20, 22, 21, 23, 24, 27})});
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Circle", "NOTE: Wizard chapter name."),
                     "wizard/circle",
                     {{28, C::Circle},
                      {29, C::Circle},
                      {30, C::Circle},
                      {31, C::Circle},
                      {34, C::Circle},
                      {32, C::Circle, kRoot},
                      {33, C::Circle}}});
    plans.push_back(
        {QT_TRANSLATE_NOOP3("WizardObject", "Ellipse", "NOTE: Wizard chapter name."),
         "wizard/ellipse",
         {{35, C::Ellipse, kRoot}, {36, C::Ellipse}, {37, C::Ellipse}, {38, C::Ellipse}}});
    // The single entry carries the chapter: if the maker gives no factory for it, the whole
    // chapter is left out.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Graphing", "NOTE: Wizard chapter name."),
                     "wizard/graphing",
                     {{62, C::GraphingPointsCurves}}});
    // All four have topic 0, so the class is what separates them and a lookup by number cannot
    // reach them.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Basic Operations with Numbers",
                                        "NOTE: Wizard chapter name."),
                     "wizard/basicops",
                     {{0, C::BasicOpsAddNumbers},
                      {0, C::BasicOpsSubtractNumbers},
                      {0, C::BasicOpsMultiplyNumbers},
                      {0, C::BasicOpsDivideNumbers}}});
    plans.push_back(
        {QT_TRANSLATE_NOOP3("WizardObject", "Pre Algebra", "NOTE: Wizard chapter name."),
         "wizard/prealgebra",
         {{49, C::PreAlgebra},
          {50, C::PreAlgebra},
          {51, C::PreAlgebra},
          {52, C::PreAlgebraConvertUnits}}});
    plans.push_back(
        {QT_TRANSLATE_NOOP3("WizardObject", "Polynomials", "NOTE: Wizard chapter name."),
         "wizard/polynomials",
         {{57, C::Polynomial},
          {58, C::Polynomial},
          {59, C::Polynomial},
          {60, C::Polynomial},
          {61, C::PolynomialSynDivision},
          {0, C::PolynomialLongDivision}}});
    // Topic 39 stands again in the hidden chapter below. With this chapter switched on there are
    // two factories for it, and the lookups return this one because it comes first.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Functions", "NOTE: Wizard chapter name."),
                     "wizard/functions",
                     Entries(C::Functions, {39, 40, 41, 42, 43, 44, 45, 46, 47, 48})});
    // Five classes share topic 70. A lookup by the number 70 therefore ends at the first entry
    // that has a factory, normally ProgressionClassify; the others are told apart by their titles.
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Sequences", "NOTE: Wizard chapter name."),
                     "wizard/sequences",
                     {{70, C::ProgressionClassify},
                      {70, C::ProgressionArithmeticNTerm},
                      {70, C::ProgressionArithmeticInterpolation},
                      {70, C::ProgressionGeometricNTerm},
                      {70, C::ProgressionGeometricInterpolation}}});
    // The macro expands to a braced pair of source and comment, so the type name in front makes it
    // a ChapterTitle. Both titles stay literal inside the macro so that Qt's translation tools can
    // collect them.
    const ChapterTitle geometry =
        PackageFlag(kTrig)
            ? ChapterTitle QT_TRANSLATE_NOOP3("WizardObject", "Geometry and Trigonometry",
                                              "NOTE: Wizard chapter name.")
            : ChapterTitle QT_TRANSLATE_NOOP3("WizardObject", "Geometry",
                                              "NOTE: Wizard chapter name.");
    // The switch that shortens the title also removes topic 56; topics 53 to 55 stay either way.
    plans.push_back({geometry,
                     "wizard/geometry",
                     {{53, C::GeometryTrigonometry},
                      {54, C::GeometryTrigonometry},
                      {55, C::GeometryTrigonometrySimilarity},
                      {56, C::GeometryTrigonometryRightTriangles, kTrig}}});
    // Always there and never shown: a saved "Evaluate a function" worksheet
    // opens even where the Functions chapter is switched off.
    plans.push_back({{nullptr, nullptr}, nullptr, {{39, C::Functions}}});
    plans.push_back({QT_TRANSLATE_NOOP3("WizardObject", "Statistics", "NOTE: Wizard chapter name."),
                     "wizard/statistics",
                     {{63, C::StatisticMean},
                      {64, C::StatisticMedian},
                      {65, C::StatisticMode},
                      {66, C::StatisticRange},
                      {67, C::StatisticStdDev},
                      {68, C::StatisticVariance},
                      {69, C::StatisticVariation}}});
    return plans;
}

// Compares whole strings, case included. Accepting both forms lets the stored untranslated title
// and the title shown in the current language find the same factory.
bool TitleMatches(const WizardFactory &factory, const QString &text)
{
    return factory.getOriginalTopic() == text || factory.getTranslatedTopic() == text;
}

} // namespace

WizardChapters buildWizardChapters(const WizardFactoryMaker &make)
{
    WizardChapters chapters;
    for (const ChapterPlan &plan : ChapterPlans()) {
        // A null key means the chapter has no switch, so it must be tested before PackageFlag is
        // asked.
        if (plan.switchKey && !PackageFlag(plan.switchKey))
            continue;
        WizardChapter chapter;
        // The context and comment must equal those given to QT_TRANSLATE_NOOP3, or the translation
        // is not found and the source text is shown. The hidden chapter skips this and keeps a
        // null title, by which it is recognised.
        if (plan.title.source)
            chapter.title =
                QCoreApplication::translate("WizardObject", plan.title.source, plan.title.comment);
        for (const CatalogueEntry &entry : plan.entries) {
            if (entry.condition && !PackageFlag(entry.condition))
                continue;
            // A null factory drops this one entry and the loop goes on. make must hold a callable,
            // since calling an empty std::function throws.
            if (auto factory = make(entry.wizardClass, WizardType(entry.topic)))
                chapter.factories.push_back(std::move(factory));
        }
        // A chapter whose classes this program lacks offers nothing to choose.
        if (!chapter.factories.empty())
            chapters.push_back(std::move(chapter));
    }
    return chapters;
}

const WizardChapters &wizardChapters()
{
    // Package switches and chapter titles are read once, here, so later changes to them have no
    // effect on this catalogue. Because it lives until the program ends, factory pointers found in
    // it stay valid throughout the run.
    static const WizardChapters chapters = buildWizardChapters(MakeCatalogueFactory);
    return chapters;
}

WizardFactory *findWizardFactory(const QString &text)
{
    return findWizardFactory(text, wizardChapters());
}

WizardFactory *findWizardFactory(const QString &text, const WizardChapters &chapters)
{
    // The title is tried in all chapters before the text is read as a number. The result is still
    // owned by chapters, so the caller must not delete it or keep it longer than them.
    for (const WizardChapter &chapter : chapters)
        for (const auto &factory : chapter.factories)
            if (TitleMatches(*factory, text))
                return factory.get();
    return findWizardFactoryByNumber(text, chapters);
}

WizardFactory *findWizardFactoryByNumber(const QString &text, const WizardChapters &chapters)
{
    const WizardType topic = wizardTypeFromNumber(text);
    // Leaving here keeps text that names no topic from matching the entries placed with topic 0,
    // such as the number operations.
    if (topic == WizardNoTopic)
        return nullptr;
    // For "39" this finds the entry in Functions when that chapter is there, and otherwise the one
    // in the hidden chapter.
    for (const WizardChapter &chapter : chapters)
        for (const auto &factory : chapter.factories)
            if (factory->topic() == topic)
                return factory.get();
    return nullptr;
}

QString wizardNameForMessage(const QString &type)
{
    const WizardType topic = wizardTypeFromNumber(type);
    // The title comes from the base class by topic, not from a factory, so a topic whose chapter
    // is switched off can still be named. Text that is no topic number, such as a title, goes back
    // unchanged.
    return topic == WizardNoTopic ? type : WizardObject::getTranslatedTopic(topic);
}
