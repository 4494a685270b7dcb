// Step texts shared by several rule families: brackets around an expression removed.
#include "explain/texts/ExplanationAuxiliary.h"

#include "explain/Explanation.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"

#include <QStringList>

void ExplanationAuxiliary::RemoveParentheses(Explanation &step, Node_Object *content, bool negative)
{
    step.highlightMinus = true;
    QString text = QStringLiteral("<center>") +
                   tr("<p>We need to get rid of <a href = \"#EXPRESSION\">expression</a> "
                      "parentheses.</p><p>If there is a negative sign in front of it,</p><p>each "
                      "<a href = \"#TERM\">term</a> within the expression changes "
                      "sign.</p><p>Otherwise, the expression remains unchanged.</p>");
    if (!negative || !content) {
        step.html = text + tr("<p>In our example, there are no negative expressions.</p>") +
                    QStringLiteral("</center>");
        return;
    }
    const bool leaf = content->Category() == NodeCategory::Leaf;
    text += tr("<p>In our example, the following %n terms will change sign:</p>", nullptr,
               leaf ? 1 : content->childCount);
    QStringList pictures;
    if (leaf) {
        // The content already carries the sign it got.
        pictures << StepNodes::Picture(step, content);
    } else {
        for (Node_Object *child = content->firstChild; child; child = child->next)
            pictures << StepNodes::Picture(step, child);
    }
    step.html = text + QStringLiteral("<p>") + pictures.join(QStringLiteral(", ")) +
                QStringLiteral("</p></center>");
}
