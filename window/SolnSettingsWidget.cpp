// The solution settings window: how quadratic equations and systems are solved, the arithmetic, the
// notation of inequality solutions, the angle unit and the graph after a solution.
#include "window/SolnSettingsWidget.h"

#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/SolutionParameters.h"
#include "window/ApplicationWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Edits a copy of the main window's solution parameters in radio groups and a check box, and
// writes them back on OK. The constructor fills each group through AddGroup, which also hides the
// groups the package does not offer, and then lays out the columns that have something to show.
// okPressed compares the chosen ids with the current parameters and picks the lightest way to
// apply them: a flag, a rewrite of the page or a restart of its problem. The button ids are the
// parameter values themselves, so no table translates between them.
SolnSettingsWidget::SolnSettingsWidget(ApplicationWindow *mainWindow)
    : QWidget(mainWindow, Qt::Dialog), window(mainWindow)
{
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(QFont(QStringLiteral("Arial"), 10));
    setWindowTitle(tr("Settings"));

    const SolutionParameters &current = window->Parameters();
    // QT_TR_NOOP only marks the texts for translation; AddGroup translates them with tr().
    AddGroup(Quadratic, QT_TR_NOOP("Solve quadratic equations by:"),
             {{QT_TR_NOOP("Factoring"), kQuadraticFactoring},
              {QT_TR_NOOP("Completing the square"), kQuadraticCompletingSquare},
              {QT_TR_NOOP("Quadratic formula"), kQuadraticFormula}},
             current.quadraticMethod, "settings/quadratic");
    AddGroup(System, QT_TR_NOOP("Solve system of equations using:"),
             {{QT_TR_NOOP("Elimination"), kSystemElimination},
              {QT_TR_NOOP("Substitution"), kSystemSubstitution},
              {QT_TR_NOOP("Cramer's Rule"), kSystemCramersRule},
              {QT_TR_NOOP("Smart choice"), kSystemSmartChoice}},
             current.systemMethod, "settings/system");
    // The ids are the stored values, not positions: the first button here is 1 and the second 0.
    AddGroup(Arithmetic, QT_TR_NOOP("&Arithmetics:"),
             {{QT_TR_NOOP("Real (use decimal numbers)"), 1},
              {QT_TR_NOOP("Integer (use fractions instead of decimal numbers)"), 0}},
             current.arithmetic, "settings/arithmetics");
    AddGroup(Notation, QT_TR_NOOP("&Inequality solution notation:"),
             {{QT_TR_NOOP("Interval"), 1}, {QT_TR_NOOP("Inequality"), 0}},
             current.inequalityNotation, "settings/inequality");
    AddGroup(Angle, QT_TR_NOOP("A&ngle units:"),
             {{QT_TR_NOOP("Degrees"), kAngleDegrees}, {QT_TR_NOOP("Radians"), kAngleRadians}},
             current.angleUnit, "settings/angle");

    graph = new QCheckBox(tr("Show graph after solution"), this);
    graph->setChecked(current.showGraph);
    // A hidden box still holds its state, so okPressed passes the current flag back unchanged
    // unless Reset altered it.
    graph->setVisible(PackageValues()[QStringLiteral("settings/graph")].toBool());

    ok = new QPushButton(tr("OK", "NOTE: Button to accept the settings changes."), this);
    cancel = new QPushButton(tr("Cancel", "NOTE: Button to cancel the settings changes."), this);
    reset = new QPushButton(tr("Reset", "NOTE: Button to restore settings to the default values."),
                            this);
    connect(ok, &QPushButton::clicked, this, &SolnSettingsWidget::okPressed);
    connect(cancel, &QPushButton::clicked, this, &SolnSettingsWidget::cancelPressed);
    connect(reset, &QPushButton::clicked, this, &SolnSettingsWidget::resetPressed);

    auto *layout = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    layout->addLayout(columns);
    // A column whose groups are all hidden takes no room at all.
    for (const auto &column :
         {std::initializer_list<Group>{Quadratic, System}, {Arithmetic, Notation, Angle}}) {
        bool shown = false;
        // isHidden() tells whether a box was hidden by itself. isVisible() would be false for all
        // of them here, as the window is not shown yet. With only "settings/angle" on, the first
        // column is skipped and the second shows the angle box alone.
        for (Group group : column)
            shown = shown || !boxes[group]->isHidden();
        if (!shown)
            continue;
        auto *box = new QVBoxLayout;
        box->setSpacing(10);
        box->setContentsMargins(10, 10, 10, 10);
        for (Group group : column)
            box->addWidget(boxes[group]);
        columns->addLayout(box);
    }
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->addWidget(graph);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(reset);
    layout->addLayout(buttons);
    show();
}

SolnSettingsWidget::~SolnSettingsWidget() = default;

// Creates the box, its radio buttons and their button group, and enters them in boxes and groups
// under the same index. The constructor's layout loop, Chosen and resetPressed use these entries,
// so every Group value needs one call before them.
void SolnSettingsWidget::AddGroup(Group group, const char *title,
                                  std::initializer_list<Choice> choices, int value,
                                  const char *packageKey)
{
    auto *box = new QGroupBox(tr(title), this);
    auto *layout = new QVBoxLayout(box);
    auto *buttons = new QButtonGroup(box);
    for (const Choice &choice : choices) {
        auto *button = new QRadioButton(tr(choice.text), box);
        layout->addWidget(button);
        buttons->addButton(button, choice.id);
    }
    // A value that matches no id leaves the whole group unchecked; Chosen then keeps the window's
    // value.
    if (QAbstractButton *chosen = buttons->button(value))
        chosen->setChecked(true);
    box->setVisible(PackageValues()[QLatin1String(packageKey)].toBool());
    boxes[group] = box;
    groups[group] = buttons;
}

// checkedId() is -1 when nothing is checked, so the ids given to AddGroup must not be negative. If
// the current value were 7 and no button had that id, 7 would come back and okPressed would see no
// change.
int SolnSettingsWidget::Chosen(Group group, int current) const
{
    const int id = groups[group]->checkedId();
    return id < 0 ? current : id;
}

void SolnSettingsWidget::okPressed()
{
    // The window goes out of sight first, so that it does not cover the page or a question about
    // restarting.
    hide();
    const SolutionParameters &current = window->Parameters();
    // Every choice is read into a local before the first setter runs, so the comparisons below see
    // the values from before the change.
    const int quadratic = Chosen(Quadratic, current.quadraticMethod);
    const int system = Chosen(System, current.systemMethod);
    const int arithmetic = Chosen(Arithmetic, current.arithmetic);
    const int notation = Chosen(Notation, current.inequalityNotation);
    const int angle = Chosen(Angle, current.angleUnit);
    const bool showGraph = graph->isChecked();
    // Notation and graph are left out because they do not alter the steps of a solution. Going
    // from Interval (1) to Inequality (0) alone keeps this true; going from degrees to radians
    // makes it false and leads to the restart branch.
    const bool methodsSame = quadratic == current.quadraticMethod &&
                             system == current.systemMethod && arithmetic == current.arithmetic &&
                             angle == current.angleUnit;
    if (methodsSame && notation != current.inequalityNotation) {
        // The solution is only written anew; nothing is solved again.
        window->SetInequalityNotation(notation);
        window->SetShowGraph(showGraph);
        // The refresh follows the setters so that the page is written with the new notation.
        window->RefreshCurrentPage();
    } else if (methodsSame) {
        window->SetShowGraph(showGraph);
    } else {
        // The question is put only when there is a page and the workspace is of the worksheet
        // kind; otherwise the settings are taken at once. A refusal drops all the choices, the
        // notation and the graph flag included, and the window still closes.
        Paper *page = window->CurrentPage();
        // Steps made by the old method would not match the new one.
        const bool agreed =
            !page || window->WorkspaceKind() != kWorksheetWorkspace || page->ConfirmRestart();
        if (agreed) {
            window->SetSystemMethod(system);
            window->SetQuadraticMethod(quadratic);
            window->SetInequalityNotation(notation);
            window->SetArithmetics(arithmetic);
            window->SetAngleUnits(angle);
            window->SetShowGraph(showGraph);
        }
    }
    close();
}

void SolnSettingsWidget::cancelPressed()
{
    // The choices live only in the controls, so closing discards them.
    close();
}

void SolnSettingsWidget::resetPressed()
{
    // The defaults are those of a newly constructed SolutionParameters, so they are changed there
    // and not here.
    const SolutionParameters defaults;
    // The order must follow the enum Group, because the loop uses one index for both values and
    // groups.
    const int values[GroupCount] = {defaults.quadraticMethod, defaults.systemMethod,
                                    defaults.arithmetic, defaults.inequalityNotation,
                                    defaults.angleUnit};
    // Hidden groups are reset too, so a following OK also applies their defaults. Each default
    // must be an id that AddGroup received for its group.
    for (int group = 0; group < GroupCount; ++group)
        groups[group]->button(values[group])->setChecked(true);
    graph->setChecked(defaults.showGraph);
}
