// What every wizard uses to read its input texts into numbers and nodes and to draw its form.
#include "wizard/WizardObject.h"

#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Dive_Object.h"
#include "expr/nodes/Par_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/WizardData.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Every form's title and wrapped text start here.
const QPoint kTitlePosition(100, 50);
const int kWrappedLeft = 100;
const int kWrappedLineHeight = 50;
const int kWrappedTextSize = 16;
// A subscript stands this far right of its name and below its baseline.
const int kSubscriptGap = 1;
const int kSubscriptDrop = 6;

// The fonts of the forms, family, points and weight.
QFont FormFont(int points, bool bold)
{
    QFont font(QStringLiteral("Arial"), points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(false);
    return font;
}

// An input text split at its first '/', every minus sign taken out: the
// sign is read from the whole text, so "2/-3" and "-2/3" agree.
struct SplitText
{
    explicit SplitText(const QString &text)
    {
        negative = text.count(QLatin1Char('-')) % 2 == 1;
        const int slash = text.indexOf(QLatin1Char('/'));
        fraction = slash >= 0;
        QString unsignedText = text;
        unsignedText.remove(QLatin1Char('-'));
        if (!fraction) {
            numerator = unsignedText;
            return;
        }
        const int unsignedSlash = unsignedText.indexOf(QLatin1Char('/'));
        numerator = unsignedText.left(unsignedSlash);
        denominator = unsignedText.mid(unsignedSlash + 1);
    }

    QString numerator;   // the whole text without a '/'
    QString denominator; // may hold further slashes, which read as unreadable
    bool fraction = false;
    bool negative = false;
};

// A part's value: unreadable text reads 0.
double PartValue(const QString &part)
{
    return part.toDouble();
}

// Digits with at most one point: the text a number node can show.
bool IsNumberText(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d*\\.?\\d*$"));
    return digits.match(text).hasMatch();
}

// A positive number node for a part: its own text when a number node can
// show it ("3." stays as typed), else the value it reads (0 for unreadable
// text, so no letters reach a line).
Node_Object *NumberNode(const QString &part, Tree_Object *owner)
{
    if (IsNumberText(part))
        return new Value_Object(part, owner);
    const double value = std::fabs(PartValue(part));
    return new Value_Object(std::isnan(value) ? 0.0 : value, owner);
}

// Draws one wrapped line at y and moves y to the next baseline.
void DrawWrappedLine(QPainter *painter, const QString &line, int &y)
{
    painter->drawText(QPoint(kWrappedLeft, y), line);
    y += kWrappedLineHeight;
}

} // namespace

// --- Reading inputs ------------------------------------------------------------

double WizardObject::StringToDouble(const QString &text)
{
    const SplitText split(text);
    double value = 0.0;
    if (!split.fraction)
        value = PartValue(split.numerator);
    else if (!split.numerator.isEmpty() && !split.denominator.isEmpty())
        value = PartValue(split.numerator) / PartValue(split.denominator);
    else if (!split.denominator.isEmpty())
        value = PartValue(split.denominator);
    else if (!split.numerator.isEmpty())
        value = PartValue(split.numerator);
    // A lone "-" reads as a negative zero, as the minus sign says.
    return split.negative ? -value : value;
}

Node_Object *WizardObject::StringToNode(const QString &text, Tree_Object *owner)
{
    const SplitText split(text);
    Node_Object *node = nullptr;
    if (split.fraction && !split.numerator.isEmpty() && !split.denominator.isEmpty()) {
        auto *fraction = new Dive_Object(owner);
        Node_Object *numerator = NumberNode(split.numerator, owner);
        Node_Object::InsertChildAfter(numerator, fraction, nullptr);
        Node_Object::InsertChildAfter(NumberNode(split.denominator, owner), fraction, numerator);
        node = fraction;
    } else if (split.fraction && !split.denominator.isEmpty()) {
        node = NumberNode(split.denominator, owner);
    } else {
        // No slash, only a numerator, or nothing around the slash.
        node = NumberNode(split.fraction && split.numerator.isEmpty() ? QString() : split.numerator,
                          owner);
    }
    node->sign = split.negative ? '-' : '+';
    return node;
}

Node_Object *WizardObject::ParenthesizeNegative(Node_Object *node)
{
    if (!node || node->sign != '-')
        return node;
    Tree_Object *line = node->owner;
    auto *bracket = new Par_Object(0, line, false);
    Node_Object *copy = node->CloneSubtree();
    copy->parent = copy->previous = copy->next = nullptr;
    Node_Object::SetOwnerRecursive(line, copy);
    Node_Object::InsertChildAfter(copy, bracket, nullptr);
    // The whole old subtree goes; the line forgets every reference into it.
    if (line) {
        line->ReplaceNode(node, bracket, false);
        line->ReleaseSubtree(node, bracket);
    } else {
        Node_Object::ReplaceBy(node, bracket, false);
        Node_Object::DeleteSubtree(node);
    }
    bracket->sign = '+';
    return bracket;
}

void WizardObject::FindHighestPower(Node_Object *node, Node_Object **term, int *degree)
{
    if (!node || !term || !degree)
        return;
    for (Node_Object *child = node->firstChild; child; child = child->next)
        FindHighestPower(child, term, degree);
    switch (node->type) {
    case NodeType::Literal:
        // x alone is of degree 1.
        if (*degree < 1) {
            *degree = 1;
            *term = node;
        }
        break;
    case NodeType::Multiply: {
        // A product's degree is the sum of its factors' degrees: x^2*y is 3.
        int sum = 0;
        for (Node_Object *child = node->firstChild; child; child = child->next) {
            Node_Object *ownTerm = nullptr;
            int own = 0;
            FindHighestPower(child, &ownTerm, &own);
            sum += own;
        }
        if (sum > *degree) {
            *degree = sum;
            *term = node;
        }
        break;
    }
    case NodeType::Power: {
        // x^n with a number n is of degree n (truncated); the term is the
        // product the power stands in, if any.
        const Node_Object *base = node->ChildAt(0);
        const Node_Object *exponent = node->ChildAt(1);
        int candidate = 0;
        if (base && exponent && base->type == NodeType::Literal &&
            exponent->type == NodeType::Value) {
            const double value = Node_Object::NumericValue(exponent);
            if (std::isfinite(value))
                candidate = static_cast<int>(std::trunc(value));
        }
        if (candidate > *degree) {
            *degree = candidate;
            *term = node->parent && node->parent->type == NodeType::Multiply ? node->parent : node;
        }
        break;
    }
    default:
        break;
    }
}

// --- Drawing the form ----------------------------------------------------------------

QPoint WizardObject::TitlePosition(const QString &, const QFontMetrics &)
{
    return kTitlePosition;
}

int WizardObject::DrawWrappedText(QPainter *painter, int width, const QString &text)
{
    painter->setFont(FormFont(kWrappedTextSize, true));
    // The width is estimated, not measured, so a printout wraps as the page does.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    int y = kWrappedLineHeight;
    QString line;
    int estimate = 0;
    for (const QString &word : words) {
        const int wordEstimate = kWrappedTextSize * word.length();
        if (width > estimate + wordEstimate || line.isEmpty()) {
            if (!line.isEmpty())
                line += QLatin1Char(' ');
            line += word;
            estimate += wordEstimate;
            continue;
        }
        DrawWrappedLine(painter, line, y);
        line = word;
        estimate = wordEstimate;
    }
    if (!line.isEmpty())
        DrawWrappedLine(painter, line, y);
    return y;
}

int WizardObject::DrawIndexedName(const QString &name, int index, QPainter *painter,
                                  QPoint position) const
{
    // The ratio and proportion forms write their one-letter terms large.
    const bool large = topic == WizardRatios || (topic == WizardProportions && name.length() < 2);
    painter->setFont(large ? FormFont(22, true) : FormFont(14, false));
    painter->drawText(position, name);
    const int nameWidth = painter->fontMetrics().horizontalAdvance(name);
    if (index == 0 || index < -1)
        return position.x() + nameWidth;
    const QString subscript = index == -1 ? QStringLiteral("0") : QString::number(index);
    painter->setFont(FormFont(10, false));
    const int x = position.x() + nameWidth + kSubscriptGap;
    painter->drawText(QPoint(x, position.y() + kSubscriptDrop), subscript);
    return x + painter->fontMetrics().horizontalAdvance(subscript);
}

int WizardObject::DrawSubscript(QPainter *painter, const QString &text, const QString &subscript,
                                QPoint position)
{
    painter->setFont(FormFont(14, false));
    painter->drawText(position, text);
    const int textWidth = painter->fontMetrics().horizontalAdvance(text);
    painter->setFont(FormFont(10, false));
    const int x = position.x() + textWidth + kSubscriptGap;
    painter->drawText(QPoint(x, position.y() + kSubscriptDrop), subscript);
    return x + painter->fontMetrics().horizontalAdvance(subscript);
}

int WizardObject::Following(int place, int end, const QString &before, const QString &piece)
{
    const bool joins = before.endsWith(QLatin1Char(' ')) || piece.startsWith(QLatin1Char(' ')) ||
                       piece.startsWith(QLatin1Char(',')) || piece.startsWith(QLatin1Char(')'));
    const int blank =
        joins ? 0 : QFontMetrics(FormFont(14, false)).horizontalAdvance(QLatin1Char(' '));
    return std::max(place, end + blank);
}

void WizardObject::DrawLine(QPainter *painter, QPoint from, QPoint to)
{
    painter->drawLine(from, to);
}

// --- A typed input line ------------------------------------------------------------

void WizardObject::AppendTypedLine(Tree_Object *line)
{
    line->Measure();
    problem->AppendLine(line, true);
    problem->SetCurrentIndex(problem->LastIndex());
    if (!page)
        return;
    if (page->mainWindow)
        page->mainWindow->RestartBlinkTimer();
    page->caretOn = true;
    page->editable = true;
    page->UpdateContents();
}

void WizardObject::TakeCopyIntoLine(Tree_Object *line, const Node_Object *tree)
{
    if (!line || !tree)
        return;
    Node_Object *copy = DetachedCopy(tree);
    Node_Object::SetOwnerRecursive(line, copy);
    // The copy keeps its own sign, a leading minus included.
    line->TakeTree(copy);
    line->PlaceCursorIn(copy);
    line->Measure();
}

WizardData *WizardObject::FirstLineData() const
{
    auto *data = new WizardData(topic);
    const Tree_Object *first = problem->FirstLine();
    if (first && first->root)
        data->savedStep = OwnerlessCopy(first->root);
    return data;
}
