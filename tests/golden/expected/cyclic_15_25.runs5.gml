Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -525.0000000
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
id 1
label "1"
graphics [
x -1400.000000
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
label "2"
graphics [
x -1225.000000
y -510.0000000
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
x 175.0000000
y -360.0000000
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
x -1225.000000
y -580.0000000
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
id 6
label "6"
graphics [
x -1225.000000
y -650.0000000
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
x -350.0000000
y -435.0000000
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
x -700.0000000
y -360.0000000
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
id 10
label "10"
graphics [
x -1225.000000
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
id 11
label "11"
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
id 12
label "12"
graphics [
x -1750.000000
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
id 13
label "13"
graphics [
x -350.0000000
y -360.0000000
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -290.0000000 ]
point [ x -525.0000000 y -274.9990000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -1395.000000 y -255.0000000 ]
point [ x -1395.000000 y -235.0010000 ]
point [ x -1400.000000 y -220.0000000 ]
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
point [ x -1225.000000 y -510.0000000 ]
point [ x -1230.000000 y -494.9990000 ]
point [ x -1230.000000 y -470.0000000 ]
point [ x -1400.000000 y -470.0000000 ]
point [ x -1400.000000 y -255.0000000 ]
point [ x -1400.000000 y -255.0000000 ]
point [ x -1400.000000 y -235.0010000 ]
point [ x -1400.000000 y -220.0000000 ]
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
point [ x -1225.000000 y -510.0000000 ]
point [ x -1215.000000 y -494.9990000 ]
point [ x -1215.000000 y -475.0000000 ]
point [ x 175.0000000 y -475.0000000 ]
point [ x 175.0000000 y -395.0000000 ]
point [ x 175.0000000 y -395.0000000 ]
point [ x 175.0000000 y -375.0010000 ]
point [ x 175.0000000 y -360.0000000 ]
]
]
]
edge [
source 4
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -580.0000000 ]
point [ x -1225.000000 y -564.9990000 ]
point [ x -1225.000000 y -545.0000000 ]
point [ x -1225.000000 y -545.0000000 ]
point [ x -1225.000000 y -545.0000000 ]
point [ x -1225.000000 y -545.0000000 ]
point [ x -1225.000000 y -525.0010000 ]
point [ x -1225.000000 y -510.0000000 ]
]
]
]
edge [
source 3
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -360.0000000 ]
point [ x 170.0000000 y -344.9990000 ]
point [ x 170.0000000 y -325.0000000 ]
point [ x -175.0000000 y -325.0000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -345.0000000 y -90.00000000 ]
point [ x -345.0000000 y -70.00100000 ]
point [ x -350.0000000 y -55.00000000 ]
]
]
]
edge [
source 6
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -650.0000000 ]
point [ x -1225.000000 y -634.9990000 ]
point [ x -1225.000000 y -615.0000000 ]
point [ x -1225.000000 y -615.0000000 ]
point [ x -1225.000000 y -615.0000000 ]
point [ x -1225.000000 y -615.0000000 ]
point [ x -1225.000000 y -595.0010000 ]
point [ x -1225.000000 y -580.0000000 ]
]
]
]
edge [
source 7
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -435.0000000 ]
point [ x -345.0000000 y -419.9990000 ]
point [ x -345.0000000 y -400.0000000 ]
point [ x -175.0000000 y -400.0000000 ]
point [ x -175.0000000 y -395.0000000 ]
point [ x 170.0000000 y -395.0000000 ]
point [ x 170.0000000 y -375.0010000 ]
point [ x 175.0000000 y -360.0000000 ]
]
]
]
edge [
source 8
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -360.0000000 ]
point [ x -695.0000000 y -344.9990000 ]
point [ x -695.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -305.0010000 ]
point [ x -525.0000000 y -290.0000000 ]
]
]
]
edge [
source 1
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -220.0000000 ]
point [ x -1405.000000 y -204.9990000 ]
point [ x -1405.000000 y -185.0000000 ]
point [ x -1405.000000 y -185.0000000 ]
point [ x -1405.000000 y -185.0000000 ]
point [ x -5.000000000 y -185.0000000 ]
point [ x -5.000000000 y -165.0010000 ]
point [ x 0.000000000 y -150.0000000 ]
]
]
]
edge [
source 2
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -510.0000000 ]
point [ x -1225.000000 y -494.9990000 ]
point [ x -1225.000000 y -475.0000000 ]
point [ x -1225.000000 y -475.0000000 ]
point [ x -1225.000000 y -90.00000000 ]
point [ x -1225.000000 y -90.00000000 ]
point [ x -1225.000000 y -70.00100000 ]
point [ x -1225.000000 y -55.00000000 ]
]
]
]
edge [
source 11
target 9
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
source 12
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -290.0000000 ]
point [ x -1750.000000 y -274.9990000 ]
point [ x -1750.000000 y -255.0000000 ]
point [ x -1750.000000 y -255.0000000 ]
point [ x -1750.000000 y -255.0000000 ]
point [ x -1405.000000 y -255.0000000 ]
point [ x -1405.000000 y -235.0010000 ]
point [ x -1400.000000 y -220.0000000 ]
]
]
]
edge [
source 7
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -435.0000000 ]
point [ x -350.0000000 y -419.9990000 ]
point [ x -350.0000000 y -400.0000000 ]
point [ x -350.0000000 y -400.0000000 ]
point [ x -350.0000000 y -395.0000000 ]
point [ x -350.0000000 y -395.0000000 ]
point [ x -350.0000000 y -375.0010000 ]
point [ x -350.0000000 y -360.0000000 ]
]
]
]
edge [
source 9
target 14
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
source 4
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -580.0000000 ]
point [ x -1230.000000 y -564.9990000 ]
point [ x -1230.000000 y -545.0000000 ]
point [ x -1575.000000 y -545.0000000 ]
point [ x -1575.000000 y -90.00000000 ]
point [ x -1235.000000 y -90.00000000 ]
point [ x -1235.000000 y -70.00100000 ]
point [ x -1225.000000 y -55.00000000 ]
]
]
]
edge [
source 8
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -360.0000000 ]
point [ x -700.0000000 y -344.9990000 ]
point [ x -700.0000000 y -325.0000000 ]
point [ x -700.0000000 y -325.0000000 ]
point [ x -700.0000000 y -90.00000000 ]
point [ x -355.0000000 y -90.00000000 ]
point [ x -355.0000000 y -70.00100000 ]
point [ x -350.0000000 y -55.00000000 ]
]
]
]
edge [
source 1
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -220.0000000 ]
point [ x -1400.000000 y -204.9990000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -95.00000000 ]
point [ x -1230.000000 y -95.00000000 ]
point [ x -1230.000000 y -70.00100000 ]
point [ x -1225.000000 y -55.00000000 ]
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
point [ x -350.0000000 y -435.0000000 ]
point [ x -355.0000000 y -419.9990000 ]
point [ x -355.0000000 y -395.0000000 ]
point [ x -700.0000000 y -395.0000000 ]
point [ x -700.0000000 y -395.0000000 ]
point [ x -700.0000000 y -395.0000000 ]
point [ x -700.0000000 y -375.0010000 ]
point [ x -700.0000000 y -360.0000000 ]
]
]
]
edge [
source 7
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -435.0000000 ]
point [ x -360.0000000 y -419.9990000 ]
point [ x -360.0000000 y -400.0000000 ]
point [ x -1050.000000 y -400.0000000 ]
point [ x -1050.000000 y -95.00000000 ]
point [ x -1220.000000 y -95.00000000 ]
point [ x -1220.000000 y -70.00100000 ]
point [ x -1225.000000 y -55.00000000 ]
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
point [ x -1225.000000 y -510.0000000 ]
point [ x -1235.000000 y -494.9990000 ]
point [ x -1235.000000 y -475.0000000 ]
point [ x -1235.000000 y -475.0000000 ]
point [ x -1235.000000 y -115.0000000 ]
point [ x -5.000000000 y -115.0000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 2
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -510.0000000 ]
point [ x -1220.000000 y -494.9990000 ]
point [ x -1220.000000 y -470.0000000 ]
point [ x -350.0000000 y -470.0000000 ]
point [ x -350.0000000 y -470.0000000 ]
point [ x -350.0000000 y -470.0000000 ]
point [ x -350.0000000 y -450.0010000 ]
point [ x -350.0000000 y -435.0000000 ]
]
]
]
edge [
source 13
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -360.0000000 ]
point [ x -350.0000000 y -344.9990000 ]
point [ x -350.0000000 y -325.0000000 ]
point [ x -350.0000000 y -325.0000000 ]
point [ x -350.0000000 y -90.00000000 ]
point [ x -350.0000000 y -90.00000000 ]
point [ x -350.0000000 y -70.00100000 ]
point [ x -350.0000000 y -55.00000000 ]
]
]
]
edge [
source 3
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -360.0000000 ]
point [ x 175.0000000 y -344.9990000 ]
point [ x 175.0000000 y -325.0000000 ]
point [ x 175.0000000 y -325.0000000 ]
point [ x 175.0000000 y -255.0000000 ]
point [ x 175.0000000 y -255.0000000 ]
point [ x 175.0000000 y -235.0010000 ]
point [ x 175.0000000 y -220.0000000 ]
]
]
]
edge [
source 8
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -360.0000000 ]
point [ x -705.0000000 y -344.9990000 ]
point [ x -705.0000000 y -325.0000000 ]
point [ x -875.0000000 y -325.0000000 ]
point [ x -875.0000000 y -90.00000000 ]
point [ x -1215.000000 y -90.00000000 ]
point [ x -1215.000000 y -70.00100000 ]
point [ x -1225.000000 y -55.00000000 ]
]
]
]
edge [
source 14
target 11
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
]
