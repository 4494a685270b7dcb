// What the form of one circle, ellipse or parabola topic is: its labels, its boxes, its printed
// form and the names its values are saved under.
#pragma once

#include <vector>

// A text of a form and its translator comment, as QT_TRANSLATE_NOOP3 gives
// them (null for none).
struct ConicText
{
    const char *source;
    const char *comment;
};

// A text of a form at its place: a label, translated in the wizard's
// context, or a coordinate name, written as it is; the index stands after
// it as WizardObject::DrawIndexedName writes it (0 for none).
struct ConicLabel
{
    ConicText text;
    bool translated;
    int index;
    int x;
    int y;
};

// The label text at (x, y).
constexpr ConicLabel Label(ConicText text, int x, int y)
{
    return {text, true, 0, x, y};
}
constexpr ConicLabel Label(const char *source, int x, int y)
{
    return {{source, nullptr}, true, 0, x, y};
}
// The name with its index at (x, y).
constexpr ConicLabel Name(const char *name, int index, int x, int y)
{
    return {{name, nullptr}, false, index, x, y};
}

// A place of a form: x and the baseline.
struct ConicPlace
{
    int x;
    int y;
};

// An attribute of the "values" element and the box (its position in the
// wizard's box order) whose text it keeps.
struct ConicValue
{
    const char *attribute;
    int box;
};

// One topic's form. The boxes are the wizard's in its own box order; a
// printed y is counted from the end of the printed title.
struct ConicForm
{
    std::vector<ConicLabel> labels;        // as painted, in order
    std::vector<ConicPlace> boxes;         // where each box stands on its baseline
    std::vector<ConicLabel> printedLabels; // as printed, in order
    std::vector<ConicPlace> printedValues; // where each box's text is printed
    std::vector<ConicValue> written;       // the attributes in the order written
    std::vector<ConicValue> read;          // and in the order read back
    int firstLineY = 0;                    // where the first line stands
    int printedExplanationY = 0;           // the first line's printed explanation; 0 none
};

// The form of three points, each a column under its label with x above y
// (the labels at x 100, 300 and 500, the boxes 50 to their right);
// printed with the x and y rows at printedX and printedY below the title.
ConicForm ThreePointsForm(const char *const labels[3], int printedX, int printedY,
                          const std::vector<ConicValue> &written,
                          const std::vector<ConicValue> &read, int firstLineY);
