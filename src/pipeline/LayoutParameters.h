#pragma once

// The five spacing parameters of the drawing. main overwrites all of them
// from the command line before any stage runs; afterwards they are only read.
extern int boxBoxSpacing;
extern int edgeBoxSpacing;
extern int edgeEdgeSpacing;
extern int largeEdgeEdgeSpacing;
extern int boxWidth;
