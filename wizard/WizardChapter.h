// One chapter of the wizard catalogue: a title and its factories in order.
#pragma once

#include "wizard/WizardFactory.h"

#include <QString>

#include <memory>
#include <vector>

class WizardChapter
{
public:
    QString title; // translated; null for the hidden chapter, which the chooser skips
    std::vector<std::unique_ptr<WizardFactory>> factories;
};
