// Formula pictures of explanation steps written as one line of text, and parsed lines to build them
// from, for tests.
#include "support/PictureText.h"

#include "explain/ExplainLiteral.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainPar.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainTrig.h"
#include "explain/ExplainValue.h"
#include "explain/Explanation.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"

#include <QStringList>

namespace PictureText {

// Writes the box and then, by recursion, its children in order. The sign is written for every box,
// a plus included, so expected texts must carry it too.
QString Write(const ExplainNode *box)
{
    if (!box)
        return QStringLiteral("null");
    QString out = QLatin1Char(box->sign) + NodeTypeName(box->type);
    // The casts are tried in turn and the first that fits adds its text. A box that fits none,
    // such as a plain operator node, shows just its sign and type name. Ordinary round brackets
    // add nothing either.
    if (const auto *literal = dynamic_cast<const ExplainLiteral *>(box))
        out += QLatin1Char(' ') + literal->fullText;
    else if (const auto *value = dynamic_cast<const ExplainValue *>(box))
        out += QLatin1Char(' ') + value->text;
    else if (const auto *symbol = dynamic_cast<const ExplainSymbol *>(box))
        out += QLatin1Char(' ') + symbol->text;
    else if (const auto *function = dynamic_cast<const ExplainTrig *>(box))
        out += QLatin1Char(' ') + function->name +
               (function->inverse ? QStringLiteral("Inv") : QString());
    else if (const auto *brackets = dynamic_cast<const ExplainPar *>(box))
        if (box->type == NodeType::Parenthesis && brackets->open != '(')
            out += QStringLiteral("[%1%2]")
                       .arg(QChar::fromLatin1(brackets->open))
                       .arg(QChar::fromLatin1(brackets->close));
    // A box without children gets no brackets at all, not an empty pair.
    if (box->firstChild) {
        QStringList children;
        for (const ExplainNode *child = box->firstChild; child; child = child->next)
            children << Write(child);
        out += QLatin1Char('(') + children.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    return out;
}

QString Picture(const Explanation &step, int k)
{
    // The count is cast to int so that a zero or negative k compares as a signed number and ends
    // as "missing".
    if (k < 1 || k > static_cast<int>(step.pictures.size()))
        return QStringLiteral("missing");
    return Write(step.pictures[k - 1]->Root());
}

std::unique_ptr<Tree_Object> Parsed(const QString &formula)
{
    // The parser tidies brackets on the line it works for; the finished
    // tree then moves to a line of its own.
    Tree_Object scratch(0, 0, nullptr, nullptr, nullptr);
    // The parser keeps working on scratch, so scratch is declared before it and outlives it.
    TextParser parser(formula, &scratch);
    parser.Parse();
    Node_Object *root = parser.Result();
    // In a debug build a formula that cannot be parsed stops the test here, with its text in the
    // message.
    Q_ASSERT_X(root, "PictureText::Parsed", qPrintable(formula));
    // The new line receives the finished root; scratch was never given it as its own root and goes
    // away at the end of this function.
    return std::make_unique<Tree_Object>(0, 0, nullptr, nullptr, root);
}

} // namespace PictureText
