Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -240.0000000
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
y -215.0000000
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
y -190.0000000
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
id 4
label "4"
graphics [
x 0.000000000
y -140.0000000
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
y -115.0000000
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
y -90.00000000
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
y -65.00000000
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
point [ x 0.000000000 y -240.0000000 ]
point [ x 0.000000000 y -224.9990000 ]
point [ x 0.000000000 y -228.0000000 ]
point [ x 0.000000000 y -228.0000000 ]
point [ x 0.000000000 y -227.0000000 ]
point [ x 0.000000000 y -227.0000000 ]
point [ x 0.000000000 y -230.0010000 ]
point [ x 0.000000000 y -215.0000000 ]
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
point [ x 0.000000000 y -215.0000000 ]
point [ x 0.000000000 y -199.9990000 ]
point [ x 0.000000000 y -203.0000000 ]
point [ x 0.000000000 y -203.0000000 ]
point [ x 0.000000000 y -202.0000000 ]
point [ x 0.000000000 y -202.0000000 ]
point [ x 0.000000000 y -205.0010000 ]
point [ x 0.000000000 y -190.0000000 ]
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
point [ x 0.000000000 y -190.0000000 ]
point [ x 0.000000000 y -174.9990000 ]
point [ x 0.000000000 y -178.0000000 ]
point [ x 0.000000000 y -178.0000000 ]
point [ x 0.000000000 y -177.0000000 ]
point [ x 0.000000000 y -177.0000000 ]
point [ x 0.000000000 y -180.0010000 ]
point [ x 0.000000000 y -165.0000000 ]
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
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -149.9990000 ]
point [ x 0.000000000 y -153.0000000 ]
point [ x 0.000000000 y -153.0000000 ]
point [ x 0.000000000 y -152.0000000 ]
point [ x 0.000000000 y -152.0000000 ]
point [ x 0.000000000 y -155.0010000 ]
point [ x 0.000000000 y -140.0000000 ]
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
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -124.9990000 ]
point [ x 0.000000000 y -128.0000000 ]
point [ x 0.000000000 y -128.0000000 ]
point [ x 0.000000000 y -127.0000000 ]
point [ x 0.000000000 y -127.0000000 ]
point [ x 0.000000000 y -130.0010000 ]
point [ x 0.000000000 y -115.0000000 ]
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
point [ x 0.000000000 y -115.0000000 ]
point [ x 0.000000000 y -99.99900000 ]
point [ x 0.000000000 y -103.0000000 ]
point [ x 0.000000000 y -103.0000000 ]
point [ x 0.000000000 y -102.0000000 ]
point [ x 0.000000000 y -102.0000000 ]
point [ x 0.000000000 y -105.0010000 ]
point [ x 0.000000000 y -90.00000000 ]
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
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -74.99900000 ]
point [ x 0.000000000 y -78.00000000 ]
point [ x 0.000000000 y -78.00000000 ]
point [ x 0.000000000 y -77.00000000 ]
point [ x 0.000000000 y -77.00000000 ]
point [ x 0.000000000 y -80.00100000 ]
point [ x 0.000000000 y -65.00000000 ]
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
point [ x 0.000000000 y -65.00000000 ]
point [ x 0.000000000 y -49.99900000 ]
point [ x 0.000000000 y -53.00000000 ]
point [ x 0.000000000 y -53.00000000 ]
point [ x 0.000000000 y -52.00000000 ]
point [ x 0.000000000 y -52.00000000 ]
point [ x 0.000000000 y -55.00100000 ]
point [ x 0.000000000 y -40.00000000 ]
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
]
