// The topic chooser's tree of chapters with their topics.
#include "window/ChapterView.h"

#include "ui/EmbeddedImages.h"
#include "window/ApplicationWindow.h"
#include "window/Wizard.h"
#include "wizard/WizardCatalogue.h"
#include "wizard/WizardFactory.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Rows keep a margin of this many pixels around their icon and text.
const int kItemMargin = 5;

// Each row's size hint grows by the margin on both sides, so with 5 pixels it is 10 wider and 10
// higher; painting stays with the base class.
class MarginDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) +
               QSize(2 * kItemMargin, 2 * kItemMargin);
    }
};

} // namespace

// FillTree runs inside this constructor, so the chooser's mainWindow must already be set and both
// pixmaps loaded.
ChapterView::ChapterView(Wizard *chooser, QWidget *parent)
    : QTreeWidget(parent), chooser(chooser),
      closedBook(qPixmapFromMimeSource(QStringLiteral("book-close.png"))),
      openBook(qPixmapFromMimeSource(QStringLiteral("book-open.png")))
{
    // Chapters and topics keep the catalogue's order.
    setSortingEnabled(false);
    setRootIsDecorated(true);
    setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    setColumnCount(1);
    setHeaderLabels({QCoreApplication::translate("Wizard", "Topic")});
    // The view does not take ownership of a delegate, so the parent passed here is what deletes
    // it.
    setItemDelegate(new MarginDelegate(this));
    FillTree();
}

void ChapterView::FillTree()
{
    for (const WizardChapter &chapter : chooser->mainWindow->WizardCatalogue()) {
        // The untitled chapter only lets saved worksheets find their topic.
        if (chapter.title.isNull())
            continue;
        auto *chapterItem = new QTreeWidgetItem(this, QStringList{chapter.title});
        chapterItem->setIcon(0, closedBook);
        for (const auto &factory : chapter.factories) {
            // The item keeps only this translated title. FactoryOfItem later looks the factory up
            // by that text, so changing it here would break the lookup.
            auto *topicItem =
                new QTreeWidgetItem(chapterItem, QStringList{factory->getTranslatedTopic()});
            topicItem->setIcon(0, openBook);
        }
    }
}

// The tree is two levels deep, so having a parent is enough to mark a topic; null gives false.
bool ChapterView::IsTopicItem(const QTreeWidgetItem *item)
{
    return item && item->parent();
}

WizardFactory *ChapterView::FactoryOfItem(QTreeWidgetItem *item)
{
    if (!item)
        return nullptr;
    if (IsTopicItem(item))
        return chooser->FactoryOfTitle(item->text(0));
    item->setExpanded(!item->isExpanded());
    return nullptr;
}

void ChapterView::keyPressEvent(QKeyEvent *event)
{
    // Directly connected receivers run before the base class handles the same key, so they must
    // not delete this view.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit returnPressed(currentItem());
    QTreeWidget::keyPressEvent(event);
}
