// Bounds on the work a workspace document from outside may ask of the program: pages, saved lines,
// replayed steps and answers.
#include "document/files/DocumentLimits.h"

#include <QCoreApplication>

namespace {

// A number as the reader takes it; what is no number of steps replays the
// commands it names, one for each letter.
qint64 CountOf(const QDomElement &element)
{
    bool number = false;
    const qint64 value = element.text().trimmed().toLongLong(&number);
    if (!number || value < 0)
        return element.attribute(QStringLiteral("steps")).size();
    return value;
}

// The elements the window makes a tab of.
bool IsPageElement(const QDomElement &element)
{
    const QString tag = element.tagName();
    return tag == QLatin1String("Problem") || tag == QLatin1String("wizard") ||
           tag == QLatin1String("EProblem") || tag == QLatin1String("ProblemTemplate");
}

// The page's name as its tab would show it: its own, or the tab's "Problem"
// and its number among the pages.
QString PageName(const QDomElement &page, int number)
{
    const QString name = page.firstChildElement(QStringLiteral("name")).text();
    if (!name.isEmpty())
        return name;
    return QCoreApplication::translate("TabWidget", "Problem") + QLatin1Char(' ') +
           QString::number(number);
}

} // namespace

QString DocumentLimits::Check(const QDomElement &root)
{
    bool number = false;
    const qint64 defaultAnswers =
        root.attribute(QStringLiteral("defaultAnswers")).toLongLong(&number);
    if (number && defaultAnswers > kMaxAnswers)
        return QCoreApplication::translate(
                   "ApplicationDialogMessage",
                   "It asks for %1 answers per problem; at most %2 are possible.")
            .arg(defaultAnswers)
            .arg(kMaxAnswers);
    int pages = 0;
    int pageNumber = 0; // of the page among the tabs
    qint64 documentSteps = 0;
    for (QDomElement page = root.firstChildElement(); !page.isNull();
         page = page.nextSiblingElement()) {
        if (IsPageElement(page))
            ++pageNumber;
        if (++pages > kMaxPages)
            return QCoreApplication::translate("ApplicationDialogMessage",
                                               "It holds more than %1 pages.")
                .arg(kMaxPages);
        qint64 pageSteps = 0;
        int answers = 0;
        int graphAnswers = 0;
        for (QDomElement child = page.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            if (child.tagName() == QLatin1String("count")) {
                pageSteps += CountOf(child);
            } else if (child.tagName() == QLatin1String("node")) {
                ++pageSteps;
                // An exam problem's nodes after its question are its answers
                // and their graphs.
                if (page.tagName() == QLatin1String("EProblem") && pageSteps > 1) {
                    if (child.attribute(QStringLiteral("graph")) == QLatin1String("1"))
                        ++graphAnswers;
                    else
                        ++answers;
                }
            }
            if (pageSteps > kMaxPageSteps)
                return QCoreApplication::translate(
                           "ApplicationDialogMessage",
                           "Its page '%1' asks for more than %2 lines and steps.")
                    .arg(PageName(page, pageNumber))
                    .arg(kMaxPageSteps);
        }
        if (answers > kMaxAnswers || graphAnswers > kMaxAnswers)
            return QCoreApplication::translate("ApplicationDialogMessage",
                                               "Its problem '%1' has more than %2 answers.")
                .arg(PageName(page, pageNumber))
                .arg(kMaxAnswers);
        documentSteps += pageSteps;
        if (documentSteps > kMaxDocumentSteps)
            return QCoreApplication::translate("ApplicationDialogMessage",
                                               "It asks for more than %1 lines and steps in all.")
                .arg(kMaxDocumentSteps);
    }
    return QString();
}
