// The remembered choice of each split button, as the window keeps it between runs.
#pragma once

// The window's tool buttons that run one of several choices.
enum class SplitButton {
    Graph,
    Bracket,
    SelectionBracket,
    Fraction,
    Power,
    Constants,
    Functions,
    Less,
    Greater
};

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

    int &Of(SplitButton button)
    {
        switch (button) {
        case SplitButton::Graph:
            return graph;
        case SplitButton::Bracket:
            return brace;
        case SplitButton::SelectionBracket:
            return braceSelection;
        case SplitButton::Fraction:
            return fraction;
        case SplitButton::Power:
            return power;
        case SplitButton::Constants:
            return advanced1;
        case SplitButton::Functions:
            return advanced2;
        case SplitButton::Less:
            return advanced3L;
        case SplitButton::Greater:
            break;
        }
        return advanced3G;
    }
    // The choice of the button, read from a copy so that one switch serves both.
    int Of(SplitButton button) const { return ButtonChoices(*this).Of(button); }
};
