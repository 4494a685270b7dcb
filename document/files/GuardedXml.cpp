// Documents from outside the program (files, the clipboard) read into DOM trees, refused when they
// nest deeper than any document the program writes.
#include "document/files/GuardedXml.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

// Whether no element lies deeper than the bound; the reader stops at the
// first one that does, so a hostile document costs no more than its start.
bool WithinDepth(QXmlStreamReader &reader)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > GuardedXml::kMaxDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // A text that is not well-formed is the DOM parser's to report.
    return true;
}

template <typename Source>
GuardedXml::Outcome ParseGuarded(QDomDocument &document, const Source &source, QString *why)
{
    document = QDomDocument();
    QXmlStreamReader reader(source);
    if (!WithinDepth(reader)) {
        if (why)
            *why = GuardedXml::TooDeepText();
        return GuardedXml::Outcome::TooDeep;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(source, false, &message, &line, &column)) {
        document = QDomDocument();
        if (why)
            *why = GuardedXml::NotWellFormedText(message, line, column);
        return GuardedXml::Outcome::NotWellFormed;
    }
    return GuardedXml::Outcome::Parsed;
}

} // namespace

GuardedXml::Outcome GuardedXml::Parse(QDomDocument &document, const QByteArray &bytes, QString *why)
{
    return ParseGuarded(document, bytes, why);
}

GuardedXml::Outcome GuardedXml::Parse(QDomDocument &document, const QString &text, QString *why)
{
    return ParseGuarded(document, text, why);
}

QString GuardedXml::TooDeepText()
{
    return QCoreApplication::translate("ApplicationDialogMessage",
                                       "The document nests its elements more than %1 levels "
                                       "deep. No document the program writes does, so it is "
                                       "damaged and cannot be read.")
        .arg(kMaxDepth);
}

QString GuardedXml::NotWellFormedText(const QString &message, int line, int column)
{
    return QCoreApplication::translate("ApplicationDialogMessage",
                                       "It is not a well-formed document: %1 (line %2, column %3).")
        .arg(message)
        .arg(line)
        .arg(column);
}
