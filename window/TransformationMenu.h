// The Transformation menu: named manipulations and conversions that the user applies to the current
// problem.
#pragma once

#include <functional>

class QMenu;

class TransformationMenu
{
public:
    enum Kind { Manipulation, Conversion };
    // Receives the kind and code of the chosen entry.
    using Handler = std::function<void(Kind kind, int code)>;

    // Adds the submenus and entries to menu, leaving out the groups whose
    // package switch ("transformation/radical", "/mixed", "/quadratic",
    // "/log", "/interval", "/system") is off. Every entry's object name is
    // the name of its command ("CombineTerms", "ToInterval").
    static void Fill(QMenu *menu, const Handler &handler);
};
