Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -45.00000000
y -40.00000000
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
label "1"
graphics [
x 45.00000000
y -40.00000000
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
label "2"
graphics [
x 0.000000000
y -40.00000000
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
id 3
label "3"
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
id 4
label "4"
graphics [
x 15.00000000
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
id 5
label "5"
graphics [
x -15.00000000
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
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45.00000000 y -40.00000000 ]
point [ x -46.00000000 y -24.99900000 ]
point [ x -46.00000000 y -28.00000000 ]
point [ x -60.00000000 y -28.00000000 ]
point [ x -60.00000000 y -27.00000000 ]
point [ x -1.000000000 y -27.00000000 ]
point [ x -1.000000000 y -30.00100000 ]
point [ x 0.000000000 y -15.00000000 ]
]
]
]
edge [
source 0
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45.00000000 y -40.00000000 ]
point [ x -44.00000000 y -24.99900000 ]
point [ x -44.00000000 y -28.00000000 ]
point [ x -30.00000000 y -28.00000000 ]
point [ x -30.00000000 y -27.00000000 ]
point [ x 14.00000000 y -27.00000000 ]
point [ x 14.00000000 y -30.00100000 ]
point [ x 15.00000000 y -15.00000000 ]
]
]
]
edge [
source 0
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45.00000000 y -40.00000000 ]
point [ x -45.00000000 y -24.99900000 ]
point [ x -45.00000000 y -28.00000000 ]
point [ x -45.00000000 y -28.00000000 ]
point [ x -45.00000000 y -27.00000000 ]
point [ x -16.00000000 y -27.00000000 ]
point [ x -16.00000000 y -30.00100000 ]
point [ x -15.00000000 y -15.00000000 ]
]
]
]
edge [
source 1
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 45.00000000 y -40.00000000 ]
point [ x 45.00000000 y -24.99900000 ]
point [ x 45.00000000 y -28.00000000 ]
point [ x 45.00000000 y -28.00000000 ]
point [ x 45.00000000 y -27.00000000 ]
point [ x 1.000000000 y -27.00000000 ]
point [ x 1.000000000 y -30.00100000 ]
point [ x 0.000000000 y -15.00000000 ]
]
]
]
edge [
source 1
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 45.00000000 y -40.00000000 ]
point [ x 46.00000000 y -24.99900000 ]
point [ x 46.00000000 y -28.00000000 ]
point [ x 60.00000000 y -28.00000000 ]
point [ x 60.00000000 y -27.00000000 ]
point [ x 16.00000000 y -27.00000000 ]
point [ x 16.00000000 y -30.00100000 ]
point [ x 15.00000000 y -15.00000000 ]
]
]
]
edge [
source 1
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 45.00000000 y -40.00000000 ]
point [ x 44.00000000 y -24.99900000 ]
point [ x 44.00000000 y -28.00000000 ]
point [ x 30.00000000 y -28.00000000 ]
point [ x 30.00000000 y -27.00000000 ]
point [ x -14.00000000 y -27.00000000 ]
point [ x -14.00000000 y -30.00100000 ]
point [ x -15.00000000 y -15.00000000 ]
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
point [ x 0.000000000 y -40.00000000 ]
point [ x 0.000000000 y -24.99900000 ]
point [ x 0.000000000 y -28.00000000 ]
point [ x 0.000000000 y -28.00000000 ]
point [ x 0.000000000 y -27.00000000 ]
point [ x 0.000000000 y -27.00000000 ]
point [ x 0.000000000 y -30.00100000 ]
point [ x 0.000000000 y -15.00000000 ]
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
point [ x 0.000000000 y -40.00000000 ]
point [ x 1.000000000 y -24.99900000 ]
point [ x 1.000000000 y -28.00000000 ]
point [ x 15.00000000 y -28.00000000 ]
point [ x 15.00000000 y -27.00000000 ]
point [ x 15.00000000 y -27.00000000 ]
point [ x 15.00000000 y -30.00100000 ]
point [ x 15.00000000 y -15.00000000 ]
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
point [ x 0.000000000 y -40.00000000 ]
point [ x -1.000000000 y -24.99900000 ]
point [ x -1.000000000 y -28.00000000 ]
point [ x -15.00000000 y -28.00000000 ]
point [ x -15.00000000 y -27.00000000 ]
point [ x -15.00000000 y -27.00000000 ]
point [ x -15.00000000 y -30.00100000 ]
point [ x -15.00000000 y -15.00000000 ]
]
]
]
]
