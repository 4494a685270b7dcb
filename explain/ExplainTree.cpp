// One typeset formula picture of an explanation: a box tree laid out as one row with margins.
#include "explain/ExplainTree.h"

#include "explain/ExplainDive.h"
#include "explain/ExplainFonts.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainLog.h"
#include "explain/ExplainMatrix.h"
#include "explain/ExplainMatrixDet.h"
#include "explain/ExplainMixed.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainNodeCopy.h"
#include "explain/ExplainPar.h"
#include "explain/ExplainPow.h"
#include "explain/ExplainRoot.h"
#include "explain/ExplainRow.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTrig.h"
#include "explain/ExplainValue.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <QImage>
#include <QPainter>

namespace {

// A picture whose ascent reaches this far is moved down.
constexpr int kTallAscent = 90;

ExplainNode *MakeBox(Node_Object *node, ExplainTree *tree)
{
    using namespace NodeType;
    if (!node)
        return new ExplainValue(QStringLiteral("0"), tree);
    switch (node->type) {
    case Undefined:
    case Equal:
    case Plus:
    case Multiply:
    case LessThan:
    case GreaterThan:
    case LessThanOrEqual:
    case GreaterThanOrEqual:
    case Divide:
        return new ExplainSymbol(node, tree);
    case Literal:
        return new ExplainLiteral(node, tree);
    case Value:
        return new ExplainValue(node, tree);
    case Dive:
        return new ExplainDive(node, tree);
    case Root:
        return new ExplainRoot(node, tree);
    case Parenthesis:
    case Abs:
        return new ExplainPar(node, tree);
    case Power:
        return new ExplainPow(node, tree);
    case Log:
        return new ExplainLog(node, tree);
    case Mixed:
        return new ExplainMixed(node, tree);
    case Trig:
        return new ExplainTrig(node, tree);
    case MatrixRow:
        return new ExplainRow(node, tree);
    case Matrix:
        return new ExplainMatrix(node, tree);
    case MatrixDet:
        return new ExplainMatrixDet(node, tree);
    default:
        return nullptr;
    }
}

} // namespace

ExplainTree::ExplainTree(int x, int y)
    : minusBox(std::make_unique<ExplainSymbol>(QStringLiteral("-"), NodeType::Multiply, this)),
      bounds(QPoint(x, y), QPoint(x + 9, y + 9)), originX(x), originY(y)
{
    // The minus box is laid out wherever a walk uses it.
}

ExplainTree::~ExplainTree()
{
    ExplainNode *box = root;
    while (box) {
        ExplainNode *following = box->next;
        ExplainNode::DeleteTree(box);
        box = following;
    }
}

ExplainNode *ExplainTree::BuildNode(Node_Object *node, bool withSiblings)
{
    ExplainNode *first = MakeBox(node, this);
    if (!first || !node || !withSiblings)
        return first;
    ExplainNode *last = first;
    for (Node_Object *sibling = node->next; sibling; sibling = sibling->next) {
        ExplainNode *box = BuildChild(sibling, this);
        if (!box)
            continue;
        box->previous = last;
        last->next = box;
        last = box;
    }
    return first;
}

ExplainNode *ExplainTree::BuildChild(Node_Object *node, ExplainTree *tree)
{
    if (ExplainNode *box = MakeBox(node, tree))
        return box;
    switch (node->type) {
    case NodeType::Terminal:
    case NodeType::Forest:
    case NodeType::MatrixInv:
        return new ExplainNodeCopy(node, tree);
    default:
        return nullptr;
    }
}

void ExplainTree::EnsureLaidOut()
{
    if (!laidOut)
        Layout();
}

void ExplainTree::Layout()
{
    laidOut = true;
    ExplainRowWalk measure(this, ExplainRowWalk::Measuring, true);
    measure.spacing = spacing;
    measure.Walk(root);
    size.width = measure.RowWidth() + 2 * margin;
    size.ascent = measure.ascent + margin;
    size.descent = measure.descent + margin;
    totalAscent = size.ascent;

    // A tall picture moves down.
    int baseline = originY;
    if (totalAscent >= kTallAscent)
        baseline = originY + totalAscent - originX + 10;
    size.x = originX;
    size.baseline = baseline;
    bounds = QRect(originX, baseline - totalAscent, size.width, size.ascent + size.descent);

    ExplainRowWalk place(this, ExplainRowWalk::Placing, true);
    place.spacing = spacing;
    place.x = originX + margin;
    place.y = baseline;
    place.Walk(root);
}

void ExplainTree::Paint(QPainter *painter)
{
    if (!root)
        return;
    EnsureLaidOut();
    QFont font(QStringLiteral("Arial"), ExplainFonts::kNormalPoints, ExplainFonts::kBold, true);
    painter->setFont(font);
    ExplainRowWalk paint(this, ExplainRowWalk::Painting, true, painter);
    paint.spacing = spacing;
    paint.x = bounds.left() + margin;
    paint.y = bounds.top() + totalAscent;
    paint.Walk(root);
}

// The step browser and the glossary make their pictures the same way; only
// the height they reserve above the baseline differs.
void ExplainTree::PaintInto(QImage &image, int offset)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(200, 0, 0));
    // A tall picture's layout moves it down; it is drawn as if it had not.
    painter.translate(0, offset - size.ascent - bounds.top());
    Paint(&painter);
    painter.end();
}
