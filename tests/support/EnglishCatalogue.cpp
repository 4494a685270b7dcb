// The messages of the English translation source, which every language's file is made from.
#include "support/EnglishCatalogue.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QXmlStreamReader>

namespace EnglishCatalogue {

namespace {

// The text of the element the reader stands on, all of it; white space
// alone counts as no text, as in a document tree.
QString ElementText(QXmlStreamReader &reader)
{
    const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements);
    return text.trimmed().isEmpty() ? QString() : text;
}

// The forms of a counted message's translation, the reader on its start.
QStringList ReadForms(QXmlStreamReader &reader)
{
    QStringList forms;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("numerusform"))
            forms << ElementText(reader);
        else
            reader.skipCurrentElement();
    }
    return forms;
}

// A message element: its first source, comment and (counted) translation.
Message ReadMessage(QXmlStreamReader &reader)
{
    Message message;
    const bool counted =
        reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    bool source = false;
    bool comment = false;
    bool translation = false;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("source") && !source) {
            message.source = ElementText(reader);
            source = true;
        } else if (reader.name() == QLatin1String("comment") && !comment) {
            message.comment = ElementText(reader);
            comment = true;
        } else if (reader.name() == QLatin1String("translation") && counted && !translation) {
            message.forms = ReadForms(reader);
            translation = true;
        } else {
            reader.skipCurrentElement();
        }
    }
    return message;
}

// A context element: its first name and every message, appended to messages.
void ReadContext(QXmlStreamReader &reader, QList<Message> &messages)
{
    QString name;
    bool named = false;
    const int first = messages.size();
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("name") && !named) {
            name = ElementText(reader);
            named = true;
        } else if (reader.name() == QLatin1String("message")) {
            messages << ReadMessage(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    for (int i = first; i < messages.size(); ++i)
        messages[i].context = name;
}

} // namespace

QList<Message> Messages()
{
    QList<Message> messages;
    QFile file(TestSupport::SourceDir() + QStringLiteral("/resources/translations/Quelvar.en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader reader(&file);
    if (!reader.readNextStartElement())
        return messages;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("context"))
            ReadContext(reader, messages);
        else
            reader.skipCurrentElement();
    }
    return messages;
}

} // namespace EnglishCatalogue
