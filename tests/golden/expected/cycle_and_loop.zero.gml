Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "a"
graphics [
x 0.000000000
y -15.00000000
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
label "b"
graphics [
x 0.000000000
y -45.00000000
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
label "c"
graphics [
x 0.000000000
y -15.00000000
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
point [ x 0.000000000 y -15.00000000 ]
point [ x 0.000000000 y -30.00100000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -29.99900000 ]
point [ x 0.000000000 y -45.00000000 ]
]
]
]
edge [
source 1
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -45.00000000 ]
point [ x 0.000000000 y -29.99900000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00100000 ]
point [ x 0.000000000 y -15.00000000 ]
]
]
]
edge [
source 1
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -45.00000000 ]
point [ x 0.5000000000 y -45.00000000 ]
point [ x 0.5000000000 y -29.50000000 ]
point [ x 20.50000000 y -29.50000000 ]
point [ x 20.50000000 y -60.50000000 ]
point [ x 0.5000000000 y -60.50000000 ]
point [ x 0.5000000000 y -45.00000000 ]
point [ x 0.000000000 y -45.00000000 ]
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
point [ x 0.000000000 y -45.00000000 ]
point [ x 0.000000000 y -29.99900000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00000000 ]
point [ x 0.000000000 y -30.00100000 ]
point [ x 0.000000000 y -15.00000000 ]
]
]
]
]
