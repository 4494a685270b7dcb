// Every problem of an exam being made must have its correct answer chosen.
#include "document/exam/CheckCorrectAnswers.h"

#include "document/exam/ProblemPaper.h"
#include "document/exam/TestAnswerTable.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QTabWidget>

bool CheckCorrectAnswers(QWidget *parent, const QString &title, QTabWidget *tabs)
{
    if (!tabs)
        return true;
    for (int i = 1; i < tabs->count(); ++i) {
        auto *page = qobject_cast<ProblemPaper *>(tabs->widget(i));
        if (!page || !page->editable || !page->answerTable)
            continue;
        if (page->answerTable->CheckedAnswer() >= 0)
            continue;
        // A problem the teacher did not name goes by its tab's title, as he
        // sees it.
        QString name = page->WorksheetName();
        if (name.isEmpty())
            name = tabs->tabText(i).replace(QStringLiteral("&&"), QStringLiteral("&"));
        MessageBox::Warning(parent, title,
                            QCoreApplication::translate(
                                "ProblemPaper", "Please choose the correct answer for '%1'.")
                                .arg(name));
        tabs->setCurrentIndex(i);
        return false;
    }
    return true;
}
