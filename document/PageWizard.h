// What the page asks of the topic wizard that owns it.
#pragma once

// Declared here and implemented by the wizards, so that the page needs none of them.
class PageWizard
{
public:
    virtual ~PageWizard() = default;

    // Whether an explanation panel of the wizard is open; the page's lines
    // are then painted in the explanation colour.
    virtual bool ExplanationShown() = 0;
    // The inequality notation changed; the wizard writes its result anew.
    virtual void NotationChanged() = 0;
};
