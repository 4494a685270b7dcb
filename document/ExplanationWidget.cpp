// The explanation bubble that wizards place on their page.
#include "document/ExplanationWidget.h"

#include "document/ExplainBrowser.h"
#include "document/PanelColours.h"
#include "document/PanelInView.h"
#include "document/Paper.h"
#include "explain/ExplainDive.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainPar.h"
#include "explain/ExplainPow.h"
#include "explain/ExplainSymbol.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainValue.h"
#include "expr/ColorTable.h"
#include "expr/LineStyle.h"
#include "expr/NodeTypes.h"
#include "expr/Node_Object.h"
#include "expr/Tree_Object.h"
#include "expr/nodes/Value_Object.h"

#include "ui_ExplanationWidget.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the content of a wizard's explanation panel and keeps the panel within the page's view.
// SetContent turns each line's expression tree into explanation boxes, paints these into numbered
// images, sets the text and measures its natural width. Fit derives the panel's size from that
// width, the height asked for through GrowTo and the room in the view, and runs again when the
// parent is resized. PaintBubble draws the background on the page, outside the widget itself.
constexpr int kExplanationWindow = 5;
constexpr int kExplanationShadow = 6;
// The layout's margins on both sides of the browser.
constexpr int kSides = 10;
// Below the text: what the panel adds to the text's and the buttons' height.
constexpr int kBelowText = 15;

// Makes a single box without children or sign; BuildBox adds both. Null for other node types tells
// BuildBox to leave the node out.
ExplainNode *MakeBox(ExplainTree *picture, Node_Object *node)
{
    switch (node->type) {
    case NodeType::Literal:
        return new ExplainLiteral(node, picture);
    case NodeType::Value: {
        const auto *number = dynamic_cast<const Value_Object *>(node);
        const double value = number ? number->value : 0.0;
        // Six significant digits: 0.33333333 shows as 0.333333, and 1234567 as 1.23457e+06.
        return new ExplainValue(QString::number(value, 'g', 6), picture);
    }
    case NodeType::Plus:
        return new ExplainSymbol(QStringLiteral("+"), NodeType::Plus, picture);
    case NodeType::Multiply:
        return new ExplainSymbol(QStringLiteral("*"), NodeType::Multiply, picture);
    case NodeType::Dive:
        return new ExplainDive(picture);
    case NodeType::Parenthesis:
        return new ExplainPar(picture, NodeType::Parenthesis);
    case NodeType::Power:
        return new ExplainPow(picture);
    case NodeType::Divide:
        return new ExplainSymbol(QStringLiteral("/:"), NodeType::Divide, picture);
    default:
        return nullptr;
    }
}

} // namespace

ExplanationWidget::ExplanationWidget(Paper *page, QWidget *parent)
    : QWidget(parent), page(page), form(std::make_unique<Ui::ExplanationWidget>())
{
    form->setupUi(this);
    nextButton = form->nextButton;
    previousButton = form->previousButton;
    closeButton = form->closeButton;
    browser = form->browser;
    mainLayout = form->mainLayout;

    ColourPanel(this, browser, Colour(kExplanationWindow),
                {previousButton, nextButton, closeButton});
    // Lines wrap at 70 characters rather than at the widget's edge, which gives the text a natural
    // width that SetContent can measure before the panel has its size.
    browser->setLineWrapMode(QTextEdit::FixedColumnWidth);
    browser->setLineWrapColumnOrWidth(70);
    // A smaller window must not push the buttons out of sight.
    if (parent)
        parent->installEventFilter(this);
}

ExplanationWidget::ExplanationWidget(Paper *page, QWidget *parent, bool nextEnabled,
                                     bool previousEnabled)
    : ExplanationWidget(page, parent)
{
    nextButton->setEnabled(nextEnabled);
    previousButton->setEnabled(previousEnabled);
}

// Defined here because deleting the form needs the complete type, which the header only declares.
ExplanationWidget::~ExplanationWidget() = default;

QColor ExplanationWidget::Colour(int entry) const
{
    if (page && page->style)
        return page->style->ColorEntry(entry);
    return ColorTable().Entry(entry);
}

// Recurses through the children in order. A child of a type without a box is dropped together with
// its subtree, while its siblings stay. The result is handed to the caller, who attaches it to a
// parent box or to the picture.
ExplainNode *ExplanationWidget::BuildBox(ExplainTree *picture, Node_Object *node)
{
    if (!node)
        return nullptr;
    ExplainNode *box = MakeBox(picture, node);
    if (!box)
        return nullptr;
    box->sign = node->sign;
    if (node->type == NodeType::Literal || node->type == NodeType::Value)
        return box;
    for (Node_Object *child = node->firstChild; child; child = child->next) {
        ExplainNode *childBox = BuildBox(picture, child);
        if (!childBox)
            continue;
        box->AppendChild(childBox);
        // The count is kept here by hand and covers only the boxes really attached.
        ++box->childCount;
    }
    return box;
}

// Heights from 30 to 44 move up by 5, all others down by 2: ascent 25 with height 36 gives 20,
// ascent 30 with height 45 gives 32.
int ExplanationWidget::BaselineOffset(int ascent, int height)
{
    return (height >= 30 && height < 45) ? ascent - 5 : ascent + 2;
}

void ExplanationWidget::SetContent(const QString &html, const QList<Tree_Object *> &lines)
{
    int n = 0;
    for (Tree_Object *line : lines) {
        // A skipped line takes no number: for a line, a null and another line, the pictures are
        // IMAGE0 and IMAGE1, and the html must count them so.
        if (!line)
            continue;
        ExplainTree picture(line->originX, line->originY);
        picture.SetRoot(BuildBox(&picture, line->root));
        if (!picture.Root())
            continue;
        // Laid out once for the size, then again below with the origin set to its place in the
        // image.
        picture.Layout();
        const int height = picture.size.ascent + picture.size.descent;
        QImage image(picture.size.width, height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const int offset = BaselineOffset(picture.size.ascent, height);
        picture.originX = 0;
        picture.originY = offset;
        picture.Layout();
        QPainter painter(&image);
        painter.setPen(QColor(200, 0, 0));
        // A tall picture's layout moves it down; it is drawn as if it had not.
        painter.translate(0, offset - picture.size.ascent - picture.bounds.top());
        picture.Paint(&painter);
        // The painter must let go of the image before the browser receives it.
        painter.end();
        browser->SetImage(QStringLiteral("IMAGE%1").arg(n), image);
        ++n;
    }
    browser->setText(html + QStringLiteral("<hr>"));
    // The panel is never narrower than three buttons. A width above 0 also tells eventFilter that
    // there is content to fit.
    textWidth = std::max(browser->UnwrappedWidth(), 3 * closeButton->sizeHint().width());
    Fit();
}

// The height is remembered, so later calls of Fit keep to it; 0 lets the text alone decide again.
void ExplanationWidget::GrowTo(int height)
{
    leastHeight = height;
    Fit();
}

// With a text width of 300, contents of 180 and buttons of 25, the panel is 310 by 220. In a room
// of 400 by 200 with a bar of 16 it becomes 326 by 200, and the text keeps its 300.
void ExplanationWidget::Fit()
{
    // The size hint serves before the panel has been laid out, when the button's real height is
    // not settled.
    const int buttons = closeButton->sizeHint().height();
    const QSize room = PanelInView::Room(page, buttons + PanelInView::kLeastBrowser);
    int width = textWidth + kSides;
    if (room.isValid())
        width = std::min(width, room.width());
    browser->LayOutAt(width - kSides);
    int height = std::max(browser->ContentsHeight() + buttons + kBelowText, leastHeight);
    const bool scrolls = room.isValid() && height > room.height();
    if (scrolls) {
        height = room.height();
        // The scroll bar stands beside the text rather than narrowing it.
        const int bar = browser->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, browser);
        // The lower bound of kSides + bar + 1 leaves the text at least one pixel of width in a
        // very narrow view.
        width = std::min(width + bar, std::max(room.width(), kSides + bar + 1));
        browser->LayOutAt(width - kSides - bar);
    }
    // Set on each run, so the scroll bars go away again when the view has grown enough.
    const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    browser->setVerticalScrollBarPolicy(policy);
    browser->setHorizontalScrollBarPolicy(policy);
    setFixedSize(width, height);
}

void ExplanationWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Placed by the wizard, the panel is now where the user must see it.
    PanelInView::Reveal(page, this);
}

// Acts on the parent's resize once content is set, and passes the event on so that the parent
// still handles it.
bool ExplanationWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && textWidth > 0) {
        Fit();
        PanelInView::Reveal(page, this);
    }
    return QWidget::eventFilter(watched, event);
}

void ExplanationWidget::PaintBubble(QPainter *painter)
{
    if (!painter)
        return;
    // The widget's position is relative to the view, while the painter works in page contents, so
    // the scroll offset is added. A panel at y = 50 on a page scrolled by 400 is painted around y
    // = 450.
    int x = this->x();
    int y = this->y();
    if (page) {
        x += page->ContentsX();
        y += page->ContentsY();
    }
    painter->save();
    const QColor shadow = Colour(kExplanationShadow);
    painter->setBrush(shadow);
    painter->setPen(shadow);
    // The shadow goes first so that the bubble covers it. Both have the same size, 20 more than
    // the panel, and the shadow lies 13 pixels further right and down.
    painter->drawRoundedRect(QRect(x + 3, y + 3, width() + 20, height() + 20), 10, 10);
    const QColor bubble = Colour(kExplanationWindow);
    painter->setBrush(bubble);
    painter->setPen(bubble);
    painter->drawRoundedRect(QRect(x - 10, y - 10, width() + 20, height() + 20), 10, 10);
    painter->restore();
}
