// The workspace document: the "workspace" root of worksheet, problem-set, template and exam files,
// and its attributes.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

// What the root of a problem set or exam carries besides its pages.
struct ExamProperties
{
    QString title;
    QString introduction;
    int defaultAnswers = -1;
    QString teacherToken; // the enciphered user name and password of the teacher
    bool showScores = false;
    bool allowSave = false;
    QString studentId;
    bool scoresSent = false;
    QString scoreHost; // the server the students' scores go to, as the teacher entered it
};

// The pages append their own elements; this class owns the root.
class WorkspaceDocument
{
public:
    // A document with the program's document type and no root yet.
    static QDomDocument Create();
    // Appends the root for a workspace of that kind (a WorkspaceKindCode);
    // forExam builds the inner document of an exam file. A null element for
    // any other kind.
    static QDomElement AppendRoot(QDomDocument &document, int kind, bool forExam,
                                  const ExamProperties &properties);
    static void SetCurrentPage(QDomElement &root, int index);

    // The kind a document of that "type" opens as for the audience.
    static int KindOf(const QString &type, bool teacher);
    // Students may not open problem sets and templates.
    static bool RefusedToStudent(const QString &type, bool teacher);
    // The properties the kind reads from the root: a student's exam its
    // account, id and switches, problem sets the default number of answers,
    // problem sets and exams title and introduction. studentIdMissing is set when a
    // student's exam holds no "student-id".
    static void ReadProperties(const QDomElement &root, int kind, ExamProperties &properties,
                               bool &studentIdMissing);
    // "currentPage"; 0 when absent or not a number.
    static int CurrentPage(const QDomElement &root);
};
