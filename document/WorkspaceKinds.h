// The kinds of workspace a window opens, as its workspace field and its document reader name them.
#pragma once

enum WorkspaceKindCode : int {
    kWorksheetWorkspace = 0,
    kTemplateWorkspace = 1,
    kProblemSetWorkspace = 2,
    kStudentExamWorkspace = 3, // an exam taken by a student
    kTeacherExamWorkspace = 4, // an exam opened by a teacher
};
