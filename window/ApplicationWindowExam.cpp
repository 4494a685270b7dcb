// The main window's exam commands: generating and publishing an exam for students.
#include "window/ApplicationWindow.h"

#include "app/LanguageInfo.h"
#include "app/ProductIdentity.h"
#include "document/exam/CheckCorrectAnswers.h"
#include "document/exam/EnabledFeaturesDialog.h"
#include "document/exam/ExamProperties.h"
#include "document/exam/ExamPublisher.h"
#include "document/exam/PostMail.h"
#include "document/exam/QHttp_Proxy.h"
#include "document/exam/ScoreReport.h"
#include "document/exam/StudentFeatures.h"
#include "document/exam/TeacherToken.h"
#include "document/files/FileFilters.h"
#include "document/files/FileNames.h"
#include "platform/DesktopSecretStore.h"
#include "ui/MessageBox.h"
#include "window/ExamCommands.h"
#include "window/TabWidget.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace {

QString DialogTitle(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogTitle", text);
}

QString DialogMessage(const char *text)
{
    return QCoreApplication::translate("ApplicationDialogMessage", text);
}

// A workspace opened without pages its file holds makes a student exam
// without those problems, numbered as if they had never been there: the
// teacher hears which are missing first, and may stop. True to go on.
bool ConfirmMissingProblems(QWidget *parent, const QString &title, const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return true;
    MessageBox box(title,
                   DialogMessage("These problems were opened without those of their file that "
                                 "could not be read: %1. The student exam holds only the "
                                 "problems shown, numbered without the missing ones.")
                           .arg(leftOut.join(QStringLiteral(", "))) +
                       QStringLiteral("\n\n") + DialogMessage("Do you wish to continue?"),
                   QMessageBox::Warning, QMessageBox::Yes,
                   QMessageBox::No | QMessageBox::Default | QMessageBox::Escape, 0, parent);
    return box.Run() == QMessageBox::Yes;
}

} // namespace

SecretStore *ApplicationWindow::Secrets()
{
    if (!secretStore)
        secretStore = std::make_unique<DesktopSecretStore>();
    return secretStore.get();
}

bool ApplicationWindow::GenerateTest()
{
    if (File().workspaceKind != kProblemSetWorkspace &&
        File().workspaceKind != kTeacherExamWorkspace)
        return false;
    const QString title = DialogTitle("Generate Exam");
    if (!ConfirmMissingProblems(this, title, File().pagesLeftOut))
        return false;
    if (!CheckCorrectAnswers(this, title, tabWidget))
        return false;
    if (!examCommands.ConfirmProperties(title))
        return false;
    const QString name = AskSaveFileName(ExamFileFilter(), title, QString());
    if (name.isEmpty())
        return false;
    // A failed write has shown its own message and left the file that was
    // there as it was; the command did not succeed.
    return SaveExamFile(name);
}

bool ApplicationWindow::PublishTest()
{
    if (File().workspaceKind != kProblemSetWorkspace &&
        File().workspaceKind != kTeacherExamWorkspace)
        return false;
    const QString title = ExamPublisher::Title();
    if (!ConfirmMissingProblems(this, title, File().pagesLeftOut))
        return false;
    if (!CheckCorrectAnswers(this, title, tabWidget))
        return false;
    if (!examCommands.ConfirmProperties(title))
        return false;
    ExamPublisher publisher(this, Secrets());
    const ExamPublisher::Outcome outcome =
        publisher.Publish([this] { return WorkspaceDocument(true).toString(1); });
    return outcome != ExamPublisher::Outcome::Stopped;
}

void ApplicationWindow::TakeExam()
{
    if (Exam().teacher || File().workspaceKind == kStudentExamWorkspace)
        return;
    const QString name = AskOpenFileName(ExamFileFilter() + QStringLiteral(";;"),
                                         DialogTitle("Select an exam to take"), QString());
    if (!name.isEmpty())
        OpenFile(name, QString(), QString(), false);
}

// --- The score ----------------------------------------------------------------------

QString ApplicationWindow::ScoreText() const
{
    if (File().workspaceKind != kStudentExamWorkspace)
        return QString();
    return ::ScoreText(CountScore(tabWidget));
}

QString ApplicationWindow::ScoreSubject() const
{
    GradeReport report;
    report.examName = ExamName();
    report.studentId = Exam().studentId;
    report.score = ScoreText();
    return ::ScoreSubject(report);
}

QString ApplicationWindow::ScoreBody() const
{
    GradeReport report;
    report.teacherUser = TeacherTokenUser(Exam().teacherToken);
    report.examName = ExamName();
    report.fileName = WorkspaceBaseName();
    report.studentId = Exam().studentId;
    report.score = ScoreText();
    report.submitted = LanguageInfo(languageCode).FormatDateTime(QDateTime::currentDateTime());
    return ::ScoreBody(report);
}

void ApplicationWindow::sendScore()
{
    const QString title = DialogTitle("Send score");
    if (Exam().scoresSent) {
        MessageBox ask(title, DialogMessage("Already sent scores\nDo you want to resend?"),
                       QMessageBox::Question, QMessageBox::Yes | QMessageBox::Default,
                       QMessageBox::No | QMessageBox::Escape, 0, this);
        if (ask.Run() != QMessageBox::Yes)
            return;
    }
    if (!QHttp_Proxy::ScoreEndpoint(Exam().scoreHost).isValid()) {
        // An exam made before the teacher entered a score server names none:
        // nothing can be sent, and the student learns why.
        MessageBox::Warning(
            this, title,
            QCoreApplication::translate("ApplicationDialogMessage",
                                        "This exam does not say where scores go, so your score "
                                        "cannot be sent. Please ask your teacher for a new copy "
                                        "of the exam."));
        fileCommands.CallOffClosing();
        return;
    }
    const std::unique_ptr<PostMail> poster =
        PostMail::ForTeacher(Exam().teacherToken, Exam().scoreHost);
    poster->sendmail(ScoreSubject(), ScoreBody());
    if (poster->WaitInBox(this, title, DialogMessage("Sending scores to teacher"))) {
        ShowScoreSubmitted(title);
        return;
    }
    switch (poster->proxy()->state) {
    case QHttp_Proxy::UnknownUser:
    case QHttp_Proxy::WrongPassword:
        MessageBox::Warning(this, title, DialogMessage("Error: incorrect teacher data"));
        break;
    case QHttp_Proxy::TransferFailed:
    case QHttp_Proxy::OtherStatus:
        MessageBox::Warning(
            this, title, DialogMessage("Connection error: please check your internet connection"));
        break;
    default: // cancelled before any reply
        break;
    }
    // A close that started the sending does not go on.
    fileCommands.CallOffClosing();
}

void ApplicationWindow::ShowScoreSubmitted(const QString &title)
{
    examCommands.MarkScoreSent();
    // The exam file keeps the mark at once: a student who leaves without
    // saving his answers is still asked before he sends again.
    WriteScoreSentMark();
    // An exam that may be saved counts as changed as well, so that Save
    // keeps the mark with the answers and Close offers to.
    if (Exam().allowSave)
        fileCommands.MarkUnsaved();
    const QString text = Exam().showScores ? DialogMessage("Score: %1").arg(ScoreText())
                                           : DialogMessage("The score has been submitted.");
    MessageBox::Information(this, title, text);
    if (File().closing)
        FinishClose();
}

// --- The student feature file ---------------------------------------------------------

void ApplicationWindow::createEnabledFeatures()
{
    EnabledFeaturesDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString filter = QCoreApplication::translate("ApplicationWindow", "%1 Features",
                                                       "NOTE: %1 represents the program's name.")
                               .arg(ProgramName) +
                           QStringLiteral(" (*.qvf)");
    const QString name = AskSaveFileName(filter, DialogTitle("Save student features"),
                                         QStringLiteral("student.qvf"));
    if (name.isEmpty())
        return;
    if (!WriteStudentFeatureFile(name, dialog.Choice())) {
        MessageBox box(ProgramCaption,
                       DialogMessage("%1 was unable open file %2\nfor writing.")
                           .arg(ProgramName, FileNameFromPath(name)),
                       QMessageBox::Critical, QMessageBox::Ok | QMessageBox::Default, 0, 0,
                       nullptr);
        box.Run();
    }
}
