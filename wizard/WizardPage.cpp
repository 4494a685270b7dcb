// Worksheet pages made for a topic wizard.
#include "wizard/WizardPage.h"

#include "document/Paper.h"
#include "wizard/WizardFactory.h"
#include "wizard/WizardObject.h"

// The wizard's constructor needs the page and its problem, so Paper receives a callback that makes
// the wizard from both, not a finished wizard.
Paper *PaperForWizard(WizardFactory *factory, QWidget *parent, PageWindow *window)
{
    return new Paper(
        parent, window,
        [factory](Paper *page, Data *problem) -> PageWizard * {
            // Without a factory the page is handed a null wizard.
            return factory ? factory->create(page, problem) : nullptr;
        },
        true);
}

Paper *PaperForWizardData(WizardFactory *factory, WizardData *data, QWidget *parent,
                          PageWindow *window)
{
    return new Paper(
        parent, window,
        [factory, data](Paper *page, Data *problem) -> PageWizard * {
            // The lambda captures bare pointers, so factory and data must still be alive whenever
            // the page runs it.
            return factory ? factory->createWithData(data, page, problem) : nullptr;
        },
        false);
}
