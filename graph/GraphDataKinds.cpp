// The graph window's reading of its lines through its own scope: the axis variables and the curve
// of each line.
#include "graph/GraphData.h"

#include "graph/GraphKind.h"
#include "graph/GraphVariables.h"

int GraphData::AssignVariables(Node_Object *node)
{
    return AssignVariables(*scope, node);
}

int GraphData::AssignVariables(VariableScope &names, Node_Object *node)
{
    return AssignGraphVariables(names, node);
}

bool GraphData::Classify(Node_Object *node)
{
    return ClassifyIn(*scope, node);
}

bool GraphData::ClassifyIn(VariableScope &names, Node_Object *node)
{
    graphKind = GraphKind::GeneralFunction;
    return node && ClassifyGraphKind(names, node, graphKind);
}
