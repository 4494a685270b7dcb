// The page of one problem of a problem set or exam: description, question, answer table and the
// "EProblem" element.
#include "document/exam/ProblemPaper.h"

#include "app/PackageValues.h"
#include "document/PageWindow.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/exam/ExamProblem.h"
#include "document/exam/ExamProblemXml.h"
#include "document/exam/MQCheckBox.h"
#include "document/exam/TestAnswerTable.h"
#include "expr/Data.h"
#include "expr/LineStyle.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/EqualTrees.h"
#include "expr/edit/KeyInput.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/TreeHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr int kQuestionX = 150;
constexpr int kQuestionGap = 40;
constexpr int kTableGap = 50;
constexpr int kTableX = 25;
constexpr int kFocusedStepBackground = 4;

// A null root is not an empty one: the test is false for it, so callers need no check of their own
// but must not read false as "something is written".
bool IsEmptyRoot(const Node_Object *root)
{
    return root && root->type == NodeType::Undefined && root->childCount == 0;
}

bool IsMatrixRoot(const Node_Object *root)
{
    return root && (root->type == NodeType::Matrix || root->type == NodeType::MatrixDet ||
                    root->type == NodeType::MatrixInv);
}

} // namespace

// Only the question and the description come from source; the rows made here are empty answers,
// none for an answerCount of 0 and the package's number for a negative one.
ProblemPaper::ProblemPaper(QWidget *parent, PageWindow *window, bool editable, bool enabled,
                           const ExamProblem *source, int answerCount)
    : Paper(parent, window), enabled(enabled)
{
    leftMargin = kQuestionX;
    this->editable = editable;
    // The second argument of tr is part of the key under which a translation is looked up, so
    // changing its wording loses the existing translations of the prompt.
    const QString prompt =
        editable ? tr("Enter the problem description here.",
                      "NOTE: 'Enter' is in imperative mood, and should be translated accordingly.")
                 : QString();
    description = new DefaultTextEdit(this, prompt);
    AddChild(description, 30, 30);
    description->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal, false));
    description->setTabChangesFocus(true);
    description->setMinimumSize(600, 25);
    description->setMaximumSize(600, 25);
    description->viewport()->setMinimumSize(600, 25);
    description->viewport()->setMaximumSize(600, 25);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setReadOnly(!editable);
    // Connected before the answer table exists. A text change that early is harmless, because
    // Layout returns while answerTable is null.
    connect(description, &QTextEdit::textChanged, this, &ProblemPaper::descriptionChanged);

    if (source) {
        record = std::make_unique<ExamProblem>(*source);
        // The lines the page already has are dropped, and the index goes to -1 because no line is
        // left for it to name until the question is appended.
        data->RemoveLinesFrom(0);
        data->currentIndex = -1;
        Node_Object *question = OwnerlessCopy(source->question);
        data->AppendLine(new Tree_Object(kQuestionX, 0, style, this, question), false);
    } else {
        record = std::make_unique<ExamProblem>();
    }
    int count = PackageValues()[QStringLiteral("editor/advanced/answers")].toInt();
    if (answerCount >= 0)
        count = answerCount;
    answerTable = std::make_unique<TestAnswerTable>(data, this, editable, enabled);
    for (int i = 0; i < count; ++i)
        answerTable->AddAnswer();
    Layout();
    // Setting the text emits textChanged, so descriptionChanged runs here: it fits the box to the
    // text, marks the window as changed and lays the page out again around the new height.
    if (source)
        description->setPlainText(source->description);
    clearFocus();
    // Each answer appended above scrolled the view to itself; the page
    // starts at its top, with its description.
    SetContentsPos(0, 0);
}

ProblemPaper::~ProblemPaper()
{
    // The table's controls live on the viewport; the table goes first.
    answerTable.reset();
}

// Zero until the constructor has made the table.
int ProblemPaper::AnswerCount() const
{
    return answerTable ? answerTable->rowCount : 0;
}

void ProblemPaper::Layout()
{
    Tree_Object *question = data->FirstLine();
    if (!question || !answerTable)
        return;
    // Measure comes first because the baseline below is computed from the question's ascent.
    if (style)
        question->Measure();
    const QPoint boxAt = ChildPos(description);
    // The top of the question stays kQuestionGap below the box however tall the expression is.
    // With the box at y 30, 25 high, and an ascent of 12, the baseline is 30 + 25 + 12 + 40 = 107.
    const int baseline = boxAt.y() + description->height() + question->ascent + kQuestionGap;
    question->MoveTo(question->originX, baseline);
    answerTable->x = kTableX;
    // Read after MoveTo, so that the table follows the question's new place.
    answerTable->y = question->rect.bottom() + kTableGap;
    answerTable->Layout();
    // The width can only grow here, since the present width is one side of the maximum; the height
    // follows the table and can shrink again.
    ResizeContents(std::max(ContentsWidth(), answerTable->x + AnswerGrid::kWidth),
                   answerTable->y + answerTable->Height() + 10);
}

void ProblemPaper::descriptionChanged()
{
    // The box has to take its new height before Layout reads it, or the question would be placed
    // by the old one.
    description->FitToText();
    if (mainWindow)
        mainWindow->MarkChanged();
    Layout();
    UpdateContents();
    description->update();
}

// --- The record and the element ---------------------------------------------

void ProblemPaper::FillRecord(ExamProblem &target) const
{
    // The target owns its trees, so the old one is freed before a copy of the page's tree takes
    // its place. The page's own tree is never handed over.
    Node_Object::DeleteSubtree(target.question);
    target.question = OwnerlessCopy(data->FirstLine() ? data->FirstLine()->root : nullptr);
    target.description = description->toPlainText();
    // On a page that is not edited, the checked row is the student's choice, so the correct answer
    // comes from the value LoadXml put aside.
    if (!editable)
        target.correct = correctAnswer;
    for (int i = 0; i < AnswerCount(); ++i) {
        const Tree_Object *line = data->lines[size_t(1 + i)].get();
        const size_t k = size_t(i);
        const bool picture = answerTable->HasGraphPicture(i);
        const bool graph = answerTable->IsGraphChecked(i);
        // An answer the target already has is replaced in place and a further one is appended. A
        // record that has just been made gets its answers by appending.
        if (k < target.answers.size()) {
            Node_Object::DeleteSubtree(target.answers[k]);
            target.answers[k] = OwnerlessCopy(line->root);
            target.graphPicture[k] = picture;
            target.graphChecked[k] = graph;
            target.keepValueChecked[k] = answerTable->keepValue[k];
            target.numberLine[k] = answerTable->numberLine[k];
            target.numberLineChanged[k] = answerTable->numberLineChanged[k];
            target.answerVisible[k] = line->visible;
        } else {
            target.AppendAnswer(OwnerlessCopy(line->root), picture, graph,
                                answerTable->keepValue[k], answerTable->numberLine[k],
                                answerTable->numberLineChanged[k], line->visible);
        }
        // The same check mark means the correct answer while editing and the student's answer
        // otherwise. With no row checked, the target keeps the value it had before.
        if (answerTable->IsAnswerChecked(i)) {
            if (editable)
                target.correct = i;
            else
                target.answered = i;
        }
    }
}

bool ProblemPaper::IsEmptyProblem() const
{
    // Filled from scratch, so nothing left over from an earlier fill can make an empty page look
    // written on. The name is set separately because FillRecord does not touch it.
    ExamProblem shown;
    FillRecord(shown);
    shown.name = WorksheetName();
    return shown.IsEmpty();
}

void ProblemPaper::SaveXml(QDomDocument &document, QDomElement &parent)
{
    // A record of its own keeps the saved element independent of the last paint.
    ExamProblem written;
    FillRecord(written);
    written.name = WorksheetName();
    ExamProblemXml::WriteExamProblem(written, document, parent);
}

// Replaces the page's content by the element's. When reading fails, it returns false with the
// reason in error, if given; the answer rows are gone by then, while the question, the description
// and the record are still the old ones.
bool ProblemPaper::LoadXml(const QDomElement &element, QString *error)
{
    while (data->lines.size() > 1)
        answerTable->RemoveRow(0);
    // Both busy marks cover the whole rebuild and have to be taken back on each way out, the
    // failed read included.
    busy = 1;
    data->SetPaperBusy(true);
    auto read = std::make_unique<ExamProblem>();
    QString why;
    if (!ExamProblemXml::ReadExamProblem(*read, element, why, mainWindow)) {
        if (error)
            *error = why;
        busy = 0;
        data->SetPaperBusy(false);
        return false;
    }
    if (!read->name.isEmpty())
        SetWorksheetName(read->name);
    data->RemoveLinesFrom(0);
    data->currentIndex = -1;
    data->AppendLine(new Tree_Object(kQuestionX, 0, style, this, OwnerlessCopy(read->question)),
                     true);
    // All lines are appended before any row is made. AddRow below then only joins controls to
    // lines that exist, whereas AddAnswer, used for empty answers, brings its line along.
    for (Node_Object *answer : read->answers)
        data->AppendLine(new Tree_Object(kQuestionX, 0, style, this, OwnerlessCopy(answer)), true);
    description->setPlainText(read->description);
    answerTable->firstAnswerLine = 1;
    for (size_t i = 0; i < read->answers.size(); ++i)
        answerTable->AddRow();
    // -1 stands for no answer. While editing, the correct answer gets the check mark; otherwise it
    // is only remembered, and the mark shows what the student had chosen.
    if (editable) {
        if (read->correct != -1)
            answerTable->SetAnswerChecked(read->correct);
    } else {
        correctAnswer = read->correct;
        if (read->answered != -1)
            answerTable->SetAnswerChecked(read->answered);
    }
    for (int i = 0; i < AnswerCount(); ++i) {
        const size_t k = size_t(i);
        Tree_Object *line = data->lines[k + 1].get();
        answerTable->numberLine[k] = read->numberLine[k];
        answerTable->numberLineChanged[k] = read->numberLineChanged[k];
        // The order of the cases matters. An answer saved with its Graph box ticked hides its
        // written form while editing; the same answer on a student's page fails the first two
        // tests and reaches the third, which makes the picture without a box.
        if (read->graphChecked[k] && editable) {
            static_cast<MQCheckBox *>(answerTable->graphBoxes[k])->setChecked(true);
            answerTable->MakeGraphPicture(i, line->root, true);
            line->visible = false;
        } else if (read->graphPicture[k] && editable && read->answerVisible[k]) {
            // An answer shown as written beside its picture got both from the
            // test that enables its Graph box: the same test brings them back,
            // so the box can be ticked and the picture is the one saved.
            answerTable->MakeGraphPicture(i, line->root, true);
            line->visible = true;
        } else if (read->graphPicture[k]) {
            // A graphical answer is its picture, without a box to tick; the
            // student and the teacher's exam view have no boxes.
            answerTable->MakeGraphPicture(i, line->root, false);
            line->visible = read->answerVisible[k];
        } else if (editable && Node_Object::IsComplete(line->root)) {
            // Without a picture the Graph box is offered as the answer
            // allows, and no picture is made until it is ticked.
            answerTable->OfferGraph(i, line->root);
        }
        // An answer whose picture cannot be made here shows as written,
        // never as an empty cell.
        if (!answerTable->HasGraphPicture(i))
            line->visible = true;
        if (read->keepValueChecked[k])
            answerTable->checkKeepAnswer(i, true);
    }
    // The move leaves read null, so this has to stay behind the last use of it.
    record = std::move(read);
    busy = 0;
    data->SetPaperBusy(false);
    // Lays the page out once more, now that the rows and pictures which decide its height are in
    // place.
    descriptionChanged();
    // The lines appended above scrolled the view to the last answer.
    SetContentsPos(0, 0);
    return true;
}

// Empties the page but keeps its number of answers, which is why the count is taken before the
// rows go.
void ProblemPaper::NewProblem()
{
    description->setPlainText(QString());
    const int count = AnswerCount();
    // Removing from the last row down keeps the remaining indexes valid: three answers go as 2, 1,
    // 0.
    for (int i = count - 1; i >= 0; --i)
        answerTable->RemoveRow(i);
    Paper::NewProblem();
    answerTable->firstAnswerLine = 1;
    for (int i = 0; i < count; ++i)
        answerTable->AddAnswer();
    Layout();
    record = std::make_unique<ExamProblem>();
}

// --- Commands ---------------------------------------------------------------

void ProblemPaper::UpdateActions() {}

void ProblemPaper::ApplyNotation()
{
    if (!editable)
        return;
    // The current line is remembered and made current again, so that checking the answers does not
    // move the teacher to another line.
    Tree_Object *current = data->CurrentLine();
    answerTable->CheckAnswerNotation();
    Layout();
    data->SetCurrentLine(current);
}

void ProblemPaper::SetRealArithmetic(bool on)
{
    // The setting has to be stored before ApplyNotation, which checks the answers against it.
    data->EditSettings().realArithmetic = on;
    if (editable)
        ApplyNotation();
}

void ProblemPaper::SetVisibilityLevel(int level, int &stored)
{
    if (mainWindow)
        mainWindow->SetVisibilityLevel(level);
    // The caller's variable gets the level even when there is no window to tell.
    stored = level;
}

void ProblemPaper::ClipboardOp(int code)
{
    Paper::ClipboardOp(code);
    // Cutting or pasting can change the height of a line, and everything below it has to move
    // along.
    Layout();
    UpdateContents();
}

void ProblemPaper::EditCommand(int code)
{
    Paper::EditCommand(code);
    // A command can come from a menu or button; the focus goes back to the page so that typing
    // continues there.
    setFocus();
    Layout();
    UpdateContents();
}

bool ProblemPaper::EditStep(Tree_Object *, int)
{
    return true;
}

// The question accepts a click at any position, while an answer needs it inside its own rectangle.
// Otherwise the result is false and nothing has changed.
bool ProblemPaper::SelectStep(Tree_Object *line, int index, int, QMouseEvent *event)
{
    if (index != 0 && !line->rect.contains(event->pos()))
        return false;
    // The line becomes current before the click is passed to it, and undo steps recorded for the
    // line left behind are dropped.
    data->SetCurrentIndex(index);
    data->ClearUndo();
    data->ResetState(true);
    Paper::editable = true;
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    line->ClickAt(event->pos().x(), event->pos().y());
    UpdateContents();
    return true;
}

// --- Painting -----------------------------------------------------------------

void ProblemPaper::Print(QPainter &painter, QPrinter &, PrintSetup &)
{
    if (style)
        painter.setFont(style->Font(0));
    const QRect box(ChildPos(description), description->size());
    painter.drawText(box, Qt::AlignLeft | Qt::TextWordWrap, description->toPlainText());
    answerTable->Paint(&painter, true);
    // A hidden line belongs to an answer shown as its picture, so only the visible ones are drawn
    // as expressions.
    for (const auto &line : data->lines) {
        if (line->visible)
            line->Paint(&painter);
    }
}

void ProblemPaper::PrintWithExplanations(QPainter &painter, QPrinter &printer, PrintSetup &setup)
{
    Print(painter, printer, setup);
}

void ProblemPaper::drawContents(QPainter *painter, int cx, int cy, int cw, int ch)
{
    // Each paint brings the record up to date. This frees the record's old trees and puts new ones
    // in, so a pointer into record's question or answers must not be kept across a paint.
    FillRecord(*record);
    const QRect exposed(cx, cy, cw, ch);
    painter->fillRect(exposed, Qt::white);
    Tree_Object *question = data->FirstLine();
    // Painted after the white ground and before the table and lines, so that the tint lies behind
    // the expression.
    if (question && data->CurrentLine() == question && PageHasFocus() && style)
        painter->fillRect(CurrentLineBand(), style->ColorEntry(kFocusedStepBackground));
    answerTable->Paint(painter, false);
    for (const auto &line : data->lines) {
        if (line->visible && line->rect.intersects(exposed))
            line->PaintExposed(painter, exposed);
    }
    // The hint stands in for an empty question only on an editing page, and goes as soon as the
    // question is current and the page has the focus.
    const bool editingQuestion = PageHasFocus() && data->CurrentLine() == question;
    if (question && IsEmptyRoot(question->root) && editable && !editingQuestion) {
        painter->save();
        painter->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
        painter->setPen(Qt::gray);
        painter->drawText(question->rect.left() + 20, question->originY,
                          QStringLiteral("Enter your expression here."));
        painter->restore();
    }
    DrawCaret(painter);
}

// --- Input --------------------------------------------------------------------

void ProblemPaper::keyPressEvent(QKeyEvent *event)
{
    // The key is handled in place on the line's tree, so a copy taken beforehand is the only way
    // to see afterwards whether the expression changed.
    Tree_Object *line = data->CurrentLine();
    Node_Object *before = line && line->root ? line->root->CloneSubtree() : nullptr;
    Paper::keyPressEvent(event);
    const int key = event->key();
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
        key != Qt::Key_CapsLock) {
        setFocus();
        // Handling the key may have removed the line. Its index is looked up first, and only a
        // line still found is dereferenced. The index is a line index, so the question is reported
        // as 0.
        const int index = data->IndexOfLine(line);
        if (line && index >= 0 && !EqualTrees(before, line->root))
            answerTable->AnswerEdited(index);
    }
    Node_Object::DeleteSubtree(before);
    Layout();
}

void ProblemPaper::contentsMousePressEvent(QMouseEvent *event)
{
    if (!editable)
        return;
    setFocus();
    // A line index, or -1 when no answer is hit; the base class then handles the click, which
    // covers the question.
    const int index = answerTable->LineAt(event->pos());
    if (index == -1) {
        Paper::contentsMousePressEvent(event);
        return;
    }
    Tree_Object *line = data->lines[size_t(index)].get();
    if (line->visible) {
        data->SetCurrentIndex(index);
        data->ClearUndo();
        Paper::editable = true;
        if (mainWindow)
            mainWindow->RestartBlinkTimer();
        line->ClickAt(event->pos().x(), event->pos().y());
    } else {
        answerTable->ToggleNumberLine(index - 1);
    }
    UpdateContents();
}

void ProblemPaper::contentsMouseDoubleClickEvent(QMouseEvent *event)
{
    if (!editable)
        return;
    setFocus();
    // A double click on an answer counts as a further press, so that quick repeated clicks are not
    // lost.
    if (answerTable->LineAt(event->pos()) != -1)
        contentsMousePressEvent(event);
    else
        Paper::contentsMouseDoubleClickEvent(event);
}

void ProblemPaper::showEvent(QShowEvent *event)
{
    Paper::showEvent(event);
    if (editable) {
        clearFocus();
        Tree_Object *question = data->FirstLine();
        // An editing page takes the focus only when the question already has a cursor to type at.
        if (question && question->cursorNode)
            setFocus();
    } else if (AnswerCount() > 0) {
        // The count test above protects front(), which needs at least one row. The student can
        // then choose by keyboard at once.
        answerTable->selectButtons.front()->setFocus();
    }
}

bool ProblemPaper::focusNextPrevChild(bool next)
{
    if (!editable)
        return false;
    // Read before the move. The tint and the caret depend on the page's focus, so leaving it calls
    // for a repaint.
    const bool fromPage = PageHasFocus();
    MoveFocus(next);
    if (fromPage)
        UpdateContents();
    return true;
}

void ProblemPaper::FocusLine(int index)
{
    setFocus();
    if (index < 0 || index >= int(data->lines.size())) {
        // An index outside the lines means no current line. The field is also set directly, so it
        // is -1 whatever SetCurrentIndex made of the value.
        data->SetCurrentIndex(-1);
        data->currentIndex = -1;
        return;
    }
    data->SetCurrentIndex(index);
    Tree_Object *line = data->lines[size_t(index)].get();
    if (index == 0 && (IsEmptyRoot(line->root) || IsMatrixRoot(line->root))) {
        line->cursorNode = line->root;
        if (IsMatrixRoot(line->root))
            line->root->cursorSide = 1;
    }
}

// Works only when the cursor node is itself a cell, a direct child of a matrix row. With the
// cursor deeper inside a cell it returns false, and Tab leaves the question. True says that the
// key was handed over, not that the cursor moved.
bool ProblemPaper::TabIntoMatrix(bool forward)
{
    Tree_Object *question = data->FirstLine();
    Node_Object *cursor = question ? question->cursorNode : nullptr;
    if (!cursor || !IsType(cursor->parent, NodeType::MatrixRow) || !cursor->parent->parent)
        return false;
    KeyInput key;
    key.key = forward ? Qt::Key_Tab : Qt::Key_Backtab;
    key.ascii = 9;
    key.editingKey = true;
    cursor->parent->parent->HandleKey(key);
    return true;
}

void ProblemPaper::MoveFocus(bool forward)
{
    TestAnswerTable &table = *answerTable;
    const int count = AnswerCount();
    QWidget *focus = QApplication::focusWidget();
    QPushButton *lastButton =
        table.generateGraphicButton ? table.generateGraphicButton : table.addButton;
    // The three lists hold one control per row, so a position found in any of them is the answer's
    // number. At most one of the searches succeeds, and -1 means the focus is elsewhere.
    const auto indexIn = [focus](const std::vector<QAbstractButton *> &list) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == focus)
                return int(i);
        }
        return -1;
    };
    const int select = indexIn(table.selectButtons);
    const int graph = indexIn(table.graphBoxes);
    const int remove = indexIn(table.removeButtons);
    const int current = data->currentIndex;
    const bool onPage = PageHasFocus();
    // The stop before the first answer when going backwards.
    const auto questionOrGraphic = [&]() {
        if (table.generateGraphicButton)
            table.generateGraphicButton->setFocus();
        else
            FocusLine(0);
    };

    // Forward order: description, question, the buttons under it, then for each answer its line,
    // select button, Graph box and remove button, and round to the description. A focus that
    // matches no case stays where it is.
    if (forward) {
        if (focus == description) {
            FocusLine(0);
        } else if (onPage && current == 0) {
            if (TabIntoMatrix(true))
                return;
            table.addButton->setFocus();
            // The current line moves off the question together with the focus. FocusLine would not
            // do, as it would take the focus back from the button.
            data->SetCurrentIndex(count > 0 ? 1 : -1);
            if (count == 0)
                data->currentIndex = -1;
        } else if (onPage && current > 0 && current <= count) {
            table.selectButtons[size_t(current - 1)]->setFocus();
        } else if (onPage) {
            description->setFocus();
        } else if (focus == table.addButton && table.generateAlgebraicButton) {
            table.generateAlgebraicButton->setFocus();
        } else if (focus == table.generateAlgebraicButton && table.generateGraphicButton) {
            table.generateGraphicButton->setFocus();
        } else if (focus == lastButton || focus == table.addButton) {
            if (count > 0)
                FocusLine(1);
            else
                description->setFocus();
        } else if (select >= 0) {
            // A disabled box cannot take the focus, and Tab would stick at the select button if it
            // were not passed over.
            if (table.graphBoxes[size_t(select)]->isEnabled())
                table.graphBoxes[size_t(select)]->setFocus();
            else
                table.removeButtons[size_t(select)]->setFocus();
        } else if (graph >= 0) {
            table.removeButtons[size_t(graph)]->setFocus();
        } else if (remove >= 0) {
            if (remove + 1 < count) {
                if (table.HasGraphPicture(remove + 1))
                    table.selectButtons[size_t(remove + 1)]->setFocus();
                else
                    FocusLine(remove + 2);
            } else {
                description->setFocus();
            }
        }
        return;
    }

    if (onPage && current == 0) {
        if (TabIntoMatrix(false))
            return;
        description->setFocus();
    } else if (onPage && current == 1 && count > 0) {
        questionOrGraphic();
    } else if (onPage && current > 1 && current <= count) {
        table.removeButtons[size_t(current - 2)]->setFocus();
    } else if (onPage) {
        description->setFocus();
    } else if (focus == description) {
        if (count > 0)
            table.removeButtons.back()->setFocus();
        else
            questionOrGraphic();
    } else if (focus == table.addButton) {
        FocusLine(0);
    } else if (focus == table.generateAlgebraicButton) {
        table.addButton->setFocus();
    } else if (focus == table.generateGraphicButton) {
        table.generateAlgebraicButton->setFocus();
    } else if (select >= 0) {
        // The mirror of the forward rule: a row with a picture has no line stop, so going back
        // leads straight to the row before it, or to the stop above the table for the first row.
        if (table.HasGraphPicture(select)) {
            if (select > 0)
                table.removeButtons[size_t(select - 1)]->setFocus();
            else
                questionOrGraphic();
        } else {
            FocusLine(select + 1);
        }
    } else if (graph >= 0) {
        table.selectButtons[size_t(graph)]->setFocus();
    } else if (remove >= 0) {
        if (table.graphBoxes[size_t(remove)]->isEnabled())
            table.graphBoxes[size_t(remove)]->setFocus();
        else
            table.selectButtons[size_t(remove)]->setFocus();
    } else {
        // Unlike the forward direction, going back from an unknown focus ends at the description.
        description->setFocus();
    }
}
