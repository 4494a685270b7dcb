// The right-triangle wizard: from the sides, acute angles and ratios the user knows, the quantities
// asked for, one equation at a time.
#pragma once

#include "wizard/WizardObject.h"

#include <QPointer>
#include <QString>

#include <array>

class Explanation;
class InputBox;
class Node_Object;
class TrigOptions;
struct RightTriangleBuilder;
struct RightTriangleRoute;

// The triangle has its right angle C; the legs a and b lie opposite the
// acute angles A and B, c is the hypotenuse. The user types some of the
// eleven quantities into boxes drawn around a triangle, the first Solve
// checks them and opens the options panel (TrigOptions), where the user
// picks the quantities to find. Each later Solve appends one line: the
// next wanted quantity's equation in letters, the known values put in, one
// pass of the step engine, the inverse function of a found ratio; a line
// that reads "name = number" gives its number back to the wizard, and the
// next wanted quantity starts in the same line.
//
// A quantity is known when its value is greater than 0; -1 marks a missing
// one. Values are doubles, so 3.3 enters a line as 3.3. Angles are in the
// problem's angle unit.
class WizardGeometryTrigonometryRightTriangles : public WizardObject
{
    Q_OBJECT
public:
    // The quantities, in the order the solution takes them up.
    enum Quantity : int {
        SinA,
        SinB,
        CosA,
        CosB,
        TanA,
        TanB,
        SideA,
        SideB,
        SideC,
        AngleA,
        AngleB,
        QuantityCount,
        NoQuantity = -1
    };

    WizardGeometryTrigonometryRightTriangles(WizardType topic, Paper *page, Data *problem);
    // Starts from the inputs of a related worksheet; takes data over.
    WizardGeometryTrigonometryRightTriangles(WizardType topic, WizardData *data, Paper *page,
                                             Data *problem);
    ~WizardGeometryTrigonometryRightTriangles() override;

    // --- The page's calls ---------------------------------------------------------
    void PaintTexts(QPainter *painter) override;
    void ResetWidgetPos() override;
    // The solve actions go on once two boxes hold text.
    void Refresh() override;
    // The first press checks the boxes and opens the options panel; every
    // later press appends one line.
    void OkPressed() override;
    // Before the first line: opens the panel, whose OK then builds the
    // whole solution; after it: presses until no line is added.
    void SimplifyAll() override;
    void SimplifyStep(Tree_Object *&line, StepContext *context) override;
    void WriteXml(QDomDocument &document, QDomElement &element) override;
    void ReadXml(const QDomElement &element) override;
    // Only on the first line: the wizard explains its own steps after it.
    bool ExplanationNeeded() override;
    void PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth) override;
    void PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                               PrintSetup &setup) override;
    void PlaceFirstStep() override;
    // The ten texts a, b, A, B and the six ratios (not c).
    WizardData *CreateWizardData() override;
    // false: back to the input state, the box texts kept.
    void SetSolved(bool solved) override;
    // Every box emptied and the solution gone, without a question.
    void ClearWorksheet() override;
    // Ask before the lines go (269 and 268); true when there are none.
    bool ChangeVisibility() override;
    bool AllowSolutionChange() override;
    // A click into a box that cleared the solution starts the wizard afresh.
    void SolutionDiscardedByInput() override;

    // --- Inputs, checks and the first press -----------------------------------------
    // The eleven boxes on the page's viewport, fixed width 35, in the Tab
    // order a, b, c, A, B, sin A, sin B, cos A, cos B, tan A, tan B.
    void CreateInputBoxes();
    // "sin" ... "arctan" as the user sees them (context "Functions").
    void LoadFunctionNames();
    // Every value missing (C the right angle), nothing wanted or found, all
    // flags down but inverseStepPending; the boxes keep their texts.
    void ResetValues();
    // The box of the quantity holds text.
    bool HasText(Quantity quantity) const;
    // The box text of a ratio, when there is one, read into its value: a
    // negative value shows 164 to 169 and gives false, as does a value
    // that is no number (43, the box focused). An empty box passes.
    bool CheckRatio(Quantity ratio);
    // CheckRatio of each ratio's box, in the order the press takes them.
    bool CheckSinA();
    bool CheckSinB();
    bool CheckCosA();
    bool CheckCosB();
    bool CheckTanA();
    bool CheckTanB();
    // Reads and checks every box that holds text; the first refusal shows
    // its message, focuses its box and gives false.
    bool ReadAndCheckValues();
    // The cases of the first press, which look at values (the ratio and
    // side case at boxes).
    bool NoValueEntered() const;
    bool OnlyOneAngleGiven() const;
    bool OnlyTwoSidesGiven() const;
    bool OneSideTwoAnglesGiven() const;
    bool OneSideOneAngleGiven() const;
    bool RatioAndSideGiven();
    bool OnlyRatioGiven();
    // The options panel with the check boxes of each case.
    void ShowOptionsForOneAngle();
    void ShowOptionsForTwoSides();
    void ShowOptionsForThreeSides();
    void ShowOptionsForSideAndTwoAngles();
    void ShowOptionsForSideAndAngle();
    void ShowOptionsForRatio();
    // The first solution line, with the first wanted quantity's equation;
    // also called by the panel's OK.
    void ComputeNextStep();
    // Writes the step of the first wanted quantity not yet found whose
    // builder has a route into line; false when none has.
    bool ComputeFirstWanted(Tree_Object *&line);

    // --- The steps of the sides and angles, and the ratios -----------------------------
    // Each tries its routes in order; true when one wrote an equation and
    // its explanation into line, false (nothing changed) when none applies.
    bool FindSinA(Tree_Object *&line);
    bool FindSinB(Tree_Object *&line);
    bool FindCosA(Tree_Object *&line);
    bool FindCosB(Tree_Object *&line);
    bool FindTanA(Tree_Object *&line);
    bool FindTanB(Tree_Object *&line);
    bool FindSideA(Tree_Object *&line);
    bool FindSideB(Tree_Object *&line);
    bool FindSideC(Tree_Object *&line);
    bool FindAngleA(Tree_Object *&line);
    bool FindAngleB(Tree_Object *&line);
    // One Solve once the solution has begun: the next line, or 46 when the
    // pass changes nothing.
    void RunStepsUntilVisible();

    // --- Equations in letters: each replaces the line's root ---------------------------
    // 0 "sin", 1 "cos", 2 "tan", 3 "sinInv", 4 "cosInv", 5 "tanInv", else null.
    static QString TrigFunctionName(int code);
    // form 7: s2 = s3 * f(s1); any other form: f(s1) = s2 / s3.
    static void RatioEquation(int code, const QString &s1, const QString &s2, const QString &s3,
                              int form, Tree_Object *&line);
    // s3 = s2 / f(s1).
    static void QuotientEquation(int code, const QString &s1, const QString &s2, const QString &s3,
                                 Tree_Object *&line);
    // s1^2 = s2^2 + s3^2, or s1^2 = s2^2 - s3^2 when plus is false.
    static void PythagorasEquation(const QString &s1, const QString &s2, const QString &s3,
                                   bool plus, Tree_Object *&line);
    // A + B + C = 180, or = π (the number) in radians.
    static void AngleSumEquation(Tree_Object *&line, bool radians = false);
    // f(s1) = f(v).
    static void FunctionOfAngleEquation(int code, const QString &s1, const QString &value,
                                        Tree_Object *&line);
    // f(s1) = v.
    static void FunctionValueEquation(int code, const QString &s1, const QString &value,
                                      Tree_Object *&line);
    // g(f(x)) = y, for the inverse function's picture.
    static void InverseIdentityEquation(int inner, int outer, const QString &y, const QString &x,
                                        Tree_Object *&line);
    // x = g(v) = w.
    static void InverseValueEquation(int code, const QString &x, const QString &v, const QString &w,
                                     Tree_Object *&line);

    // --- Substitution, the inverse function and the values found -----------------------
    // Puts the known values into line, one explanation listing them; true
    // when nothing was put in.
    bool SubstituteKnownValues(Tree_Object *&line, StepContext *pass);
    // f(X) = v becomes X = the angle, explained; the line is then finished.
    // A sine or cosine above 1 has no angle: the line stays as it was and
    // false comes back.
    bool ApplyInverseFunction(Tree_Object *&line, StepContext *pass);
    // A line X = number or f(X) = number gives its number to the quantity.
    void RecordSolvedValue(Tree_Object *line);
    // The line reads X = number or f(X) = number.
    static bool IsSolvedLine(const Tree_Object *line);
    // A line that states an angle, A = 36.87, shows its number with a
    // degree sign when the problem measures angles in degrees.
    void ShowAngleInDegrees(Tree_Object *line) const;
    // Every subtree of node equal to pattern becomes a copy of value; found
    // tells whether one did. node follows a replaced top.
    static void ReplaceMatchingSubtrees(Node_Object *&node, const Node_Object *value,
                                        Node_Object *pattern, bool &found);

    // --- Names -----------------------------------------------------------------------
    // "a", "sinA": the names of the worksheet file.
    static QString FileName(Quantity quantity);
    // "angle <b>A</b>", "side <b>a</b>", "<b>sin(A)</b>": how a paragraph names it.
    QString Label(Quantity quantity) const;
    static QString AngleLabel(const QString &angle);
    // The text beside a box on the form: "a", "A", "sin A".
    QString FormLabel(Quantity quantity) const;
    // The shown function name of code 0 to 2, and of its inverse.
    QString FunctionName(int code) const;
    QString InverseName(int code) const;
    // The value in the radian or degree measure of the problem: the right angle.
    double RightAngle() const;
    bool Known(Quantity quantity) const { return values[quantity] > 0; }

    // --- Fields, in declaration order ------------------------------------------------
    int quantityCount = 0; // chosen quantities plus intermediate ones; saved, not read
    std::array<bool, QuantityCount> wanted{};
    std::array<bool, QuantityCount> found{};
    bool otherAngleStepDone = false; // A + B + C = 180 has been written
    bool thirdSideStepDone = false;  // a Pythagoras step has been written
    bool inputErrorShown = false;    // a check refused a box since the last reset
    bool inverseStepPending = true;  // the inverse function has not run yet
    bool solveAll = false;           // Simplify all came before the first line
    bool solvingStarted = false;     // the first press has been taken
    std::array<QPointer<InputBox>, QuantityCount> boxes; // children of the viewport
    QPointer<TrigOptions> optionsPanel;                  // the panel last opened; it deletes itself
    std::array<double, QuantityCount> values{};
    QString sinName;
    QString cosName;
    QString tanName;
    QString arcsinName;
    QString arccosName;
    QString arctanName;
    // While a squared side's list of solutions is worked on: the equation
    // it came from (owned, belonging to no line).
    Node_Object *squaredEquation = nullptr;

private:
    // The file's "input" element into the boxes and values, unchecked (the
    // replayed first press checks them), and its "output" element into the
    // wanted flags.
    void ReadInputValues(const QDomElement &input);
    void ReadWantedFlags(const QDomElement &output);
    // A list of solutions: once its first reads "c = ...", that one
    // replaces the list, explained from the squared equation.
    void KeepPositiveSolution(Tree_Object *line, const Node_Object *before);
    // Reads the box into the value; false, after message 43 with the box
    // focused, when the text is no finite number.
    bool ReadBox(Quantity quantity);
    // Shows the message, focuses the box (none: the focus stays) and
    // remembers that a check refused.
    bool Refuse(int code, Quantity box);
    // A new panel of the case, the ratios first.
    TrigOptions *NewPanel();
    // The builder's routes in order; the first that applies is written.
    bool RunRoutes(const RightTriangleBuilder &builder, Tree_Object *&line);
    bool RouteApplies(const RightTriangleRoute &route) const;
    void WriteRouteEquation(const RightTriangleRoute &route, Tree_Object *&line) const;
    void ExplainRoute(const RightTriangleBuilder &builder, const RightTriangleRoute &route,
                      Tree_Object *line) const;
    // One quantity put into line in place of its letter, or of f(X) for a
    // ratio; true when the line changed.
    bool SubstituteName(Quantity quantity, double value, Tree_Object *line);
    bool SubstituteRatio(Quantity ratio, Tree_Object *line);
    // Adds one given value to the pass's substitution step, made on the
    // first call; an angle in degrees is pictured with its degree sign.
    void NoteGivenValue(const QString &label, double value, Explanation *&step, Tree_Object *line,
                        bool inDegrees = false);
    // The angle of the function on the left of line f(X) = v is known.
    bool AngleOfLineKnown(const Tree_Object *line) const;
    // The number text a line holds for a known value: the nine significant
    // digits a number shows.
    QString NumberText(Quantity quantity) const;
    // The value the triangle gives the quantity from the other known values
    // at full precision (quantity's own value left out); NaN when they do
    // not fix it.
    double TriangleValue(Quantity quantity) const;
    // The value a finished line gives the quantity: the triangle's own when
    // the line's number is that value rounded (13·cos 30 = 11.2583302 stands
    // for 11.258330249...), else the line's number.
    double UnroundedValue(Quantity quantity, double lineValue) const;
    // Draws the triangle with its right-angle mark.
    static void DrawTriangle(QPainter *painter);
    // Puts the box texts back (the ten of a related wizard).
    void LoadWizardData(WizardData *data);
};
