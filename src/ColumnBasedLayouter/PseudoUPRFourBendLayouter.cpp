#include "PseudoUPRFourBendLayouter.h"

using namespace ogdf;

void PseudoUPRFourBendLayouter::computeShape(UpwardPlanRep&, NodeArray<int>&, EdgeArray<int>&) {}
