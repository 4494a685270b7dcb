// Key sequences typed on an expression line, the random key list and the line's consistency check,
// for tests.
#pragma once

#include "expr/edit/KeyInput.h"

#include <QString>
#include <QStringList>

class QRandomGenerator;
class Tree_Object;

namespace KeyScript {

// The default record (an editing key) with the key and modifier mask
// changed, as code that makes a key of its own builds it.
KeyInput Plain(int code, int state = 0);
// The record the page makes of a typed character.
KeyInput Typed(QChar character);
// The record of a named key: Left, Right, Up, Down, Home, End, Enter,
// Backspace, Delete, Tab, or one character; the prefixes S- (Shift) and A-
// (Alt) add the modifier: "S-Right", "A-2".
KeyInput Named(QString name);

// Types a sequence through the line's key handling: plain characters, and
// {Name} for named keys. After every key the line is measured and placed at
// (x, y), as the page does before the next key can come.
void Type(Tree_Object *line, const QString &keys, int x = 20, int y = 60);

// The keys the random typing tests draw from, in the {Name} form for
// named keys; with editing also Delete and the Shift+Home, Shift+End
// selections.
QStringList RandomKeys(bool editing = false);
// One key of the list, drawn with the generator.
QString RandomKey(QRandomGenerator &random, const QStringList &keys);

// Empty when the line's links agree, its root has no parent and its cursor
// and current node lie in its tree; otherwise what is wrong.
QString Consistency(Tree_Object *line);

} // namespace KeyScript
