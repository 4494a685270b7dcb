// The remembered choice of each split button, as the window keeps it between runs.
#pragma once

// Each value is the choice number of its button's menu.
struct ButtonChoices
{
    int brace = 0;
    int braceSelection = 0;
    int graph = 2; // 2 runs Graph all, any other value Graph
    int fraction = 0;
    int power = 0;
    int advanced1 = 0;  // constants
    int advanced2 = 0;  // functions
    int advanced3L = 0; // the "less" relations
    int advanced3G = 0; // the "greater" relations
};
