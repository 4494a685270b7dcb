// The right-triangle wizard in the worksheet file, on paper, in a related wizard, and when its
// solution goes.
#include "wizard/trigonometry/WizardGeometryTrigonometryRightTriangles.h"

#include "document/Paper.h"
#include "document/ProblemXml.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/WizardData.h"
#include "wizard/trigonometry/FirstStepPlace.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFont>
#include <QPainter>
#include <QPrinter>

namespace {

using Wizard = WizardGeometryTrigonometryRightTriangles;

// Both PlaceFirstStep and PrintFirstExplanation pass this on, so the first step gets the same
// height in either; change it here and both move together.
const int kFirstLineY = 500;

// The order of the file's "input" and "output" children.
const Wizard::Quantity kFileOrder[] = {
    Wizard::SideA, Wizard::SideB, Wizard::SideC, Wizard::AngleA, Wizard::AngleB, Wizard::SinA,
    Wizard::SinB,  Wizard::CosA,  Wizard::CosB,  Wizard::TanA,   Wizard::TanB,
};

// The ten texts a related wizard receives: c stays behind.
const Wizard::Quantity kCarried[] = {
    Wizard::SideA, Wizard::SideB, Wizard::AngleA, Wizard::AngleB, Wizard::SinA,
    Wizard::SinB,  Wizard::CosA,  Wizard::CosB,   Wizard::TanA,   Wizard::TanB,
};

// The quantity of a file element's name; NoQuantity for any other name.
Wizard::Quantity QuantityNamed(const QString &name)
{
    // The search compares against FileName, the same function WriteXml uses for its tags, so the
    // names read always match the names written.
    for (const Wizard::Quantity quantity : kFileOrder)
        if (Wizard::FileName(quantity) == name)
            return quantity;
    return Wizard::NoQuantity;
}

// The text goes in as a text node, so characters such as "<" are escaped on saving. An empty text
// still appends its element.
void AppendText(QDomDocument &document, QDomElement &parent, const QString &name,
                const QString &text)
{
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
}

} // namespace

// --- The worksheet file ------------------------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::WriteXml(QDomDocument &document,
                                                        QDomElement &element)
{
    // With no page to ask, the solve mode is written as true.
    ProblemXml::WriteSolved(*problem, page ? page->solveMode : true, document, element);
    ProblemXml::WriteSolutionParameters(*problem, document, element);
    QDomElement valuesElement = document.createElement(QStringLiteral("values"));
    valuesElement.setAttribute(QStringLiteral("count"), QString::number(quantityCount));
    element.appendChild(valuesElement);
    QDomElement input = document.createElement(QStringLiteral("input"));
    // The boxes' own texts are saved, not the parsed numbers, so an entry comes back as it was
    // typed. A missing box still writes an empty element, which keeps all eleven children present.
    for (const Quantity quantity : kFileOrder)
        AppendText(document, input, FileName(quantity),
                   boxes[quantity] ? boxes[quantity]->text() : QString());
    valuesElement.appendChild(input);
    QDomElement output = document.createElement(QStringLiteral("output"));
    // The flags are written as "1" or "0"; ReadWantedFlags takes any non-zero integer as wanted.
    for (const Quantity quantity : kFileOrder)
        AppendText(document, output, FileName(quantity),
                   wanted[quantity] ? QStringLiteral("1") : QStringLiteral("0"));
    valuesElement.appendChild(output);
    WriteCount(document, element, static_cast<int>(problem->lines.size()));
}

void WizardGeometryTrigonometryRightTriangles::ReadXml(const QDomElement &element)
{
    const QDomElement valuesElement = element.firstChildElement(QStringLiteral("values"));
    // Without a "values" element the count, boxes, values and flags all stay untouched.
    if (valuesElement.isNull())
        return;
    // A missing or non-numeric count becomes 0, since toInt returns 0 on failure.
    quantityCount = valuesElement.attribute(QStringLiteral("count")).toInt();
    // "input" and "output" in either order; what is missing stays as the
    // reset left it, and the checks run when the first step is replayed.
    for (QDomElement part = valuesElement.firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        if (part.tagName() == QLatin1String("input"))
            ReadInputValues(part);
        else if (part.tagName() == QLatin1String("output"))
            ReadWantedFlags(part);
    }
}

void WizardGeometryTrigonometryRightTriangles::ReadInputValues(const QDomElement &input)
{
    for (QDomElement child = input.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const Quantity quantity = QuantityNamed(child.tagName());
        // This test has to come before the indexing below: NoQuantity stands for an unknown tag,
        // not for a slot in boxes or values.
        if (quantity == NoQuantity)
            continue;
        // The box takes the text even when it is empty, so an empty element clears it.
        if (boxes[quantity])
            boxes[quantity]->setText(child.text());
        // An empty text means the quantity was not given. Its number then keeps what it held,
        // instead of being overwritten by a conversion of nothing.
        if (!child.text().isEmpty())
            values[quantity] = StringToDouble(child.text());
    }
}

void WizardGeometryTrigonometryRightTriangles::ReadWantedFlags(const QDomElement &output)
{
    for (QDomElement child = output.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const Quantity quantity = QuantityNamed(child.tagName());
        // "1" sets the flag; "0", an empty text or one that is not an integer clears it, because
        // toInt then gives 0.
        if (quantity != NoQuantity)
            wanted[quantity] = child.text().toInt() != 0;
    }
}

// --- Explanation and printing -------------------------------------------------------------

bool WizardGeometryTrigonometryRightTriangles::ExplanationNeeded()
{
    // True only while the problem stands at index 0 and already has solution lines.
    return problem->currentIndex == 0 && !problem->lines.empty();
}

void WizardGeometryTrigonometryRightTriangles::PrintWithoutExplanation(QPainter &painter,
                                                                       QPrinter &printer,
                                                                       int pageWidth)
{
    // The pens and the font set below last until the restore at the end, so the caller's painter
    // state comes back unchanged.
    painter.save();
    painter.setPen(printer.colorMode() == QPrinter::Color ? QColor(200, 0, 0) : QColor(Qt::black));
    // The value returned for the wrapped topic becomes the vertical offset of the prompt, labels
    // and box texts, so a longer topic can push them down.
    const int top = DrawWrappedText(&painter, pageWidth, getTranslatedTopic(topic));
    QPen pen(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    DrawTriangle(&painter);
    painter.setPen(Qt::black);
    DrawIndexedName(
        tr("Enter the known values",
           "NOTE: 'Enter' is in imperative mood, and should be translated accordingly."),
        0, &painter, QPoint(100, top));
    // Labels, then the texts of the boxes beside them.
    struct Printed
    {
        Quantity quantity;
        QPoint label;
        QPoint text;
    };
    // Positions are relative to that offset. Each text shares its label's y and starts 25 to the
    // right for sides and angles, 50 for the wider ratio labels. With top = 40, side a's label
    // lands at (75, 240) and its text at (100, 240).
    static const Printed kPrinted[] = {
        {SideA, {75, 200}, {100, 200}},  {SideB, {225, 325}, {250, 325}},
        {SideC, {300, 175}, {325, 175}}, {AngleA, {400, 325}, {425, 325}},
        {AngleB, {150, 50}, {175, 50}},  {SinA, {450, 50}, {500, 50}},
        {SinB, {600, 50}, {650, 50}},    {CosA, {450, 100}, {500, 100}},
        {CosB, {600, 100}, {650, 100}},  {TanA, {450, 150}, {500, 150}},
        {TanB, {600, 150}, {650, 150}},
    };
    const QPoint below(0, top);
    for (const Printed &printed : kPrinted)
        DrawIndexedName(FormLabel(printed.quantity), 0, &painter, printed.label + below);
    // The right angle has no quantity and no box, so its label is drawn apart from the table.
    DrawIndexedName(QStringLiteral("C"), 0, &painter, QPoint(150, 325) + below);
    // Set only after the labels, so this font applies to the box texts alone.
    painter.setFont(QFont(QStringLiteral("Arial"), 14));
    for (const Printed &printed : kPrinted)
        if (boxes[printed.quantity])
            painter.drawText(printed.text + below, boxes[printed.quantity]->text());
    painter.restore();
}

void WizardGeometryTrigonometryRightTriangles::PrintFirstExplanation(int &pageCounter,
                                                                     QPainter &painter,
                                                                     QPrinter &printer,
                                                                     PrintSetup &setup)
{
    PrintFirstStepExplanation(this, kFirstLineY, pageCounter, painter, printer, setup);
}

void WizardGeometryTrigonometryRightTriangles::PlaceFirstStep()
{
    PlaceFirstStepAt(this, kFirstLineY);
}

// --- A related wizard ----------------------------------------------------------------------

WizardData *WizardGeometryTrigonometryRightTriangles::CreateWizardData()
{
    auto *data = new WizardData(topic);
    // A missing box adds an empty text rather than nothing, because LoadWizardData finds each
    // value by position alone: sin A is always at index 4.
    for (const Quantity quantity : kCarried)
        WizardData::AddValue(data, boxes[quantity] ? boxes[quantity]->text() : QString());
    return data;
}

void WizardGeometryTrigonometryRightTriangles::LoadWizardData(WizardData *data)
{
    // Values from another topic would land in the wrong boxes, so they are refused, as is a null
    // pointer.
    if (!data || data->topic != topic)
        return;
    int index = 0;
    for (const Quantity quantity : kCarried) {
        if (index < data->values.size() && boxes[quantity])
            boxes[quantity]->setText(data->values.at(index));
        // The index advances even when a box is missing. If angle A has none, its entry at 2 is
        // passed over and angle B still reads entry 3. A list that is too short leaves the
        // remaining boxes as they were.
        ++index;
    }
}

// --- When the solution goes -------------------------------------------------------------------

void WizardGeometryTrigonometryRightTriangles::SetSolved(bool solved)
{
    // Only the change to unsolved does any work: it resets the values, result tree and problem
    // state, then unlocks the inputs.
    if (solved)
        return;
    ResetValues();
    problem->SetResultTree(nullptr, true);
    problem->ResetState(true);
    inputsEditable = true;
}

void WizardGeometryTrigonometryRightTriangles::ClearWorksheet()
{
    ClearSolution();
    // A QPointer turns null once its box is destroyed, hence the test before each clear.
    for (QPointer<InputBox> &box : boxes)
        if (box)
            box->clear();
    SetSolved(false);
    // Comes last, once the solution, boxes and values have all been reset.
    Refresh();
}

bool WizardGeometryTrigonometryRightTriangles::ChangeVisibility()
{
    // With no solution lines the answer is yes at once; the base class decides only when there are
    // some. AllowSolutionChange follows the same rule.
    if (problem->lines.empty())
        return true;
    return WizardObject::ChangeVisibility();
}

bool WizardGeometryTrigonometryRightTriangles::AllowSolutionChange()
{
    if (problem->lines.empty())
        return true;
    return WizardObject::AllowSolutionChange();
}
