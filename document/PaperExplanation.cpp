// The step explanation panel over a worksheet page: opening it on a line, the actions meanwhile,
// and the frame and arrows the page paints around it.
#include "document/Paper.h"

#include "app/MessageCodes.h"
#include "document/ExplainWidget.h"
#include "document/PageWindow.h"
#include "document/PageWizard.h"
#include "expr/ColorTable.h"
#include "expr/Data.h"
#include "expr/Tree_Object.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace {

// Colour-table entries of the panel's surroundings.
const int kExplanationWindow = 5;
const int kExplanationShadow = 6;
const int kExplanationArrows = 7;
const int kCornerRadius = 10;
// The frame stands this far around the panel widget.
const int kFrameMargin = 10;
// Arrow heads are twice this wide and this deep.
const int kHeadHalfWidth = 15;
// The literals 25, 26 and 11 in the drawing code below follow from this depth and the frame
// margin: 15 + 10 = 25 is where a head's base lies from the panel widget, and 26 is the shaft's
// last pixel before it. Change them together.
const int kHeadDepth = 15;

// A shaft 14 pixels wide around centre x, from y1 to y2 inclusive.
void VerticalShaft(QPainter *painter, int x, int y1, int y2)
{
    // QRect built from two corners includes both, so x - 7 to x + 6 is 14 pixels. Sorting the ends
    // lets callers pass them in either order.
    painter->drawRect(QRect(QPoint(x - 7, std::min(y1, y2)), QPoint(x + 6, std::max(y1, y2))));
}

void HorizontalShaft(QPainter *painter, int y, int x1, int x2)
{
    painter->drawRect(QRect(QPoint(std::min(x1, x2), y - 7), QPoint(std::max(x1, x2), y + 6)));
}

// A head pointing up or down: its base at baseY, its tip at tipY.
void VerticalHead(QPainter *painter, int x, int baseY, int tipY)
{
    // The order of base and tip alone sets the direction: a tipY below baseY in value points up.
    painter->drawPolygon(QPolygon(
        {QPoint(x - kHeadHalfWidth, baseY), QPoint(x + kHeadHalfWidth, baseY), QPoint(x, tipY)}));
}

// A head pointing left or right: its base at baseX, its tip at tipX.
void HorizontalHead(QPainter *painter, int y, int baseX, int tipX)
{
    painter->drawPolygon(QPolygon(
        {QPoint(baseX, y - kHeadHalfWidth), QPoint(baseX, y + kHeadHalfWidth), QPoint(tipX, y)}));
}

} // namespace

// Opens the panel by one of two routes: a wizard that explains the line itself gets a panel
// without a previous line, and otherwise the step is shown between two lines. With fromLastStep
// the panel opens at the line's last explanation instead of its first.
void Paper::Explanation(bool fromLastStep)
{
    if (wizard && wizard->ShowOwnExplanation())
        return;
    if (!data || data->lines.empty())
        return;
    if (data->VisibilityLevel() == kVisibilityNone) {
        // Silence would look like a broken command.
        ShowMessage(
            tr("The explanation visibility level is None: only the answer is shown, so there "
               "are no steps to explain.\nChoose another level with the visibility button to see "
               "the steps and their explanations."));
        return;
    }
    Tree_Object *current = data->CurrentLine();
    if (current) {
        current->ClearMarks();
    } else {
        data->SetCurrentIndex(data->LastIndex());
        current = data->CurrentLine();
    }
    const int index = data->IndexOfLine(current);
    if (wizard && wizard->Topic() == PageWizardTopic::SyntheticDivision)
        wizard->StoreStepPositions();
    if (current && wizard && wizard->ExplanationNeeded()) {
        // The wizard explains the line itself: no previous line, no arrows.
        if (explainPanel)
            return;
        // Nothing of the window is offered until the wizard's explanation closes.
        if (mainWindow) {
            mainWindow->SetMenusEnabled(false);
            mainWindow->EnableAllActions(false);
            mainWindow->EnableAllMenus(false);
            mainWindow->SetSolveActionsEnabled(false);
        }
        explainPanel = new ExplainWidget(this, nullptr, current, nullptr, viewport());
        // This route has not checked that the line has explanations, so an empty list would give
        // -1; the clamp makes it 0. The ordinary route below has already returned on an empty
        // list.
        if (fromLastStep)
            explainPanel->current = std::max(static_cast<int>(current->explanations.size()) - 1, 0);
        explainPanel->ShowStep(QString());
        viewport()->update();
        return;
    }
    // The first line is the problem itself and has no earlier line it could have been made from.
    if (!current || index <= 0)
        return;
    if (current->explanations.empty() || explainPanel) {
        if (current->transformed)
            ShowError(kNoExplanationForTransformation);
        else if (current->typed)
            ShowError(kNoExplanationForManipulation);
        else
            ShowError(kExplanationNotGenerated);
        return;
    }
    // Hidden lines are skipped, so the arrow starts from a line the user can see. With none,
    // previous stays null and that arrow is left out.
    const int previousIndex = data->PreviousVisibleIndex(index);
    Tree_Object *previous =
        previousIndex >= 0 ? data->lines[static_cast<size_t>(previousIndex)].get() : nullptr;
    Tree_Object *stepLine = previous ? data->ExplanationLine(index) : nullptr;

    SetActionsForExplanation(true);
    explainPanel = new ExplainWidget(this, previous, current, stepLine, viewport());
    if (fromLastStep)
        explainPanel->current = static_cast<int>(current->explanations.size()) - 1;
    explainPanel->ShowStep(wizard ? wizard->StepIntroText() : QString());
    viewport()->update();
}

// Closing rebuilds the actions from the page's state. explainPanel must be null by then, since
// UpdateActions sees an open panel and disables them again.
void Paper::SetActionsForExplanation(bool panelOpen)
{
    if (!mainWindow)
        return;
    if (panelOpen) {
        mainWindow->EnableSolveActions(false);
        mainWindow->SetUndoEnabled(false);
        mainWindow->SetRedoEnabled(false);
        return;
    }
    data->UpdateUndoActions();
    UpdateActions();
}

void Paper::DrawExplanationFrame(QPainter *painter)
{
    if (!explainPanel)
        return;
    const auto colour = [this](int entry) {
        return style ? style->ColorEntry(entry) : ColorTable().Entry(entry);
    };
    const QPoint at = ChildPos(explainPanel);
    const int px = at.x();
    const int py = at.y();
    const int w = explainPanel->width();
    const int h = explainPanel->height();

    painter->save();
    // Without a pen the shapes are fill only; an outline would make the 14-pixel shafts wider.
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour(kExplanationShadow));
    // The frame ends 10 pixels past the widget and the shadow 23, so 13 pixels of shadow show at
    // the right and bottom.
    painter->drawRoundedRect(QRect(px + 3, py + 3, w + 2 * kFrameMargin, h + 2 * kFrameMargin),
                             kCornerRadius, kCornerRadius);
    painter->setBrush(colour(kExplanationWindow));
    painter->drawRoundedRect(
        QRect(px - kFrameMargin, py - kFrameMargin, w + 2 * kFrameMargin, h + 2 * kFrameMargin),
        kCornerRadius, kCornerRadius);

    if (wizard && wizard->ExplanationNeeded()) {
        painter->restore();
        return;
    }
    painter->setBrush(colour(kExplanationArrows));
    Tree_Object *previous = explainPanel->previousLine;
    Tree_Object *line = explainPanel->line;
    // A panel placed below the previous line gets vertical arrows; otherwise it stands to the
    // right of the lines and the arrows run sideways.
    const bool between = explainPanel->placedBelow;
    const int frameRight = px + w + kFrameMargin;
    const int frameBottom = py + h + kFrameMargin;

    // From the previous line's highlighted part to the panel.
    const QRect source = previous ? previous->selectionBounds : QRect();
    if (!source.isNull() && between) {
        const int cx = source.center().x();
        if (cx - 7 > px + w) {
            const int level = py + h / 2;
            // A source just right of the panel leaves no room for the head, so the shaft moves out
            // by 50. With px + w = 400, a centre of 420 gives a shaft at 470, while 460 stays
            // where it is.
            const int shaftX = cx - 7 < px + w + 50 ? cx + 50 : cx;
            VerticalShaft(painter, shaftX, source.bottom(), level + 6);
            HorizontalShaft(painter, level, shaftX + 6, frameRight + kHeadDepth);
            HorizontalHead(painter, level, frameRight + kHeadDepth, frameRight);
        } else if (py - (source.bottom() + 1) > 25) {
            // With the source ending at 100 and py = 140, the shaft covers 100 to 114 and the head
            // runs from 115 to 130.
            VerticalShaft(painter, cx, source.bottom(), py - 26);
            VerticalHead(painter, cx, py - 25, py - kFrameMargin);
        } else {
            // At 25 pixels or less there is no room for a shaft, and the head alone is squeezed
            // into the gap.
            VerticalHead(painter, cx, source.bottom() + 1, py - kFrameMargin);
        }
    } else if (!source.isNull()) {
        const int cy = source.center().y();
        HorizontalShaft(painter, cy, source.right() + 1, px - 26);
        HorizontalHead(painter, cy, px - 25, px - kFrameMargin);
    }

    // From the panel to the explained line's highlighted part.
    const QRect target = line ? line->selectionBounds : QRect();
    if (!target.isNull() && between) {
        const int cx = target.center().x();
        const int base = target.top() - kHeadDepth;
        if (cx - 7 < px) {
            const int middleX = px + w / 2;
            const int halfWay = (frameBottom + base) / 2;
            // The target lies left of the panel, so the arrow bends twice. With frameBottom 200
            // and the target's top at 255, base is 240 and halfWay 220: down to 226, across, then
            // down to 239. The extra 6 and 7 pixels square off the corners.
            VerticalShaft(painter, middleX, frameBottom, halfWay + 6);
            HorizontalShaft(painter, halfWay, cx, middleX);
            VerticalShaft(painter, cx, halfWay - 7, base - 1);
            VerticalHead(painter, cx, base, target.top());
        } else if (base > frameBottom) {
            VerticalShaft(painter, cx, frameBottom, base - 1);
            VerticalHead(painter, cx, base, target.top());
        } else {
            VerticalHead(painter, cx, frameBottom, target.top());
        }
    } else if (!target.isNull()) {
        const int cy = target.center().y();
        const int headBase = target.right() + 1 + kHeadDepth;
        if (target.top() < py + h) {
            // The target starts above the panel's bottom edge, so a straight shaft from the
            // frame's left side reaches it.
            HorizontalShaft(painter, cy, headBase, px - 11);
        } else {
            const int middleX = px + w / 2;
            // The target is lower than the panel: the shaft leaves the bottom of the frame, then
            // turns left.
            VerticalShaft(painter, middleX, frameBottom, cy + 6);
            HorizontalShaft(painter, cy, headBase, middleX);
        }
        HorizontalHead(painter, cy, headBase, target.right() + 1);
    }
    painter->restore();

    // Both lines are painted again over the frame and arrows, which would otherwise cover them
    // where they overlap. The painter is restored first so that they don't inherit the missing pen
    // and the arrow brush.
    if (previous && previous->visible)
        previous->Paint(painter);
    if (line && line->visible)
        line->Paint(painter);
}
