// One explanation step of a line: its target, its HTML text and its pictures.
#include "explain/Explanation.h"

Explanation::Explanation(Node_Object *target) : target(target) {}

Explanation::~Explanation() = default;
