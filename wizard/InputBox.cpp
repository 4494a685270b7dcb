// The numeric entry fields in which every topic wizard takes its given values.
#include "wizard/InputBox.h"

#include "app/MessageCodes.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "ui/KeysTypedMeanwhile.h"
#include "ui/MessageBox.h"
#include "wizard/WizardObject.h"
#include "wizard/basicops/WizardBasicOps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

namespace {

const int kBoxWidth = 80;
const int kBoxHeight = 24;
const int kBoxLength = 6;
const int kLongBoxWidth = 225;
const int kLongBoxLength = 50;

// The keys a box hands to the line edit as they are.
bool IsEditingKey(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        return true;
    default:
        return false;
    }
}

// The one character a key types; null for none or several.
QChar TypedCharacter(const QKeyEvent *event)
{
    const QString text = event->text();
    return text.size() == 1 ? text.at(0) : QChar();
}

bool IsDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

} // namespace

InputBox::InputBox(WizardObject *owner, QWidget *parent, bool showNow)
    : QLineEdit(parent), owner(owner)
{
    SetBackground(owner->InputColor());
    setFixedSize(kBoxWidth, kBoxHeight);
    setFrame(false);
    QFont font(QStringLiteral("Arial"), 14);
    font.setItalic(false);
    setFont(font);
    setMaxLength(kBoxLength);
    // Only typed keys are filtered, so text may come in no other way.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    if (showNow)
        show();
}

InputBox::~InputBox() = default;

void InputBox::SetBackground(const QColor &color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

void InputBox::RepaintPage()
{
    if (owner->page)
        owner->page->UpdateContents();
}

// --- Keys ------------------------------------------------------------------------

bool InputBox::event(QEvent *event)
{
    // Not handled, so the override travels on to the page (which takes Tab
    // and Backtab for the wizard's focus chain) and the window's shortcuts
    // fire; the line edit would claim its own keys such as Select All.
    if (event->type() == QEvent::ShortcutOverride) {
        // Select All and Paste are the box's own, as in any text field: the
        // window's Ctrl+A would open the topic chooser and take the next
        // digit, its Paste would paste onto the page's line.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::SelectAll) || key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

QString InputBox::TextAroundTyping(int *cursor) const
{
    // A typed character takes the place of the selection, so the rules see
    // the text without it and the cursor where the selection began.
    QString present = text();
    *cursor = cursorPosition();
    if (hasSelectedText()) {
        *cursor = selectionStart();
        present.remove(*cursor, selectedText().size());
    }
    return present;
}

bool InputBox::PointFits(const QString &present, int cursor)
{
    const int slash = present.indexOf(QLatin1Char('/'));
    const int point = present.indexOf(QLatin1Char('.'));
    if (point < 0)
        return true;
    if (slash < 0)
        return false;
    // One point on each side of the bar: the point goes to the side that
    // has none.
    if (point < slash)
        return cursor >= slash + 1 && !present.mid(slash).contains(QLatin1Char('.'));
    return cursor <= slash && !present.left(slash).contains(QLatin1Char('.'));
}

bool InputBox::SlashFits(const QString &present, int cursor)
{
    return cursor != 0 && !present.contains(QLatin1Char('/'));
}

bool InputBox::MinusFits(const QString &present, int cursor)
{
    return cursor == 0 && !present.contains(QLatin1Char('-'));
}

bool InputBox::AcceptsPoint() const
{
    int cursor = 0;
    const QString present = TextAroundTyping(&cursor);
    return PointFits(present, cursor);
}

bool InputBox::AcceptsSlash() const
{
    int cursor = 0;
    const QString present = TextAroundTyping(&cursor);
    return SlashFits(present, cursor);
}

bool InputBox::AcceptsMinus() const
{
    int cursor = 0;
    const QString present = TextAroundTyping(&cursor);
    return MinusFits(present, cursor);
}

int InputBox::PasteRefusal(const QString &pasted) const
{
    int cursor = 0;
    QString present = TextAroundTyping(&cursor);
    // The characters go in one by one under the rules of typing: a digit
    // after a lone zero wants the point first (over a selection the zero is
    // typed over), and what typing drops or refuses makes no number.
    bool overSelection = hasSelectedText();
    for (const QChar character : pasted) {
        const bool loneZero =
            !overSelection && (present == QLatin1String("0") || present == QLatin1String("-0"));
        overSelection = false;
        bool fits = false;
        if (IsDigit(character)) {
            if (loneZero)
                return kDecimalPointExpected;
            fits = true;
        } else if (character == QLatin1Char('.')) {
            fits = PointFits(present, cursor);
        } else if (character == QLatin1Char('/')) {
            fits = SlashFits(present, cursor);
        } else if (character == QLatin1Char('-')) {
            fits = MinusFits(present, cursor);
        }
        if (!fits)
            return kOnlyNumericValues;
        present.insert(cursor++, character);
    }
    return present.size() > maxLength() ? kNumberTooLong : 0;
}

void InputBox::PasteClipboard()
{
    // A copied number may come with the spaces or the line end around it.
    const QString pasted = QApplication::clipboard()->text(QClipboard::Clipboard).trimmed();
    if (pasted.isEmpty())
        return;
    QPointer<InputBox> alive(this);
    const int refusal = PasteRefusal(pasted);
    if (refusal == kDecimalPointExpected) {
        // As the digit typed after a lone zero says it.
        MessageBox(ProgramCaption, kDecimalPointExpected, owner->page).Run();
    } else if (refusal != 0) {
        if (owner->page)
            owner->page->ShowError(refusal);
    } else {
        // Taken whole, over the selection, as one step of the box's undo.
        insert(pasted);
    }
    if (!alive)
        return;
    RepaintPage();
    owner->Refresh();
}

void InputBox::RefuseKey()
{
    if (owner->page)
        owner->page->ShowError(kOnlyNumericValues);
    RepaintPage();
}

bool InputBox::TakesKeysFor(const WizardObject *wizard, QWidget *widget)
{
    auto *box = qobject_cast<InputBox *>(widget);
    return box && box->owner == wizard;
}

void InputBox::keyPressEvent(QKeyEvent *event)
{
    // A box that this key brings up (a refused character, a fourth value
    // of a proportion ...) keeps what is typed while it is open: those keys
    // go on into the wizard's boxes once it is answered.
    KeysTypedMeanwhile meanwhile;
    QPointer<InputBox> alive(this);
    HandleKey(event);
    if (!alive)
        return;
    const WizardObject *wizard = owner;
    meanwhile.HandOn(this, [wizard](QWidget *widget) { return TakesKeysFor(wizard, widget); });
}

void InputBox::HandleKey(QKeyEvent *event)
{
    // Shift+Insert and Ctrl+V: the clipboard's text under the box's rules.
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        return;
    }
    const QChar character = TypedCharacter(event);
    const int key = event->key();
    // A leading zero is followed by a point, not by more digits.
    if (IsDigit(character) && !hasSelectedText() &&
        (text() == QLatin1String("0") || text() == QLatin1String("-0"))) {
        // Shown even while the page is busy, as the user is typing.
        MessageBox(ProgramCaption, kDecimalPointExpected, owner->page).Run();
        RepaintPage();
        return;
    }
    if (IsDigit(character) || IsEditingKey(key)) {
        QLineEdit::keyPressEvent(event);
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // The page moved the focus along the wizard's chain when the key
        // was announced; the line edit would pass it on to the page's line.
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FocusNextBox();
    } else if (character == QLatin1Char('.')) {
        if (AcceptsPoint())
            QLineEdit::keyPressEvent(event);
    } else if (character == QLatin1Char('/')) {
        if (AcceptsSlash())
            QLineEdit::keyPressEvent(event);
    } else if (character == QLatin1Char('-')) {
        // A sign that cannot stand where it is typed is said, not lost:
        // the value would otherwise be solved with the wrong sign.
        if (AcceptsMinus())
            QLineEdit::keyPressEvent(event);
        else
            RefuseKey();
    } else if (event->text().isEmpty()) {
        // Modifiers, function keys, Up, Down, Page Up ...
        QLineEdit::keyPressEvent(event);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->modifiers() & Qt::ControlModifier) {
        // On to the window's shortcuts, untouched.
        event->ignore();
        return;
    } else {
        RefuseKey();
    }
    owner->Refresh();
}

void InputBox::FocusNextBox()
{
    // The page keeps the standard move for itself, so the wizard's own Tab
    // order is the way to the next box.
    const int index = owner->FocusChainIndex(this);
    if (index >= 0)
        owner->FocusInputAt(index + 1);
    else
        focusNextPrevChild(true);
}

// --- Focus -----------------------------------------------------------------------

void InputBox::focusInEvent(QFocusEvent *event)
{
    // A solved wizard's inputs wait until its solution goes.
    if (!owner->inputsEditable) {
        if (owner->page)
            owner->page->setFocus();
        return;
    }
    QLineEdit::focusInEvent(event);
    SetBackground(owner->FocusedInputColor());
}

void InputBox::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    SetBackground(owner->InputColor());
}

bool InputBox::focusNextPrevChild(bool next)
{
    if (!QLineEdit::focusNextPrevChild(next))
        return false;
    // The page's viewport is no stop between boxes.
    if (owner->page && QApplication::focusWidget() == owner->page->viewport())
        return QLineEdit::focusNextPrevChild(next);
    return true;
}

// --- Mouse -------------------------------------------------------------------------

void InputBox::mousePressEvent(QMouseEvent *event)
{
    pressed = true;
    QLineEdit::mousePressEvent(event);
}

bool InputBox::ConfirmDiscardSolution()
{
    Paper *page = owner->page;
    if (page)
        page->setFocus();
    if (Paper::AskQuestion(page, kLoseOldProblem))
        return true;
    if (page)
        page->setFocus();
    return false;
}

void InputBox::ReleaseOnRelationResult()
{
    if (!owner->HasRelationResult())
        return;
    if (!ConfirmDiscardSolution())
        return;
    owner->inputsEditable = true;
    owner->DiscardRelationResult();
    setFocus();
}

void InputBox::ReleaseOnSolution()
{
    if (owner->HasSolution()) {
        if (!ConfirmDiscardSolution())
            return;
        owner->ClearSolution();
        owner->graphStepIndex = 0;
        owner->SetSolved(false);
        owner->SolutionDiscardedByInput();
    } else {
        owner->ClearSolution();
        owner->graphStepIndex = 0;
        owner->SetSolved(false);
    }
    // The inputs are the user's again, whether or not the topic's own reset
    // said so: the clicked box takes the caret and the keys that follow.
    owner->inputsEditable = true;
    setFocus();
}

void InputBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A release whose press went elsewhere is no click into the box.
    if (!pressed) {
        event->accept();
        return;
    }
    // What is typed while question 268 is open goes into the box when the
    // solution goes; after No the page keeps the focus and the keys.
    KeysTypedMeanwhile meanwhile;
    // The question runs an event loop; the page may go meanwhile.
    QPointer<InputBox> alive(this);
    if (owner->topic == WizardRelationIsFunction)
        ReleaseOnRelationResult();
    else
        ReleaseOnSolution();
    if (!alive)
        return;
    FinishRelease(event);
    const WizardObject *wizard = owner;
    meanwhile.HandOn(this, [wizard](QWidget *widget) { return TakesKeysFor(wizard, widget); });
}

void InputBox::FinishRelease(QMouseEvent *event)
{
    pressed = false;
    // The middle button would paste the selection unfiltered.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
    RepaintPage();
}

// --- Context menu -------------------------------------------------------------------

QMenu *InputBox::CreateContextMenu()
{
    QMenu *menu = createStandardContextMenu();
    // The line edit names its Paste item only by its text, translated by
    // Qt's own catalogue (its shortcut may follow a tab).
    static const char pasteText[] = "&Paste";
    const QString paste = QLineEdit::tr(pasteText);
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste") ||
            action->text().section(QLatin1Char('\t'), 0, 0) == paste)
            delete action;
    }
    return menu;
}

void InputBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// --- The wide box -------------------------------------------------------------------

LongInputBox::LongInputBox(WizardObject *owner, QWidget *parent) : InputBox(owner, parent, false)
{
    setFixedWidth(kLongBoxWidth);
    setMaxLength(kLongBoxLength);
    show();
}

LongInputBox::~LongInputBox() = default;

void LongInputBox::mouseReleaseEvent(QMouseEvent *event)
{
    auto *columns = qobject_cast<WizardBasicOps *>(owner);
    if (!columns) {
        InputBox::mouseReleaseEvent(event);
        return;
    }
    KeysTypedMeanwhile meanwhile;
    // The question runs an event loop; the page may go meanwhile.
    QPointer<LongInputBox> alive(this);
    if (pressed && columns->ShowsTable() && ConfirmDiscardSolution()) {
        if (!alive)
            return;
        columns->inputsEditable = true;
        columns->ResetInputs();
        setFocus();
    }
    if (!alive)
        return;
    FinishRelease(event);
    meanwhile.HandOn(this, [columns](QWidget *widget) { return TakesKeysFor(columns, widget); });
}
