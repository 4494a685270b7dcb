// One entry of the FTP file dialog's folder list.
#pragma once

#include <QString>
#include <QTreeWidgetItem>

class QTreeWidget;

// Columns name, size and last-modified text. ".." stays first and folders
// stay above files whichever column sorts the list and in either direction.
class FtpViewItem : public QTreeWidgetItem
{
public:
    FtpViewItem(QTreeWidget *view, const QString &name, const QString &size, const QString &date,
                bool isFile);

    QString Name() const { return text(0); }
    bool IsFile() const { return isFile_; }
    bool IsParentEntry() const { return !isFile_ && Name() == QLatin1String(".."); }
    // Negative when this entry comes first in a sort by column in the given
    // direction, before the list reverses a descending order.
    int Compare(const FtpViewItem &other, int column, bool ascending) const;

    bool operator<(const QTreeWidgetItem &other) const override;

    // The picture of a list entry: folder, exam or worksheet, other file.
    static QString IconName(const QString &name, bool isFile);

private:
    bool isFile_;
};
