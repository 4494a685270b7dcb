// Where a line takes its fonts and colours from, and whom it tells about its selection.
#pragma once

#include <QColor>
#include <QFont>

// Declared here and implemented by the main window. Lines of explanations
// and wizards have a style but no page; a line without a style is never
// drawn and measures with the fonts a new main window starts with.
class LineStyle
{
public:
    virtual ~LineStyle() = default;

    // Entries of the formula font table and of the display colour table.
    virtual QFont Font(int index) const = 0;
    virtual QColor ColorEntry(int index) const = 0;
    // Switches the edit actions between selection state (true, true) and
    // insertion state (false, false); (true, false) only switches Cut and
    // Copy off; (false, true) changes nothing.
    virtual void UpdateSelectionActions(bool hasSelection, bool wholeSelection) = 0;
};
