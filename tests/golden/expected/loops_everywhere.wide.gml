Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "source"
graphics [
x 0.000000000
y -315.0000000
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
y -205.0000000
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
y -95.00000000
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
x -280.0000000
y -95.00000000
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
point [ x 0.000000000 y -315.0000000 ]
point [ x 5.000000000 y -315.0000000 ]
point [ x 5.000000000 y -285.0000000 ]
point [ x 25.00000000 y -285.0000000 ]
point [ x 25.00000000 y -345.0000000 ]
point [ x 5.000000000 y -345.0000000 ]
point [ x 5.000000000 y -315.0000000 ]
point [ x 0.000000000 y -315.0000000 ]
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
point [ x 0.000000000 y -315.0000000 ]
point [ x 0.000000000 y -299.9990000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -250.0000000 ]
point [ x 0.000000000 y -250.0000000 ]
point [ x 0.000000000 y -220.0010000 ]
point [ x 0.000000000 y -205.0000000 ]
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
point [ x 0.000000000 y -205.0000000 ]
point [ x 5.000000000 y -205.0000000 ]
point [ x 5.000000000 y -175.0000000 ]
point [ x 25.00000000 y -175.0000000 ]
point [ x 25.00000000 y -235.0000000 ]
point [ x 5.000000000 y -235.0000000 ]
point [ x 5.000000000 y -205.0000000 ]
point [ x 0.000000000 y -205.0000000 ]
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
point [ x 0.000000000 y -205.0000000 ]
point [ x 0.000000000 y -189.9990000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -110.0010000 ]
point [ x 0.000000000 y -95.00000000 ]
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
point [ x 0.000000000 y -95.00000000 ]
point [ x 5.000000000 y -95.00000000 ]
point [ x 5.000000000 y -65.00000000 ]
point [ x 25.00000000 y -65.00000000 ]
point [ x 25.00000000 y -125.0000000 ]
point [ x 5.000000000 y -125.0000000 ]
point [ x 5.000000000 y -95.00000000 ]
point [ x 0.000000000 y -95.00000000 ]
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
point [ x -280.0000000 y -95.00000000 ]
point [ x -275.0000000 y -95.00000000 ]
point [ x -275.0000000 y -65.00000000 ]
point [ x -255.0000000 y -65.00000000 ]
point [ x -255.0000000 y -125.0000000 ]
point [ x -275.0000000 y -125.0000000 ]
point [ x -275.0000000 y -95.00000000 ]
point [ x -280.0000000 y -95.00000000 ]
]
]
]
]
