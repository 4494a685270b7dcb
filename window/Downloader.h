// The progress dialog that downloads an installer into a local file.
#pragma once

#include <QProgressDialog>

class QUrl;

class Downloader : public QProgressDialog
{
    Q_OBJECT
public:
    enum Result { Done = 0, CannotWrite = 1, ReplyError = 2, Cancelled = 3 };

    explicit Downloader(QWidget *parent = nullptr);

    // Downloads url into the file at path while the dialog runs modally.
    // The file exists only after a complete download: every byte the server
    // announced arrived and was written. Otherwise no file is left there.
    int Download(const QString &path, const QUrl &url);
};
