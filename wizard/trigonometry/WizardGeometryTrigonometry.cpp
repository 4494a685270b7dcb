// The angle wizard: the form and the solving of the supplement and complement topics.
#include "wizard/trigonometry/WizardGeometryTrigonometry.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"
#include "problem/ProblemCommands.h"
#include "simplify/RewriteStep.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/RunStepsToEnd.h"
#include "wizard/WizardData.h"
#include "wizard/geometry/GeometryForm.h"
#include "wizard/trigonometry/WizardGeometryTrigonometryComplementExplanation.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySupplementExplanation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {

// The straight and the right angle; in radians the rounded values the
// paragraphs and messages name, not π.
const double kStraightDegrees = 180.0;
// Upper limit of the complement check; the shown line takes its 90 from a string in Constant, so
// the two must agree.
const double kRightDegrees = 90.0;
const double kStraightRadians = 3.14;
const double kRightRadians = 1.57;

const QPoint kPromptPosition(100, 100);
const int kBoxX = 275;
const int kBoxBaseline = 100;
// The file with the printing code has a constant of the same name and value for placing and
// printing this line; change both together.
const int kFirstLineY = 200;
const QColor kFormColor(200, 0, 0);

QString Prompt()
{
    return WizardGeometryTrigonometry::tr(
        "Enter an angle",
        "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.");
}

// The constant as the line shows it: 180 and 90 as typed, the radian ones
// from their values.
Node_Object *Constant(bool radians, bool straight, Tree_Object *line)
{
    if (radians)
        return new Value_Object(straight ? kStraightRadians : kRightRadians, line);
    return new Value_Object(straight ? QStringLiteral("180") : QStringLiteral("90"), line);
}

} // namespace

WizardGeometryTrigonometry::WizardGeometryTrigonometry(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    if (IsAngleTopic(topic))
        CreateAngleInput();
    Refresh();
}

// The box must exist before the text is put in, and Refresh comes after it so that Solve is
// offered at once. Data of another topic, or without values, leaves the box empty but is deleted
// all the same.
WizardGeometryTrigonometry::WizardGeometryTrigonometry(WizardType topic, WizardData *data,
                                                       Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    if (IsAngleTopic(topic))
        CreateAngleInput();
    if (data && IsAngleTopic(data->topic) && angleBox && !data->values.isEmpty())
        angleBox->setText(data->values.first());
    Refresh();
    delete data;
}

WizardGeometryTrigonometry::~WizardGeometryTrigonometry()
{
    // The page's viewport may have deleted its child already; the guarded pointer is null then and
    // the delete does nothing.
    delete angleBox.data();
}

bool WizardGeometryTrigonometry::IsAngleTopic(int topic)
{
    return topic == WizardAngleSupplement || topic == WizardAngleComplement;
}

// Without a problem the answer is degrees. Any unit other than kAngleDegrees counts as radians,
// the same split the paragraphs make.
bool WizardGeometryTrigonometry::Radians() const
{
    return problem && problem->AngleUnit() != kAngleDegrees;
}

double WizardGeometryTrigonometry::Angle() const
{
    return StringToDouble(angleBox ? angleBox->text() : QString());
}

// --- The form ------------------------------------------------------------------------

void WizardGeometryTrigonometry::CreateAngleInput()
{
    angleBox = new InputBox(this, page ? page->viewport() : nullptr, true);
    // The box stands on the baseline, so its own height is taken off to get the top edge.
    if (page)
        page->AddChild(angleBox, kBoxX, kBoxBaseline - angleBox->height());
    angleBox->setFocus();
    AddToFocusChain(angleBox);
}

// The pen and font are set between save and restore, so the caller's painter comes back unchanged.
void WizardGeometryTrigonometry::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(kFormColor);
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setWeight(QFont::Bold);
    painter->setFont(titleFont);
    const QString title = getTranslatedTopic(topic);
    painter->drawText(TitlePosition(title, QFontMetrics(titleFont)), title);
    if (IsAngleTopic(topic))
        DrawIndexedName(Prompt(), 0, painter, kPromptPosition);
    painter->restore();
}

// Looks only at whether there is text, not at its value; the range is checked when the user
// presses Solve.
void WizardGeometryTrigonometry::Refresh()
{
    if (!page || !page->mainWindow)
        return;
    if (angleBox && !angleBox->text().isEmpty())
        page->mainWindow->SetWizardMode(true);
    else
        page->mainWindow->SetSolveActionsEnabled(false);
}

// --- Solving ---------------------------------------------------------------------------

void WizardGeometryTrigonometry::OkPressed()
{
    if (!IsAngleTopic(topic))
        return;
    // Existing lines mean the angle was accepted earlier, so it is not checked again.
    if (problem->LastIndex() >= 0) {
        RunStepsToEnd(this);
    } else {
        const bool accepted =
            topic == WizardAngleSupplement ? CheckSupplementAngle() : CheckComplementAngle();
        if (accepted) {
            BuildFirstStep();
        } else {
            // The angle is mended where it was typed: the keys go back there.
            inputsEditable = true;
            GeometryForm::FocusBox(this, angleBox);
        }
    }
    // Repaints after a refusal as well as after a new line.
    if (page)
        page->UpdateContents();
}

// Gives false so that a check can show its message and fail in one return.
bool WizardGeometryTrigonometry::Refuse(int code)
{
    if (page)
        page->ShowError(code);
    return false;
}

// Both ends are allowed: 0 and 180 degrees pass, 180.5 is refused.
bool WizardGeometryTrigonometry::CheckSupplementAngle()
{
    const double angle = Angle();
    const bool radians = Radians();
    // A text that is no number (5/0, 0/0) fails both comparisons.
    if (!(angle >= 0 && angle <= (radians ? kStraightRadians : kStraightDegrees)))
        return Refuse(radians ? kSupplementRadians : kSupplementDegrees);
    return true;
}

bool WizardGeometryTrigonometry::CheckComplementAngle()
{
    const double angle = Angle();
    const bool radians = Radians();
    // Negated as a whole so that a value that is not a number is refused too; angle < 0 || angle >
    // limit would let it through.
    if (!(angle >= 0 && angle <= (radians ? kRightRadians : kRightDegrees)))
        return Refuse(radians ? kComplementRadians : kComplementDegrees);
    return true;
}

// The order matters: the explanation is attached to the root, so the expression is built first,
// and the line is measured once its content is complete.
void WizardGeometryTrigonometry::BuildFirstStep()
{
    // Without a page the line still gets a margin, 60, so it can be built with nothing on screen.
    const int x = page ? page->leftMargin : 60;
    auto *line = new Tree_Object(x, kFirstLineY, page ? page->style : nullptr, page, nullptr);
    if (topic == WizardAngleSupplement) {
        BuildSupplementExpression(line);
        AddSupplementExplanation(line);
    } else {
        BuildComplementExpression(line);
        AddComplementExplanation(line);
    }
    line->Measure();
    problem->AppendLine(line, true);
    // Made current so that ExplanationNeeded, which compares the current line with the first one,
    // sees this line.
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    if (page)
        page->UpdateProblem(line);
}

namespace {

// The angle as the line shows it: the number of the typed text (90/2 is
// 45). A fraction whose number would be rounded (1/3 is 0.333333333) stays
// a fraction, so that the answer is exact.
Node_Object *AngleNode(const QString &text, Tree_Object *line)
{
    const double angle = WizardObject::StringToDouble(text);
    auto *number = new Value_Object(angle, line);
    // The test is whether the node's text reads back as the same number: 90/2 gives 45 and 1/8
    // gives 0.125, both kept, while 0.333333333 is not 1/3. Input without a slash stays a number
    // in either case.
    if (number->text.toDouble() == angle || !text.contains(QLatin1Char('/')))
        return number;
    // The trial number was never linked into the line, so it has to be freed here.
    Node_Object::DeleteSubtree(number);
    return WizardObject::StringToNode(text, line);
}

// constant - A in place of the line's root.
void SetDifference(Tree_Object *line, Node_Object *constant, const QString &angle)
{
    // A subtraction is a sum whose second term carries a minus: for 30 degrees the Plus node holds
    // 180 and then 30 with the sign '-'. The constant goes in first because the order of the
    // children is the order of the terms.
    Node_Object *sum = NodeBuilder::Operator(NodeType::Plus, line);
    AppendChild(sum, constant);
    Node_Object *subtracted = AngleNode(angle, line);
    subtracted->sign = '-';
    AppendChild(sum, subtracted);
    // ReplaceSubtree needs a node to replace, so a line that is still empty takes the sum as its
    // root directly.
    if (line->root)
        ReplaceSubtree(line->root, sum);
    else
        line->root = sum;
}

} // namespace

void WizardGeometryTrigonometry::BuildSupplementExpression(Tree_Object *line)
{
    SetDifference(line, Constant(Radians(), true, line), angleBox ? angleBox->text() : QString());
}

void WizardGeometryTrigonometry::BuildComplementExpression(Tree_Object *line)
{
    SetDifference(line, Constant(Radians(), false, line), angleBox ? angleBox->text() : QString());
}

// Needs the line's root in place, as the step is made for that node.
void WizardGeometryTrigonometry::AddSupplementExplanation(Tree_Object *line)
{
    auto *step = new WizardGeometryTrigonometrySupplementExplanation(line->root);
    step->SetText(problem->AngleUnit());
    line->explanations.emplace_back(step);
}

void WizardGeometryTrigonometry::AddComplementExplanation(Tree_Object *line)
{
    auto *step = new WizardGeometryTrigonometryComplementExplanation(line->root);
    step->SetText(problem->AngleUnit());
    line->explanations.emplace_back(step);
}

void WizardGeometryTrigonometry::SimplifyStep(Tree_Object *&line, StepContext *context)
{
    if (!line || !line->root)
        return;
    // The page's trial of a finished line asks for a graphing pass; this
    // wizard only ever simplifies.
    const bool changed = ProblemCommands(*context->problem)
                             .SolveWizardLine(line, WizardSolveOptions::LikeContext(*context));
    // Added to the flag rather than assigned, so a change that was reported before this pass is
    // not lost.
    context->changed = context->changed || changed;
}
