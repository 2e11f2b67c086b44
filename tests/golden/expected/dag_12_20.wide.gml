Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 280.0000000
y -865.0000000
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
x 280.0000000
y -735.0000000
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
x -280.0000000
y -645.0000000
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
x -1120.000000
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
id 4
label "4"
graphics [
x -280.0000000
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
id 5
label "5"
graphics [
x 840.0000000
y -405.0000000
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
x 560.0000000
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
id 7
label "7"
graphics [
x -560.0000000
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
id 8
label "8"
graphics [
x -280.0000000
y -385.0000000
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
x 280.0000000
y -295.0000000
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
x 560.0000000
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
id 11
label "11"
graphics [
x 560.0000000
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
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 280.0000000 y -865.0000000 ]
point [ x 280.0000000 y -849.9990000 ]
point [ x 280.0000000 y -820.0000000 ]
point [ x 280.0000000 y -820.0000000 ]
point [ x 280.0000000 y -780.0000000 ]
point [ x 280.0000000 y -780.0000000 ]
point [ x 280.0000000 y -750.0010000 ]
point [ x 280.0000000 y -735.0000000 ]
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
point [ x 280.0000000 y -735.0000000 ]
point [ x 270.0000000 y -719.9990000 ]
point [ x 270.0000000 y -690.0000000 ]
point [ x -280.0000000 y -690.0000000 ]
point [ x -280.0000000 y -690.0000000 ]
point [ x -280.0000000 y -690.0000000 ]
point [ x -280.0000000 y -660.0010000 ]
point [ x -280.0000000 y -645.0000000 ]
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
point [ x 280.0000000 y -865.0000000 ]
point [ x 270.0000000 y -849.9990000 ]
point [ x 270.0000000 y -800.0000000 ]
point [ x -1120.000000 y -800.0000000 ]
point [ x -1120.000000 y -560.0000000 ]
point [ x -1120.000000 y -560.0000000 ]
point [ x -1120.000000 y -530.0010000 ]
point [ x -1120.000000 y -515.0000000 ]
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
point [ x -280.0000000 y -645.0000000 ]
point [ x -280.0000000 y -629.9990000 ]
point [ x -280.0000000 y -600.0000000 ]
point [ x -280.0000000 y -600.0000000 ]
point [ x -280.0000000 y -560.0000000 ]
point [ x -280.0000000 y -560.0000000 ]
point [ x -280.0000000 y -530.0010000 ]
point [ x -280.0000000 y -515.0000000 ]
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
point [ x -280.0000000 y -515.0000000 ]
point [ x -270.0000000 y -499.9990000 ]
point [ x -270.0000000 y -470.0000000 ]
point [ x 0.000000000 y -470.0000000 ]
point [ x 0.000000000 y -450.0000000 ]
point [ x 830.0000000 y -450.0000000 ]
point [ x 830.0000000 y -420.0010000 ]
point [ x 840.0000000 y -405.0000000 ]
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
point [ x 280.0000000 y -735.0000000 ]
point [ x 290.0000000 y -719.9990000 ]
point [ x 290.0000000 y -690.0000000 ]
point [ x 560.0000000 y -690.0000000 ]
point [ x 560.0000000 y -360.0000000 ]
point [ x 560.0000000 y -360.0000000 ]
point [ x 560.0000000 y -330.0010000 ]
point [ x 560.0000000 y -315.0000000 ]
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
point [ x -280.0000000 y -515.0000000 ]
point [ x -290.0000000 y -499.9990000 ]
point [ x -290.0000000 y -470.0000000 ]
point [ x -560.0000000 y -470.0000000 ]
point [ x -560.0000000 y -140.0000000 ]
point [ x -560.0000000 y -140.0000000 ]
point [ x -560.0000000 y -110.0010000 ]
point [ x -560.0000000 y -95.00000000 ]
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
point [ x -1120.000000 y -515.0000000 ]
point [ x -1120.000000 y -499.9990000 ]
point [ x -1120.000000 y -470.0000000 ]
point [ x -1120.000000 y -470.0000000 ]
point [ x -1120.000000 y -430.0000000 ]
point [ x -290.0000000 y -430.0000000 ]
point [ x -290.0000000 y -400.0010000 ]
point [ x -280.0000000 y -385.0000000 ]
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
point [ x 280.0000000 y -735.0000000 ]
point [ x 280.0000000 y -719.9990000 ]
point [ x 280.0000000 y -690.0000000 ]
point [ x 280.0000000 y -690.0000000 ]
point [ x 280.0000000 y -340.0000000 ]
point [ x 280.0000000 y -340.0000000 ]
point [ x 280.0000000 y -310.0010000 ]
point [ x 280.0000000 y -295.0000000 ]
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
point [ x 560.0000000 y -315.0000000 ]
point [ x 560.0000000 y -299.9990000 ]
point [ x 560.0000000 y -270.0000000 ]
point [ x 560.0000000 y -270.0000000 ]
point [ x 560.0000000 y -250.0000000 ]
point [ x 560.0000000 y -250.0000000 ]
point [ x 560.0000000 y -220.0010000 ]
point [ x 560.0000000 y -205.0000000 ]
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
point [ x 560.0000000 y -205.0000000 ]
point [ x 560.0000000 y -189.9990000 ]
point [ x 560.0000000 y -160.0000000 ]
point [ x 560.0000000 y -160.0000000 ]
point [ x 560.0000000 y -140.0000000 ]
point [ x 560.0000000 y -140.0000000 ]
point [ x 560.0000000 y -110.0010000 ]
point [ x 560.0000000 y -95.00000000 ]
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
point [ x -280.0000000 y -515.0000000 ]
point [ x -280.0000000 y -499.9990000 ]
point [ x -280.0000000 y -470.0000000 ]
point [ x -280.0000000 y -470.0000000 ]
point [ x -280.0000000 y -430.0000000 ]
point [ x -280.0000000 y -430.0000000 ]
point [ x -280.0000000 y -400.0010000 ]
point [ x -280.0000000 y -385.0000000 ]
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
point [ x 280.0000000 y -865.0000000 ]
point [ x 300.0000000 y -849.9990000 ]
point [ x 300.0000000 y -820.0000000 ]
point [ x 1120.000000 y -820.0000000 ]
point [ x 1120.000000 y -250.0000000 ]
point [ x 570.0000000 y -250.0000000 ]
point [ x 570.0000000 y -220.0010000 ]
point [ x 560.0000000 y -205.0000000 ]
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
point [ x -280.0000000 y -385.0000000 ]
point [ x -280.0000000 y -369.9990000 ]
point [ x -280.0000000 y -340.0000000 ]
point [ x -280.0000000 y -340.0000000 ]
point [ x -280.0000000 y -340.0000000 ]
point [ x 270.0000000 y -340.0000000 ]
point [ x 270.0000000 y -310.0010000 ]
point [ x 280.0000000 y -295.0000000 ]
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
point [ x 280.0000000 y -865.0000000 ]
point [ x 290.0000000 y -849.9990000 ]
point [ x 290.0000000 y -810.0000000 ]
point [ x 840.0000000 y -810.0000000 ]
point [ x 840.0000000 y -450.0000000 ]
point [ x 840.0000000 y -450.0000000 ]
point [ x 840.0000000 y -420.0010000 ]
point [ x 840.0000000 y -405.0000000 ]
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
point [ x 280.0000000 y -865.0000000 ]
point [ x 250.0000000 y -849.9990000 ]
point [ x 250.0000000 y -820.0000000 ]
point [ x -290.0000000 y -820.0000000 ]
point [ x -290.0000000 y -690.0000000 ]
point [ x -290.0000000 y -690.0000000 ]
point [ x -290.0000000 y -660.0010000 ]
point [ x -280.0000000 y -645.0000000 ]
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
point [ x 840.0000000 y -405.0000000 ]
point [ x 840.0000000 y -389.9990000 ]
point [ x 840.0000000 y -360.0000000 ]
point [ x 840.0000000 y -360.0000000 ]
point [ x 840.0000000 y -360.0000000 ]
point [ x 290.0000000 y -360.0000000 ]
point [ x 290.0000000 y -310.0010000 ]
point [ x 280.0000000 y -295.0000000 ]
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
point [ x 280.0000000 y -295.0000000 ]
point [ x 280.0000000 y -279.9990000 ]
point [ x 280.0000000 y -250.0000000 ]
point [ x 280.0000000 y -250.0000000 ]
point [ x 280.0000000 y -250.0000000 ]
point [ x 550.0000000 y -250.0000000 ]
point [ x 550.0000000 y -220.0010000 ]
point [ x 560.0000000 y -205.0000000 ]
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
point [ x -280.0000000 y -645.0000000 ]
point [ x -290.0000000 y -629.9990000 ]
point [ x -290.0000000 y -600.0000000 ]
point [ x -840.0000000 y -600.0000000 ]
point [ x -840.0000000 y -140.0000000 ]
point [ x 550.0000000 y -140.0000000 ]
point [ x 550.0000000 y -110.0010000 ]
point [ x 560.0000000 y -95.00000000 ]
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
point [ x 280.0000000 y -865.0000000 ]
point [ x 260.0000000 y -849.9990000 ]
point [ x 260.0000000 y -810.0000000 ]
point [ x -1400.000000 y -810.0000000 ]
point [ x -1400.000000 y -560.0000000 ]
point [ x -290.0000000 y -560.0000000 ]
point [ x -290.0000000 y -530.0010000 ]
point [ x -280.0000000 y -515.0000000 ]
]
]
]
]
