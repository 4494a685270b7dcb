// The right-triangle wizard: the checks of the first press, the cases and the options panel, the
// side and angle routes, the substitution of known values, the inverse function, and whole
// solutions through the page's Solve commands.
#include "app/MessageCatalogue.h"
#include "document/DefinitionWidget.h"
#include "document/ExplainBrowser.h"
#include "document/ExplainWidget.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "solve/StepPass.h"
#include "support/PaintRecorder.h"
#include "support/PictureText.h"
#include "support/RightTriangleSheet.h"
#include "support/StepTextParts.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"
#include "wizard/trigonometry/TrigOptions.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <cmath>
#include <memory>

using W = WizardGeometryTrigonometryRightTriangles;
using StepTextParts::Tag;

namespace {

// The map ties the short names of the test tables ("a", "sinA") to the wizard's quantities. A name
// it lacks makes Names().value() return a default-constructed Quantity instead of failing, so a
// misspelt name in a table quietly means another quantity.
const QMap<QString, W::Quantity> &Names()
{
    return RightTriangleSheet::Names();
}

// "a=3,b=4": the boxes of a row, typed in order.
void Type(RightTriangleSheet &sheet, const QString &given)
{
    sheet.Type(given);
}

// For the tests that call the wizard's steps directly: the values go to the wizard itself, with no
// box typed into and no press of Solve, so none of the first-press checks stands in between.
void SetValues(W *wizard, const QString &given)
{
    RightTriangleSheet::SetValues(wizard, given);
}

// Turns "A,c" into a list of quantities in the written order. Empty parts are skipped, so an empty
// string gives an empty list and nothing is wanted.
QList<W::Quantity> Quantities(const QString &names)
{
    QList<W::Quantity> quantities;
    for (const QString &name : names.split(QLatin1Char(','), Qt::SkipEmptyParts))
        quantities << Names().value(name);
    return quantities;
}

// The ratio captions as the options panel writes them, with a space, unlike the keys "sinA" of
// Names(). The default argument equals no caption, so removeAll() then leaves all six; Ratios("sin
// A") gives the other five.
QStringList Ratios(const QString &missing = QString())
{
    QStringList all{"sin A", "sin B", "cos A", "cos B", "tan A", "tan B"};
    all.removeAll(missing);
    return all;
}

// A line of the page that belongs to no problem: the builders' and the
// substitution's work piece.
std::unique_ptr<Tree_Object> PageLine(RightTriangleSheet &sheet, const QString &tree = QString())
{
    // The line keeps a pointer to the sheet's page, so a caller has to declare the sheet before
    // the line: locals are destroyed in reverse order and the line then goes first.
    if (tree.isEmpty())
        return std::make_unique<Tree_Object>(60, 500, sheet.page->style, sheet.page.get(), nullptr);
    return TreeText::Line(tree, sheet.page.get());
}

Explanation *LastStep(const Tree_Object *line)
{
    // size() is unsigned, so size() - 1 on an empty list would wrap to a huge index; a line
    // without steps gives null instead. Callers check the number of steps or the pointer before
    // they read from it.
    return line->explanations.empty() ? nullptr
                                      : Explanation::Of(line, line->explanations.size() - 1);
}

// The flags of the wizard as a short text: the found quantities, then the
// step flags that are set.
QString Flags(const W *wizard)
{
    QStringList set;
    for (auto it = Names().cbegin(); it != Names().cend(); ++it)
        if (wizard->found[it.value()])
            set << it.key();
    // Only the quantity names are sorted. The step flags are appended afterwards and so stand at
    // the end in a fixed order, as in "B sinB otherAngle", whatever their spelling.
    set.sort();
    if (wizard->otherAngleStepDone)
        set << "otherAngle";
    if (wizard->thirdSideStepDone)
        set << "thirdSide";
    return set.join(QLatin1Char(' '));
}

// The message that ends a solution. Tests compare it as the only entry of Messages(), so any
// additional message during the solution makes them fail as well.
const QString kNoFurther = QStringLiteral("Further simplification is not possible.");

} // namespace

// Each test function builds its own RightTriangleSheet, so no wizard state passes from one test or
// data row to the next. Qt Test runs a function once for each row that its namesake ending in
// _data adds, and calls init() before each of these runs.
class TestRightTriangleWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void formAndBoxes();
    void firstPressChecks_data();
    void firstPressChecks();
    void ratioSignCheckedAtEveryPress();
    void cases_data();
    void cases();
    void panelOkWaitsForACheckedBox();
    void cancelStartsAgain();
    void closedPanelClassifiesAgain();
    void routes_data();
    void routes();
    void substitution_data();
    void substitution();
    void inverseFunction_data();
    void inverseFunction();
    void inverseFunctionLeavesImpossibleSine();
    void recordSolvedValue_data();
    void recordSolvedValue();
    void wholeSolutionOneLinePerPress_data();
    void wholeSolutionOneLinePerPress();
    void solveAllFromThePanel();
    void angleFoundShowsItsDegreeSign_data();
    void angleFoundShowsItsDegreeSign();
    void radiansAngleSumIsPi();
    void givenAngleIsNotWorkedOutAgain();
    void noRouteForTheFirstLine();
    void boxClickStartsAfresh();
    void acuteAngleLinkOpensItsDefinition();
    void equationBuilders_data();
    void equationBuilders();
    void valuesKeepTheirDigits_data();
    void valuesKeepTheirDigits();
};

// Widgets released with deleteLater() go only when their DeferredDelete event is handled, and a
// test function that never returns to the event loop does not get there by itself. Sending these
// events by hand, with a null receiver for all objects, clears them.
void TestRightTriangleWizard::init()
{
    // Leftover panels of a failed test go before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestRightTriangleWizard::formAndBoxes()
{
    RightTriangleSheet sheet;
    W *wizard = sheet.wizard;
    // One box for each quantity: three sides, two acute angles and six ratios. The right angle C
    // has no box.
    QCOMPARE(wizard->focusChain.size(), 11);
    // Tab order a, b, c, A, B, sin A, sin B, cos A, cos B, tan A, tan B.
    const QList<W::Quantity> order{W::SideA, W::SideB, W::SideC, W::AngleA, W::AngleB, W::SinA,
                                   W::SinB,  W::CosA,  W::CosB,  W::TanA,   W::TanB};
    for (int i = 0; i < order.size(); ++i) {
        // The cast gives both arguments of QCOMPARE the same type, which its template needs; what
        // is compared is the identity of the widget.
        QCOMPARE(wizard->focusChain.at(i).data(),
                 static_cast<QWidget *>(wizard->boxes[order.at(i)]));
        QCOMPARE(wizard->boxes[order.at(i)]->width(), 35);
    }
    // Each box stands on its label's baseline, right of it.
    InputBox *box = wizard->boxes[W::SideB];
    // The expected y is the baseline less the height of the box, so its lower edge lies at 435
    // whatever height the style gives it.
    QCOMPARE(sheet.page->ChildPos(box), QPoint(300, 435 - box->height()));
    box = wizard->boxes[W::TanB];
    QCOMPARE(sheet.page->ChildPos(box), QPoint(650, 250 - box->height()));
    QCOMPARE(sheet.page->ContentsWidth(), 800);
    QCOMPARE(sheet.page->ContentsHeight(), 500);
    // -1 stands for "not known" in values. Lengths, acute angles and their ratios are positive, so
    // it cannot be mistaken for a real value.
    for (const double value : wizard->values)
        QCOMPARE(value, -1.0);
    QCOMPARE(wizard->sinName, QStringLiteral("sin"));
    QCOMPARE(wizard->arctanName, QStringLiteral("arctan"));
    // The form paints its title and labels in red over the triangle.
    QImage image(800, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    wizard->PaintTexts(&painter);
    painter.end();
    QCOMPARE(image.pixelColor(150, 300), QColor(Qt::black)); // the leg a
    QCOMPARE(image.pixelColor(300, 400), QColor(Qt::black)); // the leg b
    // The shapes of the letters depend on the installed font, so no single pixel can be named. The
    // scan covers the title's strip and stops at the first pixel of the full colour; smoothed
    // edges blend with the white ground and do not match.
    bool red = false;
    for (int x = 100; x < 400 && !red; ++x)
        for (int y = 30; y < 52 && !red; ++y)
            red = image.pixelColor(x, y) == QColor(200, 0, 0);
    QVERIFY(red);
}

// Each row types its values, presses Solve once and names the message that must come and the box
// that must take the focus. An empty focus column means the focus is not checked.
void TestRightTriangleWizard::firstPressChecks_data()
{
    // clang-format off
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("message"); // 0: none, -1: the panel opens
    QTest::addColumn<QString>("focus");

    // Nothing typed has its own message, 156. Data that is present but not enough, such as two
    // angles without a side, gives 157.
    QTest::newRow("all boxes empty") << 0 << "" << 156 << "";
    QTest::newRow("A = 0") << 0 << "A=0,b=3" << 158 << "A";
    QTest::newRow("a = 0") << 0 << "a=0,b=3" << 159 << "a";
    QTest::newRow("A = 90") << 0 << "A=90,c=5" << 163 << "A";
    // In radians 90 is also above π/2, yet the message is 163 as in degrees and not the 219 of the
    // row with A = 2, so the test for 90 has to come before the radian limit.
    QTest::newRow("A = 90 in radians") << 1 << "A=90,c=5" << 163 << "A";
    QTest::newRow("sin A = 0") << 0 << "sinA=0,c=5" << 232 << "sinA";
    QTest::newRow("sin A = 1") << 0 << "sinA=1,c=5" << 232 << "sinA";
    QTest::newRow("cos A = 1.2") << 0 << "cosA=1.2,c=5" << 233 << "cosA";
    // A box takes a fraction. 1/1 is worth 1 and is refused like a typed 1, since the sine of an
    // acute angle lies strictly between 0 and 1.
    QTest::newRow("sin B = 1/1") << 0 << "sinB=1/1,c=5" << 234 << "sinB";
    // An angle together with one of its own ratios is refused even when the two agree, as 30 and
    // 0.5 do here. The focus goes to the ratio, not to the angle.
    QTest::newRow("A = 30 with sin A") << 0 << "A=30,sinA=0.5" << 217 << "sinA";
    QTest::newRow("B = 40 with tan B") << 0 << "B=40,tanB=1" << 217 << "tanB";
    // Unlike sine and cosine, a tangent has no upper limit of 1, so 5 is accepted and the panel
    // opens.
    QTest::newRow("tan A = 5 passes") << 0 << "tanA=5,b=1" << -1 << "";
    // A division by zero is refused as a number before any geometry is looked at, and the focus
    // names the box at fault: a in this row, c in the next.
    QTest::newRow("5/0 is no number") << 0 << "a=5/0,b=3" << 43 << "a";
    QTest::newRow("0/0 is no number") << 0 << "a=3,c=0/0" << 43 << "c";
    QTest::newRow("degrees: A = 30, B = 60") << 0 << "A=30,B=60" << 157 << "";
    // 30.1 and 59.9 have no exact binary form, so their sum may be off in the last digits. The
    // pair must still count as adding up to 90 and end in the shortage message, not in 162.
    QTest::newRow("degrees: rounded angles pass") << 0 << "A=30.1,B=59.9" << 157 << "";
    QTest::newRow("degrees: A = 30, B = 50") << 0 << "A=30,B=50" << 162 << "A";
    // 0.5 + 1.07 = 1.57 differs from π/2 = 1.5708 by about 0.0008 and is accepted as a rounded
    // input. In the next row 0.5 + 1 = 1.5 is off by about 0.07 and is refused.
    QTest::newRow("radians: A = 0.5, B = 1.07") << 1 << "A=0.5,B=1.07" << 157 << "";
    QTest::newRow("radians: A = 0.5, B = 1") << 1 << "A=0.5,B=1" << 161 << "A";
    // 2 is above π/2, about 1.57, so the angle would not be acute.
    QTest::newRow("radians: A = 2") << 1 << "A=2,b=3" << 219 << "A";
    // 9 + 16 = 25 is not 36. The sides contradict each other as a group, so no single box is named
    // for the focus.
    QTest::newRow("a = 3, b = 4, c = 6") << 0 << "a=3,b=4,c=6" << 160 << "";
    // 0.09 + 0.16 = 0.25 holds on paper, but 0.3 and 0.4 are rounded in binary. The comparison of
    // the squares must not refuse the row for that.
    QTest::newRow("a = 0.3, b = 0.4, c = 0.5") << 0 << "a=0.3,b=0.4,c=0.5" << -1 << "";
    QTest::newRow("leg longer than the hypotenuse") << 0 << "a=12,c=10" << 160 << "";
    // Equality is refused too: with b = c the other leg would have length 0.
    QTest::newRow("leg as long as the hypotenuse") << 0 << "b=10,c=10" << 160 << "";
    // clang-format on
}

void TestRightTriangleWizard::firstPressChecks()
{
    QFETCH(int, unit);
    QFETCH(QString, given);
    QFETCH(int, message);
    QFETCH(QString, focus);
    RightTriangleSheet sheet(unit);
    Type(sheet, given);
    sheet.Solve();
    // Whatever the first press finds, it writes no line yet. A refusal ends it, and good data only
    // opens the panel.
    QCOMPARE(sheet.LineCount(), 0);
    // A refusal and the panel exclude each other, so both are checked in both branches: a message
    // without a panel, or a panel without a message.
    if (message > 0) {
        QCOMPARE(sheet.Messages(), QStringList{MessageText(message)});
        QVERIFY(!sheet.Panel());
    } else {
        QCOMPARE(sheet.Messages(), QStringList());
        QVERIFY(sheet.Panel());
    }
    if (!focus.isEmpty())
        QCOMPARE(sheet.page->focusWidget(),
                 static_cast<QWidget *>(sheet.wizard->boxes[Names().value(focus)]));
    // The refusals of the checks are remembered; the shortage of data is not one.
    QCOMPARE(sheet.wizard->inputErrorShown, message > 0 && message != 156 && message != 157);
}

void TestRightTriangleWizard::ratioSignCheckedAtEveryPress()
{
    // sin A = -0.5 is refused before the angle A = 0 is looked at.
    RightTriangleSheet sheet;
    Type(sheet, "sinA=-0.5,A=0");
    sheet.Solve();
    QCOMPARE(sheet.Messages(), QStringList{MessageText(164)});
    // This refusal does not set inputErrorShown, unlike those of the first-press checks, which
    // firstPressChecks() expects to be remembered.
    QVERIFY(!sheet.wizard->inputErrorShown);
    sheet.Forget();
    // Only sin A is emptied. A = 0 stays in its box, so the message for tan B in the end shows
    // that the sign check again comes before the check of the angle.
    sheet.Enter(W::SinA, QString());
    sheet.Enter(W::TanB, QStringLiteral("-2"));
    sheet.Solve();
    QCOMPARE(sheet.Messages(), QStringList{MessageText(169)});
}

// The panel column is the exact list of check boxes in order. The six ratios come first, less a
// ratio that was typed, and then the sides and angles that the case offers; a typed quantity is
// not offered again.
void TestRightTriangleWizard::cases_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QStringList>("panel");

    // One angle fixes the shape of the triangle but not its size, so no side is offered.
    QTest::newRow("one angle") << "A=30" << Ratios() + QStringList{"Angle B"};
    QTest::newRow("two sides") << "a=3,b=4"
                               << Ratios() + QStringList{"Side c", "Angle A", "Angle B"};
    // With all three sides given, the expected panel holds the ratios alone and no angle.
    QTest::newRow("three sides") << "a=3,b=4,c=5" << Ratios();
    QTest::newRow("a side and two angles") << "a=3,A=30,B=60" << Ratios() + QStringList{"Side b", "Side c"};
    // The order after the ratios depends on the case: here angle B stands before the sides,
    // whereas with two sides given the missing side comes first.
    QTest::newRow("a side and an angle") << "A=30,b=4"
                                         << Ratios() + QStringList{"Angle B", "Side a", "Side c"};
    QTest::newRow("a ratio and its side") << "sinA=0.5,c=10"
                                          << Ratios("sin A") + QStringList{"Side a", "Side b", "Angle A", "Angle B"};
    QTest::newRow("a tangent and its leg") << "tanB=0.75,a=4"
                                           << Ratios("tan B") + QStringList{"Side b", "Side c", "Angle A", "Angle B"};
    // As with a single angle, a ratio alone leaves the size open: both angles are offered but no
    // side.
    QTest::newRow("only a ratio") << "sinA=0.5" << Ratios("sin A") + QStringList{"Angle A", "Angle B"};
    // clang-format on
}

void TestRightTriangleWizard::cases()
{
    QFETCH(QString, given);
    QFETCH(QStringList, panel);
    RightTriangleSheet sheet;
    Type(sheet, given);
    sheet.Solve();
    QCOMPARE(sheet.Messages(), QStringList());
    QCOMPARE(sheet.PanelTexts(), panel);
    // The flag is already set while the panel is still open, before anything has been chosen. It
    // therefore does not prove that a line exists.
    QVERIFY(sheet.wizard->solvingStarted);
    QVERIFY(sheet.Panel()->isModal());
}

void TestRightTriangleWizard::panelOkWaitsForACheckedBox()
{
    RightTriangleSheet sheet;
    Type(sheet, "a=3,b=4");
    sheet.Solve();
    TrigOptions *panel = sheet.Panel();
    QVERIFY(panel);
    QVERIFY(!panel->okButton->isEnabled());
    // Places 0 to 5 belong to the six ratios, so 6 is the first box after them. The text check
    // that follows catches a change of this order.
    QCheckBox *sideC = panel->checkBoxes.at(6);
    QCOMPARE(sideC->text(), QStringLiteral("Side c"));
    sideC->setChecked(true);
    QVERIFY(panel->okButton->isEnabled());
    sideC->setChecked(false);
    QVERIFY(!panel->okButton->isEnabled());
    // Checking angle A and side c wants both and counts them.
    QVERIFY(sheet.Choose({W::AngleA, W::SideC}));
    // Accepting the choice must clear the wizard's pointer to the panel, since the tests and the
    // next press take a set pointer for an open panel.
    QVERIFY(!sheet.wizard->optionsPanel);
    QVERIFY(sheet.wizard->wanted[W::AngleA] && sheet.wizard->wanted[W::SideC]);
    QCOMPARE(sheet.wizard->quantityCount, 2);
    // c comes before A.
    QCOMPARE(sheet.Lines(),
             QStringList{"+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Literal a, "
                         "+Value 2), +Power(+Literal b, +Value 2)))"});
}

void TestRightTriangleWizard::cancelStartsAgain()
{
    RightTriangleSheet sheet;
    Type(sheet, "a=3,b=4");
    sheet.Solve();
    QVERIFY(sheet.Cancel());
    QVERIFY(!sheet.wizard->optionsPanel);
    // Cancel resets the wizard's values but leaves the text in the boxes, so the next press can
    // read the same data again without new typing.
    QCOMPARE(sheet.wizard->boxes[W::SideA]->text(), QStringLiteral("3"));
    for (const double value : sheet.wizard->values)
        QCOMPARE(value, -1.0);
    QVERIFY(!sheet.wizard->solvingStarted);
    QCOMPARE(sheet.LineCount(), 0);
    // The next press classifies again.
    sheet.Solve();
    // Nine check boxes for two legs: six ratios, side c and the angles A and B.
    QCOMPARE(sheet.PanelTexts().size(), 9);
}

void TestRightTriangleWizard::closedPanelClassifiesAgain()
{
    // Closing the panel from its title bar resets nothing; the next press
    // opens a new panel instead of starting an empty solution.
    RightTriangleSheet sheet;
    Type(sheet, "a=3,b=4");
    sheet.Solve();
    sheet.Panel()->close();
    // The deletion of a closed panel may still be waiting as a posted event. It is sent by hand
    // here, so that the pointer is read after the panel has gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet.wizard->optionsPanel);
    // solvingStarted survives the closing, so the next press cannot rely on this flag alone: it
    // has to notice that nothing was chosen and open the panel again.
    QVERIFY(sheet.wizard->solvingStarted);
    sheet.Solve();
    QCOMPARE(sheet.LineCount(), 0);
    QCOMPARE(sheet.PanelTexts().size(), 9);
    QVERIFY(sheet.Choose({W::SideC}));
    QCOMPARE(sheet.LineCount(), 1);
}

// Each row sets known values and one wanted quantity and names the line that ComputeFirstWanted
// must write. Some quantities need an intermediate line first; for those, "then" supplies the
// value that this line would give, and "next" is the line expected from a second call.
void TestRightTriangleWizard::routes_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("line");  // empty: no route, the line stays
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("phrase"); // of the explanation
    QTest::addColumn<QString>("then");   // values a finished line gives
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextFlags");

    const QString sinA = QStringLiteral("+Trig sin(+Parenthesis(+Literal A))");
    QTest::newRow("c from the legs")
        << "a=3,b=4" << "c"
        << "+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Literal a, +Value 2), +Power(+Literal b, +Value 2)))"
        << "c thirdSide" << "the length of the hypotenuse of a right triangle</p><p>when the lengths of the two legs"
        << "" << "" << "";
    QTest::newRow("a from b and c")
        << "b=3,c=5" << "a"
        << "+Equal(+Power(+Literal a, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal b, +Value 2)))"
        << "a thirdSide" << "length of one leg of a right triangle</p><p>when the lengths of the other leg and the hypotenuse"
        << "" << "" << "";
    // Two calls are needed. The first writes sin(A) = sin(30) and marks nothing, because a is not
    // reached yet. Once sin A = 0.5 is known, the second writes a = c · sin(A) and marks a as
    // found.
    QTest::newRow("a from A and c")
        << "A=30,c=10" << "a"
        << "+Equal(" + sinA + ", +Trig sin(+Parenthesis(+Value 30)))"
        << "" << "value of leg <b>a</b>,</p><p>when the value of angle <b>A</b> is known"
        << "sinA=0.5" << "+Equal(+Literal a, +Multiply(+Literal c, " + sinA + "))" << "a";
    // Leg a is adjacent to B, so cos(B) = a/c and a = c · cos(B) = 8. This route marks the ratio
    // as well as the side; the route by sin(A) in the next row marks the side alone.
    QTest::newRow("a from cos B and c marks cos B")
        << "cosB=0.8,c=10" << "a"
        << "+Equal(+Literal a, +Multiply(+Literal c, +Trig cos(+Parenthesis(+Literal B))))"
        << "a cosB" << "when <b>cos(B)</b> and the hypotenuse are known" << "" << "" << "";
    QTest::newRow("sin A before cos B")
        << "sinA=0.6,cosB=0.6,c=10" << "a"
        << "+Equal(+Literal a, +Multiply(+Literal c, " + sinA + "))" << "a"
        << "when <b>sin(A)</b> and the hypotenuse are known" << "" << "" << "";
    // tan(A) = a/b, so b = a / tan(A), about 3 / 0.839 = 3.58. As with the sine, the line that
    // evaluates the tangent comes first and sets no flag.
    QTest::newRow("b from A and a")
        << "A=40,a=3" << "b"
        << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Trig tan(+Parenthesis(+Value 40)))"
        << "" << "value of leg <b>b</b>,</p><p>when the value of angle <b>A</b> is known"
        << "tanA=0.839" << "+Equal(+Literal b, +Dive(+Literal a, +Trig tan(+Parenthesis(+Literal A))))" << "b";
    // The hypotenuse is reached by way of a: tan(B) = b/a gives a = 3 / 0.75 = 4, then c² = 16 + 9
    // = 25. Leg a is only a means here, so the first call marks nothing as found.
    QTest::newRow("c through the other leg")
        << "tanB=0.75,b=3" << "c"
        << "+Equal(+Literal a, +Dive(+Literal b, +Trig tan(+Parenthesis(+Literal B))))"
        << "" << "value of hypotenuse</p><p>when <b>tan(B)</b> and leg <b>b</b> are known"
        << "a=4" << "+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Literal a, +Value 2), +Power(+Literal b, +Value 2)))"
        << "c thirdSide";
    // The angle-sum line sets the step flag otherAngle and not the found flag of A.
    QTest::newRow("A from B")
        << "B=30" << "A" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)"
        << "otherAngle" << "value of angle <b>A</b>,</p><p>when the value of angle <b>B</b> is known"
        << "" << "" << "";
    // Both routes are open. The angle sum is preferred to the inverse sine, since it needs one
    // subtraction and no rounded function value.
    QTest::newRow("A from B before its sine")
        << "B=30,sinA=0.5" << "A" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)"
        << "otherAngle" << "sum of angles" << "" << "" << "";
    // The first line only states sin(A) = a/c = 3/5, so sin A is marked and A is not; turning the
    // ratio into an angle is left to the inverse function.
    QTest::newRow("A from a and c")
        << "a=3,c=5" << "A" << "+Equal(" + sinA + ", +Dive(+Literal a, +Literal c))"
        << "sinA" << "measure of angle <b>A</b>,</p><p>when the values of leg <b>a</b> and the hypotenuse"
        << "" << "" << "";
    QTest::newRow("A from its tangent")
        << "tanA=1" << "A" << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 1)"
        << "A tanA" << "<b>arctan( tan (A) ) = A</b>" << "" << "" << "";
    QTest::newRow("B from its tangent")
        << "tanB=0.5" << "B" << "+Equal(+Trig tan(+Parenthesis(+Literal B)), +Value 0.5)"
        << "tanB" << "<b>arctan( tan(B) ) = B</b>" << "" << "" << "";
    // sin(B) leads to B first and only then to A = 180 - 90 - 36.87 = 53.13. The flags of the
    // first call stay set, so the second list holds B and sinB together with the new otherAngle.
    QTest::newRow("A through sin B")
        << "sinB=0.6" << "A" << "+Equal(+Trig sin(+Parenthesis(+Literal B)), +Value 0.6)"
        << "B sinB" << "measure of angle <b>A</b>,</p><p>when we know the value of <b>sin(B)</b>"
        << "B=36.87" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)" << "B sinB otherAngle";
    QTest::newRow("a from A and b: no route") << "A=30,b=4" << "a" << "" << "" << "" << "" << "" << "";
    // Only a value above zero counts as known. With a = 0 there is no pair of legs for c, and
    // nothing is written although b and c have values.
    QTest::newRow("a zero counts as missing") << "a=0,b=3,c=5" << "c" << "" << "" << "" << "" << "" << "";
    // clang-format on
}

void TestRightTriangleWizard::routes()
{
    QFETCH(QString, given);
    QFETCH(QString, wanted);
    QFETCH(QString, line);
    QFETCH(QString, flags);
    QFETCH(QString, phrase);
    QFETCH(QString, then);
    QFETCH(QString, next);
    QFETCH(QString, nextFlags);
    RightTriangleSheet sheet;
    W *wizard = sheet.wizard;
    SetValues(wizard, given);
    for (const W::Quantity quantity : Quantities(wanted))
        wizard->wanted[quantity] = true;
    auto work = PageLine(sheet);
    Tree_Object *piece = work.get();
    // The text of the untouched line is kept so that a failed route can be shown to have left the
    // tree as it was.
    const QString empty = TreeText::Write(piece->root);
    const bool wrote = wizard->ComputeFirstWanted(piece);
    QCOMPARE(wrote, !line.isEmpty());
    if (!wrote) {
        QCOMPARE(TreeText::Write(piece->root), empty);
        // A call that finds no route must leave no trace: no flag, no step and no change of the
        // tree. Otherwise a later press would take the quantity for done.
        QCOMPARE(Flags(wizard), QString());
        QVERIFY(piece->explanations.empty());
        return;
    }
    QCOMPARE(TreeText::Write(piece->root), line);
    QCOMPARE(Flags(wizard), flags);
    QCOMPARE(piece->explanations.size(), size_t(1));
    QVERIFY2(LastStep(piece)->html.contains(phrase), qPrintable(LastStep(piece)->html));
    // The explanation points at the whole equation. The two checks after it look at the links
    // between the nodes and at their owner, which a builder can get wrong without the written tree
    // showing it.
    QCOMPARE(LastStep(piece)->target, piece->root);
    QCOMPARE(TreeText::LinkErrors(piece->root), QString());
    QVERIFY(TreeText::OwnedBy(piece->root, piece));
    if (then.isEmpty())
        return;
    // The second call works on the same line and the same wizard: the quantity is still wanted,
    // the flags of the first call remain, and the old equation has to be replaced as a whole.
    SetValues(wizard, then);
    QVERIFY(wizard->ComputeFirstWanted(piece));
    QCOMPARE(TreeText::Write(piece->root), next);
    QCOMPARE(Flags(wizard), nextFlags);
}

// Each row gives the known values, a line, and the line after substitution. The labels are the
// names in the explanation in their order, and the pictures are the values shown beside them.
void TestRightTriangleWizard::substitution_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after"); // empty: nothing goes in
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("pictures");

    QTest::newRow("the legs into Pythagoras")
        << "a=3,b=4"
        << "+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Literal a, +Value 2), +Power(+Literal b, +Value 2)))"
        << "+Equal(+Power(+Literal c, +Value 2), +Plus(+Power(+Value 3, +Value 2), +Power(+Value 4, +Value 2)))"
        << QStringList{"side <b>a</b>", "side <b>b</b>"} << "+Value 3 | +Value 4";
    // C is filled in without being given, since it is the right angle. The tree holds the bare
    // numbers 30 and 90; the degree sign appears in the explanation's pictures only.
    QTest::newRow("A and the right angle into the angle sum")
        << "A=30" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)"
        << "+Equal(+Plus(+Value 30, +Literal B, +Value 90), +Value 180)"
        << QStringList{"angle <b>A</b>", "angle <b>C</b>"} << "+Value 30° | +Value 90°";
    // The whole term sin(A) is replaced by 0.6, not the letter A within it. The side is explained
    // first although the ratio was set first.
    QTest::newRow("a side and a ratio, as typed")
        << "sinA=0.6,c=5"
        << "+Equal(+Literal a, +Multiply(+Literal c, +Trig sin(+Parenthesis(+Literal A))))"
        << "+Equal(+Literal a, +Multiply(+Value 5, +Value 0.6))"
        << QStringList{"side <b>c</b>", "<b>sin(A)</b>"} << "+Value 5 | +Value 0.6";
    // The explanation names b before c although c stands first in the formula, so its order
    // follows the quantities and not their places in the line.
    QTest::newRow("3.3 stays 3.3")
        << "b=3.3,c=5.5"
        << "+Equal(+Power(+Literal a, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal b, +Value 2)))"
        << "+Equal(+Power(+Literal a, +Value 2), +Plus(+Power(+Value 5.5, +Value 2), -Power(+Value 3.3, +Value 2)))"
        << QStringList{"side <b>b</b>", "side <b>c</b>"} << "+Value 3.3 | +Value 5.5";
    // Putting 30 in for A would give sin(30) = sin(30), which is true but useless: the line would
    // no longer say which ratio is being worked out.
    QTest::newRow("the angle of f(X) = f(v) stays")
        << "A=30" << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Trig sin(+Parenthesis(+Value 30)))"
        << "" << QStringList() << "";
    // A solved line must keep its letter, or A = 30 would turn into 30 = 30 and the result would
    // be lost.
    QTest::newRow("a solved line: X = number")
        << "A=30,a=3" << "+Equal(+Literal A, +Value 30)" << "" << QStringList() << "";
    QTest::newRow("a solved line: f(X) = number")
        << "A=30,sinA=0.5" << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.5)" << ""
        << QStringList() << "";
    // sin(2A) must not become 0.5 just because A occurs in it. The sine written without brackets
    // stays too, although recordSolvedValue() accepts a ratio in that form.
    QTest::newRow("only the bare angle is a ratio's argument")
        << "sinA=0.5,sinB=0.8"
        << "+Equal(+Literal x, +Plus(+Trig sin(+Parenthesis(+Multiply(+Value 2, +Literal A))), +Trig sin(+Literal A)))"
        << "" << QStringList() << "";
    QTest::newRow("no letter of a known quantity") << "a=3" << "+Equal(+Literal x, +Literal y)" << ""
                                                   << QStringList() << "";
    // clang-format on
}

void TestRightTriangleWizard::substitution()
{
    QFETCH(QString, given);
    QFETCH(QString, line);
    QFETCH(QString, after);
    QFETCH(QStringList, labels);
    QFETCH(QString, pictures);
    RightTriangleSheet sheet;
    SetValues(sheet.wizard, given);
    auto work = PageLine(sheet, line);
    Tree_Object *piece = work.get();
    StepContext pass(sheet.page->data, false, true, &RunStepPass);
    // The return value is the reverse of what one might expect: true means that nothing was
    // substituted, false that the line has changed.
    const bool nothing = sheet.wizard->SubstituteKnownValues(piece, &pass);
    QCOMPARE(nothing, after.isEmpty());
    QCOMPARE(TreeText::Write(piece->root), after.isEmpty() ? line : after);
    if (after.isEmpty()) {
        QVERIFY(piece->explanations.empty());
        return;
    }
    // One step: the introduction, then one value line for each, in order.
    QCOMPARE(piece->explanations.size(), size_t(1));
    QString html =
        QStringLiteral("<center><p>We proceed by substituting the given values</p><p>into "
                       "the formula.</p></center>") +
        StepTextParts::kExample;
    // Pictures are numbered from 1, hence k + 1 for the label at index k. The complete text is
    // compared, so a missing, additional or misplaced value line fails the test.
    for (int k = 0; k < labels.size(); ++k)
        html += StepTextParts::IsEqualTo(labels.at(k), k + 1);
    QCOMPARE(LastStep(piece)->html, html);
    QCOMPARE(StepTextParts::Pictures(*LastStep(piece)), pictures);
    QCOMPARE(TreeText::LinkErrors(piece->root), QString());
}

// The rows cover the three functions and both units. The picture column nests two equations and
// reads as a chain, for instance A = arcsin(0.5) = 30°.
void TestRightTriangleWizard::inverseFunction_data()
{
    // clang-format off
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("picture"); // the result's picture

    QTest::newRow("sin 0.5") << 0 << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.5)"
                             << "+Equal(+Literal A, +Value 30)"
                             << "+Equal =(+Literal A, +Equal =(+Trig sinInv(+Parenthesis(+Value 0.5)), +Value 30°))";
    // arcsin(0.6) is 36.8699 degrees. Line and picture both show it rounded to two decimals.
    QTest::newRow("sin 0.6 rounds") << 0 << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.6)"
                                    << "+Equal(+Literal A, +Value 36.87)"
                                    << "+Equal =(+Literal A, +Equal =(+Trig sinInv(+Parenthesis(+Value 0.6)), +Value 36.87°))";
    QTest::newRow("tan 0.5 rounds") << 0 << "+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 0.5)"
                                    << "+Equal(+Literal A, +Value 26.57)"
                                    << "+Equal =(+Literal A, +Equal =(+Trig tanInv(+Parenthesis(+Value 0.5)), +Value 26.57°))";
    QTest::newRow("cos 0.6") << 0 << "+Equal(+Trig cos(+Parenthesis(+Literal B)), +Value 0.6)"
                             << "+Equal(+Literal B, +Value 53.13)"
                             << "+Equal =(+Literal B, +Equal =(+Trig cosInv(+Parenthesis(+Value 0.6)), +Value 53.13°))";
    // arcsin(0.5) = π/6. In radians the line keeps nine decimals, 0.523598776, while the picture
    // shows six digits, 0.523599, and no degree sign.
    QTest::newRow("radians") << 1 << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.5)"
                             << "+Equal(+Literal A, +Value 0.523598776)"
                             << "+Equal =(+Literal A, +Equal =(+Trig sinInv(+Parenthesis(+Value 0.5)), +Value 0.523599))";
    // clang-format on
}

void TestRightTriangleWizard::inverseFunction()
{
    QFETCH(int, unit);
    QFETCH(QString, line);
    QFETCH(QString, result);
    QFETCH(QString, picture);
    // The second argument is the visibility, and 0 is None, the setting that shows the fewest
    // lines. The result must be visible even there, which is checked further down.
    RightTriangleSheet sheet(unit, 0);
    auto work = PageLine(sheet, line);
    Tree_Object *piece = work.get();
    StepContext pass(sheet.page->data, false, true, &RunStepPass);
    QVERIFY(sheet.wizard->ApplyInverseFunction(piece, &pass));
    QCOMPARE(TreeText::Write(piece->root), result);
    QVERIFY(pass.changed);
    QVERIFY(piece->root->done);
    // The high step level belongs to the visibility check below: the solved angle is a result of
    // the solution and may not be hidden as a minor step.
    QVERIFY(piece->stepLevel >= 5);
    // The angle is read from the expected text, so a new row needs a result with either A or B on
    // its left side.
    const W::Quantity angle = result.contains("Literal A") ? W::AngleA : W::AngleB;
    QVERIFY(sheet.wizard->found[angle]);
    // Shown at visibility None.
    ProblemCommands(*sheet.page->data).UpdateLineVisibility(piece, false);
    QVERIFY(piece->visible);
    Explanation *step = LastStep(piece);
    QVERIFY(step);
    // Pictures are counted from 1, so the third is also the last. It is the one that shows the
    // result.
    QCOMPARE(step->pictureCount, 3);
    QCOMPARE(PictureText::Picture(*step, 3), picture);
    QVERIFY(step->html.contains(QLatin1String("to each side of the equation.")));
}

void TestRightTriangleWizard::inverseFunctionLeavesImpossibleSine()
{
    RightTriangleSheet sheet;
    // No angle has a sine of 1.2, and std::asin would return NaN for it. The call has to refuse
    // before it changes the tree, the pass, the steps or the found flag.
    const QString line = QStringLiteral("+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 1.2)");
    auto work = PageLine(sheet, line);
    Tree_Object *piece = work.get();
    StepContext pass(sheet.page->data, false, true, &RunStepPass);
    QVERIFY(!sheet.wizard->ApplyInverseFunction(piece, &pass));
    QCOMPARE(TreeText::Write(piece->root), line);
    QVERIFY(!pass.changed);
    QVERIFY(piece->explanations.empty());
    QVERIFY(!sheet.wizard->found[W::AngleA]);
}

// A line counts as solved when a known quantity stands alone on the left and a plain number on the
// right. The rows with an empty quantity are near misses that must leave all values at -1.
void TestRightTriangleWizard::recordSolvedValue_data()
{
    // clang-format off
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("quantity"); // empty: nothing changes
    QTest::addColumn<double>("value");
    QTest::newRow("a side") << "+Equal(+Literal b, +Value 3)" << "b" << 3.0;
    QTest::newRow("an angle") << "+Equal(+Literal A, +Value 36.87)" << "A" << 36.87;
    QTest::newRow("a ratio") << "+Equal(+Trig sin(+Parenthesis(+Literal B)), +Value 0.6)" << "sinB" << 0.6;
    QTest::newRow("a tangent without brackets") << "+Equal(+Trig tan(+Literal A), +Value 2)" << "tanA" << 2.0;
    // The right side need not be a single number: 5 · 3^(1/2) is evaluated to about 8.66.
    QTest::newRow("an exact side") << "+Equal(+Literal b, +Multiply(+Value 5, +Power(+Value 3, +Dive(+Value 1, +Value 2))))"
                                   << "b" << 5 * std::sqrt(3.0);
    // C has no entry among the quantities, so its value is not kept.
    QTest::newRow("the right angle") << "+Equal(+Literal C, +Value 90)" << "" << 0.0;
    // 5 · sin(30) has the value 2.5, but a side with a function still to be worked out is not
    // taken for solved. Its value is recorded only from a later line.
    QTest::newRow("a side with a function") << "+Equal(+Literal a, +Multiply(+Value 5, +Trig sin(+Parenthesis(+Value 30))))"
                                            << "" << 0.0;
    QTest::newRow("no number") << "+Equal(+Literal a, +Literal b)" << "" << 0.0;
    QTest::newRow("an inverse") << "+Equal(+Trig sinInv(+Parenthesis(+Literal A)), +Value 0.5)" << "" << 0.0;
    // clang-format on
}

void TestRightTriangleWizard::recordSolvedValue()
{
    QFETCH(QString, line);
    QFETCH(QString, quantity);
    QFETCH(double, value);
    RightTriangleSheet sheet;
    auto work = PageLine(sheet, line);
    sheet.wizard->RecordSolvedValue(work.get());
    // All quantities are looked at, not only the expected one, so a value stored in the wrong
    // place shows up. With an empty quantity no key matches and all of them must be -1.
    for (auto it = Names().cbegin(); it != Names().cend(); ++it)
        QCOMPARE(sheet.wizard->values[it.value()], it.key() == quantity ? value : -1.0);
    // Recording a value sets no found flag. The flags are set by the steps that write a line, so
    // the two kinds of state must not be taken for each other.
    QCOMPARE(Flags(sheet.wizard), QString());
}

void TestRightTriangleWizard::wholeSolutionOneLinePerPress_data()
{
    // clang-format off
    QTest::addColumn<int>("visibility");
    QTest::newRow("None") << 0;
    QTest::newRow("Medium") << 2;
    QTest::newRow("All") << 4;
    // clang-format on
}

void TestRightTriangleWizard::wholeSolutionOneLinePerPress()
{
    QFETCH(int, visibility);
    RightTriangleSheet sheet(0, visibility);
    Type(sheet, "a=3,b=4");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::AngleA, W::SideC}));
    // The first line is c's equation, explained from the first line itself.
    QCOMPARE(sheet.LineCount(), 1);
    // An explanation must already be on offer for a single line: the first equation carries its
    // own step, with no line before it to be compared with.
    QVERIFY(sheet.wizard->ExplanationNeeded());
    int presses = 0;
    // The solution ends with a message, not with a return value. The limit of 60 presses turns a
    // solution that never ends into a failed comparison instead of a test that hangs.
    while (sheet.Messages().isEmpty() && presses < 60) {
        const int before = sheet.LineCount();
        sheet.Solve();
        ++presses;
        // Each press adds exactly one line at every visibility. The press that brings the closing
        // message is left out, since it has nothing more to write.
        if (sheet.Messages().isEmpty())
            QCOMPARE(sheet.LineCount(), before + 1);
    }
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
    const QStringList lines = sheet.Lines();
    const int cLine = lines.indexOf("+Equal(+Literal c, +Value 5)");
    // This catches both a missing line, where indexOf() gives -1, and a result in first place,
    // which belongs to the equation for c².
    QVERIFY2(cLine > 0, qPrintable(lines.join('\n')));
    QCOMPARE(lines.last(), QStringLiteral("+Equal(+Literal A, +Value 36.87)"));
    // sin(A) = a/c needs the hypotenuse, so the work on the angle may begin only after c = 5 has
    // been reached, although both were chosen at once.
    QVERIFY(lines.indexOf(
                "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Dive(+Literal a, +Literal c))") >
            cLine);
    // The kept solution of c^2 = 25 is explained as the positive one (at
    // visibility All it reads c = 25^0.5 first).
    int keptLine = 0;
    // The first line starts with the power of c and does not match this prefix. The search stops
    // at c = 5 at the latest, which was found above, so the index stays within the list.
    while (!lines.at(keptLine).startsWith("+Equal(+Literal c"))
        ++keptLine;
    const Tree_Object *kept = sheet.page->data->lines[static_cast<size_t>(keptLine)].get();
    QVERIFY(LastStep(kept)->html.contains(
        QLatin1String("We will consider only the positive solution")));
    // The values found are those of the triangle.
    const double a = sheet.wizard->values[W::SideA];
    const double b = sheet.wizard->values[W::SideB];
    const double c = sheet.wizard->values[W::SideC];
    // QCOMPARE compares doubles with a small relative tolerance, so c² = 25 may differ from 9 + 16
    // in its last digits.
    QCOMPARE(c * c, a * a + b * b);
    // The tolerance is half a unit of the second decimal, the accuracy with which the angle is
    // shown: arcsin(3/5) = 36.8699 against 36.87.
    QVERIFY(std::fabs(sheet.wizard->values[W::AngleA] - std::asin(a / c) * 180 / M_PI) < 0.005);
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
    // An empty list of failures proves something only if steps were checked at all.
    QVERIFY(sheet.check.stepsChecked > 0);
    // A further press changes nothing.
    sheet.Forget();
    // The messages were cleared just before, so the closing message seen below must come from this
    // press: a finished solution repeats it and adds no line.
    const int lineCount = sheet.LineCount();
    sheet.Solve();
    QCOMPARE(sheet.LineCount(), lineCount);
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
    for (const auto &line : sheet.page->data->lines)
        QVERIFY(line->visible);
}

void TestRightTriangleWizard::solveAllFromThePanel()
{
    RightTriangleSheet sheet;
    Type(sheet, "a=3,b=4");
    sheet.SolveAll();
    QCOMPARE(sheet.LineCount(), 0);
    // The command has to be remembered while the panel waits for an answer. The choice then runs
    // the solution to its end without a further press.
    QVERIFY(sheet.wizard->solveAll);
    QVERIFY(sheet.Choose({W::AngleA, W::SideC}));
    QCOMPARE(sheet.Lines().last(), QStringLiteral("+Equal(+Literal A, +Value 36.87)"));
    QVERIFY(sheet.Lines().contains("+Equal(+Literal c, +Value 5)"));
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
    QVERIFY(sheet.check.failures.isEmpty());
}

void TestRightTriangleWizard::angleFoundShowsItsDegreeSign_data()
{
    // clang-format off
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("wanted");
    // A prefix and not the whole line, because the radian result carries more digits than are
    // worth fixing here.
    QTest::addColumn<QString>("last"); // how the last line begins
    QTest::addColumn<bool>("degrees");
    QTest::newRow("by its ratio") << 0 << "a=3,b=4" << "A" << "+Equal(+Literal A, +Value 36.87)" << true;
    // By the angle sum B = 180 - 90 - 30 = 60, so the sign must also appear on an angle that did
    // not come from an inverse function.
    QTest::newRow("by the angle sum") << 0 << "A=30,c=10" << "B" << "+Equal(+Literal B, +Value 60)"
                                      << true;
    QTest::newRow("a side stays a number") << 0 << "a=3,b=4" << "c" << "+Equal(+Literal c, +Value 5)"
                                           << false;
    // (the last digits are the rounding's)
    QTest::newRow("radians have no sign") << 1 << "A=0.5,c=10" << "B"
                                          << "+Equal(+Literal B, +Value 1.070796" << false;
    // clang-format on
}

void TestRightTriangleWizard::angleFoundShowsItsDegreeSign()
{
    QFETCH(int, unit);
    QFETCH(QString, given);
    QFETCH(QString, wanted);
    QFETCH(QString, last);
    QFETCH(bool, degrees);
    RightTriangleSheet sheet(unit);
    Type(sheet, given);
    sheet.Solve();
    QVERIFY(sheet.Choose(Quantities(wanted)));
    sheet.SolveToEnd();
    // The line itself, as files and the engine read it, holds the number alone.
    QVERIFY2(sheet.Lines().last().startsWith(last), qPrintable(sheet.Lines().last()));
    Tree_Object *line = sheet.page->data->LastLine();
    // The number is the last child of the equation, its right side. Its text must be free of the
    // degree sign, because the same tree is what gets saved and calculated with.
    const Node_Object *number = line->root->lastChild;
    QVERIFY(!const_cast<Node_Object *>(number)->String().contains(QChar(0x00B0)));

    // What the page draws: the digits, then the degree sign right after them.
    PaintRecorder paper(2000, 4000);
    {
        QPainter painter(&paper);
        line->Paint(&painter);
    }
    const QString digits = const_cast<Node_Object *>(number)->String();
    const QStringList texts = paper.Texts();
    // The recorder keeps each drawn text with its position in the order of drawing. The digits are
    // looked up first, and the sign is then expected as the very next text.
    const int at = texts.indexOf(digits);
    QVERIFY2(at >= 0, qPrintable(texts.join(QLatin1Char('|'))));
    // The whole line is searched, so for a side or in radians the sign may not appear anywhere in
    // it.
    QCOMPARE(texts.contains(QString(QChar(0x00B0))), degrees);
    if (degrees) {
        QCOMPARE(texts.value(at + 1), QString(QChar(0x00B0)));
        const qreal signX = paper.drawn.at(at + 1).at.x();
        QVERIFY(signX > paper.drawn.at(at).at.x());
        // Within the number's own box, so nothing after it is overdrawn.
        QVERIFY(signX < number->size.x + number->size.width);
    }
}

void TestRightTriangleWizard::radiansAngleSumIsPi()
{
    RightTriangleSheet sheet(1);
    Type(sheet, "A=0.5,c=10");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::AngleB}));
    // In radians the sum of the angles is π, written with eight decimals. The constant 180 here
    // would make the later subtraction meaningless.
    QCOMPARE(
        sheet.Lines().first(),
        QStringLiteral("+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 3.14159265)"));
    sheet.SolveToEnd();
    // B = π/2 - 0.5, about 1.0708. The tolerance leaves room for the rounded digits of π in the
    // line.
    QVERIFY(std::fabs(sheet.wizard->values[W::AngleB] - (M_PI / 2 - 0.5)) < 1e-6);
    // The right angle went in as π/2 and the picture shows π.
    const Tree_Object *substituted = sheet.page->data->lines[1].get();
    QVERIFY(TreeText::Write(substituted->root).contains("+Value 1.57079633"));
    QVERIFY(sheet.check.failures.isEmpty());
}

void TestRightTriangleWizard::givenAngleIsNotWorkedOutAgain()
{
    // sin(A) = sin(30) leads to side a; the inverse function, asked for by
    // the wanted angle B, does not turn it back into A = 30.
    RightTriangleSheet sheet;
    Type(sheet, "A=30,c=10");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::SideA, W::AngleB}));
    sheet.SolveToEnd();
    const QStringList lines = sheet.Lines();
    QVERIFY2(!lines.contains("+Equal(+Literal A, +Value 30)"), qPrintable(lines.join('\n')));
    // a = c · sin(30) = 10 · 0.5 = 5, worked out by way of the line for the sine.
    QVERIFY(lines.contains("+Equal(+Literal a, +Value 5)"));
    QCOMPARE(lines.last(), QStringLiteral("+Equal(+Literal B, +Value 60)"));
    // The typed 30 must still be there unchanged at the end, while sin A, which was not typed, has
    // been picked up as 0.5 on the way.
    QCOMPARE(sheet.wizard->values[W::AngleA], 30.0);
    QCOMPARE(sheet.wizard->values[W::SinA], 0.5);
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
}

void TestRightTriangleWizard::noRouteForTheFirstLine()
{
    // Side a from A and b has no route: no empty line, the data is called
    // insufficient and the next press starts again.
    RightTriangleSheet sheet;
    Type(sheet, "A=30,b=4");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::SideA}));
    QCOMPARE(sheet.LineCount(), 0);
    // The same message as for a shortage found at the first press, but here it comes after the
    // choice, because the missing route shows only when the first line is to be written.
    QCOMPARE(sheet.Messages(), QStringList{MessageText(157)});
    QVERIFY(!sheet.wizard->solvingStarted);
    // The choice has to be dropped as well; if it stayed, the next press would run into the same
    // missing route instead of opening the panel.
    QVERIFY(!sheet.wizard->wanted[W::SideA]);
    sheet.Forget();
    sheet.Solve();
    QVERIFY(sheet.Panel());
}

void TestRightTriangleWizard::boxClickStartsAfresh()
{
    RightTriangleSheet sheet;
    Type(sheet, "a=3,b=4");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::SideC}));
    sheet.Solve();
    QCOMPARE(sheet.LineCount(), 2);
    // The click asks 268; Yes takes the solution and the values away.
    sheet.recorder.QueueAnswer(QMessageBox::Yes);
    // The answer was queued before the click because the question is asked while the click is
    // still being handled, and the test cannot step in at that point.
    InputBox *box = sheet.wizard->boxes[W::SideB];
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(sheet.Messages().size(), 1);
    // Only the beginning is compared, so the question may go on after the text of message 268.
    QVERIFY(sheet.Messages().first().startsWith(MessageText(268)));
    QCOMPARE(sheet.LineCount(), 0);
    QVERIFY(!sheet.wizard->wanted[W::SideC]);
    QVERIFY(!sheet.wizard->solvingStarted);
    QCOMPARE(sheet.wizard->values[W::SideA], -1.0);
    // As with Cancel, the typed text stays in the box and only the wizard's values are forgotten.
    // The next press reads the boxes again.
    QCOMPARE(box->text(), QStringLiteral("4"));
    // A new first press classifies again.
    sheet.Forget();
    sheet.Solve();
    QCOMPARE(sheet.PanelTexts().size(), 9);
}

void TestRightTriangleWizard::acuteAngleLinkOpensItsDefinition()
{
    // A from its own tangent: the first line's paragraph links the acute
    // angle, and the link opens the glossary's definition on the page.
    RightTriangleSheet sheet;
    Type(sheet, "tanA=1");
    sheet.Solve();
    QVERIFY(sheet.Choose({W::AngleA}));
    QCOMPARE(sheet.Lines(), QStringList{"+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 1)"});
    sheet.page->Explanation(false);
    ExplainWidget *panel = sheet.page->explainPanel;
    QVERIFY(panel);
    const QString html = panel->browser->toHtml();
    QVERIFY2(html.contains(QLatin1String("#ACUTE_ANGLE")), qPrintable(html));
    // The handler is called directly with the link's target, so the test does not depend on where
    // the link happens to be drawn.
    sheet.page->LinkClicked(QStringLiteral("#ACUTE_ANGLE"));
    DefinitionWidget *definition = sheet.page->definitionView;
    QVERIFY(definition);
    // The wording of the definition is left open; it only has to be more than a stray heading or
    // an empty page.
    QVERIFY(definition->browser->toPlainText().trimmed().size() > 10);
    sheet.page->CloseExplanation();
}

// The builder column is a keyword that equationBuilders() turns into a call with fixed arguments.
// A new keyword needs its own branch there, since an unknown one falls through to the last case.
void TestRightTriangleWizard::equationBuilders_data()
{
    // clang-format off
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("tree");
    // The two ratio rows state the same relation in two forms: 7 gives the side as a product, b =
    // c · cos(A), and 8 gives the ratio as a quotient, cos(A) = b/c.
    QTest::newRow("ratio, product") << "ratio 7"
                                    << "+Equal(+Literal b, +Multiply(+Literal c, +Trig cos(+Parenthesis(+Literal A))))";
    QTest::newRow("ratio, other form") << "ratio 8"
                                       << "+Equal(+Trig cos(+Parenthesis(+Literal A)), +Dive(+Literal b, +Literal c))";
    QTest::newRow("quotient") << "quotient" << "+Equal(+Literal c, +Dive(+Literal b, +Trig cos(+Parenthesis(+Literal A))))";
    // For a leg the square of the other leg is subtracted, b² = c² - a². The minus is the sign of
    // the second term within a sum, not a node of its own.
    QTest::newRow("pythagoras, a leg") << "pythagoras"
                                       << "+Equal(+Power(+Literal b, +Value 2), +Plus(+Power(+Literal c, +Value 2), -Power(+Literal a, +Value 2)))";
    QTest::newRow("angle sum") << "sum" << "+Equal(+Plus(+Literal A, +Literal B, +Literal C), +Value 180)";
    QTest::newRow("function of an angle") << "of angle"
                                          << "+Equal(+Trig tan(+Parenthesis(+Literal B)), +Trig tan(+Parenthesis(+Value 40)))";
    QTest::newRow("function value") << "value" << "+Equal(+Trig sin(+Parenthesis(+Literal A)), +Value 0.333333)";
    QTest::newRow("identity") << "identity"
                              << "+Equal(+Trig cosInv(+Parenthesis(+Trig cos(+Parenthesis(+Literal B)))), +Literal B)";
    // A code beyond the known functions must still give a well-formed tree, only with a function
    // that has no name.
    QTest::newRow("code out of range") << "bad code" << "+Equal(+Trig(+Parenthesis(+Literal A)), +Value 1)";
    // clang-format on
}

void TestRightTriangleWizard::equationBuilders()
{
    QFETCH(QString, builder);
    QFETCH(QString, tree);
    RightTriangleSheet sheet;
    // The line starts with an equation of its own and the cursor in its root. No x may be left in
    // the result, so each builder has to replace the old content completely.
    auto work = PageLine(sheet, "+Equal(+Literal x, +Value 1)");
    Tree_Object *line = work.get();
    line->PlaceCursorIn(line->root);
    if (builder.startsWith("ratio"))
        W::RatioEquation(1, "A", "b", "c", builder.endsWith('7') ? 7 : 8, line);
    else if (builder == "quotient")
        W::QuotientEquation(1, "A", "b", "c", line);
    else if (builder == "pythagoras")
        W::PythagorasEquation("b", "c", "a", false, line);
    else if (builder == "sum")
        W::AngleSumEquation(line);
    else if (builder == "of angle")
        W::FunctionOfAngleEquation(2, "B", "40", line);
    else if (builder == "value")
        W::FunctionValueEquation(0, "A", QString::number(1.0 / 3.0, 'g', 6), line);
    else if (builder == "identity")
        W::InverseIdentityEquation(1, 4, "B", "B", line);
    else
        W::FunctionValueEquation(6, "A", "1", line);
    QCOMPARE(TreeText::Write(line->root), tree);
    QCOMPARE(TreeText::LinkErrors(line->root), QString());
    QVERIFY(TreeText::OwnedBy(line->root, line));
    QCOMPARE(W::TrigFunctionName(-1), QString());
    // The inverse functions share the numbering with the direct ones: 0, 1 and 2 are sin, cos and
    // tan, and 4 and 5 are cosInv and tanInv. A code below the range gives an empty name.
    QCOMPARE(W::TrigFunctionName(5), QStringLiteral("tanInv"));
}

void TestRightTriangleWizard::valuesKeepTheirDigits_data()
{
    // clang-format off
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QStringList>("shown"); // lines that must be written
    // Shown and kept digits are tested apart. For c = 13 and A = 30 the page shows b = 11.2583302
    // but the wizard keeps 11.2583302491977; a² = 169 - b² is then 42.25. Working from the shown
    // digits would miss this by about a millionth, and a would not come out as 6.5.
    QTest::addColumn<QStringList>("values"); // name=value the wizard keeps, to 12 digits
    // cos 30 is 0.86602540 to eight places; a is exactly 6.5, also when it
    // comes from b = 11.2583302...
    QTest::newRow("regression: c = 13, A = 30, a from b")
        << "c=13,A=30" << "cosA,b,a"
        << QStringList{"+Equal(+Trig cos(+Parenthesis(+Literal A)), +Value 0.8660254)",
                       "+Equal(+Literal b, +Value 11.2583302)",
                       "+Equal(+Power(+Literal a, +Value 2), +Value 42.25)",
                       "+Equal(+Literal a, +Value 6.5)"}
        << QStringList{"a=6.5", "b=11.2583302491977", "cosA=0.866025403784439"};
    // The same triangle the other way round: a = 13 · 0.5 = 6.5 first and then b, which must reach
    // the same kept digits as in the row above.
    QTest::newRow("c = 13, A = 30, b from a")
        << "c=13,A=30" << "a,b"
        << QStringList{"+Equal(+Literal a, +Value 6.5)", "+Equal(+Literal b, +Value 11.2583302)"}
        << QStringList{"a=6.5", "b=11.2583302491977"};
    // The angle is shown to two decimals and worked with unrounded.
    QTest::newRow("an angle by its ratio, the other by the angle sum")
        << "a=3,b=4" << "A,B"
        << QStringList{"+Equal(+Literal A, +Value 36.87)", "+Equal(+Literal B, +Value 53.1301024)"}
        << QStringList{"A=36.869897645844", "B=53.130102354156"};
    // Three steps in a row, each built on the one before: tan(40), then b = 3 / tan(40), then c =
    // √(9 + b²). A rounding in the first would show in the kept value of the last.
    QTest::newRow("tan 40, then the hypotenuse")
        << "A=40,a=3" << "b,c"
        << QStringList{"+Equal(+Trig tan(+Parenthesis(+Literal A)), +Value 0.83909963)",
                       "+Equal(+Literal b, +Value 3.57526078)", "+Equal(+Literal c, +Value 4.66717148)"}
        << QStringList{"b=3.57526077778263", "c=4.66717148058124"};
    // clang-format on
}

void TestRightTriangleWizard::valuesKeepTheirDigits()
{
    QFETCH(QString, given);
    QFETCH(QString, wanted);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, values);
    RightTriangleSheet sheet;
    Type(sheet, given);
    sheet.Solve();
    QVERIFY(sheet.Choose(Quantities(wanted)));
    sheet.SolveToEnd();
    const QStringList lines = sheet.Lines();
    for (const QString &line : shown)
        QVERIFY2(lines.contains(line), qPrintable(line + "\n\n" + lines.join('\n')));
    for (const QString &value : values) {
        const QStringList parts = value.split(QLatin1Char('='));
        const double kept = sheet.wizard->values[Names().value(parts.at(0))];
        const double expected = parts.at(1).toDouble();
        // The limit is relative for values above 1 and an absolute 1e-12 below that. It is far
        // finer than the eight decimals shown, so a value read back from the displayed text would
        // fail.
        QVERIFY2(std::fabs(kept - expected) <= 1e-12 * std::max(1.0, expected),
                 qPrintable(value + " kept as " + QString::number(kept, 'g', 17)));
    }
    QCOMPARE(sheet.Messages(), QStringList{kNoFurther});
    QVERIFY2(sheet.check.failures.isEmpty(), qPrintable(sheet.check.failures.join('\n')));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The .moc file is
// included because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestRightTriangleWizard)
#include "tst_righttrianglewizard.moc"
