#pragma once

#include <ogdf/basic/Graph.h>

#include <memory>
#include <vector>

// The members of a group of the vertical compaction in joining order: nodes
// that share one bottom border, none of which reaches another.
using NodeGroup = std::vector<ogdf::node>;

// Owner of every group made for one compaction.
using GroupStore = std::vector<std::unique_ptr<NodeGroup>>;
