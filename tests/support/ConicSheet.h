// A worksheet page holding a circle or ellipse wizard, driven through the page's commands as a user
// drives it, for the conic wizards' tests.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "graph/GraphStepRunner.h"
#include "wizard/WizardFactoryFor.h"

#include <QStringList>

#include <memory>

class Node_Object;
class Paper;
class WizardData;

namespace TestSupport
{
// The page as the tab widget makes it, its wizard of class W for topic,
// every rewrite of the step engine under the equality check, and every
// message box answered by the recorder.
template <class W>
class ConicSheet
{
public:
    // texts go into the wizard's boxes in box order.
    ConicSheet(int topic, const QStringList &texts, int visibility = 4,
               WizardData *data = nullptr);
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

    GraphStepRunner graphing; // installed while the sheet lives, as start-up installs it
    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};

// The text of a line's expression, as AnswerText writes it.
QString LineText(const Node_Object *root);
} // namespace TestSupport
