// The explanation visibility levels: how many of a problem's steps are shown.
#pragma once

// The values are those of the window's visibility control and the numbers
// stored in the settings and the worksheet files. Each level shows the
// steps of a lower step level than the level below it (Data::ShowAtLevel);
// All shows every step.
enum ExplanationVisibility : int {
    kVisibilityNone = 0,
    kVisibilityLow = 1,
    kVisibilityMedium = 2,
    kVisibilityHigh = 3,
    kVisibilityAll = 4,
};
