Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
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
node [
id 1
label "1"
graphics [
x 0.000000000
y -3485.000000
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
x 0.000000000
y -3415.000000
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
x 0.000000000
y -3345.000000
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
x 0.000000000
y -3275.000000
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
y -3205.000000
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
x 0.000000000
y -3135.000000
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
x 0.000000000
y -3065.000000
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
y -2995.000000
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
y -2925.000000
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
x 0.000000000
y -2855.000000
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
x 0.000000000
y -2785.000000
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
y -2715.000000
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
x 0.000000000
y -2645.000000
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
y -2575.000000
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
x 0.000000000
y -2505.000000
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
y -2435.000000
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
y -2365.000000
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
x 0.000000000
y -2295.000000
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
x 0.000000000
y -2225.000000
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
x 0.000000000
y -2155.000000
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
x 0.000000000
y -2085.000000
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
x 0.000000000
y -2015.000000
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
x 0.000000000
y -1945.000000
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
y -1875.000000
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
x 0.000000000
y -1805.000000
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
x 0.000000000
y -1735.000000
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
y -1665.000000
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
x 0.000000000
y -1595.000000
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
x 0.000000000
y -1525.000000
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
x 0.000000000
y -1455.000000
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
x 0.000000000
y -1385.000000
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
x 0.000000000
y -1315.000000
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
x 0.000000000
y -1245.000000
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
x 0.000000000
y -1175.000000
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
x 0.000000000
y -1105.000000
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
x 0.000000000
y -1035.000000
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
x 0.000000000
y -965.0000000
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
x 0.000000000
y -895.0000000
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
x 0.000000000
y -825.0000000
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
id 40
label "40"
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
id 41
label "41"
graphics [
x 0.000000000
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
id 42
label "42"
graphics [
x 0.000000000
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
id 43
label "43"
graphics [
x 0.000000000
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
id 44
label "44"
graphics [
x 0.000000000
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
id 45
label "45"
graphics [
x 0.000000000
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
id 46
label "46"
graphics [
x 0.000000000
y -335.0000000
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
id 47
label "47"
graphics [
x 0.000000000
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
id 48
label "48"
graphics [
x 0.000000000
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
id 49
label "49"
graphics [
x 0.000000000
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -55.00000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x -5.000000000 y -90.00000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -3450.000000 ]
point [ x -5.000000000 y -3450.000000 ]
point [ x -5.000000000 y -3469.999000 ]
point [ x 0.000000000 y -3485.000000 ]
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
point [ x 0.000000000 y -3485.000000 ]
point [ x 0.000000000 y -3469.999000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3430.001000 ]
point [ x 0.000000000 y -3415.000000 ]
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
point [ x 0.000000000 y -3415.000000 ]
point [ x 0.000000000 y -3399.999000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3360.001000 ]
point [ x 0.000000000 y -3345.000000 ]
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
point [ x 0.000000000 y -3345.000000 ]
point [ x 0.000000000 y -3329.999000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3290.001000 ]
point [ x 0.000000000 y -3275.000000 ]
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
point [ x 0.000000000 y -3275.000000 ]
point [ x 0.000000000 y -3259.999000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3220.001000 ]
point [ x 0.000000000 y -3205.000000 ]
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
point [ x 0.000000000 y -3205.000000 ]
point [ x 0.000000000 y -3189.999000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3150.001000 ]
point [ x 0.000000000 y -3135.000000 ]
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
point [ x 0.000000000 y -3135.000000 ]
point [ x 0.000000000 y -3119.999000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3080.001000 ]
point [ x 0.000000000 y -3065.000000 ]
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
point [ x 0.000000000 y -3065.000000 ]
point [ x 0.000000000 y -3049.999000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3010.001000 ]
point [ x 0.000000000 y -2995.000000 ]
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
point [ x 0.000000000 y -2995.000000 ]
point [ x 0.000000000 y -2979.999000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2940.001000 ]
point [ x 0.000000000 y -2925.000000 ]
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
point [ x 0.000000000 y -2925.000000 ]
point [ x 0.000000000 y -2909.999000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2870.001000 ]
point [ x 0.000000000 y -2855.000000 ]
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
point [ x 0.000000000 y -2855.000000 ]
point [ x 0.000000000 y -2839.999000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2800.001000 ]
point [ x 0.000000000 y -2785.000000 ]
]
]
]
edge [
source 11
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2785.000000 ]
point [ x 0.000000000 y -2769.999000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2730.001000 ]
point [ x 0.000000000 y -2715.000000 ]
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
point [ x 0.000000000 y -2715.000000 ]
point [ x 0.000000000 y -2699.999000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2660.001000 ]
point [ x 0.000000000 y -2645.000000 ]
]
]
]
edge [
source 13
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2645.000000 ]
point [ x 0.000000000 y -2629.999000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2590.001000 ]
point [ x 0.000000000 y -2575.000000 ]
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
point [ x 0.000000000 y -2575.000000 ]
point [ x 0.000000000 y -2559.999000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2520.001000 ]
point [ x 0.000000000 y -2505.000000 ]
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
point [ x 0.000000000 y -2505.000000 ]
point [ x 0.000000000 y -2489.999000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2450.001000 ]
point [ x 0.000000000 y -2435.000000 ]
]
]
]
edge [
source 16
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2435.000000 ]
point [ x 0.000000000 y -2419.999000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2380.001000 ]
point [ x 0.000000000 y -2365.000000 ]
]
]
]
edge [
source 17
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2365.000000 ]
point [ x 0.000000000 y -2349.999000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2310.001000 ]
point [ x 0.000000000 y -2295.000000 ]
]
]
]
edge [
source 18
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2295.000000 ]
point [ x 0.000000000 y -2279.999000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2240.001000 ]
point [ x 0.000000000 y -2225.000000 ]
]
]
]
edge [
source 19
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2225.000000 ]
point [ x 0.000000000 y -2209.999000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2170.001000 ]
point [ x 0.000000000 y -2155.000000 ]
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
point [ x 0.000000000 y -2155.000000 ]
point [ x 0.000000000 y -2139.999000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2100.001000 ]
point [ x 0.000000000 y -2085.000000 ]
]
]
]
edge [
source 21
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2085.000000 ]
point [ x 0.000000000 y -2069.999000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2030.001000 ]
point [ x 0.000000000 y -2015.000000 ]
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
point [ x 0.000000000 y -2015.000000 ]
point [ x 0.000000000 y -1999.999000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1960.001000 ]
point [ x 0.000000000 y -1945.000000 ]
]
]
]
edge [
source 23
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1945.000000 ]
point [ x 0.000000000 y -1929.999000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1890.001000 ]
point [ x 0.000000000 y -1875.000000 ]
]
]
]
edge [
source 24
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1875.000000 ]
point [ x 0.000000000 y -1859.999000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1820.001000 ]
point [ x 0.000000000 y -1805.000000 ]
]
]
]
edge [
source 25
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1805.000000 ]
point [ x 0.000000000 y -1789.999000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1750.001000 ]
point [ x 0.000000000 y -1735.000000 ]
]
]
]
edge [
source 26
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1735.000000 ]
point [ x 0.000000000 y -1719.999000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1680.001000 ]
point [ x 0.000000000 y -1665.000000 ]
]
]
]
edge [
source 27
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1665.000000 ]
point [ x 0.000000000 y -1649.999000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1610.001000 ]
point [ x 0.000000000 y -1595.000000 ]
]
]
]
edge [
source 28
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1595.000000 ]
point [ x 0.000000000 y -1579.999000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1540.001000 ]
point [ x 0.000000000 y -1525.000000 ]
]
]
]
edge [
source 29
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1525.000000 ]
point [ x 0.000000000 y -1509.999000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1470.001000 ]
point [ x 0.000000000 y -1455.000000 ]
]
]
]
edge [
source 30
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1439.999000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1400.001000 ]
point [ x 0.000000000 y -1385.000000 ]
]
]
]
edge [
source 31
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1369.999000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1330.001000 ]
point [ x 0.000000000 y -1315.000000 ]
]
]
]
edge [
source 32
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1299.999000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1260.001000 ]
point [ x 0.000000000 y -1245.000000 ]
]
]
]
edge [
source 33
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1245.000000 ]
point [ x 0.000000000 y -1229.999000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1190.001000 ]
point [ x 0.000000000 y -1175.000000 ]
]
]
]
edge [
source 34
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1175.000000 ]
point [ x 0.000000000 y -1159.999000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1120.001000 ]
point [ x 0.000000000 y -1105.000000 ]
]
]
]
edge [
source 35
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1105.000000 ]
point [ x 0.000000000 y -1089.999000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1050.001000 ]
point [ x 0.000000000 y -1035.000000 ]
]
]
]
edge [
source 36
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1035.000000 ]
point [ x 0.000000000 y -1019.999000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -980.0010000 ]
point [ x 0.000000000 y -965.0000000 ]
]
]
]
edge [
source 37
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -965.0000000 ]
point [ x 0.000000000 y -949.9990000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -910.0010000 ]
point [ x 0.000000000 y -895.0000000 ]
]
]
]
edge [
source 38
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -895.0000000 ]
point [ x 0.000000000 y -879.9990000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -840.0010000 ]
point [ x 0.000000000 y -825.0000000 ]
]
]
]
edge [
source 39
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -825.0000000 ]
point [ x 0.000000000 y -809.9990000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -770.0010000 ]
point [ x 0.000000000 y -755.0000000 ]
]
]
]
edge [
source 40
target 41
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
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -700.0010000 ]
point [ x 0.000000000 y -685.0000000 ]
]
]
]
edge [
source 41
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -685.0000000 ]
point [ x 0.000000000 y -669.9990000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -630.0010000 ]
point [ x 0.000000000 y -615.0000000 ]
]
]
]
edge [
source 42
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -615.0000000 ]
point [ x 0.000000000 y -599.9990000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -560.0010000 ]
point [ x 0.000000000 y -545.0000000 ]
]
]
]
edge [
source 43
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -545.0000000 ]
point [ x 0.000000000 y -529.9990000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -490.0010000 ]
point [ x 0.000000000 y -475.0000000 ]
]
]
]
edge [
source 44
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -475.0000000 ]
point [ x 0.000000000 y -459.9990000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -420.0010000 ]
point [ x 0.000000000 y -405.0000000 ]
]
]
]
edge [
source 45
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -405.0000000 ]
point [ x 0.000000000 y -389.9990000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -350.0010000 ]
point [ x 0.000000000 y -335.0000000 ]
]
]
]
edge [
source 46
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -335.0000000 ]
point [ x 0.000000000 y -319.9990000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -280.0010000 ]
point [ x 0.000000000 y -265.0000000 ]
]
]
]
edge [
source 47
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -265.0000000 ]
point [ x 0.000000000 y -249.9990000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -210.0010000 ]
point [ x 0.000000000 y -195.0000000 ]
]
]
]
edge [
source 48
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -195.0000000 ]
point [ x 0.000000000 y -179.9990000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -140.0010000 ]
point [ x 0.000000000 y -125.0000000 ]
]
]
]
edge [
source 49
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -125.0000000 ]
point [ x 0.000000000 y -109.9990000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
]
