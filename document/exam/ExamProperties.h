// The exam properties a teacher confirms before an exam goes out, and the online check of the
// teacher's account.
#pragma once

#include "platform/SecretStore.h"

#include <QString>

class QWidget;
class TestPropertiesDialog;

struct ExamPropertyValues
{
    QString teacherToken;
    bool remember = false;
    bool showScores = false;
    bool allowSave = false;
    // The score server the teacher's account lives on, as entered; the exam
    // carries it, so that the students' scores go there.
    QString scoreHost;
};

// Shows the dialog until the teacher cancels (false) or the account is
// verified (true, the values updated). The token is replaced by the
// remembered one in every case. secrets keeps the remembered token; without
// one nothing is remembered.
bool EditExamProperties(QWidget *parent, const QString &title, ExamPropertyValues &values,
                        SecretStore *secrets);

// Checks the user name and password typed in the dialog with the score
// server entered there, unless they are the token's own pair on the server
// entered last; true with the token holding the verified pair. An empty or
// unreadable server is refused before anything is sent. Failures are shown.
bool VerifyTeacher(TestPropertiesDialog *dialog, QString &token);

// Where the desktop's keyring keeps the remembered teacher token.
SecretStore::Attributes TeacherTokenAttributes();
