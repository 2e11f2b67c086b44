Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -2625.000000
y -830.0000000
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
x -350.0000000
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
x -2275.000000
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
id 3
label "3"
graphics [
x -1400.000000
y -615.0000000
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
x -350.0000000
y -545.0000000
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
x -2450.000000
y -475.0000000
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
x -1750.000000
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
id 7
label "7"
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
id 8
label "8"
graphics [
x -2100.000000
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
id 9
label "9"
graphics [
x -1750.000000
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
id 10
label "10"
graphics [
x -2275.000000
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
id 11
label "11"
graphics [
x -1400.000000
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
id 12
label "12"
graphics [
x 0.000000000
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
id 13
label "13"
graphics [
x -1050.000000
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
id 14
label "14"
graphics [
x -700.0000000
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2620.000000 y -814.9990000 ]
point [ x -2620.000000 y -790.0000000 ]
point [ x -350.0000000 y -790.0000000 ]
point [ x -350.0000000 y -790.0000000 ]
point [ x -350.0000000 y -790.0000000 ]
point [ x -350.0000000 y -770.0010000 ]
point [ x -350.0000000 y -755.0000000 ]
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
point [ x -350.0000000 y -755.0000000 ]
point [ x -365.0000000 y -739.9990000 ]
point [ x -365.0000000 y -720.0000000 ]
point [ x -2275.000000 y -720.0000000 ]
point [ x -2275.000000 y -720.0000000 ]
point [ x -2275.000000 y -720.0000000 ]
point [ x -2275.000000 y -700.0010000 ]
point [ x -2275.000000 y -685.0000000 ]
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
point [ x -2275.000000 y -685.0000000 ]
point [ x -2270.000000 y -669.9990000 ]
point [ x -2270.000000 y -650.0000000 ]
point [ x -2100.000000 y -650.0000000 ]
point [ x -2100.000000 y -650.0000000 ]
point [ x -1405.000000 y -650.0000000 ]
point [ x -1405.000000 y -630.0010000 ]
point [ x -1400.000000 y -615.0000000 ]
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2615.000000 y -814.9990000 ]
point [ x -2615.000000 y -795.0000000 ]
point [ x 350.0000000 y -795.0000000 ]
point [ x 350.0000000 y -580.0000000 ]
point [ x -345.0000000 y -580.0000000 ]
point [ x -345.0000000 y -560.0010000 ]
point [ x -350.0000000 y -545.0000000 ]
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
point [ x -2275.000000 y -685.0000000 ]
point [ x -2280.000000 y -669.9990000 ]
point [ x -2280.000000 y -650.0000000 ]
point [ x -2450.000000 y -650.0000000 ]
point [ x -2450.000000 y -510.0000000 ]
point [ x -2450.000000 y -510.0000000 ]
point [ x -2450.000000 y -490.0010000 ]
point [ x -2450.000000 y -475.0000000 ]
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
point [ x -1400.000000 y -615.0000000 ]
point [ x -1405.000000 y -599.9990000 ]
point [ x -1405.000000 y -575.0000000 ]
point [ x -1750.000000 y -575.0000000 ]
point [ x -1750.000000 y -440.0000000 ]
point [ x -1750.000000 y -440.0000000 ]
point [ x -1750.000000 y -420.0010000 ]
point [ x -1750.000000 y -405.0000000 ]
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2640.000000 y -814.9990000 ]
point [ x -2640.000000 y -795.0000000 ]
point [ x -2640.000000 y -795.0000000 ]
point [ x -2640.000000 y -235.0000000 ]
point [ x -705.0000000 y -235.0000000 ]
point [ x -705.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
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
point [ x -1400.000000 y -615.0000000 ]
point [ x -1410.000000 y -599.9990000 ]
point [ x -1410.000000 y -580.0000000 ]
point [ x -2100.000000 y -580.0000000 ]
point [ x -2100.000000 y -325.0000000 ]
point [ x -2100.000000 y -325.0000000 ]
point [ x -2100.000000 y -305.0010000 ]
point [ x -2100.000000 y -290.0000000 ]
]
]
]
edge [
source 6
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -405.0000000 ]
point [ x -1750.000000 y -389.9990000 ]
point [ x -1750.000000 y -370.0000000 ]
point [ x -1750.000000 y -370.0000000 ]
point [ x -1750.000000 y -350.0000000 ]
point [ x -1750.000000 y -350.0000000 ]
point [ x -1750.000000 y -330.0010000 ]
point [ x -1750.000000 y -315.0000000 ]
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2630.000000 y -814.9990000 ]
point [ x -2630.000000 y -785.0000000 ]
point [ x -2630.000000 y -785.0000000 ]
point [ x -2630.000000 y -185.0000000 ]
point [ x -2280.000000 y -185.0000000 ]
point [ x -2280.000000 y -165.0010000 ]
point [ x -2275.000000 y -150.0000000 ]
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
point [ x -700.0000000 y -200.0000000 ]
point [ x -705.0000000 y -184.9990000 ]
point [ x -705.0000000 y -165.0000000 ]
point [ x -875.0000000 y -165.0000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -1395.000000 y -95.00000000 ]
point [ x -1395.000000 y -70.00100000 ]
point [ x -1400.000000 y -55.00000000 ]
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
point [ x -2100.000000 y -290.0000000 ]
point [ x -2100.000000 y -274.9990000 ]
point [ x -2100.000000 y -255.0000000 ]
point [ x -2100.000000 y -255.0000000 ]
point [ x -2100.000000 y -255.0000000 ]
point [ x -10.00000000 y -255.0000000 ]
point [ x -10.00000000 y -215.0010000 ]
point [ x 0.000000000 y -200.0000000 ]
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
point [ x 0.000000000 y -200.0000000 ]
point [ x -5.000000000 y -184.9990000 ]
point [ x -5.000000000 y -165.0000000 ]
point [ x -175.0000000 y -165.0000000 ]
point [ x -175.0000000 y -115.0000000 ]
point [ x -1035.000000 y -115.0000000 ]
point [ x -1035.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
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
point [ x -700.0000000 y -200.0000000 ]
point [ x -700.0000000 y -184.9990000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -90.00000000 ]
point [ x -700.0000000 y -90.00000000 ]
point [ x -700.0000000 y -70.00100000 ]
point [ x -700.0000000 y -55.00000000 ]
]
]
]
edge [
source 12
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -200.0000000 ]
point [ x 0.000000000 y -184.9990000 ]
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -145.0000000 ]
point [ x -695.0000000 y -145.0000000 ]
point [ x -695.0000000 y -70.00100000 ]
point [ x -700.0000000 y -55.00000000 ]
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
point [ x -350.0000000 y -755.0000000 ]
point [ x -345.0000000 y -739.9990000 ]
point [ x -345.0000000 y -715.0000000 ]
point [ x 5.000000000 y -715.0000000 ]
point [ x 5.000000000 y -235.0000000 ]
point [ x 5.000000000 y -235.0000000 ]
point [ x 5.000000000 y -215.0010000 ]
point [ x 0.000000000 y -200.0000000 ]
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2635.000000 y -814.9990000 ]
point [ x -2635.000000 y -790.0000000 ]
point [ x -2635.000000 y -790.0000000 ]
point [ x -2635.000000 y -350.0000000 ]
point [ x -1755.000000 y -350.0000000 ]
point [ x -1755.000000 y -330.0010000 ]
point [ x -1750.000000 y -315.0000000 ]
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
point [ x -2100.000000 y -290.0000000 ]
point [ x -2105.000000 y -274.9990000 ]
point [ x -2105.000000 y -255.0000000 ]
point [ x -2275.000000 y -255.0000000 ]
point [ x -2275.000000 y -185.0000000 ]
point [ x -2275.000000 y -185.0000000 ]
point [ x -2275.000000 y -165.0010000 ]
point [ x -2275.000000 y -150.0000000 ]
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
point [ x -1750.000000 y -315.0000000 ]
point [ x -1750.000000 y -299.9990000 ]
point [ x -1750.000000 y -280.0000000 ]
point [ x -1750.000000 y -280.0000000 ]
point [ x -1750.000000 y -120.0000000 ]
point [ x -1060.000000 y -120.0000000 ]
point [ x -1060.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
]
]
]
edge [
source 1
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -755.0000000 ]
point [ x -355.0000000 y -739.9990000 ]
point [ x -355.0000000 y -710.0000000 ]
point [ x -1050.000000 y -710.0000000 ]
point [ x -1050.000000 y -90.00000000 ]
point [ x -1050.000000 y -90.00000000 ]
point [ x -1050.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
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
point [ x -1400.000000 y -615.0000000 ]
point [ x -1400.000000 y -599.9990000 ]
point [ x -1400.000000 y -580.0000000 ]
point [ x -1400.000000 y -580.0000000 ]
point [ x -1400.000000 y -90.00000000 ]
point [ x -1400.000000 y -90.00000000 ]
point [ x -1400.000000 y -70.00100000 ]
point [ x -1400.000000 y -55.00000000 ]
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
point [ x -2275.000000 y -150.0000000 ]
point [ x -2280.000000 y -134.9990000 ]
point [ x -2280.000000 y -115.0000000 ]
point [ x -2280.000000 y -115.0000000 ]
point [ x -2280.000000 y -90.00000000 ]
point [ x -1410.000000 y -90.00000000 ]
point [ x -1410.000000 y -70.00100000 ]
point [ x -1400.000000 y -55.00000000 ]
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
point [ x -350.0000000 y -545.0000000 ]
point [ x -360.0000000 y -529.9990000 ]
point [ x -360.0000000 y -510.0000000 ]
point [ x -875.0000000 y -510.0000000 ]
point [ x -875.0000000 y -510.0000000 ]
point [ x -2445.000000 y -510.0000000 ]
point [ x -2445.000000 y -490.0010000 ]
point [ x -2450.000000 y -475.0000000 ]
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
point [ x -1750.000000 y -315.0000000 ]
point [ x -1755.000000 y -299.9990000 ]
point [ x -1755.000000 y -275.0000000 ]
point [ x -1755.000000 y -275.0000000 ]
point [ x -1755.000000 y -145.0000000 ]
point [ x -705.0000000 y -145.0000000 ]
point [ x -705.0000000 y -70.00100000 ]
point [ x -700.0000000 y -55.00000000 ]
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
point [ x -2275.000000 y -150.0000000 ]
point [ x -2275.000000 y -134.9990000 ]
point [ x -2275.000000 y -115.0000000 ]
point [ x -2275.000000 y -115.0000000 ]
point [ x -2275.000000 y -115.0000000 ]
point [ x -1065.000000 y -115.0000000 ]
point [ x -1065.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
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
point [ x -700.0000000 y -200.0000000 ]
point [ x -695.0000000 y -184.9990000 ]
point [ x -695.0000000 y -165.0000000 ]
point [ x -525.0000000 y -165.0000000 ]
point [ x -525.0000000 y -125.0000000 ]
point [ x -1045.000000 y -125.0000000 ]
point [ x -1045.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
]
]
]
edge [
source 4
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -545.0000000 ]
point [ x -345.0000000 y -529.9990000 ]
point [ x -345.0000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -235.0000000 ]
point [ x 0.000000000 y -235.0000000 ]
point [ x 0.000000000 y -215.0010000 ]
point [ x 0.000000000 y -200.0000000 ]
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
point [ x -350.0000000 y -755.0000000 ]
point [ x -350.0000000 y -739.9990000 ]
point [ x -350.0000000 y -720.0000000 ]
point [ x -350.0000000 y -720.0000000 ]
point [ x -350.0000000 y -580.0000000 ]
point [ x -350.0000000 y -580.0000000 ]
point [ x -350.0000000 y -560.0010000 ]
point [ x -350.0000000 y -545.0000000 ]
]
]
]
edge [
source 9
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -315.0000000 ]
point [ x -1745.000000 y -299.9990000 ]
point [ x -1745.000000 y -280.0000000 ]
point [ x -1575.000000 y -280.0000000 ]
point [ x -1575.000000 y -260.0000000 ]
point [ x -5.000000000 y -260.0000000 ]
point [ x -5.000000000 y -215.0010000 ]
point [ x 0.000000000 y -200.0000000 ]
]
]
]
edge [
source 9
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -315.0000000 ]
point [ x -1760.000000 y -299.9990000 ]
point [ x -1760.000000 y -280.0000000 ]
point [ x -1760.000000 y -280.0000000 ]
point [ x -1760.000000 y -95.00000000 ]
point [ x -1405.000000 y -95.00000000 ]
point [ x -1405.000000 y -70.00100000 ]
point [ x -1400.000000 y -55.00000000 ]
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
point [ x -350.0000000 y -755.0000000 ]
point [ x -340.0000000 y -739.9990000 ]
point [ x -340.0000000 y -720.0000000 ]
point [ x 175.0000000 y -720.0000000 ]
point [ x 175.0000000 y -90.00000000 ]
point [ x -1390.000000 y -90.00000000 ]
point [ x -1390.000000 y -70.00100000 ]
point [ x -1400.000000 y -55.00000000 ]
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
point [ x -2625.000000 y -830.0000000 ]
point [ x -2625.000000 y -814.9990000 ]
point [ x -2625.000000 y -795.0000000 ]
point [ x -2625.000000 y -795.0000000 ]
point [ x -2625.000000 y -510.0000000 ]
point [ x -2455.000000 y -510.0000000 ]
point [ x -2455.000000 y -490.0010000 ]
point [ x -2450.000000 y -475.0000000 ]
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
point [ x -350.0000000 y -545.0000000 ]
point [ x -355.0000000 y -529.9990000 ]
point [ x -355.0000000 y -505.0000000 ]
point [ x -700.0000000 y -505.0000000 ]
point [ x -700.0000000 y -235.0000000 ]
point [ x -700.0000000 y -235.0000000 ]
point [ x -700.0000000 y -215.0010000 ]
point [ x -700.0000000 y -200.0000000 ]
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
point [ x -1750.000000 y -405.0000000 ]
point [ x -1755.000000 y -389.9990000 ]
point [ x -1755.000000 y -370.0000000 ]
point [ x -1925.000000 y -370.0000000 ]
point [ x -1925.000000 y -185.0000000 ]
point [ x -2270.000000 y -185.0000000 ]
point [ x -2270.000000 y -165.0010000 ]
point [ x -2275.000000 y -150.0000000 ]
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
point [ x -1400.000000 y -615.0000000 ]
point [ x -1390.000000 y -599.9990000 ]
point [ x -1390.000000 y -580.0000000 ]
point [ x -1050.000000 y -580.0000000 ]
point [ x -1050.000000 y -580.0000000 ]
point [ x -355.0000000 y -580.0000000 ]
point [ x -355.0000000 y -560.0010000 ]
point [ x -350.0000000 y -545.0000000 ]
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
point [ x -2450.000000 y -475.0000000 ]
point [ x -2450.000000 y -459.9990000 ]
point [ x -2450.000000 y -440.0000000 ]
point [ x -2450.000000 y -440.0000000 ]
point [ x -2450.000000 y -440.0000000 ]
point [ x -1755.000000 y -440.0000000 ]
point [ x -1755.000000 y -420.0010000 ]
point [ x -1750.000000 y -405.0000000 ]
]
]
]
edge [
source 4
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -545.0000000 ]
point [ x -350.0000000 y -529.9990000 ]
point [ x -350.0000000 y -510.0000000 ]
point [ x -350.0000000 y -510.0000000 ]
point [ x -350.0000000 y -120.0000000 ]
point [ x -1040.000000 y -120.0000000 ]
point [ x -1040.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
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
point [ x -2275.000000 y -685.0000000 ]
point [ x -2275.000000 y -669.9990000 ]
point [ x -2275.000000 y -650.0000000 ]
point [ x -2275.000000 y -650.0000000 ]
point [ x -2275.000000 y -325.0000000 ]
point [ x -2105.000000 y -325.0000000 ]
point [ x -2105.000000 y -305.0010000 ]
point [ x -2100.000000 y -290.0000000 ]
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
point [ x -350.0000000 y -755.0000000 ]
point [ x -360.0000000 y -739.9990000 ]
point [ x -360.0000000 y -715.0000000 ]
point [ x -1400.000000 y -715.0000000 ]
point [ x -1400.000000 y -650.0000000 ]
point [ x -1400.000000 y -650.0000000 ]
point [ x -1400.000000 y -630.0010000 ]
point [ x -1400.000000 y -615.0000000 ]
]
]
]
edge [
source 3
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -615.0000000 ]
point [ x -1395.000000 y -599.9990000 ]
point [ x -1395.000000 y -575.0000000 ]
point [ x -1225.000000 y -575.0000000 ]
point [ x -1225.000000 y -125.0000000 ]
point [ x -1055.000000 y -125.0000000 ]
point [ x -1055.000000 y -70.00100000 ]
point [ x -1050.000000 y -55.00000000 ]
]
]
]
]
