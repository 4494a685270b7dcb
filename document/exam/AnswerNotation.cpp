// The notation of a problem's answers and the message naming those that do not follow it.
#include "document/exam/AnswerNotation.h"

#include "expr/predicates/SetAnswers.h"
#include "solve/NodeTests.h"

#include <QCoreApplication>
#include <QStringList>

namespace AnswerNotation {

bool IsOffending(Node_Object *answer, bool hasPicture, bool intervalNotation)
{
    if (!answer)
        return false;
    if (intervalNotation)
        return ContainsInequality(answer) && !hasPicture;
    return IsMembershipAnswer(answer);
}

QString Letter(int index)
{
    return QString(QChar('a' + index % 26));
}

QString Message(const QList<int> &answers, bool intervalNotation)
{
    if (answers.isEmpty())
        return QString();
    if (answers.size() == 1) {
        return intervalNotation
                   ? QCoreApplication::translate("TestAnswerTable",
                                                 "Answer %1 is not in interval notation.")
                         .arg(Letter(answers.first()))
                   : QCoreApplication::translate("TestAnswerTable",
                                                 "Answer %1 is not in inequality notation.")
                         .arg(Letter(answers.first()));
    }
    QStringList letters;
    for (int index : answers)
        letters << Letter(index);
    const QString last = letters.takeLast();
    //: NOTE: this 'and' connects the number of answers.
    const QString joined = letters.join(QStringLiteral(", ")) + QStringLiteral(" ") +
                           QCoreApplication::translate("TestAnswerTable", "and") +
                           QStringLiteral(" ") + last;
    //: NOTE: this string is added to the list of number of answers.
    const QString closing =
        intervalNotation
            ? QCoreApplication::translate("TestAnswerTable", "are not in interval notation.")
            : QCoreApplication::translate("TestAnswerTable", "are not in inequality notation.");
    return QCoreApplication::translate("TestAnswerTable", "Answers:") + QStringLiteral(" ") +
           joined + QStringLiteral(" ") + closing;
}

} // namespace AnswerNotation
