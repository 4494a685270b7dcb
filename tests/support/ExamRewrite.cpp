// Exam files changed in place for tests.
#include "support/ExamRewrite.h"

#include "document/files/ExamFile.h"

#include <QDomDocument>
#include <QFile>

namespace TestSupport {

// Unwraps the exam's inner document, lets the callback change its root element in place, then
// wraps the result again and writes it under the same name.
bool RewriteExam(const QString &name, const std::function<void(QDomElement &)> &edit)
{
    QFile file(name);
    QDomDocument outer;
    if (!file.open(QIODevice::ReadOnly) || !outer.setContent(file.readAll()))
        return false;
    file.close();
    QDomDocument inner = ExamFile::WorkspaceDocument(outer.documentElement());
    if (inner.isNull())
        return false;
    QDomElement root = inner.documentElement();
    edit(root);
    // Truncation waits until reading, unwrapping and editing are done, so an unreadable exam keeps
    // its bytes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(ExamFile::Bytes(ExamFile::Document(inner.toString(1))));
    return true;
}

} // namespace TestSupport
