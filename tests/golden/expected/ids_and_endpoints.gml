Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 0
node [
id 0
label "five"
graphics [
x 0.000000000
y -165.0000000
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
label "seven"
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
id 2
label ""
graphics [
x 0.000000000
y -40.00000000
w 0.000000000
h 0.000000000
fill ""
line ""
pattern "0"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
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
point [ x 0.000000000 y -95.00000000 ]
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -149.9990000 ]
point [ x 0.000000000 y -130.0000000 ]
point [ x 0.000000000 y -130.0000000 ]
point [ x 0.000000000 y -130.0000000 ]
point [ x 0.000000000 y -130.0000000 ]
point [ x 0.000000000 y -110.0010000 ]
point [ x 0.000000000 y -95.00000000 ]
]
]
]
]
