// A page's problem from a text: typed text, or a tree text for what the text reader has no letters
// for.
#include "support/ProblemText.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/FakePage.h"
#include "support/TreeText.h"

namespace TestSupport {

void StartProblemText(FakePage &page, const QString &text)
{
    if (!text.startsWith(QLatin1Char('+'))) {
        page.StartProblem(text);
        return;
    }
    page.StartProblem(QStringLiteral("x=1"));
    Tree_Object *first = page.data->FirstLine();
    Node_Object *tree = TreeText::Read(text, first);
    Node_Object::DeleteSubtree(first->root);
    first->root = tree;
    first->PlaceCursorIn(tree);
}

} // namespace TestSupport
