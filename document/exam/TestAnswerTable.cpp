// The multiple-choice part of a problem page: lettered answer cells, their controls, the grid and
// answer generation.
#include "document/exam/TestAnswerTable.h"

#include "app/MessageCodes.h"
#include "app/PackageValues.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "document/exam/AnswerGenerator.h"
#include "document/exam/AnswerGraphPreparation.h"
#include "document/exam/AnswerNotation.h"
#include "document/exam/AnswerRandom.h"
#include "document/exam/MQCheckBox.h"
#include "document/exam/MQToolButton.h"
#include "expr/Data.h"
#include "expr/LineStyle.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/predicates/NodeKinds.h"
#include "expr/predicates/SetAnswers.h"
#include "expr/predicates/SolvedForm.h"
#include "graph/GraphData.h"
#include "graph/Plot.h"
#include "problem/ProblemCommands.h"
#include "simplify/StepContext.h"
#include "simplify/TreeHelpers.h"
#include "solve/AnswerRewrites.h"
#include "solve/StepPass.h"
#include "ui/EmbeddedImages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace {

constexpr int kPictureSide = 150;
// Offsets within a cell, in pixels: the header fill ends at 22, the rule under it is drawn at 23,
// and the answer's baseline is reckoned from 28.
constexpr int kHeaderBottom = 22;
constexpr int kLineBelowHeader = 28;

QString Text(const char *text)
{
    return QCoreApplication::translate("TestAnswerTable", text);
}

// The viewport is the button's parent and so deletes it. The position 0, 0 is provisional; Layout
// moves the button to its place.
QPushButton *TableButton(Paper *page, const QString &text, int width)
{
    auto *button = new QPushButton(text, page->viewport());
    button->setFixedSize(width, 25);
    page->AddChild(button, 0, 0);
    button->show();
    return button;
}

// A box in a cell's header band: a small face, so that the band's 22
// pixels and a third of the table's width hold it beside the others, and
// never narrower than its label, which must show whole.
void SizeHeaderBox(QAbstractButton *box, int width)
{
    // The font comes first because the size hints asked for below depend on it.
    box->setFont(QFont(QStringLiteral("Arial"), 8));
    box->setMaximumSize(std::max(width, box->sizeHint().width()), 20);
    box->resize(box->maximumWidth(), std::min(box->sizeHint().height(), 20));
}

// Both colour roles are set because widgets differ in which one they paint their background with.
// Without the automatic fill the colour of the header band would not show behind the box.
void SetEraseColor(QWidget *widget, const QColor &colour)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// A student's choice box as the page shows it, drawn with its top-left
// corner at the point: ticked when chosen. Paper takes no input, so the box
// is drawn as one that could be ticked.
void PaintChoiceBox(QPainter *painter, const QAbstractButton *box, const QPoint &at)
{
    // The option starts from the widget's real state. Focus, hover and pressed are then removed,
    // so that the mouse or keyboard on screen leaves no trace on paper.
    QStyleOptionButton option;
    option.initFrom(box);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.state |= QStyle::State_Enabled;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    // Fixed black on white keeps the colours of a dark desktop theme off the paper.
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    option.rect = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    option.rect.translate(at);
    box->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, painter, box);
}

// Images that are not embedded are skipped. If none is found the icon is null, and AddRow shows an
// "x" instead.
QIcon RemoveIcon()
{
    QIcon icon;
    const struct
    {
        const char *name;
        QIcon::Mode mode;
    } images[] = {{"button-XN.png", QIcon::Normal},
                  {"button-XD.png", QIcon::Disabled},
                  {"button-XA.png", QIcon::Active}};
    for (const auto &image : images) {
        const QString name = QString::fromLatin1(image.name);
        if (HasEmbeddedImage(name))
            icon.addPixmap(QPixmap::fromImage(EmbeddedImage(name)), image.mode, QIcon::Off);
    }
    return icon;
}

// x ∈ {a}, or x ∈ (a, b) with b above a.
bool IsPointOrIntervalAnswer(Node_Object *tree)
{
    if (!IsType(tree, NodeType::Multiply) || !tree->firstChild ||
        !IsType(tree->lastChild, NodeType::Parenthesis))
        return false;
    Node_Object *bracket = tree->lastChild;
    Node_Object *content = bracket->firstChild;
    // A single value has no children and counts as one part. A pair counts its comma too, so (1,
    // 4) has three parts and passes because 4 > 1, while (4, 1) fails.
    const int parts = content ? (content->childCount > 0 ? content->childCount : 1) : 0;
    if (IsSetBraces(bracket) && parts == 1)
        return true;
    if (parts < 2)
        return false;
    return content->lastChild->EvaluateSigned(QString(), 0.0) >
           content->firstChild->EvaluateSigned(QString(), 0.0);
}

// Graph passes on the answer until the problem finds it in graphable form
// or a pass changes nothing; tree follows the result. False when a pass
// left graph mode: the answer has no graph then.
bool GraphUntilGraphable(Data *problem, Node_Object *&tree)
{
    StepContext context(problem, true, problem->RealArithmetic(), &RunStepPass);
    context.explain = false;
    // The passes work on a line, so the tree is lent to a temporary one and its nodes are given
    // that line as their owner.
    Tree_Object line(0, 0, nullptr, nullptr, tree);
    Node_Object::SetOwnerRecursive(&line, tree);
    // Set so that the first round is not taken for a pass that changed nothing. The form is tested
    // before each pass, so an answer that is graphable already goes through unaltered.
    context.changed = true;
    StepContext::RepeatPasses(
        *problem,
        [&]() {
            if (!line.root || !context.changed || !context.graph ||
                ProblemCommands(*problem).IsGraphableForm(line.root))
                return false;
            line.root = RunStepPass(context, line.root);
            return true;
        },
        [&]() -> const Node_Object * { return line.root; });
    tree = line.root;
    // The line ends with this function. It has to let go of the tree, and the nodes must forget it
    // as owner, or they would point to a line that no longer exists.
    line.root = nullptr;
    if (tree)
        Node_Object::ClearOwnerRecursive(tree);
    return tree && context.graph;
}

// The generator works with a scratch Data that does not carry these choices, so they are handed
// over separately.
AnswerSettings SettingsOf(const Data *problem)
{
    AnswerSettings settings;
    settings.realArithmetic = problem->UserSettings().realArithmetic;
    settings.quadraticMethod = problem->UserSettings().quadraticMethod;
    settings.systemMethod = problem->UserSettings().systemMethod;
    settings.intervalNotation = problem->UsesIntervalNotation();
    settings.angleUnit = problem->UserSettings().angleUnit;
    return settings;
}

// A null tree gives null; otherwise the caller owns the copy.
Node_Object *Copy(const Node_Object *tree)
{
    return tree ? DetachedCopy(tree) : nullptr;
}

} // namespace

// The first answer line is the number of lines present at this moment, so the question must be in
// place before the table is made. With one question line it is 1, and cell 2 is lines[3]. This
// offset stays fixed, so no line may later be inserted before the answers.
TestAnswerTable::TestAnswerTable(Data *problem, Paper *page, bool editable, bool enabled)
    : editable(editable), enabled(enabled), firstAnswerLine(int(problem->lines.size())),
      problem(problem), page(page)
{
    // Exclusiveness works for the teacher's radio buttons, which join this group in AddRow. The
    // student's check boxes do not join it; checkAnswer keeps them to one choice.
    group.setExclusive(true);
    if (!editable)
        return;
    addButton = TableButton(page, Text("Add answer"), 80);
    connect(addButton, &QPushButton::clicked, this, &TestAnswerTable::addAnswerSlot);
    // The two generate buttons stay null when the package switches SolveAll off, as a student
    // feature file of level NoFinalSolution does. Layout allows for their absence.
    if (PackageValues()[QStringLiteral("action/SolveAll")].toBool()) {
        generateAlgebraicButton = TableButton(page, Text("Generate algebraic answers"), 200);
        generateGraphicButton = TableButton(page, Text("Generate graphical answers"), 200);
        connect(generateAlgebraicButton, &QPushButton::clicked, this,
                &TestAnswerTable::fillAlgebraicAnswers);
        connect(generateGraphicButton, &QPushButton::clicked, this,
                &TestAnswerTable::fillGraphicAnswers);
    }
}

TestAnswerTable::~TestAnswerTable()
{
    // This copy is the tree the table owns itself; the answers hang in the problem's lines.
    Node_Object::DeleteSubtree(savedQuestion);
}

// --- Rows --------------------------------------------------------------------

void TestAnswerTable::AddAnswer()
{
    // The line is appended together with the row, because Layout and Paint look up a line for each
    // row. AddRow alone adds no line and suits answers whose lines exist already.
    MarkChanged();
    problem->AppendLine(new Tree_Object(0, 0, page->style, page, nullptr), false);
    AddRow();
}

// Each row adds one entry to every list that its mode uses, and the position in those lists is the
// cell number. A list left out here would shift all later cells. The boxes for Graph and Keep and
// the remove button exist for the teacher only.
void TestAnswerTable::AddRow()
{
    ++rowCount;
    QWidget *viewport = page->viewport();
    if (editable) {
        // The button is given the list it joins, and its clicked signal carries the number that
        // deleteAnswerSlot takes for the cell.
        auto *remove = new MQToolButton(&removeButtons, viewport);
        page->AddChild(remove, 0, 0);
        remove->setMaximumSize(20, 20);
        remove->setAutoRaise(true);
        const QIcon icon = RemoveIcon();
        if (icon.isNull())
            remove->setText(QStringLiteral("x"));
        else
            remove->setIcon(icon);
        remove->setToolTip(Text("remove answer"));
        connect(remove, qOverload<int>(&MQToolButton::clicked), this,
                &TestAnswerTable::deleteAnswerSlot);
        removeButtons.push_back(remove);
        remove->show();
    }
    QAbstractButton *choice = nullptr;
    if (editable) {
        choice = new QRadioButton(viewport);
        group.addButton(choice);
    } else {
        auto *box = new MQCheckBox(&selectButtons, QString(), viewport);
        connect(box, qOverload<int, bool>(&MQCheckBox::setChecked), this,
                &TestAnswerTable::checkAnswer);
        choice = box;
    }
    if (editable) {
        auto *graph = new MQCheckBox(&graphBoxes, Text("Graph"), viewport);
        connect(graph, qOverload<int, bool>(&MQCheckBox::setChecked), this,
                &TestAnswerTable::checkGraphAnswer);
        page->AddChild(graph, 0, 0);
        SizeHeaderBox(graph, 60);
        SetEraseColor(graph, Qt::white);
        // The Graph box stays disabled until BringIntoGraphForm has found a graph for the answer.
        graph->setEnabled(false);
        graph->setToolTip(Text("graph the answer"));
        graphBoxes.push_back(graph);
        graph->show();
        auto *keep = new MQCheckBox(&keepBoxes, Text("Keep answer"), viewport);
        connect(keep, qOverload<int, bool>(&MQCheckBox::setChecked), this,
                &TestAnswerTable::checkKeepAnswer);
        page->AddChild(keep, 0, 0);
        SizeHeaderBox(keep, 90);
        SetEraseColor(keep, Qt::white);
        keep->setToolTip(Text("keep the current value in the cell"));
        keepBoxes.push_back(keep);
        keep->show();
    }
    page->AddChild(choice, 0, 0);
    choice->setMaximumSize(40, 20);
    SetEraseColor(choice, Qt::white);
    choice->show();
    // The header colour depends on the choice, so a click has to repaint the table.
    connect(choice, &QAbstractButton::clicked, viewport, qOverload<>(&QWidget::update));
    //: NOTE: 'Select' is in imperative mood, and should be translated accordingly.
    choice->setToolTip(QCoreApplication::translate("TestAnswerTable", "select the correct answer"));
    selectButtons.push_back(choice);
    choice->setEnabled(enabled);
    // A new cell has no picture, prefers the number line, has not had that preference changed by
    // the teacher and is not kept.
    graphPictures.push_back(nullptr);
    numberLine.push_back(true);
    numberLineChanged.push_back(false);
    keepValue.push_back(false);
}

// Widgets, flags and the problem's line go together, so that cell numbers and line numbers keep
// matching.
void TestAnswerTable::RemoveRow(int i)
{
    if (i < 0 || i >= rowCount)
        return;
    const auto take = [i](std::vector<QAbstractButton *> &list) {
        if (i < int(list.size())) {
            delete list[i];
            list.erase(list.begin() + i);
        }
    };
    if (editable) {
        take(removeButtons);
        take(graphBoxes);
        take(keepBoxes);
    }
    take(selectButtons);
    graphPictures.erase(graphPictures.begin() + i);
    numberLine.erase(numberLine.begin() + i);
    numberLineChanged.erase(numberLineChanged.begin() + i);
    keepValue.erase(keepValue.begin() + i);
    const int lineIndex = firstAnswerLine + i;
    if (lineIndex < int(problem->lines.size())) {
        // Undo is cleared because the lines after this one move up and their numbers change.
        problem->ClearUndo();
        problem->lines.erase(problem->lines.begin() + lineIndex);
        if (problem->currentIndex == lineIndex)
            problem->currentIndex = -1;
        else if (problem->currentIndex > lineIndex)
            --problem->currentIndex;
    }
    --rowCount;
}

// --- Layout and painting ---------------------------------------------------------

int TestAnswerTable::GridTop() const
{
    // The teacher's row of buttons lies above the grid with a gap of 2 pixels. A student's table
    // has no buttons and its grid starts at y. Height adds the same amount, so the two must be
    // changed together.
    return y + (addButton ? addButton->height() + 2 : 0);
}

// Works in two rounds: all answers are measured and the grid computes its columns, row heights and
// baselines from them, then lines and boxes are moved to their places. It must run after a change
// of rows, answers or pictures, since Paint and LineAt read the grid it computed.
void TestAnswerTable::Layout()
{
    std::vector<AnswerCellSize> cells;
    for (int i = 0; i < rowCount; ++i) {
        Tree_Object *line = problem->lines[size_t(firstAnswerLine + i)].get();
        if (line->style)
            line->Measure();
        // The grid has to know of a picture as well, because a cell with one needs room for it
        // whatever the size of the formula.
        cells.push_back({line->rect.width(), line->rect.height(), line->ascent,
                         graphPictures[size_t(i)] != nullptr});
    }
    grid.Compute(cells);
    if (addButton) {
        page->MoveChild(addButton, x, y);
        QWidget *previous = addButton;
        for (QPushButton *button : {generateAlgebraicButton, generateGraphicButton}) {
            // A missing button is passed over and the next one follows the last that was placed.
            if (!button)
                continue;
            const QPoint at = page->ChildPos(previous);
            page->MoveChild(button, at.x() + previous->width() + 1, at.y());
            previous = button;
        }
    }
    int top = GridTop();
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 0; c < grid.columns; ++c) {
            // Cells run row by row: with 2 columns, row 1 and column 0 is cell 2. The last row may
            // be short, hence the break.
            const int k = r * grid.columns + c;
            if (k >= rowCount)
                break;
            const int left = x + c * grid.cellWidth;
            Tree_Object *line = problem->lines[size_t(firstAnswerLine + k)].get();
            // Each answer is centred in its cell. All answers of a row share the row's baseline,
            // so a tall fraction and a plain number stand on one line.
            line->MoveTo(left + (grid.cellWidth - line->rect.width()) / 2,
                         top + grid.rowBaselines[size_t(r)] + kLineBelowHeader);
            page->MoveChild(selectButtons[size_t(k)], left + 20, top + 1);
            if (editable) {
                QWidget *keep = keepBoxes[size_t(k)];
                QWidget *graph = graphBoxes[size_t(k)];
                QWidget *remove = removeButtons[size_t(k)];
                // Keep sits in the middle of the header, while Graph and the remove button are
                // measured from the right edge. The choice at the left leaves 20 pixels for the
                // letter.
                page->MoveChild(keep, left + grid.cellWidth / 2 - keep->width() / 2, top + 1);
                page->MoveChild(graph, left + grid.cellWidth - graph->width() - remove->width(),
                                top + 1);
                page->MoveChild(remove, left + grid.cellWidth - remove->width() - 1, top + 1);
            }
        }
        top += grid.rowHeights[size_t(r)];
    }
}

int TestAnswerTable::Height() const
{
    return grid.Height() + (addButton ? addButton->height() + 2 : 0);
}

// Draws the frame, headers, letters, pictures and chosen marks; the formulas are not drawn here.
// Coordinates count from the grid's top-left corner after the translation, and t starts at -1, so
// that the upper border lies just above the first row.
void TestAnswerTable::Paint(QPainter *painter, bool printing)
{
    const int top0 = GridTop();
    painter->save();
    painter->translate(x, top0);
    painter->setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int width = grid.cellWidth;
    if (rowCount > 0)
        painter->drawLine(0, -1, width * std::min(grid.columns, rowCount), -1);
    int t = -1;
    int k = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        const int h = grid.rowHeights[size_t(r)];
        // Borders of a short last row reach only as far as its cells: 5 answers in 2 columns leave
        // one cell in the third row.
        const int inRow = std::min(grid.columns, rowCount - k);
        painter->drawLine(0, t, 0, t + h + 1);
        painter->drawLine(0, t + h, inRow * width, t + h);
        for (int c = 0; c < inRow; ++c, ++k) {
            const int l = c * width;
            Tree_Object *line = problem->lines[size_t(firstAnswerLine + k)].get();
            // A chosen cell has a greenish header and the others a reddish one; paper stays white.
            // The boxes in the header get the same colour below, so that they do not stand out
            // from it.
            const QColor header = printing             ? QColor(Qt::white)
                                  : IsAnswerChecked(k) ? QColor(238, 255, 238)
                                                       : QColor(255, 238, 238);
            if (!printing) {
                painter->fillRect(
                    QRect(QPoint(l + 1, t + 1), QPoint(l + width - 1, t + kHeaderBottom)), header);
                // The highlight marks the answer being typed, so it needs the page itself to have
                // the focus and the formula to be showing.
                if (page->focusWidget() == page && line->visible &&
                    problem->CurrentLine() == line && page->style)
                    painter->fillRect(
                        QRect(QPoint(l + 1, t + 23), QPoint(l + width - 1, t + h - 2)),
                        page->style->ColorEntry(4));
            }
            SetEraseColor(selectButtons[size_t(k)], header);
            if (editable) {
                SetEraseColor(graphBoxes[size_t(k)], header);
                SetEraseColor(removeButtons[size_t(k)], header);
                SetEraseColor(keepBoxes[size_t(k)], header);
            }
            painter->drawLine(l, t + 23, l + width, t + 23);
            painter->drawLine(l + width, t, l + width, t + h + 1);
            painter->drawText(l + 5, t + 16, AnswerNotation::Letter(k) + QStringLiteral(")"));
            const QPixmap *picture = graphPictures[size_t(k)].get();
            // A picture can exist while the formula is shown, because it is made before the
            // teacher ticks Graph. The line's visibility decides between the two.
            if (picture && !line->visible)
                painter->drawPixmap(l + (width - picture->width()) / 2 + 1,
                                    t + (h - picture->height() - 25) / 2 + 24, *picture);
            // The boxes are widgets, which no printer sees: a student's
            // exam on paper shows what was chosen. The teacher's marks of
            // the correct answers stay off the paper.
            if (printing && !editable) {
                const QAbstractButton *box = selectButtons[size_t(k)];
                // ChildPos is in page coordinates, while the painter has been moved to the grid's
                // corner, so that corner is subtracted.
                PaintChoiceBox(painter, box, page->ChildPos(box) - QPoint(x, top0));
            }
        }
        t += h;
    }
    painter->restore();
    if (!editable)
        return;
    // A Keep box holds only a complete answer that is not the correct one.
    for (int i = 0; i < rowCount; ++i) {
        auto *keep = static_cast<MQCheckBox *>(keepBoxes[size_t(i)]);
        const Tree_Object *line = problem->lines[size_t(firstAnswerLine + i)].get();
        if (Node_Object::IsComplete(line->root) && !IsAnswerChecked(i)) {
            keep->setEnabled(true);
        } else {
            // Unticked before it is disabled, so that no box the teacher cannot reach stays
            // ticked.
            if (keep->isChecked())
                keep->setChecked(false);
            keep->setEnabled(false);
        }
    }
}

int TestAnswerTable::LineAt(QPoint point) const
{
    int top = GridTop();
    for (int r = 0; r < grid.RowCount(); ++r) {
        const int h = grid.rowHeights[size_t(r)];
        if (top <= point.y() && point.y() < top + h) {
            // The width is tested before it divides. The left edge needs its own test, because
            // integer division rounds a small negative distance to column 0.
            if (grid.cellWidth <= 0 || point.x() < x)
                return -1;
            const int column = (point.x() - x) / grid.cellWidth;
            const int k = r * grid.columns + column;
            return column < grid.columns && k < rowCount ? firstAnswerLine + k : -1;
        }
        top += h;
    }
    return -1;
}

// --- Queries and setters -------------------------------------------------------

bool TestAnswerTable::IsAnswerChecked(int i) const
{
    return i >= 0 && i < rowCount && selectButtons[size_t(i)]->isChecked();
}

void TestAnswerTable::SetAnswerChecked(int i)
{
    if (i < 0 || i >= rowCount)
        return;
    // setChecked is not virtual in Qt, so the cast is needed to reach the check box's own version.
    if (editable)
        selectButtons[size_t(i)]->setChecked(true);
    else
        static_cast<MQCheckBox *>(selectButtons[size_t(i)])->setChecked(true);
}

int TestAnswerTable::CheckedAnswer() const
{
    for (int i = 0; i < rowCount; ++i) {
        if (IsAnswerChecked(i))
            return i;
    }
    return -1;
}

bool TestAnswerTable::HasGraphPicture(int i) const
{
    return i >= 0 && i < rowCount && graphPictures[size_t(i)] != nullptr;
}

bool TestAnswerTable::IsGraphChecked(int i) const
{
    // A student's table has no Graph boxes, so editable must be tested before the list is read.
    return editable && i >= 0 && i < rowCount && graphBoxes[size_t(i)]->isChecked();
}

void TestAnswerTable::AnswerEdited(int lineIndex)
{
    if (!editable)
        return;
    const int answer = lineIndex - firstAnswerLine;
    if (lineIndex > 0 && answer < rowCount && answer >= 0 &&
        selectButtons[size_t(answer)]->isEnabled())
        return;
    const int correct = CheckedAnswer();
    for (QAbstractButton *choice : selectButtons)
        choice->setEnabled(true);
    if (correct >= 0 && (lineIndex == 0 || correct == answer)) {
        // A radio button of an exclusive group cannot be unchecked by itself.
        group.setExclusive(false);
        selectButtons[size_t(correct)]->setChecked(false);
        group.setExclusive(true);
    }
    if (lineIndex > 0 && answer >= 0 && answer < rowCount) {
        // The picture and the permission to graph belong to the answer before the edit.
        graphBoxes[size_t(answer)]->setEnabled(false);
        graphPictures[size_t(answer)].reset();
    }
}

// The index is not checked here; the callers have done that. They also set the graphing flag, so
// checkGraphAnswer ignores the untick and the line's visibility stays as it is.
void TestAnswerTable::RefuseGraphBox(int i)
{
    if (!editable)
        return;
    auto *box = static_cast<MQCheckBox *>(graphBoxes[size_t(i)]);
    if (box->isChecked())
        box->setChecked(false);
    box->setEnabled(false);
}

// Works on copy in place. On success the caller goes on owning the rewritten tree; on refusal the
// tree is deleted and copy is null, so the caller has nothing to free.
bool TestAnswerTable::BringIntoGraphForm(int i, Node_Object *&copy)
{
    // The picture is of the answer brought into a graphable form, the
    // same for the teacher who ticks Graph and for the student or the
    // teacher's exam view that read the tick from the file: the answer
    // as it stands (x in {-2, 2}, x in (-inf, 3)) has no graph. The
    // question's own step state is what the answer is judged by, also
    // when no step has been made on the page.
    ProblemCommands(*problem).UpdateSimpleRelation();
    // The question of the last generation comes first, because the generated answers belong to it;
    // without one the question on the page is used.
    Node_Object *question = savedQuestion;
    if (!question && problem->FirstLine())
        question = problem->FirstLine()->root;
    bool twoVariables = false;
    AnswerGraphPreparation::PrepareAnswerForGraph(problem, page, question, copy, twoVariables);
    const bool graphable = twoVariables || ProblemCommands(*problem).IsGraphableForm(copy) ||
                           IsPointOrIntervalAnswer(copy) ||
                           (copy->Category() == NodeCategory::Relation &&
                            IsConsistentDoubleInequality(copy) && IsChainedInequality(copy));
    if (editable && graphable)
        graphBoxes[size_t(i)]->setEnabled(true);
    // An incomplete answer is not put through the passes, as the conditions are tested from left
    // to right. It then counts as not brought, but the test below refuses only complete answers on
    // that ground, so a graphable incomplete one is still accepted.
    const bool brought =
        graphable && Node_Object::IsComplete(copy) && GraphUntilGraphable(problem, copy);
    // Without boxes to follow, an answer that is not brought into form is
    // left to the graph steps as it is.
    if (!copy || (editable && (!graphable || (Node_Object::IsComplete(copy) && !brought)))) {
        RefuseGraphBox(i);
        Node_Object::DeleteSubtree(copy);
        copy = nullptr;
        return false;
    }
    return true;
}

// The trial run of MakeGraphPicture: it enables or refuses the Graph box but draws nothing and
// leaves the given tree alone.
bool TestAnswerTable::OfferGraph(int i, Node_Object *tree)
{
    if (!editable || !tree || i < 0 || i >= rowCount)
        return false;
    Node_Object *copy = Copy(tree);
    graphing = true;
    const bool offered = BringIntoGraphForm(i, copy);
    graphing = false;
    Node_Object::DeleteSubtree(copy);
    return offered;
}

// With test set, the answer is first brought into graphable form and its Graph box follows the
// outcome. fillGraphicAnswers passes false, as its answers were made for graphs already and need
// no box. A student's table takes the first way whatever test says.
bool TestAnswerTable::MakeGraphPicture(int i, Node_Object *tree, bool test)
{
    if (!tree || i < 0 || i >= rowCount)
        return false;
    Node_Object *copy = Copy(tree);
    graphing = true;
    if (editable && !test) {
        RefuseGraphBox(i);
    } else if (!BringIntoGraphForm(i, copy)) {
        graphing = false;
        return false;
    }
    graphing = false;
    // The old picture goes before the new one is tried, so a failure below leaves none instead of
    // a picture of another answer.
    graphPictures[size_t(i)].reset();

    // The graph steps run on a separate Data, so that they leave the lines of the page alone. It
    // shares the problem's graphing and checks.
    Data scratch(nullptr);
    scratch.graphing = problem->graphing;
    scratch.checks = problem->checks;
    bool failed = false;
    AnswerGenerator::GraphForCorrectAnswer(page, &scratch, copy, SettingsOf(problem), failed,
                                           false);
    if (failed || !copy) {
        Node_Object::DeleteSubtree(copy);
        return false;
    }
    {
        // The graph works on copy and scratch. This inner block ends its life before copy is
        // deleted.
        GraphData graph(nullptr, QString(), &scratch, copy, kPictureSide, kPictureSide, false,
                        numberLine[size_t(i)]);
        if (graph.numberLineOffered)
            graph.ChkBoxPressed(numberLine[size_t(i)]);
        auto picture = std::make_unique<QPixmap>(kPictureSide, kPictureSide);
        picture->fill(Qt::white);
        if (Plot *plot = graph.PlotWidget()) {
            // The window is never shown, so its canvas may not have its size yet.
            QWidget *canvas = plot->canvas();
            if (canvas->size().isEmpty())
                canvas->resize(kPictureSide, kPictureSide);
            canvas->render(picture.get());
        }
        graphPictures[size_t(i)] = std::move(picture);
    }
    Node_Object::DeleteSubtree(copy);
    return true;
}

// With algebraic answers the picture shows only while Graph is ticked, and without it there is
// nothing to switch. Graphical answers can be switched at once. The picture is drawn anew, because
// the number line is part of it.
void TestAnswerTable::ToggleNumberLine(int i)
{
    if (!editable || i < 0 || i >= rowCount)
        return;
    if (answersAlgebraic && !graphBoxes[size_t(i)]->isChecked())
        return;
    numberLine[size_t(i)] = !numberLine[size_t(i)];
    numberLineChanged[size_t(i)] = true;
    MakeGraphPicture(i, problem->lines[size_t(firstAnswerLine + i)]->root, true);
}

// --- Slots -------------------------------------------------------------------

void TestAnswerTable::checkAnswer(int i, bool on)
{
    Q_UNUSED(on);
    // Unticking another box calls this slot again for that box. Without the guard the inner call
    // would clear all boxes except its own, including the one just ticked.
    if (selecting)
        return;
    selecting = true;
    MarkChanged();
    // The box that was clicked is left alone, so a second click on it takes the choice back and
    // leaves no answer chosen.
    for (int k = 0; k < rowCount; ++k) {
        if (k != i && selectButtons[size_t(k)]->isChecked())
            static_cast<MQCheckBox *>(selectButtons[size_t(k)])->setChecked(false);
    }
    selecting = false;
}

// Swaps formula and picture of a cell. Changes made to the box while a picture is being prepared
// arrive here too and are ignored through the graphing flag.
void TestAnswerTable::checkGraphAnswer(int i, bool on)
{
    if (graphing || i < 0 || i >= rowCount)
        return;
    Tree_Object *line = problem->lines[size_t(firstAnswerLine + i)].get();
    // A picture made earlier is used again. Editing an answer that had its choice disabled drops
    // the picture, which is then made here on the next tick.
    if (on && !graphPictures[size_t(i)])
        MakeGraphPicture(i, line->root, true);
    line->visible = !on;
    // A hidden formula must not stay the line that typing goes to.
    if (on && problem->CurrentLine() == line)
        problem->LeaveCurrentLine();
    graphBoxes[size_t(i)]->setFocus();
    MarkChanged();
    Relayout();
}

void TestAnswerTable::checkKeepAnswer(int i, bool on)
{
    if (i < 0 || i >= rowCount)
        return;
    // A repeated report of the same value does not mark the document as changed.
    if (keepValue[size_t(i)] != on)
        MarkChanged();
    keepValue[size_t(i)] = on;
    Relayout();
}

void TestAnswerTable::addAnswerSlot()
{
    AddAnswer();
    MarkChanged();
    Relayout();
}

void TestAnswerTable::deleteAnswerSlot(int i)
{
    if (i < 0 || i >= rowCount)
        return;
    // The focus and the current line go to the page and the question first, so that neither stays
    // with a row about to be deleted.
    page->setFocus();
    problem->SetCurrentIndex(0);
    RemoveRow(i);
    MarkChanged();
    Relayout();
}

// --- Generation --------------------------------------------------------------

bool TestAnswerTable::PrepareQuestion(Node_Object *&copy)
{
    if (rowCount == 0)
        return false;
    Tree_Object *question = problem->FirstLine();
    if (!question || !Node_Object::IsComplete(question->root)) {
        page->ShowError(kEmptyParameter);
        return false;
    }
    // Values are brought up to date and the tree is tidied before it is copied and compared, so
    // that the same question in an untidied form is not taken for a new one.
    Node_Object::UpdateValuesRecursive(question->root);
    question->Tidy(question->root);
    copy = Copy(question->root);
    if (!savedQuestion) {
        savedQuestion = Copy(question->root);
    } else if (!EqualTrees(savedQuestion, question->root)) {
        // A different question makes the earlier solving choices void. For an unchanged one they
        // stay, and fillAlgebraicAnswers hands them on again.
        Node_Object::DeleteSubtree(savedQuestion);
        savedQuestion = Copy(question->root);
        solveChoiceKnown = false;
    }
    return true;
}

// Solves the question on a scratch Data, picks the cell for the correct answer, has the other
// cells filled with wrong ones and then puts the trees into the lines. The lines are replaced only
// after generation has succeeded, so a failure leaves the old answers.
void TestAnswerTable::fillAlgebraicAnswers()
{
    Node_Object *copy = nullptr;
    if (!PrepareQuestion(copy))
        return;
    Data scratch(nullptr);
    scratch.graphing = problem->graphing;
    scratch.checks = problem->checks;
    // The choices made when this question was solved before go in ahead of the solving.
    if (solveChoiceKnown) {
        scratch.SetLcmMode(lcmChoice);
        scratch.SetGcfMode(gcfChoice);
        scratch.SetSolveFor(solveFor);
    }
    bool failed = false;
    if (!AnswerGenerator::SolveForCorrectAnswer(&scratch, page, copy, SettingsOf(problem),
                                                solveChoiceKnown, failed)) {
        if (failed) {
            // After a failure the question is forgotten, so the next attempt starts without its
            // choices. A false result without failed returns quietly and keeps the question.
            Node_Object::DeleteSubtree(savedQuestion);
            savedQuestion = nullptr;
            solveChoiceKnown = false;
            if (scratch.MessagePending())
                page->ShowError(scratch.PendingMessage());
        }
        return;
    }
    lcmChoice = scratch.LcmMode();
    gcfChoice = scratch.GcfMode();
    solveFor = scratch.SolveFor();
    problem->SetSimpleRelation(scratch.SimpleRelation());
    Node_Object *correct = copy;
    // Must come before keepValue is read below, since it may untick the Keep box of the cell it
    // picks.
    const int cell = ChooseCorrectCell();
    std::vector<Node_Object *> answers;
    for (int i = 0; i < rowCount; ++i) {
        if (keepValue[size_t(i)]) {
            // A kept answer is lent, not copied: the tree still belongs to its line. That is why
            // the clean-up after a failure skips the kept cells. Null marks a cell for the
            // generator to fill.
            answers.push_back(problem->lines[size_t(firstAnswerLine + i)]->root);
        } else if (i == cell) {
            answers.push_back(Copy(correct));
        } else {
            answers.push_back(nullptr);
            numberLineChanged[size_t(i)] = false;
            numberLine[size_t(i)] = true;
        }
    }
    const bool generated = AnswerGenerator::GenerateDistractors(
        correct, cell, answers, keepValue, problem->RealArithmetic(), &scratch, false);
    // The correct cell holds its own copy, so this tree can go whatever the outcome.
    Node_Object::DeleteSubtree(correct);
    if (!generated) {
        for (int i = 0; i < rowCount; ++i) {
            if (!keepValue[size_t(i)])
                Node_Object::DeleteSubtree(answers[size_t(i)]);
        }
        return;
    }
    answersAlgebraic = true;
    problem->SetSolveFor(solveFor);
    for (int i = 0; i < rowCount; ++i) {
        if (!keepValue[size_t(i)]) {
            const int lineIndex = firstAnswerLine + i;
            ReplaceLineTree(problem, lineIndex, answers[size_t(i)]);
            Tree_Object *line = problem->lines[size_t(lineIndex)].get();
            // The picture is made now, though the formula may be the one shown. This also settles
            // whether Graph may be ticked and can untick it, so the box is read for the visibility
            // only afterwards.
            MakeGraphPicture(i, line->root, true);
            line->visible = !(editable && graphBoxes[size_t(i)]->isChecked());
        }
        // The choices are locked after generation, in kept cells too, because the correct cell is
        // now known. AnswerEdited unlocks them.
        selectButtons[size_t(i)]->setEnabled(false);
    }
    MarkChanged();
    Relayout();
}

// Like fillAlgebraicAnswers, but the correct answer comes from the graph steps, and new cells show
// pictures with their formulas hidden. There are no solving choices to hand on.
void TestAnswerTable::fillGraphicAnswers()
{
    Node_Object *copy = nullptr;
    if (!PrepareQuestion(copy))
        return;
    Data scratch(nullptr);
    scratch.graphing = problem->graphing;
    scratch.checks = problem->checks;
    bool failed = false;
    AnswerGenerator::GraphForCorrectAnswer(page, &scratch, copy, SettingsOf(problem), failed, true);
    if (failed) {
        Node_Object::DeleteSubtree(savedQuestion);
        savedQuestion = nullptr;
        solveChoiceKnown = false;
        if (scratch.MessagePending()) {
            // The busy state is lifted while the message is shown, then put back as it was.
            const bool wasBusy = page->IsBusy();
            page->SetBusy(false);
            page->ShowError(scratch.PendingMessage());
            page->SetBusy(wasBusy);
        }
        return;
    }
    Node_Object *correct = copy;
    const int cell = ChooseCorrectCell();
    std::vector<Node_Object *> answers;
    for (int i = 0; i < rowCount; ++i) {
        // Here kept answers are copied, so every tree in the list belongs to this method: a
        // failure frees all of them, and after success the copies of kept answers are freed one by
        // one.
        if (keepValue[size_t(i)])
            answers.push_back(Copy(problem->lines[size_t(firstAnswerLine + i)]->root));
        else
            answers.push_back(i == cell ? Copy(correct) : nullptr);
    }
    const bool generated = AnswerGenerator::GenerateDistractors(
        correct, cell, answers, keepValue, problem->RealArithmetic(), &scratch, true);
    Node_Object::DeleteSubtree(correct);
    if (!generated) {
        for (Node_Object *answer : answers)
            Node_Object::DeleteSubtree(answer);
        return;
    }
    answersAlgebraic = false;
    for (int i = 0; i < rowCount; ++i) {
        if (!keepValue[size_t(i)]) {
            const int lineIndex = firstAnswerLine + i;
            ReplaceLineTree(problem, lineIndex, answers[size_t(i)]);
            Tree_Object *line = problem->lines[size_t(lineIndex)].get();
            line->visible = false;
            if (problem->CurrentLine() == line)
                problem->LeaveCurrentLine();
            // False, because these answers need no rewriting and the cell offers no way back to
            // the formula, so its Graph box is unticked and disabled.
            MakeGraphPicture(i, line->root, false);
        } else {
            Node_Object::DeleteSubtree(answers[size_t(i)]);
        }
        selectButtons[size_t(i)]->setEnabled(false);
    }
    MarkChanged();
    Relayout();
}

// Picks at random among the cells that are not kept: with 4 cells and 0 and 2 kept, the free ones
// are 1 and 3, and a pick of 1 gives cell 3. When all are kept, the marked cell is used, or a
// random one if none is marked. PrepareQuestion has ruled out a table without rows, so there is a
// cell to pick.
int TestAnswerTable::ChooseCorrectCell()
{
    int current = CheckedAnswer();
    std::vector<int> free;
    for (int i = 0; i < rowCount; ++i) {
        if (!keepValue[size_t(i)])
            free.push_back(i);
    }
    if (free.empty()) {
        if (current < 0)
            current = AnswerRandom::Pick(rowCount);
        // The teacher kept every answer: the one that gives way is named.
        page->ShowMessage(
            Text("Can't generate new answers, because you select 'keep answer' for all "
                 "answers.\nThe correct answer will be placed in cell %1.")
                .arg(current));
    } else {
        current = free[size_t(AnswerRandom::Pick(int(free.size())))];
    }
    // The chosen cell is marked as correct and loses its Keep tick, because it has to take the new
    // correct answer.
    SetAnswerChecked(current);
    if (editable && keepBoxes[size_t(current)]->isChecked())
        static_cast<MQCheckBox *>(keepBoxes[size_t(current)])->setChecked(false);
    return current;
}

// The line takes over the tree, so the caller must not delete it. The nodes then get the line as
// owner and the cursor moves into the new tree, as its old place belonged to the replaced one. A
// line without a style cannot be measured yet.
void TestAnswerTable::ReplaceLineTree(Data *problem, int lineIndex, Node_Object *tree)
{
    Tree_Object *line = problem->lines[size_t(lineIndex)].get();
    line->TakeTree(tree);
    Node_Object::SetOwnerRecursive(line, tree);
    line->PlaceCursorIn(tree);
    if (line->style)
        line->Measure();
}

// The first round converts the numbers of the answers to the problem's arithmetic, and the second
// looks for answers in the wrong notation. The order matters, since the second judges the
// converted answers.
void TestAnswerTable::CheckAnswerNotation()
{
    if (!editable)
        return;
    Data fresh(nullptr);
    fresh.graphing = problem->graphing;
    fresh.checks = problem->checks;
    fresh.EditSettings().realArithmetic = problem->RealArithmetic();
    StepContext context(&fresh, false, problem->RealArithmetic(), &RunStepPass);
    bool anyChanged = false;
    for (int i = 0; i < rowCount; ++i) {
        Tree_Object *line = problem->lines[size_t(firstAnswerLine + i)].get();
        bool changed = false;
        // With real arithmetic 1/2 becomes 0.5; otherwise 0.5 becomes 1/2.
        if (problem->RealArithmetic())
            FractionsToDecimals(line->root, &context, changed);
        else
            ReplaceDecimalsByFractions(line->root, &context, changed);
        if (line->style)
            line->Measure();
        // A cell with a hidden formula shows a picture, which has to be made again from the
        // converted answer.
        if (changed && !line->visible)
            MakeGraphPicture(i, line->root, true);
        anyChanged = anyChanged || changed;
    }
    const bool interval = problem->UsesIntervalNotation();
    QList<int> offending;
    for (int i = 0; i < rowCount; ++i) {
        Node_Object *root = problem->lines[size_t(firstAnswerLine + i)]->root;
        // The cells are collected first, so that the teacher gets one message for all of them.
        // Whether a cell has a picture counts in the judgement.
        if (AnswerNotation::IsOffending(root, HasGraphPicture(i), interval))
            offending << i;
    }
    if (!offending.isEmpty()) {
        page->SetBusy(false);
        page->ShowMessage(AnswerNotation::Message(offending, interval));
    }
    if (anyChanged)
        Layout();
}

// --- Helpers -------------------------------------------------------------------

void TestAnswerTable::MarkChanged()
{
    // A page can exist without a main window; there is then nothing to mark.
    if (page->mainWindow)
        page->mainWindow->MarkChanged();
}

void TestAnswerTable::Relayout()
{
    // Layout comes first because Height reads the grid it computes. The contents then get 10
    // pixels below the table, and the repaint comes last.
    Layout();
    page->ResizeContents(page->ContentsWidth(), y + Height() + 10);
    page->UpdateContents();
}
