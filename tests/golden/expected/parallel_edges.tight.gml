Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "u"
graphics [
x 0.000000000
y -103.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 1
label "v"
graphics [
x 40.00000000
y -63.00000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 2
label "w"
graphics [
x -40.00000000
y -25.00000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -103.0000000 ]
point [ x 4.000000000 y -87.99900000 ]
point [ x 4.000000000 y -84.00000000 ]
point [ x 42.00000000 y -84.00000000 ]
point [ x 42.00000000 y -82.00000000 ]
point [ x 42.00000000 y -82.00000000 ]
point [ x 42.00000000 y -78.00100000 ]
point [ x 40.00000000 y -63.00000000 ]
]
]
]
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -103.0000000 ]
point [ x 0.000000000 y -87.99900000 ]
point [ x 0.000000000 y -84.00000000 ]
point [ x 0.000000000 y -84.00000000 ]
point [ x 0.000000000 y -82.00000000 ]
point [ x 38.00000000 y -82.00000000 ]
point [ x 38.00000000 y -78.00100000 ]
point [ x 40.00000000 y -63.00000000 ]
]
]
]
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -103.0000000 ]
point [ x 2.000000000 y -87.99900000 ]
point [ x 2.000000000 y -82.00000000 ]
point [ x 40.00000000 y -82.00000000 ]
point [ x 40.00000000 y -82.00000000 ]
point [ x 40.00000000 y -82.00000000 ]
point [ x 40.00000000 y -78.00100000 ]
point [ x 40.00000000 y -63.00000000 ]
]
]
]
edge [
source 1
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 40.00000000 y -63.00000000 ]
point [ x 40.00000000 y -47.99900000 ]
point [ x 40.00000000 y -44.00000000 ]
point [ x 40.00000000 y -44.00000000 ]
point [ x 40.00000000 y -44.00000000 ]
point [ x -38.00000000 y -44.00000000 ]
point [ x -38.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
]
]
]
edge [
source 0
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -103.0000000 ]
point [ x -4.000000000 y -87.99900000 ]
point [ x -4.000000000 y -84.00000000 ]
point [ x -42.00000000 y -84.00000000 ]
point [ x -42.00000000 y -44.00000000 ]
point [ x -42.00000000 y -44.00000000 ]
point [ x -42.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
]
]
]
edge [
source 0
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -103.0000000 ]
point [ x -2.000000000 y -87.99900000 ]
point [ x -2.000000000 y -82.00000000 ]
point [ x -40.00000000 y -82.00000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
]
]
]
]
