#pragma once

#include "engine/scene/Box.h"

class Node;

/// How far from the start something stands when there is this much room to spare.
float AlignOffset(eAlign align, float spare);

/// Sizes and places every active widget below a node whose own size is settled.
void LayOutChildren(Node& node);
