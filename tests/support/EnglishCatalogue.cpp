// The messages of the English translation source, which every language's file is made from.
#include "support/EnglishCatalogue.h"

#include "support/TestSupport.h"

#include <QDomDocument>
#include <QFile>

namespace EnglishCatalogue {

QList<Message> Messages()
{
    QList<Message> messages;
    QFile file(TestSupport::SourceDir() + QStringLiteral("/resources/translations/Quelvar.en.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QDomDocument document;
    document.setContent(&file);
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.count(); ++c) {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement element = context.firstChildElement(QStringLiteral("message"));
             !element.isNull(); element = element.nextSiblingElement(QStringLiteral("message"))) {
            Message message{name,
                            element.firstChildElement(QStringLiteral("source")).text(),
                            element.firstChildElement(QStringLiteral("comment")).text(),
                            {}};
            if (element.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
                const QDomElement translation =
                    element.firstChildElement(QStringLiteral("translation"));
                for (QDomElement form =
                         translation.firstChildElement(QStringLiteral("numerusform"));
                     !form.isNull(); form = form.nextSiblingElement(QStringLiteral("numerusform")))
                    message.forms << form.text();
            }
            messages << message;
        }
    }
    return messages;
}

} // namespace EnglishCatalogue
