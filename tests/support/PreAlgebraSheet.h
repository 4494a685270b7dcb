// A worksheet page holding a pre-algebra or unit-conversion wizard, made by the catalogue's own
// factory and driven through the page's commands as a user drives it.
#pragma once

#include "support/EqualityCheck.h"
#include "support/LineSheet.h"
#include "support/MessageBoxRecorder.h"
#include "wizard/WizardCatalogue.h"

#include <QDomDocument>
#include <QStringList>

#include <memory>

class InputBox;
class Paper;
class WizardData;
class WizardPreAlgebra;
class WizardPreAlgebraConvertUnits;

namespace TestSupport {
// The page as the tab widget makes it for the topic the catalogue lists
// under its saved title, every rewrite of the step engine under the
// equality check, and every message box answered by the recorder.
class PreAlgebraSheet
{
public:
    // texts go into the boxes in box order, as set texts (an empty text
    // leaves its box empty); visibility 0 None to 4 All.
    explicit PreAlgebraSheet(int topic, const QStringList &texts = {}, int visibility = 4,
                             WizardData *data = nullptr);
    ~PreAlgebraSheet();
    PreAlgebraSheet(const PreAlgebraSheet &) = delete;
    PreAlgebraSheet &operator=(const PreAlgebraSheet &) = delete;

    // The page's Solve and Solve all commands.
    void Press();
    void PressAll();
    // Types text into the box key by key, the box focused first.
    static void Type(InputBox *box, const QString &text);
    // The lines as a teacher reads them; only the shown ones with shownOnly.
    QStringList Lines(bool shownOnly = false) const;
    QString Last() const;
    int LineCount() const;
    // The value of the last line's expression, or of its right side.
    double LastValue() const;
    // The texts of the message boxes shown so far; emptied by Forget.
    QStringList Messages() const;
    void Forget();
    // The workspace document with this page saved in it.
    QDomDocument Saved() const;
    // The page element of a saved document.
    static QDomElement PageElement(const QDomDocument &document);

    WizardChapters chapters; // the catalogue, which owns the factories
    MessageBoxRecorder recorder;
    EqualityCheck check;
    LineSheetWindow window;
    std::unique_ptr<Paper> page;
    WizardPreAlgebra *wizard = nullptr;                // topics 49 to 51
    WizardPreAlgebraConvertUnits *converter = nullptr; // topic 52
};

// The catalogue's factory of the topic, with the pre-algebra chapter
// switched on; null when the catalogue does not list it.
WizardFactory *PreAlgebraFactory(const WizardChapters &chapters, int topic);
} // namespace TestSupport
