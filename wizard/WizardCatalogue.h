// The wizard catalogue: topic lookup by title or legacy number.
#pragma once

#include <QString>

class WizardFactory;

// The factory whose untranslated or translated topic title equals text,
// else the factory of text read as a legacy topic number; null when
// neither matches.
WizardFactory *findWizardFactory(const QString &text);
