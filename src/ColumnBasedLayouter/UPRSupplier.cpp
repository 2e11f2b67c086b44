#include "UPRSupplier.h"

using namespace ogdf;

void UPRSupplier::supply(Graph&, UpwardPlanRep&) {}

void UPRSupplier::revertGraph(Graph&) {}
