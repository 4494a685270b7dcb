// A worksheet page holding a coordinate-geometry wizard, driven through the page's commands as a
// user drives it, for the conic wizards' tests.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"

#include <QStringList>

#include <memory>

class Node_Object;
class Paper;
class WizardData;
class WizardObject;

namespace TestSupport {
// The page as the tab widget makes it, its wizard of class W for topic,
// every rewrite of the step engine under the equality check, and every
// message box answered by the recorder.
template <class W>
class ConicSheet
{
public:
    // texts go into the wizard's boxes in box order.
    ConicSheet(int topic, const QStringList &texts, int visibility = 4, WizardData *data = nullptr);
    ~ConicSheet();

    // The Simplify command, and Simplify all.
    void Press();
    void PressAll();
    // The lines as a teacher reads them; only the shown ones with shownOnly.
    QStringList Lines(bool shownOnly = false) const;
    QString Last() const;
    int LineCount() const;
    // The messages shown so far, by their texts.
    QStringList Messages() const;

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};

// The text of a line's expression, as AnswerText writes it.
QString LineText(const Node_Object *root);
// The texts as a list, for the boxes of a data row.
QStringList Texts(std::initializer_list<const char *> texts);
// The relation holds at (x, y).
bool PassesThrough(const Node_Object *relation, double x, double y);
// Presses Simplify until the wizard opens a graph window; the presses
// made, or -1 when none opened within bound.
template <class W>
int PressUntilGraph(ConicSheet<W> &sheet, int bound = 80)
{
    for (int press = 1; press <= bound; ++press) {
        const int windows = sheet.wizard->graphs.Open().size();
        sheet.Press();
        if (sheet.wizard->graphs.Open().size() > windows)
            return press;
    }
    return -1;
}
// The pixels of the printed form on a printer in colour or in grey scale:
// red ones (the form's colour) and dark ones (black).
struct PrintedInk
{
    int red = 0;
    int dark = 0;
};
PrintedInk PrintFormInk(WizardObject *wizard, bool colour);
} // namespace TestSupport
