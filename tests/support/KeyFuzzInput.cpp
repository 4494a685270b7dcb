// Bytes read as key presses and editor commands on a line, as the key fuzzer reads them.
#include "support/KeyFuzzInput.h"

#include "app/PackageValues.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/KeyInput.h"
#include "support/FakePage.h"
#include "support/FakeWindow.h"
#include "support/KeyScript.h"
#include "support/TreeText.h"

#include <QStringList>

#include <cstddef>

namespace {

// The lines the typing tests start from; input byte 0 picks one, or none.
const QStringList kStarts{
    QStringLiteral("+Plus(+Multiply(+Value 2, +Literal x), +Value 3)"),
    QStringLiteral("+Dive(+Literal a, +Literal b)"),
    QStringLiteral("+Plus(+Literal y, +Dive(+Value 1, +Value 2))"),
    QStringLiteral("+Power(+Literal x, +Value 2)"),
    QStringLiteral("+Multiply(+Value 2, +Parenthesis(+Plus(+Literal x, +Value 1)))"),
    QStringLiteral("+LessThan(+Value 1, +LessThan(+Literal x, +Value 5))"),
    QStringLiteral("+Forest(+Equal(+Literal x, +Value 1), +Equal(+Literal y, +Value 2))"),
    QStringLiteral("+Plus(+Literal a, +Matrix(+MatrixRow(+Value 1, +Value 2), "
                   "+MatrixRow(+Value 3, +Value 4)))"),
    QStringLiteral("+Plus(+Terminal, -Literal x)"),
    QStringLiteral("+Undefined(+Literal a, +Literal b)"),
    QStringLiteral("+Root/hidden(+Literal x, +Value 2)"),
    QStringLiteral("+Abs(+Plus(+Literal x, -Value 1))"),
};

// Package switches the key handling reads; input byte 1 sets them.
const char *const kSwitches[] = {"editor/advanced/power", "type/double-inequality",
                                 "type/abs-literal",      "action/LessThan",
                                 "action/GreaterThan",    "action/Abs",
                                 "type/system",           "editor/advanced"};

// Every other byte is one key of this list, in the {Name} form of the key
// tests for named keys; bytes past its end are insertion commands.
const QStringList kKeys{
    QStringLiteral("0"),        QStringLiteral("1"),        QStringLiteral("7"),
    QStringLiteral("x"),        QStringLiteral("y"),        QStringLiteral("a"),
    QStringLiteral("+"),        QStringLiteral("-"),        QStringLiteral("*"),
    QStringLiteral("/"),        QStringLiteral("^"),        QStringLiteral("="),
    QStringLiteral("<"),        QStringLiteral(">"),        QStringLiteral("("),
    QStringLiteral(")"),        QStringLiteral("["),        QStringLiteral("]"),
    QStringLiteral("{"),        QStringLiteral("}"),        QStringLiteral("|"),
    QStringLiteral("."),        QStringLiteral(","),        QStringLiteral(";"),
    QStringLiteral(":"),        QStringLiteral("{Left}"),   QStringLiteral("{Right}"),
    QStringLiteral("{Up}"),     QStringLiteral("{Down}"),   QStringLiteral("{Home}"),
    QStringLiteral("{End}"),    QStringLiteral("{S-Left}"), QStringLiteral("{S-Right}"),
    QStringLiteral("{S-Home}"), QStringLiteral("{S-End}"),  QStringLiteral("{Backspace}"),
    QStringLiteral("{Delete}"), QStringLiteral("{Tab}"),    QStringLiteral("{Enter}"),
    QStringLiteral("{A-1}"),    QStringLiteral("{A-2}"),
};

// The insertion commands of the toolbars and menus.
constexpr int kCommands = 41;
// Longer inputs add little but time.
constexpr size_t kMaxKeys = 96;

} // namespace

QString KeyFuzzInput::Run(FakeWindow *window, const QByteArray &input)
{
    const int size = input.size();
    if (size < 2)
        return QString();
    const auto byte = [&input](int i) { return static_cast<unsigned char>(input.at(i)); };
    const int start = byte(0) % (kStarts.size() + 1);
    PackageValueMap &values = PackageValues();
    int bit = 0;
    for (const char *name : kSwitches)
        values[QString::fromLatin1(name)] = (byte(1) >> bit++ & 1) != 0;

    FakePage page(window);
    page.busy = 1; // refusals show no message box
    Node_Object *root = start == 0 ? nullptr : TreeText::Read(kStarts.at(start - 1), nullptr);
    auto *line = new Tree_Object(20, 60, window, &page, root);
    page.data->AppendLine(line, true); // the page's problem owns the line
    if (root) {
        line->cursorNode = root;
        while (line->cursorNode->firstChild)
            line->cursorNode = line->cursorNode->firstChild;
        line->UpdateCursorLeftNode();
    }
    line->Measure();
    line->MoveTo(20, 60);

    const int end = size - 2 < int(kMaxKeys) ? size : int(kMaxKeys) + 2;
    for (int i = 2; i < end; ++i) {
        const int pick = byte(i);
        if (pick < kKeys.size()) {
            const QString &name = kKeys.at(pick);
            line->HandleKey(name.startsWith(QLatin1Char('{'))
                                ? KeyScript::Named(name.mid(1, name.size() - 2))
                                : KeyScript::Typed(name.at(0)));
        } else {
            line->InsertObject((pick - kKeys.size()) % kCommands);
        }
        // Checked before the line is measured again, which would walk a
        // broken tree without end.
        const QString problem = KeyScript::Consistency(line);
        if (!problem.isEmpty())
            return problem + QStringLiteral(" in ") + TreeText::Write(line->root);
        line->Measure();
        line->MoveTo(20, 60);
    }
    return QString();
}
