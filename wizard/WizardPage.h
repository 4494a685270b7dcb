// Worksheet pages made for a topic wizard.
#pragma once

class PageWindow;
class Paper;
class QWidget;
class WizardData;
class WizardFactory;

// A page with a new, empty wizard of the factory's topic; the window's
// solve actions go on.
Paper *PaperForWizard(WizardFactory *factory, QWidget *parent, PageWindow *window);
// A page whose wizard starts from the inputs of a related worksheet; the
// wizard takes data over.
Paper *PaperForWizardData(WizardFactory *factory, WizardData *data, QWidget *parent,
                          PageWindow *window);
