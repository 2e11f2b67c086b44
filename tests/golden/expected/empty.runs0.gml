Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
]
