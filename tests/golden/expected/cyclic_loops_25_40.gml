Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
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
id 1
label "1"
graphics [
x -525.0000000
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
id 2
label "2"
graphics [
x -1050.000000
y -540.0000000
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
x -1225.000000
y -465.0000000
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
x -875.0000000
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
id 5
label "5"
graphics [
x -1225.000000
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
id 6
label "6"
graphics [
x 350.0000000
y -460.0000000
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
x -2450.000000
y -890.0000000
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
y -960.0000000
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
x -875.0000000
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
x -2450.000000
y -820.0000000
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
x -525.0000000
y -750.0000000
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
x -2800.000000
y -960.0000000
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
x 525.0000000
y -455.0000000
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
y -610.0000000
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
id 16
label "16"
graphics [
x 175.0000000
y -465.0000000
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
x 525.0000000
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
id 19
label "19"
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
id 20
label "20"
graphics [
x -1925.000000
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
id 21
label "21"
graphics [
x -2100.000000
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
id 22
label "22"
graphics [
x 525.0000000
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
id 23
label "23"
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
id 24
label "24"
graphics [
x -1050.000000
y -680.0000000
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
point [ x 0.000000000 y -385.0000000 ]
point [ x 0.000000000 y -369.9990000 ]
point [ x 0.000000000 y -350.0000000 ]
point [ x 0.000000000 y -350.0000000 ]
point [ x 0.000000000 y -350.0000000 ]
point [ x -520.0000000 y -350.0000000 ]
point [ x -520.0000000 y -330.0010000 ]
point [ x -525.0000000 y -315.0000000 ]
]
]
]
edge [
source 2
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -540.0000000 ]
point [ x -1050.000000 y -524.9990000 ]
point [ x -1050.000000 y -505.0000000 ]
point [ x -1050.000000 y -505.0000000 ]
point [ x -1050.000000 y -425.0000000 ]
point [ x -5.000000000 y -425.0000000 ]
point [ x -5.000000000 y -400.0010000 ]
point [ x 0.000000000 y -385.0000000 ]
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
point [ x -1050.000000 y -540.0000000 ]
point [ x -1055.000000 y -524.9990000 ]
point [ x -1055.000000 y -500.0000000 ]
point [ x -1225.000000 y -500.0000000 ]
point [ x -1225.000000 y -500.0000000 ]
point [ x -1225.000000 y -500.0000000 ]
point [ x -1225.000000 y -480.0010000 ]
point [ x -1225.000000 y -465.0000000 ]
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
point [ x -1050.000000 y -540.0000000 ]
point [ x -1045.000000 y -524.9990000 ]
point [ x -1045.000000 y -505.0000000 ]
point [ x -875.0000000 y -505.0000000 ]
point [ x -875.0000000 y -350.0000000 ]
point [ x -875.0000000 y -350.0000000 ]
point [ x -875.0000000 y -330.0010000 ]
point [ x -875.0000000 y -315.0000000 ]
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
point [ x -1225.000000 y -465.0000000 ]
point [ x -1225.000000 y -449.9990000 ]
point [ x -1225.000000 y -430.0000000 ]
point [ x -1225.000000 y -430.0000000 ]
point [ x -1225.000000 y -185.0000000 ]
point [ x -1225.000000 y -185.0000000 ]
point [ x -1225.000000 y -165.0010000 ]
point [ x -1225.000000 y -150.0000000 ]
]
]
]
edge [
source 6
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -460.0000000 ]
point [ x 350.0000000 y -444.9990000 ]
point [ x 350.0000000 y -425.0000000 ]
point [ x 350.0000000 y -425.0000000 ]
point [ x 350.0000000 y -425.0000000 ]
point [ x 5.000000000 y -425.0000000 ]
point [ x 5.000000000 y -400.0010000 ]
point [ x 0.000000000 y -385.0000000 ]
]
]
]
edge [
source 7
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -890.0000000 ]
point [ x -2455.000000 y -874.9990000 ]
point [ x -2455.000000 y -855.0000000 ]
point [ x -2625.000000 y -855.0000000 ]
point [ x -2625.000000 y -190.0000000 ]
point [ x -1230.000000 y -190.0000000 ]
point [ x -1230.000000 y -165.0010000 ]
point [ x -1225.000000 y -150.0000000 ]
]
]
]
edge [
source 8
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -960.0000000 ]
point [ x -530.0000000 y -944.9990000 ]
point [ x -530.0000000 y -925.0000000 ]
point [ x -2450.000000 y -925.0000000 ]
point [ x -2450.000000 y -925.0000000 ]
point [ x -2450.000000 y -925.0000000 ]
point [ x -2450.000000 y -905.0010000 ]
point [ x -2450.000000 y -890.0000000 ]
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
point [ x -525.0000000 y -960.0000000 ]
point [ x -520.0000000 y -944.9990000 ]
point [ x -520.0000000 y -925.0000000 ]
point [ x -350.0000000 y -925.0000000 ]
point [ x -350.0000000 y -205.0000000 ]
point [ x -865.0000000 y -205.0000000 ]
point [ x -865.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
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
point [ x -2450.000000 y -890.0000000 ]
point [ x -2450.000000 y -874.9990000 ]
point [ x -2450.000000 y -855.0000000 ]
point [ x -2450.000000 y -855.0000000 ]
point [ x -2450.000000 y -855.0000000 ]
point [ x -2450.000000 y -855.0000000 ]
point [ x -2450.000000 y -835.0010000 ]
point [ x -2450.000000 y -820.0000000 ]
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
point [ x -525.0000000 y -960.0000000 ]
point [ x -525.0000000 y -944.9990000 ]
point [ x -525.0000000 y -925.0000000 ]
point [ x -525.0000000 y -925.0000000 ]
point [ x -525.0000000 y -785.0000000 ]
point [ x -525.0000000 y -785.0000000 ]
point [ x -525.0000000 y -765.0010000 ]
point [ x -525.0000000 y -750.0000000 ]
]
]
]
edge [
source 12
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2800.000000 y -960.0000000 ]
point [ x -2800.000000 y -944.9990000 ]
point [ x -2800.000000 y -925.0000000 ]
point [ x -2800.000000 y -925.0000000 ]
point [ x -2800.000000 y -925.0000000 ]
point [ x -2455.000000 y -925.0000000 ]
point [ x -2455.000000 y -905.0010000 ]
point [ x -2450.000000 y -890.0000000 ]
]
]
]
edge [
source 13
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -455.0000000 ]
point [ x 520.0000000 y -439.9990000 ]
point [ x 520.0000000 y -420.0000000 ]
point [ x 520.0000000 y -420.0000000 ]
point [ x 520.0000000 y -420.0000000 ]
point [ x 10.00000000 y -420.0000000 ]
point [ x 10.00000000 y -400.0010000 ]
point [ x 0.000000000 y -385.0000000 ]
]
]
]
edge [
source 14
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -610.0000000 ]
point [ x -1050.000000 y -594.9990000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -555.0010000 ]
point [ x -1050.000000 y -540.0000000 ]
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
point [ x -525.0000000 y -315.0000000 ]
point [ x -530.0000000 y -299.9990000 ]
point [ x -530.0000000 y -280.0000000 ]
point [ x -700.0000000 y -280.0000000 ]
point [ x -700.0000000 y -280.0000000 ]
point [ x -700.0000000 y -280.0000000 ]
point [ x -700.0000000 y -260.0010000 ]
point [ x -700.0000000 y -245.0000000 ]
]
]
]
edge [
source 16
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -465.0000000 ]
point [ x 170.0000000 y -449.9990000 ]
point [ x 170.0000000 y -430.0000000 ]
point [ x 0.000000000 y -430.0000000 ]
point [ x 0.000000000 y -420.0000000 ]
point [ x 0.000000000 y -420.0000000 ]
point [ x 0.000000000 y -400.0010000 ]
point [ x 0.000000000 y -385.0000000 ]
]
]
]
edge [
source 9
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -150.0000000 ]
point [ x -875.0000000 y -134.9990000 ]
point [ x -875.0000000 y -115.0000000 ]
point [ x -875.0000000 y -115.0000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -75.00100000 ]
point [ x -875.0000000 y -60.00000000 ]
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
point [ x 525.0000000 y -455.0000000 ]
point [ x 525.0000000 y -439.9990000 ]
point [ x 525.0000000 y -420.0000000 ]
point [ x 525.0000000 y -420.0000000 ]
point [ x 525.0000000 y -280.0000000 ]
point [ x 525.0000000 y -280.0000000 ]
point [ x 525.0000000 y -260.0010000 ]
point [ x 525.0000000 y -245.0000000 ]
]
]
]
edge [
source 19
target 17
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
point [ x -175.0000000 y -95.00000000 ]
point [ x -870.0000000 y -95.00000000 ]
point [ x -870.0000000 y -75.00100000 ]
point [ x -875.0000000 y -60.00000000 ]
]
]
]
edge [
source 10
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -820.0000000 ]
point [ x -2455.000000 y -804.9990000 ]
point [ x -2455.000000 y -785.0000000 ]
point [ x -2455.000000 y -785.0000000 ]
point [ x -2455.000000 y -350.0000000 ]
point [ x -1930.000000 y -350.0000000 ]
point [ x -1930.000000 y -330.0010000 ]
point [ x -1925.000000 y -315.0000000 ]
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
point [ x -1925.000000 y -315.0000000 ]
point [ x -1930.000000 y -299.9990000 ]
point [ x -1930.000000 y -280.0000000 ]
point [ x -2100.000000 y -280.0000000 ]
point [ x -2100.000000 y -95.00000000 ]
point [ x -2100.000000 y -95.00000000 ]
point [ x -2100.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
]
]
]
edge [
source 18
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -245.0000000 ]
point [ x 525.0000000 y -229.9990000 ]
point [ x 525.0000000 y -210.0000000 ]
point [ x 525.0000000 y -210.0000000 ]
point [ x 525.0000000 y -95.00000000 ]
point [ x 525.0000000 y -95.00000000 ]
point [ x 525.0000000 y -75.00100000 ]
point [ x 525.0000000 y -60.00000000 ]
]
]
]
edge [
source 2
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -540.0000000 ]
point [ x -1060.000000 y -524.9990000 ]
point [ x -1060.000000 y -505.0000000 ]
point [ x -1575.000000 y -505.0000000 ]
point [ x -1575.000000 y -95.00000000 ]
point [ x -1575.000000 y -95.00000000 ]
point [ x -1575.000000 y -75.00100000 ]
point [ x -1575.000000 y -60.00000000 ]
]
]
]
edge [
source 24
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -680.0000000 ]
point [ x -1045.000000 y -664.9990000 ]
point [ x -1045.000000 y -645.0000000 ]
point [ x -700.0000000 y -645.0000000 ]
point [ x -700.0000000 y -350.0000000 ]
point [ x -530.0000000 y -350.0000000 ]
point [ x -530.0000000 y -330.0010000 ]
point [ x -525.0000000 y -315.0000000 ]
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
point [ x -875.0000000 y -315.0000000 ]
point [ x -875.0000000 y -299.9990000 ]
point [ x -875.0000000 y -280.0000000 ]
point [ x -875.0000000 y -280.0000000 ]
point [ x -875.0000000 y -185.0000000 ]
point [ x -875.0000000 y -185.0000000 ]
point [ x -875.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
]
]
]
edge [
source 16
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -465.0000000 ]
point [ x 175.0000000 y -449.9990000 ]
point [ x 175.0000000 y -430.0000000 ]
point [ x 175.0000000 y -430.0000000 ]
point [ x 175.0000000 y -185.0000000 ]
point [ x -1220.000000 y -185.0000000 ]
point [ x -1220.000000 y -165.0010000 ]
point [ x -1225.000000 y -150.0000000 ]
]
]
]
edge [
source 20
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -315.0000000 ]
point [ x -1920.000000 y -299.9990000 ]
point [ x -1920.000000 y -280.0000000 ]
point [ x -1750.000000 y -280.0000000 ]
point [ x -1750.000000 y -215.0000000 ]
point [ x -880.0000000 y -215.0000000 ]
point [ x -880.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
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
point [ x -525.0000000 y -315.0000000 ]
point [ x -525.0000000 y -299.9990000 ]
point [ x -525.0000000 y -280.0000000 ]
point [ x -525.0000000 y -280.0000000 ]
point [ x -525.0000000 y -210.0000000 ]
point [ x -870.0000000 y -210.0000000 ]
point [ x -870.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
]
]
]
edge [
source 20
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -315.0000000 ]
point [ x -1925.000000 y -299.9990000 ]
point [ x -1925.000000 y -280.0000000 ]
point [ x -1925.000000 y -280.0000000 ]
point [ x -1925.000000 y -215.0000000 ]
point [ x -885.0000000 y -215.0000000 ]
point [ x -885.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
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
point [ x -2450.000000 y -890.0000000 ]
point [ x -2445.000000 y -874.9990000 ]
point [ x -2445.000000 y -855.0000000 ]
point [ x -2275.000000 y -855.0000000 ]
point [ x -2275.000000 y -210.0000000 ]
point [ x -890.0000000 y -210.0000000 ]
point [ x -890.0000000 y -165.0010000 ]
point [ x -875.0000000 y -150.0000000 ]
]
]
]
edge [
source 24
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -680.0000000 ]
point [ x -1055.000000 y -664.9990000 ]
point [ x -1055.000000 y -645.0000000 ]
point [ x -2105.000000 y -645.0000000 ]
point [ x -2105.000000 y -95.00000000 ]
point [ x -2105.000000 y -95.00000000 ]
point [ x -2105.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
]
]
]
edge [
source 11
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -750.0000000 ]
point [ x -530.0000000 y -734.9990000 ]
point [ x -530.0000000 y -715.0000000 ]
point [ x -1050.000000 y -715.0000000 ]
point [ x -1050.000000 y -715.0000000 ]
point [ x -1050.000000 y -715.0000000 ]
point [ x -1050.000000 y -695.0010000 ]
point [ x -1050.000000 y -680.0000000 ]
]
]
]
edge [
source 5
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -150.0000000 ]
point [ x -1225.000000 y -134.9990000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -95.00000000 ]
point [ x -880.0000000 y -95.00000000 ]
point [ x -880.0000000 y -75.00100000 ]
point [ x -875.0000000 y -60.00000000 ]
]
]
]
edge [
source 5
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -150.0000000 ]
point [ x -1235.000000 y -165.0010000 ]
point [ x -1235.000000 y -185.0000000 ]
point [ x -2805.000000 y -185.0000000 ]
point [ x -2805.000000 y -925.0000000 ]
point [ x -2805.000000 y -925.0000000 ]
point [ x -2805.000000 y -944.9990000 ]
point [ x -2800.000000 y -960.0000000 ]
]
]
]
edge [
source 24
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -680.0000000 ]
point [ x -1050.000000 y -664.9990000 ]
point [ x -1050.000000 y -645.0000000 ]
point [ x -1050.000000 y -645.0000000 ]
point [ x -1050.000000 y -645.0000000 ]
point [ x -1050.000000 y -645.0000000 ]
point [ x -1050.000000 y -625.0010000 ]
point [ x -1050.000000 y -610.0000000 ]
]
]
]
edge [
source 15
target 22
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
point [ x -700.0000000 y -115.0000000 ]
point [ x 520.0000000 y -115.0000000 ]
point [ x 520.0000000 y -75.00100000 ]
point [ x 525.0000000 y -60.00000000 ]
]
]
]
edge [
source 3
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -465.0000000 ]
point [ x -1230.000000 y -449.9990000 ]
point [ x -1230.000000 y -430.0000000 ]
point [ x -1230.000000 y -430.0000000 ]
point [ x -1230.000000 y -420.0000000 ]
point [ x -10.00000000 y -420.0000000 ]
point [ x -10.00000000 y -400.0010000 ]
point [ x 0.000000000 y -385.0000000 ]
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
point [ x -2450.000000 y -820.0000000 ]
point [ x -2450.000000 y -804.9990000 ]
point [ x -2450.000000 y -785.0000000 ]
point [ x -2450.000000 y -785.0000000 ]
point [ x -2450.000000 y -785.0000000 ]
point [ x -530.0000000 y -785.0000000 ]
point [ x -530.0000000 y -765.0010000 ]
point [ x -525.0000000 y -750.0000000 ]
]
]
]
edge [
source 14
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -610.0000000 ]
point [ x -1055.000000 y -594.9990000 ]
point [ x -1055.000000 y -575.0000000 ]
point [ x -1925.000000 y -575.0000000 ]
point [ x -1925.000000 y -350.0000000 ]
point [ x -1925.000000 y -350.0000000 ]
point [ x -1925.000000 y -330.0010000 ]
point [ x -1925.000000 y -315.0000000 ]
]
]
]
edge [
source 1
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -315.0000000 ]
point [ x -525.0000000 y -330.0010000 ]
point [ x -525.0000000 y -350.0000000 ]
point [ x -525.0000000 y -350.0000000 ]
point [ x -525.0000000 y -715.0000000 ]
point [ x -525.0000000 y -715.0000000 ]
point [ x -525.0000000 y -734.9990000 ]
point [ x -525.0000000 y -750.0000000 ]
]
]
]
]
