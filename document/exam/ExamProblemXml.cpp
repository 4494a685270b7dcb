// The "EProblem" element of a problem set or exam: its reader and its writer.
#include "document/exam/ExamProblemXml.h"

#include "document/NodeXml.h"
#include "document/ProblemXml.h"
#include "document/exam/ExamProblem.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>

namespace ExamProblemXml {

namespace {

// Turns an ExamProblem into an "EProblem" element and back. The order of the "node" children
// carries meaning: the first is the question, and the later ones are answers or, when "graph" is
// "1", graph answers. The reader parses each node into a scratch line, clones its tree into the
// record and takes the flags from the attributes. The writer puts the answers before the graph
// answers, which the reader needs to number the answers correctly.
const QString kOne = QStringLiteral("1");

// An attribute holds only when its value is exactly "1".
bool IsSet(const QDomElement &element, const char *name)
{
    return element.attribute(QLatin1String(name)) == kOne;
}

// A flag that does not hold is left out, and IsSet reads a missing attribute as false.
void SetWhen(QDomElement &element, const char *name, bool holds)
{
    if (holds)
        element.setAttribute(QLatin1String(name), kOne);
}

void AppendText(QDomDocument &document, QDomElement &parent, const QString &tag,
                const QString &text)
{
    QDomElement child = document.createElement(tag);
    child.appendChild(document.createTextNode(text));
    parent.appendChild(child);
}

// The element is made first and then filled with the elements of the tree's children; both calls
// are needed for the whole tree.
QDomElement NodeElement(Node_Object *tree, QDomDocument &document)
{
    QDomElement element = NodeToXml(tree, document);
    AppendNodeChildrenXml(tree, document, element);
    return element;
}

// A flag list shorter than the answers reads as false past its end: with two entries, i = 2 gives
// false instead of an access out of range.
bool At(const std::vector<bool> &flags, size_t i)
{
    return i < flags.size() && flags[i];
}

} // namespace

bool ReadExamProblem(ExamProblem &record, const QDomElement &element, QString &error,
                     const PageWindow *captionWindow)
{
    // The lines serve only for parsing and end with this function. The record therefore gets
    // clones, never the trees of the lines themselves.
    Data lines(nullptr);
    // Counts "node" children only: 0 is the question, 1 the first answer.
    int position = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("name")) {
            record.name = child.text();
        } else if (tag == QLatin1String("description")) {
            record.description = child.text();
        } else if (tag == QLatin1String("node")) {
            if (!ProblemXml::ReadLine(lines, child, position, error, captionWindow))
                return false;
            // The line just read is the last one, and its root is the tree of this child.
            Node_Object *copy = lines.LastLine()->root->CloneSubtree();
            copy->parent = copy->previous = copy->next = nullptr;
            // The clone must not refer to the scratch line as its owner, since that line is gone
            // after the return.
            Node_Object::ClearOwnerRecursive(copy);
            if (position == 0) {
                // A question already in the record is deleted before its pointer is overwritten,
                // or its tree would leak.
                Node_Object::DeleteSubtree(record.question);
                record.question = copy;
            } else if (IsSet(child, "graph")) {
                record.graphAnswers.push_back(copy);
            } else {
                if (IsSet(child, "correct")) {
                    // A problem is graded against one key: a second one
                    // (a damaged file) leaves the grade to chance.
                    if (record.correct != -1) {
                        // The record has not taken this copy over yet, so it has to be deleted
                        // here.
                        Node_Object::DeleteSubtree(copy);
                        error = QCoreApplication::translate(
                            "ProblemPaper", "More than one of its answers is marked as the "
                                            "correct one; a problem has one correct answer.");
                        return false;
                    }
                    // The question takes position 0, so the node at position 3 is answers[2]. This
                    // holds because graph answers, which also advance position, come after the
                    // answers.
                    record.correct = position - 1;
                }
                if (IsSet(child, "answered"))
                    record.answered = position - 1;
                // From here the record owns the copy and deletes it in Clear.
                record.AppendAnswer(copy, IsSet(child, "graphPicture"),
                                    IsSet(child, "graphChecked"), IsSet(child, "keepValueChecked"),
                                    IsSet(child, "numberLine"), IsSet(child, "numberLineChanged"),
                                    IsSet(child, "answerVisible"));
            }
            ++position;
        }
    }
    return true;
}

void WriteExamProblem(const ExamProblem &record, QDomDocument &document, QDomElement &parent)
{
    QDomElement problem = document.createElement(QStringLiteral("EProblem"));
    AppendText(document, problem, QStringLiteral("name"), record.name);
    AppendText(document, problem, QStringLiteral("description"), record.description);
    parent.appendChild(problem);
    if (!record.question)
        return;
    problem.appendChild(NodeElement(record.question, document));
    for (size_t i = 0; i < record.answers.size(); ++i) {
        QDomElement answer = NodeElement(record.answers[i], document);
        problem.appendChild(answer);
        // The indexes are stored as a mark on the answer itself: with correct = 2 only the third
        // answer gets the attribute.
        SetWhen(answer, "correct", int(i) == record.correct);
        SetWhen(answer, "answered", int(i) == record.answered);
        SetWhen(answer, "graphPicture", At(record.graphPicture, i));
        SetWhen(answer, "graphChecked", At(record.graphChecked, i));
        SetWhen(answer, "keepValueChecked", At(record.keepValueChecked, i));
        SetWhen(answer, "numberLine", At(record.numberLine, i));
        SetWhen(answer, "numberLineChanged", At(record.numberLineChanged, i));
        SetWhen(answer, "answerVisible", At(record.answerVisible, i));
        answer.setAttribute(QStringLiteral("graph"), QStringLiteral("0"));
    }
    // Graph answers go last, so they do not shift the positions from which the reader derives
    // correct and answered.
    for (Node_Object *graph : record.graphAnswers) {
        QDomElement element = NodeElement(graph, document);
        element.setAttribute(QStringLiteral("graph"), kOne);
        problem.appendChild(element);
    }
}

} // namespace ExamProblemXml
