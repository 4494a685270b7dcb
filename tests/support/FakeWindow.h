// A stand-in for the main window as lines see it: the fonts and colours of a fresh window, and the
// edit actions.
#pragma once

#include "expr/ColorTable.h"
#include "expr/EditActions.h"
#include "expr/FontTable.h"
#include "expr/LineStyle.h"

class FakeWindow : public LineStyle
{
public:
    QFont Font(int index) const override;
    QColor ColorEntry(int index) const override;
    void UpdateSelectionActions(bool hasSelection, bool wholeSelection) override;

    void SetFont(const QFont &font) { fonts.SetEntry(0, font); }
    void SetColor(int index, const QColor &color) { colours.SetEntry(index, color); }

    FontTable fonts;
    ColorTable colours;
    EditActions editActions;
};
