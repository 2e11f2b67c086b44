Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "source"
graphics [
x 0.000000000
y -195.0000000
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
label "inner"
graphics [
x 0.000000000
y -125.0000000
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
label "sink"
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
id 3
label "only a loop"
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
edge [
source 0
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -195.0000000 ]
point [ x 2.500000000 y -195.0000000 ]
point [ x 2.500000000 y -170.0000000 ]
point [ x 22.50000000 y -170.0000000 ]
point [ x 22.50000000 y -220.0000000 ]
point [ x 2.500000000 y -220.0000000 ]
point [ x 2.500000000 y -195.0000000 ]
point [ x 0.000000000 y -195.0000000 ]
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
point [ x 0.000000000 y -195.0000000 ]
point [ x 0.000000000 y -179.9990000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -140.0010000 ]
point [ x 0.000000000 y -125.0000000 ]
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
point [ x 0.000000000 y -125.0000000 ]
point [ x 2.500000000 y -125.0000000 ]
point [ x 2.500000000 y -100.0000000 ]
point [ x 22.50000000 y -100.0000000 ]
point [ x 22.50000000 y -150.0000000 ]
point [ x 2.500000000 y -150.0000000 ]
point [ x 2.500000000 y -125.0000000 ]
point [ x 0.000000000 y -125.0000000 ]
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
point [ x 0.000000000 y -125.0000000 ]
point [ x 0.000000000 y -109.9990000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 2
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -55.00000000 ]
point [ x 2.500000000 y -55.00000000 ]
point [ x 2.500000000 y -30.00000000 ]
point [ x 22.50000000 y -30.00000000 ]
point [ x 22.50000000 y -80.00000000 ]
point [ x 2.500000000 y -80.00000000 ]
point [ x 2.500000000 y -55.00000000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 3
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -55.00000000 ]
point [ x -172.5000000 y -55.00000000 ]
point [ x -172.5000000 y -30.00000000 ]
point [ x -152.5000000 y -30.00000000 ]
point [ x -152.5000000 y -80.00000000 ]
point [ x -172.5000000 y -80.00000000 ]
point [ x -172.5000000 y -55.00000000 ]
point [ x -175.0000000 y -55.00000000 ]
]
]
]
]
