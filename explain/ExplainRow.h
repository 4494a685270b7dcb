// The picture box of a matrix row, drawn through a copy of its node.
#pragma once

#include "explain/ExplainNodeCopy.h"

class ExplainRow : public ExplainNodeCopy
{
public:
    using ExplainNodeCopy::ExplainNodeCopy;
};
