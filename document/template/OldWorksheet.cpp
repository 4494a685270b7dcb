// The text worksheets of the program's version 2.1.
#include "document/template/OldWorksheet.h"

#include <QTextCodec>
#include <QTextStream>

namespace OldWorksheet {

// Turns the text of an old worksheet into entries and cuts them into blocks of twenty problems.
// Decode makes the text from bytes, Read keeps the content lines, and BlockLabels and BlockEntries
// number the blocks alike from 0, so a label's position fetches its entries.
Contents Read(const QString &text)
{
    Contents contents;
    QString source = text;
    QTextStream stream(&source, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        if (line.isEmpty())
            continue;
        // Solution files and their companions are not problems.
        if (line.contains(QLatin1Char('@')) || line.contains(QLatin1String(".sol"))) {
            if (!stream.atEnd())
                stream.readLine();
            continue;
        }
        // The first content line brings the counter to 0 and is dropped if it is a single
        // character. A header "5" and four more lines give counter 4, four kept lines and two
        // problems.
        ++contents.counter;
        if (contents.counter > 0 || line.size() > 1)
            contents.lines << line;
    }
    return contents;
}

QList<QByteArray> EncodingChoices()
{
    return {"Windows-1252", "ISO-8859-1", "ISO-8859-15", "IBM850", "UTF-8", "System"};
}

bool IsUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    // The state also reports a sequence cut off at the end of the bytes, which remainingChars
    // counts. Empty input passes as UTF-8.
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString Decode(const QByteArray &bytes, const QByteArray &codec)
{
    QTextCodec *found = QTextCodec::codecForName(codec);
    if (!found)
        found = QTextCodec::codecForLocale();
    return found->toUnicode(bytes);
}

QString NameExtension(const QString &entry)
{
    for (const char *extension : {".equ", ".exp", ".ine", ".set"}) {
        // The extension may stand anywhere in the entry, and the list's order decides: "a.set.equ"
        // gives ".equ".
        if (entry.contains(QLatin1String(extension)))
            return QString::fromLatin1(extension);
    }
    return QString();
}

QString WorksheetName(const QString &entry)
{
    QString name = entry;
    const QString extension = NameExtension(entry);
    if (!extension.isEmpty())
        name.remove(extension);
    return name;
}

QStringList BlockEntries(const QStringList &lines, int block)
{
    if (block < 0)
        return QStringList();
    return lines.mid(block * kEntriesPerBlock, kEntriesPerBlock);
}

QStringList BlockLabels(int problems)
{
    QStringList labels;
    int first = 0;
    for (; first + kProblemsPerBlock <= problems; first += kProblemsPerBlock)
        labels << QStringLiteral("%1 - %2").arg(first + 1).arg(first + kProblemsPerBlock);
    // With 45 problems the loop stops at 40 and this adds "41 - 45"; with 40 nothing is left over.
    if (first < problems)
        labels << QStringLiteral("%1 - %2").arg(first + 1).arg(problems);
    return labels;
}

} // namespace OldWorksheet
