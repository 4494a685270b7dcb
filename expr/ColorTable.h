// The ten display colours of formulas, steps and explanations.
#pragma once

#include <QColor>

#include <array>

// Entries 0 to 3 colour the typed lines, 8 the highlight and explanation.
class ColorTable
{
public:
    static constexpr int Count = 10;

    ColorTable(); // the default colours
    QColor Entry(int index) const;
    void SetEntry(int index, const QColor &color);

private:
    std::array<QColor, Count> entries;
};
