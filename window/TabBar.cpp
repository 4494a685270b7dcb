// The tab bar of the workspace tabs: context menu and reordering by drag and drop.
#include "window/TabBar.h"

#include "app/MessageCodes.h"
#include "app/ProductIdentity.h"
#include "document/Paper.h"
#include "window/ApplicationWindow.h"
#include "window/TabWidget.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

// Lets the user reorder, rename, clear and remove workspace tabs, with the workspace kind deciding
// what is allowed. A left press is remembered, a long enough move turns it into a drag, and the
// drop works out both tabs from the remembered and the final position. The bar does not move tabs
// itself but emits tabMoveRequested. The menu commands act on the current tab, so a right press
// selects the tab under the pointer first.
const char *const TabBar::DragType = "action";
const char *const TabBar::DragText = "tab-reordering";

TabBar::TabBar(TabWidget *tabs) : QTabBar(tabs), tabs(tabs), menu(new QMenu(this))
{
    setAcceptDrops(true);
    // Kinds 3 and 4 leave the menu empty, and ShowContextMenu does not open it for them. The main
    // window must already be reachable through tabs here.
    const int kind = Kind();
    if (kind == 1 || kind == 2) {
        menu->addAction(tr("Clear Problem"), this, &TabBar::ClearWorksheet);
        menu->addAction(tr("Re&name Problem"), this, &TabBar::RenameWorksheet);
        menu->addAction(tr("&Remove Problem"), this, &TabBar::RemoveWorksheet);
    } else if (kind != 3 && kind != 4) {
        menu->addAction(tr("Clear Worksheet"), this, &TabBar::ClearWorksheet);
        menu->addAction(tr("Re&name Worksheet"), this, &TabBar::RenameWorksheet);
        menu->addAction(tr("&Remove Worksheet"), this, &TabBar::RemoveWorksheet);
    }
}

TabBar::~TabBar() = default;

int TabBar::Kind() const
{
    return tabs->mainWindow()->WorkspaceKind();
}

bool TabBar::FirstTabIsFixed() const
{
    const int kind = Kind();
    return kind == 2 || kind == 3 || kind == 4;
}

void TabBar::ShowContextMenu(const QPoint &position)
{
    const int kind = Kind();
    // For kind 2 the fixed first tab gets no menu. The test on currentIndex() relies on
    // mousePressEvent having selected the pressed tab.
    if (kind == 0 || kind == 1 || (kind == 2 && currentIndex() != 0))
        menu->popup(mapToGlobal(position) + QPoint(0, 10));
}

void TabBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        const int index = tabAt(event->pos());
        // A press beside the tabs gives -1 and keeps the current tab.
        if (index >= 0)
            setCurrentIndex(index);
        ShowContextMenu(event->pos());
        return;
    }
    if (event->button() == Qt::LeftButton)
        pressPosition = event->pos();
    QTabBar::mousePressEvent(event);
}

void TabBar::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) &&
        (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        const int from = tabAt(pressPosition);
        if (from >= 0 && !(from == 0 && FirstTabIsFixed())) {
            auto *data = new QMimeData;
            data->setData(QString::fromLatin1(DragType), QByteArray(DragText));
            auto *drag = new QDrag(this);
            drag->setMimeData(data);
            // exec() returns only when the drag is over, so dropEvent still finds the
            // pressPosition of this drag.
            drag->exec(Qt::CopyAction);
            return;
        }
    }
    QTabBar::mouseMoveEvent(event);
}

void TabBar::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(QString::fromLatin1(DragType)) &&
        data->data(QString::fromLatin1(DragType)) == DragText)
        event->acceptProposedAction();
}

// Pressing tab 3 and dropping on tab 1 gives from 3, to 1 and true. A press on the fixed tab is
// not turned away here; mouseMoveEvent starts no drag from it.
bool TabBar::DropMove(const QPoint &press, const QPoint &drop, int *from, int *to) const
{
    *from = tabAt(press);
    *to = tabAt(drop);
    // A drag that did not start on a tab has nothing to move.
    if (*from < 0)
        return false;
    // A drop past the tabs counts as a drop on the starting tab, so nothing moves.
    if (*to < 0)
        *to = *from;
    if (*to == 0 && FirstTabIsFixed())
        return false;
    return *from != *to;
}

void TabBar::dropEvent(QDropEvent *event)
{
    int from = -1;
    int to = -1;
    const bool moves = DropMove(pressPosition, event->pos(), &from, &to);
    if (tabAt(event->pos()) == 0 && FirstTabIsFixed()) {
        event->ignore();
        return;
    }
    if (moves)
        emit tabMoveRequested(from, to);
    // A drop that moves nothing is accepted as well; only one on the fixed first tab is ignored.
    event->acceptProposedAction();
}

void TabBar::RenameWorksheet()
{
    const int kind = Kind();
    auto *page = qobject_cast<Paper *>(tabs->currentWidget());
    if (kind == 3 || kind == 4 || !page)
        return;
    // The stored name has its '&' doubled. "A && B" is offered as "A & B" and doubled again on
    // storing; without this step each rename would add more.
    QString name = page->worksheetName;
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    for (;;) {
        bool ok = false;
        const QString text = QInputDialog::getText(page, ProgramCaption, tr("Enter worksheet name"),
                                                   QLineEdit::Normal, name, &ok);
        if (!ok)
            return;
        if (!text.isEmpty()) {
            QString stored = text;
            // A single '&' would become a shortcut mark on the tab.
            stored.replace(QStringLiteral("&"), QStringLiteral("&&"));
            page->SetWorksheetName(stored);
            return;
        }
        // An empty name shows the error and asks again, starting from the old name; only Cancel or
        // a text leaves the loop.
        page->ShowError(kEnterWorksheetName);
    }
}

void TabBar::RemoveWorksheet()
{
    tabs->mainWindow()->RemoveWorksheet();
}

void TabBar::ClearWorksheet()
{
    // The slot is public, so it checks the kind itself and does not rely on the menu being closed
    // to kinds 3 and 4.
    const int kind = Kind();
    if (kind == 3 || kind == 4)
        return;
    if (auto *page = qobject_cast<Paper *>(tabs->currentWidget()))
        page->NewProblem();
}
