// One displayed and editable expression: a line of a problem, a wizard input, a scratch tree.
#include "expr/Tree_Object.h"

#include "expr/ColorTable.h"
#include "expr/FontRequests.h"
#include "expr/FontTable.h"
#include "expr/LineHost.h"
#include "expr/LineStep.h"
#include "expr/LineStyle.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Symbol_Object.h"

Tree_Object::Tree_Object(int x, int y, LineStyle *style, LineHost *host, Node_Object *root)
    : Frame(x, y), host(host), style(style), root(root)
{
    if (!this->root)
        this->root = NodeBuilder::EmptyHolder(this);
    currentNode = cursorNode = currentLine = this->root;
    if (root) {
        Node_Object::SetOwnerRecursive(this, root);
        PlaceCursorIn(root);
    }
}

Tree_Object::~Tree_Object()
{
    // The marks and selection ends are not cleared first: they live in the
    // nodes and members deleted here, and nothing outside the line reads them.
    Node_Object::DeleteSubtree(root);
    Node_Object::DeleteSubtree(clipboard);
    Node_Object::DeleteSubtree(wrapCopy);
    Node_Object::DeleteSubtree(snapshot);
}

bool Tree_Object::IsActive() const
{
    return host && host->CurrentLine() == this;
}

// The shared glyph is measured by every walk that sets it, so a line that
// is never shown (a trial of the engine) neither makes nor measures one.
Symbol_Object *Tree_Object::MinusGlyph()
{
    if (!minusGlyph)
        minusGlyph = std::make_unique<Symbol_Object>(QStringLiteral("-"), NodeType::Multiply, this);
    return minusGlyph.get();
}

QFont Tree_Object::NodeFont(int entry) const
{
    FontRequests::Count();
    // Scratch lines and tests have no main window: they measure with the
    // fonts a new main window starts with.
    static const FontTable defaults;
    return style ? style->Font(entry) : defaults.Entry(entry);
}

QColor Tree_Object::NodePenColor(int entry) const
{
    static const ColorTable defaults;
    if (typed)
        entry = IsActive() ? 2 : 3;
    return style ? style->ColorEntry(entry) : defaults.Entry(entry);
}

QColor Tree_Object::NodeTextColor() const
{
    bool explanationShown = false;
    if (host)
        explanationShown = host->ExplanationShown();
    if (!explanationShown)
        return QColor(0, 0, 0, 255);
    static const ColorTable defaults;
    return style ? style->ColorEntry(8) : defaults.Entry(8);
}

void Tree_Object::Repaint(bool update)
{
    if (!host || !update)
        return;
    host->UpdateProblem(this);
    host->UpdateView();
}
