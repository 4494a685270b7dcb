// The wizard catalogue: topic lookup by title or legacy number.
#include "wizard/WizardCatalogue.h"

WizardFactory *findWizardFactory(const QString &text)
{
    // No topic has been registered yet, so no title or number matches.
    Q_UNUSED(text);
    return nullptr;
}
