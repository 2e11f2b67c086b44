/*
 * Walks the graph list of a parsed tree and creates its nodes and edges in G, with their
 * attributes in GA and texts. A first pass finds the range of node ids, against which the edge
 * ends are checked in the second. Each node or edge list is first gathered into a values struct
 * that starts with the defaults, where a later pair of the same key replaces an earlier one, and
 * is then applied as a whole. Node and edge lists share nodeOfId, so either may create a node that
 * the other refers to. One builder serves one build, since the map and the range are not reset.
 */
#include "GmlGraphBuilder.h"

#include <string_view>

using namespace ogdf;

namespace {

const int noFillPattern = 0;
const int lastFillPattern = 14;
const int lastStrokeType = 5;

// A value outside 0 to 14, such as -1 or 15, becomes pattern 0, so the cast is made for values in
// range alone. This differs from a missing pattern, which leaves the default Solid.
FillPattern fillPatternOf(int value) {
    return static_cast<FillPattern>(value >= 0 && value <= lastFillPattern ? value : noFillPattern);
}

// Works as fillPatternOf does, with 5 as the last value: 6 becomes 0, not the default Solid.
StrokeType strokeTypeOf(int value) {
    return static_cast<StrokeType>(value >= 0 && value <= lastStrokeType ? value : 0);
}

bool fail(GmlError& error, const char* message, int line) {
    error.message = message;
    error.line = line;
    return false;
}

} // namespace

// What a node list gives, starting from the node-list defaults.
struct GmlGraphBuilder::NodeValues {
    // A pointer and not a number, so that null marks a missing id while 0 stays a valid one.
    const GmlPair* id = nullptr;
    // The text members are views; setNodeAttributes copies their characters.
    std::string_view label;
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;
    Shape shape = Shape::Rect;
    std::string_view fill;
    std::string_view line;
    FillPattern pattern = FillPattern::Solid;
    StrokeType stipple = StrokeType::Solid;
    double lineWidth = 1.0;
};

// What an edge list gives, starting from the edge-list defaults.
struct GmlGraphBuilder::EdgeValues {
    const GmlPair* source = nullptr;
    const GmlPair* target = nullptr;
    // The points wait in the tree until the edge exists. If there are several Line lists, the last
    // one alone supplies the bends.
    const GmlPair* bendLine = nullptr;
    std::string_view fill;
    StrokeType stipple = StrokeType::Solid;
    double lineWidth = 1.0;
};

bool GmlGraphBuilder::build(const GmlPair& graphList, GmlError& error) {
    // Must precede the loop: an edge list may stand before the node lists whose ids set the range.
    findIdRange(graphList);
    G.clear();
    GA.directed() = true;
    for (const GmlPair& pair : tree.pairsOf(graphList)) {
        if (pair.is(GmlKey::directed, GmlValueKind::Integer)) {
            // Zero and negative values make the graph undirected; without this pair it stays
            // directed.
            GA.directed() = pair.integer > 0;
        } else if (pair.is(GmlKey::node, GmlValueKind::List)) {
            if (!readNode(pair, error)) {
                return false;
            }
        } else if (pair.is(GmlKey::edge, GmlValueKind::List)) {
            if (!readEdge(pair, error)) {
                return false;
            }
        }
    }
    return true;
}

// The range of the integer ids directly inside the node lists; [0, 0] if
// there is none.
void GmlGraphBuilder::findIdRange(const GmlPair& graphList) {
    bool found = false;
    std::size_t nodeLists = 0;
    for (const GmlPair& list : tree.pairsOf(graphList)) {
        if (!list.is(GmlKey::node, GmlValueKind::List)) {
            continue;
        }
        ++nodeLists;
        for (const GmlPair& pair : tree.pairsOf(list)) {
            if (!pair.is(GmlKey::id, GmlValueKind::Integer)) {
                continue;
            }
            // The first id sets both bounds, so the initial 0 does not count: ids 5 and 9 give [5,
            // 9], not [0, 9]. Each id pair of a node list widens the range, even one that readNode
            // later replaces by a following id.
            minId = found && minId < pair.integer ? minId : pair.integer;
            maxId = found && maxId > pair.integer ? maxId : pair.integer;
            found = true;
        }
    }
    nodeOfId.reserve(nodeLists);
}

// A node list whose id is already known, from an earlier node list or an edge end, creates no
// second node but overwrites the attributes of the first, with defaults where it gives no value.
bool GmlGraphBuilder::readNode(const GmlPair& list, GmlError& error) {
    NodeValues values;
    for (const GmlPair& pair : tree.pairsOf(list)) {
        if (pair.is(GmlKey::id, GmlValueKind::Integer)) {
            values.id = &pair;
        } else if (pair.is(GmlKey::label, GmlValueKind::String)) {
            values.label = tree.textOf(pair);
        } else if (pair.is(GmlKey::graphics, GmlValueKind::List)) {
            readNodeGraphics(pair, values);
        }
    }
    if (values.id == nullptr) {
        return fail(error, "node id not defined", list.line);
    }
    // The lookup inserts a null entry for a new id. Since v is a reference into the map, assigning
    // the new node also registers it.
    node& v = nodeOfId[values.id->integer];
    if (v == nullptr) {
        v = G.newNode();
    }
    GA.idNode(v) = values.id->integer;
    setNodeAttributes(v, values);
    return true;
}

// The kind is tested before the key, so a pair of another kind is passed over without an error: a
// w given as an Integer leaves the width at its default 0.0.
void GmlGraphBuilder::readNodeGraphics(const GmlPair& graphics, NodeValues& values) const {
    for (const GmlPair& pair : tree.pairsOf(graphics)) {
        switch (pair.kind) {
        case GmlValueKind::Real:
            switch (pair.key) {
            case GmlKey::x:
                values.x = pair.real;
                break;
            case GmlKey::y:
                values.y = pair.real;
                break;
            case GmlKey::w:
                values.w = pair.real;
                break;
            case GmlKey::h:
                values.h = pair.real;
                break;
            case GmlKey::lineWidth:
                values.lineWidth = pair.real;
                break;
            default:
                break;
            }
            break;
        case GmlValueKind::String:
            if (pair.key == GmlKey::type) {
                // Any type other than oval gives a rectangle, even after an earlier oval in the
                // same list.
                values.shape = tree.textOf(pair) == "oval" ? Shape::Ellipse : Shape::Rect;
            } else if (pair.key == GmlKey::fill) {
                values.fill = tree.textOf(pair);
            } else if (pair.key == GmlKey::line) {
                values.line = tree.textOf(pair);
            }
            break;
        case GmlValueKind::Integer:
            if (pair.key == GmlKey::pattern) {
                values.pattern = fillPatternOf(pair.integer);
            } else if (pair.key == GmlKey::stipple) {
                values.stipple = strokeTypeOf(pair.integer);
            }
            break;
        case GmlValueKind::List:
            break;
        }
    }
}

// Writes every field, given or not, which is what resets a node that is described again.
void GmlGraphBuilder::setNodeAttributes(node v, const NodeValues& values) {
    GA.x(v) = values.x;
    GA.y(v) = values.y;
    GA.width(v) = values.w;
    GA.height(v) = values.h;
    GA.shape(v) = values.shape;
    GA.label(v).assign(values.label);
    GA.fillPattern(v) = values.pattern;
    GA.strokeType(v) = values.stipple;
    texts.fillColor[v].assign(values.fill);
    texts.lineColor[v].assign(values.line);
    texts.nodeLineWidth[v] = values.lineWidth;
}

// Both ends are checked before a node is created, so a rejected edge list adds nothing to G.
bool GmlGraphBuilder::readEdge(const GmlPair& list, GmlError& error) {
    EdgeValues values;
    for (const GmlPair& pair : tree.pairsOf(list)) {
        if (pair.is(GmlKey::source, GmlValueKind::Integer)) {
            values.source = &pair;
        } else if (pair.is(GmlKey::target, GmlValueKind::Integer)) {
            values.target = &pair;
        } else if (pair.is(GmlKey::graphics, GmlValueKind::List)) {
            readEdgeGraphics(pair, values);
        }
    }
    if (values.source == nullptr || values.target == nullptr) {
        return fail(error, "source or target id not defined", list.line);
    }
    for (const GmlPair* end : {values.source, values.target}) {
        // The test is for the range, not for an existing node. With node ids 1 and 5, an edge to 3
        // passes and creates node 3, while an edge to 6 fails.
        if (!inIdRange(end->integer)) {
            return fail(error, "source or target id out of range", end->line);
        }
    }
    // Two separate statements fix the order of creation: if both ends are new, the source comes
    // before the target in G. As arguments of one call they could be evaluated in either order.
    const node source = endpointNode(values.source->integer);
    const node target = endpointNode(values.target->integer);
    setEdgeAttributes(G.newEdge(source, target), values);
    return true;
}

void GmlGraphBuilder::readEdgeGraphics(const GmlPair& graphics, EdgeValues& values) const {
    for (const GmlPair& pair : tree.pairsOf(graphics)) {
        if (pair.is(GmlKey::Line, GmlValueKind::List)) {
            values.bendLine = &pair;
        } else if (pair.is(GmlKey::fill, GmlValueKind::String)) {
            values.fill = tree.textOf(pair);
        } else if (pair.is(GmlKey::stipple, GmlValueKind::Integer)) {
            values.stipple = strokeTypeOf(pair.integer);
        } else if (pair.is(GmlKey::lineWidth, GmlValueKind::Real)) {
            values.lineWidth = pair.real;
        }
    }
}

void GmlGraphBuilder::setEdgeAttributes(edge e, const EdgeValues& values) {
    if (values.bendLine != nullptr) {
        DPolyline& bends = GA.bends(e);
        // Points are appended in input order; other pairs in the list are ignored.
        for (const GmlPair& pair : tree.pairsOf(*values.bendLine)) {
            if (pair.is(GmlKey::point, GmlValueKind::List)) {
                addPoint(pair, bends);
            }
        }
    }
    GA.strokeType(e) = values.stipple;
    texts.edgeColor[e].assign(values.fill);
    texts.edgeLineWidth[e] = values.lineWidth;
}

// A point's x and y are the last reals of those keys inside it, 0.0 if none.
void GmlGraphBuilder::addPoint(const GmlPair& point, DPolyline& bends) const {
    DPoint p(0.0, 0.0);
    for (const GmlPair& pair : tree.pairsOf(point)) {
        if (pair.is(GmlKey::x, GmlValueKind::Real)) {
            p.m_x = pair.real;
        } else if (pair.is(GmlKey::y, GmlValueKind::Real)) {
            p.m_y = pair.real;
        }
    }
    bends.pushBack(p);
}

// The node of an edge end, created with the endpoint defaults if no node list
// or earlier edge has created it.
node GmlGraphBuilder::endpointNode(int id) {
    node& v = nodeOfId[id];
    if (v == nullptr) {
        v = G.newNode();
        // No node list has set the attributes of this node yet; one that follows later will
        // overwrite these.
        setEndpointDefaults(GA, v);
    }
    return v;
}
