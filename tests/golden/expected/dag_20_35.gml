Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -1050.000000
y -630.0000000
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
x -1050.000000
y -560.0000000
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
x -1750.000000
y -270.0000000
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
x 350.0000000
y -490.0000000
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
x -525.0000000
y -350.0000000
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
x 875.0000000
y -350.0000000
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
x 350.0000000
y -420.0000000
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
x 350.0000000
y -350.0000000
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
y -270.0000000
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
y -130.0000000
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
id 10
label "10"
graphics [
x -700.0000000
y -275.0000000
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
id 11
label "11"
graphics [
x -350.0000000
y -270.0000000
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
id 12
label "12"
graphics [
x -1225.000000
y -270.0000000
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
id 13
label "13"
graphics [
x -1400.000000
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
id 14
label "14"
graphics [
x -175.0000000
y -60.00000000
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
id 15
label "15"
graphics [
x -700.0000000
y -200.0000000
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
id 16
label "16"
graphics [
x 0.000000000
y -60.00000000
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
id 17
label "17"
graphics [
x -700.0000000
y -60.00000000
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
id 18
label "18"
graphics [
x 700.0000000
y -60.00000000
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
id 19
label "19"
graphics [
x -350.0000000
y -60.00000000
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
point [ x -1050.000000 y -630.0000000 ]
point [ x -1050.000000 y -614.9990000 ]
point [ x -1050.000000 y -595.0000000 ]
point [ x -1050.000000 y -595.0000000 ]
point [ x -1050.000000 y -595.0000000 ]
point [ x -1050.000000 y -595.0000000 ]
point [ x -1050.000000 y -575.0010000 ]
point [ x -1050.000000 y -560.0000000 ]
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
point [ x -1050.000000 y -630.0000000 ]
point [ x -1055.000000 y -614.9990000 ]
point [ x -1055.000000 y -595.0000000 ]
point [ x -1750.000000 y -595.0000000 ]
point [ x -1750.000000 y -305.0000000 ]
point [ x -1750.000000 y -305.0000000 ]
point [ x -1750.000000 y -285.0010000 ]
point [ x -1750.000000 y -270.0000000 ]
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
point [ x -1050.000000 y -560.0000000 ]
point [ x -1040.000000 y -544.9990000 ]
point [ x -1040.000000 y -525.0000000 ]
point [ x 350.0000000 y -525.0000000 ]
point [ x 350.0000000 y -525.0000000 ]
point [ x 350.0000000 y -525.0000000 ]
point [ x 350.0000000 y -505.0010000 ]
point [ x 350.0000000 y -490.0000000 ]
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
point [ x -1050.000000 y -560.0000000 ]
point [ x -1045.000000 y -544.9990000 ]
point [ x -1045.000000 y -520.0000000 ]
point [ x -525.0000000 y -520.0000000 ]
point [ x -525.0000000 y -385.0000000 ]
point [ x -525.0000000 y -385.0000000 ]
point [ x -525.0000000 y -365.0010000 ]
point [ x -525.0000000 y -350.0000000 ]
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
point [ x -1050.000000 y -630.0000000 ]
point [ x -1045.000000 y -614.9990000 ]
point [ x -1045.000000 y -595.0000000 ]
point [ x 875.0000000 y -595.0000000 ]
point [ x 875.0000000 y -385.0000000 ]
point [ x 875.0000000 y -385.0000000 ]
point [ x 875.0000000 y -365.0010000 ]
point [ x 875.0000000 y -350.0000000 ]
]
]
]
edge [
source 3
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -490.0000000 ]
point [ x 350.0000000 y -474.9990000 ]
point [ x 350.0000000 y -455.0000000 ]
point [ x 350.0000000 y -455.0000000 ]
point [ x 350.0000000 y -455.0000000 ]
point [ x 350.0000000 y -455.0000000 ]
point [ x 350.0000000 y -435.0010000 ]
point [ x 350.0000000 y -420.0000000 ]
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
point [ x 350.0000000 y -420.0000000 ]
point [ x 350.0000000 y -404.9990000 ]
point [ x 350.0000000 y -385.0000000 ]
point [ x 350.0000000 y -385.0000000 ]
point [ x 350.0000000 y -385.0000000 ]
point [ x 350.0000000 y -385.0000000 ]
point [ x 350.0000000 y -365.0010000 ]
point [ x 350.0000000 y -350.0000000 ]
]
]
]
edge [
source 4
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -350.0000000 ]
point [ x -525.0000000 y -334.9990000 ]
point [ x -525.0000000 y -315.0000000 ]
point [ x -525.0000000 y -315.0000000 ]
point [ x -525.0000000 y -305.0000000 ]
point [ x -5.000000000 y -305.0000000 ]
point [ x -5.000000000 y -285.0010000 ]
point [ x 0.000000000 y -270.0000000 ]
]
]
]
edge [
source 7
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -350.0000000 ]
point [ x 350.0000000 y -334.9990000 ]
point [ x 350.0000000 y -315.0000000 ]
point [ x 350.0000000 y -315.0000000 ]
point [ x 350.0000000 y -165.0000000 ]
point [ x 695.0000000 y -165.0000000 ]
point [ x 695.0000000 y -145.0010000 ]
point [ x 700.0000000 y -130.0000000 ]
]
]
]
edge [
source 4
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -350.0000000 ]
point [ x -530.0000000 y -334.9990000 ]
point [ x -530.0000000 y -310.0000000 ]
point [ x -700.0000000 y -310.0000000 ]
point [ x -700.0000000 y -310.0000000 ]
point [ x -700.0000000 y -310.0000000 ]
point [ x -700.0000000 y -290.0010000 ]
point [ x -700.0000000 y -275.0000000 ]
]
]
]
edge [
source 4
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -350.0000000 ]
point [ x -520.0000000 y -334.9990000 ]
point [ x -520.0000000 y -310.0000000 ]
point [ x -350.0000000 y -310.0000000 ]
point [ x -350.0000000 y -305.0000000 ]
point [ x -350.0000000 y -305.0000000 ]
point [ x -350.0000000 y -285.0010000 ]
point [ x -350.0000000 y -270.0000000 ]
]
]
]
edge [
source 1
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -560.0000000 ]
point [ x -1055.000000 y -544.9990000 ]
point [ x -1055.000000 y -520.0000000 ]
point [ x -1225.000000 y -520.0000000 ]
point [ x -1225.000000 y -305.0000000 ]
point [ x -1225.000000 y -305.0000000 ]
point [ x -1225.000000 y -285.0010000 ]
point [ x -1225.000000 y -270.0000000 ]
]
]
]
edge [
source 12
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -270.0000000 ]
point [ x -1230.000000 y -254.9990000 ]
point [ x -1230.000000 y -235.0000000 ]
point [ x -1400.000000 y -235.0000000 ]
point [ x -1400.000000 y -230.0000000 ]
point [ x -1400.000000 y -230.0000000 ]
point [ x -1400.000000 y -210.0010000 ]
point [ x -1400.000000 y -195.0000000 ]
]
]
]
edge [
source 5
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -350.0000000 ]
point [ x 875.0000000 y -334.9990000 ]
point [ x 875.0000000 y -315.0000000 ]
point [ x 875.0000000 y -315.0000000 ]
point [ x 875.0000000 y -95.00000000 ]
point [ x -170.0000000 y -95.00000000 ]
point [ x -170.0000000 y -75.00100000 ]
point [ x -175.0000000 y -60.00000000 ]
]
]
]
edge [
source 10
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -275.0000000 ]
point [ x -700.0000000 y -259.9990000 ]
point [ x -700.0000000 y -240.0000000 ]
point [ x -700.0000000 y -240.0000000 ]
point [ x -700.0000000 y -235.0000000 ]
point [ x -700.0000000 y -235.0000000 ]
point [ x -700.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
]
]
]
edge [
source 2
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -270.0000000 ]
point [ x -1760.000000 y -254.9990000 ]
point [ x -1760.000000 y -235.0000000 ]
point [ x -1760.000000 y -235.0000000 ]
point [ x -1760.000000 y -115.0000000 ]
point [ x -5.000000000 y -115.0000000 ]
point [ x -5.000000000 y -75.00100000 ]
point [ x 0.000000000 y -60.00000000 ]
]
]
]
edge [
source 15
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -200.0000000 ]
point [ x -700.0000000 y -184.9990000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -700.0000000 y -75.00100000 ]
point [ x -700.0000000 y -60.00000000 ]
]
]
]
edge [
source 9
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 700.0000000 y -130.0000000 ]
point [ x 700.0000000 y -114.9990000 ]
point [ x 700.0000000 y -95.00000000 ]
point [ x 700.0000000 y -95.00000000 ]
point [ x 700.0000000 y -95.00000000 ]
point [ x 700.0000000 y -95.00000000 ]
point [ x 700.0000000 y -75.00100000 ]
point [ x 700.0000000 y -60.00000000 ]
]
]
]
edge [
source 2
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -270.0000000 ]
point [ x -1745.000000 y -254.9990000 ]
point [ x -1745.000000 y -235.0000000 ]
point [ x -1575.000000 y -235.0000000 ]
point [ x -1575.000000 y -160.0000000 ]
point [ x -360.0000000 y -160.0000000 ]
point [ x -360.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 1
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -560.0000000 ]
point [ x -1050.000000 y -544.9990000 ]
point [ x -1050.000000 y -525.0000000 ]
point [ x -1050.000000 y -525.0000000 ]
point [ x -1050.000000 y -235.0000000 ]
point [ x -710.0000000 y -235.0000000 ]
point [ x -710.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
]
]
]
edge [
source 2
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -270.0000000 ]
point [ x -1755.000000 y -254.9990000 ]
point [ x -1755.000000 y -230.0000000 ]
point [ x -1755.000000 y -230.0000000 ]
point [ x -1755.000000 y -230.0000000 ]
point [ x -1405.000000 y -230.0000000 ]
point [ x -1405.000000 y -210.0010000 ]
point [ x -1400.000000 y -195.0000000 ]
]
]
]
edge [
source 2
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -270.0000000 ]
point [ x -1750.000000 y -254.9990000 ]
point [ x -1750.000000 y -235.0000000 ]
point [ x -1750.000000 y -235.0000000 ]
point [ x -1750.000000 y -95.00000000 ]
point [ x -180.0000000 y -95.00000000 ]
point [ x -180.0000000 y -75.00100000 ]
point [ x -175.0000000 y -60.00000000 ]
]
]
]
edge [
source 4
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -350.0000000 ]
point [ x -535.0000000 y -334.9990000 ]
point [ x -535.0000000 y -315.0000000 ]
point [ x -875.0000000 y -315.0000000 ]
point [ x -875.0000000 y -240.0000000 ]
point [ x -705.0000000 y -240.0000000 ]
point [ x -705.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
]
]
]
edge [
source 13
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -195.0000000 ]
point [ x -1400.000000 y -179.9990000 ]
point [ x -1400.000000 y -160.0000000 ]
point [ x -1400.000000 y -160.0000000 ]
point [ x -1400.000000 y -140.0000000 ]
point [ x -705.0000000 y -140.0000000 ]
point [ x -705.0000000 y -75.00100000 ]
point [ x -700.0000000 y -60.00000000 ]
]
]
]
edge [
source 5
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -350.0000000 ]
point [ x 870.0000000 y -334.9990000 ]
point [ x 870.0000000 y -315.0000000 ]
point [ x 700.0000000 y -315.0000000 ]
point [ x 700.0000000 y -165.0000000 ]
point [ x 700.0000000 y -165.0000000 ]
point [ x 700.0000000 y -145.0010000 ]
point [ x 700.0000000 y -130.0000000 ]
]
]
]
edge [
source 1
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -560.0000000 ]
point [ x -1060.000000 y -544.9990000 ]
point [ x -1060.000000 y -525.0000000 ]
point [ x -1060.000000 y -525.0000000 ]
point [ x -1060.000000 y -135.0000000 ]
point [ x -710.0000000 y -135.0000000 ]
point [ x -710.0000000 y -75.00100000 ]
point [ x -700.0000000 y -60.00000000 ]
]
]
]
edge [
source 6
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -420.0000000 ]
point [ x 345.0000000 y -404.9990000 ]
point [ x 345.0000000 y -385.0000000 ]
point [ x 0.000000000 y -385.0000000 ]
point [ x 0.000000000 y -305.0000000 ]
point [ x 0.000000000 y -305.0000000 ]
point [ x 0.000000000 y -285.0010000 ]
point [ x 0.000000000 y -270.0000000 ]
]
]
]
edge [
source 12
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -270.0000000 ]
point [ x -1225.000000 y -254.9990000 ]
point [ x -1225.000000 y -235.0000000 ]
point [ x -1225.000000 y -235.0000000 ]
point [ x -1225.000000 y -165.0000000 ]
point [ x -355.0000000 y -165.0000000 ]
point [ x -355.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 6
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -420.0000000 ]
point [ x 355.0000000 y -404.9990000 ]
point [ x 355.0000000 y -385.0000000 ]
point [ x 525.0000000 y -385.0000000 ]
point [ x 525.0000000 y -135.0000000 ]
point [ x -695.0000000 y -135.0000000 ]
point [ x -695.0000000 y -75.00100000 ]
point [ x -700.0000000 y -60.00000000 ]
]
]
]
edge [
source 11
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -270.0000000 ]
point [ x -350.0000000 y -254.9990000 ]
point [ x -350.0000000 y -235.0000000 ]
point [ x -350.0000000 y -235.0000000 ]
point [ x -350.0000000 y -95.00000000 ]
point [ x -350.0000000 y -95.00000000 ]
point [ x -350.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 4
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -350.0000000 ]
point [ x -515.0000000 y -334.9990000 ]
point [ x -515.0000000 y -315.0000000 ]
point [ x -175.0000000 y -315.0000000 ]
point [ x -175.0000000 y -95.00000000 ]
point [ x -175.0000000 y -95.00000000 ]
point [ x -175.0000000 y -75.00100000 ]
point [ x -175.0000000 y -60.00000000 ]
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
point [ x 350.0000000 y -350.0000000 ]
point [ x 345.0000000 y -334.9990000 ]
point [ x 345.0000000 y -315.0000000 ]
point [ x 175.0000000 y -315.0000000 ]
point [ x 175.0000000 y -305.0000000 ]
point [ x 5.000000000 y -305.0000000 ]
point [ x 5.000000000 y -285.0010000 ]
point [ x 0.000000000 y -270.0000000 ]
]
]
]
edge [
source 8
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -270.0000000 ]
point [ x 5.000000000 y -254.9990000 ]
point [ x 5.000000000 y -235.0000000 ]
point [ x 5.000000000 y -235.0000000 ]
point [ x 5.000000000 y -155.0000000 ]
point [ x -345.0000000 y -155.0000000 ]
point [ x -345.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 8
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -270.0000000 ]
point [ x 0.000000000 y -254.9990000 ]
point [ x 0.000000000 y -235.0000000 ]
point [ x 0.000000000 y -235.0000000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -75.00100000 ]
point [ x 0.000000000 y -60.00000000 ]
]
]
]
edge [
source 8
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -270.0000000 ]
point [ x -5.000000000 y -254.9990000 ]
point [ x -5.000000000 y -235.0000000 ]
point [ x -5.000000000 y -235.0000000 ]
point [ x -5.000000000 y -235.0000000 ]
point [ x -695.0000000 y -235.0000000 ]
point [ x -695.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
]
]
]
]
