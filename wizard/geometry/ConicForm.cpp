// What the form of one circle, ellipse or parabola topic is: its labels, its boxes, its printed
// form and the names its values are saved under.
#include "wizard/geometry/ConicForm.h"

ConicForm ThreePointsForm(const char *const labels[3], int printedX, int printedY,
                          const std::vector<ConicValue> &written,
                          const std::vector<ConicValue> &read, int firstLineY)
{
    ConicForm form;
    for (int i = 0; i < 3; ++i) {
        form.labels.push_back(Label(labels[i], 100 + 200 * i, 100));
        form.printedLabels.push_back(Label(labels[i], 100 + 200 * i, 0));
    }
    for (int i = 0; i < 3; ++i) {
        const int x = 100 + 200 * i;
        form.labels.push_back(Name("x", i + 1, x, 150));
        form.labels.push_back(Name("y", i + 1, x, 200));
        form.printedLabels.push_back(Name("x", i + 1, x, printedX));
        form.printedLabels.push_back(Name("y", i + 1, x, printedY));
        form.boxes.push_back({x + 50, 150});
        form.boxes.push_back({x + 50, 200});
        form.printedValues.push_back({x + 50, printedX});
        form.printedValues.push_back({x + 50, printedY});
    }
    form.written = written;
    form.read = read;
    form.firstLineY = firstLineY;
    return form;
}
