Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "p"
graphics [
x -40.00000000
y -115.0000000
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
label "q"
graphics [
x -80.00000000
y -115.0000000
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
label "hub"
graphics [
x -40.00000000
y -70.00000000
w 60.00000000
h 40.00000000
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
id 3
label "x"
graphics [
x -80.00000000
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
node [
id 4
label "y"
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
node [
id 5
label "z"
graphics [
x 0.000000000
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
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40.00000000 y -115.0000000 ]
point [ x -40.00000000 y -99.99900000 ]
point [ x -40.00000000 y -96.00000000 ]
point [ x -40.00000000 y -96.00000000 ]
point [ x -40.00000000 y -94.00000000 ]
point [ x -40.00000000 y -94.00000000 ]
point [ x -40.00000000 y -90.00100000 ]
point [ x -40.00000000 y -70.00000000 ]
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
point [ x -80.00000000 y -115.0000000 ]
point [ x -80.00000000 y -99.99900000 ]
point [ x -80.00000000 y -96.00000000 ]
point [ x -80.00000000 y -96.00000000 ]
point [ x -80.00000000 y -94.00000000 ]
point [ x -42.00000000 y -94.00000000 ]
point [ x -42.00000000 y -90.00100000 ]
point [ x -40.00000000 y -70.00000000 ]
]
]
]
edge [
source 2
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40.00000000 y -70.00000000 ]
point [ x -42.00000000 y -49.99900000 ]
point [ x -42.00000000 y -46.00000000 ]
point [ x -80.00000000 y -46.00000000 ]
point [ x -80.00000000 y -44.00000000 ]
point [ x -80.00000000 y -44.00000000 ]
point [ x -80.00000000 y -40.00100000 ]
point [ x -80.00000000 y -25.00000000 ]
]
]
]
edge [
source 2
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40.00000000 y -70.00000000 ]
point [ x -40.00000000 y -49.99900000 ]
point [ x -40.00000000 y -46.00000000 ]
point [ x -40.00000000 y -46.00000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
]
]
]
edge [
source 2
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40.00000000 y -70.00000000 ]
point [ x -38.00000000 y -49.99900000 ]
point [ x -38.00000000 y -46.00000000 ]
point [ x 0.000000000 y -46.00000000 ]
point [ x 0.000000000 y -44.00000000 ]
point [ x 0.000000000 y -44.00000000 ]
point [ x 0.000000000 y -40.00100000 ]
point [ x 0.000000000 y -25.00000000 ]
]
]
]
]
