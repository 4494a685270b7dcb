// A worksheet page with an angle or similar-triangles wizard, driven through the page's commands.
#include "support/GeometrySheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "wizard/WizardPage.h"
#include "wizard/trigonometry/WizardGeometryTrigonometry.h"
#include "wizard/trigonometry/WizardGeometryTrigonometrySimilarity.h"

#include <QCoreApplication>

// Drives a page with a W wizard through its own commands and hands back lines, message texts and
// saved XML for a test to compare. The constructor links page, factory, window and equality check,
// so the check is watching before Solve or SolveAll can rewrite a line. Lines and LineCount read
// the page's data afresh on each call, while Messages reads what the recorder has gathered since
// the last Forget.
template <class W>
GeometrySheet<W>::GeometrySheet(int topic, int angleUnit, int visibility, WizardData *data)
    : factory(WizardType(topic))
{
    window.kind = 0;
    page.reset(data ? PaperForWizardData(&factory, data, nullptr, &window)
                    : PaperForWizard(&factory, nullptr, &window));
    check.Watch(*page->data);
    // Null when the factory made a wizard of another class than W.
    wizard = dynamic_cast<W *>(page->wizard);
    // Written after the page exists, so the arguments win over the settings it was made with, also
    // when data is given.
    page->data->EditSettings().angleUnit = angleUnit;
    page->data->EditSettings().visibilityLevel = visibility;
    // The check has to evaluate angles in the page's unit, or true steps would be reported as
    // failures.
    check.degrees = angleUnit == kAngleDegrees;
}

template <class W>
GeometrySheet<W>::~GeometrySheet()
{
    // The page goes first, while the window, factory and check it was linked to still exist;
    // deletions it put off with deleteLater are then carried out here instead of leaking into the
    // next test.
    page.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class W>
void GeometrySheet<W>::Solve()
{
    page->Simplify();
}

template <class W>
void GeometrySheet<W>::SolveAll()
{
    page->SimplifyAll();
}

template <class W>
QStringList GeometrySheet<W>::Lines(bool shownOnly) const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (!shownOnly || line->visible)
            lines << AnswerText::Write(line->root);
    return lines;
}

template <class W>
int GeometrySheet<W>::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

template <class W>
QStringList GeometrySheet<W>::Messages() const
{
    return recorder.texts();
}

template <class W>
void GeometrySheet<W>::Forget()
{
    recorder.clear();
}

template <class W>
QDomElement GeometrySheet<W>::Save(QDomDocument &document)
{
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    page->SaveXml(document, root);
    // A null element when the page wrote no wizard child.
    return root.firstChildElement(QStringLiteral("wizard"));
}

template <class W>
bool GeometrySheet<W>::Load(const QDomElement &element)
{
    page->SetBusy(true);
    QString error;
    const bool read = page->LoadXml(element, &error);
    page->SetBusy(false);
    return read;
}

// The member functions are defined in this source file, so a sheet for another wizard class links
// only after its instantiation is added here.
template class GeometrySheet<WizardGeometryTrigonometry>;
template class GeometrySheet<WizardGeometryTrigonometrySimilarity>;
