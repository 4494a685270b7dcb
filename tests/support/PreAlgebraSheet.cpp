// A worksheet page holding a pre-algebra or unit-conversion wizard, made by the catalogue's own
// factory and driven through the page's commands as a user drives it.
#include "support/PreAlgebraSheet.h"

#include "app/PackageValues.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "support/AnswerText.h"
#include "wizard/InputBox.h"
#include "wizard/WizardFactory.h"
#include "wizard/WizardObject.h"
#include "wizard/WizardPage.h"
#include "wizard/prealgebra/WizardPreAlgebra.h"
#include "wizard/prealgebra/WizardPreAlgebraConvertUnits.h"

#include <QtTest>

#include <limits>

namespace TestSupport {

// Finds a topic's factory in the catalogue and, through PreAlgebraSheet, runs a real worksheet
// page made from it. The constructor builds the chapters, makes the page, puts its data under the
// equality check and only then fills the input boxes. Press and PressAll hand the commands to the
// page, and the line readers look at the page's data afresh on each call, so their answers follow
// the presses.
WizardFactory *PreAlgebraFactory(const WizardChapters &chapters, int topic)
{
    return findWizardFactory(WizardObject::getOriginalTopic(WizardType(topic)), chapters);
}

namespace {

// The switches go into the package table before the catalogue is built, and they stay there after
// the sheet is gone. Codes start at 1, so type 0 gets no entry.
WizardChapters PreAlgebraChapters()
{
    PackageValues()[QStringLiteral("wizard/prealgebra")] = true;
    for (int code = 1; code < NodeType::Count; ++code)
        PackageValues()[QStringLiteral("type/") + NodeTypeName(code)] = true;
    return buildWizardChapters(MakeCatalogueFactory);
}

} // namespace

PreAlgebraSheet::PreAlgebraSheet(int topic, const QStringList &texts, int visibility,
                                 WizardData *data)
    : chapters(PreAlgebraChapters())
{
    window.kind = 0;
    WizardFactory *factory = PreAlgebraFactory(chapters, topic);
    if (!factory)
        qFatal("The catalogue lists no pre-algebra topic %d", topic);
    page.reset(data ? PaperForWizardData(factory, data, nullptr, &window)
                    : PaperForWizard(factory, nullptr, &window));
    check.Watch(*page->data);
    page->data->EditSettings().visibilityLevel = visibility;
    // The topic must give one of these two classes: the boxes are asked of converter whenever
    // wizard is null.
    wizard = dynamic_cast<WizardPreAlgebra *>(page->wizard);
    converter = dynamic_cast<WizardPreAlgebraConvertUnits *>(page->wizard);
    const QList<InputBox *> boxes = wizard ? wizard->Boxes() : converter->Boxes();
    // Stops at the shorter list: with three texts and two boxes the third text is unused.
    for (int i = 0; i < texts.size() && i < boxes.size(); ++i)
        boxes.at(i)->setText(texts.at(i));
    page->wizard->Refresh();
}

PreAlgebraSheet::~PreAlgebraSheet()
{
    // The page goes while its window, the check and the factories still exist.
    page.reset();
}

void PreAlgebraSheet::Press()
{
    page->Simplify();
}

void PreAlgebraSheet::PressAll()
{
    page->SimplifyAll();
}

void PreAlgebraSheet::Type(InputBox *box, const QString &text)
{
    box->setFocus();
    // toLatin1 gives 0 for a character outside Latin-1, so text must keep to that set.
    for (const QChar character : text)
        QTest::keyClick(box, character.toLatin1());
}

QStringList PreAlgebraSheet::Lines(bool shownOnly) const
{
    QStringList lines;
    for (const auto &line : page->data->lines)
        if (!shownOnly || line->visible)
            lines << AnswerText::Write(line->root);
    return lines;
}

QString PreAlgebraSheet::Last() const
{
    const Tree_Object *last = page->data->LastLine();
    return last ? AnswerText::Write(last->root) : QString();
}

int PreAlgebraSheet::LineCount() const
{
    return static_cast<int>(page->data->lines.size());
}

// NaN stands for a missing line or root, and it compares equal to no expected value. For an
// equation the last child is evaluated. With a number and its unit only the number is evaluated,
// so the product's own minus sign is put back by hand.
double PreAlgebraSheet::LastValue() const
{
    const Tree_Object *last = page->data->LastLine();
    if (!last || !last->root)
        return std::numeric_limits<double>::quiet_NaN();
    const Node_Object *node = last->root;
    if (node->type == NodeType::Equal)
        node = node->lastChild;
    // A converted quantity is the number before its unit (5.632704 km).
    if (node->type == NodeType::Multiply && node->childCount == 2 &&
        node->lastChild->type == NodeType::Literal)
        return node->sign == '-' ? -EqualityCheck::EvaluateAt(node->firstChild, {})
                                 : EqualityCheck::EvaluateAt(node->firstChild, {});
    return EqualityCheck::EvaluateAt(node, {});
}

QStringList PreAlgebraSheet::Messages() const
{
    return recorder.texts();
}

void PreAlgebraSheet::Forget()
{
    recorder.clear();
}

QDomDocument PreAlgebraSheet::Saved() const
{
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("Workspace"));
    document.appendChild(root);
    page->SaveXml(document, root);
    return document;
}

QDomElement PreAlgebraSheet::PageElement(const QDomDocument &document)
{
    // The element is null when the root has no wizard child.
    return document.documentElement().firstChildElement(QStringLiteral("wizard"));
}

} // namespace TestSupport
