// The six formula fonts: normal, script, symbol, letter-constant sizes.
#include "expr/FontTable.h"

namespace {
QFont MakeFont(const char *family, int pointSize, int weight, bool italic)
{
    QFont font(QString::fromLatin1(family), pointSize);
    // A negative weight, as entries 0 and 3 pass, leaves the weight the constructor gave.
    if (weight >= 0)
        font.setWeight(weight);
    font.setItalic(italic);
    return font;
}
} // namespace

// List position is the index Entry and SetEntry take, so reordering these changes what each index
// means.
FontTable::FontTable()
    : entries{{
          MakeFont("Arial", 14, -1, false),
          MakeFont("Arial", 10, QFont::Bold, false),
          MakeFont("Symbol", 14, QFont::Bold, false),
          MakeFont("Symbol", 10, -1, false),
          MakeFont("Times New Roman", 14, QFont::Bold, true),
          MakeFont("Times New Roman", 10, QFont::Normal, true),
      }}
{
}

QFont FontTable::Entry(int index) const
{
    // at() throws std::out_of_range outside 0 to 5; a negative index converts to a huge unsigned
    // one and throws too.
    return entries.at(index);
}

void FontTable::SetEntry(int index, const QFont &font)
{
    entries.at(index) = font;
}
