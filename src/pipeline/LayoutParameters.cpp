/*
 * Defines the spacing globals with their initial values.
 */
#include "LayoutParameters.h"

int boxBoxSpacing = 40;
int edgeBoxSpacing = 20;
int edgeEdgeSpacing = 5;
int largeEdgeEdgeSpacing = 20;
int boxWidth = 135;
