// A worksheet page holding a polynomial or synthetic-division wizard, its polynomial typed into
// line 0 and its commands given through the page, for the polynomial wizards' tests.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"

#include <QString>
#include <QStringList>

#include <memory>

class Node_Object;
class Paper;
class Tree_Object;
class WizardData;

namespace TestSupport {
// The page as the tab widget makes it, with its wizard of class W for
// topic; every rewrite of the step engine runs under the equality check
// and every message box is answered by the recorder.
template <class W>
class PolynomialSheet
{
public:
    // typed goes into line 0 as the user would type it (nothing when empty).
    PolynomialSheet(int topic, const QString &typed, int visibility = 4, bool real = false,
                    WizardData *data = nullptr);
    ~PolynomialSheet();

    // Line 0's two brackets of the division template receive the texts, as
    // read by the expression parser (an empty text leaves its bracket).
    void SetDivision(const QString &dividend, const QString &divisor);
    // The Simplify command, and Simplify all.
    void Press();
    void PressAll();
    // Presses Simplify until it adds no line or bound presses were made;
    // returns the presses.
    int PressUntilStill(int bound = 40);
    // The lines as a teacher reads them; only the shown ones with shownOnly.
    QStringList Lines(bool shownOnly = false) const;
    QString Last() const;
    Tree_Object *Line(int index) const;
    int LineCount() const;
    // The messages shown so far, by their texts.
    QStringList Messages() const;
    // The explanation texts of the line at index, joined.
    QString Explained(int index) const;

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};

// The catalogue's message text of code, as the recorder shows it.
QString MessageTextOf(int code);
} // namespace TestSupport
