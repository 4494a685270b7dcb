// Lines and tree texts for the tests of answer forms and rewrites.
#include "support/AnswerLines.h"

#include "app/PackageValues.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/StepHarness.h"
#include "support/TreeText.h"

namespace AnswerLines {

// Turns texts into expression trees, from tree notation through TreeText or from typed text
// through ParseLine. Line and Parsed end the run on unreadable text, so their callers need no null
// check.
std::unique_ptr<Tree_Object> Line(const QString &text)
{
    auto line = TreeText::Line(text);
    if (!line || !line->root)
        qFatal("unreadable tree text: %s", qPrintable(text));
    line->cursorNode = nullptr;
    line->currentNode = nullptr;
    return line;
}

Node_Object *Parsed(const QString &text)
{
    Tree_Object line(0, 0, nullptr, nullptr, nullptr);
    Node_Object *tree = ParseLine(text, &line);
    if (!tree)
        qFatal("unreadable text: %s", qPrintable(text));
    // The nodes outlive the local line, so they must not keep it as their owner.
    Node_Object::ClearOwnerRecursive(tree);
    return tree;
}

QString Canonical(const QString &text)
{
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    Node_Object *node = TreeText::Read(text, &scratch);
    const QString written = TreeText::Write(node);
    // The tree goes before the scratch line it was read for.
    Node_Object::DeleteSubtree(node);
    return written;
}

void EnableAllTypes()
{
    // Count is the bound and not itself a type; code 0 is left out.
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
}

} // namespace AnswerLines
