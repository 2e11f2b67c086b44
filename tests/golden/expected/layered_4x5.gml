Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -2800.000000
y -505.0000000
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
x -2275.000000
y -505.0000000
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
y -505.0000000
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
x 1050.000000
y -505.0000000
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
x 350.0000000
y -505.0000000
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
x 700.0000000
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
id 6
label "6"
graphics [
x -2450.000000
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
x -700.0000000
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
id 9
label "9"
graphics [
x -1925.000000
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
id 10
label "10"
graphics [
x -1400.000000
y -235.0000000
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
y -235.0000000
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
x -700.0000000
y -235.0000000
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
x -2975.000000
y -235.0000000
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
y -235.0000000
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
x 175.0000000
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
id 16
label "16"
graphics [
x 525.0000000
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
id 17
label "17"
graphics [
x -175.0000000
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
id 18
label "18"
graphics [
x -525.0000000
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
id 19
label "19"
graphics [
x -875.0000000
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
edge [
source 0
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2800.000000 y -505.0000000 ]
point [ x -2795.000000 y -489.9990000 ]
point [ x -2795.000000 y -470.0000000 ]
point [ x -2625.000000 y -470.0000000 ]
point [ x -2625.000000 y -385.0000000 ]
point [ x -2455.000000 y -385.0000000 ]
point [ x -2455.000000 y -365.0010000 ]
point [ x -2450.000000 y -350.0000000 ]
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
point [ x -2800.000000 y -505.0000000 ]
point [ x -2805.000000 y -489.9990000 ]
point [ x -2805.000000 y -470.0000000 ]
point [ x -2805.000000 y -470.0000000 ]
point [ x -2805.000000 y -405.0000000 ]
point [ x 340.0000000 y -405.0000000 ]
point [ x 340.0000000 y -365.0010000 ]
point [ x 350.0000000 y -350.0000000 ]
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
point [ x -2800.000000 y -505.0000000 ]
point [ x -2800.000000 y -489.9990000 ]
point [ x -2800.000000 y -470.0000000 ]
point [ x -2800.000000 y -470.0000000 ]
point [ x -2800.000000 y -430.0000000 ]
point [ x -1930.000000 y -430.0000000 ]
point [ x -1930.000000 y -365.0010000 ]
point [ x -1925.000000 y -350.0000000 ]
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
point [ x -2275.000000 y -505.0000000 ]
point [ x -2280.000000 y -489.9990000 ]
point [ x -2280.000000 y -470.0000000 ]
point [ x -2450.000000 y -470.0000000 ]
point [ x -2450.000000 y -385.0000000 ]
point [ x -2450.000000 y -385.0000000 ]
point [ x -2450.000000 y -365.0010000 ]
point [ x -2450.000000 y -350.0000000 ]
]
]
]
edge [
source 1
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -505.0000000 ]
point [ x -2275.000000 y -489.9990000 ]
point [ x -2275.000000 y -470.0000000 ]
point [ x -2275.000000 y -470.0000000 ]
point [ x -2275.000000 y -410.0000000 ]
point [ x 345.0000000 y -410.0000000 ]
point [ x 345.0000000 y -365.0010000 ]
point [ x 350.0000000 y -350.0000000 ]
]
]
]
edge [
source 2
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -505.0000000 ]
point [ x -1745.000000 y -489.9990000 ]
point [ x -1745.000000 y -470.0000000 ]
point [ x -1575.000000 y -470.0000000 ]
point [ x -1575.000000 y -100.0000000 ]
point [ x 695.0000000 y -100.0000000 ]
point [ x 695.0000000 y -80.00100000 ]
point [ x 700.0000000 y -65.00000000 ]
]
]
]
edge [
source 2
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -505.0000000 ]
point [ x -1760.000000 y -489.9990000 ]
point [ x -1760.000000 y -470.0000000 ]
point [ x -2100.000000 y -470.0000000 ]
point [ x -2100.000000 y -385.0000000 ]
point [ x -2445.000000 y -385.0000000 ]
point [ x -2445.000000 y -365.0010000 ]
point [ x -2450.000000 y -350.0000000 ]
]
]
]
edge [
source 2
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -505.0000000 ]
point [ x -1750.000000 y -489.9990000 ]
point [ x -1750.000000 y -470.0000000 ]
point [ x -1750.000000 y -470.0000000 ]
point [ x -1750.000000 y -430.0000000 ]
point [ x -705.0000000 y -430.0000000 ]
point [ x -705.0000000 y -365.0010000 ]
point [ x -700.0000000 y -350.0000000 ]
]
]
]
edge [
source 2
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -505.0000000 ]
point [ x -1755.000000 y -489.9990000 ]
point [ x -1755.000000 y -465.0000000 ]
point [ x -1925.000000 y -465.0000000 ]
point [ x -1925.000000 y -385.0000000 ]
point [ x -1925.000000 y -385.0000000 ]
point [ x -1925.000000 y -365.0010000 ]
point [ x -1925.000000 y -350.0000000 ]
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
point [ x 1050.000000 y -505.0000000 ]
point [ x 1045.000000 y -489.9990000 ]
point [ x 1045.000000 y -470.0000000 ]
point [ x 875.0000000 y -470.0000000 ]
point [ x 875.0000000 y -100.0000000 ]
point [ x 705.0000000 y -100.0000000 ]
point [ x 705.0000000 y -80.00100000 ]
point [ x 700.0000000 y -65.00000000 ]
]
]
]
edge [
source 3
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -505.0000000 ]
point [ x 1055.000000 y -489.9990000 ]
point [ x 1055.000000 y -470.0000000 ]
point [ x 1055.000000 y -470.0000000 ]
point [ x 1055.000000 y -385.0000000 ]
point [ x 355.0000000 y -385.0000000 ]
point [ x 355.0000000 y -365.0010000 ]
point [ x 350.0000000 y -350.0000000 ]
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
point [ x 1050.000000 y -505.0000000 ]
point [ x 1050.000000 y -489.9990000 ]
point [ x 1050.000000 y -470.0000000 ]
point [ x 1050.000000 y -470.0000000 ]
point [ x 1050.000000 y -430.0000000 ]
point [ x -695.0000000 y -430.0000000 ]
point [ x -695.0000000 y -365.0010000 ]
point [ x -700.0000000 y -350.0000000 ]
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
point [ x 350.0000000 y -505.0000000 ]
point [ x 355.0000000 y -489.9990000 ]
point [ x 355.0000000 y -470.0000000 ]
point [ x 700.0000000 y -470.0000000 ]
point [ x 700.0000000 y -100.0000000 ]
point [ x 700.0000000 y -100.0000000 ]
point [ x 700.0000000 y -80.00100000 ]
point [ x 700.0000000 y -65.00000000 ]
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
point [ x 350.0000000 y -505.0000000 ]
point [ x 350.0000000 y -489.9990000 ]
point [ x 350.0000000 y -470.0000000 ]
point [ x 350.0000000 y -470.0000000 ]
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
point [ x 350.0000000 y -505.0000000 ]
point [ x 345.0000000 y -489.9990000 ]
point [ x 345.0000000 y -465.0000000 ]
point [ x -700.0000000 y -465.0000000 ]
point [ x -700.0000000 y -385.0000000 ]
point [ x -700.0000000 y -385.0000000 ]
point [ x -700.0000000 y -365.0010000 ]
point [ x -700.0000000 y -350.0000000 ]
]
]
]
edge [
source 4
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -505.0000000 ]
point [ x 340.0000000 y -489.9990000 ]
point [ x 340.0000000 y -470.0000000 ]
point [ x -1400.000000 y -470.0000000 ]
point [ x -1400.000000 y -450.0000000 ]
point [ x -1920.000000 y -450.0000000 ]
point [ x -1920.000000 y -365.0010000 ]
point [ x -1925.000000 y -350.0000000 ]
]
]
]
edge [
source 6
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -350.0000000 ]
point [ x -2450.000000 y -334.9990000 ]
point [ x -2450.000000 y -315.0000000 ]
point [ x -2450.000000 y -315.0000000 ]
point [ x -2450.000000 y -290.0000000 ]
point [ x -705.0000000 y -290.0000000 ]
point [ x -705.0000000 y -250.0010000 ]
point [ x -700.0000000 y -235.0000000 ]
]
]
]
edge [
source 7
target 11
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
point [ x 350.0000000 y -270.0000000 ]
point [ x 350.0000000 y -270.0000000 ]
point [ x 350.0000000 y -250.0010000 ]
point [ x 350.0000000 y -235.0000000 ]
]
]
]
edge [
source 7
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -350.0000000 ]
point [ x 355.0000000 y -334.9990000 ]
point [ x 355.0000000 y -315.0000000 ]
point [ x 355.0000000 y -315.0000000 ]
point [ x 355.0000000 y -290.0000000 ]
point [ x -695.0000000 y -290.0000000 ]
point [ x -695.0000000 y -250.0010000 ]
point [ x -700.0000000 y -235.0000000 ]
]
]
]
edge [
source 7
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -350.0000000 ]
point [ x 345.0000000 y -334.9990000 ]
point [ x 345.0000000 y -315.0000000 ]
point [ x -175.0000000 y -315.0000000 ]
point [ x -175.0000000 y -270.0000000 ]
point [ x -175.0000000 y -270.0000000 ]
point [ x -175.0000000 y -250.0010000 ]
point [ x -175.0000000 y -235.0000000 ]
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
point [ x -700.0000000 y -350.0000000 ]
point [ x -710.0000000 y -334.9990000 ]
point [ x -710.0000000 y -315.0000000 ]
point [ x -1400.000000 y -315.0000000 ]
point [ x -1400.000000 y -270.0000000 ]
point [ x -1400.000000 y -270.0000000 ]
point [ x -1400.000000 y -250.0010000 ]
point [ x -1400.000000 y -235.0000000 ]
]
]
]
edge [
source 8
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -350.0000000 ]
point [ x -705.0000000 y -334.9990000 ]
point [ x -705.0000000 y -310.0000000 ]
point [ x -1050.000000 y -310.0000000 ]
point [ x -1050.000000 y -270.0000000 ]
point [ x 345.0000000 y -270.0000000 ]
point [ x 345.0000000 y -250.0010000 ]
point [ x 350.0000000 y -235.0000000 ]
]
]
]
edge [
source 8
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -350.0000000 ]
point [ x -700.0000000 y -334.9990000 ]
point [ x -700.0000000 y -315.0000000 ]
point [ x -700.0000000 y -315.0000000 ]
point [ x -700.0000000 y -270.0000000 ]
point [ x -700.0000000 y -270.0000000 ]
point [ x -700.0000000 y -250.0010000 ]
point [ x -700.0000000 y -235.0000000 ]
]
]
]
edge [
source 8
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -350.0000000 ]
point [ x -695.0000000 y -334.9990000 ]
point [ x -695.0000000 y -315.0000000 ]
point [ x -350.0000000 y -315.0000000 ]
point [ x -350.0000000 y -310.0000000 ]
point [ x -180.0000000 y -310.0000000 ]
point [ x -180.0000000 y -250.0010000 ]
point [ x -175.0000000 y -235.0000000 ]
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
point [ x -1925.000000 y -350.0000000 ]
point [ x -1925.000000 y -334.9990000 ]
point [ x -1925.000000 y -315.0000000 ]
point [ x -1925.000000 y -315.0000000 ]
point [ x -1925.000000 y -270.0000000 ]
point [ x -1405.000000 y -270.0000000 ]
point [ x -1405.000000 y -250.0010000 ]
point [ x -1400.000000 y -235.0000000 ]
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
point [ x -1400.000000 y -235.0000000 ]
point [ x -1395.000000 y -219.9990000 ]
point [ x -1395.000000 y -200.0000000 ]
point [ x -1225.000000 y -200.0000000 ]
point [ x -1225.000000 y -120.0000000 ]
point [ x 170.0000000 y -120.0000000 ]
point [ x 170.0000000 y -80.00100000 ]
point [ x 175.0000000 y -65.00000000 ]
]
]
]
edge [
source 10
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -235.0000000 ]
point [ x -1405.000000 y -219.9990000 ]
point [ x -1405.000000 y -200.0000000 ]
point [ x -1405.000000 y -200.0000000 ]
point [ x -1405.000000 y -120.0000000 ]
point [ x -185.0000000 y -120.0000000 ]
point [ x -185.0000000 y -80.00100000 ]
point [ x -175.0000000 y -65.00000000 ]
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
point [ x -1400.000000 y -235.0000000 ]
point [ x -1400.000000 y -219.9990000 ]
point [ x -1400.000000 y -200.0000000 ]
point [ x -1400.000000 y -200.0000000 ]
point [ x -1400.000000 y -180.0000000 ]
point [ x -880.0000000 y -180.0000000 ]
point [ x -880.0000000 y -80.00100000 ]
point [ x -875.0000000 y -65.00000000 ]
]
]
]
edge [
source 11
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -235.0000000 ]
point [ x 345.0000000 y -219.9990000 ]
point [ x 345.0000000 y -195.0000000 ]
point [ x 175.0000000 y -195.0000000 ]
point [ x 175.0000000 y -100.0000000 ]
point [ x 175.0000000 y -100.0000000 ]
point [ x 175.0000000 y -80.00100000 ]
point [ x 175.0000000 y -65.00000000 ]
]
]
]
edge [
source 11
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -235.0000000 ]
point [ x 355.0000000 y -219.9990000 ]
point [ x 355.0000000 y -200.0000000 ]
point [ x 525.0000000 y -200.0000000 ]
point [ x 525.0000000 y -100.0000000 ]
point [ x 525.0000000 y -100.0000000 ]
point [ x 525.0000000 y -80.00100000 ]
point [ x 525.0000000 y -65.00000000 ]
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
point [ x 350.0000000 y -235.0000000 ]
point [ x 340.0000000 y -219.9990000 ]
point [ x 340.0000000 y -200.0000000 ]
point [ x 0.000000000 y -200.0000000 ]
point [ x 0.000000000 y -140.0000000 ]
point [ x -170.0000000 y -140.0000000 ]
point [ x -170.0000000 y -80.00100000 ]
point [ x -175.0000000 y -65.00000000 ]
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
point [ x 350.0000000 y -235.0000000 ]
point [ x 350.0000000 y -219.9990000 ]
point [ x 350.0000000 y -200.0000000 ]
point [ x 350.0000000 y -200.0000000 ]
point [ x 350.0000000 y -180.0000000 ]
point [ x -870.0000000 y -180.0000000 ]
point [ x -870.0000000 y -80.00100000 ]
point [ x -875.0000000 y -65.00000000 ]
]
]
]
edge [
source 12
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -235.0000000 ]
point [ x -700.0000000 y -219.9990000 ]
point [ x -700.0000000 y -200.0000000 ]
point [ x -700.0000000 y -200.0000000 ]
point [ x -700.0000000 y -140.0000000 ]
point [ x -180.0000000 y -140.0000000 ]
point [ x -180.0000000 y -80.00100000 ]
point [ x -175.0000000 y -65.00000000 ]
]
]
]
edge [
source 12
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -235.0000000 ]
point [ x -695.0000000 y -219.9990000 ]
point [ x -695.0000000 y -200.0000000 ]
point [ x -525.0000000 y -200.0000000 ]
point [ x -525.0000000 y -100.0000000 ]
point [ x -525.0000000 y -100.0000000 ]
point [ x -525.0000000 y -80.00100000 ]
point [ x -525.0000000 y -65.00000000 ]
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
point [ x -700.0000000 y -235.0000000 ]
point [ x -705.0000000 y -219.9990000 ]
point [ x -705.0000000 y -200.0000000 ]
point [ x -875.0000000 y -200.0000000 ]
point [ x -875.0000000 y -100.0000000 ]
point [ x -875.0000000 y -100.0000000 ]
point [ x -875.0000000 y -80.00100000 ]
point [ x -875.0000000 y -65.00000000 ]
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
point [ x -2975.000000 y -235.0000000 ]
point [ x -2975.000000 y -219.9990000 ]
point [ x -2975.000000 y -200.0000000 ]
point [ x -2975.000000 y -200.0000000 ]
point [ x -2975.000000 y -160.0000000 ]
point [ x -530.0000000 y -160.0000000 ]
point [ x -530.0000000 y -80.00100000 ]
point [ x -525.0000000 y -65.00000000 ]
]
]
]
edge [
source 14
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -235.0000000 ]
point [ x -175.0000000 y -219.9990000 ]
point [ x -175.0000000 y -200.0000000 ]
point [ x -175.0000000 y -200.0000000 ]
point [ x -175.0000000 y -100.0000000 ]
point [ x -175.0000000 y -100.0000000 ]
point [ x -175.0000000 y -80.00100000 ]
point [ x -175.0000000 y -65.00000000 ]
]
]
]
]
