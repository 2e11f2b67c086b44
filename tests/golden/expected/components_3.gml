Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -525.0000000
y -710.0000000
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
x -525.0000000
y -640.0000000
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
x -525.0000000
y -570.0000000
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
x -525.0000000
y -500.0000000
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
y -430.0000000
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
x -525.0000000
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
id 6
label "6"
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
id 7
label "7"
graphics [
x -525.0000000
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
id 8
label "8"
graphics [
x -525.0000000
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
id 9
label "9"
graphics [
x -525.0000000
y -80.00000000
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
id 11
label "11"
graphics [
x -875.0000000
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
id 12
label "12"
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
id 13
label "13"
graphics [
x -1400.000000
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
id 14
label "14"
graphics [
x -1050.000000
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
id 15
label "15"
graphics [
x -1050.000000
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
id 16
label "16"
graphics [
x -1050.000000
y -80.00000000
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
x -875.0000000
y -80.00000000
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
x -1400.000000
y -80.00000000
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
x -1225.000000
y -80.00000000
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
id 20
label "20"
graphics [
x -350.0000000
y -80.00000000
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
id 21
label "21"
graphics [
x -350.0000000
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
id 22
label "22"
graphics [
x -175.0000000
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
id 23
label "23"
graphics [
x -175.0000000
y -80.00000000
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
id 24
label "24"
graphics [
x 0.000000000
y -80.00000000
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
id 25
label "25"
graphics [
x 175.0000000
y -80.00000000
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
id 26
label "26"
graphics [
x 350.0000000
y -80.00000000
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
id 27
label "27"
graphics [
x 525.0000000
y -80.00000000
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
id 28
label "28"
graphics [
x 700.0000000
y -80.00000000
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
id 29
label "29"
graphics [
x -700.0000000
y -80.00000000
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
point [ x -525.0000000 y -710.0000000 ]
point [ x -525.0000000 y -694.9990000 ]
point [ x -525.0000000 y -675.0000000 ]
point [ x -525.0000000 y -675.0000000 ]
point [ x -525.0000000 y -675.0000000 ]
point [ x -525.0000000 y -675.0000000 ]
point [ x -525.0000000 y -655.0010000 ]
point [ x -525.0000000 y -640.0000000 ]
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
point [ x -525.0000000 y -640.0000000 ]
point [ x -525.0000000 y -624.9990000 ]
point [ x -525.0000000 y -605.0000000 ]
point [ x -525.0000000 y -605.0000000 ]
point [ x -525.0000000 y -605.0000000 ]
point [ x -525.0000000 y -605.0000000 ]
point [ x -525.0000000 y -585.0010000 ]
point [ x -525.0000000 y -570.0000000 ]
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
point [ x -525.0000000 y -570.0000000 ]
point [ x -525.0000000 y -554.9990000 ]
point [ x -525.0000000 y -535.0000000 ]
point [ x -525.0000000 y -535.0000000 ]
point [ x -525.0000000 y -535.0000000 ]
point [ x -525.0000000 y -535.0000000 ]
point [ x -525.0000000 y -515.0010000 ]
point [ x -525.0000000 y -500.0000000 ]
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
point [ x -525.0000000 y -500.0000000 ]
point [ x -525.0000000 y -484.9990000 ]
point [ x -525.0000000 y -465.0000000 ]
point [ x -525.0000000 y -465.0000000 ]
point [ x -525.0000000 y -465.0000000 ]
point [ x -525.0000000 y -465.0000000 ]
point [ x -525.0000000 y -445.0010000 ]
point [ x -525.0000000 y -430.0000000 ]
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
point [ x -525.0000000 y -430.0000000 ]
point [ x -525.0000000 y -414.9990000 ]
point [ x -525.0000000 y -395.0000000 ]
point [ x -525.0000000 y -395.0000000 ]
point [ x -525.0000000 y -395.0000000 ]
point [ x -525.0000000 y -395.0000000 ]
point [ x -525.0000000 y -375.0010000 ]
point [ x -525.0000000 y -360.0000000 ]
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
point [ x -525.0000000 y -360.0000000 ]
point [ x -525.0000000 y -344.9990000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -325.0000000 ]
point [ x -525.0000000 y -305.0010000 ]
point [ x -525.0000000 y -290.0000000 ]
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
point [ x -525.0000000 y -290.0000000 ]
point [ x -525.0000000 y -274.9990000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -255.0000000 ]
point [ x -525.0000000 y -235.0010000 ]
point [ x -525.0000000 y -220.0000000 ]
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
point [ x -525.0000000 y -220.0000000 ]
point [ x -525.0000000 y -204.9990000 ]
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -165.0010000 ]
point [ x -525.0000000 y -150.0000000 ]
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
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -134.9990000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -115.0000000 ]
point [ x -525.0000000 y -95.00100000 ]
point [ x -525.0000000 y -80.00000000 ]
]
]
]
edge [
source 10
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -360.0000000 ]
point [ x -1220.000000 y -344.9990000 ]
point [ x -1220.000000 y -325.0000000 ]
point [ x -875.0000000 y -325.0000000 ]
point [ x -875.0000000 y -325.0000000 ]
point [ x -875.0000000 y -325.0000000 ]
point [ x -875.0000000 y -305.0010000 ]
point [ x -875.0000000 y -290.0000000 ]
]
]
]
edge [
source 10
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -360.0000000 ]
point [ x -1230.000000 y -344.9990000 ]
point [ x -1230.000000 y -325.0000000 ]
point [ x -1400.000000 y -325.0000000 ]
point [ x -1400.000000 y -255.0000000 ]
point [ x -1400.000000 y -255.0000000 ]
point [ x -1400.000000 y -235.0010000 ]
point [ x -1400.000000 y -220.0000000 ]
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
point [ x -1400.000000 y -220.0000000 ]
point [ x -1400.000000 y -204.9990000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -165.0010000 ]
point [ x -1400.000000 y -150.0000000 ]
]
]
]
edge [
source 11
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -290.0000000 ]
point [ x -880.0000000 y -274.9990000 ]
point [ x -880.0000000 y -255.0000000 ]
point [ x -1050.000000 y -255.0000000 ]
point [ x -1050.000000 y -255.0000000 ]
point [ x -1050.000000 y -255.0000000 ]
point [ x -1050.000000 y -235.0010000 ]
point [ x -1050.000000 y -220.0000000 ]
]
]
]
edge [
source 14
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -220.0000000 ]
point [ x -1050.000000 y -204.9990000 ]
point [ x -1050.000000 y -185.0000000 ]
point [ x -1050.000000 y -185.0000000 ]
point [ x -1050.000000 y -185.0000000 ]
point [ x -1050.000000 y -185.0000000 ]
point [ x -1050.000000 y -165.0010000 ]
point [ x -1050.000000 y -150.0000000 ]
]
]
]
edge [
source 15
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -150.0000000 ]
point [ x -1050.000000 y -134.9990000 ]
point [ x -1050.000000 y -115.0000000 ]
point [ x -1050.000000 y -115.0000000 ]
point [ x -1050.000000 y -115.0000000 ]
point [ x -1050.000000 y -115.0000000 ]
point [ x -1050.000000 y -95.00100000 ]
point [ x -1050.000000 y -80.00000000 ]
]
]
]
edge [
source 11
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -290.0000000 ]
point [ x -875.0000000 y -274.9990000 ]
point [ x -875.0000000 y -255.0000000 ]
point [ x -875.0000000 y -255.0000000 ]
point [ x -875.0000000 y -115.0000000 ]
point [ x -875.0000000 y -115.0000000 ]
point [ x -875.0000000 y -95.00100000 ]
point [ x -875.0000000 y -80.00000000 ]
]
]
]
edge [
source 13
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -150.0000000 ]
point [ x -1400.000000 y -134.9990000 ]
point [ x -1400.000000 y -115.0000000 ]
point [ x -1400.000000 y -115.0000000 ]
point [ x -1400.000000 y -115.0000000 ]
point [ x -1400.000000 y -115.0000000 ]
point [ x -1400.000000 y -95.00100000 ]
point [ x -1400.000000 y -80.00000000 ]
]
]
]
edge [
source 10
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -360.0000000 ]
point [ x -1225.000000 y -344.9990000 ]
point [ x -1225.000000 y -325.0000000 ]
point [ x -1225.000000 y -325.0000000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -95.00100000 ]
point [ x -1225.000000 y -80.00000000 ]
]
]
]
edge [
source 20
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -80.00000000 ]
point [ x -355.0000000 y -95.00100000 ]
point [ x -355.0000000 y -115.0000000 ]
point [ x -355.0000000 y -115.0000000 ]
point [ x -355.0000000 y -115.0000000 ]
point [ x -355.0000000 y -115.0000000 ]
point [ x -355.0000000 y -134.9990000 ]
point [ x -350.0000000 y -150.0000000 ]
]
]
]
edge [
source 21
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -150.0000000 ]
point [ x -350.0000000 y -134.9990000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -95.00100000 ]
point [ x -350.0000000 y -80.00000000 ]
]
]
]
edge [
source 22
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -150.0000000 ]
point [ x -175.0000000 y -134.9990000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -95.00100000 ]
point [ x -175.0000000 y -80.00000000 ]
]
]
]
]
