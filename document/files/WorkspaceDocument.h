// The workspace document: the "workspace" root of worksheet, problem-set, template and exam files,
// and its attributes.
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

#include <vector>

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

// One page element of a workspace document, for the window to make its page
// of; the page reads its element itself.
struct WorkspacePage
{
    enum class Kind {
        Worksheet,   // "Problem"
        Wizard,      // "wizard"
        ExamProblem, // "EProblem", in problem sets and exams
        Template,    // "ProblemTemplate", in templates
    };
    Kind kind = Kind::Worksheet;
    QDomElement element;
    // A wizard's page: its "type" (the untranslated topic title or a legacy
    // topic number) and the worksheet's name as written, for a message about
    // a topic this program does not know.
    QString wizardType;
    QString wizardName;
};

// What a workspace document holds, read before anything is built for it.
struct WorkspaceContents
{
    enum class Refusal {
        None,
        BeyondLimits,   // the document asks for more than DocumentLimits allow
        NotForStudents, // a problem set or template opened by a student
    };
    Refusal refusal = Refusal::None;
    QString why;  // BeyondLimits: the bound the document passes, for the user
    QString type; // "type", empty when absent
    int kind = 0; // the WorkspaceKindCode it opens as for the audience
    ExamProperties properties;
    bool studentIdMissing = false; // a student's exam holds no "student-id"
    int currentPage = 0;
    // The page elements the kind has pages for, in tab order (the exam title
    // page of problem sets and exams is no element).
    std::vector<WorkspacePage> pages;
};

// The pages append their own elements; this class owns the root.
class WorkspaceDocument
{
public:
    // The document whose root element is given, for the audience (teacher or
    // student). A refused document is read no further than its refusal.
    static WorkspaceContents Read(const QDomElement &root, bool teacher);
    // The page elements a workspace of that kind makes pages of; elements of
    // other tags are passed over.
    static std::vector<WorkspacePage> ReadPages(const QDomElement &root, int kind);
    // False for an element the kind makes no page of.
    static bool ReadPage(const QDomElement &element, int kind, WorkspacePage &page);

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
