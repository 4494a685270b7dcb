// The topic that tells whether a sequence is an arithmetic progression, a geometric one or neither.
#include "wizard/algebra/WizardProgressionClassify.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/algebra/ProgressionRecord.h"
#include "wizard/algebra/ProgressionTrees.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/algebra/WizardProgressionClassifyExplanation.h"
#include "wizard/geometry/GeometryForm.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {

// The macro marks the text for translation but leaves it as it is, so the original stays available
// to getOriginalTopic. The context named here must match the one given to translate.
const char *const kTitle = QT_TRANSLATE_NOOP(
    "WizardProgressionClassify", "Determine if a progression is arithmetic, geometric or neither");

// The row of boxes: box i at (60 + 120 i, 151), its remove button below.
const int kRowLeft = 60;
const int kRowY = 151;
const int kBoxStep = 120;
// Equals 60 + 120 * 3, the left edge of box 3, so the first remove button stands under the first
// removable box. It has to follow changes to the three values it comes from.
const int kRemoveLeft = 420;
const int kRemoveY = 201;
const int kButtonWidth = 90;
const int kButtonHeight = 25;
// The first check line.
const int kFirstLineX = 60;
const int kFirstLineY = 300;
// Boxes from this index on can be removed.
const int kFirstRemovable = 3;

} // namespace

// The buttons come first: CreateInputs adds to the group that CreateButtons makes, and PlaceInputs
// uses the add button. Refresh comes last and finds the new boxes empty, so the solve actions are
// off.
WizardProgressionClassify::WizardProgressionClassify(WizardType topic, Paper *page, Data *problem)
    : WizardProgression(page, topic, problem)
{
    CreateButtons();
    CreateInputs();
    PlaceInputs();
    Refresh();
}

WizardProgressionClassify::~WizardProgressionClassify()
{
    // The boxes call their wizard on focus changes, also while the page
    // that holds them goes: they go first.
    qDeleteAll(valueBoxes);
    valueBoxes.clear();
    qDeleteAll(removeButtons);
    removeButtons.clear();
    delete addButton;
}

QString WizardProgressionClassify::getTranslatedTopic(WizardType)
{
    return QCoreApplication::translate("WizardProgressionClassify", kTitle);
}

QString WizardProgressionClassify::getOriginalTopic(WizardType)
{
    return QString::fromLatin1(kTitle);
}

QString WizardProgressionClassify::Title() const
{
    return getTranslatedTopic(topic);
}

// --- The form ------------------------------------------------------------------------

void WizardProgressionClassify::Refresh()
{
    // Starting from the list's own state keeps a form without boxes from counting as complete,
    // since the loop would then have nothing to object to.
    bool complete = !valueBoxes.isEmpty();
    for (const InputBox *box : valueBoxes)
        complete = complete && !box->text().isEmpty();
    EnableSolveActions(complete);
}

void WizardProgressionClassify::ShowButtons(bool show)
{
    if (addButton)
        addButton->setVisible(show);
    for (QAbstractButton *button : removeButtons)
        button->setVisible(show);
}

// ReadInputs hides the add and remove buttons while a solution stands; clearing the steps brings
// them back.
bool WizardProgressionClassify::ConfirmClearSteps()
{
    ShowButtons(true);
    return WizardProgression::ConfirmClearSteps();
}

void WizardProgressionClassify::InitData()
{
    // found holds bare node pointers obtained from solution lines. It must be emptied whenever
    // those lines are dropped, before another check compares against it.
    found.clear();
    checkingDifferences = true;
    ratioCheckStarted = false;
    WizardProgression::InitData();
}

void WizardProgressionClassify::CreateButtons()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    addButton = new QPushButton(tr("Add value"), viewport);
    addButton->resize(kButtonWidth, kButtonHeight);
    addButton->show();
    AddToFocusChain(addButton);
    connect(addButton, &QPushButton::pressed, this, &WizardProgressionClassify::morePressed);
    removeGroup = new QButtonGroup(this);
    connect(removeGroup, &QButtonGroup::idPressed, this, &WizardProgressionClassify::removePressed);
}

// The first call makes three boxes, later calls one. A remove button comes with the fourth box and
// those after it, so button j belongs to box j + 3, a pairing that removePressed relies on. With
// no page the widgets have no parent.
void WizardProgressionClassify::CreateInputs()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    const auto newBox = [&]() {
        auto *box = new InputBox(this, viewport, true);
        valueBoxes.append(box);
        AddToFocusChain(box);
        return box;
    };
    InputBox *box = newBox();
    if (valueBoxes.size() == 1) {
        newBox();
        newBox();
    }
    if (valueBoxes.size() > kFirstRemovable) {
        auto *button = new QPushButton(tr("Remove value"), viewport);
        button->resize(kButtonWidth, kButtonHeight);
        removeButtons.append(button);
        removeGroup->addButton(button);
        AddToFocusChain(button);
    }
    // The add button stands first in the chain; the new box is where typing
    // goes, also when the page focuses the chain's input once it is shown.
    focusIndex = FocusChainIndex(box);
    GeometryForm::FocusBox(this, box);
}

// Runs after each change to the boxes and places the whole row anew. With three boxes they stand
// at x = 60, 180 and 300, and the add button takes the next slot at 420.
void WizardProgressionClassify::PlaceInputs()
{
    if (!page)
        return;
    for (int i = 0; i < valueBoxes.size(); ++i)
        page->AddChild(valueBoxes.at(i), kRowLeft + kBoxStep * i, kRowY);
    page->AddChild(addButton, kRowLeft + kBoxStep * valueBoxes.size(), kRowY);
    for (int j = 0; j < removeButtons.size(); ++j) {
        page->AddChild(removeButtons.at(j), kRemoveLeft + kBoxStep * j, kRemoveY);
        // Remove buttons follow the add button's state, so placing the form again while a solution
        // stands does not bring them back.
        removeButtons.at(j)->setVisible(addButton->isVisible());
    }
    // The lines below keep their room.
    const Tree_Object *last = problem->LastLine();
    page->ResizeContents(320 + kBoxStep * valueBoxes.size(),
                         std::max(kRowY, last ? last->rect.bottom() + 1 : 0));
}

// A refusal also discards a solution in progress, because the inputs are checked before each
// command. value() gives null for an index without a box, where at() would fail.
bool WizardProgressionClassify::Refuse(const QString &message, int index)
{
    ConfirmClearSteps();
    return RefuseInput(message, valueBoxes.value(index));
}

bool WizardProgressionClassify::ValidateInputs()
{
    if (valueBoxes.size() < 3)
        return Refuse(tr("The sequence must have at least 3 values."), 0);
    // The first empty box in reading order is reported, counted from 1 for the user: box 0 is
    // position 1. The finiteness check runs after this, when there is text in each box.
    for (int i = 0; i < valueBoxes.size(); ++i)
        if (valueBoxes.at(i)->text().isEmpty())
            return Refuse(tr("Please enter a value for position %1.").arg(i + 1), i);
    // 5/0 is no term of a sequence.
    return GeometryForm::CheckFinite(this, valueBoxes);
}

void WizardProgressionClassify::PaintPrompt(QPainter *painter, int y)
{
    DrawIndexedName(tr("Enter the values of the sequence:"), 0, painter, QPoint(100, y));
}

void WizardProgressionClassify::PaintInputLabels(QPainter *painter, int y)
{
    // Starting at 1 leaves no separator before the first box. For i = 1 it stands at x = 140,
    // shortly before box 1 at 180.
    for (int i = 1; i < valueBoxes.size(); ++i)
        DrawIndexedName(QStringLiteral(";"), 0, painter, QPoint(20 + kBoxStep * i, y + 20));
}

void WizardProgressionClassify::FocusFirstValueBox()
{
    if (!valueBoxes.isEmpty())
        valueBoxes.first()->setFocus();
}

void WizardProgressionClassify::WriteValues(QDomDocument &document, QDomElement &element)
{
    QDomElement values = document.createElement(QStringLiteral("values"));
    for (int i = 0; i < valueBoxes.size(); ++i) {
        QDomElement value = document.createElement(QStringLiteral("Value%1").arg(i + 1));
        value.setAttribute(QStringLiteral("value"), valueBoxes.at(i)->text());
        values.appendChild(value);
    }
    element.appendChild(values);
}

void WizardProgressionClassify::ReadValues(const QDomElement &element)
{
    if (page)
        page->setFocus();
    for (QDomElement values = element.firstChildElement(QStringLiteral("values")); !values.isNull();
         values = values.nextSiblingElement(QStringLiteral("values"))) {
        const QDomNodeList children = values.childNodes();
        for (int i = 0; i < children.size(); ++i) {
            const QDomElement child = children.at(i).toElement();
            // A child counts only if its name fits its place: the third must be Value3, or it is
            // skipped and its box keeps its text.
            if (child.tagName() != QStringLiteral("Value%1").arg(i + 1))
                continue;
            // The form grows to fit the file. Starting from three boxes, a fifth value leads to a
            // second extra box. ReadXml places the new boxes afterwards.
            while (valueBoxes.size() <= i)
                CreateInputs();
            valueBoxes.at(i)->setText(child.attribute(QStringLiteral("value")));
        }
    }
}

void WizardProgressionClassify::PrintValues(QPainter *painter, int pageWidth, int y)
{
    const int top = std::max(y, 100);
    DrawIndexedName(tr("Values of the sequence:"), 0, painter, QPoint(100, top));
    int row = std::max(top + 50, 151);
    int x = 60;
    for (const InputBox *box : valueBoxes) {
        // On a page 600 wide the values stand at 60, 180, 300, 420 and 540; the next would be at
        // 660 and moves to a new row 50 lower.
        if (x >= pageWidth) {
            row += 50;
            x = 60;
        }
        const QString text = box->text();
        painter->drawText(QPoint(x, row), text);
        // The semicolon's place is estimated at 11 units per character, so "12" printed at 60 gets
        // it at 82.
        painter->drawText(QPoint(x + 11 * text.length(), row), QStringLiteral(";"));
        x += kBoxStep;
    }
}

// Leaves one empty box and no remove buttons; a form without boxes gets the usual three instead.
// Widgets leave the focus chain before they are deleted, so the chain keeps no pointer to them.
void WizardProgressionClassify::ClearInputs()
{
    if (valueBoxes.isEmpty()) {
        CreateInputs();
    } else {
        while (valueBoxes.size() > 1) {
            InputBox *box = valueBoxes.takeLast();
            RemoveFromFocusChain(box);
            delete box;
        }
        for (QAbstractButton *button : removeButtons) {
            removeGroup->removeButton(button);
            RemoveFromFocusChain(button);
            delete button;
        }
        removeButtons.clear();
        valueBoxes.first()->clear();
        // Removing entries shifts the positions in the chain, so the index of the remaining box is
        // looked up again.
        focusIndex = FocusChainIndex(valueBoxes.first());
        GeometryForm::FocusBox(this, valueBoxes.first());
    }
    if (addButton)
        addButton->show();
}

void WizardProgressionClassify::morePressed()
{
    CreateInputs();
    PlaceInputs();
    // The new box is empty, so this turns the solve actions off until it is filled.
    Refresh();
    if (page)
        page->UpdateContents();
}

void WizardProgressionClassify::removePressed(int id)
{
    if (problem->LastIndex() >= 0 && !AllowSolutionChange())
        return;
    QAbstractButton *button = removeGroup->button(id);
    // The id that the group gave the button is no list position and does not change when other
    // buttons go, so the position is searched for.
    const int j = removeButtons.indexOf(button);
    if (!button || j < 0)
        return;
    const int k = j + kFirstRemovable;
    removeGroup->removeButton(button);
    InputBox *box = valueBoxes.value(k);
    // Focus moves to the box on the left while the removed one still exists.
    if (box && box->hasFocus())
        GeometryForm::FocusBox(this, valueBoxes.at(std::max(k - 1, 0)));
    RemoveFromFocusChain(button);
    removeButtons.removeAt(j);
    // The button is still sending its signal.
    button->hide();
    button->deleteLater();
    if (box) {
        RemoveFromFocusChain(box);
        valueBoxes.removeAt(k);
        delete box;
    }
    // Both lists lost matching entries, so the pairing of button j with box j + 3 still holds. The
    // remaining widgets now close the gap.
    PlaceInputs();
    Refresh();
    if (page)
        page->UpdateContents();
}

// --- The solution --------------------------------------------------------------------------

Node_Object *WizardProgressionClassify::Copy(Node_Object *value) const
{
    return tools->CopyNode(value, nullptr);
}

Tree_Object *WizardProgressionClassify::NextSolverLine(Paper *page, Data *problem)
{
    return checkingDifferences ? arithmetic->NextLine(page, problem)
                               : geometric->NextLine(page, problem);
}

// Relies on ValidateInputs having found at least three filled boxes. For 3, 7, 11 it appends d1 =
// 7 - 3. The parsed nodes live in the two local holders, so the line is built from copies.
void WizardProgressionClassify::ReadInputs()
{
    ShowButtons(false);
    std::unique_ptr<Tree_Object> first, second;
    Node_Object *a1 = BoxNode(valueBoxes.at(0), first);
    Node_Object *a2 = BoxNode(valueBoxes.at(1), second);
    Tree_Object *line = BuildDifferenceCheckLine(arithmetic.get(), kFirstLineX, kFirstLineY, a1, a2,
                                                 0, false, nullptr);
    if (AppendSolutionLine(line))
        ShowLastLine();
}

bool WizardProgressionClassify::HasZeroValue() const
{
    for (const InputBox *box : valueBoxes)
        if (StringToDouble(box->text()) == 0.0)
            return true;
    return false;
}

QString WizardProgressionClassify::LastValueText() const
{
    return ValueText(NumericRightSide(problem->LastLine()));
}

// Works in two rounds, differences and then ratios. For 2, 6, 18 the differences 4 and 12
// disagree, so one command just switches the round. The next starts with 6 / 2, and once 18 / 6
// has also given 3 the sequence is called geometric. found holds the values of the current round
// that agree so far.
void WizardProgressionClassify::SolveNextStep()
{
    Tree_Object *last = problem->LastLine();
    // While the current check is unsettled, a command just continues its simplification. The
    // decisions below need a finished value.
    if (!IsFinalStep(last)) {
        if (AppendSolutionLine(NextVisibleLine()))
            ShowLastLine();
        return;
    }
    Node_Object *value = NumericRightSide(last);
    // A check that ends in no number differs from every value.
    if ((!found.isEmpty() || !value) && (!value || !ListContainsValue(value, found))) {
        if (checkingDifferences) {
            if (page)
                page->ShowMessage(tr("The given sequence is not an arithmetic progression.\n"
                                     "Continue to see if it is a geometric progression."));
            // No line is added here. The last difference stays the last line, and the next command
            // reads it again with found empty, so a number there passes the comparison above.
            checkingDifferences = false;
            found.clear();
        } else {
            if (page)
                page->ShowMessage(tr("This sequence is not a Geometric Progression"));
            // With both flags false ShowFinalMessage reports that the sequence is neither kind, so
            // the flag is taken back although ratios were tested.
            ratioCheckStarted = false;
            FinishSolution();
        }
        return;
    }
    // This is tested before a ratio is built, so no quotient gets a zero term as its divisor.
    // ratioCheckStarted is still false then, which makes later commands answer "neither".
    if (found.isEmpty() && !checkingDifferences && HasZeroValue()) {
        if (page)
            page->ShowMessage(tr("Since the sequence contains a zero term, this is not a geometric "
                                 "progression."));
        FinishSolution();
        return;
    }
    if (!checkingDifferences && !ratioCheckStarted)
        ratioCheckStarted = true; // the last difference is no ratio
    else
        found.append(value);
    const int count = valueBoxes.size();
    // A sequence of n values has n - 1 neighbouring pairs, so three values need two equal results.
    if (found.size() >= count - 1) {
        if (page)
            page->ShowMessage(
                checkingDifferences
                    ? tr("This sequence is an Arithmetic Progression with distance = %1.")
                          .arg(LastValueText())
                    : tr("This sequence is a Geometric Progression with ratio = %1.")
                          .arg(LastValueText()));
        FinishSolution();
        return;
    }
    // The count of agreeing values is also the index of the next pair. With four values and one
    // result k is 1, so boxes 1 and 2 are compared; k = 2 is the last check. The return above
    // keeps k + 1 within the list.
    const int k = found.size();
    std::unique_ptr<Tree_Object> first, second;
    Node_Object *earlier = BoxNode(valueBoxes.at(k), first);
    Node_Object *later = BoxNode(valueBoxes.at(k + 1), second);
    const bool lastCheck = k == count - 2;
    Node_Object *previous = found.isEmpty() ? nullptr : found.last();
    Tree_Object *line =
        checkingDifferences
            ? BuildDifferenceCheckLine(arithmetic.get(), 0, 0, earlier, later, k, lastCheck,
                                       previous)
            : BuildRatioCheckLine(geometric.get(), earlier, later, k, k == 0 ? false : lastCheck,
                                  k == 0 ? nullptr : previous);
    // Lines after the first are built at (0, 0) and get their real place here, under the line
    // before.
    if (page && last)
        page->PlaceBelow(last, line);
    if (AppendSolutionLine(line))
        ShowLastLine();
}

// The outcome is not stored but read from the two flags, so they must keep their values once the
// solution is finished.
void WizardProgressionClassify::ShowFinalMessage()
{
    if (!page)
        return;
    if (checkingDifferences)
        page->ShowMessage(tr("This sequence is an Arithmetic Progression with distance = %1.")
                              .arg(LastValueText()));
    else if (ratioCheckStarted)
        page->ShowMessage(
            tr("This sequence is a Geometric Progression with ratio = %1.").arg(LastValueText()));
    else
        page->ShowMessage(tr("This sequence is neither an Arithmetic Progression nor a Geometric "
                             "Progression."));
}

Tree_Object *WizardProgressionClassify::BuildDifferenceCheckLine(ProgressionRecord *record, int x,
                                                                 int y, Node_Object *earlier,
                                                                 Node_Object *later, int k,
                                                                 bool last, Node_Object *previous)
{
    // The later term comes first: 3 and 7 give 7 - 3, so a falling sequence has a negative
    // distance.
    Node_Object *difference = ProgressionTrees::Difference(Copy(later), Copy(earlier));
    return FinishCheckLine(record, QPoint(x, y), difference, false, earlier, later, k, last,
                           previous);
}

Tree_Object *WizardProgressionClassify::BuildRatioCheckLine(ProgressionRecord *record,
                                                            Node_Object *earlier,
                                                            Node_Object *later, int k, bool last,
                                                            Node_Object *previous)
{
    Node_Object *ratio =
        ProgressionTrees::Quotient(Copy(later), Copy(earlier), problem->RealArithmetic());
    return FinishCheckLine(record, QPoint(0, 0), ratio, true, earlier, later, k, last, previous);
}

// Shared end of both builders: k = 0 yields the name d1. The line must exist before the
// explanation, which takes its root as the target, and the line then holds that explanation.
Tree_Object *WizardProgressionClassify::FinishCheckLine(ProgressionRecord *record, QPoint at,
                                                        Node_Object *right, bool ratio,
                                                        Node_Object *earlier, Node_Object *later,
                                                        int k, bool last, Node_Object *previous)
{
    Tree_Object *line = NewSolutionLine(
        record, at, ProgressionTrees::NamedValue(QStringLiteral("d%1").arg(k + 1), right));
    record->laterTerm.Set(*tools, later, page);
    record->earlierTerm.Set(*tools, earlier, page);
    auto *step = new WizardProgressionClassifyExplanation(line->root);
    if (ratio)
        step->SetRatioCheckText(k, last, earlier, later, previous);
    else
        step->SetDifferenceCheckText(k, last, earlier, later, previous);
    line->explanations.emplace_back(step);
    return line;
}
