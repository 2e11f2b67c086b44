Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label ""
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
id 1
label ""
graphics [
x 175.0000000
y -220.0000000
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
label ""
graphics [
x 0.000000000
y -150.0000000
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
label ""
graphics [
x -525.0000000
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
label ""
graphics [
x -350.0000000
y -290.0000000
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
label ""
graphics [
x -350.0000000
y -150.0000000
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
point [ x 0.000000000 y -55.00000000 ]
point [ x 5.000000000 y -70.00100000 ]
point [ x 5.000000000 y -90.00000000 ]
point [ x 175.0000000 y -90.00000000 ]
point [ x 175.0000000 y -185.0000000 ]
point [ x 175.0000000 y -185.0000000 ]
point [ x 175.0000000 y -204.9990000 ]
point [ x 175.0000000 y -220.0000000 ]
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
point [ x 175.0000000 y -220.0000000 ]
point [ x 170.0000000 y -204.9990000 ]
point [ x 170.0000000 y -185.0000000 ]
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -165.0010000 ]
point [ x 0.000000000 y -150.0000000 ]
]
]
]
edge [
source 2
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -134.9990000 ]
point [ x 0.000000000 y -115.0000000 ]
point [ x 0.000000000 y -115.0000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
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
point [ x 0.000000000 y -150.0000000 ]
point [ x -5.000000000 y -134.9990000 ]
point [ x -5.000000000 y -115.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -110.0000000 ]
point [ x -520.0000000 y -110.0000000 ]
point [ x -520.0000000 y -70.00100000 ]
point [ x -525.0000000 y -55.00000000 ]
]
]
]
edge [
source 3
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -55.00000000 ]
point [ x -530.0000000 y -70.00100000 ]
point [ x -530.0000000 y -90.00000000 ]
point [ x -530.0000000 y -90.00000000 ]
point [ x -530.0000000 y -255.0000000 ]
point [ x -355.0000000 y -255.0000000 ]
point [ x -355.0000000 y -274.9990000 ]
point [ x -350.0000000 y -290.0000000 ]
]
]
]
edge [
source 4
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -290.0000000 ]
point [ x -350.0000000 y -274.9990000 ]
point [ x -350.0000000 y -255.0000000 ]
point [ x -350.0000000 y -255.0000000 ]
point [ x -350.0000000 y -185.0000000 ]
point [ x -350.0000000 y -185.0000000 ]
point [ x -350.0000000 y -165.0010000 ]
point [ x -350.0000000 y -150.0000000 ]
]
]
]
edge [
source 5
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -150.0000000 ]
point [ x -355.0000000 y -134.9990000 ]
point [ x -355.0000000 y -115.0000000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -90.00000000 ]
point [ x -525.0000000 y -90.00000000 ]
point [ x -525.0000000 y -70.00100000 ]
point [ x -525.0000000 y -55.00000000 ]
]
]
]
edge [
source 4
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -290.0000000 ]
point [ x -345.0000000 y -274.9990000 ]
point [ x -345.0000000 y -255.0000000 ]
point [ x 175.0000000 y -255.0000000 ]
point [ x 175.0000000 y -255.0000000 ]
point [ x 175.0000000 y -255.0000000 ]
point [ x 175.0000000 y -235.0010000 ]
point [ x 175.0000000 y -220.0000000 ]
]
]
]
edge [
source 5
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -150.0000000 ]
point [ x -350.0000000 y -134.9990000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -90.00000000 ]
point [ x -5.000000000 y -90.00000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
]
