// The workspace document: the "workspace" root of worksheet, problem-set, template and exam files,
// and its attributes.
#include "document/files/WorkspaceDocument.h"

#include "document/WorkspaceKinds.h"
#include "document/files/DocumentLimits.h"
#include "document/files/DocumentType.h"

#include <QDomImplementation>

namespace {

// Writes and reads the root element of a workspace document. For writing, Create gives a document
// without a root, AppendRoot adds one with the attributes of its kind, and SetCurrentPage can be
// applied to it afterwards. For reading, Read weighs the limits, turns "type" into a kind for the
// audience, may refuse a student, and then gathers properties, pages and the current page. The
// class holds no state, so both directions have to agree on attribute names and on the "true" and
// "false" spelling.
QString BoolText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// The text must be exactly "true", as BoolText writes it. An absent attribute, "1" or "True" gives
// false, so a missing switch counts as off.
bool ReadBool(const QDomElement &root, const QString &name)
{
    return root.attribute(name) == QLatin1String("true");
}

} // namespace

QDomDocument WorkspaceDocument::Create()
{
    QDomImplementation implementation;
    return QDomDocument(
        implementation.createDocumentType(DocumentTypeName(), QString(), QString()));
}

QDomElement WorkspaceDocument::AppendRoot(QDomDocument &document, int kind, bool forExam,
                                          const ExamProperties &properties)
{
    // A kind out of range returns before the document is touched, so a caller that gets the null
    // element still has a document without a root.
    if (kind < kWorksheetWorkspace || kind > kTeacherExamWorkspace)
        return QDomElement();
    QDomElement root = document.createElement(QStringLiteral("workspace"));
    document.appendChild(root);
    switch (kind) {
    case kWorksheetWorkspace: // worksheets: no attribute
        break;
    case kTemplateWorkspace: // a template
        root.setAttribute(QStringLiteral("type"), QStringLiteral("template"));
        break;
    case kStudentExamWorkspace: // a student's exam keeps who took it and whether the score went out
        // An empty id is left out rather than written empty: ReadProperties goes by the absence of
        // the attribute, so such a root reads back with studentIdMissing set.
        if (!properties.studentId.isEmpty())
            root.setAttribute(QStringLiteral("student-id"), properties.studentId);
        root.setAttribute(QStringLiteral("scoresSent"), BoolText(properties.scoresSent));
        // A student's exam goes on to the attributes it shares with the other two kinds. Stopping
        // here would leave the root without "type", and KindOf would take it for a worksheet.
        Q_FALLTHROUGH();
    case kProblemSetWorkspace:
    case kTeacherExamWorkspace:
        if (forExam) {
            root.setAttribute(QStringLiteral("type"), QStringLiteral("exam"));
            root.setAttribute(QStringLiteral("username"), properties.teacherToken);
            root.setAttribute(QStringLiteral("showScores"), BoolText(properties.showScores));
            root.setAttribute(QStringLiteral("allowSave"), BoolText(properties.allowSave));
            // Where the students' scores go.
            if (!properties.scoreHost.isEmpty())
                root.setAttribute(QStringLiteral("scoreHost"), properties.scoreHost);
        } else {
            root.setAttribute(QStringLiteral("type"), QStringLiteral("problems"));
            root.setAttribute(QStringLiteral("defaultAnswers"), properties.defaultAnswers);
        }
        if (!properties.title.isEmpty())
            root.setAttribute(QStringLiteral("title"), properties.title);
        if (!properties.introduction.isEmpty())
            root.setAttribute(QStringLiteral("introduction"), properties.introduction);
        if (properties.defaultAnswers >= 0)
            root.setAttribute(QStringLiteral("defaultAnswers"), properties.defaultAnswers);
        break;
    }
    return root;
}

void WorkspaceDocument::SetCurrentPage(QDomElement &root, int index)
{
    root.setAttribute(QStringLiteral("currentPage"), index);
}

WorkspaceContents WorkspaceDocument::Read(const QDomElement &root, bool teacher)
{
    WorkspaceContents contents;
    // What a document asks for is weighed before anything is built for it.
    contents.why = DocumentLimits::Check(root);
    if (!contents.why.isEmpty()) {
        contents.refusal = WorkspaceContents::Refusal::BeyondLimits;
        return contents;
    }
    contents.type = root.attribute(QStringLiteral("type"));
    // KindOf answers with the worksheet kind for a student's "problems" or "template", so the
    // refusal below has to go by the type. A document refused there keeps its type and kind, but
    // gets no properties or pages.
    contents.kind = KindOf(contents.type, teacher);
    if (RefusedToStudent(contents.type, teacher)) {
        contents.refusal = WorkspaceContents::Refusal::NotForStudents;
        return contents;
    }
    ReadProperties(root, contents.kind, contents.properties, contents.studentIdMissing);
    contents.pages = ReadPages(root, contents.kind);
    contents.currentPage = CurrentPage(root);
    return contents;
}

// A child that ReadPage turns down takes no place in the result, so an index into the pages can
// differ from the element's position under the root.
std::vector<WorkspacePage> WorkspaceDocument::ReadPages(const QDomElement &root, int kind)
{
    std::vector<WorkspacePage> pages;
    for (QDomElement element = root.firstChildElement(); !element.isNull();
         element = element.nextSiblingElement()) {
        WorkspacePage page;
        if (ReadPage(element, kind, page))
            pages.push_back(page);
    }
    return pages;
}

bool WorkspaceDocument::ReadPage(const QDomElement &element, int kind, WorkspacePage &page)
{
    const QString tag = element.tagName();
    // Set before the tag is judged, so page is changed even when the answer is false; ReadPages
    // drops the page in that case.
    page.element = element;
    if (tag == QLatin1String("Problem")) {
        page.kind = WorkspacePage::Kind::Worksheet;
    } else if (tag == QLatin1String("EProblem") && kind >= kProblemSetWorkspace &&
               kind <= kTeacherExamWorkspace) {
        page.kind = WorkspacePage::Kind::ExamProblem;
    } else if (tag == QLatin1String("ProblemTemplate") && kind == kTemplateWorkspace) {
        page.kind = WorkspacePage::Kind::Template;
    } else if (tag == QLatin1String("wizard")) {
        page.kind = WorkspacePage::Kind::Wizard;
        page.wizardType = element.attribute(QStringLiteral("type"));
        page.wizardName =
            element.elementsByTagName(QStringLiteral("name")).item(0).toElement().text();
    } else {
        return false;
    }
    return true;
}

// An absent or unknown type ends as a worksheet, which matches AppendRoot writing no type for
// worksheets. "exam" opens as a different kind for each audience.
int WorkspaceDocument::KindOf(const QString &type, bool teacher)
{
    if (teacher && type == QLatin1String("problems"))
        return kProblemSetWorkspace;
    if (!teacher && type == QLatin1String("exam"))
        return kStudentExamWorkspace;
    if (teacher && type == QLatin1String("exam"))
        return kTeacherExamWorkspace;
    if (teacher && type == QLatin1String("template"))
        return kTemplateWorkspace;
    return kWorksheetWorkspace;
}

bool WorkspaceDocument::RefusedToStudent(const QString &type, bool teacher)
{
    return !teacher && (type == QLatin1String("problems") || type == QLatin1String("template"));
}

void WorkspaceDocument::ReadProperties(const QDomElement &root, int kind,
                                       ExamProperties &properties, bool &studentIdMissing)
{
    studentIdMissing = false;
    if (kind == kStudentExamWorkspace) {
        properties.teacherToken = root.attribute(QStringLiteral("username"));
        studentIdMissing = !root.hasAttribute(QStringLiteral("student-id"));
        properties.studentId = root.attribute(QStringLiteral("student-id"));
        properties.showScores = ReadBool(root, QStringLiteral("showScores"));
        properties.allowSave = ReadBool(root, QStringLiteral("allowSave"));
        properties.scoresSent = ReadBool(root, QStringLiteral("scoresSent"));
        properties.scoreHost = root.attribute(QStringLiteral("scoreHost"));
    }
    if (kind == kProblemSetWorkspace) {
        bool number = false;
        const int answers = root.attribute(QStringLiteral("defaultAnswers")).toInt(&number);
        // "12" gives 12; an absent attribute or a text such as "x" does not convert and gives -1.
        properties.defaultAnswers = number ? answers : -1;
    }
    // This test rests on the numeric order of the kind codes: a new code placed between the two
    // ends would read these attributes too.
    if (kind >= kProblemSetWorkspace && kind <= kTeacherExamWorkspace) {
        properties.title = root.attribute(QStringLiteral("title"));
        properties.introduction = root.attribute(QStringLiteral("introduction"));
    }
}

int WorkspaceDocument::CurrentPage(const QDomElement &root)
{
    bool number = false;
    // The index is returned as written, without a comparison with the number of pages: "-2" gives
    // -2.
    const int index = root.attribute(QStringLiteral("currentPage")).toInt(&number);
    return number ? index : 0;
}
