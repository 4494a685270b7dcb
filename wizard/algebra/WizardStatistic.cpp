// The statistics wizards' base: the column of data-point rows, the check of the sample, the solve
// loop, the painted and printed form, the worksheet file and the hand-over to a related topic.
#include "wizard/algebra/WizardStatistic.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/algebra/StatStepper.h"
#include "wizard/algebra/StepTools.h"
#include "wizard/algebra/ValueNodeTools.h"
#include "wizard/geometry/GeometryForm.h"

#include <QButtonGroup>
#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Lines of a finished stage stand out in the form's colour.
const QColor kFinalColour(200, 0, 0);
// The level at which a line is shown whatever the visibility level.
const int kAlwaysShownLevel = 5;

// The rows: the first stands on y 175, each next one 50 lower.
const int kFirstRowY = 175;
const int kRowSpacing = 50;
const int kBoxX = 150;
const int kAddButtonX = 300;
const int kRemoveButtonX = 440;
const int kButtonWidth = 130;
const int kButtonHeight = 25;

// Both buttons of a row are kButtonWidth wide, or as wide as the font makes
// the longer of their texts; the second keeps its place unless the first
// grew into it.
int RowButtonWidth(const QPushButton *add, const QPushButton *remove)
{
    // Hints of 150 and 170, say from a long translation, make both buttons 170 wide; hints of 90
    // and 110 leave them at 130.
    return std::max({kButtonWidth, add->sizeHint().width(), remove->sizeHint().width()});
}

int RemoveButtonX(int buttonWidth)
{
    // The gap is 440 - 300 - 130 = 10. Buttons 130 wide leave the second one at 440, while a width
    // of 170 moves it to 300 + 170 + 10 = 480.
    const int gap = kRemoveButtonX - kAddButtonX - kButtonWidth;
    return std::max(kRemoveButtonX, kAddButtonX + buttonWidth + gap);
}

// The page is this wide, with this much room after the remove buttons,
// unless what it holds reaches further.
const int kPageWidth = 600;
// This comes to 600 - (440 + 130) = 30, the margin PageWidth keeps to the right of buttons that
// have moved or grown.
const int kRoomAfterButtons = kPageWidth - (kRemoveButtonX + kButtonWidth);
// A line has this much room after it, as on any page.
const int kRoomAfterLine = 15;

} // namespace

WizardStatistic::WizardStatistic(WizardType topic, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    // The order counts: AddDataPointRow puts its buttons into the groups, so CreateButtonGroups
    // has to run before it.
    ResetResults();
    CreateButtonGroups();
    AddDataPointRow(0);
    LayoutDataPointRows();
    // The only row is still empty, so there is nothing to solve yet.
    if (page && page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(false);
}

WizardStatistic::WizardStatistic(WizardType topic, WizardData *data, Paper *page, Data *problem)
    : WizardObject(page, topic, problem)
{
    ResetResults();
    CreateButtonGroups();
    // Makes one row for each value handed over, then fills its box. The object is used up here: it
    // is deleted after reading, and the caller must not touch it again. Without data no row is
    // made.
    if (data) {
        for (int i = 0; i < data->values.size(); ++i) {
            AddDataPointRow(i);
            valueBoxes.at(i)->setText(data->values.at(i));
        }
        delete data;
    }
    LayoutDataPointRows();
    if (page && page->mainWindow)
        page->mainWindow->SetSolveActionsEnabled(false);
    // The boxes may already be filled, so the solve actions switched off above are decided anew
    // from their texts.
    Refresh();
}

WizardStatistic::~WizardStatistic()
{
    // The boxes call their wizard on every focus change, also while the
    // page that holds them is taken down: they go first.
    qDeleteAll(valueBoxes);
    // Emptied before the buttons are deleted, so that nothing called meanwhile finds pointers to
    // deleted boxes.
    valueBoxes.clear();
    qDeleteAll(addButtons);
    qDeleteAll(removeButtons);
}

void WizardStatistic::ResetResults()
{
    // Replaces the stepper and with it whatever state it had gathered, so a new solution doesn't
    // continue the old one.
    stepper = std::make_unique<StatStepper>();
}

// Returns a new line, or the last line of the problem itself when that is final already, or null
// when the stepper has nothing more. OkPressed tells the second case apart by looking for the line
// among those the problem holds.
Tree_Object *WizardStatistic::NextSolutionStep()
{
    Tree_Object *last = problem->LastLine();
    if (IsFinalStep(last)) {
        SetSolved(true);
        return last;
    }
    Tree_Object *step = NextVisibleStep();
    // A final line marks the problem as solved at once, before the caller has appended it.
    if (!step || IsFinalStep(step))
        SetSolved(true);
    return step;
}

void WizardStatistic::ShowFinalMessage()
{
    if (page)
        page->ShowError(kNoFurtherSimplification);
}

// --- Operations for the topics ---------------------------------------------------------------

NodePtrList WizardStatistic::CollectValues() const
{
    // The nodes stand in the order of the rows. OkPressed calls this only after CheckInputs has
    // passed, so no box is empty then.
    NodePtrList values;
    for (const InputBox *box : valueBoxes)
        values << StringToNode(box->text(), nullptr);
    return values;
}

void WizardStatistic::MarkFinal(Tree_Object *line)
{
    if (!line)
        return;
    // A stage's result has to be seen even if its step would be hidden. The done mark is also what
    // PaintTexts looks for when it picks the lines to paint in colour.
    line->visible = true;
    if (line->root)
        line->root->done = true;
    // The level is only raised: 3 becomes 5, while 7 stays 7.
    line->stepLevel = std::max(line->stepLevel, kAlwaysShownLevel);
}

// Makes lines until one is fit to be shown and gives that one to the caller, who then owns it. The
// result is null if the stepper has no line to give on the first pass.
Tree_Object *WizardStatistic::NextVisibleStep()
{
    // Every line made here but the answer is discarded.
    std::vector<std::unique_ptr<Tree_Object>> made;
    bool final = false;
    // With visibility switched off, a visible line doesn't stop the loop: the stepper runs on as
    // far as it can, and only the last line made is returned.
    if (problem->VisibilityLevel() == kVisibilityNone) {
        for (int pass = 0; pass < StepContext::kMaxPasses; ++pass) {
            Tree_Object *line = stepper->NextStep(problem, page);
            if (!line)
                break;
            line->Measure();
            made.emplace_back(line);
            // Two equal lines in a row mean that the stepper no longer gets anywhere. Without this
            // test the loop would go on to kMaxPasses.
            if (made.size() >= 2 && EqualTrees(made[made.size() - 2]->root, made.back()->root))
                break;
        }
        if (!made.empty())
            final = StageSettled(made.back().get());
    } else {
        // At the other levels the loop passes over hidden lines and stops at the first one that is
        // visible or ends its stage.
        for (int pass = 0; pass < StepContext::kMaxPasses; ++pass) {
            Tree_Object *line = stepper->NextStep(problem, page);
            if (!line)
                break;
            line->Measure();
            made.emplace_back(line);
            // Tested for hidden lines as well, so that the end of a stage isn't passed over;
            // MarkFinal below then makes such a line visible.
            final = StageSettled(line);
            if (final || line->visible)
                break;
        }
    }
    if (made.empty())
        return nullptr;
    // Released from made, which deletes all the other lines when the method ends.
    Tree_Object *answer = made.back().release();
    if (final)
        MarkFinal(answer);
    return answer;
}

bool WizardStatistic::StageSettled(Tree_Object *line)
{
    // The trial runs on a scratch copy of the problem, so the pass cannot
    // leave its step state behind on the problem the page shows.
    return ProblemCommands(*problem).IsFinalLine(line);
}

// --- Rows ------------------------------------------------------------------------------------

void WizardStatistic::CreateButtonGroups()
{
    // The viewport takes no focus itself, so a click beside the boxes doesn't draw it away from
    // them.
    if (page)
        page->viewport()->setFocusPolicy(Qt::NoFocus);
    // The parent deletes the groups along with itself. Without a page, the wizard takes that part.
    QObject *parent = page ? static_cast<QObject *>(page->viewport()) : this;
    addButtonGroup = new QButtonGroup(parent);
    removeButtonGroup = new QButtonGroup(parent);
    // The id sent with the signal is used as the row's index. That is why the ids have to be given
    // out again whenever a row is inserted or removed before others.
    connect(addButtonGroup, &QButtonGroup::idPressed, this, &WizardStatistic::addButtonPressed);
    connect(removeButtonGroup, &QButtonGroup::idPressed, this,
            &WizardStatistic::removeButtonPressed);
}

void WizardStatistic::AddDataPointRow(int index)
{
    // An index equal to the number of rows appends; anything outside the range is moved to the
    // nearer end.
    index = std::clamp(index, 0, static_cast<int>(valueBoxes.size()));
    QWidget *viewport = page ? page->viewport() : nullptr;
    auto *box = new InputBox(this, viewport, true);
    // Lets eventFilter see Return and Enter before the box handles them.
    box->installEventFilter(this);
    if (page && !page->IsBusy())
        box->setFocus();
    valueBoxes.insert(index, box);
    auto *add = new QPushButton(tr("Add new data point"), viewport);
    auto *remove = new QPushButton(tr("Remove this data point"), viewport);
    const int width = RowButtonWidth(add, remove);
    for (QPushButton *button : {add, remove}) {
        button->setFixedSize(width, kButtonHeight);
        button->show();
    }
    // The three lists run in parallel: position i in each belongs to row i, so a change to one has
    // to be made in all.
    addButtons.insert(index, add);
    removeButtons.insert(index, remove);
    // The new box is in the list already, so with three old rows and index 3 the size is 4 and
    // this is the end. A row put in further up shifts the later ones, whose ids and focus order
    // are then rebuilt.
    if (index == valueBoxes.size() - 1) {
        // At the end: the next ids and the end of the focus chain.
        addButtonGroup->addButton(add, index);
        removeButtonGroup->addButton(remove, index);
        AddToFocusChain(box);
        AddToFocusChain(add);
        AddToFocusChain(remove);
    } else {
        RegroupRows();
    }
}

void WizardStatistic::RegroupRows()
{
    // Kept aside because CreateButtonGroups overwrites the members with new groups.
    QButtonGroup *oldAdd = addButtonGroup;
    QButtonGroup *oldRemove = removeButtonGroup;
    for (QAbstractButton *button : addButtons)
        oldAdd->removeButton(button);
    for (QAbstractButton *button : removeButtons)
        oldRemove->removeButton(button);
    CreateButtonGroups();
    // The chain is built anew from the top, so Tab goes through box, add button and remove button
    // of a row before the next row.
    focusChain.clear();
    for (int i = 0; i < valueBoxes.size(); ++i) {
        addButtonGroup->addButton(addButtons.at(i), i);
        removeButtonGroup->addButton(removeButtons.at(i), i);
        AddToFocusChain(valueBoxes.at(i));
        AddToFocusChain(addButtons.at(i));
        AddToFocusChain(removeButtons.at(i));
    }
    // A group may be delivering the press that brought us here.
    oldAdd->deleteLater();
    oldRemove->deleteLater();
}

// Leaves the ids and the chain order of the remaining rows as they were, so the caller has to run
// RegroupRows afterwards, as both callers do.
void WizardStatistic::DropRow(int i)
{
    QWidget *widgets[] = {valueBoxes.takeAt(i), addButtons.takeAt(i), removeButtons.takeAt(i)};
    for (QWidget *widget : widgets) {
        // The widget lives on until the event loop deletes it, so it is taken out of the focus
        // chain and hidden right away.
        RemoveFromFocusChain(widget);
        widget->hide();
        // The pressed button is still delivering its press.
        widget->deleteLater();
    }
}

void WizardStatistic::LayoutDataPointRows()
{
    // A single row can't be removed, so its button is hidden; it comes back as soon as there is a
    // second row. After a removal another row may have become the first, so this is set on every
    // layout.
    if (!removeButtons.isEmpty())
        removeButtons.first()->setVisible(removeButtons.size() > 1);
    int y = kFirstRowY;
    for (int i = 0; i < valueBoxes.size(); ++i) {
        if (page) {
            // y is the bottom edge of the row: each widget is placed by its own height above it,
            // so box and buttons line up below whatever their heights. The rows end at 175, 225,
            // 275 and so on.
            page->AddChild(valueBoxes.at(i), kBoxX, y - valueBoxes.at(i)->height());
            page->AddChild(addButtons.at(i), kAddButtonX, y - addButtons.at(i)->height());
            page->AddChild(removeButtons.at(i), RemoveButtonX(addButtons.at(i)->width()),
                           y - removeButtons.at(i)->height());
        }
        y += kRowSpacing;
    }
    // y is now one row beyond the last. Three rows give y = 325 and a page height of 525.
    if (page)
        page->ResizeContents(PageWidth(), y + 200);
}

int WizardStatistic::PageWidth() const
{
    int width = kPageWidth;
    // isHidden is true only for a button hidden on purpose. A button whose page isn't on the
    // screen yet still counts, which isVisible would miss. A button at 480 that is 170 wide asks
    // for 480 + 170 + 30 = 680.
    for (const QAbstractButton *button : removeButtons)
        if (page && !button->isHidden())
            width =
                std::max(width, page->ChildPos(button).x() + button->width() + kRoomAfterButtons);
    // Hidden lines are left out, so a long intermediate line that isn't shown doesn't widen the
    // page.
    for (const auto &line : problem->lines)
        if (line->visible)
            width = std::max(width, line->size.x + line->size.width + kRoomAfterLine);
    return width;
}

void WizardStatistic::addButtonPressed(int i)
{
    // A solution belongs to the sample it was made from. If there is one, the user is asked first,
    // and a no leaves rows and solution as they are.
    if (problem->LastIndex() >= 0 && !AllowSolutionChange())
        return;
    // The new row goes directly below the one whose button was pressed.
    AddDataPointRow(i + 1);
    LayoutDataPointRows();
    Refresh();
    if (page)
        page->UpdateContents();
}

void WizardStatistic::removeButtonPressed(int i)
{
    // Ids that fit no row are ignored, and the last remaining row is kept, because the form needs
    // at least one box.
    if (i < 0 || i >= valueBoxes.size() || valueBoxes.size() < 2)
        return;
    if (problem->LastIndex() >= 0 && !AllowSolutionChange())
        return;
    // The row has to be gone before RegroupRows numbers the rest, and the layout then closes the
    // gap.
    DropRow(i);
    RegroupRows();
    LayoutDataPointRows();
    if (page)
        page->UpdateContents();
    Refresh();
    // The focus goes to the row above the removed one; if the first was removed, to the row that
    // is first now.
    FocusRow(std::max(0, i - 1));
}

bool WizardStatistic::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return WizardObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // An object that is no InputBox casts to null, which isn't in the list, so row is -1 and the
    // event goes on to the base class.
    const int row = valueBoxes.indexOf(dynamic_cast<InputBox *>(watched));
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || row < 0)
        return WizardObject::eventFilter(watched, event);
    // An empty box keeps the focus: the value still has to come.
    if (valueBoxes.at(row)->text().isEmpty())
        return true;
    // Return moves down a row and on the last row adds a new one, so a whole sample can be typed
    // without the mouse. With a solution on the page the new row still needs the user's consent.
    if (row + 1 < valueBoxes.size())
        FocusRow(row + 1);
    else
        addButtonPressed(row);
    // Reports the key as handled, so the box doesn't get it too.
    return true;
}

void WizardStatistic::FocusRow(int i)
{
    // An index outside the rows is ignored.
    if (i >= 0 && i < valueBoxes.size())
        GeometryForm::FocusBox(this, valueBoxes.at(i));
}

bool WizardStatistic::CheckInputs()
{
    // A single row is refused for its count even while empty: more values
    // are what the user has to add first.
    if (valueBoxes.size() < 2) {
        // The boxes are opened for input again, since the user has to add a value before solving
        // can go on.
        inputsEditable = true;
        if (page && !page->IsBusy())
            page->ShowMessage(tr("The sample must have at least 2 values."));
        FocusRow(0);
        return false;
    }
    // Empty boxes are refused before the values are checked, beginning with the topmost one.
    for (InputBox *box : valueBoxes)
        if (box->text().isEmpty())
            return GeometryForm::Refuse(this, kFillAllBoxes, box);
    // A value such as 5/0 stands for no number.
    return GeometryForm::CheckFinite(this, valueBoxes);
}

// --- The page's calls --------------------------------------------------------------------------

void WizardStatistic::PaintTexts(QPainter *painter)
{
    painter->save();
    painter->setPen(kFinalColour);
    QFont font(QStringLiteral("Arial"), 16);
    font.setBold(true);
    painter->setFont(font);
    const QString title = Title();
    painter->drawText(TitlePosition(title, QFontMetrics(font)), title);
    DrawIndexedName(tr("Enter the sample values:",
                       "NOTE: 'Enter' is in imperative mood, and should be translated "
                       "accordingly."),
                    0, painter, QPoint(100, 125));
    // The numbers stand 6 above the bottom edge of their row: 169 beside the row that ends at 175.
    // Both move on by kRowSpacing and have to stay in step.
    for (int i = 0; i < valueBoxes.size(); ++i)
        DrawIndexedName(tr("%1.").arg(i + 1), 0, painter, QPoint(100, 169 + kRowSpacing * i));
    painter->restore();
    for (const auto &line : problem->lines)
        if (line->visible && line->root && line->root->done)
            PaintStepInColor(page, line.get(), painter, kFinalColour);
}

void WizardStatistic::Refresh()
{
    GeometryForm::UpdateSolveActions(this, GeometryForm::AllFilled(valueBoxes));
}

// One press does one thing: the first builds the opening line from the sample, each later one
// appends a step, and once the problem is solved it only shows the closing message. The inputs are
// checked on every press.
void WizardStatistic::OkPressed()
{
    if (!CheckInputs())
        return;
    if (problem->LastIndex() < 0) {
        // The first line stands 100 below the last row: with three rows the last one ends at 275
        // and the line is placed at 225 + 150 = 375.
        const int n = valueBoxes.size();
        Tree_Object *line =
            BuildFirstStep(page ? page->leftMargin : 0, 225 + 50 * n, CollectValues());
        if (!line)
            return;
        problem->AppendLine(line, true);
        ShowLastStep();
        return;
    }
    if (problem->CheckMode()) {
        ShowFinalMessage();
        return;
    }
    Tree_Object *line = NextSolutionStep();
    // The problem owns its lines, so one it already holds must not be appended again, or it would
    // have two owners.
    const bool held = std::any_of(problem->lines.begin(), problem->lines.end(),
                                  [line](const auto &owned) { return owned.get() == line; });
    if (!line || held) {
        // Nothing new: the solution was already at its end.
        SetSolved(true);
        ShowFinalMessage();
        return;
    }
    // Placed before it is appended, while LastLine is still the line above it.
    if (page)
        page->PlaceBelow(problem->LastLine(), line);
    problem->AppendLine(line, true);
    ShowLastStep();
}

void WizardStatistic::ShowLastStep()
{
    Tree_Object *last = problem->LastLine();
    if (!page || !last)
        return;
    page->UpdateProblem(last);
    // The line's baseline is where it stands on the page already.
    page->ResizeContents(PageWidth(), last->size.baseline + last->size.descent + 200);
    page->UpdateContents();
}

// Presses OK until the problem is solved. If there is still no line after a press, the inputs were
// refused or no first line came about, and another round would only repeat that. kMaxPasses bounds
// the loop if no end is reached.
void WizardStatistic::SimplifyAll()
{
    for (int round = 0; round < StepContext::kMaxPasses; ++round) {
        OkPressed();
        if (problem->LastIndex() < 0 || problem->CheckMode())
            return;
    }
}

void WizardStatistic::SimplifyStep(Tree_Object *&step, StepContext *context)
{
    SimplifyRightSide(step, context, problem->RealArithmetic());
}

bool WizardStatistic::ConfirmClearSteps()
{
    // The base class decides first; if it says no, lines, stepper and inputs stay untouched.
    if (!WizardObject::ConfirmClearSteps())
        return false;
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    ResetResults();
    Refresh();
    if (page)
        page->UpdateContents();
    return true;
}

void WizardStatistic::WriteXml(QDomDocument &document, QDomElement &element)
{
    ProblemXml::WriteSolved(*problem, page && page->SolveMode(), document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement values = document.createElement(QStringLiteral("values"));
    for (int i = 0; i < valueBoxes.size(); ++i) {
        QDomElement value = document.createElement(QStringLiteral("element%1").arg(i + 1));
        // An empty box still writes its element, only without text. The numbering stays unbroken,
        // and ReadXml puts each value back into its own row.
        if (!valueBoxes.at(i)->text().isEmpty())
            value.appendChild(document.createTextNode(valueBoxes.at(i)->text()));
        values.appendChild(value);
    }
    element.appendChild(values);
    WriteCount(document, element, static_cast<int>(problem->lines.size()));
}

void WizardStatistic::ReadXml(const QDomElement &element)
{
    if (page)
        page->setFocus();
    for (QDomElement values = element.firstChildElement(QStringLiteral("values")); !values.isNull();
         values = values.nextSiblingElement(QStringLiteral("values"))) {
        // k counts all child nodes, and a child is read only if the number in its name is its
        // position: element3 has to be the third child. Any other node is skipped but uses up its
        // number.
        int k = 1;
        for (QDomNode child = values.firstChild(); !child.isNull();
             child = child.nextSibling(), ++k) {
            if (!child.isElement() || child.nodeName() != QStringLiteral("element%1").arg(k))
                continue;
            // The first row normally exists already, so element1 only fills it, and each later
            // element adds a row of its own.
            if (k > 1)
                AddDataPointRow(k - 1);
            const int row = std::min(k - 1, static_cast<int>(valueBoxes.size()) - 1);
            if (row >= 0)
                valueBoxes.at(row)->setText(child.toElement().text());
        }
    }
    LayoutDataPointRows();
    Refresh();
    if (page)
        page->UpdateContents();
}

bool WizardStatistic::ExplanationNeeded()
{
    const int current = problem->currentIndex;
    if (current == 0)
        return true;
    return current < 1 || current > problem->LastIndex() ||
           IsFinalStep(problem->lines[static_cast<size_t>(current - 1)].get());
}

bool WizardStatistic::StepChangeRequest(Tree_Object *, int)
{
    // Refuses any change, with a message if there is a page.
    if (page)
        page->ShowError(kStepCannotBeEdited);
    return false;
}

void WizardStatistic::PrintWithoutExplanation(QPainter &painter, QPrinter &printer, int pageWidth)
{
    painter.save();
    painter.setPen(GeometryForm::PrintColour(printer));
    DrawWrappedText(&painter, pageWidth, Title());
    DrawIndexedName(tr("Enter the sample values:",
                       "NOTE: 'Enter' is in imperative mood, and should be translated "
                       "accordingly."),
                    0, &painter, QPoint(100, 125));
    for (int i = 0; i < valueBoxes.size(); ++i) {
        // The printed rows start at 195, lower than the 169 used on the page, with the same
        // spacing. The values are drawn as text where the boxes would stand.
        const int y = 195 + kRowSpacing * i;
        DrawIndexedName(tr("%1.").arg(i + 1), 0, &painter, QPoint(100, y));
        painter.drawText(QPoint(kBoxX, y), valueBoxes.at(i)->text());
    }
    painter.restore();
}

void WizardStatistic::PrintFirstExplanation(int &pageCounter, QPainter &painter, QPrinter &printer,
                                            PrintSetup &setup)
{
    GeometryForm::PrintFirstLineExplanation(this, 100 * static_cast<int>(valueBoxes.size()),
                                            pageCounter, painter, printer, setup);
}

bool WizardStatistic::CanReuseData(WizardType target)
{
    // Both ends count, and this wizard's own topic has to lie in the range as well as the target.
    // A topic numbered outside it can't take over a sample until the range is changed.
    const auto statistic = [](int t) { return t >= 63 && t <= 69; };
    if (!statistic(topic) || !statistic(target))
        return false;
    // One filled box is enough for the sample to be worth handing over.
    return std::any_of(valueBoxes.begin(), valueBoxes.end(),
                       [](const InputBox *box) { return !box->text().isEmpty(); });
}

// The caller receives the object; the constructor that takes a WizardData reads the values back in
// the same order and deletes it.
WizardData *WizardStatistic::CreateWizardData()
{
    auto *data = new WizardData(topic);
    for (const InputBox *box : valueBoxes)
        WizardData::AddValue(data, box->text());
    return data;
}

void WizardStatistic::SetSolved(bool solved)
{
    // Being solved is kept as the problem's check mode, which OkPressed and SimplifyAll read to
    // know when to stop. Taking it back also opens the boxes for input, while setting it leaves
    // them as they are.
    problem->SetCheckMode(solved);
    if (!solved)
        inputsEditable = true;
}

void WizardStatistic::ClearWorksheet()
{
    ConfirmClearSteps();
    if (valueBoxes.isEmpty())
        AddDataPointRow(0);
    // Drops rows from the end, so that the first one remains and no position shifts during the
    // loop.
    while (valueBoxes.size() > 1)
        DropRow(valueBoxes.size() - 1);
    valueBoxes.first()->clear();
    FocusRow(0);
    addButtons.first()->show();
    // DropRow doesn't renew ids or chain, so this has to follow before the form is used again.
    RegroupRows();
    LayoutDataPointRows();
    Refresh();
    if (page)
        page->UpdateContents();
}

bool WizardStatistic::DropLinesIfAgreed(int question)
{
    // A no changes nothing, and the false tells the caller to give up its own change too.
    if (!Paper::AskYesNo(page, question))
        return false;
    // The explanation is closed while the lines it may refer to still exist.
    if (page)
        page->CloseExplanation();
    problem->RemoveLinesFrom(0);
    SetSolved(false);
    ResetResults();
    if (page) {
        page->ResizeContents(page->ContentsWidth(), 100);
        page->UpdateContents();
    }
    return true;
}

bool WizardStatistic::ChangeVisibility()
{
    // Lines already made were chosen for the old visibility level, so they have to go before
    // another one applies.
    return DropLinesIfAgreed(kVisibilityResolve);
}

bool WizardStatistic::AllowSolutionChange()
{
    // Adding and removing a row both ask through here, and only when the problem has lines.
    return DropLinesIfAgreed(kLoseOldProblem);
}

void WizardStatistic::SolutionDiscardedByInput()
{
    // The solution is no longer finished: marked where every clearing marks it.
    SetSolved(false);
    // Only the solved mark and the stepper are reset here; the problem's lines are not removed by
    // this method.
    ResetResults();
}
