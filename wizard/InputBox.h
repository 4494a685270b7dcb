// The numeric entry fields in which every topic wizard takes its given values.
#pragma once

#include <QLineEdit>

class QMenu;
class WizardObject;

// A small frameless field on the page's viewport that lets only a number
// or a simple fraction be typed: digits, one decimal point on each side of
// one '/' (not at the start), and a '-' as the first character only; a
// character typed over a selection is judged as it would stand in its
// place. Other typed characters, and a '-' that cannot stand where it is
// typed, are refused with a message; keys with Control go on to the
// window's shortcuts. After each key it handled the box calls its
// wizard's Refresh, so the wizard can switch its solve actions.
//
// Nothing but typing and the paste keys reaches the text: the box has no
// Paste in its context menu and takes no drops or middle-button pastes. A
// paste (Shift+Insert, Ctrl+V, the window's Paste) is taken whole when its
// text could have been typed there and fits in the box, else refused with
// the message typing it would bring, or "Number too long.". Texts a wizard
// sets, or reads from a file, are not filtered; the wizards test what they
// read.
//
// The box guards a solved wizard: it refuses the focus while the wizard's
// inputs are not editable, and a click into it asks whether the solution
// may go.
//
// Keys typed while a message box of a key or a click is open are not lost:
// they go on into the wizard's boxes once the message box is answered.
class InputBox : public QLineEdit
{
    Q_OBJECT
public:
    // A box 80 by 24 pixels for at most 6 characters, in Arial 14 on the
    // wizard's input colour, child of parent (the page's viewport); shown
    // at once when show is set. The wizard lists it in its focus chain.
    InputBox(WizardObject *owner, QWidget *parent, bool show);
    ~InputBox() override;

    // Focuses the page and asks question 268 ("You will lose the old
    // problem."); true for Yes. No leaves the focus on the page.
    bool ConfirmDiscardSolution();
    // The box's context menu: the line edit's own without Paste.
    QMenu *CreateContextMenu();
    // The clipboard's text put in at the cursor, or over the selection, as
    // if it were typed there; refused whole with a message when typing it
    // would be refused or it does not fit. The wizard is refreshed.
    void PasteClipboard();

    WizardObject *owner;  // not owned
    bool pressed = false; // a press on the box waits for its release

protected:
    // Shortcut overrides never reach the line edit, so the window's
    // shortcuts work while a box has the focus.
    bool event(QEvent *event) override;
    // Keys typed while a box this key brought up was open follow it.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // The standard move, made twice when it lands on the page's viewport.
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    // A click into the box of a solved wizard: the solution goes when the
    // user agrees (question 268), and the box takes the focus.
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The page shows its contents again.
    void RepaintPage();
    // The end of every click into a box: the press is over, the line edit
    // takes the release (not a middle-button paste), the page repaints.
    void FinishRelease(QMouseEvent *event);
    // The widgets that take the keys typed while a box was open: the
    // wizard's own boxes.
    static bool TakesKeysFor(const WizardObject *wizard, QWidget *widget);

private:
    // The key rules of the box.
    void HandleKey(QKeyEvent *event);
    // Sets the background colour.
    void SetBackground(const QColor &color);
    // Return and Enter: the next box of the wizard's focus chain.
    void FocusNextBox();
    // The text a typed character goes into, the selection taken out, and
    // the place it goes to.
    QString TextAroundTyping(int *cursor) const;
    // The key rules for '.', '/' and '-' on that text and place.
    bool AcceptsPoint() const;
    bool AcceptsSlash() const;
    bool AcceptsMinus() const;
    // The same rules on a given text and cursor.
    static bool PointFits(const QString &present, int cursor);
    static bool SlashFits(const QString &present, int cursor);
    static bool MinusFits(const QString &present, int cursor);
    // The message that refuses a pasted text here; 0 when it is taken.
    int PasteRefusal(const QString &pasted) const;
    // A typed character the box does not take: message 216.
    void RefuseKey();
    // A click with the relation topic's result shown.
    void ReleaseOnRelationResult();
    // A click on any other topic's box.
    void ReleaseOnSolution();
};

// The wide box of the column-arithmetic operands: 225 pixels, at most 50
// characters, shown at once; otherwise an InputBox.
class LongInputBox : public InputBox
{
    Q_OBJECT
public:
    LongInputBox(WizardObject *owner, QWidget *parent);
    ~LongInputBox() override;

protected:
    // A click into the box of a column-arithmetic wizard that shows its
    // table asks question 268; Yes makes the inputs editable, puts the
    // wizard back into its input state and focuses the box. A release
    // without a press on the box is only the line edit's. Any other owner
    // gets the InputBox's handling.
    void mouseReleaseEvent(QMouseEvent *event) override;
};
