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
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"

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
    : bounds(QPoint(x, y), QPoint(x + 9, y + 9)), originX(x), originY(y)
{
}

ExplainSymbol *ExplainTree::MinusBox()
{
    // Laid out wherever a walk uses it.
    if (!minusBox)
        minusBox = std::make_unique<ExplainSymbol>(QStringLiteral("-"), NodeType::Multiply, this);
    return minusBox.get();
}

void ExplainTree::SetFormula(const QString &text, const Tree_Object *line)
{
    SetRoot(nullptr);
    formula = text;
    formulaOnLine = line != nullptr;
    formulaStyle = line ? line->style : nullptr;
    formulaWaiting = true;
}

// The strict form of the program's own formulas is parsed as it stands,
// without the repairs that pasted text gets.
Node_Object *ExplainTree::ParseFormula(const QString &text, Tree_Object *line)
{
    TextParser parser(text, line);
    parser.Parse();
    return parser.Result();
}

// What a formula reads as depends on its line only through whether there is
// one (the tidying of brackets) and its style (the node copies of boxes):
// a scratch line with that style reads it as the line did.
void ExplainTree::BuildFormula() const
{
    formulaWaiting = false;
    std::unique_ptr<Tree_Object> line;
    if (formulaOnLine)
        line = std::make_unique<Tree_Object>(0, 0, formulaStyle, nullptr, nullptr);
    Node_Object *parsed = ParseFormula(formula, line.get());
    root = const_cast<ExplainTree *>(this)->BuildNode(parsed, false);
    Node_Object::DeleteSubtree(parsed);
    formula.clear();
}

ExplainNode *ExplainTree::Root() const
{
    if (formulaWaiting)
        BuildFormula();
    return root;
}

void ExplainTree::SetRoot(ExplainNode *box)
{
    formulaWaiting = false;
    formula.clear();
    ExplainNode *old = root;
    root = box;
    while (old) {
        ExplainNode *following = old->next;
        ExplainNode::DeleteTree(old);
        old = following;
    }
}

ExplainTree::~ExplainTree()
{
    SetRoot(nullptr);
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
    ExplainNode *top = Root();
    ExplainRowWalk measure(this, ExplainRowWalk::Measuring, true);
    measure.spacing = spacing;
    measure.Walk(top);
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
    place.Walk(top);
}

void ExplainTree::Paint(QPainter *painter)
{
    ExplainNode *top = Root();
    if (!top)
        return;
    EnsureLaidOut();
    QFont font(QStringLiteral("Arial"), ExplainFonts::kNormalPoints, ExplainFonts::kBold, true);
    painter->setFont(font);
    ExplainRowWalk paint(this, ExplainRowWalk::Painting, true, painter);
    paint.spacing = spacing;
    paint.x = bounds.left() + margin;
    paint.y = bounds.top() + totalAscent;
    paint.Walk(top);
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
