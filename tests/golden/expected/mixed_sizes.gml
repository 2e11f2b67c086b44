Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label ""
graphics [
x 0.000000000
y -325.0000000
w 135.0000000
h 80.00000000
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
y -242.5000000
w 10.00000000
h 5.000000000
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
x -175.0000000
y -240.2500000
w 100.0000000
h 0.5000000000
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
x 0.000000000
y -140.0000000
w 20.00000000
h 120.0000000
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
x 0.000000000
y -40.00000000
w 0.000000000
h 0.000000000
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
point [ x 0.000000000 y -325.0000000 ]
point [ x 5.000000000 y -284.9990000 ]
point [ x 5.000000000 y -265.0000000 ]
point [ x 175.0000000 y -265.0000000 ]
point [ x 175.0000000 y -265.0000000 ]
point [ x 175.0000000 y -265.0000000 ]
point [ x 175.0000000 y -245.0010000 ]
point [ x 175.0000000 y -242.5000000 ]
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
point [ x 0.000000000 y -325.0000000 ]
point [ x -5.000000000 y -284.9990000 ]
point [ x -5.000000000 y -265.0000000 ]
point [ x -175.0000000 y -265.0000000 ]
point [ x -175.0000000 y -260.5000000 ]
point [ x -175.0000000 y -260.5000000 ]
point [ x -175.0000000 y -240.5010000 ]
point [ x -175.0000000 y -240.2500000 ]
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
point [ x 175.0000000 y -242.5000000 ]
point [ x 175.0000000 y -239.9990000 ]
point [ x 175.0000000 y -220.0000000 ]
point [ x 175.0000000 y -220.0000000 ]
point [ x 175.0000000 y -220.0000000 ]
point [ x 5.000000000 y -220.0000000 ]
point [ x 5.000000000 y -200.0010000 ]
point [ x 0.000000000 y -140.0000000 ]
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
point [ x -175.0000000 y -240.2500000 ]
point [ x -175.0000000 y -239.9990000 ]
point [ x -175.0000000 y -220.0000000 ]
point [ x -175.0000000 y -220.0000000 ]
point [ x -175.0000000 y -220.0000000 ]
point [ x -5.000000000 y -220.0000000 ]
point [ x -5.000000000 y -200.0010000 ]
point [ x 0.000000000 y -140.0000000 ]
]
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
point [ x 0.000000000 y -325.0000000 ]
point [ x 0.000000000 y -284.9990000 ]
point [ x 0.000000000 y -265.0000000 ]
point [ x 0.000000000 y -265.0000000 ]
point [ x 0.000000000 y -220.0000000 ]
point [ x 0.000000000 y -220.0000000 ]
point [ x 0.000000000 y -200.0010000 ]
point [ x 0.000000000 y -140.0000000 ]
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
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -79.99900000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -40.00100000 ]
point [ x 0.000000000 y -40.00000000 ]
]
]
]
]
