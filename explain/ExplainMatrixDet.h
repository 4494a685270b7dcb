// The picture box of a determinant, drawn through a copy of its node.
#pragma once

#include "explain/ExplainNodeCopy.h"

class ExplainMatrixDet : public ExplainNodeCopy
{
public:
    using ExplainNodeCopy::ExplainNodeCopy;
};
