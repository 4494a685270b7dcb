// The similar-triangles wizard: its form, the rule box, the checks of the first press and the first
// solution line of each rule.
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/LineTrees.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

using Wizard = WizardGeometryTrigonometrySimilarity;

// The angles of a triangle add up to this many degrees. The checks compare strictly, so a single
// angle or a sum of exactly 180 is refused.
const double kStraightAngle = 180.0;
const int kBoxWidth = 35;
const int kRuleBoxHeight = 25;
// Only the starting place: PaintTexts moves the box sideways to follow the length of the
// translated prompt, and keeps this y.
const QPoint kRuleBoxPlace(200, 101);
const QPoint kPromptPosition(75, 125);
const int kFirstLineY = 425;
const QColor kFormColor(200, 0, 0);

// Where each box's bottom-left corner stands, by rule (the columns) and
// box (the rows a to f).
const QPoint kBoxPlaces[Wizard::RuleCount][Wizard::BoxCount] = {
    // angle - angle: the six angles
    {{170, 379}, {320, 199}, {400, 379}, {470, 379}, {620, 174}, {700, 379}},
    // hypotenuse - leg: AB, BC, AC and DE, EF, DF
    {{150, 309}, {275, 299}, {250, 379}, {450, 274}, {590, 249}, {550, 379}},
    // side - angle - side: A, AB, AC and D, DE, DF
    {{170, 379}, {200, 274}, {275, 379}, {470, 379}, {500, 274}, {600, 379}},
    // side - side - side: AB, BC, CA and DE, EF, FD
    {{200, 274}, {375, 274}, {275, 379}, {500, 274}, {675, 274}, {600, 379}},
};

struct Segment
{
    QPoint from;
    QPoint to;
};

// The two triangles ABC and DEF, and where their letters stand.
const Segment kGeneralLines[] = {
    {{300, 200}, {200, 350}}, {{300, 200}, {400, 350}}, {{400, 350}, {200, 350}},
    {{600, 175}, {500, 350}}, {{600, 175}, {700, 350}}, {{700, 350}, {500, 350}},
};
// In the order A to F, the order of the names in DrawTriangles; the two are matched by index.
const QPoint kGeneralLetters[] = {{175, 350}, {300, 200}, {410, 350},
                                  {475, 350}, {600, 175}, {710, 350}};
// Right angles at A and D.
const Segment kRightLines[] = {
    {{200, 250}, {200, 350}}, {{200, 350}, {350, 350}}, {{350, 350}, {200, 250}},
    {{500, 175}, {500, 350}}, {{500, 350}, {650, 350}}, {{650, 350}, {500, 175}},
};
const QPoint kRightLetters[] = {{175, 350}, {200, 250}, {350, 350},
                                {475, 350}, {500, 175}, {650, 350}};

QString Prompt()
{
    return WizardGeometryTrigonometrySimilarity::tr(
        "Select a rule",
        "NOTE: 'Select' is in imperative mood, and should be translated accordingly.");
}

// The two boxes of a pair are both filled, or both empty.
struct Pair
{
    // Both flags are false when just one box of the pair holds text, and that half-filled state
    // keeps Solve off under every rule that uses the pair.
    bool full;
    bool empty;
};

} // namespace

WizardGeometryTrigonometrySimilarity::WizardGeometryTrigonometrySimilarity(WizardType topic,
                                                                           Paper *page,
                                                                           Data *problem)
    : WizardObject(page, topic, problem)
{
    // The widgets come first, because Refresh reads the rule box and the six boxes.
    CreateInputs();
    if (page)
        page->ResizeContents(800, 500);
    Refresh();
}

WizardGeometryTrigonometrySimilarity::WizardGeometryTrigonometrySimilarity(WizardType topic,
                                                                           WizardData *data,
                                                                           Paper *page,
                                                                           Data *problem)
    : WizardObject(page, topic, problem)
{
    // The widgets must exist before the record is loaded into them, and Refresh comes after the
    // load so that Solve reflects the loaded values rather than an empty form.
    CreateInputs();
    LoadWizardData(data);
    // A saved line is no use to this wizard; the record goes with it.
    delete data;
    Refresh();
    if (boxes[BoxA] && !(page && page->IsBusy()))
        boxes[BoxA]->setFocus();
}

// The widgets are children of the viewport, which may be destroyed before the wizard. Each
// QPointer is then null and the delete does nothing; otherwise the widget goes here, so neither
// order deletes it twice.
WizardGeometryTrigonometrySimilarity::~WizardGeometryTrigonometrySimilarity()
{
    for (QPointer<InputBox> &box : boxes)
        delete box.data();
    delete ruleBox.data();
}

// --- The form ---------------------------------------------------------------------------

QString WizardGeometryTrigonometrySimilarity::RuleText(int rule)
{
    // CreateInputs adds these texts by rule number, so an item's index in the rule box is its Rule
    // value. A new rule needs a text here, a column in kBoxPlaces and a case in each switch over
    // SelectedRule.
    switch (rule) {
    case AngleAngle:
        return tr("Angle - angle similarity");
    case HypotenuseLeg:
        return tr("Hypotenuse - leg similarity");
    case SideAngleSide:
        return tr("Side - angle - side similarity");
    case SideSideSide:
        return tr("Side - side - side similarity");
    default:
        return QString();
    }
}

void WizardGeometryTrigonometrySimilarity::CreateInputs()
{
    // Without a page the widgets are created with no parent and are not placed; the destructor
    // still deletes them.
    QWidget *viewport = page ? page->viewport() : nullptr;
    ruleBox = new QComboBox(viewport);
    ruleBox->setEditable(false);
    ruleBox->setFixedHeight(kRuleBoxHeight);
    // The width allows 7 pixels for each character and at least 30 characters, so 210 pixels at
    // the least. The longest English text has exactly 30; a translation of 40 characters would
    // widen the box to 280.
    int longest = 30;
    for (int rule = 0; rule < RuleCount; ++rule) {
        ruleBox->addItem(RuleText(rule));
        longest = std::max(longest, RuleText(rule).size());
    }
    ruleBox->setFixedWidth(7 * longest);
    // QComboBox emits activated only for a choice by the user. SelectionChanged can therefore put
    // the old index back with setCurrentIndex without being called again.
    connect(ruleBox, QOverload<int>::of(&QComboBox::activated), this,
            &WizardGeometryTrigonometrySimilarity::SelectionChanged);
    if (page)
        page->AddChild(ruleBox, kRuleBoxPlace.x(), kRuleBoxPlace.y());
    ruleBox->show();
    for (QPointer<InputBox> &box : boxes) {
        box = new InputBox(this, viewport, true);
        box->show();
        box->setFixedWidth(kBoxWidth);
    }
    PlaceInputsAngleAngle();
    AddToFocusChain(ruleBox);
    for (const QPointer<InputBox> &box : boxes)
        AddToFocusChain(box);
}

// Puts the six boxes at the places of one rule and moves the focus to box a. The texts are left
// alone, so whatever was typed stays in its box.
void WizardGeometryTrigonometrySimilarity::PlaceInputs(int rule)
{
    // An index of -1, which a combo box gives when nothing is selected, would read outside
    // kBoxPlaces.
    if (rule < 0 || rule >= RuleCount)
        return;
    if (page) {
        for (int box = 0; box < BoxCount; ++box) {
            if (!boxes[box])
                continue;
            const QPoint corner = kBoxPlaces[rule][box];
            // The table holds bottom-left corners while the page is given the top-left one. For a
            // box 25 high with its corner at y 379 the top is 379 - 24 = 355, so its last pixel
            // row is 379 itself.
            page->AddChild(boxes[box], corner.x(), corner.y() - (boxes[box]->height() - 1));
        }
    }
    if (boxes[BoxA] && !(page && page->IsBusy()))
        boxes[BoxA]->setFocus();
}

void WizardGeometryTrigonometrySimilarity::PlaceInputsAngleAngle()
{
    PlaceInputs(AngleAngle);
}

void WizardGeometryTrigonometrySimilarity::PlaceInputsHypotenuseLeg()
{
    PlaceInputs(HypotenuseLeg);
}

void WizardGeometryTrigonometrySimilarity::PlaceInputsSideAngleSide()
{
    PlaceInputs(SideAngleSide);
}

void WizardGeometryTrigonometrySimilarity::PlaceInputsSideSideSide()
{
    PlaceInputs(SideSideSide);
}

// The figure follows the rule box itself, not currentRule. The first three segments are triangle
// ABC and the last three DEF; only the hypotenuse - leg rule uses the right triangles, the other
// rules share the general ones.
void WizardGeometryTrigonometrySimilarity::DrawTriangles(QPainter *painter)
{
    const int rule = SelectedRule();
    if (rule < 0 || rule >= RuleCount)
        return;
    const bool right = rule == HypotenuseLeg;
    const Segment *lines = right ? kRightLines : kGeneralLines;
    const QPoint *letters = right ? kRightLetters : kGeneralLetters;
    for (int i = 0; i < 6; ++i)
        DrawLine(painter, lines[i].from, lines[i].to);
    // The lines are drawn with the caller's pen; only its colour changes for the letters. The pen
    // stays changed on return, and PaintTexts undoes that with its save and restore.
    QPen pen = painter->pen();
    pen.setColor(kFormColor);
    painter->setPen(pen);
    static const char *const names[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i)
        DrawIndexedName(QLatin1String(names[i]), 0, painter, letters[i]);
}

void WizardGeometryTrigonometrySimilarity::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    DrawTriangles(painter);
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setWeight(QFont::Bold);
    painter->setFont(titleFont);
    painter->setPen(kFormColor);
    const QString title = getTranslatedTopic(topic);
    painter->drawText(TitlePosition(title, QFontMetrics(titleFont)), title);
    DrawIndexedName(Prompt(), 0, painter, kPromptPosition);
    painter->restore();
    // The rule box stands right of the prompt, however long its translation;
    // placed in the contents, it scrolls with the figure.
    const QPoint place(75 + 10 * Prompt().size(), kRuleBoxPlace.y());
    // This runs during painting, so the box is moved only when it is out of place. Moving it on
    // each paint could ask for yet another paint.
    if (page && ruleBox && page->ChildPos(ruleBox) != place)
        page->MoveChild(ruleBox, place.x(), place.y());
}

int WizardGeometryTrigonometrySimilarity::SelectedRule() const
{
    return ruleBox ? ruleBox->currentIndex() : -1;
}

// Tells only whether there is text. Whether the text reads as a usable number is left to
// CheckFilledValues at the first press.
bool WizardGeometryTrigonometrySimilarity::Filled(Box box) const
{
    return boxes[box] && !boxes[box]->text().isEmpty();
}

QString WizardGeometryTrigonometrySimilarity::Text(Box box) const
{
    return boxes[box] ? boxes[box]->text() : QString();
}

double WizardGeometryTrigonometrySimilarity::Value(Box box) const
{
    return StringToDouble(Text(box));
}

// Looks only at which boxes are filled, not at their values, so that it stays cheap and shows no
// messages. Angles of 100 and 100 in one triangle still enable Solve; CheckInputs refuses them at
// the press.
void WizardGeometryTrigonometrySimilarity::Refresh()
{
    const auto pair = [this](Box first, Box second) {
        return Pair{Filled(first) && Filled(second), !Filled(first) && !Filled(second)};
    };
    const Pair ad = pair(BoxA, BoxD);
    const Pair be = pair(BoxB, BoxE);
    const Pair cf = pair(BoxC, BoxF);
    bool enabled = false;
    switch (SelectedRule()) {
    case AngleAngle:
        // Exactly one pair empty, the other two complete.
        enabled = (ad.empty && be.full && cf.full) || (be.empty && ad.full && cf.full) ||
                  (cf.empty && ad.full && be.full);
        break;
    case HypotenuseLeg:
        // Both hypotenuses are needed, and one pair of legs with the other pair wholly empty, the
        // same condition that CheckHypotenuseLeg enforces at the press.
        enabled = be.full && ((ad.full && cf.empty) || (cf.full && ad.empty));
        break;
    case SideAngleSide:
    case SideSideSide:
        enabled = ad.full && be.full && cf.full;
        break;
    default:
        // With no rule selected the state of the Solve actions is left as it was.
        return;
    }
    if (!page || !page->mainWindow)
        return;
    if (enabled)
        page->mainWindow->SetWizardMode(true);
    else
        page->mainWindow->SetSolveActionsEnabled(false);
}

// By now the rule box already shows the new choice, while currentRule still holds the old one.
// That lets a refused change be undone.
void WizardGeometryTrigonometrySimilarity::SelectionChanged(int index)
{
    if (problem->FirstLine()) {
        if (!Paper::AskYesNo(page, kLoseOldProblem)) {
            // The boxes have not been moved yet, so restoring the index is enough to bring the
            // rule box and the figure back in line with them.
            if (ruleBox)
                ruleBox->setCurrentIndex(currentRule);
            if (page)
                page->UpdateContents();
            Refresh();
            return;
        }
        // The boxes are emptied only when a solution is dropped. Without one, the typed values
        // survive the change of rule and take a new meaning: 50 typed as angle A becomes the
        // length AB under side - side - side.
        DropSolution();
        for (QPointer<InputBox> &box : boxes)
            if (box)
                box->clear();
    }
    // Set only once the change is certain, since a later refusal returns to this value.
    currentRule = index;
    PlaceInputs(index);
    if (page)
        page->UpdateContents();
    Refresh();
}

// --- The first press ----------------------------------------------------------------------------

void WizardGeometryTrigonometrySimilarity::OkPressed()
{
    // The presence of a first line is what tells a later press from the first. The checks
    // therefore run until they pass once, and not again while that solution stands.
    if (problem->FirstLine()) {
        if (page)
            page->setFocus();
        NextStep();
        return;
    }
    BuildFirstStep();
}

// Gives false in every case, so that a check can report, move the focus and fail in a single
// return statement. Checks that have shown a text of their own pass kNoMessage.
bool WizardGeometryTrigonometrySimilarity::Refuse(int code, Box box)
{
    if (page)
        page->ShowError(code);
    // The boxes refuse the focus while the inputs are locked for a solution;
    // there is none after a refusal.
    inputsEditable = true;
    if (box != NoBox && boxes[box] && !(page && page->IsBusy()))
        boxes[box]->setFocus();
    return false;
}

// Runs the checks for the selected rule and stops at the first refusal, so that the user gets one
// message at a time. BuildFirstStep relies on it: the line builders read the boxes without
// checking them again.
bool WizardGeometryTrigonometrySimilarity::CheckInputs()
{
    // The test is on the text, not on the value, so 5-3 is refused as well although it comes to 2.
    // It covers all six boxes, before any rule looks at them.
    for (int box = 0; box < BoxCount; ++box)
        if (Text(Box(box)).contains(QLatin1Char('-')))
            return Refuse(kNotPositive, NoBox);
    switch (SelectedRule()) {
    case SideAngleSide:
        // Completeness comes first, because CheckFilledValues passes over empty boxes and would by
        // itself accept a form with gaps.
        if (!CheckAllValues() || !CheckFilledValues())
            return false;
        // The angle between the two sides leaves room for the other two.
        if (!(Value(BoxA) < kStraightAngle))
            return Refuse(kAngleSumTooLarge, BoxA);
        if (!(Value(BoxD) < kStraightAngle))
            return Refuse(kAngleSumTooLarge, BoxD);
        return true;
    case SideSideSide: {
        if (!CheckAllValues() || !CheckFilledValues())
            return false;
        // Three lengths make a triangle only when each is shorter than
        // the other two together (1, 2 and 5 do not).
        const Box sides[2][3] = {{BoxA, BoxB, BoxC}, {BoxD, BoxE, BoxF}};
        for (const auto &triangle : sides) {
            // For 1, 2 and 5 the total is 8. The sides 1 < 7 and 2 < 6 pass, but 5 < 3 fails and
            // the focus goes to that box. With 1, 2 and 3 the test 3 < 3 fails too, as such a
            // triangle would be flat.
            double total = 0;
            for (const Box side : triangle)
                total += Value(side);
            for (const Box side : triangle) {
                if (!(Value(side) < total - Value(side))) {
                    if (page)
                        page->ShowMessage(
                            tr("Each side of a triangle must be shorter than the other two sides "
                               "together.\nPlease check the values."));
                    return Refuse(kNoMessage, side);
                }
            }
        }
        return true;
    }
    case HypotenuseLeg:
        return CheckHypotenuseLeg();
    case AngleAngle:
        return CheckAngleAngle();
    default:
        // No rule selected counts as passed; BuildFirstStep then meets its own default case and
        // adds nothing.
        return true;
    }
}

bool WizardGeometryTrigonometrySimilarity::CheckAllValues()
{
    for (int box = 0; box < BoxCount; ++box)
        if (!Filled(Box(box)))
            return Refuse(kAllValues, NoBox);
    return true;
}

// Shared by all the rules. Empty boxes are skipped because two of the rules leave a pair empty on
// purpose; which boxes must be filled is for the caller to check.
bool WizardGeometryTrigonometrySimilarity::CheckFilledValues()
{
    for (int box = 0; box < BoxCount; ++box) {
        if (!Filled(Box(box)))
            continue;
        // Finiteness is tested before the sign: an infinity would pass the test for being above 0,
        // and 0/0 would be reported as not positive instead of as a division by zero.
        const double value = Value(Box(box));
        // 5/0 reads as an infinity, 0/0 as no number at all.
        if (!std::isfinite(value))
            return Refuse(kDivisionByZero, Box(box));
        // A side or an angle of 0 leaves no triangle.
        if (!(value > 0))
            return Refuse(kNotPositive, Box(box));
    }
    return true;
}

bool WizardGeometryTrigonometrySimilarity::CheckHypotenuseLeg()
{
    if (!Filled(BoxB) || !Filled(BoxE))
        return Refuse(kHypotenusesAndSides, BoxA);
    // Each flag asks for one pair of legs complete and the other wholly empty, so at most one can
    // be true. With all six boxes filled both are false and the input is refused.
    const bool ab = Filled(BoxA) && Filled(BoxD) && !Filled(BoxC) && !Filled(BoxF);
    const bool ac = Filled(BoxC) && Filled(BoxF) && !Filled(BoxA) && !Filled(BoxD);
    if (!ab && !ac)
        return Refuse(kSidePair, BoxA);
    if (!CheckFilledValues())
        return false;
    // A leg as long as its hypotenuse leaves no right triangle.
    const Box legs[2] = {ab ? BoxA : BoxC, ab ? BoxD : BoxF};
    // Index 0 is triangle ABC and index 1 is DEF in both arrays, so each leg is compared with the
    // hypotenuse of its own triangle. A leg of 5 against a hypotenuse of 5 is refused.
    const Box hypotenuses[2] = {BoxB, BoxE};
    for (int i = 0; i < 2; ++i) {
        if (!(Value(legs[i]) < Value(hypotenuses[i]))) {
            if (page)
                page->ShowMessage(tr("A leg of a right triangle must be shorter than its "
                                     "hypotenuse.\nPlease check the values."));
            return Refuse(kNoMessage, legs[i]);
        }
    }
    return true;
}

// Finds the two complete pairs, insists that the third is empty, and only then looks at values.
// Past the branches both arrays are set, since each branch that does not set them returns.
bool WizardGeometryTrigonometrySimilarity::CheckAngleAngle()
{
    Box first[2];  // the two given angles of ABC
    Box second[2]; // their partners in DEF
    if (Filled(BoxA) && Filled(BoxD)) {
        if (Filled(BoxB) && Filled(BoxE) && !Filled(BoxC) && !Filled(BoxF)) {
            first[0] = BoxA, first[1] = BoxB, second[0] = BoxD, second[1] = BoxE;
        } else if (Filled(BoxC) && Filled(BoxF) && !Filled(BoxB) && !Filled(BoxE)) {
            first[0] = BoxA, first[1] = BoxC, second[0] = BoxD, second[1] = BoxF;
        } else {
            // Reached when a and d are filled but the rest is not exactly one more complete pair:
            // nothing else, half a pair, or all six boxes.
            return Refuse(kAnotherAnglePair, BoxB);
        }
    } else if (Filled(BoxB) && Filled(BoxE)) {
        if (Filled(BoxC) && Filled(BoxF) && !Filled(BoxA) && !Filled(BoxD))
            first[0] = BoxB, first[1] = BoxC, second[0] = BoxE, second[1] = BoxF;
        else
            return Refuse(kAnotherAnglePair, BoxA);
    } else if (Filled(BoxC) && Filled(BoxF)) {
        return Refuse(kAnotherAnglePair, BoxA);
    } else {
        return Refuse(kTwoAnglePairs, BoxA);
    }
    if (!CheckFilledValues())
        return false;
    // The second triangle is tested only when the first passes, so at most one message appears.
    // Angles of 100 and 90 are refused at 190, and 100 and 80 at exactly 180.
    return RejectAngleSum(Value(first[0]), Value(first[1])) &&
           RejectAngleSum(Value(second[0]), Value(second[1]));
}

// Despite its name, true means that the sum is accepted. No box takes the focus, as either angle
// may be the wrong one.
bool WizardGeometryTrigonometrySimilarity::RejectAngleSum(double first, double second)
{
    // 180 itself leaves nothing for the third angle.
    if (first + second < kStraightAngle)
        return true;
    return Refuse(kAngleSumTooLarge, NoBox);
}

// --- The first line ------------------------------------------------------------------------

void WizardGeometryTrigonometrySimilarity::BuildFirstStep()
{
    // Nothing is created before the checks pass, so a refusal leaves the problem without a line
    // and the next press starts here again.
    if (!CheckInputs())
        return;
    const int x = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(x, kFirstLineY, page ? page->style : nullptr, page, nullptr);
    switch (SelectedRule()) {
    case AngleAngle:
        BuildAngleAngleStep(line);
        break;
    case HypotenuseLeg:
        BuildHypotenuseLegStep(line);
        break;
    case SideAngleSide:
        BuildSideAngleSideStep(line);
        break;
    case SideSideSide:
        BuildSideSideSideStep(line);
        break;
    default:
        // The line has not been handed to the problem yet, so it must be deleted here.
        delete line;
        return;
    }
    line->Measure();
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    // Done once the builder has set the root, so that the walk reaches the whole finished tree.
    Node_Object::SetOwnerRecursive(line, line->root);
    if (page) {
        page->setFocus();
        page->UpdateProblem(line);
        page->UpdateContents();
    }
}

namespace {

using LineTrees::Equality;
using LineTrees::Fraction;
using LineTrees::SetRoot;

// Joins two equations under one Forest_Object, in the order given, so that a single line can state
// both.
Node_Object *ListOf(Node_Object *first, Node_Object *second, Tree_Object *line)
{
    Node_Object *list = new Forest_Object(line, false);
    AppendChild(list, first);
    AppendChild(list, second);
    return list;
}

} // namespace

// Sorts the four angles into two equations by counting children. With B = 50, C = 60, E = 50 and F
// = 60 the line reads 50 = 50 and 60 = 60, and the names are B, C, E, F. This needs exactly two
// complete pairs, which CheckAngleAngle has ensured.
void WizardGeometryTrigonometrySimilarity::BuildAngleAngleStep(Tree_Object *&line)
{
    static const char *const letters[] = {"A", "B", "C", "D", "E", "F"};
    Node_Object *e1 = NodeBuilder::Operator(NodeType::Equal, line);
    Node_Object *e2 = NodeBuilder::Operator(NodeType::Equal, line);
    QString names[4];
    // The given angles of ABC in the order A, B, C, then their partners.
    for (const Box box : {BoxA, BoxB, BoxC}) {
        if (!Filled(box))
            continue;
        // Kept in a variable because AppendChild changes the count, and the name below must go
        // with the same equation as the angle.
        const bool toFirst = e1->childCount == 0;
        AppendChild(toFirst ? e1 : e2, StringToNode(Text(box), line));
        names[toFirst ? 0 : 1] = QLatin1String(letters[box]);
    }
    for (const Box box : {BoxD, BoxE, BoxF}) {
        if (!Filled(box))
            continue;
        // After the first loop each equation has its left side only. The first partner finds one
        // child in e1 and completes it; the second finds two there and goes to e2.
        const bool toFirst = e1->childCount == 1;
        AppendChild(toFirst ? e1 : e2, StringToNode(Text(box), line));
        names[toFirst ? 2 : 3] = QLatin1String(letters[box]);
    }
    SetRoot(line, ListOf(e1, e2, line));
    ExplainAngleAngle(line, names[0], names[1], names[2], names[3]);
}

// States BC/EF = AB/DE, or AC/DF on the right when the other legs were given. With BC = 5, EF =
// 10, AB = 3 and DE = 6 the line is 5/10 = 3/6.
void WizardGeometryTrigonometrySimilarity::BuildHypotenuseLegStep(Tree_Object *&line)
{
    Node_Object *hypotenuses =
        Fraction(StringToNode(Text(BoxB), line), StringToNode(Text(BoxE), line), line);
    // Box a alone decides, because CheckHypotenuseLeg has let through just one complete pair of
    // legs.
    const bool ab = Filled(BoxA);
    const QString leg = ab ? QStringLiteral("AB") : QStringLiteral("AC");
    const QString partner = ab ? QStringLiteral("DE") : QStringLiteral("DF");
    Node_Object *legs = Fraction(StringToNode(Text(ab ? BoxA : BoxC), line),
                                 StringToNode(Text(ab ? BoxD : BoxF), line), line);
    SetRoot(line, Equality(hypotenuses, legs, line));
    ExplainHypotenuseLeg(line, QStringLiteral("BC"), QStringLiteral("EF"), leg, partner);
}

// States A = D and AB/DE = AC/DF. Whether they hold is not checked beforehand: angles of 50 and 60
// pass CheckInputs and simply give the equation 50 = 60.
void WizardGeometryTrigonometrySimilarity::BuildSideAngleSideStep(Tree_Object *&line)
{
    Node_Object *angles =
        Equality(StringToNode(Text(BoxA), line), StringToNode(Text(BoxD), line), line);
    Node_Object *ratios = Equality(
        Fraction(StringToNode(Text(BoxB), line), StringToNode(Text(BoxE), line), line),
        Fraction(StringToNode(Text(BoxC), line), StringToNode(Text(BoxF), line), line), line);
    SetRoot(line, ListOf(angles, ratios, line));
}

void WizardGeometryTrigonometrySimilarity::BuildSideSideSideStep(Tree_Object *&line)
{
    // Builds new nodes at each call. The ratio of b and e stands in both equations, and each needs
    // its own copy, as a node can hang under one parent only.
    const auto ratio = [this, line](Box top, Box bottom) {
        return Fraction(StringToNode(Text(top), line), StringToNode(Text(bottom), line), line);
    };
    // Two equations chain the three ratios through the middle one. Sides 3, 4, 5 and 6, 8, 10 give
    // 3/6 = 4/8 and 4/8 = 5/10.
    Node_Object *first = Equality(ratio(BoxA, BoxD), ratio(BoxB, BoxE), line);
    Node_Object *second = Equality(ratio(BoxB, BoxE), ratio(BoxC, BoxF), line);
    SetRoot(line, ListOf(first, second, line));
    ExplainSideSideSide(line);
}

// Leaves the texts in the boxes alone; SelectionChanged empties them itself afterwards.
void WizardGeometryTrigonometrySimilarity::DropSolution()
{
    ClearSolution();
    SetSolved(false);
}
