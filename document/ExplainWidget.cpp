// The worksheet's step-by-step explanation panel over a page.
#include "document/ExplainWidget.h"

#include "document/ExplainBrowser.h"
#include "document/PanelColours.h"
#include "document/PanelInView.h"
#include "document/Paper.h"
#include "explain/ExplainLiteral.h"
#include "explain/ExplainNode.h"
#include "explain/ExplainTree.h"
#include "explain/ExplainValue.h"
#include "explain/Explanation.h"
#include "expr/ColorTable.h"
#include "expr/LineStyle.h"
#include "expr/NodeTypes.h"
#include "expr/Tree_Object.h"

#include "ui_ExplainWidget.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows one step of a line's explanation at a time in a panel lying over the page. ShowStep paints
// the step's formulas into images, registers them in the browser and sets the text; Reposition
// then sizes the panel, marks the step in the lines and places the panel. Sizing runs as a chain
// from FitWidth to FitHeight to FitView, because the height depends on the wrap width and the
// final cut depends on both. Registering, withdrawing and highlighting go by the field current, so
// a page turn clears the old step before changing it.
constexpr int kExplanationWindow = 5;

struct PictureMarks
{
    bool bracket = false;
    bool descender = false;
};

// Walks the siblings in the loop and the children by recursion. Marks are set but not cleared
// here, so the caller starts with a fresh PictureMarks and one hit anywhere in the tree is enough.
void Scan(const ExplainNode *box, PictureMarks &marks)
{
    for (; box; box = box->next) {
        if (box->type == NodeType::Parenthesis)
            marks.bracket = true;
        if (box->type == NodeType::Root)
            marks.descender = true;
        if (const auto *literal = dynamic_cast<const ExplainLiteral *>(box)) {
            for (QChar letter : {'y', 'g', 'j', 'p', 'q'})
                if (literal->fullText.contains(letter))
                    marks.descender = true;
        }
        // A number shown with "Exp" has the letter p in it, so it reaches below the baseline just
        // as a literal with p does.
        if (const auto *number = dynamic_cast<const ExplainValue *>(box))
            if (number->text.contains(QLatin1String("Exp")))
                marks.descender = true;
        Scan(box->firstChild, marks);
    }
}

// The panel's width or height fitted to the browser's contents: grown in
// steps of 3 until the contents fit, or shrunk while more than 10 pixels
// are spare, down to the minimum. extra is what the panel needs besides the
// browser; slack is how close the contents may come before it grows.
int Fitted(int current, int extra, int contents, int slack, int minimum)
{
    // With extra 20 and slack 10, a panel of 350 and contents of 400 grows to 422, the first step
    // of 3 that leaves the browser at least 400. A panel of 500 with contents of 430 and minimum
    // 400 shrinks to 460, where exactly 10 pixels are spare.
    int fitted = current;
    if (contents > current - slack) {
        while (fitted - extra < contents)
            fitted += 3;
    } else {
        while (fitted - extra > contents + 10 && fitted >= minimum)
            --fitted;
    }
    return fitted;
}

} // namespace

ExplainWidget::ExplainWidget(Paper *page, Tree_Object *previousLine, Tree_Object *line,
                             Tree_Object *stepSource, QWidget *parent)
    : QWidget(parent), line(line), previousLine(previousLine), stepSource(stepSource), page(page),
      form(std::make_unique<Ui::ExplainWidget>())
{
    // The widgets exist only after setupUi, so the pointers below must be fetched after it.
    form->setupUi(this);
    nextButton = form->nextButton;
    previousButton = form->previousButton;
    closeButton = form->closeButton;
    browser = form->browser;
    mainLayout = form->mainLayout;
    setMinimumSize(350, 160);
    // The right edge of the wider line; Reposition measures from here whether the panel fits
    // beside both lines. A null line counts as width 0.
    anchorX = std::max(line ? line->size.width : 0, previousLine ? previousLine->size.width : 0);

    ColourPanel(this, browser, Background(), {previousButton, nextButton, closeButton});

    connect(previousButton, &QPushButton::clicked, this, &ExplainWidget::PrevClicked);
    connect(nextButton, &QPushButton::clicked, this, &ExplainWidget::NextClicked);
    connect(closeButton, &QPushButton::clicked, this, &ExplainWidget::CloseClicked);
    ConnectBrowser();
}

// The line and its explanations must still exist here, because the step's pictures are withdrawn
// first. The page's pointer is cleared only if it still names this panel, so a newer panel
// registered there stays.
ExplainWidget::~ExplainWidget()
{
    if (const int count = StepCount(); current >= 0 && current < count) {
        Explanation *step = Explanation::Of(line, static_cast<size_t>(current));
        for (int k = 1; k <= step->pictureCount; ++k)
            browser->SetImage(QStringLiteral("IMAGE%1").arg(k), QImage());
    }
    delete browser;
    if (page) {
        if (page->explainPanel == this)
            page->explainPanel = nullptr;
        if (page->definitionView)
            page->ReleaseExplainView();
    }
}

// Without a page or a page style, the entry comes from a default-constructed ColorTable, so the
// panel still gets a colour.
QColor ExplainWidget::Background() const
{
    if (page && page->style)
        return page->style->ColorEntry(kExplanationWindow);
    return ColorTable().Entry(kExplanationWindow);
}

// Kept apart from the constructor because ResetBrowser makes a new browser, whose link signal must
// be connected again.
void ExplainWidget::ConnectBrowser()
{
    if (page)
        connect(browser, &ExplainBrowser::linkClicked, page, &Paper::LinkClicked);
}

int ExplainWidget::StepCount() const
{
    return line ? static_cast<int>(line->explanations.size()) : 0;
}

// A bracket outweighs a descender. With ascent 20 and descent 8 the height is 28: a bracket gives
// 27, a descender 22, neither gives 24. A bracketed picture higher than 30 uses its ascent
// unchanged.
int ExplainWidget::BaselineOffset(ExplainTree *picture)
{
    PictureMarks marks;
    Scan(picture->Root(), marks);
    const int ascent = picture->size.ascent;
    const int height = picture->size.ascent + picture->size.descent;
    if (marks.bracket)
        return height > 30 ? ascent : ascent + 7;
    if (marks.descender)
        return ascent + 2;
    return ascent + 4;
}

QImage ExplainWidget::PictureImage(ExplainTree *picture)
{
    // The first layout yields the size from which the image and the offset are made; the second
    // one places the boxes for the new origin.
    picture->Layout();
    const int height = picture->size.ascent + picture->size.descent;
    // The 5 extra columns match originX below, so the shift to the right does not cut the
    // picture's end.
    QImage image(picture->size.width + 5, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be filled before painting.
    image.fill(Qt::transparent);
    const int offset = BaselineOffset(picture);
    picture->originX = 5;
    picture->originY = offset;
    picture->Layout();
    picture->PaintInto(image, offset);
    return image;
}

// Works on the step in current, which the caller sets beforehand. The panel is hidden while its
// contents change; with a page and a line, Reposition shows it again. An index out of range leaves
// the browser as it is, but the buttons and the place are still updated.
void ExplainWidget::ShowStep(const QString &prefix)
{
    prefixText = prefix;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    if (current >= 0 && current < StepCount()) {
        Explanation *step = Explanation::Of(line, static_cast<size_t>(current));
        // The count stated by the step may exceed the pictures it holds; the smaller one keeps the
        // index k - 1 inside the vector.
        const int pictures = std::min(step->pictureCount, static_cast<int>(step->pictures.size()));
        // Brings the browser to its current layout size, because its width is compared with the
        // pictures below.
        mainLayout->activate();
        for (int k = 1; k <= pictures; ++k) {
            const QImage image = PictureImage(step->pictures[static_cast<size_t>(k - 1)].get());
            // An empty browser has no contents yet: its visible width is
            // what the picture must fit.
            if (image.width() > std::max(browser->ContentsWidth(), browser->width()))
                setFixedWidth(image.width() + 20);
            browser->SetImage(QStringLiteral("IMAGE%1").arg(k), image);
        }
        // The text is set after the pictures are registered, so the names it refers to can be
        // found when it is laid out.
        const QString text = step->html + QStringLiteral("<hr>");
        browser->setText(current == 0 ? prefix + text : text);
    }
    // Previous and Next are offered where they lead to another step: a
    // line of one step has none to page to.
    previousButton->setEnabled(current != 0 && StepCount() > 1);
    // With three steps, Next is off at index 2 and Previous at index 0.
    nextButton->setEnabled(current != StepCount() - 1 && StepCount() > 1);
    Reposition();
    QApplication::restoreOverrideCursor();
}

// Shown and laid out first, because the widths measured here must be those of a laid-out panel.
// The height is fitted last, since a new width wraps the text anew.
void ExplainWidget::FitWidth()
{
    show();
    mainLayout->activate();
    const int contents = browser->ContentsWidth();
    // What the panel needs besides the browser's visible width (the
    // browser has no frame and no scroll bars: its width is what shows).
    const int extra = width() - browser->width();
    setFixedWidth(Fitted(width(), extra, contents, 10, 400));
    mainLayout->activate();
    FitHeight();
}

void ExplainWidget::FitHeight()
{
    mainLayout->activate();
    const int contents = browser->ContentsHeight();
    const int extra = height() - browser->height();
    // The slack is the button height plus 10, so the panel starts growing before the text comes
    // within a button row of its full height.
    setFixedHeight(Fitted(height(), extra, contents, previousButton->height() + 10, 150));
    mainLayout->activate();
    FitView();
}

// Does nothing when the page gives no valid room or the panel already fits. A panel of 400 by 600
// in a room of 500 by 450, with a scroll bar of 16, becomes 416 by 450.
void ExplainWidget::FitView()
{
    const QSize room =
        PanelInView::Room(page, previousButton->height() + PanelInView::kLeastBrowser);
    if (!room.isValid() || (width() <= room.width() && height() <= room.height()))
        return;
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    int wanted = width();
    // The scroll bar stands beside the text rather than covering it.
    if (height() > room.height())
        wanted += browser->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, browser);
    setFixedSize(std::min(wanted, room.width()), std::min(height(), room.height()));
    mainLayout->activate();
}

void ExplainWidget::Reposition()
{
    if (!page)
        return;
    // The gap made for an earlier placement is taken back first, so that the lines are measured in
    // their normal places.
    if (placedBelow)
        page->LayoutWithoutExplanation();
    if (current < 0 || !line)
        return;
    line->ClearMarks();
    if (previousLine)
        previousLine->ClearMarks();

    QWidget *view = page->viewport();
    if (!previousLine) {
        placedBelow = false;
        FitWidth();
    } else {
        FitWidth();
        // In a view 800 wide, a panel of 400 beside an anchor of 200 needs 700 and fits within
        // 750; with an anchor of 300 it needs 800 and does not.
        const bool besideFits = anchorX + width() + 100 <= view->width() - 50;
        const int lineHeight = line->size.ascent + line->size.descent;
        const int previousHeight = previousLine->size.ascent + previousLine->size.descent;
        // Between the lines there must also be height for the panel, both lines and 100 more. If
        // neither place has room, the panel goes beside the lines.
        placedBelow = !besideFits && view->height() > height() + lineHeight + previousHeight + 100;
        FitHeight();
        if (placedBelow)
            page->LayoutWithExplanation();
    }

    const PanelPlacement placement =
        placedBelow ? PanelPlacement::BetweenLines : PanelPlacement::Beside;
    // Highlighting comes before selectionBounds is read below, because the placement follows the
    // highlight rectangles.
    Tree_Object::HighlightStepTarget(stepSource, line, current, placement);
    page->UpdateProblem(line);
    if (previousLine) {
        Tree_Object::HighlightStepTarget(stepSource, previousLine, current, placement);
        page->UpdateProblem(previousLine);
    }

    // The highlight rectangles, in the page's contents.
    const QRect target = line->selectionBounds;
    const QRect source = previousLine ? previousLine->selectionBounds : QRect();
    const int lineTop = line->size.baseline - line->size.ascent;
    const int previousTop =
        previousLine ? previousLine->size.baseline - previousLine->size.ascent : 0;
    int x = 0;
    int y = 0;
    if (!placedBelow) {
        x = anchorX + (previousLine ? 150 : 110);
        y = previousLine ? source.top() : target.top();
    } else {
        // Centred across the midpoint of both highlights and, in height, between the two lines. A
        // previous bottom of 100, a line top of 340 and a panel of 200 give y = 120, leaving 20
        // free on either side.
        x = (source.center().x() + target.center().x()) / 2 - width() / 2;
        const int previousBottom = previousLine->size.baseline + previousLine->size.descent;
        y = (previousBottom + lineTop) / 2 - height() / 2;
        if (view->width() > page->ContentsWidth())
            x = std::min(x, view->width() - width());
        else
            x = std::min(x, page->ContentsWidth() - width());
        // Applied after the right-hand limit, so a panel too wide for both keeps its left edge at
        // 20.
        x = std::max(x, 20);
    }
    page->AddChild(this, x, y);

    const int bottom = y + height();
    const int right = x + width();
    // The contents grow before the page scrolls, so that the panel lies within them. A bottom of
    // 590 in contents of 600 passes the limit of 580 and makes them 610 high.
    if (bottom > page->ContentsHeight() - 20)
        page->ResizeContents(page->ContentsWidth(), bottom + 20);
    if (right > page->ContentsWidth() - 20)
        page->ResizeContents(right + 30, page->ContentsHeight());

    if (!placedBelow) {
        if (previousLine)
            page->SetContentsPos(source.left(), previousTop - 20);
        else
            page->SetContentsPos(target.left(), lineTop - 10);
    } else {
        page->SetContentsPos(x - 10, previousTop);
    }
    show();
    // Scrolled to the lines, the page must still show the buttons.
    PanelInView::Reveal(page, this);
}

// Must run while current still names the shown step, since the names to withdraw are counted from
// it. Afterwards the member browser is the one to use: form->browser still names the deleted one.
void ExplainWidget::ResetBrowser()
{
    if (current >= 0 && current < StepCount()) {
        Explanation *step = Explanation::Of(line, static_cast<size_t>(current));
        for (int k = 1; k <= step->pictureCount; ++k)
            browser->SetImage(QStringLiteral("IMAGE%1").arg(k), QImage());
    }
    // The place in the layout is remembered so that the new browser does not end up below the
    // buttons; -1, for not found, becomes 0.
    const int index = mainLayout->indexOf(browser);
    mainLayout->removeWidget(browser);
    delete browser;
    browser = new ExplainBrowser(this, Background());
    mainLayout->insertWidget(std::max(index, 0), browser);
    ConnectBrowser();
    // Back to a small size, so that the next step is not fitted from the size of the last one.
    setFixedSize(350, 150);
    update();
}

void ExplainWidget::Page(int step)
{
    // Hiding the panel takes the focus from the button just pressed; the
    // keys stay with the panel (Escape closes it, Space pages on). The
    // browser, which may hold the focus too, is made anew.
    QPointer<QWidget> focused = focusWidget();
    const bool hadFocus = focused && focused->hasFocus();
    hide();
    // Released before the browser is deleted, and the browser is reset before current changes, so
    // the old step's pictures are the ones withdrawn.
    if (page)
        page->ReleaseExplainView();
    ResetBrowser();
    current = step;
    ShowStep(prefixText);
    show();
    if (!hadFocus)
        return;
    // The pointer is null if the focus was in the deleted browser. A button that ShowStep has just
    // switched off cannot take the focus either; the page gets it in both cases.
    if (focused && focused->isEnabled())
        focused->setFocus();
    else if (page)
        page->setFocus();
}

// From the last step this goes to index 0. ShowStep disables the button there, so the wrap serves
// calls to the slot from elsewhere.
void ExplainWidget::NextClicked()
{
    const int count = StepCount();
    if (count < 2)
        return;
    Page(current + 1 < count ? current + 1 : 0);
}

// The counterpart of NextClicked: with three steps, index 0 leads to index 2.
void ExplainWidget::PrevClicked()
{
    const int count = StepCount();
    if (count < 2)
        return;
    Page(current > 0 ? current - 1 : count - 1);
}

void ExplainWidget::CloseClicked()
{
    hide();
    ResetBrowser();
    // The page deletes the panel: nothing may follow.
    if (page)
        page->CloseExplanation();
}
