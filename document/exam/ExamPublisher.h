// Publishing an exam for students: host dialog, login, remote file dialog and upload of the exam
// file.
#pragma once

#include "platform/SecretStore.h"

#include <QString>

#include <functional>

class QWidget;

// One run of the publishing sequence after the exam's properties are
// settled. The caller hands over how to write the workspace document of the
// exam; it is asked for only when the upload starts.
class ExamPublisher
{
public:
    enum class Outcome {
        Stopped,        // cancelled or refused before an upload started
        Published,      // the exam file is on the server under its name
        UploadFailed,   // the upload failed; the error box has been shown
        UploadCancelled // the user cancelled the upload; no exam file appeared
    };

    // secrets keeps the remembered password (not owned).
    ExamPublisher(QWidget *parent, SecretStore *secrets);

    // workspaceText: the workspace document written for an exam, serialised
    // with an indentation of one blank.
    Outcome Publish(const std::function<QString()> &workspaceText);

    // Certificates trusted besides the system's, for a server with its own.
    void SetExtraCertificates(const QString &file) { extraCertificates_ = file; }

    // "Publish Exam", the title of every dialog of the sequence.
    static QString Title();
    // How the keyring finds the password of an account.
    static SecretStore::Attributes PasswordAttributes(const QString &host, int port,
                                                      const QString &user);

private:
    QWidget *parent_;
    SecretStore *secrets_;
    QString extraCertificates_;
};
