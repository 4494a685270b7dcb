// The explanation of a unit conversion's first line, with the units' singular and plural names.
#include "wizard/prealgebra/WizardPreAlgebraConvertUnitsExplanation.h"

#include <QCoreApplication>

namespace {

// Builds the paragraph shown with a conversion's first line: it states what one from-unit equals,
// then tells the reader which multiplication gives the result. SetText does the work in one pass:
// it strips the abbreviations from the two list texts, looks up the from-unit's singular, makes
// the pictures of the quantity and stores the finished paragraph in html. The name table holds
// untranslated texts that are translated at each lookup, so the names passed in must be in the
// language in use at that moment. The context string must stay equal to the one inside the
// QT_TRANSLATE_NOOP entries, or the lookups would miss their translations.
const char *const kContext = "WizardPreAlgebraConvertUnitsExplanation";

// Plural and singular names, in the order they are compared.
const char *const kNames[][2] = {
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "centimeters"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "centimeter")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "feet"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "foot")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "inches"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "inch")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "kilometers"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "kilometer")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "miles"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "mile")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "millimeters"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "millimeter")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "meters"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "meter")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "yards"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "yard")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "grams"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "gram")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "kilograms"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "kilogram")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "milligrams"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "miligram")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "ounces"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "ounce")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "pounds"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "pound")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "days"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "day")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "hours"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "hour")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "minutes"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "minute")},
    {QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "seconds"),
     QT_TRANSLATE_NOOP("WizardPreAlgebraConvertUnitsExplanation", "second")},
};

// A list text without its abbreviation: "centimeters (cm)" gives "centimeters".
QString WithoutAbbreviation(const QString &text)
{
    // The closing bracket marks a text that carries an abbreviation; a plain name such as "feet"
    // is returned whole.
    if (!text.endsWith(QLatin1Char(')')))
        return text;
    // The cut is made before the space, so "feet (ft)" is cut at 4 and leaves "feet" with no
    // trailing blank. A text that ends in a bracket but has no " (" comes back unchanged.
    const int open = text.indexOf(QStringLiteral(" ("));
    return open >= 0 ? text.left(open) : text;
}

} // namespace

// Only the target is set here; the paragraph exists once SetText has been called.
WizardPreAlgebraConvertUnitsExplanation::WizardPreAlgebraConvertUnitsExplanation(
    Node_Object *target)
    : Explanation(target)
{
}

WizardPreAlgebraConvertUnitsExplanation::~WizardPreAlgebraConvertUnitsExplanation() = default;

QString WizardPreAlgebraConvertUnitsExplanation::SingularUnitName(const QString &name)
{
    // Whole names are compared, so "kilometers" cannot be taken for "meters". If two plurals had
    // the same translation, the earlier pair would give the singular.
    for (const auto &pair : kNames)
        if (name == QCoreApplication::translate(kContext, pair[0]))
            return QCoreApplication::translate(kContext, pair[1]);
    // This also covers a name still carrying its abbreviation, which matches no plural in the
    // table.
    return name;
}

void WizardPreAlgebraConvertUnitsExplanation::SetText(const QString &fromText,
                                                      const QString &toText,
                                                      const QString &quantity,
                                                      const QString &factor)
{
    // The abbreviations have to go before the singular is looked up, since the table's names have
    // none; "centimeters (cm)" would otherwise stay plural in the sentence.
    const QString from = WithoutAbbreviation(fromText);
    const QString to = WithoutAbbreviation(toText);
    const QString fromSingular = SingularUnitName(from);
    const QString quantityUnit = quantity.toDouble() == 1.0 ? fromSingular : from;
    // The quantity stands in the paragraph twice and gets a picture for each place: the one made
    // first goes to %8, the second to %6.
    const QString firstPicture = AddFormulaImage(quantity);
    const QString secondPicture = AddFormulaImage(quantity);
    const QString boldFactor = QStringLiteral("<b>") + factor + QStringLiteral("</b>");
    // All nine values go into a single arg call, which replaces the markers in one pass, so a
    // percent sign inside a value is never taken for a marker. The to-unit is passed twice, for %4
    // and %5, and stays plural whatever the factor is.
    html = QStringLiteral("<center>") +
           tr("<p>%1 %2 equals %3 %4.</p><p>In order to find out how many %5 there are in %6 "
              "%7,</p><p>we need to multiply %8 by %9.</p>",
              "NOTE: %1 is the number 1 and %2 the unit converted from, in the singular; %3 is "
              "the factor and %4 the unit converted to: '1 centimeter equals 0.0328 feet.'. %5 "
              "is the unit converted to, %6 the quantity and %7 its unit: 'how many feet there "
              "are in 15.5 centimeters'. %8 is the quantity and %9 the factor: 'multiply 15.5 "
              "by 0.0328'.")
               .arg(QStringLiteral("<b>1</b>"), fromSingular, boldFactor, to, to, secondPicture,
                    quantityUnit, firstPicture, boldFactor) +
           QStringLiteral("</center>");
}
