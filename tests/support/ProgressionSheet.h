// A worksheet page holding a sequence wizard, driven through the page's commands as a user drives
// it.
#pragma once

#include "support/CountingPageWindow.h"
#include "support/EqualityCheck.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardFactoryFor.h"

#include <QStringList>

#include <memory>

class InputBox;
class Paper;

namespace TestSupport {
// The page as the tab widget makes it, its wizard of class W, every rewrite
// of the step engine under the equality check, every message box answered
// by the recorder. W lists its boxes in Boxes().
template <class W>
class ProgressionSheet
{
public:
    // texts go into the wizard's boxes in box order; visibility 0 None to 4 All.
    explicit ProgressionSheet(const QStringList &texts = {}, int visibility = 4,
                              bool realArithmetic = false);
    ~ProgressionSheet();
    ProgressionSheet(const ProgressionSheet &) = delete;
    ProgressionSheet &operator=(const ProgressionSheet &) = delete;

    // The box takes the text as if typed (the wizard's Refresh follows).
    void Type(int box, const QString &text);
    // The Simplify command, and Simplify all.
    void Press();
    void PressAll();
    // The lines as a teacher reads them.
    QStringList Lines() const;
    QString Last() const;
    int LineCount() const;
    // The messages shown so far, by their texts; Forget empties the list.
    QStringList Messages() const;
    void Forget();
    // The saved page element, and a new sheet's page loading it.
    QString Save() const;
    bool Load(const QString &saved);

    TestSupport::MessageBoxRecorder recorder;
    EqualityCheck check;
    CountingPageWindow window;
    WizardFactoryFor<W> factory;
    std::unique_ptr<Paper> page;
    W *wizard = nullptr;
};
} // namespace TestSupport
