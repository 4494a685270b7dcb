// The main window's four toolbars and their split buttons, whose menus pick the command the button
// runs.
#include "window/ApplicationWindow.h"

#include "app/PackageValues.h"
#include "ui/EmbeddedImages.h"
#include "window/ToolBarsAndMenus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>

namespace {

// A tip with its translator note (null for none); the context is the button's.
struct ChoiceTip
{
    // Kept in the source language; ChangeChoice translates it when it sets the tip on the button.
    const char *source;
    const char *comment;
};

// One command a split button can run: its icon set, tip and window slot;
// packageKey, when set, is the switch that offers it.
struct SplitChoice
{
    // The picture's base name. ChangeChoice hands it to actions.Icon for the button, while
    // MenuPicture builds a file name from it for the menu.
    const char *icon;
    ChoiceTip tip;
    void (ApplicationWindow::*slot)();
    // Null means the choice is offered under every package.
    const char *packageKey;
};

// A row's place, counted from 1, is the number kept in buttonChoices: 2 stands for the { } row.
// Moving or inserting rows changes what an already stored number means, and the count in ChoicesOf
// has to follow the number of rows.
const SplitChoice kBracketChoices[] = {
    {"brace1",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert new ( )"), nullptr},
     &ApplicationWindow::BraceA,
     nullptr},
    {"brace2",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert new { }"), nullptr},
     &ApplicationWindow::BraceB,
     nullptr},
    {"brace3",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert new [ ]"), nullptr},
     &ApplicationWindow::BraceC,
     nullptr},
};
const SplitChoice kSelectionBracketChoices[] = {
    {"makeBrace1",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert selection in ( )"), nullptr},
     &ApplicationWindow::BraceAA,
     nullptr},
    {"makeBrace2",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert selection in { }"), nullptr},
     &ApplicationWindow::BraceBB,
     nullptr},
    {"makeBrace3",
     {QT_TRANSLATE_NOOP("ToolbarMath", "Insert selection in [ ]"), nullptr},
     &ApplicationWindow::BraceCC,
     nullptr},
};
// QT_TRANSLATE_NOOP3 expands to a braced pair of text and note, so it fills the whole ChoiceTip
// and takes no braces of its own.
const SplitChoice kFractionChoices[] = {
    {"makeNum",
     QT_TRANSLATE_NOOP3(
         "ToolbarMath", "Make selection the numerator of a fraction",
         "NOTE: action: insert a new fraction and put the selected expression as numerator."),
     &ApplicationWindow::BDivide, nullptr},
    {"makeDeno",
     QT_TRANSLATE_NOOP3(
         "ToolbarMath", "Make selection the denominator of a fraction",
         "NOTE: action: insert a new fraction and put the selected expression as denominator."),
     &ApplicationWindow::CDivide, nullptr},
};
const SplitChoice kPowerChoices[] = {
    {"makeBase",
     QT_TRANSLATE_NOOP3(
         "ToolbarMath", "Make selection the base of an exponent",
         "NOTE: action: insert a power object and put the selected expression as base."),
     &ApplicationWindow::BPower, nullptr},
    {"makePower",
     QT_TRANSLATE_NOOP3(
         "ToolbarMath", "Exponentiate selection",
         "NOTE: action: insert a power object and put the selected expression as exponent."),
     &ApplicationWindow::CPower, nullptr},
};
// Each row has its own switch, so a package can leave out single constants. The numbers do not
// close up: pi stays choice 3 even when i and e are left out.
const SplitChoice kConstantChoices[] = {
    {"i",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert the imaginary unit 'i'"), nullptr},
     &ApplicationWindow::Imaginary,
     "button/adv1/i"},
    {"e",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert the real number 'e'"), nullptr},
     &ApplicationWindow::Expo,
     "button/adv1/e"},
    {"pi",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert the real number 'pi'"), nullptr},
     &ApplicationWindow::Pi,
     "button/adv1/pi"},
};
// BuildAdvancedToolBar names these same switches to decide whether the button is built at all, so
// a new row needs its key added there too.
const SplitChoice kFunctionChoices[] = {
    {"log",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert log"), nullptr},
     &ApplicationWindow::Log,
     "button/adv2/log"},
    {"ln",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert ln"), nullptr},
     &ApplicationWindow::Ln,
     "button/adv2/ln"},
    {"sin",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert sin"), nullptr},
     &ApplicationWindow::Sin,
     "button/adv2/sin"},
    {"cos",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert cos"), nullptr},
     &ApplicationWindow::Cos,
     "button/adv2/cos"},
    {"tan",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert tan"), nullptr},
     &ApplicationWindow::Tan,
     "button/adv2/tan"},
};
// The 'or equal' form comes first and is therefore what the button falls back to when no valid
// choice is remembered.
const SplitChoice kLessChoices[] = {
    {"lThanE",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert 'less than or equal to' symbol"), nullptr},
     &ApplicationWindow::LessEqual,
     nullptr},
    {"lThan",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert 'less than' symbol"), nullptr},
     &ApplicationWindow::LessThan,
     nullptr},
};
const SplitChoice kGreaterChoices[] = {
    {"gThanE",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert 'greater than or equal to' symbol"), nullptr},
     &ApplicationWindow::GreaterEqual,
     nullptr},
    {"gThan",
     {QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert 'greater than' symbol"), nullptr},
     &ApplicationWindow::GreaterThan,
     nullptr},
};

// Carries the row count and translation context with the pointer, since a pointer to the first row
// no longer knows its array's length. The rows are static and are not owned here.
struct ChoiceList
{
    const SplitChoice *choices;
    int count;
    const char *context;
};

// The graph button runs actions, so it has no list here.
ChoiceList ChoicesOf(SplitButton button)
{
    // The counts below are written by hand and must match the tables: one too high would let
    // ChangeChoice read past the end, one too low would hide the last row.
    switch (button) {
    case SplitButton::Graph:
        break;
    case SplitButton::Bracket:
        return {kBracketChoices, 3, "ToolbarMath"};
    case SplitButton::SelectionBracket:
        return {kSelectionBracketChoices, 3, "ToolbarMath"};
    case SplitButton::Fraction:
        return {kFractionChoices, 2, "ToolbarMath"};
    case SplitButton::Power:
        return {kPowerChoices, 2, "ToolbarMath"};
    case SplitButton::Constants:
        return {kConstantChoices, 3, "ToolbarAdvanced"};
    case SplitButton::Functions:
        return {kFunctionChoices, 5, "ToolbarAdvanced"};
    case SplitButton::Less:
        return {kLessChoices, 2, "ToolbarAdvanced"};
    case SplitButton::Greater:
        return {kGreaterChoices, 2, "ToolbarAdvanced"};
    }
    // The graph button ends here. Its count of 2 lets ApplyChoice accept a remembered graph choice
    // of 2, but the list is null, so a caller must deal with the graph button before reading any
    // row.
    return {nullptr, 2, nullptr};
}

bool Offered(const SplitChoice &choice)
{
    // The null test comes first, so PackageFlag is asked only about a real key.
    return !choice.packageKey || PackageFlag(choice.packageKey);
}

// The picture of a choice in its button's menu: the active one of its set.
QIcon MenuPicture(const char *icon)
{
    QString file = QLatin1String(icon);
    // Where the translation writes the sine as "sen", the menu shows senA.png instead of sinA.png.
    // Only the menu picture is swapped here; the choice itself keeps the name "sin".
    if (file == QLatin1String("sin") &&
        QCoreApplication::translate("Functions", "sin") == QLatin1String("sen"))
        file = QStringLiteral("sen");
    return QIcon(qPixmapFromMimeSource(file + QStringLiteral("A.png")));
}

// Adds the actions in the given order and skips null ones, so callers can list optional actions
// without testing each.
void AddExisting(QToolBar *bar, std::initializer_list<QAction *> actions,
                 bool separatorAfterAny = false)
{
    bool any = false;
    for (QAction *action : actions) {
        if (action) {
            bar->addAction(action);
            any = true;
        }
    }
    // The separator depends on something having been added, so a group with no actions leaves no
    // stray line on the bar.
    if (any && separatorAfterAny)
        bar->addSeparator();
}

} // namespace

// Finds the widget behind a split button. The result is null when its toolbar or the button itself
// was not built, because BuildToolBars clears these members first; callers must test for it.
QToolButton *ApplicationWindow::SplitButtonOf(SplitButton button) const
{
    QWidget *widget = nullptr;
    switch (button) {
    case SplitButton::Graph:
        widget = actions.graphButton;
        break;
    case SplitButton::Bracket:
        widget = actions.bracketButton;
        break;
    case SplitButton::SelectionBracket:
        widget = actions.selectionBracketButton;
        break;
    case SplitButton::Fraction:
        widget = actions.fractionButton;
        break;
    case SplitButton::Power:
        widget = actions.powerButton;
        break;
    case SplitButton::Constants:
        widget = actions.constantsButton;
        break;
    case SplitButton::Functions:
        widget = actions.functionsButton;
        break;
    case SplitButton::Less:
        widget = actions.relationButton;
        break;
    case SplitButton::Greater:
        widget = actions.relationButton2;
        break;
    }
    return qobject_cast<QToolButton *>(widget);
}

void ApplicationWindow::BindToolButton(QToolButton *button, QAction *action)
{
    // Drops every connection of the released signal, whatever its receiver. Without this, each
    // change of choice would add a command and one click would run all of them.
    disconnect(button, &QToolButton::released, nullptr, nullptr);
    // Icon and tips are copied at this moment; a later change to the action does not reach the
    // button until it is bound again.
    button->setIcon(action->icon());
    button->setToolTip(action->toolTip());
    button->setStatusTip(action->statusTip());
    connect(button, &QToolButton::released, action, &QAction::trigger);
}

void ApplicationWindow::RememberChoice(SplitButton button, int choice)
{
    // Only stores the number: the button is left as it is and the range is not checked.
    // ApplyChoice does both later.
    buttonChoices.Of(button) = choice;
}

void ApplicationWindow::ChangeChoice(SplitButton button, int choice)
{
    QToolButton *tool = SplitButtonOf(button);
    // Without a button the stored choice is left untouched, so a package that hides the button
    // does not lose the number loaded from the settings; SaveSettings writes it back as it was.
    if (!tool)
        return;
    // Handled before ChoicesOf is used, since the graph button has no list. Any number other than
    // 2 binds the plain graph action.
    if (button == SplitButton::Graph) {
        buttonChoices.Of(button) = choice;
        if (QAction *action = choice == 2 ? actions.graphAll : actions.graph)
            BindToolButton(tool, action);
        return;
    }
    const ChoiceList list = ChoicesOf(button);
    // Must come before the lookup, which indexes with choice - 1: a stored 0 would otherwise read
    // before the first row.
    if (choice < 1 || choice > list.count)
        choice = 1;
    // A choice the package leaves out passes to the next one, round the
    // list; the button exists only while one is offered.
    for (int tries = 0; tries < list.count && !Offered(list.choices[choice - 1]); ++tries)
        choice = choice % list.count + 1;
    // Stored after the passing on, so the number names the choice really shown. With only pi
    // offered, a request for 1 moves to 1 % 3 + 1 = 2, then to 2 % 3 + 1 = 3, and 3 is kept.
    buttonChoices.Of(button) = choice;
    const SplitChoice &chosen = list.choices[choice - 1];
    // The former command must go before the new one is connected, or a click would run both.
    disconnect(tool, &QToolButton::released, nullptr, nullptr);
    tool->setIcon(actions.Icon(QLatin1String(chosen.icon)));
    tool->setToolTip(
        QCoreApplication::translate(list.context, chosen.tip.source, chosen.tip.comment));
    connect(tool, &QToolButton::released, this, chosen.slot);
}

void ApplicationWindow::ApplyChoice(SplitButton button)
{
    const int remembered = buttonChoices.Of(button);
    const int count = ChoicesOf(button).count;
    // Only 2 up to the count needs to be taken over, as 1 is the fallback anyway. For the
    // functions button a remembered 5 selects tan, while 6 or -1 gives the first choice.
    ChangeChoice(button, remembered >= 2 && remembered <= count ? remembered : 1);
}

// Gives the buttons their icons, tips and commands from the remembered numbers. LoadSettings calls
// it once the numbers are read; the buttons have to be built by then, as those not found are
// passed over.
void ApplicationWindow::ApplyButtonChoices()
{
    for (SplitButton button :
         {SplitButton::Graph, SplitButton::Bracket, SplitButton::SelectionBracket,
          SplitButton::Fraction, SplitButton::Power, SplitButton::Constants, SplitButton::Functions,
          SplitButton::Less, SplitButton::Greater})
        ApplyChoice(button);
}

// Makes the button and, if there is something to choose, its menu. The button has no icon, tip or
// command yet; ChangeChoice supplies them, usually through ApplyButtonChoices.
QToolButton *ApplicationWindow::NewSplitButton(SplitButton button, const char *name)
{
    auto *tool = new QToolButton(this);
    tool->setObjectName(QLatin1String(name));
    const ChoiceList list = ChoicesOf(button);
    int offered = 0;
    for (int i = 0; i < list.count; ++i)
        offered += Offered(list.choices[i]) ? 1 : 0;
    // One offered choice is a plain button.
    if (offered < 2)
        return tool;
    // QToolButton does not take ownership of a menu, so the window is its parent and deletes it.
    auto *menu = new QMenu(this);
    for (int i = 0; i < list.count; ++i) {
        if (!Offered(list.choices[i]))
            continue;
        // The number is the place in the full list, not in the menu. With i left out, e is the
        // first menu entry but still choice 2.
        const int choice = i + 1;
        // The entry has a picture and no text. Picking it only changes what the button stands for;
        // the command runs when the button itself is clicked.
        menu->addAction(MenuPicture(list.choices[i].icon), QString(),
                        [this, button, choice] { ChangeChoice(button, choice); });
    }
    tool->setMenu(menu);
    // The arrow part opens the menu, while the main part still sends released, which runs the
    // chosen command.
    tool->setPopupMode(QToolButton::MenuButtonPopup);
    // Indexed by the enum's value. A plain button returned above leaves its place null.
    Bars().choiceMenus[static_cast<size_t>(button)] = menu;
    return tool;
}

void ApplicationWindow::BuildToolBars()
{
    // Everything is cleared first because the builders below run only for what the package offers.
    // Null is how SplitButtonOf, LoadSettings and SaveSettings recognise a toolbar or button that
    // was not built.
    for (QWidget **member :
         {&actions.standardToolBar, &actions.editorToolBar, &actions.mathToolBar,
          &actions.advancedToolBar, &actions.graphButton, &actions.bracketButton,
          &actions.selectionBracketButton, &actions.fractionButton, &actions.powerButton,
          &actions.constantsButton, &actions.functionsButton, &actions.relationButton,
          &actions.relationButton2})
        *member = nullptr;
    actions.constantsMenu = nullptr;
    actions.functionsMenu = nullptr;
    Bars().choiceMenus.fill(nullptr);
    if (PackageFlag("toolbar/standard")) {
        BuildStandardToolBar();
        // The break belongs to the bar before it and is left out with it, so a missing standard
        // toolbar does not add a row break here. The editor and math bars share a row.
        addToolBarBreak(Qt::TopToolBarArea);
    }
    if (PackageFlag("toolbar/editor"))
        BuildEditorToolBar();
    if (PackageFlag("toolbar/math")) {
        BuildMathToolBar();
        addToolBarBreak(Qt::TopToolBarArea);
    }
    if (PackageFlag("toolbar/advanced"))
        BuildAdvancedToolBar();
    // A relation the split buttons stand for (or no toolbar shows) keeps its
    // key: an action's shortcut works only on a widget that holds it.
    for (QAction *relation :
         {actions.lessEqual, actions.greaterEqual, actions.lessThan, actions.greaterThan})
        if (relation && relation->associatedWidgets().isEmpty())
            addAction(relation);
}

void ApplicationWindow::BuildStandardToolBar()
{
    // The first argument numbers the toolbars from 1; ResetToolbars uses the same numbers for
    // their menu entries.
    QToolBar *bar = bars.NewToolBar(1, "StandardToolBar", 48, 64);
    actions.standardToolBar = bar;
    AddExisting(bar, {actions.newWorksheet, actions.open, actions.save, actions.print});
    bar->addSeparator();
    // With its switch off the solve step is passed as null, which AddExisting skips.
    AddExisting(bar, {PackageFlag("action/Solve") ? actions.solveStep : nullptr, actions.solveAll,
                      actions.checkSolution});
    bar->addSeparator();
    // graphAll is read without a test below, so it has to exist whenever graph does.
    if (actions.graph) {
        Bars().graphMenu = new QMenu(this);
        // The numbers 1 and 2 are those ChangeChoice tells apart: 1 binds graph and 2 binds
        // graphAll. As with the other split buttons, picking an entry does not run it.
        Bars().graphMenu->addAction(actions.graph->icon(), actions.graph->text(), this,
                                    [this] { ChangeChoice(SplitButton::Graph, 1); });
        Bars().graphMenu->addAction(actions.graphAll->icon(), actions.graphAll->text(), this,
                                    [this] { ChangeChoice(SplitButton::Graph, 2); });
        auto *graphButton = new QToolButton(this);
        graphButton->setObjectName(QStringLiteral("GraphButton"));
        graphButton->setEnabled(false);
        graphButton->setAutoRaise(true);
        graphButton->setMenu(Bars().graphMenu);
        graphButton->setPopupMode(QToolButton::MenuButtonPopup);
        bar->addWidget(graphButton);
        actions.graphButton = graphButton;
    }
    AddExisting(bar, {actions.explain});
    // The button is not created here, only placed if it exists.
    if (QWidget *button = actions.visibilityButton) {
        button->setEnabled(false);
        Bars().visibilityPlace = bar->addWidget(button);
        // A widget on a QToolBar is shown or hidden through the action addWidget returned, not
        // through the widget itself; that is why the action is kept in visibilityPlace.
        Bars().visibilityPlace->setVisible(Bars().visibilityButtonShown);
    }
    // A starting level for the button just placed; LoadSettings sets the stored or package level
    // through the same function.
    SetVisibilityLevel(kVisibilityHigh);
    // Added without the null test of AddExisting, so checkWork has to exist whenever this toolbar
    // is built.
    bar->addAction(actions.checkWork);
    bar->addSeparator();
    AddExisting(bar, {actions.wizard, actions.manual, actions.liveHelp, actions.support});
}

void ApplicationWindow::BuildEditorToolBar()
{
    QToolBar *bar = bars.NewToolBar(2, "EditorToolBar", 32, 32);
    bar->setEnabled(false);
    actions.editorToolBar = bar;
    AddExisting(bar, {actions.undo, actions.redo, actions.cut, actions.copy, actions.paste});
}

void ApplicationWindow::BuildMathToolBar()
{
    QToolBar *bar = bars.NewToolBar(3, "MathToolBar", 32, 32);
    bar->setEnabled(false);
    actions.mathToolBar = bar;
    QToolButton *bracket = NewSplitButton(SplitButton::Bracket, "BracketButton");
    QToolButton *selection =
        NewSplitButton(SplitButton::SelectionBracket, "SelectionBracketButton");
    QToolButton *fraction = NewSplitButton(SplitButton::Fraction, "FractionButton");
    QToolButton *power = NewSplitButton(SplitButton::Power, "PowerButton");
    // Storing the buttons is what lets SplitButtonOf find them; until then ChangeChoice would pass
    // them over.
    actions.bracketButton = bracket;
    actions.selectionBracketButton = selection;
    actions.fractionButton = fraction;
    actions.powerButton = power;

    AddExisting(bar, {actions.mixed, actions.newFraction});
    bar->addWidget(fraction);
    bar->addSeparator();
    // Like checkWork on the standard bar, newPower is added untested and must exist here.
    bar->addAction(actions.newPower);
    bar->addWidget(power);
    bar->addSeparator();
    // Each of these three groups brings its own separator, so a package without roots, for
    // example, does not get two separators in a row.
    AddExisting(bar, {actions.newRoot, actions.makeRoot}, true);
    AddExisting(bar, {actions.newAbsolute, actions.makeAbsolute}, true);
    AddExisting(bar, {actions.matrix, actions.det}, true);
    bar->addWidget(bracket);
    bar->addWidget(selection);
}

void ApplicationWindow::BuildAdvancedToolBar()
{
    QToolBar *bar = bars.NewToolBar(4, "AdvancedToolBar", 32, 32);
    bar->setEnabled(false);
    actions.advancedToolBar = bar;
    AddExisting(bar, {actions.divide});
    // The relations appear either as two split buttons or as four plain actions. With split
    // buttons the actions are on no toolbar, and BuildToolBars then adds them to the window to
    // keep their shortcuts working.
    if (PackageFlag("button/adv3")) {
        QToolButton *less = NewSplitButton(SplitButton::Less, "LessButton");
        QToolButton *greater = NewSplitButton(SplitButton::Greater, "GreaterButton");
        bar->addWidget(less);
        bar->addWidget(greater);
        actions.relationButton = less;
        actions.relationButton2 = greater;
    } else {
        AddExisting(
            bar, {actions.lessThan, actions.greaterThan, actions.lessEqual, actions.greaterEqual});
    }
    // The separator closes the relation group whichever way it is shown.
    if (actions.divide || actions.lessThan || actions.greaterThan || actions.lessEqual ||
        actions.greaterEqual)
        bar->addSeparator();
    // The button needs its own switch and at least one offered constant. The second condition is
    // what ensures that the search in ChangeChoice ends on an offered choice.
    if (PackageFlag("button/adv1") &&
        (PackageFlag("button/adv1/i") || PackageFlag("button/adv1/e") ||
         PackageFlag("button/adv1/pi"))) {
        QToolButton *constants = NewSplitButton(SplitButton::Constants, "ConstantsButton");
        bar->addWidget(constants);
        actions.constantsButton = constants;
        // Null when just one constant is offered, since NewSplitButton then returns a button
        // without a menu.
        actions.constantsMenu = constants->menu();
    }
    AddExisting(bar, {actions.subscript});
    if (PackageFlag("button/adv2") &&
        (PackageFlag("button/adv2/log") || PackageFlag("button/adv2/ln") ||
         PackageFlag("button/adv2/sin") || PackageFlag("button/adv2/cos") ||
         PackageFlag("button/adv2/tan"))) {
        QToolButton *functions = NewSplitButton(SplitButton::Functions, "FunctionsButton");
        bar->addWidget(functions);
        actions.functionsButton = functions;
        // As with the constants, a single offered function leaves this null.
        actions.functionsMenu = functions->menu();
    }
}

void ApplicationWindow::ResetToolbars()
{
    QToolBar *const toolBars[] = {qobject_cast<QToolBar *>(actions.standardToolBar),
                                  qobject_cast<QToolBar *>(actions.editorToolBar),
                                  qobject_cast<QToolBar *>(actions.mathToolBar),
                                  qobject_cast<QToolBar *>(actions.advancedToolBar)};
    // All bars are taken out before any is put back, so that the order in which they are added
    // again decides their places.
    for (QToolBar *bar : toolBars)
        if (bar)
            removeToolBar(bar);
    // Standard on the first row, editor and math on the second, advanced on the third.
    for (int i = 0; i < 4; ++i) {
        // Places 1 and 3 are the editor and advanced bars, each of which opens a new row.
        if (i == 1 || i == 3)
            addToolBarBreak(Qt::TopToolBarArea);
        if (QToolBar *bar = toolBars[i]) {
            addToolBar(Qt::TopToolBarArea, bar);
            // removeToolBar hides a bar as well as taking it out, so it has to be shown again. A
            // bar the user had hidden comes back too, and its menu entry is marked to match.
            bar->show();
            bars.MarkToolBarEntry(i + 1, true);
        }
    }
    // Puts these buttons back to their first choice, or to the next offered one where the package
    // leaves the first out. The graph and relation buttons are not in the list and keep their
    // choice.
    for (SplitButton button :
         {SplitButton::Bracket, SplitButton::SelectionBracket, SplitButton::Fraction,
          SplitButton::Power, SplitButton::Constants, SplitButton::Functions})
        ChangeChoice(button, 1);
}
