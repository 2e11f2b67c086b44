Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 1575.000000
y -835.0000000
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
y -755.0000000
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
x -3325.000000
y -755.0000000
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
x 1575.000000
y -755.0000000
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
x -2625.000000
y -685.0000000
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
id 6
label "6"
graphics [
x -350.0000000
y -305.0000000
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
x -2275.000000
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
id 8
label "8"
graphics [
x 700.0000000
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
id 9
label "9"
graphics [
x 1225.000000
y -685.0000000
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
y -305.0000000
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
id 12
label "12"
graphics [
x -1750.000000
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
id 13
label "13"
graphics [
x 1050.000000
y -305.0000000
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
x 1400.000000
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
id 15
label "15"
graphics [
x 1575.000000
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
id 16
label "16"
graphics [
x -2975.000000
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
x -1400.000000
y -375.0000000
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
x 1750.000000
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
id 19
label "19"
graphics [
x -1225.000000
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
id 20
label "20"
graphics [
x -2800.000000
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
x 1225.000000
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
id 22
label "22"
graphics [
x 875.0000000
y -375.0000000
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
x 350.0000000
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
id 24
label "24"
graphics [
x -2450.000000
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
x 700.0000000
y -375.0000000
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
x 1925.000000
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
id 27
label "27"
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
id 28
label "28"
graphics [
x 2100.000000
y -375.0000000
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
x -1925.000000
y -305.0000000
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
id 30
label "30"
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
id 31
label "31"
graphics [
x 1925.000000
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
id 32
label "32"
graphics [
x 175.0000000
y -305.0000000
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
id 33
label "33"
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
node [
id 34
label "34"
graphics [
x 2100.000000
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
id 35
label "35"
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
id 36
label "36"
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
id 37
label "37"
graphics [
x -3150.000000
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
id 38
label "38"
graphics [
x 1050.000000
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
id 39
label "39"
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -835.0000000 ]
point [ x 1565.000000 y -819.9990000 ]
point [ x 1565.000000 y -795.0000000 ]
point [ x 0.000000000 y -795.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -770.0010000 ]
point [ x 0.000000000 y -755.0000000 ]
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
point [ x 1575.000000 y -835.0000000 ]
point [ x 1560.000000 y -819.9990000 ]
point [ x 1560.000000 y -800.0000000 ]
point [ x -3325.000000 y -800.0000000 ]
point [ x -3325.000000 y -790.0000000 ]
point [ x -3325.000000 y -790.0000000 ]
point [ x -3325.000000 y -770.0010000 ]
point [ x -3325.000000 y -755.0000000 ]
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
point [ x 1575.000000 y -835.0000000 ]
point [ x 1575.000000 y -819.9990000 ]
point [ x 1575.000000 y -800.0000000 ]
point [ x 1575.000000 y -800.0000000 ]
point [ x 1575.000000 y -790.0000000 ]
point [ x 1575.000000 y -790.0000000 ]
point [ x 1575.000000 y -770.0010000 ]
point [ x 1575.000000 y -755.0000000 ]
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
point [ x -3325.000000 y -755.0000000 ]
point [ x -3325.000000 y -739.9990000 ]
point [ x -3325.000000 y -720.0000000 ]
point [ x -3325.000000 y -720.0000000 ]
point [ x -3325.000000 y -720.0000000 ]
point [ x -2630.000000 y -720.0000000 ]
point [ x -2630.000000 y -700.0010000 ]
point [ x -2625.000000 y -685.0000000 ]
]
]
]
edge [
source 1
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -755.0000000 ]
point [ x 0.000000000 y -739.9990000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -575.0000000 ]
point [ x 0.000000000 y -575.0000000 ]
point [ x 0.000000000 y -555.0010000 ]
point [ x 0.000000000 y -540.0000000 ]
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
point [ x 0.000000000 y -540.0000000 ]
point [ x -10.00000000 y -524.9990000 ]
point [ x -10.00000000 y -500.0000000 ]
point [ x -350.0000000 y -500.0000000 ]
point [ x -350.0000000 y -340.0000000 ]
point [ x -350.0000000 y -340.0000000 ]
point [ x -350.0000000 y -320.0010000 ]
point [ x -350.0000000 y -305.0000000 ]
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
point [ x -2625.000000 y -685.0000000 ]
point [ x -2620.000000 y -669.9990000 ]
point [ x -2620.000000 y -645.0000000 ]
point [ x -2275.000000 y -645.0000000 ]
point [ x -2275.000000 y -645.0000000 ]
point [ x -2275.000000 y -645.0000000 ]
point [ x -2275.000000 y -625.0010000 ]
point [ x -2275.000000 y -610.0000000 ]
]
]
]
edge [
source 1
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -755.0000000 ]
point [ x 5.000000000 y -739.9990000 ]
point [ x 5.000000000 y -720.0000000 ]
point [ x 700.0000000 y -720.0000000 ]
point [ x 700.0000000 y -500.0000000 ]
point [ x 700.0000000 y -500.0000000 ]
point [ x 700.0000000 y -480.0010000 ]
point [ x 700.0000000 y -465.0000000 ]
]
]
]
edge [
source 3
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -755.0000000 ]
point [ x 1570.000000 y -739.9990000 ]
point [ x 1570.000000 y -720.0000000 ]
point [ x 1225.000000 y -720.0000000 ]
point [ x 1225.000000 y -720.0000000 ]
point [ x 1225.000000 y -720.0000000 ]
point [ x 1225.000000 y -700.0010000 ]
point [ x 1225.000000 y -685.0000000 ]
]
]
]
edge [
source 5
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -540.0000000 ]
point [ x -15.00000000 y -524.9990000 ]
point [ x -15.00000000 y -505.0000000 ]
point [ x -700.0000000 y -505.0000000 ]
point [ x -700.0000000 y -340.0000000 ]
point [ x -700.0000000 y -340.0000000 ]
point [ x -700.0000000 y -320.0010000 ]
point [ x -700.0000000 y -305.0000000 ]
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
point [ x 0.000000000 y -755.0000000 ]
point [ x -5.000000000 y -739.9990000 ]
point [ x -5.000000000 y -715.0000000 ]
point [ x -1050.000000 y -715.0000000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -575.0000000 ]
point [ x -1050.000000 y -555.0010000 ]
point [ x -1050.000000 y -540.0000000 ]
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
point [ x -2275.000000 y -610.0000000 ]
point [ x -2270.000000 y -594.9990000 ]
point [ x -2270.000000 y -575.0000000 ]
point [ x -1750.000000 y -575.0000000 ]
point [ x -1750.000000 y -575.0000000 ]
point [ x -1750.000000 y -575.0000000 ]
point [ x -1750.000000 y -555.0010000 ]
point [ x -1750.000000 y -540.0000000 ]
]
]
]
edge [
source 9
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -685.0000000 ]
point [ x 1220.000000 y -669.9990000 ]
point [ x 1220.000000 y -650.0000000 ]
point [ x 1050.000000 y -650.0000000 ]
point [ x 1050.000000 y -340.0000000 ]
point [ x 1050.000000 y -340.0000000 ]
point [ x 1050.000000 y -320.0010000 ]
point [ x 1050.000000 y -305.0000000 ]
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
point [ x -2625.000000 y -685.0000000 ]
point [ x -2625.000000 y -669.9990000 ]
point [ x -2625.000000 y -650.0000000 ]
point [ x -2625.000000 y -650.0000000 ]
point [ x -2625.000000 y -115.0000000 ]
point [ x 1395.000000 y -115.0000000 ]
point [ x 1395.000000 y -95.00100000 ]
point [ x 1400.000000 y -80.00000000 ]
]
]
]
edge [
source 3
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -755.0000000 ]
point [ x 1575.000000 y -739.9990000 ]
point [ x 1575.000000 y -720.0000000 ]
point [ x 1575.000000 y -720.0000000 ]
point [ x 1575.000000 y -115.0000000 ]
point [ x 1575.000000 y -115.0000000 ]
point [ x 1575.000000 y -95.00100000 ]
point [ x 1575.000000 y -80.00000000 ]
]
]
]
edge [
source 4
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -685.0000000 ]
point [ x -2635.000000 y -669.9990000 ]
point [ x -2635.000000 y -645.0000000 ]
point [ x -2975.000000 y -645.0000000 ]
point [ x -2975.000000 y -115.0000000 ]
point [ x -2975.000000 y -115.0000000 ]
point [ x -2975.000000 y -95.00100000 ]
point [ x -2975.000000 y -80.00000000 ]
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
point [ x -1750.000000 y -540.0000000 ]
point [ x -1740.000000 y -524.9990000 ]
point [ x -1740.000000 y -505.0000000 ]
point [ x -1400.000000 y -505.0000000 ]
point [ x -1400.000000 y -410.0000000 ]
point [ x -1400.000000 y -410.0000000 ]
point [ x -1400.000000 y -390.0010000 ]
point [ x -1400.000000 y -375.0000000 ]
]
]
]
edge [
source 3
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -755.0000000 ]
point [ x 1580.000000 y -739.9990000 ]
point [ x 1580.000000 y -720.0000000 ]
point [ x 1750.000000 y -720.0000000 ]
point [ x 1750.000000 y -225.0000000 ]
point [ x 1750.000000 y -225.0000000 ]
point [ x 1750.000000 y -205.0010000 ]
point [ x 1750.000000 y -190.0000000 ]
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
point [ x -1750.000000 y -540.0000000 ]
point [ x -1745.000000 y -524.9990000 ]
point [ x -1745.000000 y -500.0000000 ]
point [ x -1575.000000 y -500.0000000 ]
point [ x -1575.000000 y -230.0000000 ]
point [ x -1230.000000 y -230.0000000 ]
point [ x -1230.000000 y -210.0010000 ]
point [ x -1225.000000 y -195.0000000 ]
]
]
]
edge [
source 4
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -685.0000000 ]
point [ x -2630.000000 y -669.9990000 ]
point [ x -2630.000000 y -640.0000000 ]
point [ x -2800.000000 y -640.0000000 ]
point [ x -2800.000000 y -115.0000000 ]
point [ x -2800.000000 y -115.0000000 ]
point [ x -2800.000000 y -95.00100000 ]
point [ x -2800.000000 y -80.00000000 ]
]
]
]
edge [
source 9
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -685.0000000 ]
point [ x 1225.000000 y -669.9990000 ]
point [ x 1225.000000 y -650.0000000 ]
point [ x 1225.000000 y -650.0000000 ]
point [ x 1225.000000 y -575.0000000 ]
point [ x 1225.000000 y -575.0000000 ]
point [ x 1225.000000 y -555.0010000 ]
point [ x 1225.000000 y -540.0000000 ]
]
]
]
edge [
source 0
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -835.0000000 ]
point [ x 1570.000000 y -819.9990000 ]
point [ x 1570.000000 y -790.0000000 ]
point [ x 875.0000000 y -790.0000000 ]
point [ x 875.0000000 y -410.0000000 ]
point [ x 875.0000000 y -410.0000000 ]
point [ x 875.0000000 y -390.0010000 ]
point [ x 875.0000000 y -375.0000000 ]
]
]
]
edge [
source 5
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -540.0000000 ]
point [ x 5.000000000 y -524.9990000 ]
point [ x 5.000000000 y -500.0000000 ]
point [ x 350.0000000 y -500.0000000 ]
point [ x 350.0000000 y -500.0000000 ]
point [ x 350.0000000 y -500.0000000 ]
point [ x 350.0000000 y -480.0010000 ]
point [ x 350.0000000 y -465.0000000 ]
]
]
]
edge [
source 7
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -610.0000000 ]
point [ x -2280.000000 y -594.9990000 ]
point [ x -2280.000000 y -575.0000000 ]
point [ x -2450.000000 y -575.0000000 ]
point [ x -2450.000000 y -115.0000000 ]
point [ x -2450.000000 y -115.0000000 ]
point [ x -2450.000000 y -95.00100000 ]
point [ x -2450.000000 y -80.00000000 ]
]
]
]
edge [
source 8
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 700.0000000 y -465.0000000 ]
point [ x 700.0000000 y -449.9990000 ]
point [ x 700.0000000 y -430.0000000 ]
point [ x 700.0000000 y -430.0000000 ]
point [ x 700.0000000 y -410.0000000 ]
point [ x 700.0000000 y -410.0000000 ]
point [ x 700.0000000 y -390.0010000 ]
point [ x 700.0000000 y -375.0000000 ]
]
]
]
edge [
source 0
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -835.0000000 ]
point [ x 1580.000000 y -819.9990000 ]
point [ x 1580.000000 y -795.0000000 ]
point [ x 1925.000000 y -795.0000000 ]
point [ x 1925.000000 y -225.0000000 ]
point [ x 1925.000000 y -225.0000000 ]
point [ x 1925.000000 y -205.0010000 ]
point [ x 1925.000000 y -190.0000000 ]
]
]
]
edge [
source 5
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -540.0000000 ]
point [ x 0.000000000 y -524.9990000 ]
point [ x 0.000000000 y -505.0000000 ]
point [ x 0.000000000 y -505.0000000 ]
point [ x 0.000000000 y -250.0000000 ]
point [ x 0.000000000 y -250.0000000 ]
point [ x 0.000000000 y -230.0010000 ]
point [ x 0.000000000 y -215.0000000 ]
]
]
]
edge [
source 0
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -835.0000000 ]
point [ x 1585.000000 y -819.9990000 ]
point [ x 1585.000000 y -800.0000000 ]
point [ x 2100.000000 y -800.0000000 ]
point [ x 2100.000000 y -410.0000000 ]
point [ x 2100.000000 y -410.0000000 ]
point [ x 2100.000000 y -390.0010000 ]
point [ x 2100.000000 y -375.0000000 ]
]
]
]
edge [
source 12
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -540.0000000 ]
point [ x -1755.000000 y -524.9990000 ]
point [ x -1755.000000 y -500.0000000 ]
point [ x -1925.000000 y -500.0000000 ]
point [ x -1925.000000 y -340.0000000 ]
point [ x -1925.000000 y -340.0000000 ]
point [ x -1925.000000 y -320.0010000 ]
point [ x -1925.000000 y -305.0000000 ]
]
]
]
edge [
source 27
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -215.0000000 ]
point [ x 0.000000000 y -199.9990000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -180.0000000 ]
point [ x 0.000000000 y -135.0000000 ]
point [ x -1220.000000 y -135.0000000 ]
point [ x -1220.000000 y -95.00100000 ]
point [ x -1225.000000 y -80.00000000 ]
]
]
]
edge [
source 18
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -190.0000000 ]
point [ x 1750.000000 y -174.9990000 ]
point [ x 1750.000000 y -155.0000000 ]
point [ x 1750.000000 y -155.0000000 ]
point [ x 1750.000000 y -115.0000000 ]
point [ x 1920.000000 y -115.0000000 ]
point [ x 1920.000000 y -95.00100000 ]
point [ x 1925.000000 y -80.00000000 ]
]
]
]
edge [
source 23
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -465.0000000 ]
point [ x 345.0000000 y -449.9990000 ]
point [ x 345.0000000 y -430.0000000 ]
point [ x 175.0000000 y -430.0000000 ]
point [ x 175.0000000 y -340.0000000 ]
point [ x 175.0000000 y -340.0000000 ]
point [ x 175.0000000 y -320.0010000 ]
point [ x 175.0000000 y -305.0000000 ]
]
]
]
edge [
source 29
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -305.0000000 ]
point [ x -1925.000000 y -289.9990000 ]
point [ x -1925.000000 y -270.0000000 ]
point [ x -1925.000000 y -270.0000000 ]
point [ x -1925.000000 y -160.0000000 ]
point [ x -705.0000000 y -160.0000000 ]
point [ x -705.0000000 y -95.00100000 ]
point [ x -700.0000000 y -80.00000000 ]
]
]
]
edge [
source 28
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2100.000000 y -375.0000000 ]
point [ x 2100.000000 y -359.9990000 ]
point [ x 2100.000000 y -340.0000000 ]
point [ x 2100.000000 y -340.0000000 ]
point [ x 2100.000000 y -225.0000000 ]
point [ x 2100.000000 y -225.0000000 ]
point [ x 2100.000000 y -205.0010000 ]
point [ x 2100.000000 y -190.0000000 ]
]
]
]
edge [
source 5
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -540.0000000 ]
point [ x -5.000000000 y -524.9990000 ]
point [ x -5.000000000 y -495.0000000 ]
point [ x -175.0000000 y -495.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -175.0000000 y -95.00100000 ]
point [ x -175.0000000 y -80.00000000 ]
]
]
]
edge [
source 6
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -305.0000000 ]
point [ x -350.0000000 y -289.9990000 ]
point [ x -350.0000000 y -270.0000000 ]
point [ x -350.0000000 y -270.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -115.0000000 ]
point [ x -350.0000000 y -95.00100000 ]
point [ x -350.0000000 y -80.00000000 ]
]
]
]
edge [
source 4
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -685.0000000 ]
point [ x -2640.000000 y -669.9990000 ]
point [ x -2640.000000 y -650.0000000 ]
point [ x -3150.000000 y -650.0000000 ]
point [ x -3150.000000 y -115.0000000 ]
point [ x -3150.000000 y -115.0000000 ]
point [ x -3150.000000 y -95.00100000 ]
point [ x -3150.000000 y -80.00000000 ]
]
]
]
edge [
source 13
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -305.0000000 ]
point [ x 1050.000000 y -289.9990000 ]
point [ x 1050.000000 y -270.0000000 ]
point [ x 1050.000000 y -270.0000000 ]
point [ x 1050.000000 y -115.0000000 ]
point [ x 1050.000000 y -115.0000000 ]
point [ x 1050.000000 y -95.00100000 ]
point [ x 1050.000000 y -80.00000000 ]
]
]
]
edge [
source 34
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2100.000000 y -190.0000000 ]
point [ x 2100.000000 y -174.9990000 ]
point [ x 2100.000000 y -155.0000000 ]
point [ x 2100.000000 y -155.0000000 ]
point [ x 2100.000000 y -155.0000000 ]
point [ x 705.0000000 y -155.0000000 ]
point [ x 705.0000000 y -95.00100000 ]
point [ x 700.0000000 y -80.00000000 ]
]
]
]
edge [
source 12
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -540.0000000 ]
point [ x -1750.000000 y -524.9990000 ]
point [ x -1750.000000 y -505.0000000 ]
point [ x -1750.000000 y -505.0000000 ]
point [ x -1750.000000 y -135.0000000 ]
point [ x -1230.000000 y -135.0000000 ]
point [ x -1230.000000 y -95.00100000 ]
point [ x -1225.000000 y -80.00000000 ]
]
]
]
edge [
source 22
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -375.0000000 ]
point [ x 875.0000000 y -359.9990000 ]
point [ x 875.0000000 y -340.0000000 ]
point [ x 875.0000000 y -340.0000000 ]
point [ x 875.0000000 y -270.0000000 ]
point [ x 1920.000000 y -270.0000000 ]
point [ x 1920.000000 y -205.0010000 ]
point [ x 1925.000000 y -190.0000000 ]
]
]
]
edge [
source 17
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -375.0000000 ]
point [ x -1400.000000 y -359.9990000 ]
point [ x -1400.000000 y -340.0000000 ]
point [ x -1400.000000 y -340.0000000 ]
point [ x -1400.000000 y -340.0000000 ]
point [ x 2095.000000 y -340.0000000 ]
point [ x 2095.000000 y -205.0010000 ]
point [ x 2100.000000 y -190.0000000 ]
]
]
]
edge [
source 26
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1925.000000 y -190.0000000 ]
point [ x 1925.000000 y -174.9990000 ]
point [ x 1925.000000 y -155.0000000 ]
point [ x 1925.000000 y -155.0000000 ]
point [ x 1925.000000 y -115.0000000 ]
point [ x 1925.000000 y -115.0000000 ]
point [ x 1925.000000 y -95.00100000 ]
point [ x 1925.000000 y -80.00000000 ]
]
]
]
edge [
source 10
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -305.0000000 ]
point [ x -700.0000000 y -289.9990000 ]
point [ x -700.0000000 y -270.0000000 ]
point [ x -700.0000000 y -270.0000000 ]
point [ x -700.0000000 y -115.0000000 ]
point [ x -700.0000000 y -115.0000000 ]
point [ x -700.0000000 y -95.00100000 ]
point [ x -700.0000000 y -80.00000000 ]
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
point [ x 1225.000000 y -685.0000000 ]
point [ x 1230.000000 y -669.9990000 ]
point [ x 1230.000000 y -650.0000000 ]
point [ x 1400.000000 y -650.0000000 ]
point [ x 1400.000000 y -115.0000000 ]
point [ x 1400.000000 y -115.0000000 ]
point [ x 1400.000000 y -95.00100000 ]
point [ x 1400.000000 y -80.00000000 ]
]
]
]
edge [
source 21
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -540.0000000 ]
point [ x 1225.000000 y -524.9990000 ]
point [ x 1225.000000 y -505.0000000 ]
point [ x 1225.000000 y -505.0000000 ]
point [ x 1225.000000 y -250.0000000 ]
point [ x 5.000000000 y -250.0000000 ]
point [ x 5.000000000 y -230.0010000 ]
point [ x 0.000000000 y -215.0000000 ]
]
]
]
edge [
source 11
target 27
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
point [ x -1050.000000 y -250.0000000 ]
point [ x -5.000000000 y -250.0000000 ]
point [ x -5.000000000 y -230.0010000 ]
point [ x 0.000000000 y -215.0000000 ]
]
]
]
edge [
source 32
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -305.0000000 ]
point [ x 175.0000000 y -289.9990000 ]
point [ x 175.0000000 y -270.0000000 ]
point [ x 175.0000000 y -270.0000000 ]
point [ x 175.0000000 y -135.0000000 ]
point [ x 1045.000000 y -135.0000000 ]
point [ x 1045.000000 y -95.00100000 ]
point [ x 1050.000000 y -80.00000000 ]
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
point [ x 0.000000000 y -755.0000000 ]
point [ x -10.00000000 y -739.9990000 ]
point [ x -10.00000000 y -720.0000000 ]
point [ x -2625.000000 y -720.0000000 ]
point [ x -2625.000000 y -720.0000000 ]
point [ x -2625.000000 y -720.0000000 ]
point [ x -2625.000000 y -700.0010000 ]
point [ x -2625.000000 y -685.0000000 ]
]
]
]
edge [
source 7
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -610.0000000 ]
point [ x -2275.000000 y -594.9990000 ]
point [ x -2275.000000 y -575.0000000 ]
point [ x -2275.000000 y -575.0000000 ]
point [ x -2275.000000 y -155.0000000 ]
point [ x -710.0000000 y -155.0000000 ]
point [ x -710.0000000 y -95.00100000 ]
point [ x -700.0000000 y -80.00000000 ]
]
]
]
edge [
source 5
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -540.0000000 ]
point [ x 10.00000000 y -524.9990000 ]
point [ x 10.00000000 y -505.0000000 ]
point [ x 525.0000000 y -505.0000000 ]
point [ x 525.0000000 y -410.0000000 ]
point [ x 870.0000000 y -410.0000000 ]
point [ x 870.0000000 y -390.0010000 ]
point [ x 875.0000000 y -375.0000000 ]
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
point [ x -2625.000000 y -685.0000000 ]
point [ x -2615.000000 y -669.9990000 ]
point [ x -2615.000000 y -650.0000000 ]
point [ x -1225.000000 y -650.0000000 ]
point [ x -1225.000000 y -575.0000000 ]
point [ x -1055.000000 y -575.0000000 ]
point [ x -1055.000000 y -555.0010000 ]
point [ x -1050.000000 y -540.0000000 ]
]
]
]
edge [
source 11
target 39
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
point [ x -875.0000000 y -180.0000000 ]
point [ x 695.0000000 y -180.0000000 ]
point [ x 695.0000000 y -95.00100000 ]
point [ x 700.0000000 y -80.00000000 ]
]
]
]
edge [
source 25
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 700.0000000 y -375.0000000 ]
point [ x 700.0000000 y -359.9990000 ]
point [ x 700.0000000 y -340.0000000 ]
point [ x 700.0000000 y -340.0000000 ]
point [ x 700.0000000 y -115.0000000 ]
point [ x 700.0000000 y -115.0000000 ]
point [ x 700.0000000 y -95.00100000 ]
point [ x 700.0000000 y -80.00000000 ]
]
]
]
edge [
source 12
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -540.0000000 ]
point [ x -1760.000000 y -524.9990000 ]
point [ x -1760.000000 y -505.0000000 ]
point [ x -2100.000000 y -505.0000000 ]
point [ x -2100.000000 y -175.0000000 ]
point [ x -3145.000000 y -175.0000000 ]
point [ x -3145.000000 y -95.00100000 ]
point [ x -3150.000000 y -80.00000000 ]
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
point [ x -1050.000000 y -540.0000000 ]
point [ x -1055.000000 y -524.9990000 ]
point [ x -1055.000000 y -505.0000000 ]
point [ x -1225.000000 y -505.0000000 ]
point [ x -1225.000000 y -230.0000000 ]
point [ x -1225.000000 y -230.0000000 ]
point [ x -1225.000000 y -210.0010000 ]
point [ x -1225.000000 y -195.0000000 ]
]
]
]
edge [
source 6
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -305.0000000 ]
point [ x -355.0000000 y -289.9990000 ]
point [ x -355.0000000 y -270.0000000 ]
point [ x -525.0000000 y -270.0000000 ]
point [ x -525.0000000 y -155.0000000 ]
point [ x -695.0000000 y -155.0000000 ]
point [ x -695.0000000 y -95.00100000 ]
point [ x -700.0000000 y -80.00000000 ]
]
]
]
edge [
source 2
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3325.000000 y -755.0000000 ]
point [ x -3330.000000 y -739.9990000 ]
point [ x -3330.000000 y -720.0000000 ]
point [ x -3330.000000 y -720.0000000 ]
point [ x -3330.000000 y -115.0000000 ]
point [ x -3155.000000 y -115.0000000 ]
point [ x -3155.000000 y -95.00100000 ]
point [ x -3150.000000 y -80.00000000 ]
]
]
]
edge [
source 23
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -465.0000000 ]
point [ x 350.0000000 y -449.9990000 ]
point [ x 350.0000000 y -430.0000000 ]
point [ x 350.0000000 y -430.0000000 ]
point [ x 350.0000000 y -430.0000000 ]
point [ x 2095.000000 y -430.0000000 ]
point [ x 2095.000000 y -390.0010000 ]
point [ x 2100.000000 y -375.0000000 ]
]
]
]
edge [
source 19
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -195.0000000 ]
point [ x -1225.000000 y -179.9990000 ]
point [ x -1225.000000 y -160.0000000 ]
point [ x -1225.000000 y -160.0000000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -115.0000000 ]
point [ x -1225.000000 y -95.00100000 ]
point [ x -1225.000000 y -80.00000000 ]
]
]
]
]
