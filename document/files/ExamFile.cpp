// The exam file (".qve"): an "exam" root holding the enciphered workspace document of an exam.
#include "document/files/ExamFile.h"

#include "app/EncryptedBlob.h"
#include "document/files/DocumentType.h"
#include "document/files/GuardedXml.h"

#include <QCoreApplication>

#include <QDomCDATASection>
#include <QDomElement>
#include <QDomImplementation>

QDomDocument ExamFile::Document(const QString &workspaceText)
{
    QDomImplementation implementation;
    QDomDocument document(
        implementation.createDocumentType(DocumentTypeName(), QString(), QString()));
    QDomElement exam = document.createElement(QStringLiteral("exam"));
    document.appendChild(exam);
    // The hexadecimal text holds no "]]>", so it is always a valid section.
    exam.appendChild(document.createCDATASection(EncryptString(workspaceText)));
    return document;
}

QByteArray ExamFile::Bytes(const QDomDocument &examDocument)
{
    return examDocument.toByteArray(1);
}

QDomDocument ExamFile::WorkspaceDocument(const QDomElement &exam, QString *why)
{
    const QDomNode first = exam.firstChild();
    if (!first.isCDATASection())
        return QDomDocument();
    const QString text = DecryptString(first.toCDATASection().data());
    QDomDocument workspace;
    // An altered text deciphers to nothing, which does not parse either.
    QString reason;
    const GuardedXml::Outcome read = GuardedXml::Parse(workspace, text, &reason);
    if (text.isEmpty() || read != GuardedXml::Outcome::Parsed) {
        if (why)
            *why = read == GuardedXml::Outcome::TooDeep
                       ? reason
                       : QCoreApplication::translate("ApplicationDialogMessage",
                                                     "The exam cannot be deciphered: the file is "
                                                     "damaged or was altered.");
        return QDomDocument();
    }
    return workspace;
}
