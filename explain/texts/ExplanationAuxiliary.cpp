// Step texts shared by several rule families: unlike terms or factors made alike, brackets around
// an expression removed.

// Each joined piece of a step text is written once into its result: the
// engine writes a text for every step it records.
#define QT_USE_QSTRINGBUILDER

#include "explain/texts/ExplanationAuxiliary.h"

#include "explain/Explanation.h"
#include "explain/texts/StepNodes.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/predicates/NodeKinds.h"

#include <QStringList>

namespace {

const QString kCenter = QStringLiteral("<center>");
const QString kCenterEnd = QStringLiteral("</center>");
const QString kIndent = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;");

} // namespace

void ExplanationAuxiliary::MakeLikeFactors(Explanation &step, Node_Object *first,
                                           Node_Object *rewritten)
{
    const QString f1 = step.AddFormulaImage(QStringLiteral("-('exp')^(2*N) = 'exp'^(2*N)"));
    const QString f2 = step.AddFormulaImage(QStringLiteral("-('exp')^(2*N-1) = -'exp'^(2*N-1)"));
    const QString f3 = step.AddFormulaImage(QStringLiteral("-('exp')*-('exp') = 'exp'*'exp'"));
    // The translators' note stands as a literal in each call: lupdate reads
    // only literals, and a text whose note it could not read was filed
    // without it, under a key no lookup asks for.
    QString text;
    if (IsMultiply(step.target)) {
        text = tr("<p>In this <a href = \"#TERM\">term</a> we need to transform</p><p>some unlike "
                  "<a href = \"#FACTOR_NOUN\">factors</a> into <a href = \"#LIKE_FACTORS\">like "
                  "factors</a></p><p>by applying one or more of the following "
                  "transformations:</p><p>%1,</p><p>%2,</p><p>%3,</p><p>or by rearranging "
                  "factors within some of the terms.</p>",
                  "NOTE: %1 represents the following identity '-('exp')^(2*N) = 'exp'^(2*N)', %2 "
                  "represents the following identity '-('exp')^(2*N-1) = -'exp'^(2*N-1)' and %3 "
                  "represents '-('exp')*-('exp') = 'exp'*'exp''.")
                   .arg(f1, f2, f3) +
               tr("<p>The following are such factors:</p>");
    } else {
        text = tr("<p>In this <a href = \"#EXPRESSION\">expression</a> we need to transform</p>"
                  "<p>some unlike <a href = \"#TERM\">terms</a> into <a href = "
                  "\"#LIKE_TERMS\">like terms</a></p><p>by applying one or more of the following "
                  "transformations:</p><p>%1,</p><p>%2,</p><p>%3,</p><p>or by rearranging "
                  "factors within some of the terms.</p>",
                  "NOTE: %1 represents the following identity '-('exp')^(2*N) = 'exp'^(2*N)', %2 "
                  "represents the following identity '-('exp')^(2*N-1) = -'exp'^(2*N-1)' and %3 "
                  "represents '-('exp')*-('exp') = 'exp'*'exp''.")
                   .arg(f1, f2, f3) +
               tr("<p>The following are such terms:</p>");
    }
    step.html =
        kCenter + text +
        QStringLiteral("<p>%1, %2</p>")
            .arg(kIndent + StepNodes::Picture(step, first), StepNodes::Picture(step, rewritten)) +
        kCenterEnd;
}

void ExplanationAuxiliary::AppendItem(Explanation &step, Node_Object *rewritten)
{
    // The item joins the list that closes the text.
    const QString tail = QStringLiteral("</p>") + kCenterEnd;
    const QString item = QStringLiteral(", %1").arg(StepNodes::Picture(step, rewritten));
    if (step.html.endsWith(tail))
        step.html.insert(step.html.size() - tail.size(), item);
    else
        step.html += item;
}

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
    // Only a sum has terms of its own to change; a product, a power or a
    // leaf changes sign as one term.
    const bool oneTerm = content->type != NodeType::Plus;
    text += tr("<p>In our example, the following %n terms will change sign:</p>", nullptr,
               oneTerm ? 1 : content->childCount);
    QStringList pictures;
    if (oneTerm) {
        // The content already carries the sign it got.
        pictures << StepNodes::Picture(step, content);
    } else {
        for (Node_Object *child = content->firstChild; child; child = child->next)
            pictures << StepNodes::Picture(step, child);
    }
    step.html = text + QStringLiteral("<p>") + pictures.join(QStringLiteral(", ")) +
                QStringLiteral("</p></center>");
}
