// One displayed and editable expression: a line of a problem, a wizard input, a scratch tree.
#include "expr/Tree_Object.h"

#include "document/Data.h"
#include "document/Paper.h"
#include "explain/Explanation.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "window/ApplicationWindow.h"
#include "wizard/WizardObject.h"

Tree_Object::Tree_Object(int x, int y, ApplicationWindow *window, Paper *paper, Node_Object *root)
    : Frame(x, y), paper(paper), window(window), root(root)
{
    minusGlyph = std::make_unique<Symbol_Object>(QStringLiteral("-"), NodeType::Multiply, this);
    if (!this->root)
        this->root = new Symbol_Object(QStringLiteral(" "), NodeType::Undefined, this);
    if (window)
        minusGlyph->Measure();
    currentNode = cursorNode = currentLine = this->root;
    if (root) {
        Node_Object::SetOwnerRecursive(this, root);
        PlaceCursorIn(root);
    }
}

Tree_Object::~Tree_Object()
{
    // Clearing the marks empties the selection ends first, so they are
    // never taken for trees of their own.
    ClearMarks();
    Node_Object::DeleteSubtree(root);
    Node_Object::DeleteSubtree(clipboard);
    Node_Object::DeleteSubtree(wrapCopy);
    Node_Object::DeleteSubtree(snapshot);
}

bool Tree_Object::IsActive() const
{
    return paper && paper->data && paper->data->CurrentLine() == this;
}

QFont Tree_Object::NodeFont(int entry) const
{
    // Scratch lines and tests have no main window: they measure with the
    // fonts a new main window starts with.
    static const FontTable defaults;
    return window ? window->Font(entry) : defaults.Entry(entry);
}

QColor Tree_Object::NodePenColor(int entry) const
{
    static const ColorTable defaults;
    if (typed)
        entry = IsActive() ? 2 : 3;
    return window ? window->ColorEntry(entry) : defaults.Entry(entry);
}

QColor Tree_Object::NodeTextColor() const
{
    bool explanationShown = false;
    if (paper)
        explanationShown =
            paper->wizard ? paper->wizard->ExplanationShown() : paper->explainPanel != nullptr;
    if (!explanationShown)
        return QColor(0, 0, 0, 255);
    static const ColorTable defaults;
    return window ? window->ColorEntry(8) : defaults.Entry(8);
}

void Tree_Object::Repaint(bool update)
{
    if (!paper || !update)
        return;
    paper->UpdateProblem(this);
    paper->viewport()->update();
}
