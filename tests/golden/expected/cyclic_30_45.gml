Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -1575.000000
y -675.0000000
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
x -1925.000000
y -765.0000000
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
x -2275.000000
y -855.0000000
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
x -2275.000000
y -925.0000000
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
x -2275.000000
y -995.0000000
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
x -1400.000000
y -605.0000000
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
x -175.0000000
y -855.0000000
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
x -2625.000000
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
id 8
label "8"
graphics [
x -1400.000000
y -535.0000000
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
y -855.0000000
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
x -1575.000000
y -175.0000000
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
x -700.0000000
y -245.0000000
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
x -350.0000000
y -175.0000000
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
x -1575.000000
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
id 14
label "14"
graphics [
x -1575.000000
y -765.0000000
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
x -175.0000000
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
id 16
label "16"
graphics [
x -875.0000000
y -425.0000000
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
x 0.000000000
y -425.0000000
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
id 19
label "19"
graphics [
x -2100.000000
y -585.0000000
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
x -2450.000000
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
id 21
label "21"
graphics [
x -1575.000000
y -855.0000000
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
x -350.0000000
y -245.0000000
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
x -875.0000000
y -535.0000000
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
x -2275.000000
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
id 25
label "25"
graphics [
x -1225.000000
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
id 26
label "26"
graphics [
x -700.0000000
y -175.0000000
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
x -2275.000000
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
id 28
label "28"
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
node [
id 29
label "29"
graphics [
x -350.0000000
y -425.0000000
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
source 1
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -765.0000000 ]
point [ x -1925.000000 y -749.9990000 ]
point [ x -1925.000000 y -730.0000000 ]
point [ x -1925.000000 y -730.0000000 ]
point [ x -1925.000000 y -710.0000000 ]
point [ x -1580.000000 y -710.0000000 ]
point [ x -1580.000000 y -690.0010000 ]
point [ x -1575.000000 y -675.0000000 ]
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
point [ x -2275.000000 y -855.0000000 ]
point [ x -2280.000000 y -839.9990000 ]
point [ x -2280.000000 y -820.0000000 ]
point [ x -2280.000000 y -820.0000000 ]
point [ x -2280.000000 y -800.0000000 ]
point [ x -1930.000000 y -800.0000000 ]
point [ x -1930.000000 y -780.0010000 ]
point [ x -1925.000000 y -765.0000000 ]
]
]
]
edge [
source 3
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -925.0000000 ]
point [ x -2275.000000 y -909.9990000 ]
point [ x -2275.000000 y -890.0000000 ]
point [ x -2275.000000 y -890.0000000 ]
point [ x -2275.000000 y -890.0000000 ]
point [ x -2275.000000 y -890.0000000 ]
point [ x -2275.000000 y -870.0010000 ]
point [ x -2275.000000 y -855.0000000 ]
]
]
]
edge [
source 4
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -995.0000000 ]
point [ x -2275.000000 y -979.9990000 ]
point [ x -2275.000000 y -960.0000000 ]
point [ x -2275.000000 y -960.0000000 ]
point [ x -2275.000000 y -960.0000000 ]
point [ x -2275.000000 y -960.0000000 ]
point [ x -2275.000000 y -940.0010000 ]
point [ x -2275.000000 y -925.0000000 ]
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
point [ x -1575.000000 y -675.0000000 ]
point [ x -1570.000000 y -659.9990000 ]
point [ x -1570.000000 y -640.0000000 ]
point [ x -1400.000000 y -640.0000000 ]
point [ x -1400.000000 y -640.0000000 ]
point [ x -1400.000000 y -640.0000000 ]
point [ x -1400.000000 y -620.0010000 ]
point [ x -1400.000000 y -605.0000000 ]
]
]
]
edge [
source 6
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -855.0000000 ]
point [ x -180.0000000 y -839.9990000 ]
point [ x -180.0000000 y -820.0000000 ]
point [ x -350.0000000 y -820.0000000 ]
point [ x -350.0000000 y -800.0000000 ]
point [ x -1920.000000 y -800.0000000 ]
point [ x -1920.000000 y -780.0010000 ]
point [ x -1925.000000 y -765.0000000 ]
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
point [ x -2275.000000 y -925.0000000 ]
point [ x -2280.000000 y -909.9990000 ]
point [ x -2280.000000 y -890.0000000 ]
point [ x -2625.000000 y -890.0000000 ]
point [ x -2625.000000 y -550.0000000 ]
point [ x -2625.000000 y -550.0000000 ]
point [ x -2625.000000 y -530.0010000 ]
point [ x -2625.000000 y -515.0000000 ]
]
]
]
edge [
source 5
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -605.0000000 ]
point [ x -1400.000000 y -589.9990000 ]
point [ x -1400.000000 y -570.0000000 ]
point [ x -1400.000000 y -570.0000000 ]
point [ x -1400.000000 y -570.0000000 ]
point [ x -1400.000000 y -570.0000000 ]
point [ x -1400.000000 y -550.0010000 ]
point [ x -1400.000000 y -535.0000000 ]
]
]
]
edge [
source 9
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -855.0000000 ]
point [ x -1925.000000 y -839.9990000 ]
point [ x -1925.000000 y -820.0000000 ]
point [ x -1925.000000 y -820.0000000 ]
point [ x -1925.000000 y -800.0000000 ]
point [ x -1925.000000 y -800.0000000 ]
point [ x -1925.000000 y -780.0010000 ]
point [ x -1925.000000 y -765.0000000 ]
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
point [ x -1575.000000 y -675.0000000 ]
point [ x -1575.000000 y -659.9990000 ]
point [ x -1575.000000 y -640.0000000 ]
point [ x -1575.000000 y -640.0000000 ]
point [ x -1575.000000 y -210.0000000 ]
point [ x -1575.000000 y -210.0000000 ]
point [ x -1575.000000 y -190.0010000 ]
point [ x -1575.000000 y -175.0000000 ]
]
]
]
edge [
source 0
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -675.0000000 ]
point [ x -1580.000000 y -659.9990000 ]
point [ x -1580.000000 y -640.0000000 ]
point [ x -1580.000000 y -640.0000000 ]
point [ x -1580.000000 y -280.0000000 ]
point [ x -705.0000000 y -280.0000000 ]
point [ x -705.0000000 y -260.0010000 ]
point [ x -700.0000000 y -245.0000000 ]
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
point [ x -1400.000000 y -535.0000000 ]
point [ x -1405.000000 y -519.9990000 ]
point [ x -1405.000000 y -500.0000000 ]
point [ x -1405.000000 y -500.0000000 ]
point [ x -1405.000000 y -210.0000000 ]
point [ x -355.0000000 y -210.0000000 ]
point [ x -355.0000000 y -190.0010000 ]
point [ x -350.0000000 y -175.0000000 ]
]
]
]
edge [
source 10
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -175.0000000 ]
point [ x -1575.000000 y -159.9990000 ]
point [ x -1575.000000 y -140.0000000 ]
point [ x -1575.000000 y -140.0000000 ]
point [ x -1575.000000 y -95.00000000 ]
point [ x -1575.000000 y -95.00000000 ]
point [ x -1575.000000 y -75.00100000 ]
point [ x -1575.000000 y -60.00000000 ]
]
]
]
edge [
source 14
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -765.0000000 ]
point [ x -1575.000000 y -749.9990000 ]
point [ x -1575.000000 y -730.0000000 ]
point [ x -1575.000000 y -730.0000000 ]
point [ x -1575.000000 y -710.0000000 ]
point [ x -1575.000000 y -710.0000000 ]
point [ x -1575.000000 y -690.0010000 ]
point [ x -1575.000000 y -675.0000000 ]
]
]
]
edge [
source 6
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -855.0000000 ]
point [ x -175.0000000 y -839.9990000 ]
point [ x -175.0000000 y -820.0000000 ]
point [ x -175.0000000 y -820.0000000 ]
point [ x -175.0000000 y -550.0000000 ]
point [ x -175.0000000 y -550.0000000 ]
point [ x -175.0000000 y -530.0010000 ]
point [ x -175.0000000 y -515.0000000 ]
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
point [ x -1400.000000 y -535.0000000 ]
point [ x -1400.000000 y -519.9990000 ]
point [ x -1400.000000 y -500.0000000 ]
point [ x -1400.000000 y -500.0000000 ]
point [ x -1400.000000 y -460.0000000 ]
point [ x -880.0000000 y -460.0000000 ]
point [ x -880.0000000 y -440.0010000 ]
point [ x -875.0000000 y -425.0000000 ]
]
]
]
edge [
source 17
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -425.0000000 ]
point [ x 0.000000000 y -440.0010000 ]
point [ x 0.000000000 y -460.0000000 ]
point [ x 0.000000000 y -460.0000000 ]
point [ x 0.000000000 y -480.0000000 ]
point [ x -170.0000000 y -480.0000000 ]
point [ x -170.0000000 y -499.9990000 ]
point [ x -175.0000000 y -515.0000000 ]
]
]
]
edge [
source 18
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -355.0000000 ]
point [ x -525.0000000 y -339.9990000 ]
point [ x -525.0000000 y -320.0000000 ]
point [ x -525.0000000 y -320.0000000 ]
point [ x -525.0000000 y -280.0000000 ]
point [ x -695.0000000 y -280.0000000 ]
point [ x -695.0000000 y -260.0010000 ]
point [ x -700.0000000 y -245.0000000 ]
]
]
]
edge [
source 1
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -765.0000000 ]
point [ x -1930.000000 y -749.9990000 ]
point [ x -1930.000000 y -730.0000000 ]
point [ x -2100.000000 y -730.0000000 ]
point [ x -2100.000000 y -620.0000000 ]
point [ x -2100.000000 y -620.0000000 ]
point [ x -2100.000000 y -600.0010000 ]
point [ x -2100.000000 y -585.0000000 ]
]
]
]
edge [
source 7
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -515.0000000 ]
point [ x -2630.000000 y -499.9990000 ]
point [ x -2630.000000 y -480.0000000 ]
point [ x -2630.000000 y -480.0000000 ]
point [ x -2630.000000 y -185.0000000 ]
point [ x -2455.000000 y -185.0000000 ]
point [ x -2455.000000 y -165.0010000 ]
point [ x -2450.000000 y -150.0000000 ]
]
]
]
edge [
source 21
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -855.0000000 ]
point [ x -1575.000000 y -839.9990000 ]
point [ x -1575.000000 y -820.0000000 ]
point [ x -1575.000000 y -820.0000000 ]
point [ x -1575.000000 y -800.0000000 ]
point [ x -1575.000000 y -800.0000000 ]
point [ x -1575.000000 y -780.0010000 ]
point [ x -1575.000000 y -765.0000000 ]
]
]
]
edge [
source 22
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -245.0000000 ]
point [ x -355.0000000 y -260.0010000 ]
point [ x -355.0000000 y -300.0000000 ]
point [ x -875.0000000 y -300.0000000 ]
point [ x -875.0000000 y -390.0000000 ]
point [ x -875.0000000 y -390.0000000 ]
point [ x -875.0000000 y -409.9990000 ]
point [ x -875.0000000 y -425.0000000 ]
]
]
]
edge [
source 23
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -535.0000000 ]
point [ x -870.0000000 y -519.9990000 ]
point [ x -870.0000000 y -500.0000000 ]
point [ x -525.0000000 y -500.0000000 ]
point [ x -525.0000000 y -390.0000000 ]
point [ x -525.0000000 y -390.0000000 ]
point [ x -525.0000000 y -370.0010000 ]
point [ x -525.0000000 y -355.0000000 ]
]
]
]
edge [
source 20
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -150.0000000 ]
point [ x -2450.000000 y -134.9990000 ]
point [ x -2450.000000 y -115.0000000 ]
point [ x -2450.000000 y -115.0000000 ]
point [ x -2450.000000 y -95.00000000 ]
point [ x -2280.000000 y -95.00000000 ]
point [ x -2280.000000 y -75.00100000 ]
point [ x -2275.000000 y -60.00000000 ]
]
]
]
edge [
source 7
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -515.0000000 ]
point [ x -2625.000000 y -499.9990000 ]
point [ x -2625.000000 y -480.0000000 ]
point [ x -2625.000000 y -480.0000000 ]
point [ x -2625.000000 y -115.0000000 ]
point [ x -1235.000000 y -115.0000000 ]
point [ x -1235.000000 y -75.00100000 ]
point [ x -1225.000000 y -60.00000000 ]
]
]
]
edge [
source 26
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -175.0000000 ]
point [ x -700.0000000 y -159.9990000 ]
point [ x -700.0000000 y -140.0000000 ]
point [ x -700.0000000 y -140.0000000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -1215.000000 y -95.00000000 ]
point [ x -1215.000000 y -75.00100000 ]
point [ x -1225.000000 y -60.00000000 ]
]
]
]
edge [
source 27
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -515.0000000 ]
point [ x -2275.000000 y -499.9990000 ]
point [ x -2275.000000 y -480.0000000 ]
point [ x -2275.000000 y -480.0000000 ]
point [ x -2275.000000 y -95.00000000 ]
point [ x -2275.000000 y -95.00000000 ]
point [ x -2275.000000 y -75.00100000 ]
point [ x -2275.000000 y -60.00000000 ]
]
]
]
edge [
source 19
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -585.0000000 ]
point [ x -2100.000000 y -569.9990000 ]
point [ x -2100.000000 y -550.0000000 ]
point [ x -2100.000000 y -550.0000000 ]
point [ x -2100.000000 y -140.0000000 ]
point [ x -355.0000000 y -140.0000000 ]
point [ x -355.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 27
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -515.0000000 ]
point [ x -2270.000000 y -499.9990000 ]
point [ x -2270.000000 y -480.0000000 ]
point [ x -2100.000000 y -480.0000000 ]
point [ x -2100.000000 y -480.0000000 ]
point [ x -355.0000000 y -480.0000000 ]
point [ x -355.0000000 y -440.0010000 ]
point [ x -350.0000000 y -425.0000000 ]
]
]
]
edge [
source 19
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -585.0000000 ]
point [ x -2105.000000 y -569.9990000 ]
point [ x -2105.000000 y -550.0000000 ]
point [ x -2275.000000 y -550.0000000 ]
point [ x -2275.000000 y -550.0000000 ]
point [ x -2275.000000 y -550.0000000 ]
point [ x -2275.000000 y -530.0010000 ]
point [ x -2275.000000 y -515.0000000 ]
]
]
]
edge [
source 15
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -515.0000000 ]
point [ x -180.0000000 y -499.9990000 ]
point [ x -180.0000000 y -480.0000000 ]
point [ x -350.0000000 y -480.0000000 ]
point [ x -350.0000000 y -460.0000000 ]
point [ x -350.0000000 y -460.0000000 ]
point [ x -350.0000000 y -440.0010000 ]
point [ x -350.0000000 y -425.0000000 ]
]
]
]
edge [
source 16
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -425.0000000 ]
point [ x -880.0000000 y -409.9990000 ]
point [ x -880.0000000 y -390.0000000 ]
point [ x -1050.000000 y -390.0000000 ]
point [ x -1050.000000 y -100.0000000 ]
point [ x -1220.000000 y -100.0000000 ]
point [ x -1220.000000 y -75.00100000 ]
point [ x -1225.000000 y -60.00000000 ]
]
]
]
edge [
source 23
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -535.0000000 ]
point [ x -880.0000000 y -519.9990000 ]
point [ x -880.0000000 y -500.0000000 ]
point [ x -1225.000000 y -500.0000000 ]
point [ x -1225.000000 y -95.00000000 ]
point [ x -1225.000000 y -95.00000000 ]
point [ x -1225.000000 y -75.00100000 ]
point [ x -1225.000000 y -60.00000000 ]
]
]
]
edge [
source 16
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -425.0000000 ]
point [ x -870.0000000 y -409.9990000 ]
point [ x -870.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -530.0000000 y -390.0000000 ]
point [ x -530.0000000 y -370.0010000 ]
point [ x -525.0000000 y -355.0000000 ]
]
]
]
edge [
source 29
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -425.0000000 ]
point [ x -350.0000000 y -409.9990000 ]
point [ x -350.0000000 y -390.0000000 ]
point [ x -350.0000000 y -390.0000000 ]
point [ x -350.0000000 y -280.0000000 ]
point [ x -350.0000000 y -280.0000000 ]
point [ x -350.0000000 y -260.0010000 ]
point [ x -350.0000000 y -245.0000000 ]
]
]
]
edge [
source 11
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -245.0000000 ]
point [ x -700.0000000 y -260.0010000 ]
point [ x -700.0000000 y -280.0000000 ]
point [ x -700.0000000 y -280.0000000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -530.0000000 y -320.0000000 ]
point [ x -530.0000000 y -339.9990000 ]
point [ x -525.0000000 y -355.0000000 ]
]
]
]
edge [
source 14
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -765.0000000 ]
point [ x -1580.000000 y -749.9990000 ]
point [ x -1580.000000 y -730.0000000 ]
point [ x -1750.000000 y -730.0000000 ]
point [ x -1750.000000 y -120.0000000 ]
point [ x -1230.000000 y -120.0000000 ]
point [ x -1230.000000 y -75.00100000 ]
point [ x -1225.000000 y -60.00000000 ]
]
]
]
edge [
source 11
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -245.0000000 ]
point [ x -700.0000000 y -229.9990000 ]
point [ x -700.0000000 y -210.0000000 ]
point [ x -700.0000000 y -210.0000000 ]
point [ x -700.0000000 y -210.0000000 ]
point [ x -700.0000000 y -210.0000000 ]
point [ x -700.0000000 y -190.0010000 ]
point [ x -700.0000000 y -175.0000000 ]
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
point [ x -2275.000000 y -855.0000000 ]
point [ x -2275.000000 y -839.9990000 ]
point [ x -2275.000000 y -820.0000000 ]
point [ x -2275.000000 y -820.0000000 ]
point [ x -2275.000000 y -820.0000000 ]
point [ x -1580.000000 y -820.0000000 ]
point [ x -1580.000000 y -780.0010000 ]
point [ x -1575.000000 y -765.0000000 ]
]
]
]
edge [
source 22
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -245.0000000 ]
point [ x -350.0000000 y -229.9990000 ]
point [ x -350.0000000 y -210.0000000 ]
point [ x -350.0000000 y -210.0000000 ]
point [ x -350.0000000 y -210.0000000 ]
point [ x -350.0000000 y -210.0000000 ]
point [ x -350.0000000 y -190.0010000 ]
point [ x -350.0000000 y -175.0000000 ]
]
]
]
edge [
source 12
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -175.0000000 ]
point [ x -350.0000000 y -159.9990000 ]
point [ x -350.0000000 y -140.0000000 ]
point [ x -350.0000000 y -140.0000000 ]
point [ x -350.0000000 y -95.00000000 ]
point [ x -350.0000000 y -95.00000000 ]
point [ x -350.0000000 y -75.00100000 ]
point [ x -350.0000000 y -60.00000000 ]
]
]
]
edge [
source 23
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -535.0000000 ]
point [ x -875.0000000 y -519.9990000 ]
point [ x -875.0000000 y -500.0000000 ]
point [ x -875.0000000 y -500.0000000 ]
point [ x -875.0000000 y -460.0000000 ]
point [ x -875.0000000 y -460.0000000 ]
point [ x -875.0000000 y -440.0010000 ]
point [ x -875.0000000 y -425.0000000 ]
]
]
]
edge [
source 17
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -425.0000000 ]
point [ x 0.000000000 y -409.9990000 ]
point [ x 0.000000000 y -390.0000000 ]
point [ x 0.000000000 y -390.0000000 ]
point [ x 0.000000000 y -280.0000000 ]
point [ x -345.0000000 y -280.0000000 ]
point [ x -345.0000000 y -260.0010000 ]
point [ x -350.0000000 y -245.0000000 ]
]
]
]
edge [
source 27
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -515.0000000 ]
point [ x -2280.000000 y -499.9990000 ]
point [ x -2280.000000 y -480.0000000 ]
point [ x -2450.000000 y -480.0000000 ]
point [ x -2450.000000 y -185.0000000 ]
point [ x -2450.000000 y -185.0000000 ]
point [ x -2450.000000 y -165.0010000 ]
point [ x -2450.000000 y -150.0000000 ]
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
point [ x -175.0000000 y -515.0000000 ]
point [ x -175.0000000 y -499.9990000 ]
point [ x -175.0000000 y -480.0000000 ]
point [ x -175.0000000 y -480.0000000 ]
point [ x -175.0000000 y -460.0000000 ]
point [ x -5.000000000 y -460.0000000 ]
point [ x -5.000000000 y -440.0010000 ]
point [ x 0.000000000 y -425.0000000 ]
]
]
]
]
