// One key press as the formula editor sees it.
#pragma once

#include <QString>

class QKeyEvent;

// Passed by value through every key handler. The page fills it from the key
// event; code that needs a synthetic key starts from the default record
// (the Right arrow, an editing key) and changes the key and the state.
struct KeyInput
{
    KeyInput();

    // The record of a key event of the page: text, key, modifiers and the
    // character, with the flags computed from the fixed lists below.
    static KeyInput FromKeyEvent(const QKeyEvent &event);
    // The page hands a record to the editor only without Control, for a key
    // other than Control itself, and when at least one flag is set.
    static bool ReachesEditor(const KeyInput &key);

    QString text;             // the text the key produced
    int key;                  // Qt key code; 0x5E whenever the character is '^'
    int state = 0;            // modifier mask: Qt::ShiftModifier, ControlModifier, AltModifier
    int ascii = 0;            // character code, 0 when the key has none
    bool symbolKey = false;   // one of "+-*/=()[]{}^,;:<>|"
    bool digitKey = false;    // '0' to '9'
    bool commandKey = false;  // Insert, Home, PageUp, PageDown, End, Enter, Return
    bool operatorKey = false; // one of "+-*/=:<>"
    bool pointKey = false;    // '.'
    bool letterKey = false;   // 'a' to 'z', 'A' to 'Z'
    bool editingKey = true;   // Up, Down, Left, Right, Delete, Backspace, Tab, Backtab
};
