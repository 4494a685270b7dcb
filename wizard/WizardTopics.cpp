// The titles of the wizard topics, and the introduction a wizard gives its steps' explanations.
#include "wizard/WizardObject.h"

#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Holds the paired titles of topics 1 to 62 and answers two lookups on them: one returns the title
// translated for display, the other the fixed English title kept in worksheet files. Both lookups
// check the topic's range and then index the table by topic minus one, so the order of the rows is
// the topic numbering itself. Separately, StepIntroText chooses an HTML introduction from the
// wizard's topic and from which line of its problem is current, with the small predicates above it
// testing that line. An empty string from it means that there is no introduction at this point.
struct TopicTitles
{
    // QT_TRANSLATE_NOOP only marks the literal for the translation tools and leaves it in English
    // here. The lookup happens at run time in getTranslatedTopic, whose context string must stay
    // the same as the one in the macro.
    const char *shown; // translated in the context "WizardObject"
    // Rewording a shown title must leave this one alone, even where the two look alike: topic 3
    // shows "Slope of the line joining two points" but is saved as "Slope of a line joining two
    // points".
    const char *saved; // stored in worksheet files as it stands
};

// Topics 1 to 62. Some saved titles keep the wording of older versions, so
// that their worksheets still open.
const TopicTitles topicTitles[] = {
    {QT_TRANSLATE_NOOP("WizardObject", "Midpoint of a line joining two points"),
     "Midpoint of a line joining two points"}, // 1
    {QT_TRANSLATE_NOOP("WizardObject", "Distance between two points"),
     "Distance between two points"}, // 2
    {QT_TRANSLATE_NOOP("WizardObject", "Slope of the line joining two points"),
     "Slope of a line joining two points"}, // 3
    {QT_TRANSLATE_NOOP("WizardObject", "Line equation - two points"),
     "Line equation - two points"}, // 4
    {QT_TRANSLATE_NOOP("WizardObject", "Point-slope line equation"),
     "Point-slope line equation"},                                                           // 5
    {QT_TRANSLATE_NOOP("WizardObject", "x-intercept of a line"), "x - intercept of a line"}, // 6
    {QT_TRANSLATE_NOOP("WizardObject", "y-intercept of a line"), "y - intercept of a line"}, // 7
    {QT_TRANSLATE_NOOP("WizardObject", "Find the slope of a line"),
     "Find the slope of a line"}, // 8
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if a line is horizontal"),
     "Determine if a line is horizontal"}, // 9
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if a line is vertical"),
     "Determine if a line is vertical"}, // 10
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if two lines are parallel"),
     "Determine if two lines are parallel"}, // 11
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if two lines are perpendicular"),
     "Determine if two lines are perpendicular"}, // 12
    {QT_TRANSLATE_NOOP("WizardObject", "Parallel line passing through a point"),
     "Parallel line passing through a point"}, // 13
    {QT_TRANSLATE_NOOP("WizardObject", "Perpendicular line passing through a point"),
     "Perpendicular line passing through a point"}, // 14
    {QT_TRANSLATE_NOOP("WizardObject", "Evaluate a linear equation"),
     "Evaluate a linear equation"}, // 15
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a parabola using its vertex and focus"),
     "Equation of parabola using vertex and focus"}, // 16
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a parabola using its vertex and directrix"),
     "Equation of parabola using vertex and directrix"}, // 17
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a parabola using its focus and directrix"),
     "Equation of parabola using focus and directrix"},                                        // 18
    {QT_TRANSLATE_NOOP("WizardObject", "Vertex of a parabola"), "Vertex of a parabola"},       // 19
    {QT_TRANSLATE_NOOP("WizardObject", "Focus of a parabola"), "Focus of a parabola"},         // 20
    {QT_TRANSLATE_NOOP("WizardObject", "Directrix of a parabola"), "Directrix of a parabola"}, // 21
    {QT_TRANSLATE_NOOP("WizardObject", "Axis of symmetry of a parabola"),
     "Axis of symmetry of a parabola"}, // 22
    {QT_TRANSLATE_NOOP("WizardObject", "x-intercept(s) of a parabola"),
     "x - intercept(s) of a parabola"}, // 23
    {QT_TRANSLATE_NOOP("WizardObject", "y-intercept(s) of a parabola"),
     "y - intercept(s) of a parabola"}, // 24
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a parabola passing through 3 points"),
     "Equation of a parabola passing through 3 points"}, // 25
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a parabola using its vertex and a point"),
     "Equation of a parabola using its vertex and a point"}, // 26
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if a parabola opens up, down, left or right"),
     "Determine if a parabola opens up, down, left or right"}, // 27
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a circle using its center and radius"),
     "Equation of a circle using its center and radius"}, // 28
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a circle using its center and diameter"),
     "Equation of a circle using its center and diameter"}, // 29
    {QT_TRANSLATE_NOOP("WizardObject",
                       "Equation of a circle using its center and point on the circle"),
     "Equation of circle using center and point on circle"}, // 30
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a circle using the endpoints of a diameter"),
     "Equation of circle using end points of diameter"},                             // 31
    {QT_TRANSLATE_NOOP("WizardObject", "Radius of a circle"), "Radius of a circle"}, // 32
    {QT_TRANSLATE_NOOP("WizardObject", "Center of a circle"), "Center of a circle"}, // 33
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of a circle passing through 3 points"),
     "Equation of a circle passing through 3 points"}, // 34
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of ellipse using foci and a point on the ellipse"),
     "Equation of ellipse using foci and a point on the ellipse"}, // 35
    {QT_TRANSLATE_NOOP(
         "WizardObject",
         "Equation of ellipse using end points of major axis and length of minor axis"),
     "Equation of ellipse using end points of major axis and length of minor axis"}, // 36
    {QT_TRANSLATE_NOOP(
         "WizardObject",
         "Equation of ellipse using end points of minor axis and length of major axis"),
     "Equation of ellipse using end points of minor axis and length of major axis"}, // 37
    {QT_TRANSLATE_NOOP("WizardObject", "Equation of ellipse using axes lengths and center"),
     "Equation of ellipse using axes lengths and center"},                             // 38
    {QT_TRANSLATE_NOOP("WizardObject", "Evaluate a function"), "Evaluate a function"}, // 39
    {QT_TRANSLATE_NOOP("WizardObject", "Find the domain of a function"),
     "Domain of a function"}, // 40
    {QT_TRANSLATE_NOOP("WizardObject", "Find the range of a function"),
     "Range of a function"},                                                              // 41
    {QT_TRANSLATE_NOOP("WizardObject", "Add functions"), "Add functions"},                // 42
    {QT_TRANSLATE_NOOP("WizardObject", "Subtract functions"), "Subtract functions"},      // 43
    {QT_TRANSLATE_NOOP("WizardObject", "Multiply functions"), "Multiply functions"},      // 44
    {QT_TRANSLATE_NOOP("WizardObject", "Divide functions"), "Divide functions"},          // 45
    {QT_TRANSLATE_NOOP("WizardObject", "Compose functions"), "Composition of functions"}, // 46
    {QT_TRANSLATE_NOOP("WizardObject", "Find the inverse of a function"),
     "Inverse of a function"}, // 47
    {QT_TRANSLATE_NOOP("WizardObject", "Determine if a relation is a function"),
     "Determine if the relation is a function"},                                           // 48
    {QT_TRANSLATE_NOOP("WizardObject", "Calculate ratios"), "Calculate ratios"},           // 49
    {QT_TRANSLATE_NOOP("WizardObject", "Calculate proportions"), "Calculate proportions"}, // 50
    {QT_TRANSLATE_NOOP("WizardObject", "Calculate percentages"), "Calculate percentages"}, // 51
    {QT_TRANSLATE_NOOP("WizardObject", "Conversion of units"), "Conversion of units"},     // 52
    {QT_TRANSLATE_NOOP("WizardObject", "Find the supplement of an angle"),
     "Supplement of an angle"}, // 53
    {QT_TRANSLATE_NOOP("WizardObject", "Find the complement of an angle"),
     "Complement of an angle"}, // 54
    {QT_TRANSLATE_NOOP("WizardObject", "Check the similarity of triangles"),
     "Checking the similarity of triangles"},                                                // 55
    {QT_TRANSLATE_NOOP("WizardObject", "Solve right triangles"), "Basic trigonometry"},      // 56
    {QT_TRANSLATE_NOOP("WizardObject", "Degree of a polynomial"), "Degree of a polynomial"}, // 57
    {QT_TRANSLATE_NOOP("WizardObject", "Leading coefficient of a polynomial"),
     "Leading coefficient of a polynomial"}, // 58
    {QT_TRANSLATE_NOOP("WizardObject", "Type of polynomial (monomial, binomial, trinomial, etc.)"),
     "Type of polynomial (monomial, binomial, trinomial etc)"},                                // 59
    {QT_TRANSLATE_NOOP("WizardObject", "Completing the square"), "Perfect square trinomial"},  // 60
    {QT_TRANSLATE_NOOP("WizardObject", "Synthetic division"), "Synthetic division"},           // 61
    {QT_TRANSLATE_NOOP("WizardObject", "Graph points and curves"), "Graph points and curves"}, // 62
};

// This checks only the number of rows. Two swapped rows, or one added and another dropped, would
// still compile and give topics the wrong titles, so compare the row numbers in the trailing
// comments when editing.
static_assert(std::size(topicTitles) == 62, "topics 1 to 62 have titles here");

// The one topic of a class titled by itself that a worksheet file also
// knows by its number here.
const char *const kMeanOfADataSet = "Mean of a data set";

// Returned in place of a title for a topic outside the table, such as 0 or 70. It is not marked
// for translation, so it reads the same in every language.
const char *const kNoTitle =
    "ERROR ERROR: Implement static QString getTopic(WizardType); in your wizard class.";

// The text goes in as it stands, without escaping, because the explanations carry their own
// paragraph and link tags.
QString Centered(const QString &text)
{
    return QStringLiteral("<center>") + text + QStringLiteral("</center>");
}

// The problem's current line is the line at index.
bool CurrentLineIs(const Data *problem, int index)
{
    // A null problem and a problem without a current line both end as a null pointer here, so
    // callers need no check of their own.
    const Tree_Object *current = problem ? problem->CurrentLine() : nullptr;
    // Indexes count from 0: index 1 is the second line and index 2 the third.
    return current && problem->IndexOfLine(current) == index;
}

// True while the second line is current and its root is not of the relation category. A line that
// has no tree yet counts as holding no relation.
bool CurrentLineIsSecondAndNoRelation(const Data *problem)
{
    // This test has to come first: once it succeeds, both the problem and its current line are
    // known to be non-null, and the next statement dereferences both unchecked.
    if (!CurrentLineIs(problem, 1))
        return false;
    const Node_Object *root = problem->CurrentLine()->root;
    // The null test must stay on the left, since Category() is called through the root.
    return !root || root->Category() != NodeCategory::Relation;
}

} // namespace

// Looks the title up on each call, so the result follows the translators installed at that moment.
// With no matching translation, Qt hands back the English text.
QString WizardObject::getTranslatedTopic(WizardType topic)
{
    // Both bounds guard the array index below. The statistics topics from 63 on fall outside,
    // including the mean, which has a saved title in this code but no shown one.
    if (topic < WizardFirstLineTopic || topic > WizardGraphPointsCurves)
        return QString::fromLatin1(kNoTitle);
    // Topics start at 1 and the array at 0: topic 23 reads entry 22, "x-intercept(s) of a
    // parabola".
    return QCoreApplication::translate("WizardObject", topicTitles[topic - 1].shown);
}

// The result never passes through the translator, so a worksheet's title does not depend on the
// language of the user interface.
QString WizardObject::getOriginalTopic(WizardType topic)
{
    // Topic 63 lies above the table's last topic, so it must be answered before the range check,
    // which would otherwise give it kNoTitle.
    if (topic == WizardStatisticMeanTopic)
        return QString::fromLatin1(kMeanOfADataSet);
    if (topic < WizardFirstLineTopic || topic > WizardGraphPointsCurves)
        return QString::fromLatin1(kNoTitle);
    return QString::fromLatin1(topicTitles[topic - 1].saved);
}

// Only four topics have an introduction, each tied to one position of the current line. The result
// therefore changes as the problem's current line moves, and it has to be asked for again after
// each step.
QString WizardObject::StepIntroText()
{
    switch (topic) {
    case WizardInverseFunction:
        // Here the third line must be current, whereas the polynomial topics wait for the second.
        if (!CurrentLineIs(problem, 2))
            return QString();
        // The variable is put in after translation, so that a translator can move %1 within the
        // sentence. The last argument of translate is a note that tells this text apart from
        // others and is never displayed.
        return Centered(QCoreApplication::translate(
                            "WizardFunctionsInverseExplanation",
                            "<p>The next step in finding the inverse function</p><p>consists of "
                            "solving the equation</p><p>for the original function variable %1.</p>",
                            "NOTE: %1 represents the variable name.")
                            .arg(FunctionVariable()));
    case WizardPolynomialDegree:
        // Once the second line is a relation, the introduction is left out.
        if (!CurrentLineIsSecondAndNoRelation(problem))
            return QString();
        // The link target "#DEGREE" is part of the translated text, so a translation has to carry
        // it over unchanged for the link to keep its target. The same holds for the targets in the
        // two polynomial texts below.
        return Centered(QCoreApplication::translate(
            "WizardPolynomialDegreeExplanation",
            "<p>In order to determine the <a href = \"#DEGREE\">degree</a> of the given "
            "polynomial,</p><p>we will first simplify it.</p>"));
    case WizardPolynomialLeadingCoefficient:
        if (!CurrentLineIsSecondAndNoRelation(problem))
            return QString();
        return Centered(QCoreApplication::translate(
            "WizardPolynomialLeadingCoefficientExplanation",
            "<p>In order to determine the <a href = \"#LEADING_COEFF\">leading coefficient</a> of "
            "the given polynomial,</p><p>we will first simplify it.</p>"));
    case WizardPolynomialType:
        // Unlike the degree and leading coefficient topics, this one does not look at the line's
        // content: a relation on the second line still gets the introduction.
        if (!CurrentLineIs(problem, 1))
            return QString();
        return Centered(QCoreApplication::translate(
            "WizardPolynomialTypeExplanation", "<p>In order to determine the type of the given <a "
                                               "href = \"#POLYNOMIAL\">polynomial</a>,"
                                               "</p><p>we will first simplify it.</p>"));
    default:
        return QString();
    }
}
