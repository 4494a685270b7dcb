// One key press as the formula editor sees it.
#include "expr/edit/KeyInput.h"

#include <QKeyEvent>
#include <Qt>

namespace {

// Turns a Qt key event into a KeyInput and decides whether the editor gets it. FromKeyEvent copies
// text, key and modifiers, reduces the text to one character code, and sets each flag from that
// code or from the key code. ReachesEditor then judges by the state, the key and the flags alone.
bool OneOf(int ascii, const char *characters)
{
    for (const char *c = characters; *c; ++c) {
        if (ascii == *c)
            return true;
    }
    return false;
}

} // namespace

KeyInput::KeyInput() : key(Qt::Key_Right) {}

KeyInput KeyInput::FromKeyEvent(const QKeyEvent &event)
{
    KeyInput record;
    record.text = event.text();
    record.key = event.key();
    record.state =
        int(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    // Only plain ASCII characters count; the text of a key with no
    // character (arrows, Delete) is a control code or empty.
    const ushort unit = record.text.length() == 1 ? record.text.at(0).unicode() : 0;
    // "a" gives 97 and Return's "\r" gives 13, while a text of two characters or the 0x7F of
    // Delete gives 0.
    record.ascii = (unit >= 0x20 && unit < 0x7F) || unit == '\r' ? unit : 0;
    if (record.ascii == '^')
        record.key = Qt::Key_AsciiCircum;
    const int ascii = record.ascii;
    const int key = record.key;
    record.symbolKey = ascii && OneOf(ascii, "+-*/=()[]{}^,;:<>|");
    record.digitKey = ascii >= '0' && ascii <= '9';
    // These keys are known by key code, since '\r' sets none of the character flags.
    record.commandKey = key == Qt::Key_Insert || key == Qt::Key_Home || key == Qt::Key_PageUp ||
                        key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Enter ||
                        key == Qt::Key_Return;
    record.operatorKey = ascii && OneOf(ascii, "+-*/=:<>");
    record.pointKey = ascii == '.';
    record.letterKey = (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z');
    record.editingKey = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left ||
                        key == Qt::Key_Right || key == Qt::Key_Delete || key == Qt::Key_Backspace ||
                        key == Qt::Key_Tab || key == Qt::Key_Backtab;
    return record;
}

bool KeyInput::ReachesEditor(const KeyInput &key)
{
    // Control+Left has its editing flag set and is still refused here.
    if ((key.state & Qt::ControlModifier) || key.key == Qt::Key_Control)
        return false;
    // A space passes the ASCII filter but sets no flag, so it is refused.
    return key.symbolKey || key.digitKey || key.commandKey || key.operatorKey || key.pointKey ||
           key.letterKey || key.editingKey;
}
