// One problem template in memory: its texts, its expression and the ranges its variables are drawn
// from.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class Node_Object;

// Both bounds are inclusive. A list read from text keeps the order in which
// it was written, so low may exceed high until the list is normalised.
struct ValueRange
{
    int low = 0;
    int high = 0;

    bool operator==(const ValueRange &other) const
    {
        return low == other.low && high == other.high;
    }
};

// The settings of one variable: where its value is drawn from, and the
// letters of the variables whose values it must not take.
struct VariableRange
{
    VariableRange() = default;
    VariableRange(QString variable, std::vector<ValueRange> ranges, QString exclude,
                  QString unreadText = QString())
        : variable(std::move(variable)), ranges(std::move(ranges)), exclude(std::move(exclude)),
          unreadText(std::move(unreadText))
    {
    }

    QString variable;
    std::vector<ValueRange> ranges;
    QString exclude;
    // The range text as a file holds it when it does not read, else empty:
    // the page shows it for the teacher to mend, and nothing is drawn from
    // a variable whose ranges are not all there.
    QString unreadText;
};

// The record owns its expression, which belongs to no line.
class ProblemTemplate
{
public:
    ProblemTemplate();
    ProblemTemplate(const ProblemTemplate &) = delete;
    ProblemTemplate &operator=(const ProblemTemplate &) = delete;
    ~ProblemTemplate();

    // Takes the tree over, deleting the one held before.
    void SetExpression(Node_Object *tree);

    QString description;
    QString name;
    Node_Object *expression = nullptr;    // null in the empty record
    std::vector<VariableRange> variables; // in the order of the page's rows
};
