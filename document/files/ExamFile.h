// The exam file (".qve"): an "exam" root holding the enciphered workspace document of an exam.
#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

class QDomElement;

class ExamFile
{
public:
    // The exam document of a workspace document already written for an exam
    // and serialised with an indentation of one blank, DOCTYPE line included.
    static QDomDocument Document(const QString &workspaceText);
    // The bytes of a file or upload: UTF-8 text indented by one blank a level.
    static QByteArray Bytes(const QDomDocument &examDocument);
    // The workspace document inside an exam root, or a null document when the
    // first child is no CDATA section or its text does not decipher or parse.
    // why: the reason for a document that is refused for its nesting.
    static QDomDocument WorkspaceDocument(const QDomElement &exam, QString *why = nullptr);
};
