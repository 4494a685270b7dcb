// The page's first line put from a problem text, for the import of old worksheets.
#include "document/Paper.h"

#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/edit/TextParser.h"

void Paper::SetFirstLineText(const QString &text)
{
    Tree_Object *line = data->FirstLine();
    if (!line)
        return;
    // The repairs write out implicit products (2x), which the scan alone
    // would lose; a text they cannot mend is still read as far as it goes.
    TextParser parser(text, line);
    parser.Normalize();
    parser.Parse();
    Node_Object *tree = parser.Result();
    // A text with nothing to read leaves the empty line as it was.
    if (!tree)
        return;
    Node_Object::SetOwnerRecursive(line, tree);
    line->TakeTree(tree);
    line->PlaceCursorIn(tree);
    UpdateProblem(line);
    viewport()->update();
}
