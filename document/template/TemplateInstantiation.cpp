// Turning a problem template into a concrete problem.
#include "document/template/TemplateInstantiation.h"

#include "document/exam/AnswerRandom.h"
#include "document/exam/ExamProblem.h"
#include "document/template/RangeText.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Literal_Object.h"
#include "expr/nodes/Value_Object.h"
#include "simplify/TreeHelpers.h"
#include "solve/AnswerRewrites.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

// Draws a number for each variable of a template, redraws the whole set until the exclusions hold,
// and puts the numbers into a copy of the expression that becomes the question of a new problem.
// One map of values by variable name carries an attempt from the draw through the exclusion test
// to the substitution. Range texts that could not be read end the work before anything is drawn.
// The copy is folded and tidied on a scratch line, and must be cut loose from it before that line
// goes out of scope.
constexpr double kRandomTop = 32767.0;

// A list read from a file may hold a range written high first; it is drawn
// from as the range it names.
long long RangeSize(const ValueRange &range)
{
    // Widened before the subtraction, so that bounds far apart cannot overflow an int. Both ends
    // count: -3:2 has 6 values.
    return std::abs(static_cast<long long>(range.high) - range.low) + 1;
}

int RangeLow(const ValueRange &range)
{
    return std::min(range.low, range.high);
}

char Flipped(char sign)
{
    return sign == '-' ? '+' : '-';
}

bool DrawAll(const std::vector<VariableRange> &variables, DrawnValues &values)
{
    for (const VariableRange &variable : variables)
        values.insert(variable.variable, DrawRangeValue(variable.ranges));
    // Tested only after every row is drawn, since an exclusion may name a variable of a later row.
    return CheckExclusions(values, variables);
}

} // namespace

QStringList UnreadableRanges(const ProblemTemplate &source)
{
    QStringList unread;
    for (size_t row = 0; row < source.variables.size(); ++row) {
        const VariableRange &variable = source.variables[row];
        // The name and the reason go in through one arg call, which replaces both at once, so a
        // percent sign with a digit in either is not taken for a place marker.
        if (!variable.unreadText.isEmpty())
            unread << QCoreApplication::translate("RangeTable", "Row %1 (%2): %3",
                                                  "NOTE: %1 is a row number, %2 a variable, %3 "
                                                  "why its range text can not be read.")
                          .arg(row + 1)
                          .arg(variable.variable, UnreadableRangeText(variable.unreadText));
    }
    return unread;
}

int DrawRangeValue(const std::vector<ValueRange> &ranges)
{
    if (ranges.empty())
        return 0;
    // Ranges that overlap are counted in full: in 1:3 and 2:4 the values 2 and 3 count twice, so
    // equal chances need separate ranges.
    long long total = 0;
    for (const ValueRange &range : ranges)
        total += RangeSize(range);
    // The top draw reaches the total itself, past the last value; it takes
    // the last range's top.
    auto index = static_cast<long long>(AnswerRandom::Next() / kRandomTop * double(total));
    // The index counts through the ranges as if they stood end to end. With 1:3 and 7:8 the total
    // is 5; a draw of 20000 gives index 3, which passes the first range's three values and lands
    // on 7.
    for (const ValueRange &range : ranges) {
        if (index < RangeSize(range))
            return RangeLow(range) + static_cast<int>(index);
        index -= RangeSize(range);
    }
    return std::max(ranges.back().low, ranges.back().high);
}

bool CheckExclusions(const DrawnValues &values, const std::vector<VariableRange> &variables)
{
    for (const VariableRange &variable : variables) {
        const int own = values.value(variable.variable, 0);
        // Each character is looked up as a name of its own. A letter without a drawn value reads
        // as 0, so it bars a drawn 0; a variable that listed itself would fail every attempt.
        for (const QChar c : variable.exclude) {
            if (values.value(QString(c), 0) == own)
                return false;
        }
    }
    return true;
}

void SubstituteTemplateValues(Node_Object *&node, const DrawnValues &values)
{
    if (!node)
        return;
    if (node->type == NodeType::Literal) {
        auto *literal = static_cast<Literal_Object *>(node);
        const QString name = literal->Text();
        // Constants (π, e, i, set symbols) are never template variables.
        if (literal->constant || literal->special || !values.contains(name))
            return;
        const int value = values.value(name);
        // The number holds only the magnitude, as the sign is a field of the node.
        auto *number = new Value_Object(double(std::abs(value)), literal->owner);
        Node_Object::ReplaceBy(literal, number, true);
        // Flipped after the replacement, so it acts on the sign the new node has by then; a '-'
        // there turns into '+'.
        if (value < 0)
            number->sign = Flipped(number->sign);
        // node is the caller's own pointer, which would otherwise still point at the replaced
        // literal.
        node = number;
        return;
    }
    for (Node_Object *child = node->firstChild; child;) {
        // Read before the call, which may replace the child and so make its links unusable.
        Node_Object *following = child->next;
        SubstituteTemplateValues(child, values);
        child = following;
    }
}

std::unique_ptr<ExamProblem> InstantiateTemplate(const ProblemTemplate &source)
{
    if (!source.expression || !UnreadableRanges(source).isEmpty())
        return nullptr;
    DrawnValues values;
    bool met = false;
    // Each attempt draws a whole new set. A template without variables passes on the first one.
    for (int attempt = 0; attempt < TemplateInstantiation::kMaxAttempts && !met; ++attempt) {
        values.clear();
        met = DrawAll(source.variables, values);
    }
    if (!met)
        return nullptr;

    // The rewrites place their new numbers on the tree's line, so the
    // question is worked on a scratch line and taken off it at the end.
    Tree_Object line(0, 0, nullptr, nullptr, DetachedCopy(source.expression));
    // The root is passed by reference because an expression that is a single variable is replaced
    // as a whole. The values go in before the folding, so that the drawn numbers take part in it.
    SubstituteTemplateValues(line.root, values);
    FoldNumbers(line.root, true);
    StripTrivialTerms(line.root);

    auto problem = std::make_unique<ExamProblem>();
    problem->name = source.name;
    problem->description = source.description;
    problem->question = line.root;
    // The problem holds the tree from here on, so the scratch line must not keep its root when it
    // goes out of scope.
    line.root = nullptr;
    // The question stands alone as a root, and no node may keep an owner that ends with this
    // function.
    problem->question->parent = problem->question->previous = problem->question->next = nullptr;
    Node_Object::ClearOwnerRecursive(problem->question);
    return problem;
}
