// The glossary's translation context; here the acronyms that explanation texts share.
#pragma once

#include <QCoreApplication>
#include <QString>

class DefinitionTexts
{
    Q_DECLARE_TR_FUNCTIONS(DefinitionTexts)

public:
    DefinitionTexts() = delete;

    // The translated acronyms of the least common denominator and multiple.
    static QString LcdAcronym();
    static QString LcmAcronym();
};
