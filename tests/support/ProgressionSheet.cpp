// A worksheet page holding a sequence wizard, driven through the page's commands as a user drives
// it.
#include "support/ProgressionSheet.h"

#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardPage.h"
#include "wizard/algebra/WizardProgressionArithmeticInterpolation.h"
#include "wizard/algebra/WizardProgressionArithmeticNTerm.h"
#include "wizard/algebra/WizardProgressionClassify.h"
#include "wizard/algebra/WizardProgressionGeometricInterpolation.h"
#include "wizard/algebra/WizardProgressionGeometricNTerm.h"

#include <QDomDocument>

namespace TestSupport {

// Runs a sequence wizard of class W on a real worksheet page and reads the results back as text.
// The constructor makes the page, puts its data under the equality check and applies the settings
// before typing, and Type refreshes the wizard after each box. The commands go to the page, whose
// data the line readers then walk. Save and Load are a pair: the page's XML goes out as a string
// that another sheet's page can read.
template <class W>
ProgressionSheet<W>::ProgressionSheet(const QStringList &texts, int visibility, bool realArithmetic)
    : factory(WizardProgressionTopic)
{
    window.kind = 0;
    page.reset(PaperForWizard(&factory, nullptr, &window));
    check.Watch(*page->data);
    wizard = dynamic_cast<W *>(page->wizard);
    page->data->EditSettings().visibilityLevel = visibility;
    page->data->EditSettings().realArithmetic = realArithmetic;
    for (int i = 0; i < texts.size(); ++i)
        Type(i, texts.at(i));
}

template <class W>
ProgressionSheet<W>::~ProgressionSheet()
{
    // Dropped here, while the factory, window and check it was set up with still exist.
    page.reset();
}

template <class W>
void ProgressionSheet<W>::Type(int box, const QString &text)
{
    const QList<InputBox *> boxes = wizard->Boxes();
    // A box number out of range is ignored, so surplus texts given to the constructor have no
    // effect.
    if (box < 0 || box >= boxes.size())
        return;
    boxes.at(box)->setText(text);
    wizard->Refresh();
}

template <class W>
void ProgressionSheet<W>::Press()
{
    page->Simplify();
}

template <class W>
void ProgressionSheet<W>::PressAll()
{
    page->SimplifyAll();
}

template <class W>
QStringList ProgressionSheet<W>::Lines() const
{
    QStringList lines;
    // Hidden lines are listed too, whatever the visibility level.
    for (const auto &line : page->data->lines)
        lines << AnswerText::Write(line->root);
    return lines;
}

template <class W>
QString ProgressionSheet<W>::Last() const
{
    const Tree_Object *last = page->data->LastLine();
    return last ? AnswerText::Write(last->root) : QString();
}

template <class W>
int ProgressionSheet<W>::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

template <class W>
QStringList ProgressionSheet<W>::Messages() const
{
    return recorder.texts();
}

template <class W>
void ProgressionSheet<W>::Forget()
{
    recorder.clear();
}

template <class W>
QString ProgressionSheet<W>::Save() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    page->SaveXml(document, root);
    return document.toString();
}

template <class W>
bool ProgressionSheet<W>::Load(const QString &saved)
{
    QDomDocument document;
    // Text that is not well-formed XML returns false before the page is touched.
    if (!document.setContent(saved))
        return false;
    QString error;
    return page->LoadXml(document.documentElement().firstChildElement(QStringLiteral("wizard")),
                         &error);
}

// The member bodies live in this source file, so a sheet links only for the classes instantiated
// here; another wizard class needs its own line.
template class ProgressionSheet<WizardProgressionClassify>;
template class ProgressionSheet<WizardProgressionArithmeticNTerm>;
template class ProgressionSheet<WizardProgressionGeometricNTerm>;
template class ProgressionSheet<WizardProgressionArithmeticInterpolation>;
template class ProgressionSheet<WizardProgressionGeometricInterpolation>;

} // namespace TestSupport
