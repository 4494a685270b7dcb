// Interval and inequality notation of solution sets.
#pragma once

class Node_Object;

// The tree is a solution written in interval notation.
bool IsIntervalNotation(const Node_Object *node);
