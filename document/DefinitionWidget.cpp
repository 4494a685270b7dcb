// The floating panel on a page that shows one glossary definition.
#include "document/DefinitionWidget.h"

#include "document/ExplainBrowser.h"
#include "document/PanelColours.h"
#include "document/Paper.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/glossary/DefinitionTexts.h"
#include "expr/ColorTable.h"
#include "expr/LineStyle.h"
#include "expr/NodeTypes.h"

#include "ui_DefinitionWidget.h"

#include <QPainter>
#include <QPushButton>

namespace {

// The panel's colour: the main window's "Definition window" entry.
QColor PanelColour(Paper *owner)
{
    constexpr int kDefinitionWindow = 9;
    if (owner && owner->style)
        return owner->style->ColorEntry(kDefinitionWindow);
    return ColorTable().Entry(kDefinitionWindow);
}

// A power of anything but the letter y reaches higher above the text's
// baseline than its ascent says, and goes 2 pixels lower.
bool SitsLower(const ExplainTree *picture)
{
    const ExplainNode *root = picture->Root();
    if (!root || root->type != NodeType::Power)
        return false;
    const auto *base = dynamic_cast<const ExplainLiteral *>(root->firstChild);
    return !(base && base->fullText == QLatin1String("y"));
}

} // namespace

DefinitionWidget::DefinitionWidget(Paper *owner, QWidget *parent)
    : QFrame(parent), owner(owner), form(std::make_unique<Ui::DefinitionWidget>())
{
    form->setupUi(this);
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    browser = form->browser;
    closeButton = form->closeButton;
    ColourPanel(this, browser, PanelColour(owner), {closeButton});
    texts = new DefinitionTexts;
    setMinimumWidth(300);
    connect(closeButton, &QPushButton::clicked, this, &DefinitionWidget::ClosePressed);
}

DefinitionWidget::~DefinitionWidget()
{
    for (int k = 1; k <= texts->pictureCount; ++k)
        browser->SetImage(QStringLiteral("IMAGE%1").arg(k), QImage());
    delete browser;
    delete texts;
}

QImage DefinitionWidget::PictureImage(ExplainTree *picture)
{
    picture->EnsureLaidOut();
    const int offset = picture->size.ascent + (SitsLower(picture) ? 6 : 4);
    picture->originX = 5;
    picture->originY = offset;
    picture->Layout();
    QImage image(picture->size.width + 5, picture->size.ascent + picture->size.descent,
                 QImage::Format_ARGB32);
    image.fill(19u); // alpha 0: transparent
    picture->PaintInto(image, offset);
    return image;
}

void DefinitionWidget::ShowDefinition(const QString &link)
{
    QString key = link;
    key.remove(QLatin1Char('#'));
    const QString text = texts->DefinitionText(key);
    // The pictures are registered before the text, so that the view finds
    // every name when it lays the text out.
    for (int i = 0; i < texts->pictureCount && i < static_cast<int>(texts->pictures.size()); ++i)
        browser->SetImage(QStringLiteral("IMAGE%1").arg(i + 1),
                          PictureImage(texts->pictures[static_cast<size_t>(i)].get()));
    browser->setText(text + QStringLiteral("<hr>"));
    browser->setFixedSize(browser->ContentsWidth(), browser->ContentsHeight());
}

void DefinitionWidget::ClosePressed()
{
    hide();
    deleteLater();
    if (owner) {
        if (owner->definitionView == this)
            owner->definitionView = nullptr;
        owner->UpdateContents();
    }
}
