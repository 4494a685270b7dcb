// The ten display colours of formulas, steps and explanations.
#include "expr/ColorTable.h"

ColorTable::ColorTable()
    : entries{{
          QColor(0, 0, 0),       // normal font
          QColor(0, 0, 209),     // operator font
          QColor(209, 0, 0),     // current editable step
          QColor(0, 209, 0),     // correct edited step
          QColor(240, 250, 250), // focused step background
          QColor(219, 255, 193), // explanation window
          QColor(130, 195, 97),  // explanation shadow
          QColor(187, 213, 227), // explanation arrows
          QColor(95, 108, 170),  // explanation selection
          QColor(255, 255, 185), // definition window
      }}
{
}

QColor ColorTable::Entry(int index) const
{
    return entries.at(index);
}

void ColorTable::SetEntry(int index, const QColor &color)
{
    entries.at(index) = color;
}
