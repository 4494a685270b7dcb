// The page of one problem template: description, the expression line and the range table of its
// variables.
#include "document/template/ProblemTemplatePaper.h"

#include "document/PageWindow.h"
#include "document/exam/DefaultTextEdit.h"
#include "document/template/ProblemTemplate.h"
#include "document/template/ProblemTemplateXml.h"
#include "document/template/RangeTable.h"
#include "document/template/RangeText.h"
#include "expr/Data.h"
#include "expr/LineStyle.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/predicates/NodeKinds.h"
#include "simplify/TreeHelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>

namespace {

// Shows and edits one problem template: a description field, a single expression line and a table
// with the value ranges of the expression's variables. The expression drives the table: after a
// key, Undo, Redo or loading, RefreshRangeTable matches the rows to the names in the first line,
// and LayoutTable then stacks the three parts. FillTemplate gathers the page into a
// ProblemTemplate, both for saving and for reporting rows that cannot be saved, and LoadXml goes
// the other way. Signals of the table and the description mark the document as changed, so code
// that fills them while loading blocks those signals.
constexpr int kLeftMargin = 150;
constexpr int kExpressionGap = 40;
constexpr int kTableGap = 50;
constexpr int kTableX = 30;
constexpr int kBottomMargin = 10;
constexpr int kFocusedStepBackground = 4;

} // namespace

ProblemTemplatePaper::ProblemTemplatePaper(QWidget *parent, PageWindow *window)
    : Paper(parent, window)
{
    leftMargin = kLeftMargin;
    if (Tree_Object *line = data->FirstLine()) {
        PlaceLine(line, leftMargin, line->originY);
        line->MoveTo(leftMargin, line->originY);
    }
    // The table has to exist before the description's signal is connected, because
    // descriptionChanged lays the table out.
    table = new RangeTable(this, viewport());
    description = new DefaultTextEdit(
        this, tr("Enter the problem description here.",
                 "NOTE: 'Enter' is in imperative mood, and should be translated accordingly."));
    AddChild(description, 30, 30);
    description->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal, false));
    description->setTabChangesFocus(true);
    description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    description->setMinimumSize(600, 25);
    description->setMaximumSize(600, 25);
    description->viewport()->setMinimumSize(600, 25);
    description->viewport()->setMaximumSize(600, 25);
    connect(description, &QTextEdit::textChanged, this, &ProblemTemplatePaper::descriptionChanged);
    // The position is provisional; LayoutTable below moves the table under the expression, once
    // FitHeight has settled its height.
    AddChild(table, 0, 0);
    connect(table, &RangeTable::valueChanged, this, &ProblemTemplatePaper::whenTableValueChanges);
    table->FitHeight();
    LayoutTable();
    clearFocus();
}

ProblemTemplatePaper::~ProblemTemplatePaper() = default;

// --- Layout and the table ------------------------------------------------------

void ProblemTemplatePaper::LayoutTable()
{
    Tree_Object *line = data->FirstLine();
    if (!line)
        return;
    if (style)
        line->Measure();
    // Each step feeds the next: measuring gives the ascent, moving the line gives its rectangle,
    // and the table's place gives the height of the contents. With the description at y 30, 25
    // high, and an ascent of 12, the baseline is 30 + 25 + 12 + 40 = 107.
    const int baseline = ChildPos(description).y() + description->QWidget::minimumHeight() +
                         line->ascent + kExpressionGap;
    line->MoveTo(line->originX, baseline);
    MoveChild(table, kTableX, line->rect.bottom() + kTableGap);
    // The width is never reduced here, only raised when the table needs more.
    ResizeContents(std::max(ContentsWidth(), kTableX + table->width()),
                   ChildPos(table).y() + table->height() + kBottomMargin);
}

QStringList ProblemTemplatePaper::ExpressionNames() const
{
    QStringList names;
    if (const Tree_Object *line = data->FirstLine())
        Node_Object::CollectLiteralNames(line->root, names);
    return names;
}

void ProblemTemplatePaper::RefreshRangeTable()
{
    // Remembered because selecting a cell below can move the focus, and this also runs after a key
    // typed into the expression.
    QWidget *focus = QApplication::focusWidget();
    QStringList names = ExpressionNames();
    names.sort();
    {
        // Rebuilding rows is not an edit by the user, so valueChanged must not reach
        // whenTableValueChanges, which marks the document as changed.
        const QSignalBlocker blocker(table);
        // Runs from the bottom up, so removing a row does not shift those still to be visited. The
        // texts of a removed row go with it.
        for (int row = table->rowCount() - 1; row >= 0; --row) {
            const QString variable = table->Variable(row);
            if (variable.isEmpty() || !names.contains(variable))
                table->removeRow(row);
        }
        while (table->rowCount() < names.size())
            table->insertRow(table->rowCount());
        const QStringList entries = QStringList{QString()} + names;
        QStringList shown;
        // Rows that stay keep their variable, and the names left over go to the empty rows from
        // the top. If the rows were a and b and the expression now has a, c and d, row b goes, a
        // stays in row 0, and c and d take rows 1 and 2.
        for (int row = 0; row < table->rowCount(); ++row) {
            table->SetVariableChoices(row, entries, table->Variable(row), true);
            shown << table->Variable(row);
        }
        QStringList free;
        for (const QString &name : names) {
            if (!shown.contains(name))
                free << name;
        }
        for (int row = 0; row < table->rowCount() && !free.isEmpty(); ++row) {
            if (table->Variable(row).isEmpty())
                table->SetVariableChoices(row, entries, free.takeFirst(), true);
        }
        table->FitHeight();
        if (table->rowCount() > 0)
            table->setCurrentCell(0, 0);
    }
    LayoutTable();
    if (focus)
        focus->setFocus();
}

// Rows are appended to record.variables, so the record should come in without any. Rows that
// cannot be saved are left out and described in the lists given: one without a variable goes to
// unnamed, or to refused when there is no unnamed list; one with a faulty text goes to refused. A
// null list drops that report.
void ProblemTemplatePaper::FillTemplate(ProblemTemplate &record, QStringList *refused,
                                        QStringList *unnamed) const
{
    record.description = description->toPlainText();
    record.name = WorksheetName();
    const Tree_Object *line = data->FirstLine();
    // The record deletes its expression, so it gets a copy and the page's line keeps its own tree.
    record.SetExpression(line ? OwnerlessCopy(line->root) : nullptr);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString variable = table->Variable(row);
        const QString rangeText = table->Text(row, RangeTable::RangeColumn);
        const QString exclude = table->Text(row, RangeTable::ExcludeColumn);
        // A row with nothing typed has nothing to lose.
        if (rangeText.isEmpty() && exclude.isEmpty())
            continue;
        // The three texts are put in by a single arg call, so a "%1" typed into a cell is not
        // taken for a placeholder.
        const auto describe = [&](const QString &name) {
            return tr("%1: ranges \"%2\", excluded \"%3\"",
                      "NOTE: %1 is a variable, %2 and %3 are texts of the range table.")
                .arg(name, rangeText, exclude);
        };
        if (variable.isEmpty()) {
            // Its texts may be good: what it lacks is a variable of the
            // expression, and the user hears the name it was read with.
            if (unnamed)
                *unnamed << describe(table->ReadVariable(row));
            else if (refused)
                *refused << describe(table->ReadVariable(row));
            continue;
        }
        std::vector<ValueRange> ranges;
        // Both checks answer -1 for a text without a fault; any other value refuses the whole row,
        // even if the other text is good.
        if (ParseRangeList(rangeText, ranges) != -1 || CheckExcludeText(exclude, variable) != -1) {
            if (refused)
                *refused << describe(variable);
            continue;
        }
        // Parsing keeps the ranges as typed, so they are brought into normal form before they
        // enter the record.
        NormalizeRanges(ranges);
        record.variables.push_back(VariableRange{variable, ranges, exclude});
    }
}

// --- Focus ------------------------------------------------------------------------

void ProblemTemplatePaper::FocusExpression()
{
    setFocus();
    data->SetCurrentIndex(0);
    if (mainWindow)
        mainWindow->RestartBlinkTimer();
    UpdateContents();
}

void ProblemTemplatePaper::FocusAfterTable()
{
    description->setFocus();
    UpdateContents();
}

// Forward, the focus goes from the expression to the table and from the description to the
// expression; backward, from the table to the expression and from there to the description. Other
// moves return false. Going forward out of the table is not among those handled; FocusAfterTable
// sets the focus to the description.
bool ProblemTemplatePaper::focusNextPrevChild(bool next)
{
    data->LeaveCurrentLine();
    const QWidget *focus = QApplication::focusWidget();
    // A cell's editor is a widget inside the table, so the focus may sit on a descendant rather
    // than on the table itself.
    const bool inTable = focus && (focus == table || table->isAncestorOf(focus));
    bool handled = false;
    if (next && PageHasFocus()) {
        table->setFocus();
        if (table->rowCount() > 0)
            table->setCurrentCell(0, 0);
        handled = true;
    } else if (next && focus == description) {
        FocusExpression();
        handled = true;
    } else if (!next && PageHasFocus()) {
        description->setFocus();
        handled = true;
    } else if (!next && inTable) {
        FocusExpression();
        handled = true;
    }
    UpdateContents();
    return handled;
}

void ProblemTemplatePaper::keyPressEvent(QKeyEvent *event)
{
    Paper::keyPressEvent(event);
    // The base class has handled the key by now, so the names are taken from the expression as it
    // stands after it. Shift by itself types nothing and needs no rebuild.
    if (event->key() != Qt::Key_Shift)
        RefreshRangeTable();
}

void ProblemTemplatePaper::showEvent(QShowEvent *event)
{
    Paper::showEvent(event);
    clearFocus();
}

// --- Painting ---------------------------------------------------------------------

void ProblemTemplatePaper::drawContents(QPainter *painter, int cx, int cy, int cw, int ch)
{
    const QRect exposed(cx, cy, cw, ch);
    painter->fillRect(exposed, Qt::white);
    Tree_Object *line = data->FirstLine();
    // Decides both the coloured band and the hint: the hint for an empty expression disappears as
    // soon as the line is being edited.
    const bool editingLine = PageHasFocus() && line && data->CurrentLine() == line;
    if (editingLine && style)
        painter->fillRect(CurrentLineBand(), style->ColorEntry(kFocusedStepBackground));
    for (const auto &each : data->lines) {
        if (each->visible && each->rect.intersects(exposed))
            each->PaintExposed(painter, exposed);
    }
    if (line && IsEmptyUndefined(line->root) && !editingLine) {
        // The hint's font and pen are undone before the caret is drawn with the same painter.
        painter->save();
        painter->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
        painter->setPen(Qt::gray);
        painter->drawText(line->rect.left() + 20, line->originY,
                          QStringLiteral("Enter your expression here."));
        painter->restore();
    }
    DrawCaret(painter);
}

// --- Slots and commands -------------------------------------------------------------

void ProblemTemplatePaper::descriptionChanged()
{
    // The field is fitted first, since LayoutTable places the expression by the description's
    // minimum height.
    description->FitToText();
    if (mainWindow)
        mainWindow->MarkChanged();
    LayoutTable();
    UpdateContents();
    description->update();
}

void ProblemTemplatePaper::whenTableValueChanges(int, int)
{
    if (mainWindow)
        mainWindow->MarkChanged();
    table->viewport()->update();
}

void ProblemTemplatePaper::Undo()
{
    Paper::Undo();
    // Undo can bring variables back or take them away, so the rows are matched again.
    RefreshRangeTable();
}

void ProblemTemplatePaper::Redo()
{
    Paper::Redo();
    RefreshRangeTable();
}

void ProblemTemplatePaper::EditCommand(int code)
{
    Paper::EditCommand(code);
    LayoutTable();
    UpdateContents();
}

void ProblemTemplatePaper::NewProblem()
{
    description->setPlainText(QString());
    Paper::NewProblem();
    RefreshRangeTable();
    LayoutTable();
}

// --- The element ----------------------------------------------------------------------

QStringList ProblemTemplatePaper::RefusedRows() const
{
    ProblemTemplate record;
    QStringList refused;
    // With no list for unnamed rows, rows lacking a variable are reported here together with those
    // holding invalid text.
    FillTemplate(record, &refused, nullptr);
    return refused;
}

bool ProblemTemplatePaper::HasExpression() const
{
    const Tree_Object *line = data->FirstLine();
    return line && line->root && !IsEmptyUndefined(line->root);
}

// Gives an empty text when no row is refused. Otherwise it has up to two parts, separated by a
// blank line: rows without a variable, worded by whether there is an expression at all, then rows
// with invalid text.
QString ProblemTemplatePaper::RefusedRowsText()
{
    ProblemTemplate record;
    QStringList invalid;
    QStringList unnamed;
    FillTemplate(record, &invalid, &unnamed);
    if (invalid.isEmpty() && unnamed.isEmpty())
        return QString();
    const QString name = mainWindow ? mainWindow->PageTitlePrefix(this) : WorksheetName();
    QStringList parts;
    if (!unnamed.isEmpty()) {
        const QString why =
            HasExpression()
                ? tr("These rows of the range table of %1 are for variables its expression "
                     "does not have, and cannot be saved.",
                     "NOTE: %1 is the worksheet's name.")
                : tr("%1 has no expression, so the rows of its range table belong to no "
                     "variable and cannot be saved. Enter the expression first.",
                     "NOTE: %1 is the worksheet's name.");
        parts << why.arg(name) + QStringLiteral("\n\n") + unnamed.join(QLatin1Char('\n'));
    }
    if (!invalid.isEmpty())
        parts << tr("These rows of the range table of %1 hold invalid text and cannot be saved. "
                    "The first wrong character of each is underlined in red.",
                    "NOTE: %1 is the worksheet's name.")
                         .arg(name) +
                     QStringLiteral("\n\n") + invalid.join(QLatin1Char('\n'));
    return parts.join(QStringLiteral("\n\n"));
}

void ProblemTemplatePaper::SaveXml(QDomDocument &document, QDomElement &parent)
{
    // Any edit in a cell is ended before FillTemplate reads the rows.
    table->EndEdit();
    ProblemTemplate record;
    FillTemplate(record, nullptr, nullptr);
    ProblemTemplateXml::WriteProblemTemplate(record, document, parent);
}

bool ProblemTemplatePaper::LoadXml(const QDomElement &element, QString *error)
{
    // Both busy marks are set for the whole load, so each return has to clear them, the failing
    // one included.
    busy = 1;
    data->SetPaperBusy(true);
    ProblemTemplate record;
    QString why;
    loadNotes.clear();
    // Reading goes into a separate record first, so a failure leaves the page's name, lines and
    // table as they were.
    if (!ProblemTemplateXml::ReadProblemTemplate(record, element, why, mainWindow)) {
        if (error)
            *error = why;
        busy = 0;
        data->SetPaperBusy(false);
        return false;
    }
    if (!record.name.isEmpty())
        SetWorksheetName(record.name);
    data->RemoveLinesFrom(0);
    data->currentIndex = -1;
    // The record deletes its own tree when this method returns, so the line needs a copy. The line
    // must be in place before RefreshRangeTable, which takes the rows from it.
    data->AppendLine(new Tree_Object(leftMargin, 0, style, this, OwnerlessCopy(record.expression)),
                     true);
    {
        // Loaded text is not an edit, so descriptionChanged is kept from running; the field is
        // therefore fitted by hand afterwards.
        const QSignalBlocker blocker(description);
        description->setPlainText(record.description);
    }
    description->FitToText();
    RefreshRangeTable();
    // Each record goes to the row of its variable; the rows were saved in
    // the order the teacher made them, which need not be the sorted order
    // of a fresh table. A record without such a row gets a row of its own.
    const QStringList order = ExpressionNames();
    {
        const QSignalBlocker blocker(table);
        // Marks the rows already filled, so that two records of one variable do not share a row.
        // With rows a and b and records b, a, a, the first two fill rows 1 and 0, and the last
        // gets a new row 2.
        std::vector<bool> used(size_t(table->rowCount()), false);
        for (const VariableRange &variable : record.variables) {
            int row = 0;
            while (row < int(used.size()) &&
                   (used[size_t(row)] || table->Variable(row) != variable.variable))
                ++row;
            if (row == int(used.size())) {
                row = table->rowCount();
                table->insertRow(row);
                table->SetVariableChoices(row, order, variable.variable, false);
                // Keeps used as long as the table has rows, which the search above relies on.
                used.push_back(true);
            }
            used[size_t(row)] = true;
            // A text that does not read stays as the file holds it, marked
            // in red, for the teacher to mend; it is never shortened to the
            // part that read.
            table->SetText(row, RangeTable::RangeColumn,
                           variable.unreadText.isEmpty() ? RangeListText(variable.ranges)
                                                         : variable.unreadText);
            table->SetText(row, RangeTable::ExcludeColumn, variable.exclude);
            // The name as read is kept with the row, since FillTemplate reports it if the row has
            // no variable of the expression.
            table->SetReadVariable(row, variable.variable);
            if (!variable.unreadText.isEmpty())
                loadNotes << tr("in row %1 (%2) %3",
                                "NOTE: %1 is a row number, %2 a variable, %3 why its range text "
                                "can not be read.")
                                 .arg(row + 1)
                                 .arg(variable.variable, UnreadableRangeText(variable.unreadText));
        }
        table->FitHeight();
    }
    // A page the teacher left blank is written with an empty expression and
    // reads back as it was; an element without one, or whose ranges have
    // no expression to go into, is missing it.
    if (!record.expression || (IsEmptyUndefined(record.expression) && !record.variables.empty()))
        loadNotes << tr("there is no expression, so its variables have nothing to stand in and "
                        "no problem can be made of it.");

    // Runs after the rows are filled and fitted, because the contents' size depends on the table's
    // final height.
    LayoutTable();
    busy = 0;
    data->SetPaperBusy(false);
    UpdateContents();
    return true;
}
