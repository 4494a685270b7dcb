// The six formula fonts: normal, script, symbol, letter-constant sizes.
#pragma once

#include <QFont>

#include <array>

// 0 "Arial" 14, 1 "Arial" 10 bold, 2 "Symbol" 14 bold, 3 "Symbol" 10,
// 4 "Times New Roman" 14 bold italic, 5 "Times New Roman" 10 italic.
class FontTable
{
public:
    static constexpr int Count = 6;

    FontTable(); // the default fonts
    QFont Entry(int index) const;
    void SetEntry(int index, const QFont &font);

private:
    std::array<QFont, Count> entries;
};
