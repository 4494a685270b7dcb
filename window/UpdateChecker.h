// Asks the update server whether a newer program or more demo movies exist.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class HttpExchange;

class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    // version: this program's version text; folder: the program folder,
    // whose demo menu is compared with the server's count.
    UpdateChecker(const QString &version, const QString &folder, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The folder address on the update server; "BuildNumber.txt" is fetched
    // from below it. The product's own address is used until this is set.
    void SetBaseUrl(const QString &url);
    QString BaseUrl() const { return baseUrl; }

    // Fetches the build-number file; exactly one of the signals follows
    // (or NewVersion and MoreDemos together), then the checker deletes
    // itself. Nothing follows a Cancel.
    void Start();
    // True when the local demo menu has fewer lines than the count of a
    // "demos" line.
    bool DemoMenuLineCount(const QString &line) const;

    // Whether offered names a later version than current: the leading
    // dotted numbers compare number by number, then the build numbers.
    static bool IsNewerVersion(const QString &offered, const QString &current);
    // The text between the first and the second ':' of a line.
    static QString LineValue(const QString &line);

public slots:
    // Ends a running check silently.
    void Cancel();

signals:
    void Error(const QString &text);
    void NewVersion(const QString &version, const QString &text);
    void MoreDemos();
    void NoUpdates();

private slots:
    void HttpDone();

private:
    void ReadBuildNumbers(const QByteArray &contents);

    QString versionText;
    QString programFolder;
    QString baseUrl;
    std::unique_ptr<HttpExchange> exchange; // made by the first Start
    bool finished = false;
};
