// Key sequences typed on an expression line, the random key list and the line's consistency check,
// for tests.
#include "support/KeyScript.h"

#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"

#include <QKeyEvent>
#include <QMap>
#include <QRandomGenerator>

namespace KeyScript {

// Turns short key texts into KeyInput records, feeds them to an expression line and checks that
// line's links. Type walks a text, sends plain characters through Typed and braced names through
// Named, and lets the line handle, measure and place itself before the next key. RandomKeys writes
// its entries in the notation Type reads, so a key drawn by RandomKey can be passed on as it is.
// Consistency returns the first broken rule as a text, and an empty string when it finds none.
KeyInput Plain(int code, int state)
{
    KeyInput key;
    key.key = code;
    key.state = state;
    return key;
}

// Goes through a real QKeyEvent, so the record comes from the same conversion as an event's. Qt's
// letter codes are those of the capitals: 'x' gives code 0x58 while the event text stays "x". No
// modifier is set, even for a capital.
KeyInput Typed(QChar character)
{
    const int code = character == QLatin1Char('^') ? int(Qt::Key_AsciiCircum)
                                                   : int(character.toUpper().unicode());
    QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, QString(character));
    return KeyInput::FromKeyEvent(event);
}

KeyInput Named(QString name)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // One prefix is taken off at most: "S-Right" becomes Shift with "Right", while "S-A-2" would
    // leave "A-2", which the table does not hold.
    if (name.startsWith(QLatin1String("S-"))) {
        modifiers = Qt::ShiftModifier;
        name = name.mid(2);
    } else if (name.startsWith(QLatin1String("A-"))) {
        modifiers = Qt::AltModifier;
        name = name.mid(2);
    }
    static const QMap<QString, int> codes{{QStringLiteral("Left"), Qt::Key_Left},
                                          {QStringLiteral("Right"), Qt::Key_Right},
                                          {QStringLiteral("Up"), Qt::Key_Up},
                                          {QStringLiteral("Down"), Qt::Key_Down},
                                          {QStringLiteral("Home"), Qt::Key_Home},
                                          {QStringLiteral("End"), Qt::Key_End},
                                          {QStringLiteral("Enter"), Qt::Key_Return},
                                          {QStringLiteral("Tab"), Qt::Key_Tab},
                                          {QStringLiteral("Backspace"), Qt::Key_Backspace},
                                          {QStringLiteral("Delete"), Qt::Key_Delete}};
    // A name outside the table counts as a character if it has length one, so "2" gives 50. A
    // longer unknown name gives code 0.
    const int code = codes.value(name, name.length() == 1 ? name.at(0).unicode() : 0);
    // Enter carries a carriage return and an Alt key carries its name, so "A-2" has the text "2".
    // The other named keys have no text.
    const QString text = code == Qt::Key_Return ? QStringLiteral("\r") : QString();
    QKeyEvent event(QEvent::KeyPress, code, modifiers, modifiers == Qt::AltModifier ? name : text);
    return KeyInput::FromKeyEvent(event);
}

void Type(Tree_Object *line, const QString &keys, int x, int y)
{
    for (int i = 0; i < keys.length(); ++i) {
        KeyInput key;
        if (keys.at(i) == QLatin1Char('{')) {
            // Each opening brace needs a closing one after it. For "{Left}" at 0, close is 5, the
            // name is the 4 characters from 1, and i moves to 5 so that the loop goes on at 6.
            const int close = keys.indexOf(QLatin1Char('}'), i);
            key = Named(keys.mid(i + 1, close - i - 1));
            i = close;
        } else {
            key = Typed(keys.at(i));
        }
        line->HandleKey(key);
        line->Measure();
        line->MoveTo(x, y);
    }
}

QStringList RandomKeys(bool editing)
{
    QStringList keys{
        QStringLiteral("1"),      QStringLiteral("7"),         QStringLiteral("x"),
        QStringLiteral("y"),      QStringLiteral("+"),         QStringLiteral("-"),
        QStringLiteral("*"),      QStringLiteral("/"),         QStringLiteral("^"),
        QStringLiteral("="),      QStringLiteral("<"),         QStringLiteral(">"),
        QStringLiteral("("),      QStringLiteral(")"),         QStringLiteral("["),
        QStringLiteral("|"),      QStringLiteral(";"),         QStringLiteral("."),
        QStringLiteral("{Left}"), QStringLiteral("{Right}"),   QStringLiteral("{Up}"),
        QStringLiteral("{Down}"), QStringLiteral("{Home}"),    QStringLiteral("{End}"),
        QStringLiteral("{Tab}"),  QStringLiteral("{S-Right}"), QStringLiteral("{S-Left}"),
        QStringLiteral("{A-2}"),  QStringLiteral("{Enter}"),   QStringLiteral("{Backspace}")};
    // Backspace is already in the list, so here it gets two of 34 entries and is drawn twice as
    // often as another key.
    if (editing)
        keys << QStringLiteral("{Delete}") << QStringLiteral("{Backspace}")
             << QStringLiteral("{S-Home}") << QStringLiteral("{S-End}");
    return keys;
}

QString RandomKey(QRandomGenerator &random, const QStringList &keys)
{
    // The bound is exclusive, so the index fits any list that is not empty. A generator with the
    // same seed draws the same keys again.
    return keys.at(random.bounded(keys.size()));
}

QString Consistency(Tree_Object *line)
{
    // The links are checked first because the tests below climb by parent pointers and rely on
    // them.
    const QString links = TreeText::LinkErrors(line->root);
    if (!links.isEmpty())
        return links;
    if (!line->root)
        return QStringLiteral("no root");
    if (line->root->parent)
        return QStringLiteral("root has a parent");
    // Climbs from the node to the top. The root itself counts as inside; a node left in a detached
    // subtree ends at null without meeting the root.
    auto within = [line](const Node_Object *node) {
        for (; node; node = node->parent) {
            if (node == line->root)
                return true;
        }
        return false;
    };
    if (line->cursorNode && !within(line->cursorNode))
        return QStringLiteral("cursor outside the tree");
    if (line->currentNode && !within(line->currentNode))
        return QStringLiteral("current node outside the tree");
    // A missing end is accepted, and the two ends are tested separately; their order is not
    // compared.
    for (Node_Object *end : {line->selectionStart, line->selectionEnd}) {
        if (end && !within(end))
            return QStringLiteral("selection end outside the tree");
    }
    return QString();
}

} // namespace KeyScript
