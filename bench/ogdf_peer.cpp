// Draws one graph with OGDF's own UpwardPlanarizationLayout, the layout an
// OGDF user would pick for an upward drawing: GML on standard input (read
// with the program's reader), the drawing as GML on standard output. One run
// of the planarizer with its own modules and costs.
#include "GmlReader.h"
#include "GmlWriter.h"

#include <ogdf/upward/SubgraphUpwardPlanarizer.h>
#include <ogdf/upward/UpwardPlanarizationLayout.h>

#include <iostream>

int main() {
    std::ios::sync_with_stdio(false);
    ogdf::Graph G;
    ogdf::GraphAttributes GA(G, gridweaverAttributeFlags());
    GA.directed() = true;
    GmlTexts texts(G);
    GmlError error;
    if (!readGML(G, GA, texts, std::cin, error)) {
        std::cerr << "ogdf_peer: unreadable input, line " << error.line << ": " << error.message
                  << std::endl;
        return 2;
    }
    auto* planarizer = new ogdf::SubgraphUpwardPlanarizer();
    planarizer->runs(1);
    ogdf::UpwardPlanarizationLayout layout;
    layout.setUpwardPlanarizer(planarizer);
    layout.call(GA);
    writeGML(GA, texts, std::cout);
    std::cout.flush();
    return std::cout ? 0 : 3;
}
