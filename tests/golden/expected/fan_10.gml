Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -155.0000000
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
x 350.0000000
y -70.00000000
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
x 175.0000000
y -70.00000000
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
y -70.00000000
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
y -70.00000000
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
x -350.0000000
y -70.00000000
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
id 6
label "6"
graphics [
x -525.0000000
y -70.00000000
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
id 7
label "7"
graphics [
x -700.0000000
y -70.00000000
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
id 8
label "8"
graphics [
x 525.0000000
y -70.00000000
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
id 9
label "9"
graphics [
x 700.0000000
y -70.00000000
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
point [ x 0.000000000 y -155.0000000 ]
point [ x 10.00000000 y -139.9990000 ]
point [ x 10.00000000 y -110.0000000 ]
point [ x 350.0000000 y -110.0000000 ]
point [ x 350.0000000 y -105.0000000 ]
point [ x 350.0000000 y -105.0000000 ]
point [ x 350.0000000 y -85.00100000 ]
point [ x 350.0000000 y -70.00000000 ]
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
point [ x 0.000000000 y -155.0000000 ]
point [ x 5.000000000 y -139.9990000 ]
point [ x 5.000000000 y -105.0000000 ]
point [ x 175.0000000 y -105.0000000 ]
point [ x 175.0000000 y -105.0000000 ]
point [ x 175.0000000 y -105.0000000 ]
point [ x 175.0000000 y -85.00100000 ]
point [ x 175.0000000 y -70.00000000 ]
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
point [ x 0.000000000 y -155.0000000 ]
point [ x 0.000000000 y -139.9990000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -105.0000000 ]
point [ x 0.000000000 y -105.0000000 ]
point [ x 0.000000000 y -85.00100000 ]
point [ x 0.000000000 y -70.00000000 ]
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
point [ x 0.000000000 y -155.0000000 ]
point [ x -5.000000000 y -139.9990000 ]
point [ x -5.000000000 y -105.0000000 ]
point [ x -175.0000000 y -105.0000000 ]
point [ x -175.0000000 y -105.0000000 ]
point [ x -175.0000000 y -105.0000000 ]
point [ x -175.0000000 y -85.00100000 ]
point [ x -175.0000000 y -70.00000000 ]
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
point [ x 0.000000000 y -155.0000000 ]
point [ x -10.00000000 y -139.9990000 ]
point [ x -10.00000000 y -110.0000000 ]
point [ x -350.0000000 y -110.0000000 ]
point [ x -350.0000000 y -105.0000000 ]
point [ x -350.0000000 y -105.0000000 ]
point [ x -350.0000000 y -85.00100000 ]
point [ x -350.0000000 y -70.00000000 ]
]
]
]
edge [
source 0
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -155.0000000 ]
point [ x -15.00000000 y -139.9990000 ]
point [ x -15.00000000 y -115.0000000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -105.0000000 ]
point [ x -525.0000000 y -105.0000000 ]
point [ x -525.0000000 y -85.00100000 ]
point [ x -525.0000000 y -70.00000000 ]
]
]
]
edge [
source 0
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -155.0000000 ]
point [ x -20.00000000 y -139.9990000 ]
point [ x -20.00000000 y -120.0000000 ]
point [ x -700.0000000 y -120.0000000 ]
point [ x -700.0000000 y -105.0000000 ]
point [ x -700.0000000 y -105.0000000 ]
point [ x -700.0000000 y -85.00100000 ]
point [ x -700.0000000 y -70.00000000 ]
]
]
]
edge [
source 0
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -155.0000000 ]
point [ x 15.00000000 y -139.9990000 ]
point [ x 15.00000000 y -115.0000000 ]
point [ x 525.0000000 y -115.0000000 ]
point [ x 525.0000000 y -105.0000000 ]
point [ x 525.0000000 y -105.0000000 ]
point [ x 525.0000000 y -85.00100000 ]
point [ x 525.0000000 y -70.00000000 ]
]
]
]
edge [
source 0
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -155.0000000 ]
point [ x 20.00000000 y -139.9990000 ]
point [ x 20.00000000 y -120.0000000 ]
point [ x 700.0000000 y -120.0000000 ]
point [ x 700.0000000 y -105.0000000 ]
point [ x 700.0000000 y -105.0000000 ]
point [ x 700.0000000 y -85.00100000 ]
point [ x 700.0000000 y -70.00000000 ]
]
]
]
]
