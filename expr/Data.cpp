// The model of one problem: its lines, the current line and the step state.
#include "expr/Data.h"

#include "app/PackageValues.h"
#include "expr/Tree_Object.h"

Data::Data(LineHost *host) : host(host) {}

Data::~Data() = default;

void Data::AppendLine(Tree_Object *line, bool makeCurrent)
{
    lines.emplace_back(line);
    if (makeCurrent)
        SetCurrentIndex(static_cast<int>(lines.size()) - 1);
}

int Data::IndexOfLine(const Tree_Object *line) const
{
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].get() == line)
            return static_cast<int>(i);
    }
    return -1;
}

void Data::SetCurrentIndex(int index)
{
    currentIndex = index;
}

Tree_Object *Data::CurrentLine() const
{
    if (currentIndex < 0 || currentIndex >= static_cast<int>(lines.size()))
        return nullptr;
    return lines[currentIndex].get();
}

bool Data::UsesIntervalNotation() const
{
    return intervalNotation && PackageValues()[QStringLiteral("settings/inequality")].toBool();
}
