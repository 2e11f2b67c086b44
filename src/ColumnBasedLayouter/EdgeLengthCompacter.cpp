#include "EdgeLengthCompacter.h"

using namespace ogdf;

void EdgeLengthCompacter::compact(NodeArray<int>&, EdgeArray<int>&, GraphAttributes&) {}
