// The main window's actions, their icon sets, and the switches that turn groups of them on and off.
#include "window/WindowActions.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "document/WorkspaceKinds.h"
#include "ui/EmbeddedImages.h"
#include "ui/IconImages.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include <initializer_list>

namespace {

// What an action shows. Texts, tips and translated shortcuts are looked up
// in the group's translation context when the action is made.
struct ActionText
{
    const char *name; // object name, so menus, tests and settings find it
    // The source text doubles as the key for the translation lookup, so changing it here also cuts
    // it off from its existing translations.
    const char *text;
    const char *shortcut; // null for none
    // True sends shortcut through the translation context, so that a language may use other keys,
    // as for "CTRL+N"; false takes it literally, as for "F5".
    bool shortcutTranslated;
    const char *icon; // icon set name, null for none
    const char *tip;  // status tip, null for none
};

// Looks up a string that is known only at run time. The literals are wrapped in QT_TRANSLATE_NOOP
// where they are written, because Qt's string extraction cannot follow a variable.
QString Translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Makes one action from its table entry; window becomes its parent and so its owner. Null fields
// leave the matching property of the action untouched, and icon is used only when item.icon names
// one. The caller has to look the icon up beforehand.
QAction *MakeAction(QWidget *window, const char *context, const ActionText &item, bool enabled,
                    const QIcon &icon)
{
    auto *action = new QAction(Translated(context, item.text), window);
    action->setObjectName(QLatin1String(item.name));
    if (item.shortcut)
        action->setShortcut(QKeySequence(item.shortcutTranslated
                                             ? Translated(context, item.shortcut)
                                             : QLatin1String(item.shortcut)));
    if (item.icon)
        action->setIcon(icon);
    if (item.tip)
        action->setStatusTip(Translated(context, item.tip));
    action->setEnabled(enabled);
    return action;
}

// Null entries are skipped, so callers can list actions whose package switch or role kept them
// from being made, without testing each one.
void SetOn(std::initializer_list<QAction *> actions, bool on)
{
    for (QAction *action : actions)
        if (action)
            action->setEnabled(on);
}

// The same for tool bars and buttons; the element type of the braced list selects the overload, so
// actions and widgets need separate calls.
void SetOn(std::initializer_list<QWidget *> widgets, bool on)
{
    for (QWidget *widget : widgets)
        if (widget)
            widget->setEnabled(on);
}

// A QMenu is a QWidget too, but a list of QMenu pointers matches this overload without conversion.
// It switches the menu itself, whereas EnableMenuActions switches the entries inside a menu.
void SetOn(std::initializer_list<QMenu *> menus, bool on)
{
    for (QMenu *menu : menus)
        if (menu)
            menu->setEnabled(on);
}

} // namespace

// Stores each icon under its plain name, the key that ActionText::icon refers to. captionLanguage
// takes part in the choice of icon, so it must be set before this runs. count must not exceed the
// length of names, so a name added to one of the arrays needs its count raised as well.
void WindowActions::LoadToolButtonIcons(const char *const *names, int count)
{
    for (int i = 0; i < count; ++i)
        icons.insert(QLatin1String(names[i]),
                     ToolButtonIconFor(QLatin1String(names[i]), captionLanguage, captionLanguage));
}

// Like LoadToolButtonIcons, but for icons made by IconTriple, which do not depend on
// captionLanguage. The file name equals the key except for the sine button.
void WindowActions::LoadTriples(const char *const *bases, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString base = QLatin1String(bases[i]);
        QString file = base;
        // The sine button shows the name the translation uses.
        if (base == QLatin1String("sin") && Translated("Functions", "sin") == QLatin1String("sen"))
            file = QStringLiteral("sen");
        // The key stays base even when the file differs: where the translation of "sin" is "sen",
        // the "sen" icon is stored under "sin", so code that looks up the button needs no
        // knowledge of the language.
        icons.insert(base, IconTriple(file));
    }
}

// Loads four icons by name and puts the one for "saveAs" together by hand. It must run before the
// file actions are made, since these copy their icons out of the map.
void WindowActions::LoadFileIcons()
{
    static const char *const buttons[] = {"new", "open", "save", "print"};
    LoadToolButtonIcons(buttons, 4);
    // Each mode gets its own image: normal, disabled and active, the last being what Qt shows
    // while the user interacts with the item. Only the Off state is filled, which is enough for an
    // action that is not checkable.
    QIcon saveAsIcon;
    saveAsIcon.addPixmap(qPixmapFromMimeSource(QStringLiteral("saveAsNs.png")), QIcon::Normal,
                         QIcon::Off);
    saveAsIcon.addPixmap(qPixmapFromMimeSource(QStringLiteral("saveAsDs.png")), QIcon::Disabled,
                         QIcon::Off);
    saveAsIcon.addPixmap(qPixmapFromMimeSource(QStringLiteral("saveAsAs.png")), QIcon::Active,
                         QIcon::Off);
    icons.insert(QStringLiteral("saveAs"), saveAsIcon);
}

// These five names are also the icon names in CreateEditActions; a name changed in one place must
// change in the other, or the lookup yields an empty icon.
void WindowActions::LoadEditIcons()
{
    static const char *const bases[] = {"undo", "redo", "cut", "copy", "paste"};
    LoadTriples(bases, 5);
}

// Loads the whole set whatever the package switches say; CreateSolveActions then looks up icons
// only for the actions it makes. The visibility icons go into the same map, although no solve
// action names them.
void WindowActions::LoadSolveIcons()
{
    static const char *const buttons[] = {
        "simplify",      "simplifyAll",      "chksolution",    "graph",
        "graphAll",      "explain",          "chkwork",        "visibilityNone",
        "visibilityLow", "visibilityMedium", "visibilityHigh", "visibilityAll"};
    LoadToolButtonIcons(buttons, 12);
}

// Holds the icons for inserting an empty template, such as "newRoot", next to those for wrapping a
// selection, such as "makeRoot". Both go into the map regardless of the package switches.
void WindowActions::LoadInsertIcons()
{
    static const char *const bases[] = {"mixed",       "newFraction", "makeNum",    "makeDeno",
                                        "newPower",    "makeBase",    "makePower",  "newRoot",
                                        "makeRoot",    "abs",         "makeAbs",    "matrix",
                                        "determinant", "brace1",      "brace2",     "brace3",
                                        "makeBrace1",  "makeBrace2",  "makeBrace3", "subs"};
    LoadTriples(bases, 20);
}

// The first five names serve the actions of CreateSymbolActions; the constants and functions after
// them are only stored in the map here. "sin" is the entry for which LoadTriples may pick another
// file.
void WindowActions::LoadSymbolIcons()
{
    static const char *const bases[] = {"divide", "lThanE", "gThanE", "lThan", "gThan", "e",  "i",
                                        "pi",     "log",    "ln",     "sin",   "cos",   "tan"};
    LoadTriples(bases, 13);
}

// "tutor" is the icon of the live help action; the other three names match their actions.
void WindowActions::LoadHelpIcons()
{
    static const char *const buttons[] = {"wizard", "manual", "tutor", "support"};
    LoadToolButtonIcons(buttons, 4);
}

// Makes every action group of the window. Each step first fills the icon map and then makes its
// actions, apart from the exam group, which has no icons. Actions ruled out by a package switch or
// by the role are not made, and the Enable methods pass over their null pointers. The teacher flag
// matters only for the file, exam and help groups.
void WindowActions::Create(QWidget *window, bool teacher, const QString &languageCode)
{
    // Has to come first: the file, solve and help groups choose their tool button icons by this
    // language.
    captionLanguage = languageCode;
    CreateFileActions(window, teacher);
    CreateEditActions(window);
    CreateExamActions(window, teacher);
    CreateSolveActions(window);
    CreateInsertActions(window);
    CreateSymbolActions(window);
    CreateHelpActions(window, teacher);
}

// Commands that work without an open document start enabled; Close, Save, Save as, the MathML
// export and Print start disabled and wait for one of the Enable methods.
void WindowActions::CreateFileActions(QWidget *window, bool teacher)
{
    LoadFileIcons();
    const char *const c = "MenuFile";
    // Several file actions have no icon, for example NewWorkspace, so the name is tested for null
    // before it is used as a key.
    auto make = [&](const ActionText &item, bool enabled) {
        return MakeAction(window, c, item, enabled,
                          item.icon ? icons.value(QLatin1String(item.icon)) : QIcon());
    };
    newWorksheet = make({"NewWorksheet", QT_TRANSLATE_NOOP("MenuFile", "New &worksheet"),
                         QT_TRANSLATE_NOOP("MenuFile", "CTRL+N"), true, "new",
                         QT_TRANSLATE_NOOP("MenuFile", "Create a new worksheet")},
                        true);
    newWorkspace = make({"NewWorkspace", QT_TRANSLATE_NOOP("MenuFile", "&Workspace"),
                         QT_TRANSLATE_NOOP("MenuFile", "CTRL+SHIFT+W"), true, nullptr,
                         QT_TRANSLATE_NOOP("MenuFile", "Create a new workspace")},
                        true);
    // Both conditions are needed: a student never gets these two, and neither does a teacher whose
    // package lacks "exam". CreateExamActions applies the same switch to the rest of the exam
    // commands.
    if (teacher && PackageFlag("exam")) {
        newExam = make({"NewExam", QT_TRANSLATE_NOOP("MenuFile", "&Exam problem set"),
                        QT_TRANSLATE_NOOP("MenuFile", "CTRL+SHIFT+E"), true, nullptr,
                        QT_TRANSLATE_NOOP("MenuFile", "Create a new set of problems")},
                       true);
        newTemplate = make({"NewTemplate", QT_TRANSLATE_NOOP("MenuFile", "Problem &template"),
                            QT_TRANSLATE_NOOP("MenuFile", "CTRL+SHIFT+T"), true, nullptr,
                            QT_TRANSLATE_NOOP("MenuFile", "Create a new set of problem templates")},
                           true);
    }
    open = make({"Open", QT_TRANSLATE_NOOP("MenuFile", "&Open"),
                 QT_TRANSLATE_NOOP("MenuFile", "CTRL+O"), true, "open",
                 QT_TRANSLATE_NOOP("MenuFile", "Open a file")},
                true);
    close = make({"Close", QT_TRANSLATE_NOOP("MenuFile", "&Close"), nullptr, false, nullptr,
                  QT_TRANSLATE_NOOP("MenuFile", "Close the current workspace")},
                 false);
    // The switch decides whether the action exists, the final false only how it starts. With the
    // switch off, save is not assigned, and later SetOn calls skip it.
    if (PackageFlag("action/Save"))
        save = make({"Save", QT_TRANSLATE_NOOP("MenuFile", "&Save..."),
                     QT_TRANSLATE_NOOP("MenuFile", "CTRL+S"), true, "save",
                     QT_TRANSLATE_NOOP("MenuFile", "Save the current file")},
                    false);
    if (PackageFlag("action/SaveAs"))
        saveAs =
            make({"SaveAs", QT_TRANSLATE_NOOP("MenuFile", "Save &as..."), nullptr, false, "saveAs",
                  QT_TRANSLATE_NOOP("MenuFile", "Save the current file specifying the name")},
                 false);
    // Starts disabled like Save, but takes more than an open document to turn on;
    // EnableMathMLExport holds the full condition.
    if (PackageFlag("action/MathML"))
        mathML = make({"MathML", QT_TRANSLATE_NOOP("MenuFile", "Export worksheet as MathML"),
                       nullptr, false, nullptr, nullptr},
                      false);
    import = make(
        {"Import", QT_TRANSLATE_NOOP("MenuFile", "&Import..."), nullptr, false, nullptr, nullptr},
        true);
    import->setStatusTip(
        QCoreApplication::translate("MenuFile", "Import problems from %1 version 2.1.")
            .arg(ProgramName));
    if (PackageFlag("action/Print"))
        print = make({"Print", QT_TRANSLATE_NOOP("MenuFile", "&Print"),
                      QT_TRANSLATE_NOOP("MenuFile", "CTRL+P"), true, "print",
                      QT_TRANSLATE_NOOP("MenuFile", "Print the current file")},
                     false);
    exit = make({"Exit", QT_TRANSLATE_NOOP("MenuFile", "E&xit"), nullptr, false, nullptr,
                 QT_TRANSLATE_NOOP("MenuFile", "Exit the program")},
                true);
    // Depends on the role alone, not on a package switch. EnableHelpActions, not
    // EnableFileActions, turns this one back on.
    if (teacher)
        enabledFeatures = make(
            {"EnabledFeatures", QT_TRANSLATE_NOOP("MenuFile", "&Enabled features..."), nullptr,
             false, nullptr, QT_TRANSLATE_NOOP("MenuFile", "Edit the list of enabled features")},
            true);
}

// Depends on neither switches nor role, so all five actions exist after this. They start disabled;
// EnableEditActions switches them together, and UpdateSelectionActions adjusts Cut and Copy to the
// selection.
void WindowActions::CreateEditActions(QWidget *window)
{
    LoadEditIcons();
    // No null test as in the file group: every entry below names an icon, and a new one without an
    // icon would need that test.
    auto make = [&](const ActionText &item) {
        return MakeAction(window, "MenuEdit", item, false, icons.value(QLatin1String(item.icon)));
    };
    undo = make({"Undo", QT_TRANSLATE_NOOP("MenuEdit", "&Undo"),
                 QT_TRANSLATE_NOOP("MenuEdit", "CTRL+Z"), true, "undo",
                 QT_TRANSLATE_NOOP("MenuEdit", "Undo the last action")});
    redo = make({"Redo", QT_TRANSLATE_NOOP("MenuEdit", "&Redo"),
                 QT_TRANSLATE_NOOP("MenuEdit", "CTRL+Y"), true, "redo",
                 QT_TRANSLATE_NOOP("MenuEdit", "Redo the last action")});
    cut =
        make({"Cut", QT_TRANSLATE_NOOP("MenuEdit", "Cu&t"), QT_TRANSLATE_NOOP("MenuEdit", "CTRL+X"),
              true, "cut", QT_TRANSLATE_NOOP("MenuEdit", "Cut selection to clipboard")});
    copy = make({"Copy", QT_TRANSLATE_NOOP("MenuEdit", "&Copy"),
                 QT_TRANSLATE_NOOP("MenuEdit", "CTRL+C"), true, "copy",
                 QT_TRANSLATE_NOOP("MenuEdit", "Copy selection to clipboard")});
    paste = make({"Paste", QT_TRANSLATE_NOOP("MenuEdit", "&Paste"),
                  QT_TRANSLATE_NOOP("MenuEdit", "CTRL+V"), true, "paste",
                  QT_TRANSLATE_NOOP("MenuEdit", "Paste from clipboard")});
}

// Without the "exam" switch the whole group is missing. Otherwise teacher and student get disjoint
// sets, so in either role some of these pointers stay unassigned.
void WindowActions::CreateExamActions(QWidget *window, bool teacher)
{
    if (!PackageFlag("exam"))
        return;
    auto make = [&](const ActionText &item, bool enabled) {
        return MakeAction(window, "MenuExam", item, enabled, QIcon());
    };
    if (teacher) {
        instantiateTemplate =
            make({"InstantiateTemplate",
                  QT_TRANSLATE_NOOP("MenuExam", "&Instantiate problem template..."), nullptr, false,
                  nullptr, QT_TRANSLATE_NOOP("MenuExam", "Instantiate a problem template")},
                 true);
        importProblems =
            make({"ImportProblems", QT_TRANSLATE_NOOP("MenuExam", "I&mport problems..."), nullptr,
                  false, nullptr,
                  QT_TRANSLATE_NOOP("MenuExam", "Import problems from an existing problem set")},
                 true);
        // This action and the two after it work on the current problem set, so they start
        // disabled; EnableAllActions turns them on only for kProblemSetWorkspace. The two before
        // them start enabled.
        previewExam = make(
            {"PreviewExam", QT_TRANSLATE_NOOP("MenuExam", "Previe&w exam"), nullptr, false, nullptr,
             QT_TRANSLATE_NOOP("MenuExam", "Preview the non-editable version of the current exam")},
            false);
        generateExam =
            make({"GenerateExam", QT_TRANSLATE_NOOP("MenuExam", "&Generate student exam"), nullptr,
                  false, nullptr,
                  QT_TRANSLATE_NOOP("MenuExam", "Generate non-editable exam for students")},
                 false);
        publishExam =
            make({"PublishExam", QT_TRANSLATE_NOOP("MenuExam", "&Publish student exam"), nullptr,
                  false, nullptr,
                  QT_TRANSLATE_NOOP("MenuExam", "Publish the current exam for students via ftp")},
                 false);
    } else {
        takeExam = make({"TakeExam", QT_TRANSLATE_NOOP("MenuExam", "&Take exam"), nullptr, false,
                         nullptr, QT_TRANSLATE_NOOP("MenuExam", "Take an exam")},
                        true);
        // Starts disabled, since EnableAllActions also asks for a student exam workspace and a
        // teacher token before it turns this on.
        sendScore = make({"SendScore", QT_TRANSLATE_NOOP("MenuExam", "&Send score"), nullptr, false,
                          nullptr, QT_TRANSLATE_NOOP("MenuExam", "Send scores to your teacher")},
                         false);
    }
}

// All actions start disabled. The step action must be settled before the solve-all branch, because
// that branch tests whether solveStep was made.
void WindowActions::CreateSolveActions(QWidget *window)
{
    LoadSolveIcons();
    auto make = [&](const ActionText &item) {
        return MakeAction(window, "MenuSolution", item, false,
                          item.icon ? icons.value(QLatin1String(item.icon)) : QIcon());
    };
    if (PackageFlag("action/Solve"))
        solveStep = make(
            {"SolveStep", QT_TRANSLATE_NOOP("MenuSolution", "Solve step"), "F3", false, "simplify",
             QT_TRANSLATE_NOOP("MenuSolution", "Show the next step of the solution process")});
    if (PackageFlag("action/SolveAll")) {
        solveAll =
            make({"SolveAll", QT_TRANSLATE_NOOP("MenuSolution", "Solve all"), "SHIFT+F3", false,
                  "simplifyAll",
                  QT_TRANSLATE_NOOP("MenuSolution", "Solve the entire solution process at once")});
        // Where single steps are not allowed, F3 and every place of the
        // step command solve the whole problem.
        if (!solveStep) {
            // Keeps the object name "SolveStep", so a lookup by name still finds it, but shows the
            // text "Solve all". It has no icon and no status tip; solveAll keeps its own SHIFT+F3.
            solveStep = make({"SolveStep", QT_TRANSLATE_NOOP("MenuSolution", "Solve all"), "F3",
                              false, nullptr, nullptr});
            // The object name and F3 are the same in both cases, so this flag records that the
            // action now stands for the whole solution.
            solveStepRunsAll = true;
        }
    }
    // One switch covers both graph actions, so they exist together or not at all, unlike the solve
    // pair.
    if (PackageFlag("action/Graph")) {
        graph =
            make({"Graph", QT_TRANSLATE_NOOP("MenuSolution", "Graph"), "F4", false, "graph",
                  QT_TRANSLATE_NOOP("MenuSolution", "Show the next step of the graphing process")});
        graphAll =
            make({"GraphAll", QT_TRANSLATE_NOOP("MenuSolution", "Graph all"), "SHIFT+F4", false,
                  "graphAll", QT_TRANSLATE_NOOP("MenuSolution", "Graph the problem at once")});
    }
    checkSolution =
        make({"CheckSolution", QT_TRANSLATE_NOOP("MenuSolution", "Check solution"), "F5", false,
              "chksolution", QT_TRANSLATE_NOOP("MenuSolution", "Check solution")});
    if (PackageFlag("action/Explain"))
        explain =
            make({"Explain", QT_TRANSLATE_NOOP("MenuSolution", "Explain"), "F6", false, "explain",
                  QT_TRANSLATE_NOOP("MenuSolution", "Show an explanation for the selected step")});
    checkWork =
        make({"CheckWork", QT_TRANSLATE_NOOP("MenuSolution", "Check your work"), "F7", false,
              "chkwork", QT_TRANSLATE_NOOP("MenuSolution", "Solve the problem by yourself")});
    // Checkable, so each trigger flips a state that the action keeps: working by oneself can be
    // switched on and off again.
    checkWork->setCheckable(true);
}

// These actions start enabled, unlike the edit and solve groups. Fractions and powers are made
// without a switch; the other templates each depend on one, and the root and absolute value
// switches each cover a "new" and a "make" action.
void WindowActions::CreateInsertActions(QWidget *window)
{
    LoadInsertIcons();
    auto make = [&](const ActionText &item) {
        return MakeAction(window, "ToolbarMath", item, true, icons.value(QLatin1String(item.icon)));
    };
    if (PackageFlag("action/Mixed"))
        mixed = make({"Mixed", QT_TRANSLATE_NOOP("ToolbarMath", "Mixed number"),
                      QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+-"), true, "mixed",
                      QT_TRANSLATE_NOOP("ToolbarMath", "Insert a mixed number template")});
    newFraction = make({"NewFraction", QT_TRANSLATE_NOOP("ToolbarMath", "New fraction"),
                        QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+F"), true, "newFraction",
                        QT_TRANSLATE_NOOP("ToolbarMath", "Insert a new fraction template")});
    newPower = make({"NewPower", QT_TRANSLATE_NOOP("ToolbarMath", "New power"),
                     QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+6"), true, "newPower",
                     QT_TRANSLATE_NOOP("ToolbarMath", "Insert a new power template")});
    // The pair belongs to opposite states in UpdateSelectionActions: newRoot is for inserting,
    // makeRoot for a selection. newAbsolute and makeAbsolute below are paired in the same way.
    if (PackageFlag("action/Root")) {
        newRoot = make({"NewRoot", QT_TRANSLATE_NOOP("ToolbarMath", "New root"),
                        QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+R"), true, "newRoot",
                        QT_TRANSLATE_NOOP("ToolbarMath", "Insert a new root template")});
        makeRoot =
            make({"MakeRoot", QT_TRANSLATE_NOOP("ToolbarMath", "Make root"),
                  QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+K"), true, "makeRoot",
                  QT_TRANSLATE_NOOP("ToolbarMath", "Put the selection under a root symbol")});
    }
    if (PackageFlag("action/Abs")) {
        newAbsolute =
            make({"NewAbsolute", QT_TRANSLATE_NOOP("ToolbarMath", "New absolute value"),
                  QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+H"), true, "abs",
                  QT_TRANSLATE_NOOP("ToolbarMath", "Insert a new absolute value template")});
        makeAbsolute =
            make({"MakeAbsolute", QT_TRANSLATE_NOOP("ToolbarMath", "Make absolute value"),
                  QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+SHIFT+H"), true, "makeAbs",
                  QT_TRANSLATE_NOOP("ToolbarMath",
                                    "Put the selection inside an absolute value symbol")});
    }
    if (PackageFlag("action/Matrix"))
        matrix = make({"Matrix", QT_TRANSLATE_NOOP("ToolbarMath", "Matrix"),
                       QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+M"), true, "matrix",
                       QT_TRANSLATE_NOOP("ToolbarMath", "Insert a matrix template")});
    if (PackageFlag("action/Det"))
        det = make({"Det", QT_TRANSLATE_NOOP("ToolbarMath", "Det"),
                    QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+D"), true, "determinant",
                    QT_TRANSLATE_NOOP("ToolbarMath", "Insert a determinant")});
    // Two actions serve the subscript: one with text, icon and the "_" key, and one that carries
    // nothing but a second shortcut.
    if (PackageFlag("action/Subscript")) {
        subscript = make({"Subscript", QT_TRANSLATE_NOOP("ToolbarMath", "Subscript"),
                          QT_TRANSLATE_NOOP("ToolbarMath", "_"), true, "subs",
                          QT_TRANSLATE_NOOP("ToolbarMath", "Add a subscript to a variable")});
        // CTRL+L works without a menu entry: the action lives on the window.
        subscriptKey = new QAction(window);
        subscriptKey->setObjectName(QStringLiteral("SubscriptKey"));
        // The shortcut is translated like the others, but by hand, since this action is not made
        // through MakeAction.
        subscriptKey->setShortcut(
            QKeySequence(Translated("ToolbarMath", QT_TRANSLATE_NOOP("ToolbarMath", "CTRL+L"))));
        // Being the parent is not enough for a shortcut to work: Qt listens for it only once the
        // action has been added to a widget.
        window->addAction(subscriptKey);
    }
}

// Each symbol has a switch of its own, so any mixture may exist, for example "less than" without
// "less than or equal to". Those that are made start enabled.
void WindowActions::CreateSymbolActions(QWidget *window)
{
    LoadSymbolIcons();
    auto make = [&](const ActionText &item) {
        return MakeAction(window, "ToolbarAdvanced", item, true,
                          icons.value(QLatin1String(item.icon)));
    };
    if (PackageFlag("action/Divide"))
        divide = make({"Divide", QT_TRANSLATE_NOOP("ToolbarAdvanced", "Divide"),
                       QT_TRANSLATE_NOOP("ToolbarAdvanced", "CTRL+/"), true, "divide",
                       QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert a division symbol")});
    if (PackageFlag("action/LessThanEq"))
        lessEqual =
            make({"LessEqual", QT_TRANSLATE_NOOP("ToolbarAdvanced", "Less than or equal to"),
                  QT_TRANSLATE_NOOP("ToolbarAdvanced", "CTRL+,"), true, "lThanE",
                  QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert a 'less than or equal to' symbol")});
    if (PackageFlag("action/GreaterThanEq"))
        greaterEqual = make(
            {"GreaterEqual", QT_TRANSLATE_NOOP("ToolbarAdvanced", "Greater than or equal to"),
             QT_TRANSLATE_NOOP("ToolbarAdvanced", "CTRL+."), true, "gThanE",
             QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert a 'greater than or equal to' symbol")});
    if (PackageFlag("action/LessThan"))
        lessThan = make({"LessThan", QT_TRANSLATE_NOOP("ToolbarAdvanced", "Less than"),
                         QT_TRANSLATE_NOOP("ToolbarAdvanced", "CTRL+<"), true, "lThan",
                         QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert a 'less than' symbol")});
    if (PackageFlag("action/GreaterThan"))
        greaterThan =
            make({"GreaterThan", QT_TRANSLATE_NOOP("ToolbarAdvanced", "Greater than"),
                  QT_TRANSLATE_NOOP("ToolbarAdvanced", "CTRL+>"), true, "gThan",
                  QT_TRANSLATE_NOOP("ToolbarAdvanced", "Insert a 'greater than' symbol")});
}

// These actions start enabled. Only the wizard depends on a package switch; the role merely
// changes the wording of the manual.
void WindowActions::CreateHelpActions(QWidget *window, bool teacher)
{
    LoadHelpIcons();
    const char *const c = "ToolbarStandard";
    auto make = [&](const ActionText &item) {
        return MakeAction(window, c, item, true, icons.value(QLatin1String(item.icon)));
    };
    if (PackageFlag("action/Wizard"))
        wizard = make({"Wizard", QT_TRANSLATE_NOOP("ToolbarStandard", "&Wizard"),
                       QT_TRANSLATE_NOOP("ToolbarStandard", "CTRL+A"), true, "wizard",
                       QT_TRANSLATE_NOOP("ToolbarStandard", "Open the wizards interface")});
    // Both variants share the object name, F1 and the icon, so code that uses the action need not
    // know the role; only text and status tip differ.
    manual = teacher
                 ? make({"Manual", QT_TRANSLATE_NOOP("ToolbarStandard", "Teachers Manual"), "F1",
                         false, "manual", QT_TRANSLATE_NOOP("ToolbarStandard", "Teachers Manual")})
                 : make({"Manual", QT_TRANSLATE_NOOP("ToolbarStandard", "Students Manual"), "F1",
                         false, "manual", QT_TRANSLATE_NOOP("ToolbarStandard", "Students Manual")});
    liveHelp = make({"LiveHelp", QT_TRANSLATE_NOOP("ToolbarStandard", "Live Math Help"), "F11",
                     false, "tutor", nullptr});
    // The tip is joined from two separately translated parts, which the single tip field cannot
    // express, so that field is null above. Untranslated it reads "Get Live Math Help (Only
    // available in English)."
    liveHelp->setStatusTip(
        Translated(c, QT_TRANSLATE_NOOP("ToolbarStandard", "Get Live Math Help")) +
        QStringLiteral(" (") +
        Translated(c, QT_TRANSLATE_NOOP("ToolbarStandard", "Only available in English")) +
        QStringLiteral(")."));
    support =
        make({"Support", QT_TRANSLATE_NOOP("ToolbarStandard", "&Technical Support"), "F12", false,
              "support", QT_TRANSLATE_NOOP("ToolbarStandard", "Contact Technical Support")});
}

// Switches the listed file commands together, Exit included. The MathML export is left to its own
// method because on alone does not decide it. Import and Enabled features are not touched here.
void WindowActions::EnableFileActions(bool on, int workspaceKind)
{
    SetOn(
        {newWorkspace, newExam, newTemplate, close, save, saveAs, print, open, newWorksheet, exit},
        on);
    EnableMathMLExport(on, workspaceKind);
}

// The one place that decides about the export: on must be true, the workspace must be a worksheet
// and pageExportsMathML must be set. With on true in a problem set the action is still disabled.
// Call it again after pageExportsMathML changes, as nothing here watches that field.
void WindowActions::EnableMathMLExport(bool on, int workspaceKind)
{
    SetOn({mathML}, on && workspaceKind == kWorksheetWorkspace && pageExportsMathML);
}

// Sets all five alike, with no regard to a selection. Where Cut and Copy should follow the
// selection, UpdateSelectionActions has to run afterwards.
void WindowActions::EnableEditActions(bool on)
{
    SetOn({undo, redo, cut, copy, paste}, on);
}

// Switches the template and symbol actions together. Being independent of the selection, it
// overrides what UpdateSelectionActions set for the "new" and "make" pairs.
void WindowActions::EnableInsertActions(bool on)
{
    SetOn({newFraction, newPower, newRoot, makeRoot, newAbsolute, makeAbsolute, divide, lessEqual,
           greaterEqual, lessThan, greaterThan, subscript, mixed, matrix, det},
          on);
    // Sets the symbol actions a second time to the same value, but is needed for the tool bar,
    // buttons and menus that go with them.
    EnableSymbolActions(on);
}

// Covers the symbols at every place they appear: the tool bar, the actions, the drop-down buttons
// and their menus. It takes one call per element type because SetOn is overloaded by that type.
void WindowActions::EnableSymbolActions(bool on)
{
    SetOn({advancedToolBar}, on);
    SetOn({divide, lessEqual, greaterEqual, lessThan, greaterThan, subscript}, on);
    SetOn({constantsButton, functionsButton, relationButton, relationButton2}, on);
    SetOn({constantsMenu, functionsMenu}, on);
}

// Turns on both bracket buttons at once, while UpdateSelectionActions enables only one of the two,
// so that method must come later when the selection counts.
void WindowActions::EnableSplitButtons(bool on)
{
    SetOn({bracketButton, selectionBracketButton, fractionButton, powerButton, constantsButton,
           functionsButton, relationButton, relationButton2},
          on);
}

// Only ever turns these on, whatever state they were in; EnableAllActions with on false is what
// turns the same actions off, apart from liveHelp.
void WindowActions::EnableHelpActions()
{
    SetOn({manual, support, wizard, enabledFeatures, liveHelp}, true);
}

// Reaches only the menu's direct entries. An entry that opens a submenu is switched as a whole,
// while the actions inside that submenu keep their own state. A null menu is allowed and does
// nothing.
void WindowActions::EnableMenuActions(QMenu *menu, bool on)
{
    if (!menu)
        return;
    for (QAction *action : menu->actions())
        action->setEnabled(on);
}

// Switches entries without regard to their individual conditions, so with on true it also enables
// an entry that another method had disabled for good reason.
void WindowActions::EnableAllMenus(bool on, int workspaceKind)
{
    for (QMenu *menu :
         {fileMenu, editMenu, viewMenu, solutionMenu, transformationMenu, examMenu, helpMenu})
        EnableMenuActions(menu, on);
    // Must follow the loop, which may just have enabled the export along with the other entries;
    // this puts its stricter condition back.
    EnableMathMLExport(on, workspaceKind);
}

// Sets the actions of all groups in one call, but leaves tool bars, buttons and menus alone. Exam
// commands get extra conditions from the workspace kind. The "new" and "make" actions are set
// without regard to the selection, so UpdateSelectionActions has to follow where that matters.
void WindowActions::EnableAllActions(bool on, int workspaceKind, bool hasTeacherToken)
{
    SetOn({newWorksheet, newWorkspace, newExam, newTemplate, open, save, saveAs, print, close,
           import, exit},
          on);
    EnableMathMLExport(on, workspaceKind);
    SetOn({undo, redo, cut, copy, paste}, on);
    SetOn({solveStep, solveAll, graph, graphAll, checkSolution, explain, checkWork}, on);
    SetOn({instantiateTemplate, importProblems}, on);
    // These need an open problem set. With on true in a worksheet they are switched off, not left
    // as they were.
    SetOn({previewExam, generateExam, publishExam}, on && workspaceKind == kProblemSetWorkspace);
    // All three conditions count: a student exam without a teacher token keeps the command
    // disabled, and so does a token in any other workspace.
    SetOn({sendScore}, on && workspaceKind == kStudentExamWorkspace && hasTeacherToken);
    SetOn({newFraction, newPower, newRoot, makeRoot, newAbsolute, makeAbsolute, divide, lessEqual,
           greaterEqual, subscript, mixed, matrix, det},
          on);
    SetOn({enabledFeatures, manual, support, wizard}, on);
}

// Maps two flags to four cases. Selecting and valid: commands for a selection. Neither: commands
// for inserting. Selecting but not valid: Cut, Copy and both tool bars off. Valid without
// selecting: nothing changes.
void WindowActions::UpdateSelectionActions(bool selecting, bool valid)
{
    if (!selecting && valid)
        return;
    // The remaining actions keep their last state here, since the next call that reaches the code
    // below sets them again.
    if (selecting && !valid) {
        SetOn({cut, copy}, false);
        SetOn({editorToolBar, mathToolBar}, false);
        return;
    }
    // selecting and valid: the selection state; neither: the insertion state.
    const bool selection = selecting;
    // Needed after an invalid selection, which switched both tool bars off; without it they would
    // stay off once the selection is valid or gone.
    SetOn({editorToolBar, mathToolBar}, true);
    SetOn({cut, copy}, selection);
    // From here on each pair is set to opposite values. With a selection the plain bracket button
    // goes off and the selection one on; without it, the reverse.
    SetOn({bracketButton}, !selection);
    SetOn({selectionBracketButton}, selection);
    // Inserting an empty template makes sense only without a selection; the buttons and "make"
    // actions below need something to act on and are enabled in the opposite case.
    SetOn({newFraction, newPower, newRoot, newAbsolute}, !selection);
    SetOn({fractionButton, powerButton}, selection);
    SetOn({makeRoot, makeAbsolute}, selection);
}
