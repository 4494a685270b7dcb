// Fills the unfinished entries of the English translation source with their own text.
//
// Usage: qvtsfill <Quelvar.en.ts>
// The program's texts are written in English, so the English translation is
// the source text itself; marking it finished makes the compiled file hold
// every text, which is what "English ships complete" means here. A counted
// text ("%n terms") is written in the plural; its singular form is made
// from it ("%n term"), so that a count of 1 reads as English.
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

// Sets an element's only text child.
void SetText(QDomDocument &document, QDomElement &element, const QString &text)
{
    while (!element.firstChild().isNull())
        element.removeChild(element.firstChild());
    element.appendChild(document.createTextNode(text));
}

// One word of a text outside its markup: where it starts and how long it is.
struct Word
{
    int at;
    int length;
};

// The words of text from position from on (forward) or before it
// (backward, nearest first); markup between angle brackets is no text.
QList<Word> WordsOf(const QString &text, int from, bool forward)
{
    static const QRegularExpression kToken(QStringLiteral("<[^>]*>|[A-Za-z][A-Za-z-]*"));
    QList<Word> words;
    auto it = kToken.globalMatch(forward ? text.mid(from) : text.left(from));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured().startsWith(QLatin1Char('<')))
            continue;
        const Word word{match.capturedStart() + (forward ? from : 0), match.capturedLength()};
        if (forward)
            words.append(word);
        else
            words.prepend(word);
    }
    return words;
}

// The singular of a counted English text written in the plural: the first
// plural noun after the count loses its s, a verb that agrees with it or
// with the count takes the singular, and a "These" or "are" before the
// count follows ("There are %n groups" → "There is %n group").
QString SingularForm(const QString &plural)
{
    const int count = plural.indexOf(QLatin1String("%n"));
    if (count < 0)
        return plural;
    QString text = plural;
    static const QStringList kNotNouns{QStringLiteral("is"),  QStringLiteral("as"),
                                       QStringLiteral("its"), QStringLiteral("this"),
                                       QStringLiteral("was"), QStringLiteral("has")};
    static const QHash<QString, QString> kVerbsAfter{
        {QStringLiteral("are"), QStringLiteral("is")},
        {QStringLiteral("were"), QStringLiteral("was")},
        {QStringLiteral("have"), QStringLiteral("has")},
        {QStringLiteral("contain"), QStringLiteral("contains")},
        {QStringLiteral("determine"), QStringLiteral("determines")}};
    static const QHash<QString, QString> kWordsBefore{
        {QStringLiteral("are"), QStringLiteral("is")},
        {QStringLiteral("were"), QStringLiteral("was")},
        {QStringLiteral("These"), QStringLiteral("This")},
        {QStringLiteral("these"), QStringLiteral("this")}};

    // The words after the count first, so that the positions before it hold.
    const QList<Word> after = WordsOf(text, count + 2, true);
    for (int i = 0; i < after.size() && i < 3; ++i) {
        const QString word = text.mid(after[i].at, after[i].length);
        if (!word.endsWith(QLatin1Char('s')) || word.endsWith(QLatin1String("ss")) ||
            kNotNouns.contains(word))
            continue;
        if (i + 1 < after.size()) {
            const Word verb = after[i + 1];
            const QString next = text.mid(verb.at, verb.length);
            if (kVerbsAfter.contains(next))
                text.replace(verb.at, verb.length, kVerbsAfter.value(next));
        }
        text.remove(after[i].at + after[i].length - 1, 1);
        break;
    }
    const QList<Word> before = WordsOf(text, count, false);
    if (!before.isEmpty()) {
        const QString word = text.mid(before.first().at, before.first().length);
        if (kWordsBefore.contains(word))
            text.replace(before.first().at, before.first().length, kWordsBefore.value(word));
    }
    return text;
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
        if (translation.isNull())
            continue;
        const QString source = message.firstChildElement(QStringLiteral("source")).text();
        const bool numerus = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
        const bool unfinished =
            translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished");
        // A counted text filled before with its plural in both forms gets
        // its singular as well.
        const QDomElement firstForm = translation.firstChildElement(QStringLiteral("numerusform"));
        const bool pluralOnly = numerus && !firstForm.isNull() && firstForm.text() == source &&
                                SingularForm(source) != source;
        if (!unfinished && !pluralOnly)
            continue;
        translation.removeAttribute(QStringLiteral("type"));
        if (numerus) {
            // English has a singular and a plural form, in this order.
            while (!translation.firstChild().isNull())
                translation.removeChild(translation.firstChild());
            for (const QString &form : {SingularForm(source), source}) {
                QDomElement element = document.createElement(QStringLiteral("numerusform"));
                SetText(document, element, form);
                translation.appendChild(element);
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
