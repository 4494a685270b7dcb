// libFuzzer target: any bytes, read as text, go through the parser with and without the paste
// repairs.
#include "TreeLinks.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"

#include <QApplication>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The nodes measure their texts, which needs a GUI application; one for the
// whole run, on the offscreen platform. Both stay alive until the process
// ends: destroyed among the static objects at exit, the application would
// outlive the Qt globals it needs.
QApplication *application = nullptr;
Tree_Object *line = nullptr;

int Depth(const Node_Object *node)
{
    int deepest = 0;
    for (const Node_Object *child = node ? node->firstChild : nullptr; child; child = child->next) {
        const int depth = Depth(child);
        if (depth > deepest)
            deepest = depth;
    }
    return node ? deepest + 1 : 0;
}

// A fraction, a division sign, a power or a radical takes two operands at
// most; the scan must never give one a third.
void CheckOperandCounts(const Node_Object *node)
{
    if (!node)
        return;
    const bool takesTwo = node->type == NodeType::Dive || node->type == NodeType::Divide ||
                          node->type == NodeType::Power || node->type == NodeType::Root;
    if (takesTwo && node->childCount > 2)
        std::abort();
    for (const Node_Object *child = node->firstChild; child; child = child->next)
        CheckOperandCounts(child);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    line = new Tree_Object(0, 0, nullptr, nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the decoding and the path: Latin-1 reaches the
    // special code points below 256 directly, UTF-8 the dashes above them.
    const uint8_t mode = data[0];
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const int length = static_cast<int>(size - 1);
    const QString text =
        (mode & 1) ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);

    TextParser parser(text, line);
    if ((mode & 2) && !parser.Normalize())
        return 0;
    parser.Parse();
    FuzzChecks::CheckLinks(parser.root);
    CheckOperandCounts(parser.root);
    if (Depth(parser.root) > TextParser::kMaxDepth + 3)
        std::abort();
    Node_Object *tree = parser.Result();
    FuzzChecks::CheckLinks(tree);
    CheckOperandCounts(tree);
    Node_Object::DeleteSubtree(tree);
    return 0;
}
