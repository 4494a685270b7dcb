// The base of the progression topics that find a term from values typed into a row of boxes: the
// n-th term and the interpolation wizards, each in an arithmetic and a geometric twin.
#include "wizard/algebra/WizardProgressionTerm.h"

#include "document/Paper.h"
#include "expr/Tree_Object.h"
#include "wizard/InputBox.h"
#include "wizard/algebra/ProgressionRecord.h"
#include "wizard/geometry/GeometryForm.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QStringList>

QString ProgressionTwin::TranslatedTitle() const
{
    return QCoreApplication::translate(context, title);
}

QString ProgressionTwin::OriginalTitle() const
{
    return QString::fromLatin1(title);
}

WizardProgressionTerm::WizardProgressionTerm(WizardType topic, Paper *page, Data *problem,
                                             const ProgressionTwin &twin, const TermForm &form)
    : WizardProgression(page, topic, problem), twin(twin), form(form), geometric(twin.geometric)
{
    CreateInputs();
    PlaceInputs();
    Refresh();
}

WizardProgressionTerm::~WizardProgressionTerm()
{
    // The boxes call their wizard on focus changes: they go first.
    qDeleteAll(boxes);
}

QList<InputBox *> WizardProgressionTerm::Boxes() const
{
    return boxes;
}

ProgressionRecord *WizardProgressionTerm::Record() const
{
    return geometric ? WizardProgression::geometric.get() : arithmetic.get();
}

QString WizardProgressionTerm::Title() const
{
    return twin.TranslatedTitle();
}

void WizardProgressionTerm::Refresh()
{
    EnableSolveActions(GeometryForm::AllFilled(boxes));
}

void WizardProgressionTerm::CreateInputs()
{
    QWidget *viewport = page ? page->viewport() : nullptr;
    for (size_t i = 0; i < form.boxes.size(); ++i)
        boxes.append(new InputBox(this, viewport, true));
    for (const int position : form.tabOrder)
        AddToFocusChain(boxes.at(position));
    // Tab starts at the chain's first box, typing at the form's typing box,
    // also when the page focuses the chain's input once it is shown.
    focusIndex = FocusChainIndex(boxes.at(form.typingBox));
    GeometryForm::FocusBox(this, boxes.at(form.typingBox));
}

void WizardProgressionTerm::PlaceInputs()
{
    if (!page)
        return;
    for (int i = 0; i < boxes.size(); ++i)
        page->AddChild(boxes.at(i), form.boxes.at(size_t(i)).x, form.boxes.at(size_t(i)).y);
}

void WizardProgressionTerm::FocusFirstValueBox()
{
    GeometryForm::FocusBox(this, boxes.at(form.typingBox));
}

void WizardProgressionTerm::WriteValues(QDomDocument &document, QDomElement &element)
{
    QStringList names;
    for (const TermBox &box : form.boxes)
        names.append(QString::fromLatin1(box.name));
    WriteBoxValues(document, element, names, boxes);
}

void WizardProgressionTerm::ReadValues(const QDomElement &element)
{
    ReadBoxValues(element, boxes);
}

void WizardProgressionTerm::ClearInputs()
{
    GeometryForm::ClearBoxes(boxes);
}

std::vector<Node_Object *>
WizardProgressionTerm::BoxNodes(std::vector<std::unique_ptr<Tree_Object>> &holders) const
{
    std::vector<Node_Object *> nodes;
    holders.resize(size_t(boxes.size()));
    for (int i = 0; i < boxes.size(); ++i)
        nodes.push_back(BoxNode(boxes.at(i), holders.at(size_t(i))));
    return nodes;
}
