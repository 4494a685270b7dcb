// libFuzzer target: any bytes, read as a workspace's XML, go through the node reader and the
// reader of a problem's lines. A damaged file must be refused, never crash or corrupt a tree.
#include "TreeLinks.h"
#include "document/NodeXml.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// One application for the whole run (the nodes measure their texts); it is
// never destroyed, so it outlives the Qt globals it needs.
QApplication *application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(
            QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size))))
        return 0;
    const QDomElement root = document.documentElement();

    // A lone node, as the clipboard and a file hold it.
    if (root.tagName() == QLatin1String("node")) {
        Tree_Object line(0, 0, nullptr, nullptr, nullptr);
        QString error;
        Node_Object *tree = ReadNodeTreeXml(&line, root, error);
        if (!tree && error.isEmpty())
            std::abort(); // a refusal always says why
        FuzzChecks::CheckLinks(tree);
        Node_Object::DeleteSubtree(tree);
        return 0;
    }

    // A page: each "node" child is a line of the problem, in order.
    Data problem(nullptr);
    int position = 0;
    for (QDomElement child = root.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() != QLatin1String("node"))
            continue;
        QString error;
        if (!ProblemXml::ReadLine(problem, child, position, error))
            break;
        ++position;
    }
    for (const auto &line : problem.lines)
        FuzzChecks::CheckLinks(line->root);
    return 0;
}
