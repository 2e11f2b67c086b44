#include "HorizontalEdgeLengthCompacter.h"

using namespace ogdf;

void HorizontalEdgeLengthCompacter::compact(const Graph&, NodeArray<int>&, EdgeArray<int>&,
                                            const NodeArray<NodeCoordinates>&,
                                            const EdgeArray<EdgeCoordinates>&) {}
