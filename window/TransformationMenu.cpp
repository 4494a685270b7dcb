// The Transformation menu: named manipulations and conversions that the user applies to the current
// problem.
#include "window/TransformationMenu.h"

#include "app/PackageValues.h"
#include "expr/TransformationCodes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// A menu text with its translator note; the context is the holding menu's.
struct MenuText
{
    // The English text is also the lookup key for its translation, so changing even the "&" that
    // marks the access key loses the existing translations until they are updated.
    const char *source;
    // This is part of the lookup key too: the same text with another note is a different entry. It
    // may be null for a text without a note.
    const char *comment;
};

// A light handle on one menu, joined with the translation context of its entries and the handler
// they call. Copies refer to the same QMenu and do not own it; Qt's parent links do. The methods
// can therefore be const although they change the menu.
class MenuFiller
{
public:
    // Only the pointer to the context is kept, so it must be a string that lives as long as the
    // filler; the callers pass literals.
    MenuFiller(QMenu *menu, const char *context, const TransformationMenu::Handler &handler)
        : menu(menu), context(context), handler(handler)
    {
    }

    // A submenu of this menu, filled in the given context; inserted only when shown.
    MenuFiller Sub(const MenuText &title, const char *subContext, bool shown = true) const
    {
        // The title is looked up in this menu's context, the entries in subContext: "&Combine"
        // belongs to "MenuTransformationExpressions", while "&Terms" below it belongs to
        // "MenuTransformationExpressionsCombine". The parent menu owns the submenu even when it is
        // not inserted, so a submenu that is not shown can still be filled and is freed with its
        // parent.
        auto *sub = new QMenu(Translated(title), menu);
        if (shown)
            menu->addMenu(sub);
        return MenuFiller(sub, subContext, handler);
    }

    // Entries appear in the order of the calls. Choosing one passes its kind and code to the
    // handler; "&Terms" under Combine, for instance, runs it with Manipulation and kCombineTerms.
    void Add(const MenuText &text, const char *name, TransformationMenu::Kind kind, int code) const
    {
        QAction *entry = menu->addAction(Translated(text));
        // The object name does not depend on the language, so an entry can be found by it whatever
        // its label says.
        entry->setObjectName(QLatin1String(name));
        // The handler is copied for the lambda because naming the member there would capture this
        // filler, which is a local object and gone long before the user clicks.
        const TransformationMenu::Handler run = handler;
        // The entry is both sender and context, so the connection and the handler copy inside it
        // end with the entry.
        QObject::connect(entry, &QAction::triggered, entry, [run, kind, code] { run(kind, code); });
    }

    void Separator() const { menu->addSeparator(); }
    // Separators are actions too, so a menu that holds just a separator does not count as empty.
    bool IsEmpty() const { return menu->actions().isEmpty(); }

private:
    QString Translated(const MenuText &text) const
    {
        // Both the context and the note must match the catalogue. When there is no translation, Qt
        // returns the English source text, so the entry is still usable.
        return QCoreApplication::translate(context, text.source, text.comment);
    }

    QMenu *menu;
    const char *context;
    // Held by value, so neither the fillers nor the entries depend on the caller's handler staying
    // alive.
    TransformationMenu::Handler handler;
};

// Short forms for the tables below. Entries in the two Convert submenus are sent as conversions
// and the others as manipulations; a wrong kind would hand the code to the handler under the wrong
// heading.
constexpr TransformationMenu::Kind M = TransformationMenu::Manipulation;
constexpr TransformationMenu::Kind C = TransformationMenu::Conversion;

// Submenus and entries share one sequence, since Sub inserts its submenu at the moment it is
// called. Moving a block here moves it in the menu, so Distribute power stands between Combine and
// Fraction.
void FillExpressions(const MenuFiller &expressions)
{
    // The context inside the macro is read only by Qt's text extraction tool and is dropped when
    // compiling. At run time the filler's own context is used, so the two must be spelled alike,
    // or the text is extracted under one context and looked up under another and stays English.
    const MenuFiller combine =
        expressions.Sub(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&Combine",
                                           "NOTE: Appears under menu Transformation | Expressions"),
                        "MenuTransformationExpressionsCombine");
    // These texts are added through combine and so name its context, not that of the Expressions
    // menu around it.
    combine.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsCombine", "&Terms",
                           "NOTE: Appears under menu Transformation | Expressions | Combine"),
        "CombineTerms", M, kCombineTerms);
    combine.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsCombine", "&Factors",
                           "NOTE: Appears under menu Transformation | Expressions | Combine"),
        "CombineFactors", M, kCombineFactors);
    combine.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsCombine", "&Powers",
                           "NOTE: Appears under menu Transformation | Expressions | Combine"),
        "CombinePowers", M, kCombinePowers);
    // Added through expressions rather than combine, so it becomes a direct entry of the
    // Expressions menu.
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&Distribute power",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "DistributePower", M, kDistributePower);

    // The macro expands to a braced pair of text and note, which is what builds the MenuText
    // argument here.
    const MenuFiller fraction =
        expressions.Sub(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&Fraction",
                                           "NOTE: Appears under menu Transformation | Expressions"),
                        "MenuTransformationExpressionsFraction");
    fraction.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsFraction", "&Add / Subtract",
                           "NOTE: Appears under menu Transformation | Expressions | Fraction"),
        "FracAdd", M, kFracAdd);
    fraction.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsFraction", "&Multiply",
                           "NOTE: Appears under menu Transformation | Expressions | Fraction"),
        "FracMultiply", M, kFracMultiply);
    fraction.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsFraction", "&Divide",
                           "NOTE: Appears under menu Transformation | Expressions | Fraction"),
        "FracDivide", M, kFracDivide);
    fraction.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsFraction", "&Reduce",
                           "NOTE: Appears under menu Transformation | Expressions | Fraction"),
        "FracReduce", M, kFracReduce);
    // The access key is Z because R already belongs to Reduce in the same submenu.
    fraction.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsFraction", "Rationali&ze",
                           "NOTE: Appears under menu Transformation | Expressions | Fraction"),
        "Rationalize", M, kRationalize);

    // Access keys are kept distinct within the Expressions menu: X is used here since Eliminate
    // has E, and Factor below uses A since Fraction has F. A new entry needs a letter still free.
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "E&xpand",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "Expand", M, kExpand);
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "F&actor",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "Factor", M, kFactor);
    // A code of its own, kFactorAll, separates this from plain Factor; the handler gets no other
    // sign of the difference.
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "Factor com&pletely",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "FactorAll", M, kFactorAll);

    // The object names in this submenu do not follow one pattern: some start with Remove and
    // others with Negative, so search for the exact name.
    const MenuFiller eliminate =
        expressions.Sub(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&Eliminate",
                                           "NOTE: Appears under menu Transformation | Expressions"),
                        "MenuTransformationExpressionsEliminate");
    eliminate.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "&Parentheses",
                           "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
        "RemoveParenthesis", M, kRemoveParenthesis);
    eliminate.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "Special &cases",
                           "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
        "RemoveSpecial", M, kRemoveSpecial);
    // The switch is read while the menu is filled, so a later change does not add or remove the
    // entry. The same switch governs the radical entries in the Convert and Remove submenus.
    if (PackageFlag("transformation/radical"))
        eliminate.Add(
            QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "&Radicals",
                               "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
            "RemoveRadicals", M, kRemoveRadicals);
    eliminate.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "Negative po&wers",
                           "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
        "NegativePowers", M, kNegativePowers);
    eliminate.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "Negative &base sign",
                           "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
        "NegativeBaseSign", M, kNegativeBaseSign);
    eliminate.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsEliminate", "Negative num/denom &sign",
                           "NOTE: Appears under menu Transformation | Expressions | Eliminate"),
        "NegativeNumDenSign", M, kNegativeNumDenSign);

    // The entries from here to the end of this submenu are of kind C, so the handler receives them
    // as conversions.
    const MenuFiller convert =
        expressions.Sub(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "Con&vert",
                                           "NOTE: Appears under menu Transformation | Expressions"),
                        "MenuTransformationExpressionsConvert");
    convert.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "&Decimal to fraction",
                           "NOTE: Appears under menu Transformation | Expressions | Convert"),
        "DeciToFrac", C, kDeciToFrac);
    convert.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "&Fraction to decimal",
                           "NOTE: Appears under menu Transformation | Expressions | Convert"),
        "FracToDeci", C, kFracToDeci);
    // Both directions depend on one switch and appear or vanish together. The decimal entries
    // above are unconditional, so the separator that follows has something above it in either
    // case.
    if (PackageFlag("transformation/mixed")) {
        convert.Add(QT_TRANSLATE_NOOP3(
                        "MenuTransformationExpressionsConvert", "&Improper to mixed fraction",
                        "NOTE: Appears under menu Transformation | Expressions | Convert"),
                    "ImproperToMixed", C, kImproperToMixed);
        convert.Add(QT_TRANSLATE_NOOP3(
                        "MenuTransformationExpressionsConvert", "&Mixed to improper fraction",
                        "NOTE: Appears under menu Transformation | Expressions | Convert"),
                    "MixedToImproper", C, kMixedToImproper);
    }
    // Divides the fraction and decimal conversions from the notation ones, and is needed with or
    // without the mixed fraction entries.
    convert.Separator();
    convert.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "to S&cientific notation",
                           "NOTE: Appears under menu Transformation | Expressions | Convert"),
        "ToScientific", C, kToScientific);
    convert.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "to S&tandard notation",
                           "NOTE: Appears under menu Transformation | Expressions | Convert"),
        "ToStandard", C, kToStandard);
    // The separator is inside the condition, so without radicals the submenu ends with "to
    // Standard notation" and not with a loose line.
    if (PackageFlag("transformation/radical")) {
        convert.Separator();
        convert.Add(
            QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "&Radical to power",
                               "NOTE: Appears under menu Transformation | Expressions | Convert"),
            "RadicalToPower", C, kRadicalToPower);
        convert.Add(
            QT_TRANSLATE_NOOP3("MenuTransformationExpressionsConvert", "&Power to radical",
                               "NOTE: Appears under menu Transformation | Expressions | Convert"),
            "PowerToRadical", C, kPowerToRadical);
    }

    // Back on the Expressions menu itself: this and the next two entries come after the Convert
    // submenu.
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "Evalua&te",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "Evaluate", M, kEvaluate);
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&LCM",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "LCM", M, kLcm);
    expressions.Add(QT_TRANSLATE_NOOP3("MenuTransformationExpressions", "&GCF",
                                       "NOTE: Appears under menu Transformation | Expressions"),
                    "GCF", M, kGcf);
}

// Builds the same kind of sequence as FillExpressions, but the switches here also decide
// separators and whether the whole Convert submenu is shown.
void FillEquations(const MenuFiller &equations)
{
    const bool radical = PackageFlag("transformation/radical");
    // The labels below complete this title, as in "Remove common terms".
    const MenuFiller remove = equations.Sub(
        QT_TRANSLATE_NOOP3("MenuTransformationEquationsInequalities", "&Remove",
                           "NOTE: Appears under menu Transformation | Equations/Inequalities"),
        "MenuTransformationEquationsInequalitiesRemove");
    // Label and code use different words: "common terms" sends kSubtractCommon, "denominators"
    // sends kMultiplyBDenom and "variable's coefficient" sends kDivideByCoeff. To follow an entry
    // into the handler, go by the code.
    remove.Add(QT_TRANSLATE_NOOP3(
                   "MenuTransformationEquationsInequalitiesRemove", "&common terms",
                   "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
               "SubtractCommon", M, kSubtractCommon);
    remove.Add(QT_TRANSLATE_NOOP3(
                   "MenuTransformationEquationsInequalitiesRemove", "&denominators",
                   "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
               "MultiplyBDenom", M, kMultiplyBDenom);
    remove.Add(QT_TRANSLATE_NOOP3(
                   "MenuTransformationEquationsInequalitiesRemove", "&variable's coefficient",
                   "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
               "DivideByCoeff", M, kDivideByCoeff);
    // Always wanted, because the exponent entries follow whatever the switch says. With radicals
    // the submenu reads common group, line, radicals, line, exponents; without them it reads
    // common group, line, exponents.
    remove.Separator();
    if (radical) {
        remove.Add(QT_TRANSLATE_NOOP3(
                       "MenuTransformationEquationsInequalitiesRemove", "&radical from left side",
                       "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
                   "RemoveRadicalLeft", M, kRemoveRadicalLeft);
        remove.Add(QT_TRANSLATE_NOOP3(
                       "MenuTransformationEquationsInequalitiesRemove", "&radical from right side",
                       "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
                   "RemoveRadicalRight", M, kRemoveRadicalRight);
        // Belongs to the radical group; outside the condition it would put two separators in a row
        // when radicals are off.
        remove.Separator();
    }
    // Left and right are separate codes, so the side is fixed by the entry and is not passed to
    // the handler as a value.
    remove.Add(QT_TRANSLATE_NOOP3(
                   "MenuTransformationEquationsInequalitiesRemove", "&exponent from left side",
                   "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
               "RemoveExponentLeft", M, kRemoveExponentLeft);
    remove.Add(QT_TRANSLATE_NOOP3(
                   "MenuTransformationEquationsInequalitiesRemove", "&exponent from right side",
                   "NOTE: Appears under menu Transformation | Equations/Inequalities | Remove"),
               "RemoveExponentRight", M, kRemoveExponentRight);

    // This title has no translator note, so the pair is written out by hand with a null comment.
    // Adding a note would change the lookup key, and a translation stored without one would no
    // longer be found.
    const MenuFiller move = equations.Sub(
        {QT_TRANSLATE_NOOP("MenuTransformationEquationsInequalities", "&Move"), nullptr},
        "MenuTransformationEquationsInequalitiesMove");
    // Each of the four entries carries both what moves and where to in its code. The separator
    // keeps the variable pair apart from the constant pair.
    move.Add(QT_TRANSLATE_NOOP3(
                 "MenuTransformationEquationsInequalitiesMove", "&variable terms to the right side",
                 "NOTE: Appears under menu Transformation | Equations/Inequalities | Move"),
             "MoveVariableRight", M, kMoveVariableRight);
    move.Add(QT_TRANSLATE_NOOP3(
                 "MenuTransformationEquationsInequalitiesMove", "&variable terms to the left side",
                 "NOTE: Appears under menu Transformation | Equations/Inequalities | Move"),
             "MoveVariableLeft", M, kMoveVariableLeft);
    move.Separator();
    move.Add(QT_TRANSLATE_NOOP3(
                 "MenuTransformationEquationsInequalitiesMove", "&constant terms to the right side",
                 "NOTE: Appears under menu Transformation | Equations/Inequalities | Move"),
             "MoveConstantRight", M, kMoveConstantRight);
    move.Add(QT_TRANSLATE_NOOP3(
                 "MenuTransformationEquationsInequalitiesMove", "&constant terms to the left side",
                 "NOTE: Appears under menu Transformation | Equations/Inequalities | Move"),
             "MoveConstantLeft", M, kMoveConstantLeft);

    // Without the switch the entry is left out entirely rather than shown disabled, and the zero
    // product entry then follows the Move submenu directly.
    if (PackageFlag("transformation/quadratic"))
        equations.Add(QT_TRANSLATE_NOOP3(
                          "MenuTransformationEquationsInequalities", "&Apply quadratic formula",
                          "NOTE: Appears under menu Transformation | Equations/Inequalities"),
                      "QuadraticForm", M, kQuadraticForm);
    equations.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationEquationsInequalities", "&Zero product theorem",
                           "NOTE: Appears under menu Transformation | Equations/Inequalities"),
        "ZeroProductTheorem", M, kZeroProductTheorem);
    equations.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationEquationsInequalities", "&Switch sides",
                           "NOTE: Appears under menu Transformation | Equations/Inequalities"),
        "SwitchSides", M, kSwitchSides);
    // The label speaks of exponents, but the object name and the code are MakeBaseEqual and
    // kMakeBaseEqual.
    equations.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationEquationsInequalities", "&Equate exponents",
                           "NOTE: Appears under menu Transformation | Equations/Inequalities"),
        "MakeBaseEqual", M, kMakeBaseEqual);

    const bool log = PackageFlag("transformation/log");
    const bool interval = PackageFlag("transformation/interval");
    // Either switch is enough to show the submenu. With both off it is still created, but it is
    // not inserted and stays empty, so no submenu without entries appears.
    const MenuFiller convert = equations.Sub(
        QT_TRANSLATE_NOOP3("MenuTransformationEquationsInequalities", "&Convert",
                           "NOTE: Appears under menu Transformation | Equations/Inequalities"),
        "MenuTransformationEquationsInequalitiesConvert", log || interval);
    // The two directions between exponential and logarithmic form are offered together.
    if (log) {
        convert.Add(
            QT_TRANSLATE_NOOP3(
                "MenuTransformationEquationsInequalitiesConvert", "&Exponential to log equation",
                "NOTE: Change from exponential expression to logarithmic expression. Appears "
                "under menu Transformation | Equations/Inequalities | Convert"),
            "ToLog", C, kToLog);
        convert.Add(
            QT_TRANSLATE_NOOP3(
                "MenuTransformationEquationsInequalitiesConvert", "&Log to exponential equation",
                "NOTE: Change from logarithmic expression to exponential expression. Appears "
                "under menu Transformation | Equations/Inequalities | Convert"),
            "ToExponential", C, kToExponential);
    }
    if (interval) {
        // Asks the menu itself whether anything precedes this group. With the log entries present
        // it holds two actions and a separator is added; with log off it is empty, and a separator
        // would be its first line.
        if (!convert.IsEmpty())
            convert.Separator();
        // The remaining pair converts between inequalities and interval notation, one entry for
        // each direction.
        convert.Add(QT_TRANSLATE_NOOP3(
                        "MenuTransformationEquationsInequalitiesConvert", "&to Interval notation",
                        "NOTE: Change the expression from inequality to interval notation. Appears "
                        "under menu Transformation | Equations/Inequalities | Convert"),
                    "ToInterval", C, kToInterval);
        convert.Add(QT_TRANSLATE_NOOP3(
                        "MenuTransformationEquationsInequalitiesConvert", "&to Inequalities",
                        "NOTE: Change the expression from interval notation to inequality. Appears "
                        "under menu Transformation | Equations/Inequalities | Convert"),
                    "ToInequality", C, kToInequality);
    }
}

// Takes no switch itself. Fill calls it even when the systems submenu is not inserted, so the
// entries then exist under their object names but cannot be reached through the menu.
void FillSystems(const MenuFiller &systems)
{
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "Apply &Cramer's rule",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "CramersRule", M, kCramersRule);
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "&Switch equations",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "SwitchEquations", M, kSwitchEquations);
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "&Add equations",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "AddEquations", M, kAddEquations);
    // The access key is U because S belongs to Switch equations in the same submenu.
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "S&ubstitute variable",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "SubstituteVariable", M, kSubstituteVariable);
    // The entry hands over just its kind and code; the factor is not part of the call, and the
    // same holds for the division below.
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "&Multiply equation by",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "MultiplyEquationBy", M, kMultiplyEquationBy);
    systems.Add(
        QT_TRANSLATE_NOOP3("MenuTransformationSystemsEquations", "&Divide equation by",
                           "NOTE: Appears under menu Transformation | Systems of equations"),
        "DivideEquationBy", M, kDivideEquationBy);
}

} // namespace

// Appends to the given menu without clearing it, so a second call on the same menu would add the
// submenus again. The menu owns what is made here, and each entry has its own copy of the handler,
// so the caller need not keep either the handler or the fillers.
void TransformationMenu::Fill(QMenu *menu, const Handler &handler)
{
    // The first-level titles are looked up in this context; each submenu then brings its own for
    // the entries inside it.
    const MenuFiller top(menu, "MenuTransformation", handler);
    // The three first-level submenus exist before any entry; the systems
    // submenu is only shown with its switch.
    const MenuFiller expressions =
        top.Sub(QT_TRANSLATE_NOOP3("MenuTransformation", "E&xpressions",
                                   "NOTE: Appears under menu Transformation"),
                "MenuTransformationExpressions");
    const MenuFiller equations =
        top.Sub(QT_TRANSLATE_NOOP3("MenuTransformation", "E&quations/Inequalities",
                                   "NOTE: Appears under menu Transformation"),
                "MenuTransformationEquationsInequalities");
    // The switch decides only whether the submenu is inserted. The returned filler is valid either
    // way, which is why FillSystems needs no check.
    const MenuFiller systems =
        top.Sub(QT_TRANSLATE_NOOP3("MenuTransformation", "&System of equations",
                                   "NOTE: Appears under menu Transformation"),
                "MenuTransformationSystemsEquations", PackageFlag("transformation/system"));
    // The submenus already have their places in the top menu, so the order of these three calls
    // does not affect what the user sees.
    FillExpressions(expressions);
    FillEquations(equations);
    FillSystems(systems);
}
