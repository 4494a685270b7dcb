// One entry of the FTP file dialog's folder list.
#include "document/exam/FtpViewItem.h"

#include "ui/EmbeddedImages.h"

#include <QHeaderView>
#include <QTreeWidget>

FtpViewItem::FtpViewItem(QTreeWidget *view, const QString &name, const QString &size,
                         const QString &date, bool isFile)
    : QTreeWidgetItem(view, QStringList{name, size, date}), isFile_(isFile)
{
    setIcon(0, QIcon(qPixmapFromMimeSource(IconName(name, isFile))));
}

QString FtpViewItem::IconName(const QString &name, bool isFile)
{
    if (!isFile)
        return QStringLiteral("ftp_folder.png");
    // Only the program's own lower-case extensions get its picture.
    if (name.endsWith(QLatin1String(".qvw")) || name.endsWith(QLatin1String(".qve")))
        return QStringLiteral("ftp_qvw.png");
    return QStringLiteral("ftp_file.png");
}

int FtpViewItem::Compare(const FtpViewItem &other, int column, bool ascending) const
{
    // The list reverses a descending sort, so the fixed places are given
    // reversed as well.
    const int first = ascending ? -1 : 1;
    if (IsParentEntry())
        return first;
    if (other.IsParentEntry())
        return -first;
    if (isFile_ != other.isFile_)
        return isFile_ ? -first : first;
    return text(column).localeAwareCompare(other.text(column));
}

bool FtpViewItem::operator<(const QTreeWidgetItem &other) const
{
    const auto *entry = dynamic_cast<const FtpViewItem *>(&other);
    const QTreeWidget *view = treeWidget();
    const int column = view ? view->sortColumn() : 0;
    if (!entry)
        return QTreeWidgetItem::operator<(other);
    const bool ascending = !view || view->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    return Compare(*entry, column, ascending) < 0;
}
