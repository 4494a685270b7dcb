// What a worksheet page asks of the main window: the parts a window without worksheets leaves out.
#include "document/PageWindow.h"

#include "expr/Node_Object.h"

void PageWindow::OpenWithDeterminant(Node_Object *determinant)
{
    Node_Object::DeleteSubtree(determinant);
}
