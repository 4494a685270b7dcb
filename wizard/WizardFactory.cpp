// What makes the wizard of one catalogue entry.
#include "wizard/WizardFactory.h"

WizardFactory::WizardFactory(WizardType topic) : wizardTopic(topic) {}

WizardFactory::~WizardFactory() = default;
