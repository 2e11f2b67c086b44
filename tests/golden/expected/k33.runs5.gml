Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 525.0000000
y -185.0000000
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
x -525.0000000
y -185.0000000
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
y -185.0000000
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
y -55.00000000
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
x -175.0000000
y -55.00000000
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
x 175.0000000
y -55.00000000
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
point [ x 525.0000000 y -185.0000000 ]
point [ x 530.0000000 y -169.9990000 ]
point [ x 530.0000000 y -150.0000000 ]
point [ x 530.0000000 y -150.0000000 ]
point [ x 530.0000000 y -90.00000000 ]
point [ x 5.000000000 y -90.00000000 ]
point [ x 5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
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
point [ x 525.0000000 y -185.0000000 ]
point [ x 520.0000000 y -169.9990000 ]
point [ x 520.0000000 y -150.0000000 ]
point [ x 350.0000000 y -150.0000000 ]
point [ x 350.0000000 y -110.0000000 ]
point [ x -170.0000000 y -110.0000000 ]
point [ x -170.0000000 y -70.00100000 ]
point [ x -175.0000000 y -55.00000000 ]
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
point [ x 525.0000000 y -185.0000000 ]
point [ x 525.0000000 y -169.9990000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -110.0000000 ]
point [ x 180.0000000 y -110.0000000 ]
point [ x 180.0000000 y -70.00100000 ]
point [ x 175.0000000 y -55.00000000 ]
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
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -169.9990000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -90.00000000 ]
point [ x -5.000000000 y -90.00000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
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
point [ x -525.0000000 y -185.0000000 ]
point [ x -530.0000000 y -169.9990000 ]
point [ x -530.0000000 y -150.0000000 ]
point [ x -530.0000000 y -150.0000000 ]
point [ x -530.0000000 y -90.00000000 ]
point [ x -180.0000000 y -90.00000000 ]
point [ x -180.0000000 y -70.00100000 ]
point [ x -175.0000000 y -55.00000000 ]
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
point [ x -525.0000000 y -185.0000000 ]
point [ x -520.0000000 y -169.9990000 ]
point [ x -520.0000000 y -150.0000000 ]
point [ x -350.0000000 y -150.0000000 ]
point [ x -350.0000000 y -130.0000000 ]
point [ x 170.0000000 y -130.0000000 ]
point [ x 170.0000000 y -70.00100000 ]
point [ x 175.0000000 y -55.00000000 ]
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
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -169.9990000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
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
point [ x 0.000000000 y -185.0000000 ]
point [ x -5.000000000 y -169.9990000 ]
point [ x -5.000000000 y -150.0000000 ]
point [ x -175.0000000 y -150.0000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -70.00100000 ]
point [ x -175.0000000 y -55.00000000 ]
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
point [ x 0.000000000 y -185.0000000 ]
point [ x 5.000000000 y -169.9990000 ]
point [ x 5.000000000 y -150.0000000 ]
point [ x 175.0000000 y -150.0000000 ]
point [ x 175.0000000 y -90.00000000 ]
point [ x 175.0000000 y -90.00000000 ]
point [ x 175.0000000 y -70.00100000 ]
point [ x 175.0000000 y -55.00000000 ]
]
]
]
]
