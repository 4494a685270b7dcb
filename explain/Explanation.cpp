// One explanation step of a line: its target, its HTML text and its pictures.
#include "explain/Explanation.h"

#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "expr/Data.h"
#include "expr/LineHost.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Symbol_Object.h"

namespace {

// A parent that adds no level of its own to a path: at most one child and
// not a bracket. An absolute value with one child is such a parent.
bool IsSkippable(const Node_Object *node)
{
    return node && node->childCount <= 1 && node->type != NodeType::Parenthesis;
}

// Appends the path of target to path. A step's own path is filled in
// place: a QVarLengthArray has no move, so a returned one is copied over.
void AppendPath(Node_Object *target, StepPath &path)
{
    if (!target)
        return;

    // A subtree that a pass works on apart from its line is hung back into
    // its old place for the walk, without entering the old parent's chain.
    Tree_Object *line = target->owner;
    Node_Object *top = nullptr;
    if (line && line->detachedParent) {
        top = target;
        while (top->parent)
            top = top->parent;
        // A target outside the cut-out subtree (the old parent lies below
        // its top) is measured where it stands; hanging its top under the
        // old parent would make a cycle.
        for (Node_Object *up = line->detachedParent; up && top; up = up->parent)
            if (up == top)
                top = nullptr;
    }
    if (top) {
        top->parent = line->detachedParent;
        top->previous = line->detachedPrevious;
        ++line->detachedParent->childCount;
    }

    for (Node_Object *node = target; node;) {
        int position = 0;
        for (Node_Object *m = node; m;) {
            m = IsSkippable(m->parent) ? m->parent->previous : m->previous;
            ++position;
        }
        path.append(position);
        Node_Object *up = node->parent;
        node = IsSkippable(up) ? up->parent : up;
    }

    if (top) {
        --top->parent->childCount;
        top->parent = nullptr;
        top->previous = nullptr;
    }
}

// The type of the node that the target's path level hangs below (a parent
// that adds no level is passed over, as the path does); 0 for a target at
// the top of its tree.
int LevelAboveType(const Node_Object *target)
{
    const Node_Object *up = target ? target->parent : nullptr;
    if (IsSkippable(up))
        up = up->parent;
    return up ? up->type : 0;
}

} // namespace

Explanation::Explanation(Node_Object *target)
    : target(target), madeOn(target ? target->owner : nullptr)
{
    AppendPath(target, path);
    pathAboveType = LevelAboveType(target);
}

Explanation::~Explanation() = default;

void Explanation::RecordPath()
{
    path.clear();
    AppendPath(target, path);
    pathAboveType = LevelAboveType(target);
}

StepPath Explanation::PathTo(Node_Object *target)
{
    StepPath path;
    AppendPath(target, path);
    return path;
}

Node_Object *Explanation::FindTarget(Tree_Object *line, PanelPlacement placement)
{
    if (finder)
        return finder->Find(*this, line, OnOwnLine(line), placement);
    // On the step's own line or one after it, a path that leads into a part
    // that line no longer has finds nothing: where it would stop stands
    // another value (an entry of a matrix for the numbers added in the
    // factor before it, when later rewrites dropped the factor). The part
    // the target stood in is known by its type.
    if (pathAboveType != 0 && IsOwnOrLaterLine(line) && !PathLeadsBelow(path, line, pathAboveType))
        return nullptr;
    return PathTarget(line);
}

bool Explanation::PathLeadsBelow(const StepPath &path, Tree_Object *line, int aboveType)
{
    Node_Object *node = line ? line->root : nullptr;
    if (!node || path.size() < 2)
        return false;
    for (int i = path.size() - 1; i >= 0; --i) {
        for (int step = 1; step < path.at(i); ++step) {
            if (!node->next)
                return false;
            node = node->next;
        }
        if (i == 0)
            return false;
        if (!node->firstChild)
            return false;
        if (i == 1)
            return node->type == aboveType;
        node = node->firstChild;
    }
    return false;
}

bool Explanation::IsOwnOrLaterLine(const Tree_Object *line) const
{
    if (!line || !madeOn)
        return false;
    if (line == madeOn)
        return true;
    Data *problem = line->host ? line->host->Problem() : nullptr;
    if (!problem)
        return false;
    const int index = problem->IndexOfLine(line);
    const int made = problem->IndexOfLine(madeOn);
    return index >= 0 && made >= 0 && index > made;
}

bool Explanation::OnOwnLine(const Tree_Object *line) const
{
    if (!line)
        return false;
    for (const auto &step : line->explanations)
        if (step.get() == this)
            return true;
    if (line == madeOn)
        return true;
    Data *problem = line->host ? line->host->Problem() : nullptr;
    if (!problem || !madeOn)
        return false;
    const int index = problem->IndexOfLine(line);
    const int made = problem->IndexOfLine(madeOn);
    return index >= 0 && made >= 0 && index >= made;
}

Node_Object *Explanation::PathTarget(Tree_Object *line) const
{
    return FollowPath(path, line);
}

Node_Object *Explanation::FollowPath(const StepPath &path, Tree_Object *line)
{
    Node_Object *node = line ? line->root : nullptr;
    if (!node || path.isEmpty())
        return node;
    for (int i = path.size() - 1; i >= 0; --i) {
        for (int step = 1; step < path.at(i) && node->next; ++step)
            node = node->next;
        if (i == 0 || !node->firstChild)
            break;
        node = node->firstChild;
    }
    return node;
}

namespace {

// "<img source=\"IMAGE" + number + "\">", written in one piece: every step
// of the engine makes a few of these and most are never shown. The tags of
// a step's first pictures are the program's own constant strings, which
// cost no allocation to make nor to free.
QString PictureTag(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("<img source=\"IMAGE1\">");
    case 2:
        return QStringLiteral("<img source=\"IMAGE2\">");
    case 3:
        return QStringLiteral("<img source=\"IMAGE3\">");
    case 4:
        return QStringLiteral("<img source=\"IMAGE4\">");
    case 5:
        return QStringLiteral("<img source=\"IMAGE5\">");
    case 6:
        return QStringLiteral("<img source=\"IMAGE6\">");
    case 7:
        return QStringLiteral("<img source=\"IMAGE7\">");
    case 8:
        return QStringLiteral("<img source=\"IMAGE8\">");
    default:
        break;
    }
    static const char16_t kHead[] = u"<img source=\"IMAGE";
    constexpr int headLength = int(sizeof kHead / sizeof kHead[0]) - 1;
    char16_t digits[12];
    int length = 0;
    for (unsigned value = unsigned(number); length == 0 || value > 0; value /= 10)
        digits[length++] = char16_t(u'0' + value % 10);
    QString tag(headLength + length + 2, Qt::Uninitialized);
    QChar *out = tag.data();
    for (int i = 0; i < headLength; ++i)
        *out++ = QChar(kHead[i]);
    while (length > 0)
        *out++ = QChar(digits[--length]);
    *out++ = QLatin1Char('"');
    *out = QLatin1Char('>');
    return tag;
}

// Appends picture and returns the tag that shows it.
QString AppendPicture(std::unique_ptr<ExplainTree> picture, ExplainPictures &pictures, int &count)
{
    if (pictures.capacity() == 0)
        pictures.reserve(4);
    pictures.push_back(std::move(picture));
    ++count;
    return PictureTag(count);
}

} // namespace

QString NodeImageTag(Node_Object *node, ExplainPictures &pictures, int &count)
{
    auto picture = std::make_unique<ExplainTree>(0, 0);
    // Measured when it is shown: the engine makes pictures for every trial.
    picture->SetRoot(picture->BuildNode(node, false));
    return AppendPicture(std::move(picture), pictures, count);
}

QString FormulaImageTag(Node_Object *node, const QString &formula, ExplainPictures &pictures,
                        int &count)
{
    auto picture = std::make_unique<ExplainTree>(0, 0);
    // Read when it is shown, as it reads on the line of node now.
    picture->SetFormula(formula, node ? node->owner : nullptr);
    return AppendPicture(std::move(picture), pictures, count);
}

QString Explanation::AddNodeImage(Node_Object *node)
{
    return NodeImageTag(node, pictures, pictureCount);
}

QString Explanation::AddFormulaImage(const QString &formula)
{
    return FormulaImageTag(target, formula, pictures, pictureCount);
}

Node_Object *Explanation::ParseFormula(const QString &text)
{
    if (!target)
        return nullptr;
    return ExplainTree::ParseFormula(text, target->owner);
}

Node_Object *Explanation::MakeOrderedPair(Node_Object *a, Node_Object *b)
{
    Tree_Object *source = target ? target->owner : nullptr;
    auto *line = new Tree_Object(0, 0, source ? source->style : nullptr,
                                 source ? source->host : nullptr, nullptr);
    auto *pair = new Par_Object('(', ')', line);
    auto *comma = new Symbol_Object(QStringLiteral(","), NodeType::Multiply, line);
    Node_Object::InsertChildAfter(comma, pair, nullptr);
    Node_Object::InsertChildAfter(a, comma, nullptr);
    Node_Object::InsertChildAfter(b, comma, a);
    return pair;
}

void Explanation::ReleaseOrderedPair(Node_Object *pair)
{
    if (!pair)
        return;
    Tree_Object *line = pair->owner;
    Node_Object::DeleteSubtree(pair);
    delete line;
}

Explanation *Explanation::Of(const Tree_Object *line, size_t index)
{
    return static_cast<Explanation *>(line->explanations[index].get());
}
