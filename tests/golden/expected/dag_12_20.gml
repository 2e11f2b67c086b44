Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 175.0000000
y -595.0000000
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
x 175.0000000
y -515.0000000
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
x -175.0000000
y -445.0000000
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
x -700.0000000
y -355.0000000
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
y -355.0000000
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
x 525.0000000
y -265.0000000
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
id 7
label "7"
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
id 8
label "8"
graphics [
x -175.0000000
y -265.0000000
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
x 175.0000000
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
id 10
label "10"
graphics [
x 350.0000000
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
id 11
label "11"
graphics [
x 350.0000000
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
point [ x 175.0000000 y -595.0000000 ]
point [ x 175.0000000 y -579.9990000 ]
point [ x 175.0000000 y -560.0000000 ]
point [ x 175.0000000 y -560.0000000 ]
point [ x 175.0000000 y -550.0000000 ]
point [ x 175.0000000 y -550.0000000 ]
point [ x 175.0000000 y -530.0010000 ]
point [ x 175.0000000 y -515.0000000 ]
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
point [ x 175.0000000 y -515.0000000 ]
point [ x 170.0000000 y -499.9990000 ]
point [ x 170.0000000 y -480.0000000 ]
point [ x -175.0000000 y -480.0000000 ]
point [ x -175.0000000 y -480.0000000 ]
point [ x -175.0000000 y -480.0000000 ]
point [ x -175.0000000 y -460.0010000 ]
point [ x -175.0000000 y -445.0000000 ]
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
point [ x 175.0000000 y -595.0000000 ]
point [ x 170.0000000 y -579.9990000 ]
point [ x 170.0000000 y -550.0000000 ]
point [ x -700.0000000 y -550.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -370.0010000 ]
point [ x -700.0000000 y -355.0000000 ]
]
]
]
edge [
source 2
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -445.0000000 ]
point [ x -175.0000000 y -429.9990000 ]
point [ x -175.0000000 y -410.0000000 ]
point [ x -175.0000000 y -410.0000000 ]
point [ x -175.0000000 y -390.0000000 ]
point [ x -175.0000000 y -390.0000000 ]
point [ x -175.0000000 y -370.0010000 ]
point [ x -175.0000000 y -355.0000000 ]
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
point [ x -175.0000000 y -355.0000000 ]
point [ x -170.0000000 y -339.9990000 ]
point [ x -170.0000000 y -320.0000000 ]
point [ x 0.000000000 y -320.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 520.0000000 y -300.0000000 ]
point [ x 520.0000000 y -280.0010000 ]
point [ x 525.0000000 y -265.0000000 ]
]
]
]
edge [
source 1
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -515.0000000 ]
point [ x 180.0000000 y -499.9990000 ]
point [ x 180.0000000 y -480.0000000 ]
point [ x 350.0000000 y -480.0000000 ]
point [ x 350.0000000 y -230.0000000 ]
point [ x 350.0000000 y -230.0000000 ]
point [ x 350.0000000 y -210.0010000 ]
point [ x 350.0000000 y -195.0000000 ]
]
]
]
edge [
source 4
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -355.0000000 ]
point [ x -180.0000000 y -339.9990000 ]
point [ x -180.0000000 y -320.0000000 ]
point [ x -350.0000000 y -320.0000000 ]
point [ x -350.0000000 y -90.00000000 ]
point [ x -350.0000000 y -90.00000000 ]
point [ x -350.0000000 y -70.00100000 ]
point [ x -350.0000000 y -55.00000000 ]
]
]
]
edge [
source 3
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -355.0000000 ]
point [ x -700.0000000 y -339.9990000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -300.0000000 ]
point [ x -180.0000000 y -300.0000000 ]
point [ x -180.0000000 y -280.0010000 ]
point [ x -175.0000000 y -265.0000000 ]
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
point [ x 175.0000000 y -515.0000000 ]
point [ x 175.0000000 y -499.9990000 ]
point [ x 175.0000000 y -480.0000000 ]
point [ x 175.0000000 y -480.0000000 ]
point [ x 175.0000000 y -230.0000000 ]
point [ x 175.0000000 y -230.0000000 ]
point [ x 175.0000000 y -210.0010000 ]
point [ x 175.0000000 y -195.0000000 ]
]
]
]
edge [
source 6
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -195.0000000 ]
point [ x 350.0000000 y -179.9990000 ]
point [ x 350.0000000 y -160.0000000 ]
point [ x 350.0000000 y -160.0000000 ]
point [ x 350.0000000 y -160.0000000 ]
point [ x 350.0000000 y -160.0000000 ]
point [ x 350.0000000 y -140.0010000 ]
point [ x 350.0000000 y -125.0000000 ]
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
point [ x 350.0000000 y -125.0000000 ]
point [ x 350.0000000 y -109.9990000 ]
point [ x 350.0000000 y -90.00000000 ]
point [ x 350.0000000 y -90.00000000 ]
point [ x 350.0000000 y -90.00000000 ]
point [ x 350.0000000 y -90.00000000 ]
point [ x 350.0000000 y -70.00100000 ]
point [ x 350.0000000 y -55.00000000 ]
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
point [ x -175.0000000 y -355.0000000 ]
point [ x -175.0000000 y -339.9990000 ]
point [ x -175.0000000 y -320.0000000 ]
point [ x -175.0000000 y -320.0000000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -280.0010000 ]
point [ x -175.0000000 y -265.0000000 ]
]
]
]
edge [
source 0
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -595.0000000 ]
point [ x 185.0000000 y -579.9990000 ]
point [ x 185.0000000 y -560.0000000 ]
point [ x 700.0000000 y -560.0000000 ]
point [ x 700.0000000 y -160.0000000 ]
point [ x 355.0000000 y -160.0000000 ]
point [ x 355.0000000 y -140.0010000 ]
point [ x 350.0000000 y -125.0000000 ]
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
point [ x -175.0000000 y -265.0000000 ]
point [ x -175.0000000 y -249.9990000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x 170.0000000 y -230.0000000 ]
point [ x 170.0000000 y -210.0010000 ]
point [ x 175.0000000 y -195.0000000 ]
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
point [ x 175.0000000 y -595.0000000 ]
point [ x 180.0000000 y -579.9990000 ]
point [ x 180.0000000 y -555.0000000 ]
point [ x 525.0000000 y -555.0000000 ]
point [ x 525.0000000 y -300.0000000 ]
point [ x 525.0000000 y -300.0000000 ]
point [ x 525.0000000 y -280.0010000 ]
point [ x 525.0000000 y -265.0000000 ]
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
point [ x 175.0000000 y -595.0000000 ]
point [ x 160.0000000 y -579.9990000 ]
point [ x 160.0000000 y -560.0000000 ]
point [ x -180.0000000 y -560.0000000 ]
point [ x -180.0000000 y -480.0000000 ]
point [ x -180.0000000 y -480.0000000 ]
point [ x -180.0000000 y -460.0010000 ]
point [ x -175.0000000 y -445.0000000 ]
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
point [ x 525.0000000 y -265.0000000 ]
point [ x 525.0000000 y -249.9990000 ]
point [ x 525.0000000 y -230.0000000 ]
point [ x 525.0000000 y -230.0000000 ]
point [ x 525.0000000 y -230.0000000 ]
point [ x 180.0000000 y -230.0000000 ]
point [ x 180.0000000 y -210.0010000 ]
point [ x 175.0000000 y -195.0000000 ]
]
]
]
edge [
source 9
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -195.0000000 ]
point [ x 175.0000000 y -179.9990000 ]
point [ x 175.0000000 y -160.0000000 ]
point [ x 175.0000000 y -160.0000000 ]
point [ x 175.0000000 y -160.0000000 ]
point [ x 345.0000000 y -160.0000000 ]
point [ x 345.0000000 y -140.0010000 ]
point [ x 350.0000000 y -125.0000000 ]
]
]
]
edge [
source 2
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -445.0000000 ]
point [ x -180.0000000 y -429.9990000 ]
point [ x -180.0000000 y -410.0000000 ]
point [ x -525.0000000 y -410.0000000 ]
point [ x -525.0000000 y -90.00000000 ]
point [ x 345.0000000 y -90.00000000 ]
point [ x 345.0000000 y -70.00100000 ]
point [ x 350.0000000 y -55.00000000 ]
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
point [ x 175.0000000 y -595.0000000 ]
point [ x 165.0000000 y -579.9990000 ]
point [ x 165.0000000 y -555.0000000 ]
point [ x -875.0000000 y -555.0000000 ]
point [ x -875.0000000 y -390.0000000 ]
point [ x -180.0000000 y -390.0000000 ]
point [ x -180.0000000 y -370.0010000 ]
point [ x -175.0000000 y -355.0000000 ]
]
]
]
]
