// Term orders and term groups: the orders that factoring tries on a sum, and applying one.
#include "simplify/TermOrders.h"

#include "expr/NodeBuilder.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/nodes/Par_Object.h"
#include "simplify/FactoringRules.h"
#include "simplify/RewriteStep.h"
#include "simplify/TreeHelpers.h"

#include <vector>

namespace {

// Cuts a table string into orders of the given length.
void AppendCut(QStringList &list, const QString &table, int length)
{
    // A tail shorter than length is dropped.
    for (int i = 0; i + length <= table.size(); i += length)
        list.append(table.mid(i, length));
}

} // namespace

// The places before i are settled, so the term wanted at i is looked up further right and moved
// there. For order 312 on a + b + c, the 3 is found at index 2, c goes to the front, current
// becomes 312 and the loop stops with c + a + b.
void ApplyTermOrder(Node_Object *sum, const QString &order, bool &changed)
{
    // Mirrors the children: the character at k names the original place of the term now at k. That
    // takes one digit per term, so it holds for up to nine terms.
    QString current;
    for (int i = 1; i <= sum->childCount; ++i)
        current += QString::number(i);
    changed = order != current;
    if (!changed || order.size() != current.size())
        return;
    for (int i = 0; i < order.size() && current != order; ++i) {
        const int at = current.indexOf(order.at(i));
        if (at < 0 || at == i)
            continue;
        Node_Object *term = sum->firstChild;
        for (int k = 0; k < at; ++k)
            term = term->next;
        // Null stands for the front of the sum.
        Node_Object *after = nullptr;
        if (i > 0) {
            after = sum->firstChild;
            for (int k = 1; k < i; ++k)
                after = after->next;
        }
        Unlinked(term);
        Node_Object::InsertChildAfter(term, sum, after);
        // The string gets the same move as the children, or later lookups would pick the wrong
        // term.
        const QChar digit = current.at(at);
        current.remove(at, 1);
        current.insert(i, digit);
    }
}

// rest is a copy that each pass rotates by one: its first character joins the prefix and goes back
// on the end after the recursion, so each character leads once. 123 gives 123, 132, 231, 213, 312,
// 321.
void GeneratePermutations(const QString &prefix, QString rest, QStringList &list)
{
    if (rest.size() <= 1) {
        list.append(prefix + rest);
        return;
    }
    for (int i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(0);
        rest.remove(0, 1);
        GeneratePermutations(prefix + c, rest, list);
        rest.append(c);
    }
}

void ThreeTwoOneOrders(QStringList &list)
{
    AppendCut(list, QStringLiteral("123456321564231456421563214365124356521463215364125346621453"),
              6);
    AppendCut(list, QStringLiteral("216354126345413562314265134256513462315264135246613452316254"),
              6);
    AppendCut(list, QStringLiteral("136245514632415263145236614352416253146235615342516243156234"),
              6);
}

void TermOrders(QStringList &list, const QString &base)
{
    // Every pass that looks at a trinomial asks for the orders of three
    // terms: they are made once.
    if (base == QLatin1String("123")) {
        static const QStringList kThreeTerms = [] {
            QStringList orders;
            GeneratePermutations(QString(), QStringLiteral("123"), orders);
            return orders;
        }();
        list.append(kThreeTerms);
        return;
    }
    // From four terms on only the length of base counts: the tables hold their own digits,
    // whatever characters base has.
    switch (base.size()) {
    case 0:
    case 1:
    case 2:
    case 3:
        GeneratePermutations(QString(), base, list);
        break;
    case 4:
        AppendCut(list, QStringLiteral("1234234134124123"), 4);
        break;
    case 5:
        AppendCut(list, QStringLiteral("12345345122451323514234151452313524134251253412435"), 5);
        break;
    case 6:
        // Read as two triples, the ten orders give each split of six terms into three and three
        // once, such as 123|456 and 124|356.
        AppendCut(list,
                  QStringLiteral("123456124356125346126345134256135246136245145236146235156234"),
                  6);
        break;
    default:
        break;
    }
}

void GroupTermsBySizes(FactoringRules &, Node_Object *&sum, const QString &sizes)
{
    std::vector<Node_Object *> terms;
    // The terms are moved, not copied: sizes 21 turns a + b + c into (a + b) + (c) with the same
    // three nodes.
    while (sum->firstChild)
        terms.push_back(Unlinked(sum->firstChild));
    Tree_Object *line = sum->owner;
    Node_Object *outer = NodeBuilder::Operator(NodeType::Plus, line);
    size_t next = 0;
    for (const QChar digit : sizes) {
        const int size = digit.digitValue();
        Node_Object *inner = NodeBuilder::Operator(NodeType::Plus, line);
        for (int k = 0; k < size && next < terms.size(); ++k)
            AppendChild(inner, terms[next++]);
        Node_Object *content = inner;
        // A lone term needs no sum inside its bracket. It is unlinked first, since deleting inner
        // would take the term with it.
        if (inner->childCount == 1) {
            content = Unlinked(inner->firstChild);
            Node_Object::DeleteSubtree(inner);
        }
        auto *bracket = new Par_Object(0, line, false);
        AppendChild(bracket, content);
        AppendChild(outer, bracket);
    }
    // Terms beyond the sizes stay in the outer sum rather than being lost.
    for (; next < terms.size(); ++next)
        AppendChild(outer, terms[next]);
    ReplaceSubtree(sum, outer);
    outer->mark = NodeMark::FirstFactoring;
    sum = outer;
}
