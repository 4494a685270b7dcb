// The picture box of a matrix, drawn through a copy of its node.
#pragma once

#include "explain/ExplainNodeCopy.h"

class ExplainMatrix : public ExplainNodeCopy
{
public:
    using ExplainNodeCopy::ExplainNodeCopy;
};
