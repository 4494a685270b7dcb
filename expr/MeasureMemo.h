// What a text box last measured, by font and text, so that measuring a line again asks the fonts
// only about what changed.
#pragma once

#include "expr/SizeRecord.h"

#include <QFont>
#include <QString>

// Every key measures the whole line again, and all but a few of its boxes
// have the font and text they had: a box remembers what it measured last and
// gives the same size back without building its drawing font and metrics.
// Two kinds of measuring per box (an operator measures its sign full-size
// and compact) each keep their own answer.
class MeasureMemo
{
public:
    // Puts the kept size for the font and text of the kind into size; false
    // when the box last measured something else.
    bool Recall(int kind, const QFont &font, const QString &text, SizeRecord &size) const
    {
        const Kept &kept = kinds[kind];
        if (!kept.valid || kept.text != text || kept.font != font)
            return false;
        size.width = kept.width;
        size.ascent = kept.ascent;
        size.descent = kept.descent;
        return true;
    }

    void Keep(int kind, const QFont &font, const QString &text, const SizeRecord &size)
    {
        Kept &kept = kinds[kind];
        kept.font = font;
        kept.text = text;
        kept.width = size.width;
        kept.ascent = size.ascent;
        kept.descent = size.descent;
        kept.valid = true;
    }

private:
    struct Kept
    {
        QFont font;
        QString text;
        int width = 0;
        int ascent = 0;
        int descent = 0;
        bool valid = false;
    };
    Kept kinds[2];
};
