// Carries a reply's download progress into the downloader's dialog.
#pragma once

#include <QObject>

class Downloader;

class ProgressHelper : public QObject
{
    Q_OBJECT
public:
    explicit ProgressHelper(Downloader *dialog, QObject *parent = nullptr);

public slots:
    void read(qint64 done, qint64 total);

private:
    Downloader *dialog; // not owned
};
