// The caret keys of a division template line, the input of the long- and synthetic-division
// wizards: (dividend) ÷ (divisor).
#pragma once

class Paper;
class QKeyEvent;
class Tree_Object;

namespace DivisionTemplateKeys {

// While the page edits line as a division template, Tab goes from the
// dividend to the end of the divisor and Backtab back to the end of the
// dividend; Right at the end of the dividend goes on to the start of the
// divisor and Left at the start of the divisor back to the end of the
// dividend, and Left, Right, Home and End stop at the outer ends of the
// brackets: the caret never stands beside a bracket, where typing would
// break the template. True when the key was taken (the line is repainted).
bool Handle(Paper *page, Tree_Object *line, QKeyEvent *event);

} // namespace DivisionTemplateKeys
