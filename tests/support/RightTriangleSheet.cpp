// A worksheet page with the right-triangle wizard, driven by its boxes, its options panel and the
// page's Solve commands.
#include "support/RightTriangleSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/TreeText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardPage.h"
#include "wizard/trigonometry/TrigOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QtTest>

// Drives a worksheet page through its wizard's boxes, options panel and Solve commands, and reads
// back what they wrote. The constructor builds the page and attaches the equality check to its
// data before any command can run. It also keeps the wizard pointer that typing and panel access
// go through. Typed entries reach the boxes, Solve adds lines to the page's data, and the line
// readers print that same data. Choose and Cancel need a visible panel, so a Solve that opens one
// has to come first.
RightTriangleSheet::RightTriangleSheet(int angleUnit, int visibility) : factory(WizardType(56))
{
    window.kind = 0;
    page.reset(PaperForWizard(&factory, nullptr, &window));
    check.Watch(*page->data);
    wizard = dynamic_cast<Wizard *>(page->wizard);
    page->data->EditSettings().angleUnit = angleUnit;
    page->data->EditSettings().visibilityLevel = visibility;
    check.degrees = angleUnit == kAngleDegrees;
}

// The body runs before the members are destroyed, so the page and its wizard still exist while the
// pending deletions are carried out.
RightTriangleSheet::~RightTriangleSheet()
{
    // A panel still open goes with the page; its own deletion waits.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const QMap<QString, RightTriangleSheet::Quantity> &RightTriangleSheet::Names()
{
    // Built on the first call and shared by all sheets afterwards, which is why a reference can be
    // returned.
    static const QMap<QString, Quantity> names = [] {
        QMap<QString, Quantity> map;
        for (int quantity = 0; quantity < Wizard::QuantityCount; ++quantity)
            map.insert(Wizard::FileName(static_cast<Quantity>(quantity)),
                       static_cast<Quantity>(quantity));
        return map;
    }();
    return names;
}

void RightTriangleSheet::Enter(Quantity quantity, const QString &text)
{
    wizard->boxes[quantity]->setText(text);
    // The wizard is refreshed after each box, so Type takes it through every partly filled state
    // in the order of the entries.
    wizard->Refresh();
}

void RightTriangleSheet::Type(const QString &given)
{
    for (const QString &entry : given.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int equals = entry.indexOf(QLatin1Char('='));
        // For "a=3" equals is 1, so left(1) gives "a" and mid(2) gives "3". Names must match
        // Names() exactly, because QMap::value returns quantity 0 for an unknown key.
        Enter(Names().value(entry.left(equals)), entry.mid(equals + 1));
    }
}

void RightTriangleSheet::SetValues(Wizard *wizard, const QString &given)
{
    for (const QString &entry : given.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int equals = entry.indexOf(QLatin1Char('='));
        wizard->values[Names().value(entry.left(equals))] = entry.mid(equals + 1).toDouble();
    }
}

void RightTriangleSheet::Solve()
{
    page->Simplify();
}

void RightTriangleSheet::SolveAll()
{
    page->SimplifyAll();
}

TrigOptions *RightTriangleSheet::Panel() const
{
    TrigOptions *panel = wizard->optionsPanel;
    // A panel that exists but is hidden counts as none, so callers never click on it.
    return panel && panel->isVisible() ? panel : nullptr;
}

QStringList RightTriangleSheet::PanelTexts() const
{
    QStringList texts;
    if (TrigOptions *panel = Panel())
        for (QCheckBox *box : panel->checkBoxes)
            texts << box->text();
    return texts;
}

bool RightTriangleSheet::Choose(const QList<Quantity> &quantities)
{
    TrigOptions *panel = Panel();
    if (!panel)
        return false;
    for (const Quantity quantity : quantities) {
        bool found = false;
        for (QCheckBox *box : panel->checkBoxes) {
            if (box->text() == TrigOptions::CheckBoxText(quantity)) {
                // The click lands near the left edge, on the check mark's side, because a check
                // box ignores clicks in the empty space beyond its label.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
                // Read after the click, so a box that was already checked is toggled off and makes
                // Choose return false.
                found = box->isChecked();
            }
        }
        // This return leaves the panel open with the earlier boxes still checked; OK has not been
        // pressed.
        if (!found)
            return false;
    }
    QTest::mouseClick(panel->okButton, Qt::LeftButton);
    // Deferred deletions normally wait for the event loop, so they are sent here to take effect
    // before the caller looks at the page again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

bool RightTriangleSheet::Cancel()
{
    TrigOptions *panel = Panel();
    if (!panel)
        return false;
    QTest::mouseClick(panel->cancelButton, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

QStringList RightTriangleSheet::Lines() const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        lines << TreeText::Write(line->root);
    return lines;
}

int RightTriangleSheet::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

QStringList RightTriangleSheet::Messages() const
{
    return recorder.texts();
}

void RightTriangleSheet::Forget()
{
    recorder.clear();
}

int RightTriangleSheet::SolveToEnd(int limit)
{
    const int before = LineCount();
    for (int press = 0; press < limit; ++press) {
        const int lines = LineCount();
        Solve();
        // The press that adds nothing ends the loop. If two presses add one line each and the
        // third adds none, the result is 2.
        if (LineCount() == lines)
            break;
    }
    return LineCount() - before;
}
