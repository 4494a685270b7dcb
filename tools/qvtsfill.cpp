// Fills the unfinished entries of the English translation source with their own text.
//
// Usage: qvtsfill <Quelvar.en.ts>
// The program's texts are written in English, so the English translation is
// the source text itself; marking it finished makes the compiled file hold
// every text, which is what "English ships complete" means here.
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>

#include <cstdio>

namespace {

// Sets an element's only text child.
void SetText(QDomDocument &document, QDomElement &element, const QString &text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(text));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: qvtsfill <file.ts>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qvtsfill: cannot read %s\n", argv[1]);
        return 1;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line)) {
        std::fprintf(stderr, "qvtsfill: %s:%d: %s\n", argv[1], line, qPrintable(error));
        return 1;
    }
    file.close();

    int filled = 0;
    const QDomNodeList messages = document.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.count(); ++i) {
        QDomElement message = messages.at(i).toElement();
        QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
        if (translation.isNull() || translation.attribute(QStringLiteral("type")) != QLatin1String("unfinished"))
            continue;
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        translation.removeAttribute(QStringLiteral("type"));
        if (message.attribute(QStringLiteral("numerus")) == QLatin1String("yes")) {
            // English has a singular and a plural form.
            while (!translation.firstChild().isNull())
                translation.removeChild(translation.firstChild());
            for (int form = 0; form < 2; ++form) {
                QDomElement numerus = document.createElement(QStringLiteral("numerusform"));
                SetText(document, numerus, source);
                translation.appendChild(numerus);
            }
        } else {
            SetText(document, translation, source);
        }
        ++filled;
    }

    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "qvtsfill: cannot write %s\n", argv[1]);
        return 1;
    }
    file.write(document.toByteArray(4));
    std::printf("qvtsfill: %d entries filled\n", filled);
    return 0;
}
