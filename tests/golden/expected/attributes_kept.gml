Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "a \"quoted\" name with a \\ backslash"
graphics [
x 0.000000000
y -227.5000000
w 50.00000000
h 35.00000000
fill "#FFCC00"
line "#000080"
pattern "9"
stipple 2
lineWidth 2.500000000
type "oval"
width 1.0
]
]
node [
id 1
label "a long label that goes on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and o\
n and on"
graphics [
x 0.000000000
y -55.00000000
w 40.00000000
h 30.00000000
fill "red"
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
y -140.0000000
w 30.00000000
h 60.00000000
fill ""
line ""
pattern "1"
stipple 4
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
stipple 3
lineWidth 0.1000000000
Line [
point [ x 0.000000000 y -227.5000000 ]
point [ x -5.000000000 y -209.9990000 ]
point [ x -5.000000000 y -190.0000000 ]
point [ x -175.0000000 y -190.0000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -5.000000000 y -90.00000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
fill "#00FF00"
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
point [ x 0.000000000 y -227.5000000 ]
point [ x 0.000000000 y -209.9990000 ]
point [ x 0.000000000 y -190.0000000 ]
point [ x 0.000000000 y -190.0000000 ]
point [ x 0.000000000 y -190.0000000 ]
point [ x 0.000000000 y -190.0000000 ]
point [ x 0.000000000 y -170.0010000 ]
point [ x 0.000000000 y -140.0000000 ]
]
]
]
edge [
source 2
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -109.9990000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
fill "back\\slash"
]
]
]
