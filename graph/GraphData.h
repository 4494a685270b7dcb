// The graph window: one problem line drawn as curves and shaded regions, with legend, zoom, number
// line and printing.
#pragma once

#include "graph/GraphStepRunner.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class Data;
class GraphClient;
class GraphHost;
class Legend;
class Node_Object;
class Plot;
class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPrinter;
class QToolBar;
class StepContext;
class Tree_Object;
class VariableScope;

// The window draws private copies: the line it was opened on and the
// problem's state at that moment (first line, names, check mode, result).
// Every classification and private run works on them, so the worksheet is
// never touched and the window keeps working after its page is gone. The
// page and the wizard are reached through guarded pointers only.
class GraphData : public QMainWindow
{
    Q_OBJECT

public:
    // The expression window: built, drawn and, with a page and show set,
    // shown. problem may be null (a problem of tree alone is assumed).
    GraphData(GraphHost *page, const QString &title, const Data *problem, Node_Object *tree,
              int width, int height, bool show, bool numberLine);
    // The wizard window: built empty at 450 by 450; the wizard calls one
    // opener and then shows it.
    GraphData(GraphHost *page, GraphClient *wizard, const QString &title, const Data *problem,
              Node_Object *tree);
    ~GraphData() override;

    // --- Window ----------------------------------------------------------------
    // "<workspace> - <worksheet> - " before the translated "%1 - Graph".
    void UpdateTitle();
    // Paints the plot, then the legend entries below it, continuing on new
    // pages; title is the print dialog's title, filled from the window's
    // when empty.
    void PrintPage(QPainter &painter, QPrinter &printer, QString &title);
    // Whether the graph may be shown on a number line.
    bool CanShowNumberLine(Node_Object *node);

    // --- Curves (measure and draw passes) ---------------------------------------
    void BuildCurves();
    void Redraw();
    void AllocateColors(int n);
    // The adder of the current graph kind; measureOnly widens the view only.
    void AddRelationCurves(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddLine(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddVerticalParabola(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddHorizontalParabola(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddNumberLinePoint(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddEllipse(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddHorizontalHyperbola(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddVerticalHyperbola(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddRationalFunction(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddVerticalBand(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddHorizontalBand(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddAllReals(Node_Object *relation, bool measureOnly, const QColor &colour);
    void AddEmptySet(Node_Object *relation, bool measureOnly, const QColor &colour);
    // The zeros of the fraction's denominator by the problem's own solver,
    // appended in the solver's order; the list grows by five end markers.
    // Where the solver gives up, the denominator's sign changes are the
    // zeros, ascending.
    void FindVerticalAsymptotes(Node_Object *fraction, std::vector<double> &asymptotes);

    // --- Legend -------------------------------------------------------------------
    void BuildLegend();

    // --- Solution view of a solved system of two lines --------------------------
    bool HasSolutionPoint();
    void MarkSolutionPoint(bool measure);
    void RedrawSolution();
    // The problem is solved and its first line meets in one point.
    bool InSolutionView();

    // --- Wizard openers -------------------------------------------------------------
    // Split order: (x1, x2, y1, y2). Paired order: (x1, y1, x2, y2 ...).
    void ShowMidpointSegment(double x1, double x2, double y1, double y2);
    void ShowSegment(double x1, double x2, double y1, double y2);
    void ShowTwoPointLine(double x1, double x2, double y1, double y2);
    void ShowPointSlopeLine(double x1, double y1);
    void ShowLineCurves();
    void ShowIntercept(int topic, Node_Object *result);
    void ShowVertexFocus(double x1, double x2, double y1, double y2);
    void ShowVertexAndPoint(double x1, double x2, double y1, double y2);
    void ShowParabolaVertex(Node_Object *result);
    void ShowParabolaCurves();
    void ShowParabolaIntercepts(int topic, Node_Object *result);
    void ShowThreePointParabola(double x1, double y1, double x2, double y2, double x3, double y3);
    void ShowWithPoint(double x1, double y1);
    void ShowWithTwoPoints(double x1, double y1, double x2, double y2);
    void ShowDiameter(double x1, double y1, double x2, double y2);
    void ShowCurves();
    void ShowCircleCenter(Node_Object *result);
    void ShowWithThreePoints(double x1, double y1, double x2, double y2, double x3, double y3);
    void ShowPointList(QVector<double> xs, QVector<double> ys);

    // --- Access for the page, the wizards and tests ----------------------------------
    Plot *PlotWidget() const { return plot; }
    Node_Object *GraphRoot() const;
    Tree_Object *FirstLine() const;
    Data *Problem() const { return problem.get(); }
    // Whether the window was opened on a tree equal to tree.
    bool Draws(Node_Object *tree) const;
    QCheckBox *NumberLineBox() const { return numberLineBox; }
    QAction *PrintAction() const { return printAction; }
    QAction *ZoomInAction() const { return zoomInAction; }
    QAction *ZoomOutAction() const { return zoomOutAction; }
    QWidget *LegendPanel() const { return legendPanel; }
    QList<Legend *> LegendButtons() const;
    // The page and wizard while they exist, else null.
    GraphHost *Page() const;
    GraphClient *Wizard() const;

    // --- State read and written by the curve builders and openers ---------------------
    std::vector<QColor> colours;
    int graphKind = 0;
    int legendCount = 0;
    int curveCount = 0;
    bool wizardMode = false;
    bool numberLineOffered = false;

public slots:
    void ChkBoxPressed(bool on);

private slots:
    void zoomChanged(const QRectF &rect);
    void LegendClicked(int id);
    void PrintPressed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    // The first time: the window opens clear of what the page asks to keep
    // in sight.
    void showEvent(QShowEvent *event) override;

private:
    // Steps shared by both constructors: window flags, guards, title, icon,
    // the private problem and the graph line.
    void Setup(GraphHost *page, const Data *source, Node_Object *tree);
    void BuildWindow(const QString &title, int width, int height);
    // The two graph variables of node into the scope and the problem;
    // returns how many names the node holds.
    int AssignVariables(Node_Object *node);
    int AssignVariables(VariableScope &names, Node_Object *node);
    // Classifies node through the window's scope (or the given one);
    // graphKind is the result, 0 when not recognised.
    bool Classify(Node_Object *node);
    bool ClassifyIn(VariableScope &names, Node_Object *node);
    // Relation, product or system: whether the button of index is unchecked.
    bool IsVisible(int index) const;
    QColor ColourAt(int index) const;
    // The first line brought into graphable form by a private graphing
    // run, on a line of its own.
    std::unique_ptr<Tree_Object> GraphableFirstLine();
    // A scratch copy of the window's problem, without its result, for a
    // private run: what the run leaves of the step state goes with it.
    std::unique_ptr<Data> PrivateProblem() const;
    // Private passes on a copy of the first line in the private problem
    // work, its check mode cleared first; graph chooses graphing or solving
    // passes.
    std::unique_ptr<Tree_Object> PrivateRun(Data &work, bool graph);
    // Before a solving run of work: a system is solved for all of its
    // variables, whatever the graph variable assignment chose; a relation
    // keeps its choice, and an empty one is chosen now.
    void ChooseSolvingVariables(Data &work, Tree_Object *first);
    // The zoom actions follow the zoomer.
    void UpdateZoomActions();
    // The wizard redraws when it drew the content; else the window does.
    void RedrawOrAskWizard();
    // The openers' common frame around their marks.
    void OpenerFrame(void (GraphData::*viewStep)());
    void MarkPair(double x1, double y1, double x2, double y2);
    void MarkParabolaIntercept(int topic, Node_Object *value);

    // The zeros the solver reaches for Q = 0 in a bounded number of steps,
    // stopping at its first refusal; none when it gives up.
    void SolveForZeros(Node_Object *denominator, std::vector<double> &zeros);
    // The zeros where the denominator's value changes its sign.
    void FindSignChanges(Node_Object *denominator, std::vector<double> &zeros);

    // Steps of openers that widen the view on the first call.
    void FitTwoPointView();
    void ExtendToSecondPoint();
    void ExtendToThreePoints();

    GraphHost *page = nullptr;
    QPointer<QObject> pageGuard;
    GraphClient *wizard = nullptr;
    QPointer<QObject> wizardGuard;
    Plot *plot = nullptr; // a child of the left column
    // The graphing step of the window's own problem: the window may outlive
    // the page whose problem it copied.
    GraphStepRunner graphing;
    std::unique_ptr<Data> problem;
    std::unique_ptr<Tree_Object> graphTree;
    std::unique_ptr<Tree_Object> openedOn; // the tree as handed in, before any line was dropped
    // Each denominator searched for its zeros, with what was found.
    struct SearchedDenominator
    {
        std::unique_ptr<Tree_Object> denominator;
        std::vector<double> zeros;
    };
    std::vector<SearchedDenominator> asymptoteCache;
    std::unique_ptr<StepContext> context;
    std::unique_ptr<VariableScope> scope;
    QWidget *centralBox = nullptr;
    QWidget *legendPanel = nullptr;
    QGroupBox *legendGroup = nullptr;
    QButtonGroup *legendButtons = nullptr; // a child of the group box
    QToolBar *toolbar = nullptr;
    QCheckBox *numberLineBox = nullptr;
    QLabel *titleLabel = nullptr;
    QAction *printAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    QAction *closeAction = nullptr;
    bool placed = false; // the window has had its first place on the screen
    // Arguments of the openers that widen the view on their first call.
    double viewX1 = 0, viewX2 = 0, viewY1 = 0, viewY2 = 0, viewX3 = 0, viewY3 = 0;
};

// Opens the graph window of an expression for a page: the window draws a
// private copy of tree (the problem's line in graphable form) and shows
// itself; it deletes itself when closed. page and problem may be null.
GraphData *OpenGraphWindow(GraphHost *page, const Data *problem, Node_Object *tree);
