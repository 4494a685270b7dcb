// The messages of the English translation source, which every language's file is made from.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace EnglishCatalogue {

// One message of resources/translations/Quelvar.en.ts.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QStringList forms; // a counted message's forms, singular first; empty otherwise
};

// Every message, in the file's order; empty when the file cannot be read.
QList<Message> Messages();

} // namespace EnglishCatalogue
