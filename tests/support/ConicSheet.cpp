// A worksheet page holding a coordinate-geometry wizard, driven through the page's commands as a
// user drives it, for the conic wizards' tests.
#include "support/ConicSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"

#include "wizard/InputBox.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardPage.h"
#include "wizard/geometry/WizardCircle.h"
#include "wizard/geometry/WizardEllipse.h"
#include "wizard/geometry/WizardGraphingPointsCurves.h"
#include "wizard/geometry/WizardParabola.h"
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPrinter>

namespace TestSupport {

QString LineText(const Node_Object *root)
{
    return AnswerText::Write(root);
}

// Each byte becomes one Latin-1 character, so a UTF-8 letter of two bytes would arrive as two
// characters.
QStringList Texts(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// HoldsAt answers 1, 0 or -1 for undecided, and only 1 counts here. For x^2 + y^2 = 25 at (3, 4)
// both sides are 25 and the answer is true.
bool PassesThrough(const Node_Object *relation, double x, double y)
{
    return EqualityCheck::HoldsAt(relation, {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}}) ==
           1;
}

// The painter draws on the image, so the ink is counted there. The printer is passed along with
// its colour mode set.
PrintedInk PrintFormInk(WizardObject *wizard, bool colour)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QDir::temp().filePath(QStringLiteral("quelvar-conic-print.pdf")));
    printer.setColorMode(colour ? QPrinter::Color : QPrinter::GrayScale);
    QImage image(800, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read, so the drawing is complete by
        // then.
        QPainter painter(&image);
        wizard->PrintWithoutExplanation(painter, printer, 700);
    }
    PrintedInk ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pure red (255, 0, 0) counts as red and black as dark, while white and a middle grey
            // such as (100, 100, 100) count as neither. Blue is not tested.
            if (pixel.red() > 120 && pixel.green() < 80)
                ++ink.red;
            else if (pixel.red() < 80 && pixel.green() < 80)
                ++ink.dark;
        }
    return ink;
}

template <class W>
ConicSheet<W>::ConicSheet(int topic, const QStringList &texts, int visibility, WizardData *data)
    : factory(WizardType(topic))
{
    // Set before the page is made, since the page is handed this window from the start and the
    // window's own default is 2.
    window.kind = 0;
    page.reset(data ? PaperForWizardData(&factory, data, nullptr, &window)
                    : PaperForWizard(&factory, nullptr, &window));
    // The check is attached before the boxes are filled, so rewrites set off by the filling or by
    // Refresh are watched too.
    check.Watch(*page->data);
    // The cast gives null when the topic's wizard is not a W, and the wizard is used at once, so
    // topic and W must match.
    wizard = dynamic_cast<W *>(page->wizard);
    page->data->EditSettings().visibilityLevel = visibility;
    const QList<InputBox *> boxes = wizard->Boxes();
    // The shorter list decides: three texts for five boxes fill the first three and leave the
    // other two as they were.
    for (int i = 0; i < texts.size() && i < boxes.size(); ++i)
        boxes.at(i)->setText(texts.at(i));
    wizard->Refresh();
}

template <class W>
ConicSheet<W>::~ConicSheet()
{
    // The page goes while the window, factory, check and recorder it was working with still exist,
    // whatever the order of the members. Paper is only declared in the header, so its deletion has
    // to be compiled here.
    page.reset();
}

template <class W>
void ConicSheet<W>::Press()
{
    page->Simplify();
}

template <class W>
void ConicSheet<W>::PressAll()
{
    page->SimplifyAll();
}

template <class W>
QStringList ConicSheet<W>::Lines(bool shownOnly) const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (!shownOnly || line->visible)
            lines << LineText(line->root);
    return lines;
}

template <class W>
QString ConicSheet<W>::Last() const
{
    const Tree_Object *last = page->data->LastLine();
    return last ? LineText(last->root) : QString();
}

template <class W>
int ConicSheet<W>::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

template <class W>
QStringList ConicSheet<W>::Messages() const
{
    return recorder.texts();
}

// The member bodies live in this source file, so a sheet for another wizard class links only after
// it gets its own line here.
template class ConicSheet<WizardCircle>;
template class ConicSheet<WizardEllipse>;
template class ConicSheet<WizardParabola>;
template class ConicSheet<WizardGraphingPointsCurves>;

} // namespace TestSupport
