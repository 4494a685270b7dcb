// Turns one line of plain text (pasted text, explanation formulas, old problem files) into an
// expression tree.
#include "expr/edit/TextParser.h"

#include "app/PackageValues.h"
#include "expr/NodeBuilder.h"
#include "expr/Node_Object.h"
#include "expr/ShortTexts.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Forest_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Pow_Object.h"
#include "expr/nodes/Root_Object.h"
#include "expr/nodes/Symbol_Object.h"
#include "expr/nodes/Value_Object.h"
#include "expr/predicates/NodeKinds.h"

namespace {

const QChar kDivisionSign(0x00D7);
const QChar kRadicalSign(0x00DD);
const QChar kImaginaryUnit(0x00D0);
// The middle dot and the dot operator, which print products (3·x): read as '*'.
const QChar kMiddleDot(0x00B7);
const QChar kDotOperator(0x22C5);

bool IsLetter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool IsDigit(QChar c)
{
    const ushort u = c.unicode();
    return u >= '0' && u <= '9';
}

bool IsMinusOrDash(QChar c)
{
    switch (c.unicode()) {
    case '-':
    case 0x2015:
    case 0x2014:
    case 0x2013:
    case 0x00AD:
    case 0x2212:
        return true;
    default:
        return false;
    }
}

bool IsBracket(const Node_Object *node)
{
    return node && (node->type == NodeType::Parenthesis || node->type == NodeType::Abs);
}

// Characters that may start an operand, or stand right after an operator.
bool IsOperandStart(QChar n)
{
    return IsLetter(n) || IsDigit(n) || n == '(' || n == '{' || n == '[' || n == '|' || n == '.' ||
           n == '\'';
}

// A run of minus signs from position that ends where an operand starts:
// the signs of that operand.
bool MinusRunBeforeOperand(const QString &text, int position)
{
    while (position < text.size() && IsMinusOrDash(text[position]))
        ++position;
    return position < text.size() &&
           (IsOperandStart(text[position]) || text[position] == kImaginaryUnit);
}

// Operators after which a minus is the sign of the next operand. A plus
// before a minus is dropped instead: a+-b is a-b either way.
bool TakesSignedOperand(QChar c)
{
    return c == '*' || c == '/' || c == '^' || c == kDivisionSign || c == kRadicalSign ||
           IsMinusOrDash(c);
}

// What may follow a separator or a relation sign.
bool MayFollowRelation(QChar n)
{
    return IsLetter(n) || IsDigit(n) || n == '(' || n == '{' || n == '[' || n == '|' || n == '-' ||
           n == '=' || n == '.' || n == '\'';
}

// Whether "()", "{}", "[]" or "||" stands anywhere in text.
bool HasAdjacentPair(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        const ushort a = text.at(i).unicode();
        const ushort b = text.at(i + 1).unicode();
        if ((a == '(' && b == ')') || (a == '{' && b == '}') || (a == '[' && b == ']') ||
            (a == '|' && b == '|'))
            return true;
    }
    return false;
}

} // namespace

TextParser::TextParser(const QString &source, Tree_Object *owner) : text(source), owner(owner)
{
    // Most texts hold none of them: one look spares the passes.
    bool spacesOrBreaks = false;
    bool dots = false;
    for (const QChar c : qAsConst(text)) {
        spacesOrBreaks |= c == QLatin1Char(' ') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
        dots |= c == kMiddleDot || c == kDotOperator;
    }
    if (spacesOrBreaks) {
        text.remove(QLatin1Char(' '));
        text.replace(QLatin1String("\r\n"), QLatin1String(";"));
        text.replace(QLatin1Char('\n'), QLatin1Char(';'));
        text.replace(QLatin1Char('\r'), QLatin1Char(';'));
    }
    // Before the repairs, which keep a '*' in front of a minus: 3·-x is 3*-x.
    if (dots) {
        text.replace(kMiddleDot, QLatin1Char('*'));
        text.replace(kDotOperator, QLatin1Char('*'));
    }
    root = NodeBuilder::EmptyHolder(owner);
    current = root;
}

TextParser::~TextParser()
{
    if (!handedOver)
        Node_Object::DeleteSubtree(root);
}

// --- Normalize ----------------------------------------------------------

bool TextParser::Normalize()
{
    if (text.size() == 1 && !IsLetter(text[0]) && !IsDigit(text[0]))
        return false;
    // The passes below only ever drop a bracket or bar standing just before
    // its partner; most texts have none, and one scan tells.
    if (HasAdjacentPair(text)) {
        // The order stays: "{()}" loses the "{}" that the first pass leaves.
        for (const char *pair : {"()", "{}", "[]"})
            text.remove(QLatin1String(pair));
        RemoveEmptyBars();
    }

    // The rules only ever delete the character at the scan position or the
    // one after it, or insert '*' next to it, so the repaired text is written
    // to a new string while the source is read once: the text after the
    // scan position is always the untouched rest of the source.
    const QString source = text;
    const int length = source.size();
    // Where the last ')', ']', '}' and '|' stand, -1 for none.
    int lastClose[4] = {-1, -1, -1, -1};
    for (int k = 0; k < length; ++k) {
        switch (source.at(k).unicode()) {
        case ')':
            lastClose[0] = k;
            break;
        case ']':
            lastClose[1] = k;
            break;
        case '}':
            lastClose[2] = k;
            break;
        case '|':
            lastClose[3] = k;
            break;
        default:
            break;
        }
    }
    int parentheses = 0;
    int squares = 0;
    int curlies = 0;
    // The bracket depth at which each absolute value still open was opened:
    // a bar closes only the innermost one, and only from its own depth.
    std::vector<int> openBars;
    bool lastBarClosed = false;
    bool quoted = false;
    bool noOperandSeen = true;
    // A character read writes at most itself and a '*'. The repaired text is
    // written through a pointer: appending to a QString checks its room on
    // every character.
    QString out(2 * length, Qt::Uninitialized);
    QChar *const outBegin = out.data();
    QChar *outEnd = outBegin;
    auto put = [&outEnd](QChar c) { *outEnd++ = c; };
    // Whether the text written so far ends with a whole operand.
    auto endsOperand = [outBegin, &outEnd, &quoted, &lastBarClosed]() {
        if (outEnd == outBegin)
            return false;
        const QChar last = outEnd[-1];
        if (last == '|')
            return lastBarClosed;
        if (last == '\'')
            return !quoted;
        return IsLetter(last) || IsDigit(last) || last == '.' || last == ')' || last == ']' ||
               last == '}';
    };

    int i = 0;
    while (i < length) {
        const QChar c = source[i];
        int next = i + 1;
        const bool last = next >= length;
        const QChar n = last ? c : source[next];
        const ushort u = c.unicode();
        const bool insertsProduct =
            !last && (IsLetter(n) || IsDigit(n) || n == '.' || n == '(' || n == '{' || n == '[');
        // A bar with none after it can only close: |x+| loses the '+' as
        // (x+) does.
        const bool barOnlyCloses = !openBars.empty() && lastClose[3] <= next;

        if (u == ',' || u == ';' || u == '<' || u == '=' || u == '>') {
            // Inside brackets the sign itself goes; either way the characters
            // after it that cannot start an operand go too.
            if (parentheses == 0 && squares == 0 && curlies == 0 && openBars.empty())
                put(c);
            while (next < length && !MayFollowRelation(source[next]))
                ++next;
            i = next;
            continue;
        }
        switch (u) {
        case '(':
            if (lastClose[0] > i) {
                ++parentheses;
                put(c);
            }
            break;
        case '[':
            if (lastClose[1] > i) {
                ++squares;
                put(c);
            }
            break;
        case '{':
            if (lastClose[2] > i) {
                ++curlies;
                put(c);
            }
            break;
        case ')':
        case ']':
        case '}': {
            int &open = u == ')' ? parentheses : u == ']' ? squares : curlies;
            if (open > 0) {
                put(c);
                if (insertsProduct)
                    put(QLatin1Char('*'));
                --open;
            }
            break;
        }
        case '|': {
            // After an operand a bar closes the absolute value open at this
            // depth; anywhere else it opens one, which needs a bar after it
            // and, after an operand, multiplies it: 2|x| is 2*|x|.
            const int depth = parentheses + squares + curlies;
            const bool operandBefore = endsOperand();
            if (operandBefore && !openBars.empty() && openBars.back() == depth) {
                openBars.pop_back();
                put(c);
                lastBarClosed = true;
                if (insertsProduct)
                    put(QLatin1Char('*'));
            } else if (lastClose[3] > i) {
                if (operandBefore)
                    put(QLatin1Char('*'));
                openBars.push_back(depth);
                put(c);
                lastBarClosed = false;
            }
            break;
        }
        case '\'':
            quoted = !quoted;
            put(c);
            break;
        default:
            if (IsLetter(c)) {
                noOperandSeen = false;
                put(c);
                if (insertsProduct && !quoted)
                    put(QLatin1Char('*'));
            } else if (IsDigit(c)) {
                noOperandSeen = false;
                put(c);
                if (!last && !quoted && (IsLetter(n) || n == '(' || n == '{' || n == '['))
                    put(QLatin1Char('*'));
            } else if ((last || IsOperandStart(n)) && !(n == '|' && barOnlyCloses)) {
                put(c);
            } else if (TakesSignedOperand(c) && IsMinusOrDash(n) &&
                       MinusRunBeforeOperand(source, next)) {
                // x*-3 keeps its product: the minus is the sign of the 3.
                put(c);
            }
            break;
        }
        ++i;
    }
    out.resize(int(outEnd - outBegin));
    text = out;
    return !text.isEmpty() && parentheses == 0 && squares == 0 && curlies == 0 &&
           openBars.empty() && !noOperandSeen;
}

void TextParser::RemoveEmptyBars()
{
    // "||" is an empty absolute value only where its first bar opens (after
    // no operand) and nothing follows that could be inside it; |x||y| and
    // ||x|-1| keep theirs.
    for (int at = text.indexOf(QLatin1String("||")); at >= 0;
         at = text.indexOf(QLatin1String("||"), at)) {
        const QChar before = at > 0 ? text[at - 1] : QChar();
        const bool opens =
            at == 0 || !(IsLetter(before) || IsDigit(before) || before == '.' || before == ')' ||
                         before == ']' || before == '}' || before == '\'' || before == '|');
        const bool emptyInside = at + 2 >= text.size() || !IsOperandStart(text[at + 2]);
        if (opens && emptyInside)
            text.remove(at, 2);
        else
            at += 1;
    }
}

// --- Parse --------------------------------------------------------------

void TextParser::Parse()
{
    before = Before::Start;
    int i = 0;
    while (i < text.size() && !stopped) {
        const QChar c = text[i];
        const ushort u = c.unicode();
        if (u == ':' || u == '+' || u == '*' || u == '/' || c == kDivisionSign) {
            CloseSigns();
            // The operator is read where it stands: no string is made for it.
            AddOperator(u == ':' ? QStringView(u"+") : QStringView(&c, 1));
            before = Before::Operator;
        } else if (u == '^' || c == kRadicalSign) {
            // An exponent or index still belongs to the negated operand:
            // --x^2 is -(-(x^2)).
            AddOperator(QStringView(&c, 1));
            before = Before::Operator;
        } else if (IsMinusOrDash(c)) {
            Minus(i);
        } else if (u == '(' || u == '[' || u == '{') {
            if (MultiplyOperandBefore())
                OpenBracket(u == '(' ? 0 : u == '[' ? 1 : 2, i);
            before = Before::Start;
        } else if (u == '|') {
            Bar(i);
        } else if (u == ')' || u == '}' || u == ']') {
            CloseSigns();
            CloseBracket();
            before = Before::Operand;
        } else if (u == ',' || u == ';') {
            CloseSigns();
            if (text.size() > 1)
                NewLine();
            before = Before::Start;
        } else if (u == '=' || u == '<' || u == '>') {
            if (IsRelation(root) && (root->type == NodeType::Equal || IsRelation(root->lastChild)))
                break;
            const QChar relation[2] = {c, QLatin1Char('=')};
            // A "<=" or ">=" at the very end of the text is still one sign.
            const bool orEqual = i + 1 < text.size() && text[i + 1] == '=';
            if (orEqual)
                ++i;
            CloseSigns();
            AddRelation(QStringView(relation, orEqual ? 2 : 1));
            before = Before::Start;
        } else if (c == kImaginaryUnit) {
            if (PackageValues()[QStringLiteral("type/Literal/Im")].toBool()) {
                AppendOperand(new Literal_Object(QChar('i'), owner), i);
                before = Before::Operand;
            }
        } else if (u == '\'') {
            const int close = text.indexOf(QLatin1Char('\''), i + 1);
            if (close > i) {
                // An empty pair names nothing and is skipped.
                if (close > i + 1) {
                    AppendOperand(new Literal_Object(text.mid(i + 1, close - i - 1), owner, false),
                                  i);
                    before = Before::Operand;
                }
                i = close;
            }
        } else if (IsLetter(c)) {
            AppendOperand(new Literal_Object(SharedShortText(QStringView(&c, 1)), owner, true), i);
            before = Before::Operand;
        } else if (IsDigit(c) || u == '.') {
            const int start = i;
            const QStringView number = ReadNumber(i);
            AppendOperand(new Value_Object(SharedShortText(number), owner), start);
            before = Before::Operand;
            continue;
        } else if (u == '_') {
            Subscript(i);
            continue;
        }
        ++i;
    }
}

QString TextParser::UnreadCharacters() const
{
    static const QString kRead = QStringLiteral(":+*/^([{|)}],;=<>._");
    QString unread;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\'') {
            // A quoted name is read whole; a quote without a partner is
            // skipped like any unknown character.
            const int close = text.indexOf(QLatin1Char('\''), i + 1);
            if (close > i) {
                i = close;
                continue;
            }
        } else if (kRead.contains(c) || c == kDivisionSign || c == kRadicalSign ||
                   c == kImaginaryUnit || IsMinusOrDash(c) || IsLetter(c) || IsDigit(c)) {
            continue;
        }
        if (!unread.contains(c))
            unread += c;
    }
    return unread;
}

void TextParser::Minus(int position)
{
    // After *, /, ^ (and the other operators that take an operand) the minus
    // is only the sign of the operand that follows: x*-3 is x*(-3). Anywhere
    // else it also places a sum, which makes -x^2 the negative of x^2.
    if (before != Before::Operator) {
        if (before == Before::Operand)
            CloseSigns();
        AddOperator(u"-");
    }
    // Each further minus before the same operand negates once more, in a
    // bracket of its own that the simplifier removes as a step: --7 is
    // -(-7). The bracket closes where the operand ends.
    const int next = position + 1;
    if (next < text.size() && IsMinusOrDash(text[next]) && MinusRunBeforeOperand(text, next)) {
        OpenBracket(0, next);
        signBrackets.insert(current->parent);
    }
    before = Before::Minus;
}

void TextParser::Bar(int position)
{
    if (before == Before::Operand) {
        CloseSigns();
        Node_Object *inner = current;
        while (inner && !IsBracket(inner))
            inner = inner->parent;
        // After an operand a bar closes the innermost absolute value ...
        if (inner && inner->type == NodeType::Abs) {
            CloseBracket();
            return;
        }
        // ... or, with none open, opens one that multiplies the operand:
        // -2|x-1| is -2*|x-1|.
        AddOperator(u"*");
        if (stopped)
            return;
    }
    OpenBracket(3, position);
    before = Before::Start;
}

void TextParser::CloseSigns()
{
    // With none open the walk below would stop at the first bracket unchanged.
    if (signBrackets.empty())
        return;
    // From the current node up to the first bracket that the text wrote.
    for (Node_Object *node = current; node; node = node->parent) {
        if (!IsBracket(node))
            continue;
        if (signBrackets.erase(node) == 0)
            return;
        current = node->parent;
    }
}

Node_Object *TextParser::Result()
{
    if (owner && !handedOver)
        root = owner->TidyParentheses(root, false);
    handedOver = true;
    current = nullptr;
    heights.Clear();
    return root;
}

QStringView TextParser::ReadNumber(int &position) const
{
    const int start = position;
    while (position < text.size() && (IsDigit(text[position]) || text[position] == '.'))
        ++position;
    return QStringView(text).mid(start, position - start);
}

QStringView TextParser::ReadName(int &position) const
{
    const int start = position;
    while (position < text.size() && IsLetter(text[position]))
        ++position;
    return QStringView(text).mid(start, position - start);
}

QStringView TextParser::ReadBracketed(int &position) const
{
    // position is at the '('.
    const int close = text.indexOf(QLatin1Char(')'), position + 1);
    if (close < 0) {
        ++position;
        return QStringView();
    }
    const QStringView inside = QStringView(text).mid(position + 1, close - position - 1);
    position = close + 1;
    return inside;
}

char TextParser::SignAt(int position) const
{
    return position > 0 && position <= text.size() && IsMinusOrDash(text[position - 1]) ? '-' : '+';
}

void TextParser::AppendChild(Node_Object *parent, Node_Object *child)
{
    Node_Object::InsertChildAfter(child, parent, parent->lastChild);
    Grew(child);
}

// Linked by hand: the child left its place without being unlinked and may
// still point at its old neighbours, which an ordinary insert would follow.
void TextParser::AdoptOnlyChild(Node_Object *node, Node_Object *child)
{
    child->parent = node;
    child->previous = child->next = nullptr;
    node->firstChild = node->lastChild = child;
    node->childCount = 1;
    SetHeight(node, HeightOf(child) + 1);
    Grew(node);
}

bool TextParser::MultiplyOperandBefore()
{
    if (before != Before::Operand)
        return true;
    CloseSigns();
    // Side by side in a placeholder, as in 2x, the operands stay its
    // children, which tidying makes a product. Anywhere else the operand
    // before is multiplied, as an explicit '*' does: 2^3#3 is 2^3*3, not a
    // power of three operands, and x+2'a' is x+2*'a', not x+2+'a'.
    if (current->type != NodeType::Undefined)
        AddOperator(u"*");
    return !stopped;
}

void TextParser::AppendOperand(Node_Object *node, int position)
{
    if (!MultiplyOperandBefore()) {
        Node_Object::DeleteSubtree(node);
        return;
    }
    node->sign = SignAt(position);
    AppendChild(current, node);
    if (HeightOf(root) > kMaxDepth)
        stopped = true;
}

Node_Object *TextParser::NewPlaceholder() const
{
    return NodeBuilder::Operator(NodeType::Undefined, owner);
}

void TextParser::Subscript(int &position)
{
    // position is at the '_'.
    ++position;
    if (position >= text.size())
        return;
    Node_Object *name = current->lastChild;
    if (!name || name->type != NodeType::Literal)
        return;
    const QChar c = text[position];
    QStringView subscript;
    if (IsDigit(c) || c == '.')
        subscript = ReadNumber(position);
    else if (IsLetter(c))
        subscript = ReadName(position);
    else if (c == '(')
        subscript = ReadBracketed(position);
    if (subscript.isEmpty())
        return;
    auto *subscripted = new Literal_Object(
        static_cast<Literal_Object *>(name)->Text() + subscript.toString(), owner, true);
    Forget(name);
    Node_Object::ReplaceBy(name, subscripted, true);
}

// --- Operators ----------------------------------------------------------

Node_Object *TextParser::MakeOperatorNode(QStringView op) const
{
    if (op.isEmpty())
        return nullptr;
    if (op[0] == kRadicalSign)
        return new Root_Object(owner, false);
    if (op[0] == kDivisionSign)
        return NodeBuilder::Operator(NodeType::Divide, owner);
    const bool orEqual = op.size() == 2 && op[1] == QLatin1Char('=');
    if (orEqual && op[0] == QLatin1Char('<'))
        return NodeBuilder::Operator(NodeType::LessThanOrEqual, owner);
    if (orEqual && op[0] == QLatin1Char('>'))
        return NodeBuilder::Operator(NodeType::GreaterThanOrEqual, owner);
    switch (op[0].unicode()) {
    case '*':
        return NodeBuilder::Operator(NodeType::Multiply, owner);
    case '+':
    case '-':
        return NodeBuilder::Operator(NodeType::Plus, owner);
    case '/':
        return new Dive_Object(owner);
    case '<':
        return NodeBuilder::Operator(NodeType::LessThan, owner);
    case '=':
        return NodeBuilder::Operator(NodeType::Equal, owner);
    case '>':
        return NodeBuilder::Operator(NodeType::GreaterThan, owner);
    case '^':
        return new Pow_Object(owner);
    default:
        return nullptr;
    }
}

TextParser::Placement TextParser::PlacementOf(QStringView op) const
{
    if (op.isEmpty() || !current)
        return Placement::None;
    const int type = current->type;
    if (type == NodeType::Undefined)
        return Placement::Fill;
    const bool relationOrList = IsRelation(current) || type == NodeType::Forest;
    const QChar c = op[0];
    if (c == '+' || c == '-') {
        if (type == NodeType::Plus)
            return Placement::Join;
        return relationOrList ? Placement::InsertBelow : Placement::Climb;
    }
    if (c == '*') {
        if (type == NodeType::Multiply)
            return Placement::Join;
        if (type == NodeType::Plus || relationOrList)
            return Placement::InsertBelow;
        return Placement::Climb;
    }
    if (c == '/' || c == kDivisionSign) {
        if (type == NodeType::Plus || relationOrList)
            return Placement::InsertBelow;
        return Placement::Climb;
    }
    if (c == '^' || c == kRadicalSign) {
        if (type == NodeType::Power || type == NodeType::Root)
            return Placement::Climb;
        return Placement::InsertBelow;
    }
    if (c == '=' || c == '<' || c == '>')
        return type == NodeType::Forest ? Placement::InsertBelow : Placement::Climb;
    return Placement::None;
}

void TextParser::AddOperator(QStringView op)
{
    // Operands side by side in a placeholder are a product, which binds
    // tighter than any other operator and groups with '/' from the left:
    // 2x^2 is 2*x^2, 2x/3 is (2*x)/3, 2x+1 is 2*x+1, never one operator
    // over all three operands.
    if (current && current->type == NodeType::Undefined && current->childCount > 1 &&
        !op.isEmpty() && op[0] != QLatin1Char('*'))
        ReplaceWithOperator(NodeBuilder::Operator(NodeType::Multiply, owner));
    Placement placement = PlacementOf(op);
    while (placement == Placement::Climb && current->parent && !IsBracket(current->parent) &&
           !IsRelation(current->parent)) {
        current = current->parent;
        placement = PlacementOf(op);
    }
    if (placement == Placement::None || placement == Placement::Join)
        return;
    Node_Object *node = MakeOperatorNode(op);
    if (!node)
        return;
    const bool isSum = node->type == NodeType::Plus;
    const bool isRelation = IsRelation(node);

    switch (placement) {
    case Placement::Fill:
        ReplaceWithOperator(node);
        break;
    case Placement::InsertBelow: {
        Node_Object *child = current->lastChild;
        if (!child) {
            AppendChild(current, node);
        } else {
            // ReplaceBy hands the child's sign to the new node.
            Node_Object::ReplaceBy(child, node, false);
            if (isSum)
                node->sign = '+';
            else
                child->sign = '+';
            AdoptOnlyChild(node, child);
        }
        current = node;
        break;
    }
    case Placement::Climb: {
        Node_Object *below = current;
        if (below == root) {
            root = node;
            node->sign = below->sign;
        } else {
            Node_Object::ReplaceBy(below, node, false);
        }
        if (isRelation)
            node->sign = '+';
        else
            below->sign = '+';
        AdoptOnlyChild(node, below);
        current = node;
        break;
    }
    default:
        Node_Object::DeleteSubtree(node);
        return;
    }
    if (HeightOf(root) > kMaxDepth)
        stopped = true;
}

void TextParser::ReplaceWithOperator(Node_Object *node)
{
    Node_Object *placeholder = current;
    node->firstChild = placeholder->firstChild;
    node->lastChild = placeholder->lastChild;
    node->childCount = placeholder->childCount;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        child->parent = node;
    placeholder->firstChild = placeholder->lastChild = nullptr;
    placeholder->childCount = 0;
    SetHeight(node, HeightOf(placeholder));
    Forget(placeholder);
    const bool wasRoot = placeholder == root;
    if (owner) {
        owner->ReplaceNode(placeholder, node, true);
    } else {
        Node_Object::ReplaceBy(placeholder, node, false);
        delete placeholder;
    }
    current = node;
    if (wasRoot)
        root = node;
}

void TextParser::AddRelation(QStringView op)
{
    Node_Object *before = current;
    AddOperator(op);
    if (stopped || current == before)
        return;
    Node_Object *side = NewPlaceholder();
    AppendChild(current, side);
    current = side;
    if (HeightOf(root) > kMaxDepth)
        stopped = true;
}

// --- Brackets and lines -------------------------------------------------

void TextParser::OpenBracket(int kind, int position)
{
    auto *bracket = new Par_Object(kind, owner, false);
    bracket->sign = SignAt(position);
    Node_Object *inside = NewPlaceholder();
    Node_Object::InsertChildAfter(inside, bracket, nullptr);
    SetHeight(bracket, 1);
    AppendChild(current, bracket);
    current = inside;
    if (HeightOf(root) > kMaxDepth)
        stopped = true;
}

void TextParser::CloseBracket()
{
    for (Node_Object *node = current; node; node = node->parent) {
        if (IsBracket(node)) {
            if (node->parent)
                current = node->parent;
            return;
        }
    }
}

void TextParser::NewLine()
{
    signBrackets.clear();
    if (root->type != NodeType::Forest) {
        auto *list = new Forest_Object(owner, false);
        Node_Object::InsertChildAfter(root, list, nullptr);
        SetHeight(list, HeightOf(root) + 1);
        root = list;
    }
    Node_Object *line = NewPlaceholder();
    AppendChild(root, line);
    current = line;
    if (HeightOf(root) > kMaxDepth)
        stopped = true;
}

// --- Heights ------------------------------------------------------------

int TextParser::HeightOf(const Node_Object *node) const
{
    return heights.Get(node);
}

void TextParser::SetHeight(const Node_Object *node, int height)
{
    heights.Set(node, height);
}

void TextParser::Grew(const Node_Object *node)
{
    int height = HeightOf(node);
    for (const Node_Object *parent = node->parent; parent; parent = parent->parent) {
        ++height;
        // One probe both reads and writes the parent's height.
        int &parentHeight = heights.At(parent);
        if (parentHeight >= height)
            return;
        parentHeight = height;
    }
}

void TextParser::Forget(const Node_Object *node)
{
    heights.Set(node, 0);
}

std::size_t TextParser::HeightTable::Find(const Node_Object *node) const
{
    // The middle bits of the product mix all the address bits that vary.
    const std::size_t mask = cells.size() - 1;
    const quint64 key = reinterpret_cast<quintptr>(node);
    std::size_t at = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (cells[at].node && cells[at].node != node)
        at = (at + 1) & mask;
    return at;
}

int TextParser::HeightTable::Get(const Node_Object *node) const
{
    return cells.empty() ? 0 : cells[Find(node)].height;
}

void TextParser::HeightTable::Set(const Node_Object *node, int height)
{
    if (height > 0) {
        At(node) = height;
        return;
    }
    // A node without an entry already has height 0.
    if (cells.empty())
        return;
    Cell &cell = cells[Find(node)];
    if (cell.node)
        cell.height = 0;
}

int &TextParser::HeightTable::At(const Node_Object *node)
{
    if (cells.empty())
        cells.resize(32);
    std::size_t at = Find(node);
    if (!cells[at].node) {
        // The table doubles before the new key would fill half of it.
        if ((used + 1) * 2 >= cells.size()) {
            Grow();
            at = Find(node);
        }
        cells[at].node = node;
        ++used;
    }
    return cells[at].height;
}

void TextParser::HeightTable::Grow()
{
    std::vector<Cell> old(cells.size() * 2);
    old.swap(cells);
    for (const Cell &cell : old) {
        if (cell.node)
            cells[Find(cell.node)] = cell;
    }
}

void TextParser::HeightTable::Clear()
{
    cells.clear();
    used = 0;
}
