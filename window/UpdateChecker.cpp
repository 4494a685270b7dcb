// Asks the update server whether a newer program or more demo movies exist.
#include "window/UpdateChecker.h"

#include "app/LogCategories.h"
#include "app/ProductIdentity.h"
#include "platform/HttpExchange.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>
#include <QVector>

namespace {

// "5.1 rc1 build 4672" -> version numbers {5, 1} and build 4672.
struct VersionParts
{
    QVector<qlonglong> numbers;
    qlonglong build = -1;
};

VersionParts ParseVersion(const QString &text)
{
    VersionParts parts;
    static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+(?:\\.\\d+)*)"));
    const QRegularExpressionMatch version = leading.match(text);
    if (version.hasMatch()) {
        const QStringList numbers = version.captured(1).split(QLatin1Char('.'));
        for (const QString &number : numbers)
            parts.numbers << number.toLongLong();
    }
    static const QRegularExpression build(QStringLiteral("\\bbuild\\s+(\\d+)"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch buildMatch = build.match(text);
    if (buildMatch.hasMatch())
        parts.build = buildMatch.captured(1).toLongLong();
    return parts;
}

} // namespace

UpdateChecker::UpdateChecker(const QString &version, const QString &folder, QObject *parent)
    : QObject(parent), versionText(version), programFolder(folder)
{
}

UpdateChecker::~UpdateChecker()
{
    // A check still running ends here without a report.
    finished = true;
    exchange.reset();
}

void UpdateChecker::SetBaseUrl(const QString &url)
{
    baseUrl = url;
}

void UpdateChecker::Start()
{
    const QUrl url((baseUrl.isNull() ? UpdateBaseUrl() : baseUrl) +
                       QStringLiteral("BuildNumber.txt"),
                   QUrl::StrictMode);
    // The reply stays in memory: nothing of the server's is written into the
    // program folder. An https address gets Qt's full certificate check.
    HttpExchange::Request request;
    request.url = url;
    // Qt's network access (its module, bearer plugins and SSL libraries) is
    // loaded when the exchange is made; a checker that never starts spares
    // the program that.
    if (!exchange) {
        exchange = NewHttpExchange();
        exchange->onFinished = [this] { HttpDone(); };
    }
    exchange->Start(request);
}

void UpdateChecker::Cancel()
{
    if (finished)
        return;
    finished = true;
    if (exchange)
        exchange->Abort();
    deleteLater();
}

void UpdateChecker::HttpDone()
{
    if (finished)
        return;
    finished = true;
    if (exchange->Failed()) {
        qCDebug(lcUpdate, "UpdateChecker: %s", qPrintable(exchange->ErrorText()));
        emit Error(exchange->ErrorText());
    } else {
        ReadBuildNumbers(exchange->ReadAll());
    }
    deleteLater();
}

void UpdateChecker::ReadBuildNumbers(const QByteArray &contents)
{
    bool noUpdates = true;
    QString text;
    QTextStream stream(contents);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.startsWith(QLatin1String("version"))) {
            const QString version = LineValue(line);
            if (IsNewerVersion(version, versionText)) {
                emit NewVersion(version.trimmed(), text);
                noUpdates = false;
                break;
            }
        } else if (line.startsWith(QLatin1String("demos"))) {
            if (DemoMenuLineCount(line)) {
                emit MoreDemos();
                noUpdates = false;
            }
        } else {
            text = line;
        }
    }
    if (noUpdates)
        emit NoUpdates();
}

bool UpdateChecker::DemoMenuLineCount(const QString &line) const
{
    const int count = LineValue(line).trimmed().toInt();
    QFile menu(programFolder + QStringLiteral("/demos/demo_menu.txt"));
    if (!menu.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&menu);
    int lines = 0;
    while (!stream.atEnd()) {
        stream.readLine();
        ++lines;
    }
    return lines < count;
}

bool UpdateChecker::IsNewerVersion(const QString &offered, const QString &current)
{
    const VersionParts candidate = ParseVersion(offered);
    const VersionParts running = ParseVersion(current);
    // A value without a version number is not a version at all.
    if (candidate.numbers.isEmpty())
        return false;
    const int length = qMax(candidate.numbers.size(), running.numbers.size());
    for (int i = 0; i < length; ++i) {
        const qlonglong a = candidate.numbers.value(i, 0);
        const qlonglong b = running.numbers.value(i, 0);
        if (a != b)
            return a > b;
    }
    return candidate.build >= 0 && running.build >= 0 && candidate.build > running.build;
}

QString UpdateChecker::LineValue(const QString &line)
{
    return line.section(QLatin1Char(':'), 1, 1);
}
