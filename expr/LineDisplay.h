// Helpers of the line display that the composite nodes' painting shares.
#pragma once

class Node_Object;
class QPainter;

// Fills each of the node's highlight boxes that an explanation marked, in its colour.
void PaintHighlightBoxes(Node_Object *node, QPainter *painter);
