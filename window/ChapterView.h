// The topic chooser's tree of chapters with their topics.
#pragma once

#include <QPixmap>
#include <QTreeWidget>

class QKeyEvent;
class Wizard;
class WizardFactory;

// One top-level item per titled chapter of the chooser's catalogue, in
// catalogue order and closed, each holding its topics' titles in order;
// the hidden chapter is left out.
class ChapterView : public QTreeWidget
{
    Q_OBJECT
public:
    ChapterView(Wizard *chooser, QWidget *parent);

    // A topic item's factory; a chapter item opens or closes instead and
    // gives none, as does no item.
    WizardFactory *FactoryOfItem(QTreeWidgetItem *item);
    // Whether item is a topic rather than a chapter.
    static bool IsTopicItem(const QTreeWidgetItem *item);

signals:
    // Return or Enter on the current item (null when there is none).
    void returnPressed(QTreeWidgetItem *item);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FillTree();

    Wizard *chooser; // not owned
    QPixmap closedBook;
    QPixmap openBook;
};
