// Exam files changed in place for tests: the inner worksheet document edited and sealed again.
#pragma once

#include <QString>

#include <functional>

class QDomElement;

namespace TestSupport {

// The exam file name with its inner document changed by edit; false when the
// file does not read as an exam or cannot be written.
bool RewriteExam(const QString &name, const std::function<void(QDomElement &)> &edit);

} // namespace TestSupport
