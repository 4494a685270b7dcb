// What the input forms of the circle and ellipse wizards share: box places, the completeness and
// number tests of the boxes, refusals, colours and the title.
#include "wizard/geometry/GeometryForm.h"

#include "app/MessageCodes.h"
#include "document/PageWindow.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "simplify/TreeHelpers.h"
#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace GeometryForm {

QColor FormColour()
{
    return QColor(200, 0, 0);
}

QColor PrintColour(const QPrinter &printer)
{
    return printer.colorMode() == QPrinter::Color ? FormColour() : QColor(Qt::black);
}

// The page places a box by its top edge, so the height is subtracted: a box 30 high on baseline
// 150 goes to y 120. The height is read once, here, and a later change of it does not move the
// box.
void PlaceBox(WizardObject *wizard, InputBox *box, int x, int baseline)
{
    if (box && wizard->page)
        wizard->page->AddChild(box, x, baseline - box->height());
}

void FocusBox(WizardObject *wizard, InputBox *box)
{
    if (box && wizard->page && !wizard->page->IsBusy())
        box->setFocus();
}

// An empty list counts as filled. Only the length of the text is tested, so a single space passes
// too; whether the text is a number is left to Value and CheckFinite.
bool AllFilled(const QList<InputBox *> &boxes)
{
    for (const InputBox *box : boxes)
        if (!box || box->text().isEmpty())
            return false;
    return true;
}

// The two directions are not mirror images: a complete form switches the window's wizard mode on,
// while an incomplete one only disables the solve actions and leaves the mode alone.
void UpdateSolveActions(WizardObject *wizard, bool complete)
{
    PageWindow *window = wizard->page ? wizard->page->mainWindow : nullptr;
    if (!window)
        return;
    if (complete)
        window->SetWizardMode(true);
    else
        window->SetSolveActionsEnabled(false);
}

double Value(const InputBox *box)
{
    return box ? WizardObject::StringToDouble(box->text()) : 0.0;
}

// The tolerance grows with the larger magnitude but never falls below 1e-12. At 1000000 it is
// 1e-6, so a difference of 1e-7 still counts as equal; near 0 a difference of 1e-13 does, while 1
// and 1.001 differ. The values are expected to be finite, as CheckFinite ensures.
bool SameNumber(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The order of the list decides which box is reported, since the first failure ends the loop. Null
// boxes are skipped, unlike in AllFilled.
bool CheckFinite(WizardObject *wizard, const QList<InputBox *> &boxes)
{
    for (InputBox *box : boxes)
        if (box && !std::isfinite(Value(box)))
            return Refuse(wizard, kDivisionByZero, box);
    return true;
}

bool Refuse(WizardObject *wizard, int code, InputBox *focus)
{
    // Set before the page is looked at, so the inputs open again even for a wizard without a page.
    wizard->inputsEditable = true;
    if (wizard->page)
        wizard->page->ShowError(code);
    FocusBox(wizard, focus);
    return false;
}

// The title's position is computed from the metrics of the very font it is drawn in; change both
// together. The painter keeps this font afterwards, so later drawing must set its own.
void PaintTitle(WizardObject *wizard, QPainter *painter)
{
    QFont font(QStringLiteral("Arial"), 16);
    font.setBold(true);
    painter->setFont(font);
    const QString title = WizardObject::getTranslatedTopic(wizard->topic);
    painter->drawText(WizardObject::TitlePosition(title, QFontMetrics(font)), title);
}

void PrintFirstLineExplanation(WizardObject *wizard, int y, int &pageCounter, QPainter &painter,
                               QPrinter &printer, PrintSetup &setup)
{
    Tree_Object *first = wizard->problem->FirstLine();
    Paper *page = wizard->page;
    if (!page || !first)
        return;
    int extraHeight = 0;
    page->PrintLines(first, y, pageCounter, painter, printer, setup, extraHeight);
    // The line goes below what was just printed: with y 300 and a printed height of 250 it stands
    // at 650. It is measured again because its place has changed.
    Paper::PlaceLine(first, page->leftMargin, y + extraHeight + 100);
    first->Measure();
}

void ClearBoxes(const QList<InputBox *> &boxes)
{
    for (InputBox *box : boxes)
        if (box)
            box->clear();
}

QString TextOf(const InputBox *box)
{
    return box ? box->text() : QString();
}

void SetText(InputBox *box, const QString &text)
{
    if (box)
        box->setText(text);
}

// The counterpart of AllFilled for a partly filled form: null boxes are skipped here, and an empty
// list gives false.
bool AnyFilled(std::initializer_list<const InputBox *> boxes)
{
    for (const InputBox *box : boxes)
        if (box && !box->text().isEmpty())
            return true;
    return false;
}

// Without a page nothing is appended, because the margin, the style and the parent of the new line
// all come from it.
void AppendTypedLine(WizardObject *wizard, int y)
{
    Paper *page = wizard->page;
    if (page)
        wizard->AppendTypedLine(new Tree_Object(page->leftMargin, y, page->style, page, nullptr));
}

void AppendFirstLine(WizardObject *wizard, Tree_Object *line)
{
    Data *problem = wizard->problem;
    line->Measure();
    problem->AppendLine(line, true);
    // The last index is read after the append, so that it names this line and not the one before
    // it. The page is updated at the very end, when cursor and owners are in place; without a page
    // the line still joins the problem.
    problem->SetCurrentIndex(problem->LastIndex());
    line->PlaceCursorIn(line->root);
    Node_Object::SetOwnerRecursive(line, line->root);
    if (wizard->page)
        wizard->page->UpdateProblem(line);
}

} // namespace GeometryForm
