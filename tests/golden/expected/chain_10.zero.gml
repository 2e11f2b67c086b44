Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -285.0000000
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
x 0.000000000
y -255.0000000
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
y -225.0000000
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
id 4
label "4"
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
id 5
label "5"
graphics [
x 0.000000000
y -135.0000000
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
x 0.000000000
y -105.0000000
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
x 0.000000000
y -75.00000000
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
id 9
label "9"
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
point [ x 0.000000000 y -285.0000000 ]
point [ x 0.000000000 y -269.9990000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -270.0010000 ]
point [ x 0.000000000 y -255.0000000 ]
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
point [ x 0.000000000 y -255.0000000 ]
point [ x 0.000000000 y -239.9990000 ]
point [ x 0.000000000 y -240.0000000 ]
point [ x 0.000000000 y -240.0000000 ]
point [ x 0.000000000 y -240.0000000 ]
point [ x 0.000000000 y -240.0000000 ]
point [ x 0.000000000 y -240.0010000 ]
point [ x 0.000000000 y -225.0000000 ]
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
point [ x 0.000000000 y -225.0000000 ]
point [ x 0.000000000 y -209.9990000 ]
point [ x 0.000000000 y -210.0000000 ]
point [ x 0.000000000 y -210.0000000 ]
point [ x 0.000000000 y -210.0000000 ]
point [ x 0.000000000 y -210.0000000 ]
point [ x 0.000000000 y -210.0010000 ]
point [ x 0.000000000 y -195.0000000 ]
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
point [ x 0.000000000 y -195.0000000 ]
point [ x 0.000000000 y -179.9990000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -180.0010000 ]
point [ x 0.000000000 y -165.0000000 ]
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
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -149.9990000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0010000 ]
point [ x 0.000000000 y -135.0000000 ]
]
]
]
edge [
source 5
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -135.0000000 ]
point [ x 0.000000000 y -119.9990000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -120.0000000 ]
point [ x 0.000000000 y -120.0010000 ]
point [ x 0.000000000 y -105.0000000 ]
]
]
]
edge [
source 6
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -105.0000000 ]
point [ x 0.000000000 y -89.99900000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00100000 ]
point [ x 0.000000000 y -75.00000000 ]
]
]
]
edge [
source 7
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -75.00000000 ]
point [ x 0.000000000 y -59.99900000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00000000 ]
point [ x 0.000000000 y -60.00100000 ]
point [ x 0.000000000 y -45.00000000 ]
]
]
]
edge [
source 8
target 9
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
