// Reads the folder listings that FTP servers send: MLSD facts or "ls -l" / DOS lines.
#include "document/exam/FtpListing.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Turns the raw bytes of a folder listing into entries, line by line. Both public parsers split
// the bytes with Lines, give each line a fresh FtpEntry and keep it only if a line parser accepts
// the line. MLSD times are converted from UTC to local time, whereas the Unix and DOS forms name
// no zone and are taken as local time unchanged.
QStringList Lines(const QByteArray &listing)
{
    // Servers send names in UTF-8 (RFC 2640) or in plain ASCII.
    return QString::fromUtf8(listing).split(QRegularExpression(QStringLiteral("\r?\n")),
                                            Qt::SkipEmptyParts);
}

// "20261214123940" or "20261214123940.123", always in UTC.
QDateTime MachineTime(const QString &text)
{
    // Only the first 14 characters count, so the fraction in "20261214123940.123" is dropped and
    // the time is 12:39:40.
    QDateTime time = QDateTime::fromString(text.left(14), QStringLiteral("yyyyMMddHHmmss"));
    if (!time.isValid())
        return QDateTime();
    // Relabels the parsed value as UTC without shifting it; the conversion to local time below
    // does the shift. Without this step the value would pass for local time already.
    time.setTimeSpec(Qt::UTC);
    return time.toLocalTime();
}

bool ParseMachineLine(const QString &line, FtpEntry *entry)
{
    // "fact=value;fact=value; name": the name follows the first blank and may
    // itself hold blanks and semicolons.
    const int blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0 || blank + 1 >= line.size())
        return false;
    entry->name = line.mid(blank + 1);
    // From "type=file;size=42; a b.txt" this yields the facts "type=file" and "size=42", while the
    // name is "a b.txt".
    const QStringList facts = line.left(blank).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &fact : facts) {
        const int equals = fact.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Fact names are matched in any case; unknown ones fall through and are ignored.
        const QString key = fact.left(equals).toLower();
        const QString value = fact.mid(equals + 1);
        if (key == QLatin1String("type")) {
            const QString type = value.toLower();
            entry->isFolder = type == QLatin1String("dir") || type == QLatin1String("cdir") ||
                              type == QLatin1String("pdir");
        } else if (key == QLatin1String("size")) {
            entry->size = value.toLongLong();
        } else if (key == QLatin1String("modify")) {
            entry->lastModified = MachineTime(value);
        }
    }
    return true;
}

// "Dec 14 12:39" (this year or the last) or "Dec 14  2025".
QDateTime UnixTime(const QString &month, const QString &day, const QString &timeOrYear,
                   const QDate &today)
{
    // The C locale gives the English month abbreviations whatever language the user runs.
    const QLocale c = QLocale::c();
    int monthNumber = 0;
    for (int m = 1; m <= 12; ++m)
        if (c.monthName(m, QLocale::ShortFormat).compare(month, Qt::CaseInsensitive) == 0)
            monthNumber = m;
    if (monthNumber == 0)
        return QDateTime();
    if (!timeOrYear.contains(QLatin1Char(':'))) {
        const QDate date(timeOrYear.toInt(), monthNumber, day.toInt());
        return QDateTime(date, QTime(0, 0));
    }
    QDate date(today.year(), monthNumber, day.toInt());
    // One day of leeway keeps files from a server whose clock is ahead. If today is 10 January
    // 2026, "Dec 14" first becomes 14 December 2026, lies after 11 January and so moves back to
    // 2025.
    if (date > today.addDays(1))
        date = date.addYears(-1);
    return QDateTime(date, QTime::fromString(timeOrYear, QStringLiteral("H:mm")));
}

bool ParseUnixLine(const QString &line, const QDate &today, FtpEntry *entry)
{
    // Permissions, links, owner, an optional group, size, date, name.
    static const QRegularExpression unix(
        QStringLiteral("^([-dlbcps])[-rwxsStTl+.@]{9,10}\\s+\\d+\\s+\\S+\\s+(?:\\S+\\s+)?(\\d+)\\s+"
                       "([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{1,2}:\\d{2}|\\d{4})\\s(.+)$"));
    // In "-rw-r--r-- 1 web staff 42 Dec 14 12:39 a b.txt" the size is 42 and the name is "a
    // b.txt", blanks included; the group "staff" may be absent.
    const QRegularExpressionMatch match = unix.match(line);
    if (!match.hasMatch())
        return false;
    const QChar kind = match.captured(1).at(0);
    entry->isFolder = kind == QLatin1Char('d');
    entry->size = match.captured(2).toLongLong();
    entry->lastModified = UnixTime(match.captured(3), match.captured(4), match.captured(5), today);
    QString name = match.captured(6);
    // A single blank separates the date from the name; years are padded
    // with one more, which belongs to the date.
    if (match.captured(5).size() == 4 && name.startsWith(QLatin1Char(' ')))
        name.remove(0, 1);
    if (kind == QLatin1Char('l')) {
        // A link is listed as "current -> exams/2026"; only "current" is its own name.
        const int arrow = name.indexOf(QLatin1String(" -> "));
        if (arrow >= 0)
            name.truncate(arrow);
    }
    entry->name = name;
    return !name.isEmpty();
}

bool ParseDosLine(const QString &line, FtpEntry *entry)
{
    // "12-14-26  12:39PM       <DIR>          name" or with a size.
    static const QRegularExpression dos(QStringLiteral(
        "^(\\d{2}-\\d{2}-\\d{2,4})\\s+(\\d{1,2}:\\d{2}[AaPp][Mm])\\s+(<DIR>|\\d+)\\s+(.+)$"));
    const QRegularExpressionMatch match = dos.match(line);
    if (!match.hasMatch())
        return false;
    entry->isFolder = match.captured(3) == QLatin1String("<DIR>");
    entry->size = entry->isFolder ? 0 : match.captured(3).toLongLong();
    const QString dateText = match.captured(1);
    QDate date = QDate::fromString(dateText, dateText.size() == 8 ? QStringLiteral("MM-dd-yy")
                                                                  : QStringLiteral("MM-dd-yyyy"));
    // Two-digit years count from 1970, as DOS servers mean them.
    if (date.isValid() && dateText.size() == 8 && date.year() < 1970)
        date = date.addYears(100);
    const QTime time = QTime::fromString(match.captured(2).toUpper(), QStringLiteral("h:mmAP"));
    entry->lastModified = QDateTime(date, time);
    entry->name = match.captured(4);
    return true;
}

} // namespace

QList<FtpEntry> FtpListing::ParseMachineListing(const QByteArray &listing)
{
    QList<FtpEntry> entries;
    for (const QString &line : Lines(listing)) {
        FtpEntry entry;
        if (ParseMachineLine(line, &entry))
            entries << entry;
    }
    return entries;
}

QList<FtpEntry> FtpListing::ParseListing(const QByteArray &listing, const QDate &today)
{
    QList<FtpEntry> entries;
    for (const QString &line : Lines(listing)) {
        FtpEntry entry;
        // The DOS form is tried only when the Unix form has refused the line.
        if (ParseUnixLine(line, today, &entry) || ParseDosLine(line, &entry))
            entries << entry;
    }
    return entries;
}
