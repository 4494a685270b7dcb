// The tab bar of the workspace tabs: context menu and reordering by drag and drop.
#pragma once

#include <QPoint>
#include <QTabBar>

class QMenu;
class TabWidget;

class TabBar : public QTabBar
{
    Q_OBJECT
public:
    // The context menu is built once, for the workspace kind of this moment.
    explicit TabBar(TabWidget *tabs);
    ~TabBar() override;

    // The MIME type and content of a tab drag.
    static const char *const DragType;
    static const char *const DragText;

    QMenu *contextMenu() const { return menu; }
    // Opens the menu 10 pixels below the position when the kind allows it.
    void ShowContextMenu(const QPoint &position);
    // Which tab a drop at position moves, and where; false when it moves nothing.
    bool DropMove(const QPoint &pressPosition, const QPoint &dropPosition, int *from,
                  int *to) const;

signals:
    void tabMoveRequested(int fromIndex, int toIndex);

public slots:
    void RenameWorksheet();
    void RemoveWorksheet();
    void ClearWorksheet();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int Kind() const;
    // In problem sets and exams the first tab is the information page.
    bool FirstTabIsFixed() const;

    TabWidget *tabs;
    QMenu *menu;
    QPoint pressPosition;
};
