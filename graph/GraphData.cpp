// The graph window: construction, layout, title, the number-line switch, zoom, legend toggles,
// printing.
#include "graph/GraphData.h"

#include "app/LogCategories.h"
#include "app/WaitCursor.h"

#include "app/PackageValues.h"
#include "app/ProductIdentity.h"
#include "explain/ExplainTree.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/FunctionGraphs.h"
#include "graph/GraphClient.h"
#include "graph/GraphHost.h"
#include "graph/GraphKind.h"
#include "graph/GraphReaders.h"
#include "graph/Legend.h"
#include "graph/Plot.h"
#include "graph/PlotZoomer.h"
#include "graph/VariableScope.h"
#include "graph/WindowPlacement.h"
#include "simplify/ExplanationTargetGuard.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "ui/EmbeddedImages.h"
#include "ui/IconImages.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShowEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

namespace {

// Looks the text up under the "GraphWindow" context; without a translation Qt gives back the
// source text. The comment is Qt's disambiguation and part of the lookup key, so rewording a NOTE
// string can lose its translation.
QString GraphText(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("GraphWindow", text, comment);
}

QIcon ActionIcon(const char *name)
{
    const QString locale = QLocale().name();
    // Passes both the full locale and its language part, so "de_AT" also goes in as "de".
    return ToolButtonIconFor(QLatin1String(name), locale, locale.section(QLatin1Char('_'), 0, 0));
}

} // namespace

// Works in a fixed order: Setup copies the trees, undrawable lines are dropped, names are
// assigned, and only then is the number line judged and the window built. BuildWindow creates the
// check box only if numberLineOffered is already set.
GraphData::GraphData(GraphHost *host, const QString &title, const Data *source, Node_Object *tree,
                     int width, int height, bool show, bool numberLine)
    : QMainWindow(nullptr, Qt::Dialog)
{
    Setup(host, source, tree);
    // 0 = 0 and element-of lines of a system have nothing to draw.
    Node_Object *root = GraphRoot();
    if (root && root->type == NodeType::Forest) {
        for (Node_Object *line = root->firstChild; line;) {
            // Read before the line may be deleted, since its next pointer goes with it.
            Node_Object *following = line->next;
            if (IsTrueConstantEquation(line, false) || IsMembershipLine(line)) {
                Node_Object::Unlink(line, false);
                Node_Object::DeleteSubtree(line);
            }
            line = following;
        }
    }
    legendCount = 0;
    AssignVariables(GraphRoot());
    numberLineOffered = CanShowNumberLine(GraphRoot());
    BuildWindow(title, width, height);
    // The title label above the plot shows the title already.
    if (!titleLabel)
        plot->setTitle(title);

    // CanShowNumberLine classifies lines and so can leave another kind in graphKind; it is set
    // back before the curves are built.
    graphKind = GraphKind::GeneralFunction;
    colours.clear();
    BuildCurves();
    BuildLegend();
    Redraw();
    // The first draw has taken in each curve's range; the redraws of the
    // resizes that come before the first paint must not widen it again.
    plot->boundsEstablished = true;
    UpdateZoomActions();
    // Ticking the box fires toggled, and ChkBoxPressed then redraws as a number line. With false
    // nothing is emitted, as a new box is unticked, and the plane drawing from Redraw stands.
    if (numberLineOffered && numberLineBox)
        numberLineBox->setChecked(numberLine);
    if (Page() && show)
        this->show();
}

// Builds the window for a client but draws no curves and no legend here. Drawing is left to the
// client's UpdateGraph, reached through RedrawOrAskWizard.
GraphData::GraphData(GraphHost *host, GraphClient *client, const QString &title, const Data *source,
                     Node_Object *tree)
    : QMainWindow(nullptr, Qt::Dialog)
{
    Setup(host, source, tree);
    Node_Object *root = graphTree->root;
    DropTrivialLines(root);
    graphTree->root = root;
    wizard = client;
    if (client)
        wizardGuard = client->GraphClientObject();
    // Stays true after the client has gone, so the window never falls back to its own Redraw.
    wizardMode = client != nullptr;
    BuildWindow(title, 450, 450);
    graphKind = GraphKind::GeneralFunction;
    colours.clear();
}

// Gives the window its own copies of everything it works on, so the caller keeps its tree and
// problem and may change or free them later. Either pointer may be null.
void GraphData::Setup(GraphHost *host, const Data *source, Node_Object *tree)
{
    // Closing deletes the window, so it must be created with new and no pointer to it may be used
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    page = host;
    if (host)
        pageGuard = host->GraphHostObject();
    UpdateTitle();
    setWindowIcon(QIcon(QPixmap::fromImage(EmbeddedImage(QStringLiteral("appIconGraph.png")))));

    // The window's own problem: the state of the page's problem now, with
    // copies of its first line and its result.
    problem = std::make_unique<Data>(nullptr);
    problem->graphing = &graphing;
    if (source) {
        problem->EditSettings() = source->UserSettings();
        problem->checks = source->checks;
        problem->CopyStepState(*source);
        // The window's explanations are its own.
        problem->ClearExplanationAnchor();
        if (source->ResultTree()) {
            Node_Object *result = source->ResultTree()->CloneSubtree();
            Node_Object::ClearOwnerRecursive(result);
            problem->SetResultTree(result, false);
        }
        Tree_Object *first = source->FirstLine();
        if (first && first->root)
            problem->lines.emplace_back(
                new Tree_Object(0, 0, nullptr, nullptr, first->root->CloneSubtree()));
    }
    // With no line taken from the source, the tree itself becomes the first line. FirstLine() is
    // null only when neither gave one.
    if (problem->lines.empty() && tree)
        problem->lines.emplace_back(new Tree_Object(0, 0, nullptr, nullptr, tree->CloneSubtree()));
    // Two separate copies of the tree: graphTree loses its undrawable lines in the constructors,
    // while openedOn stays as it was given so that Draws() can compare against it.
    graphTree = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                              tree ? tree->CloneSubtree() : nullptr);
    openedOn = std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                             tree ? tree->CloneSubtree() : nullptr);
    // The context points into problem and the scope into the context, so they are made in this
    // order and released in the reverse one.
    context = std::make_unique<StepContext>(problem.get(), false, problem->RealArithmetic(),
                                            &RunStepPass);
    scope = std::make_unique<VariableScope>(context.get());
}

GraphData::~GraphData()
{
    // The legend buttons and the plot go with the widgets; the scope writes
    // the names into the window's own problem before that goes.
    scope.reset();
    context.reset();
    graphTree.reset();
    // The trees are already released here, so a callback that asks for GraphRoot() gets null.
    if (GraphClient *client = Wizard())
        client->GraphClosed(this);
    if (GraphHost *host = Page())
        host->GraphWindowClosed(this);
}

// Hands out the raw pointer only while the guard on the host's object still holds. Callers must
// test the result, as the page can go before the window does.
GraphHost *GraphData::Page() const
{
    return pageGuard ? page : nullptr;
}

GraphClient *GraphData::Wizard() const
{
    return wizardGuard ? wizard : nullptr;
}

Node_Object *GraphData::GraphRoot() const
{
    return graphTree ? graphTree->root : nullptr;
}

// Compares with the tree as it was on opening, before any line was dropped, so a caller can
// recognise an already open window by the tree it would pass in.
bool GraphData::Draws(Node_Object *tree) const
{
    return openedOn && openedOn->root && tree && EqualTrees(openedOn->root, tree);
}

// The problem keeps ownership of the returned line.
Tree_Object *GraphData::FirstLine() const
{
    return problem->lines.empty() ? nullptr : problem->lines.front().get();
}

// Button ids run from 0 to legendCount - 1 and the list follows that order. An id without a Legend
// button is skipped, so a position in the list need not equal the id.
QList<Legend *> GraphData::LegendButtons() const
{
    QList<Legend *> buttons;
    if (!legendButtons)
        return buttons;
    for (int i = 0; i < legendCount; ++i)
        if (auto *button = dynamic_cast<Legend *>(legendButtons->button(i)))
            buttons.append(button);
    return buttons;
}

// A host prefix "A" and a program name "P" give "A - P - Graph"; without a page or a prefix the
// title is "P - Graph".
void GraphData::UpdateTitle()
{
    QString text =
        GraphText("%1 - Graph",
                  "NOTE: It is the graph window title. %1 represents the program's name.")
            .arg(ProgramName);
    if (GraphHost *host = Page()) {
        const QString prefix = host->GraphTitlePrefix();
        if (!prefix.isEmpty())
            text = prefix + QStringLiteral(" - ") + text;
    }
    setWindowTitle(text);
}

// Creates the plot before the zoom actions, which connect straight to it. The widgets are owned by
// their Qt parents and need no delete.
void GraphData::BuildWindow(const QString &title, int width, int height)
{
    colours.clear();
    toolbar = addToolBar(GraphText("Standard", "NOTE: it is the name of the toolbar."));
    toolbar->setIconSize(QSize(48, 64));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Limits both sides by the screen height, which keeps the largest window square: a height
        // of 1080 gives at most 1070 by 1070.
        const int limit = screen->geometry().height() - 10;
        setMaximumSize(limit, limit);
    }

    centralBox = new QWidget(this);
    auto *row = new QHBoxLayout(centralBox);
    row->setContentsMargins(0, 0, 0, 0);
    auto *leftColumn = new QWidget(centralBox);
    auto *column = new QVBoxLayout(leftColumn);
    column->setContentsMargins(0, 0, 0, 0);
    row->addWidget(leftColumn);
    setCentralWidget(centralBox);

    if (!title.isEmpty()) {
        titleLabel = new QLabel(
            QCoreApplication::translate("GraphData", title.toUtf8().constData()), leftColumn);
        titleLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        titleLabel->setTextFormat(Qt::RichText);
        titleLabel->setWordWrap(true);
        titleLabel->setContentsMargins(5, 3, 5, 1);
        titleLabel->setFont(QFont(QStringLiteral("Arial"), 13, QFont::Bold));
        column->addWidget(titleLabel);
    }

    plot = new Plot(problem->VariableName1(), problem->VariableName2(), leftColumn, width, height);
    column->addWidget(plot);
    connect(plot, &Plot::zoomed, this, &GraphData::zoomChanged);

    const char *menuComment = "NOTE: This text is part of the graph window menu";
    auto *graphMenu = new QMenu(
        QStringLiteral("  ") + GraphText("&Graph", menuComment) + QStringLiteral("  "), this);
    auto *zoomMenu = new QMenu(
        QStringLiteral("  ") + GraphText("&Zoom", menuComment) + QStringLiteral("  "), this);
    if (PackageFlag("action/Print")) {
        printAction = new QAction(ActionIcon("print"), GraphText("&Print"), graphMenu);
        printAction->setShortcut(
            QKeySequence(GraphText("CTRL+P", "NOTE: This shortcut is used to print the graph")));
        connect(printAction, &QAction::triggered, this, &GraphData::PrintPressed);
        graphMenu->addAction(printAction);
        toolbar->addAction(printAction);
        // Registered on the window as well, so the shortcut does not depend on the toolbar being
        // visible.
        addAction(printAction);
    }
    zoomInAction = new QAction(ActionIcon("zoomIn"), GraphText("Zoom In"), zoomMenu);
    zoomInAction->setShortcut(
        QKeySequence(GraphText("+", "NOTE: This shortcut is used to zoom in the graph")));
    connect(zoomInAction, &QAction::triggered, plot, &Plot::zoomIn);
    zoomOutAction = new QAction(ActionIcon("zoomOut"), GraphText("Zoom Out"), zoomMenu);
    zoomOutAction->setShortcut(
        QKeySequence(GraphText("-", "NOTE: This shortcut is used to zoom out the graph")));
    connect(zoomOutAction, &QAction::triggered, plot, &Plot::zoomOut);
    zoomMenu->addAction(zoomInAction);
    zoomMenu->addAction(zoomOutAction);
    toolbar->addAction(zoomInAction);
    toolbar->addAction(zoomOutAction);
    addAction(zoomInAction);
    addAction(zoomOutAction);
    closeAction = new QAction(GraphText("Close"), graphMenu);
    closeAction->setShortcut(
        QKeySequence(GraphText("CTRL+W", "NOTE: This shortcut is used to close the graph window")));
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    graphMenu->addAction(closeAction);
    // This action has no toolbar button; adding it to the window is what makes its shortcut work
    // there.
    addAction(closeAction);

    legendPanel = new QWidget(centralBox);
    auto *panel = new QVBoxLayout(legendPanel);
    panel->setContentsMargins(0, 0, 0, 0);
    legendGroup = new QGroupBox(GraphText("Legend"), legendPanel);
    legendGroup->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    auto *buttons = new QVBoxLayout(legendGroup);
    buttons->setAlignment(Qt::AlignTop);
    legendButtons = new QButtonGroup(legendGroup);
    // Each curve is switched on its own, so several buttons may be checked at once. A checked
    // button means its curve is hidden.
    legendButtons->setExclusive(false);
    connect(legendButtons, &QButtonGroup::idClicked, this, &GraphData::LegendClicked);
    panel->addWidget(legendGroup);
    // Without the offer there is no box and numberLineBox stays unset, so code that uses it has to
    // test it first.
    if (numberLineOffered) {
        numberLineBox = new QCheckBox(
            GraphText("Number line", "NOTE: the line where real numbers are represented."),
            legendPanel);
        connect(numberLineBox, &QCheckBox::toggled, this, &GraphData::ChkBoxPressed);
        panel->addWidget(numberLineBox);
    }
    panel->addStretch(1);
    row->addWidget(legendPanel, 0, Qt::AlignTop);
    legendPanel->hide();
}

// Calls itself for each line of a system. It can change graphKind through Classify, so a caller
// must set the kind again before drawing.
bool GraphData::CanShowNumberLine(Node_Object *node)
{
    if (!node)
        return false;
    ExplanationTargetGuard guard(context.get());
    QStringList names;
    // Names come from the whole graph and not just from this node, so a system of x = 1 and y = 2
    // is turned down at its first line.
    Node_Object::CollectLiteralNames(GraphRoot(), names);
    if (names.size() > 1)
        return false;
    if (IsRelation(node)) {
        Node_Object *left = node->firstChild;
        // The plain case, such as x = 3 or x > 3: an axis letter on the left and a number on the
        // right. A right side whose PlainValue is NaN goes on to the classification below.
        if ((IsLetterNamed(left, scope->horizontal) || IsLetterNamed(left, scope->vertical)) &&
            node->childCount == 2 && !std::isnan(PlainValue(node->lastChild)))
            return true;
        // Classify must run first, as it sets the graphKind that the rest of the condition reads.
        return Classify(node) &&
               (graphKind == GraphKind::VerticalStrip || graphKind == GraphKind::HorizontalStrip);
    }
    if (node->type == NodeType::Forest) {
        if (!node->firstChild)
            return false;
        // One line that does not fit rules out the number line for the whole system; an empty
        // system was refused above.
        for (Node_Object *line = node->firstChild; line; line = line->next)
            if (!CanShowNumberLine(line))
                return false;
        return true;
    }
    if (node->type == NodeType::Multiply)
        return IsEmptySetAnswer(node) || (Classify(node) && (graphKind == GraphKind::Line ||
                                                             graphKind == GraphKind::AllReals));
    return false;
}

// A curve shows while its button is unchecked. An index without a button counts as hidden.
bool GraphData::IsVisible(int index) const
{
    QAbstractButton *button = legendButtons ? legendButtons->button(index) : nullptr;
    return button && !button->isChecked();
}

QColor GraphData::ColourAt(int index) const
{
    // An index out of range gives an invalid QColor instead of reading past the list.
    return index >= 0 && index < int(colours.size()) ? colours[index] : QColor();
}

// Switches between number line and plane by clearing the plot and drawing each visible line again.
// The plot is hidden meanwhile so that half-built states do not appear.
void GraphData::ChkBoxPressed(bool on)
{
    WaitCursor busy;
    plot->hide();
    plot->ClearNumberLine();
    plot->Clear();
    plot->DetachMarkers();
    plot->ClearPoints();
    Node_Object *root = GraphRoot();
    // The index is the line's place in the system and also its button id and colour index, so
    // curves hidden in the legend stay hidden after the switch.
    auto draw = [&](Node_Object *line, int index) {
        if (IsVisible(index))
            AddRelationCurves(line, false, ColourAt(index));
    };
    // The kind of one line of the number-line or the plane view.
    auto lineKind = [&](Node_Object *line, bool numberLine) {
        // Tested before IsRelation, so a chain such as 1 < x < 3 gets a strip kind. VerticalStrip
        // is only the starting value; IsDoubleInequalityStrip can turn it into HorizontalStrip.
        if (IsChainedInequality(line)) {
            graphKind = GraphKind::VerticalStrip;
            IsDoubleInequalityStrip(line, *scope, graphKind);
        } else if (IsRelation(line)) {
            graphKind = numberLine ? GraphKind::NumberLine : GraphKind::Line;
        } else {
            graphKind = IsEmptySetAnswer(line) ? GraphKind::EmptySet : GraphKind::AllReals;
        }
    };
    if (on) {
        plot->numberLineMode = true;
        plot->horizontalName =
            problem->SolveFor().isEmpty() ? scope->horizontal : problem->SolveFor();
        if (root && root->type == NodeType::Forest) {
            int i = 0;
            for (Node_Object *line = root->firstChild; line; line = line->next, ++i) {
                lineKind(line, true);
                draw(line, i);
            }
        } else if (root) {
            lineKind(root, true);
            // Needs the kind just set by lineKind. For 1 < y < 3, a horizontal strip in the plane,
            // the single axis is named after the vertical variable, whatever SolveFor() says.
            if (graphKind == GraphKind::VerticalStrip || graphKind == GraphKind::HorizontalStrip)
                plot->horizontalName =
                    graphKind == GraphKind::VerticalStrip ? scope->horizontal : scope->vertical;
            draw(root, 0);
        }
        plot->SetGridShown(false);
        plot->UpdateXAxisVisible();
    } else {
        plot->numberLineMode = false;
        plot->horizontalName = scope->horizontal;
        plot->verticalName = scope->vertical;
        if (root && root->type == NodeType::Forest) {
            int i = 0;
            for (Node_Object *line = root->firstChild; line; line = line->next, ++i) {
                lineKind(line, false);
                draw(line, i);
            }
        } else if (root) {
            lineKind(root, false);
            draw(root, 0);
        }
        plot->SetGridShown(true);
        plot->UpdateXAxisVisible();
        plot->UpdateYAxisVisible();
    }
    if (plot->Zoomer())
        plot->ResetZoomBase();
    plot->replot();
    plot->show();
}

void GraphData::UpdateZoomActions()
{
    if (!plot->Zoomer())
        return;
    zoomInAction->setEnabled(plot->Zoomer()->CanZoomIn());
    zoomOutAction->setEnabled(plot->Zoomer()->CanZoomOut());
}

void GraphData::RedrawOrAskWizard()
{
    if (wizardMode) {
        // A wizard that is gone leaves the drawing as it stands; the plot
        // still rebuilds it for every new view.
        if (GraphClient *client = Wizard())
            client->UpdateGraph(this);
        return;
    }
    Redraw();
}

// The new rectangle is not needed here: the curves are rebuilt for the plot's current view, then
// painted, and last the zoom buttons are set to what that view still allows.
void GraphData::zoomChanged(const QRectF &)
{
    WaitCursor busy;
    RedrawOrAskWizard();
    plot->replot();
    UpdateZoomActions();
}

// Runs after Qt has toggled the button, so isChecked() already gives the new state. It draws from
// a copy that is freed on return, which leaves graphTree untouched.
void GraphData::LegendClicked(int id)
{
    WaitCursor busy;
    plot->ClearNumberLine();
    std::unique_ptr<Tree_Object> copy =
        InSolutionView()
            ? GraphableFirstLine()
            : std::make_unique<Tree_Object>(0, 0, nullptr, nullptr,
                                            GraphRoot() ? GraphRoot()->CloneSubtree() : nullptr);
    Node_Object *tree = copy ? copy->root : nullptr;
    const bool numberLine = numberLineBox && numberLineBox->isChecked();
    auto drawLine = [&](Node_Object *line, int index) {
        Classify(line);
        // Only the Line kind is turned into its number-line form; strips and the other kinds keep
        // what Classify found.
        if (graphKind == GraphKind::Line && numberLine)
            graphKind = GraphKind::NumberLine;
        AddRelationCurves(line, false, ColourAt(index));
        if (wizardMode)
            if (GraphClient *client = Wizard())
                client->UpdateGraph(this);
    };
    if (legendCount == 1) {
        if (legendButtons->button(id) && legendButtons->button(id)->isChecked()) {
            plot->Clear();
        } else if (tree) {
            Node_Object *line = tree;
            // A system of one line is unwrapped so that Classify sees the line and not its
            // container.
            if (tree->type == NodeType::Forest && tree->childCount == 1)
                line = tree->firstChild;
            drawLine(line, 0);
        }
    } else {
        // With several curves all are cleared and the visible ones drawn again. The index also
        // counts hidden lines: with button 0 checked, the second line still takes colour 1.
        plot->Clear();
        int i = 0;
        for (Node_Object *line = tree && tree->type == NodeType::Forest ? tree->firstChild : tree;
             line; line = line->next, ++i)
            if (IsVisible(i))
                drawLine(line, i);
    }
    plot->replot();
}

void GraphData::PrintPressed()
{
    // The host may do the printing itself; the dialog appears only if there is no page or
    // PrintGraph returns false.
    if (GraphHost *host = Page(); host && host->PrintGraph(this))
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        qCDebug(lcPrint, "Print cancelled");
        return;
    }
    QString title;
    PrintPage(painter, printer, title);
}

// Prints the plot and below it one row per legend entry, starting new pages as needed. The painter
// must already be active on the printer; an empty title is filled from the title label for the
// caller.
void GraphData::PrintPage(QPainter &painter, QPrinter &printer, QString &title)
{
    if (titleLabel) {
        plot->printTop = titleLabel->height();
        if (title.isEmpty())
            title = titleLabel->text();
    } else {
        plot->printTop = 50;
    }
    const int top = plot->printTop;
    plot->PrintTo(&painter);
    GraphHost *host = Page();
    const int left = host ? host->GraphPrintLeftMargin() : 0;
    // A label 30 high over a plot 450 high puts the first legend row at 30 + 450 + 100 = 580.
    int y = top + plot->height() + 100;
    const int bottom = painter.viewport().bottom();
    for (Legend *button : LegendButtons()) {
        ExplainTree *formula = button->formula.get();
        const int h = formula->size.ascent + formula->size.descent + 10;
        const int half = h / 2;
        // The formula is the same object the on-screen button uses. Its origin is kept here and
        // restored after drawing, with a new Layout, or the legend in the window would be drawn at
        // the printed position.
        const int keptX = formula->originX, keptY = formula->originY;
        formula->originX = left + 25;
        formula->originY = y;
        formula->Layout();
        // The bounds are valid only after the Layout above. A row that would come within 10 units
        // of the page bottom moves to a new page at 100 and is laid out again.
        if (formula->bounds.bottom() + 10 > bottom) {
            printer.newPage();
            formula->originX = left + 25;
            formula->originY = 100;
            formula->Layout();
            Legend::DrawSwatch(left + 15, 95, button->colour, painter);
            // Same spacing as on the first page: with h = 30, half is 15 and the next row starts
            // at 180, which is 100 + 30 + 50.
            y = 2 * half + 150;
        } else {
            Legend::DrawSwatch(left + 15, y - 5, button->colour, painter);
            y = y + 2 * half + 50;
        }
        button->DrawFormula(painter);
        formula->originX = keptX;
        formula->originY = keptY;
        formula->Layout();
    }
}

void GraphData::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Resize events can arrive before BuildWindow has created the plot.
    if (!plot)
        return;
    RedrawOrAskWizard();
    plot->replot();
    if (GraphHost *host = Page())
        host->RepaintContents();
}

void GraphData::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (GraphHost *host = Page())
        host->RepaintContents();
}

void GraphData::showEvent(QShowEvent *event)
{
    // Before the window is mapped: the window manager takes the place asked.
    if (!placed && !event->spontaneous()) {
        placed = true;
        const QRect keep = Page() ? Page()->GraphKeepClear() : QRect();
        QScreen *screen = keep.isEmpty() ? nullptr : QGuiApplication::screenAt(keep.center());
        // Also covers a page whose centre lies on no screen.
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!keep.isEmpty() && screen) {
            // The frame is not known before the window is mapped; the
            // window that holds the page has the same decoration, and is
            // there whether or not it is the active one.
            QMargins frame;
            // Page() cannot be null here, since keep is empty without a page. A host object that
            // is not a widget falls back to the active window.
            auto *pageWidget = qobject_cast<QWidget *>(Page()->GraphHostObject());
            QWidget *holder = pageWidget ? pageWidget->window() : QApplication::activeWindow();
            if (holder)
                if (QWindow *handle = holder->windowHandle())
                    frame = handle->frameMargins();
            // A 450 by 450 window with margins of 4 at the left, right and bottom and 30 at the
            // top needs 458 by 484.
            const QSize outer = size().grownBy(frame);
            const QRect spot = WindowPlacement::Beside(keep, outer, screen->availableGeometry());
            // For a top-level window move() sets the corner of the frame, which matches the outer
            // size used above. Without a valid spot the window manager chooses the place.
            if (spot.isValid())
                move(spot.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

// Opens at 450 by 450 with the number line ticked if it is offered. The window deletes itself on
// closing, so the caller must not delete it and should drop the pointer at GraphWindowClosed. With
// a null page it is created but not shown.
GraphData *OpenGraphWindow(GraphHost *page, const Data *problem, Node_Object *tree)
{
    return new GraphData(page, QString(), problem, tree, 450, 450, true, true);
}
