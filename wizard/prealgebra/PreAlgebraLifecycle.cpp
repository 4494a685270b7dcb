// What the pre-algebra and unit-conversion wizards share in their life on the page.
#include "wizard/prealgebra/PreAlgebraLifecycle.h"

#include "document/PageWizard.h"
#include "document/Paper.h"
#include "expr/Data.h"
#include "wizard/WizardObject.h"

#include <QDomElement>

namespace PreAlgebraLifecycle {

bool DropSolutionIfAgreed(WizardObject *wizard, int question)
{
    if (wizard->problem->LastIndex() < 0)
        return true;
    if (!Paper::AskYesNo(wizard->page, question))
        return false;
    wizard->ClearSolution();
    wizard->SetSolved(false);
    return true;
}

int SavedLines(const QDomElement &element)
{
    bool number = false;
    const int count = element.firstChildElement(QStringLiteral("count")).text().toInt(&number);
    if (!number || count < 0)
        return -1;
    return qMin(count, int(PageWizard::kMaxSolutionSteps));
}

void SolveOrReplay(WizardObject *wizard, int savedLines, const std::function<void()> &solve)
{
    Data *problem = wizard->problem;
    // The page replays by Solve or by Graph, as the file's mode says.
    const bool replaying = wizard->page && wizard->page->IsBusy() && savedLines >= 0;
    if (!replaying) {
        solve();
        return;
    }
    if (problem->LastIndex() + 1 >= savedLines)
        return;
    solve();
    if (problem->LastIndex() + 1 > savedLines) {
        problem->RemoveLinesFrom(savedLines);
        problem->SetCurrentIndex(problem->LastIndex());
    }
}

} // namespace PreAlgebraLifecycle
