Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 1750.000000
y -1180.000000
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
x 1750.000000
y -990.0000000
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
x 1400.000000
y -885.0000000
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
x -4375.000000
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
id 4
label "4"
graphics [
x -3850.000000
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
id 5
label "5"
graphics [
x -3850.000000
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
id 6
label "6"
graphics [
x 1400.000000
y -815.0000000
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
x -5600.000000
y -775.0000000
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
x -5600.000000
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
id 9
label "9"
graphics [
x 2100.000000
y -795.0000000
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
y -920.0000000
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
x 1400.000000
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
id 12
label "12"
graphics [
x -3150.000000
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
id 13
label "13"
graphics [
x -2450.000000
y -725.0000000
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
x -875.0000000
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
id 15
label "15"
graphics [
x -2275.000000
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
id 16
label "16"
graphics [
x 1225.000000
y -345.0000000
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
x 2450.000000
y -105.0000000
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
x -4375.000000
y -800.0000000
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
x -4550.000000
y -705.0000000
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
x -5775.000000
y -105.0000000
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
x 2275.000000
y -325.0000000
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
id 23
label "23"
graphics [
x -3150.000000
y -725.0000000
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
x 525.0000000
y -815.0000000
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
x -875.0000000
y -705.0000000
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
x -2975.000000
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
id 27
label "27"
graphics [
x -875.0000000
y -105.0000000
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
x 525.0000000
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
id 29
label "29"
graphics [
x -3325.000000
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
id 30
label "30"
graphics [
x -3325.000000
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
id 31
label "31"
graphics [
x 1050.000000
y -105.0000000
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
x -2800.000000
y -105.0000000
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
x -1050.000000
y -635.0000000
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
id 35
label "35"
graphics [
x -4725.000000
y -105.0000000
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
x -2275.000000
y -105.0000000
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
x -700.0000000
y -105.0000000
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
x -2625.000000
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
id 39
label "39"
graphics [
x 1575.000000
y -105.0000000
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
x -2625.000000
y -105.0000000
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
x -175.0000000
y -105.0000000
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
x -1575.000000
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
id 43
label "43"
graphics [
x -3500.000000
y -105.0000000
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
x -4900.000000
y -105.0000000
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
x -1925.000000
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
x -2100.000000
y -105.0000000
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
x 350.0000000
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
id 48
label "48"
graphics [
x -4025.000000
y -105.0000000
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
x 1750.000000
y -255.0000000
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
id 50
label "50"
graphics [
x 1750.000000
y -105.0000000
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
id 51
label "51"
graphics [
x 0.000000000
y -105.0000000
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
id 52
label "52"
graphics [
x -1925.000000
y -105.0000000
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
id 53
label "53"
graphics [
x 2100.000000
y -255.0000000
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
id 54
label "54"
graphics [
x -3150.000000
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
id 55
label "55"
graphics [
x 1925.000000
y -105.0000000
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
id 56
label "56"
graphics [
x 875.0000000
y -105.0000000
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
id 57
label "57"
graphics [
x 350.0000000
y -105.0000000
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
id 58
label "58"
graphics [
x -1225.000000
y -105.0000000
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
id 59
label "59"
graphics [
x 175.0000000
y -105.0000000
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
point [ x 1750.000000 y -1180.000000 ]
point [ x 1750.000000 y -1164.999000 ]
point [ x 1750.000000 y -1145.000000 ]
point [ x 1750.000000 y -1145.000000 ]
point [ x 1750.000000 y -1025.000000 ]
point [ x 1750.000000 y -1025.000000 ]
point [ x 1750.000000 y -1005.001000 ]
point [ x 1750.000000 y -990.0000000 ]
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
point [ x 1750.000000 y -990.0000000 ]
point [ x 1745.000000 y -974.9990000 ]
point [ x 1745.000000 y -950.0000000 ]
point [ x 1400.000000 y -950.0000000 ]
point [ x 1400.000000 y -920.0000000 ]
point [ x 1400.000000 y -920.0000000 ]
point [ x 1400.000000 y -900.0010000 ]
point [ x 1400.000000 y -885.0000000 ]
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
point [ x 1750.000000 y -1180.000000 ]
point [ x 1745.000000 y -1164.999000 ]
point [ x 1745.000000 y -1140.000000 ]
point [ x -4375.000000 y -1140.000000 ]
point [ x -4375.000000 y -1140.000000 ]
point [ x -4375.000000 y -1140.000000 ]
point [ x -4375.000000 y -1120.001000 ]
point [ x -4375.000000 y -1105.000000 ]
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
point [ x -4375.000000 y -1105.000000 ]
point [ x -4365.000000 y -1089.999000 ]
point [ x -4365.000000 y -1070.000000 ]
point [ x -3850.000000 y -1070.000000 ]
point [ x -3850.000000 y -1070.000000 ]
point [ x -3850.000000 y -1070.000000 ]
point [ x -3850.000000 y -1050.001000 ]
point [ x -3850.000000 y -1035.000000 ]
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
point [ x -3850.000000 y -1035.000000 ]
point [ x -3850.000000 y -1019.999000 ]
point [ x -3850.000000 y -1000.000000 ]
point [ x -3850.000000 y -1000.000000 ]
point [ x -3850.000000 y -1000.000000 ]
point [ x -3850.000000 y -1000.000000 ]
point [ x -3850.000000 y -980.0010000 ]
point [ x -3850.000000 y -965.0000000 ]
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
point [ x 1400.000000 y -885.0000000 ]
point [ x 1400.000000 y -869.9990000 ]
point [ x 1400.000000 y -850.0000000 ]
point [ x 1400.000000 y -850.0000000 ]
point [ x 1400.000000 y -850.0000000 ]
point [ x 1400.000000 y -850.0000000 ]
point [ x 1400.000000 y -830.0010000 ]
point [ x 1400.000000 y -815.0000000 ]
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
point [ x 1750.000000 y -1180.000000 ]
point [ x 1740.000000 y -1164.999000 ]
point [ x 1740.000000 y -1145.000000 ]
point [ x -5600.000000 y -1145.000000 ]
point [ x -5600.000000 y -810.0000000 ]
point [ x -5600.000000 y -810.0000000 ]
point [ x -5600.000000 y -790.0010000 ]
point [ x -5600.000000 y -775.0000000 ]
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
point [ x -5600.000000 y -775.0000000 ]
point [ x -5600.000000 y -759.9990000 ]
point [ x -5600.000000 y -740.0000000 ]
point [ x -5600.000000 y -740.0000000 ]
point [ x -5600.000000 y -580.0000000 ]
point [ x -5600.000000 y -580.0000000 ]
point [ x -5600.000000 y -560.0010000 ]
point [ x -5600.000000 y -545.0000000 ]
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
point [ x 1750.000000 y -990.0000000 ]
point [ x 1760.000000 y -974.9990000 ]
point [ x 1760.000000 y -955.0000000 ]
point [ x 2100.000000 y -955.0000000 ]
point [ x 2100.000000 y -830.0000000 ]
point [ x 2100.000000 y -830.0000000 ]
point [ x 2100.000000 y -810.0010000 ]
point [ x 2100.000000 y -795.0000000 ]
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
point [ x 1750.000000 y -990.0000000 ]
point [ x 1740.000000 y -974.9990000 ]
point [ x 1740.000000 y -955.0000000 ]
point [ x -2275.000000 y -955.0000000 ]
point [ x -2275.000000 y -955.0000000 ]
point [ x -2275.000000 y -955.0000000 ]
point [ x -2275.000000 y -935.0010000 ]
point [ x -2275.000000 y -920.0000000 ]
]
]
]
edge [
source 6
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -815.0000000 ]
point [ x 1400.000000 y -799.9990000 ]
point [ x 1400.000000 y -780.0000000 ]
point [ x 1400.000000 y -780.0000000 ]
point [ x 1400.000000 y -580.0000000 ]
point [ x 1400.000000 y -580.0000000 ]
point [ x 1400.000000 y -560.0010000 ]
point [ x 1400.000000 y -545.0000000 ]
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
point [ x -3850.000000 y -965.0000000 ]
point [ x -3845.000000 y -949.9990000 ]
point [ x -3845.000000 y -930.0000000 ]
point [ x -3150.000000 y -930.0000000 ]
point [ x -3150.000000 y -930.0000000 ]
point [ x -3150.000000 y -930.0000000 ]
point [ x -3150.000000 y -910.0010000 ]
point [ x -3150.000000 y -895.0000000 ]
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
point [ x -2275.000000 y -920.0000000 ]
point [ x -2280.000000 y -904.9990000 ]
point [ x -2280.000000 y -880.0000000 ]
point [ x -2450.000000 y -880.0000000 ]
point [ x -2450.000000 y -760.0000000 ]
point [ x -2450.000000 y -760.0000000 ]
point [ x -2450.000000 y -740.0010000 ]
point [ x -2450.000000 y -725.0000000 ]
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
point [ x -3150.000000 y -895.0000000 ]
point [ x -3145.000000 y -879.9990000 ]
point [ x -3145.000000 y -860.0000000 ]
point [ x -2975.000000 y -860.0000000 ]
point [ x -2975.000000 y -860.0000000 ]
point [ x -880.0000000 y -860.0000000 ]
point [ x -880.0000000 y -840.0010000 ]
point [ x -875.0000000 y -825.0000000 ]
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
point [ x -2275.000000 y -920.0000000 ]
point [ x -2275.000000 y -904.9990000 ]
point [ x -2275.000000 y -885.0000000 ]
point [ x -2275.000000 y -885.0000000 ]
point [ x -2275.000000 y -420.0000000 ]
point [ x -2275.000000 y -420.0000000 ]
point [ x -2275.000000 y -400.0010000 ]
point [ x -2275.000000 y -385.0000000 ]
]
]
]
edge [
source 6
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -815.0000000 ]
point [ x 1395.000000 y -799.9990000 ]
point [ x 1395.000000 y -780.0000000 ]
point [ x 1225.000000 y -780.0000000 ]
point [ x 1225.000000 y -380.0000000 ]
point [ x 1225.000000 y -380.0000000 ]
point [ x 1225.000000 y -360.0010000 ]
point [ x 1225.000000 y -345.0000000 ]
]
]
]
edge [
source 0
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -1180.000000 ]
point [ x 1760.000000 y -1164.999000 ]
point [ x 1760.000000 y -1145.000000 ]
point [ x 2450.000000 y -1145.000000 ]
point [ x 2450.000000 y -140.0000000 ]
point [ x 2450.000000 y -140.0000000 ]
point [ x 2450.000000 y -120.0010000 ]
point [ x 2450.000000 y -105.0000000 ]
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
point [ x -4375.000000 y -1105.000000 ]
point [ x -4375.000000 y -1089.999000 ]
point [ x -4375.000000 y -1070.000000 ]
point [ x -4375.000000 y -1070.000000 ]
point [ x -4375.000000 y -835.0000000 ]
point [ x -4375.000000 y -835.0000000 ]
point [ x -4375.000000 y -815.0010000 ]
point [ x -4375.000000 y -800.0000000 ]
]
]
]
edge [
source 7
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -775.0000000 ]
point [ x -5605.000000 y -759.9990000 ]
point [ x -5605.000000 y -740.0000000 ]
point [ x -5605.000000 y -740.0000000 ]
point [ x -5605.000000 y -740.0000000 ]
point [ x -4555.000000 y -740.0000000 ]
point [ x -4555.000000 y -720.0010000 ]
point [ x -4550.000000 y -705.0000000 ]
]
]
]
edge [
source 8
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -545.0000000 ]
point [ x -5610.000000 y -529.9990000 ]
point [ x -5610.000000 y -510.0000000 ]
point [ x -5775.000000 y -510.0000000 ]
point [ x -5775.000000 y -140.0000000 ]
point [ x -5775.000000 y -140.0000000 ]
point [ x -5775.000000 y -120.0010000 ]
point [ x -5775.000000 y -105.0000000 ]
]
]
]
edge [
source 0
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -1180.000000 ]
point [ x 1755.000000 y -1164.999000 ]
point [ x 1755.000000 y -1140.000000 ]
point [ x 2275.000000 y -1140.000000 ]
point [ x 2275.000000 y -360.0000000 ]
point [ x 2275.000000 y -360.0000000 ]
point [ x 2275.000000 y -340.0010000 ]
point [ x 2275.000000 y -325.0000000 ]
]
]
]
edge [
source 14
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -825.0000000 ]
point [ x -860.0000000 y -809.9990000 ]
point [ x -860.0000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -420.0010000 ]
point [ x 0.000000000 y -405.0000000 ]
]
]
]
edge [
source 12
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -895.0000000 ]
point [ x -3150.000000 y -879.9990000 ]
point [ x -3150.000000 y -860.0000000 ]
point [ x -3150.000000 y -860.0000000 ]
point [ x -3150.000000 y -760.0000000 ]
point [ x -3150.000000 y -760.0000000 ]
point [ x -3150.000000 y -740.0010000 ]
point [ x -3150.000000 y -725.0000000 ]
]
]
]
edge [
source 2
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -885.0000000 ]
point [ x 1395.000000 y -869.9990000 ]
point [ x 1395.000000 y -850.0000000 ]
point [ x 525.0000000 y -850.0000000 ]
point [ x 525.0000000 y -850.0000000 ]
point [ x 525.0000000 y -850.0000000 ]
point [ x 525.0000000 y -830.0010000 ]
point [ x 525.0000000 y -815.0000000 ]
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
point [ x -875.0000000 y -825.0000000 ]
point [ x -875.0000000 y -809.9990000 ]
point [ x -875.0000000 y -790.0000000 ]
point [ x -875.0000000 y -790.0000000 ]
point [ x -875.0000000 y -740.0000000 ]
point [ x -875.0000000 y -740.0000000 ]
point [ x -875.0000000 y -720.0010000 ]
point [ x -875.0000000 y -705.0000000 ]
]
]
]
edge [
source 4
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -1035.000000 ]
point [ x -3845.000000 y -1019.999000 ]
point [ x -3845.000000 y -1000.000000 ]
point [ x -2975.000000 y -1000.000000 ]
point [ x -2975.000000 y -420.0000000 ]
point [ x -2975.000000 y -420.0000000 ]
point [ x -2975.000000 y -400.0010000 ]
point [ x -2975.000000 y -385.0000000 ]
]
]
]
edge [
source 25
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -705.0000000 ]
point [ x -875.0000000 y -689.9990000 ]
point [ x -875.0000000 y -670.0000000 ]
point [ x -875.0000000 y -670.0000000 ]
point [ x -875.0000000 y -140.0000000 ]
point [ x -875.0000000 y -140.0000000 ]
point [ x -875.0000000 y -120.0010000 ]
point [ x -875.0000000 y -105.0000000 ]
]
]
]
edge [
source 24
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -815.0000000 ]
point [ x 525.0000000 y -799.9990000 ]
point [ x 525.0000000 y -780.0000000 ]
point [ x 525.0000000 y -780.0000000 ]
point [ x 525.0000000 y -650.0000000 ]
point [ x 525.0000000 y -650.0000000 ]
point [ x 525.0000000 y -630.0010000 ]
point [ x 525.0000000 y -615.0000000 ]
]
]
]
edge [
source 8
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -545.0000000 ]
point [ x -5595.000000 y -529.9990000 ]
point [ x -5595.000000 y -510.0000000 ]
point [ x -5425.000000 y -510.0000000 ]
point [ x -5425.000000 y -510.0000000 ]
point [ x -3330.000000 y -510.0000000 ]
point [ x -3330.000000 y -490.0010000 ]
point [ x -3325.000000 y -475.0000000 ]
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
point [ x -3325.000000 y -475.0000000 ]
point [ x -3325.000000 y -459.9990000 ]
point [ x -3325.000000 y -440.0000000 ]
point [ x -3325.000000 y -440.0000000 ]
point [ x -3325.000000 y -440.0000000 ]
point [ x -3325.000000 y -440.0000000 ]
point [ x -3325.000000 y -420.0010000 ]
point [ x -3325.000000 y -405.0000000 ]
]
]
]
edge [
source 5
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -965.0000000 ]
point [ x -3850.000000 y -949.9990000 ]
point [ x -3850.000000 y -930.0000000 ]
point [ x -3850.000000 y -930.0000000 ]
point [ x -3850.000000 y -160.0000000 ]
point [ x 1045.000000 y -160.0000000 ]
point [ x 1045.000000 y -120.0010000 ]
point [ x 1050.000000 y -105.0000000 ]
]
]
]
edge [
source 10
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -920.0000000 ]
point [ x -2285.000000 y -904.9990000 ]
point [ x -2285.000000 y -885.0000000 ]
point [ x -2800.000000 y -885.0000000 ]
point [ x -2800.000000 y -140.0000000 ]
point [ x -2800.000000 y -140.0000000 ]
point [ x -2800.000000 y -120.0010000 ]
point [ x -2800.000000 y -105.0000000 ]
]
]
]
edge [
source 25
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -705.0000000 ]
point [ x -880.0000000 y -689.9990000 ]
point [ x -880.0000000 y -670.0000000 ]
point [ x -1050.000000 y -670.0000000 ]
point [ x -1050.000000 y -670.0000000 ]
point [ x -1050.000000 y -670.0000000 ]
point [ x -1050.000000 y -650.0010000 ]
point [ x -1050.000000 y -635.0000000 ]
]
]
]
edge [
source 22
target 34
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
point [ x 0.000000000 y -350.0000000 ]
point [ x 0.000000000 y -350.0000000 ]
point [ x 0.000000000 y -330.0010000 ]
point [ x 0.000000000 y -315.0000000 ]
]
]
]
edge [
source 19
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4550.000000 y -705.0000000 ]
point [ x -4555.000000 y -689.9990000 ]
point [ x -4555.000000 y -670.0000000 ]
point [ x -4725.000000 y -670.0000000 ]
point [ x -4725.000000 y -140.0000000 ]
point [ x -4725.000000 y -140.0000000 ]
point [ x -4725.000000 y -120.0010000 ]
point [ x -4725.000000 y -105.0000000 ]
]
]
]
edge [
source 18
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -800.0000000 ]
point [ x -4375.000000 y -784.9990000 ]
point [ x -4375.000000 y -765.0000000 ]
point [ x -4375.000000 y -765.0000000 ]
point [ x -4375.000000 y -200.0000000 ]
point [ x -2280.000000 y -200.0000000 ]
point [ x -2280.000000 y -120.0010000 ]
point [ x -2275.000000 y -105.0000000 ]
]
]
]
edge [
source 25
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -705.0000000 ]
point [ x -870.0000000 y -689.9990000 ]
point [ x -870.0000000 y -670.0000000 ]
point [ x -700.0000000 y -670.0000000 ]
point [ x -700.0000000 y -140.0000000 ]
point [ x -700.0000000 y -140.0000000 ]
point [ x -700.0000000 y -120.0010000 ]
point [ x -700.0000000 y -105.0000000 ]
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
point [ x -2450.000000 y -725.0000000 ]
point [ x -2455.000000 y -709.9990000 ]
point [ x -2455.000000 y -690.0000000 ]
point [ x -2625.000000 y -690.0000000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -310.0010000 ]
point [ x -2625.000000 y -295.0000000 ]
]
]
]
edge [
source 16
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -345.0000000 ]
point [ x 1225.000000 y -329.9990000 ]
point [ x 1225.000000 y -310.0000000 ]
point [ x 1225.000000 y -310.0000000 ]
point [ x 1225.000000 y -160.0000000 ]
point [ x 1570.000000 y -160.0000000 ]
point [ x 1570.000000 y -120.0010000 ]
point [ x 1575.000000 y -105.0000000 ]
]
]
]
edge [
source 38
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -295.0000000 ]
point [ x -2625.000000 y -279.9990000 ]
point [ x -2625.000000 y -260.0000000 ]
point [ x -2625.000000 y -260.0000000 ]
point [ x -2625.000000 y -140.0000000 ]
point [ x -2625.000000 y -140.0000000 ]
point [ x -2625.000000 y -120.0010000 ]
point [ x -2625.000000 y -105.0000000 ]
]
]
]
edge [
source 22
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -405.0000000 ]
point [ x -5.000000000 y -389.9990000 ]
point [ x -5.000000000 y -370.0000000 ]
point [ x -175.0000000 y -370.0000000 ]
point [ x -175.0000000 y -140.0000000 ]
point [ x -175.0000000 y -140.0000000 ]
point [ x -175.0000000 y -120.0010000 ]
point [ x -175.0000000 y -105.0000000 ]
]
]
]
edge [
source 14
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -825.0000000 ]
point [ x -890.0000000 y -809.9990000 ]
point [ x -890.0000000 y -790.0000000 ]
point [ x -1575.000000 y -790.0000000 ]
point [ x -1575.000000 y -510.0000000 ]
point [ x -1575.000000 y -510.0000000 ]
point [ x -1575.000000 y -490.0010000 ]
point [ x -1575.000000 y -475.0000000 ]
]
]
]
edge [
source 12
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -895.0000000 ]
point [ x -3155.000000 y -879.9990000 ]
point [ x -3155.000000 y -855.0000000 ]
point [ x -3500.000000 y -855.0000000 ]
point [ x -3500.000000 y -140.0000000 ]
point [ x -3500.000000 y -140.0000000 ]
point [ x -3500.000000 y -120.0010000 ]
point [ x -3500.000000 y -105.0000000 ]
]
]
]
edge [
source 3
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1105.000000 ]
point [ x -4380.000000 y -1089.999000 ]
point [ x -4380.000000 y -1060.000000 ]
point [ x -4900.000000 y -1060.000000 ]
point [ x -4900.000000 y -140.0000000 ]
point [ x -4900.000000 y -140.0000000 ]
point [ x -4900.000000 y -120.0010000 ]
point [ x -4900.000000 y -105.0000000 ]
]
]
]
edge [
source 42
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -475.0000000 ]
point [ x -1580.000000 y -459.9990000 ]
point [ x -1580.000000 y -440.0000000 ]
point [ x -1925.000000 y -440.0000000 ]
point [ x -1925.000000 y -440.0000000 ]
point [ x -1925.000000 y -440.0000000 ]
point [ x -1925.000000 y -420.0010000 ]
point [ x -1925.000000 y -405.0000000 ]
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
point [ x -1925.000000 y -405.0000000 ]
point [ x -1930.000000 y -389.9990000 ]
point [ x -1930.000000 y -370.0000000 ]
point [ x -2100.000000 y -370.0000000 ]
point [ x -2100.000000 y -140.0000000 ]
point [ x -2100.000000 y -140.0000000 ]
point [ x -2100.000000 y -120.0010000 ]
point [ x -2100.000000 y -105.0000000 ]
]
]
]
edge [
source 28
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -615.0000000 ]
point [ x 520.0000000 y -599.9990000 ]
point [ x 520.0000000 y -580.0000000 ]
point [ x 350.0000000 y -580.0000000 ]
point [ x 350.0000000 y -580.0000000 ]
point [ x 350.0000000 y -580.0000000 ]
point [ x 350.0000000 y -560.0010000 ]
point [ x 350.0000000 y -545.0000000 ]
]
]
]
edge [
source 4
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -1035.000000 ]
point [ x -3855.000000 y -1019.999000 ]
point [ x -3855.000000 y -1000.000000 ]
point [ x -4025.000000 y -1000.000000 ]
point [ x -4025.000000 y -140.0000000 ]
point [ x -4025.000000 y -140.0000000 ]
point [ x -4025.000000 y -120.0010000 ]
point [ x -4025.000000 y -105.0000000 ]
]
]
]
edge [
source 1
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -990.0000000 ]
point [ x 1750.000000 y -974.9990000 ]
point [ x 1750.000000 y -955.0000000 ]
point [ x 1750.000000 y -955.0000000 ]
point [ x 1750.000000 y -290.0000000 ]
point [ x 1750.000000 y -290.0000000 ]
point [ x 1750.000000 y -270.0010000 ]
point [ x 1750.000000 y -255.0000000 ]
]
]
]
edge [
source 49
target 50
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -255.0000000 ]
point [ x 1750.000000 y -239.9990000 ]
point [ x 1750.000000 y -220.0000000 ]
point [ x 1750.000000 y -220.0000000 ]
point [ x 1750.000000 y -140.0000000 ]
point [ x 1750.000000 y -140.0000000 ]
point [ x 1750.000000 y -120.0010000 ]
point [ x 1750.000000 y -105.0000000 ]
]
]
]
edge [
source 34
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -315.0000000 ]
point [ x 0.000000000 y -299.9990000 ]
point [ x 0.000000000 y -280.0000000 ]
point [ x 0.000000000 y -280.0000000 ]
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -140.0000000 ]
point [ x 0.000000000 y -120.0010000 ]
point [ x 0.000000000 y -105.0000000 ]
]
]
]
edge [
source 30
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3325.000000 y -405.0000000 ]
point [ x -3325.000000 y -389.9990000 ]
point [ x -3325.000000 y -370.0000000 ]
point [ x -3325.000000 y -370.0000000 ]
point [ x -3325.000000 y -220.0000000 ]
point [ x -1930.000000 y -220.0000000 ]
point [ x -1930.000000 y -120.0010000 ]
point [ x -1925.000000 y -105.0000000 ]
]
]
]
edge [
source 21
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -325.0000000 ]
point [ x 2270.000000 y -309.9990000 ]
point [ x 2270.000000 y -290.0000000 ]
point [ x 2100.000000 y -290.0000000 ]
point [ x 2100.000000 y -290.0000000 ]
point [ x 2100.000000 y -290.0000000 ]
point [ x 2100.000000 y -270.0010000 ]
point [ x 2100.000000 y -255.0000000 ]
]
]
]
edge [
source 23
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -725.0000000 ]
point [ x -3150.000000 y -709.9990000 ]
point [ x -3150.000000 y -690.0000000 ]
point [ x -3150.000000 y -690.0000000 ]
point [ x -3150.000000 y -605.0000000 ]
point [ x -3150.000000 y -605.0000000 ]
point [ x -3150.000000 y -585.0010000 ]
point [ x -3150.000000 y -570.0000000 ]
]
]
]
edge [
source 1
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -990.0000000 ]
point [ x 1755.000000 y -974.9990000 ]
point [ x 1755.000000 y -950.0000000 ]
point [ x 1925.000000 y -950.0000000 ]
point [ x 1925.000000 y -140.0000000 ]
point [ x 1925.000000 y -140.0000000 ]
point [ x 1925.000000 y -120.0010000 ]
point [ x 1925.000000 y -105.0000000 ]
]
]
]
edge [
source 24
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -815.0000000 ]
point [ x 530.0000000 y -799.9990000 ]
point [ x 530.0000000 y -780.0000000 ]
point [ x 875.0000000 y -780.0000000 ]
point [ x 875.0000000 y -140.0000000 ]
point [ x 875.0000000 y -140.0000000 ]
point [ x 875.0000000 y -120.0010000 ]
point [ x 875.0000000 y -105.0000000 ]
]
]
]
edge [
source 47
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -545.0000000 ]
point [ x 350.0000000 y -529.9990000 ]
point [ x 350.0000000 y -510.0000000 ]
point [ x 350.0000000 y -510.0000000 ]
point [ x 350.0000000 y -140.0000000 ]
point [ x 350.0000000 y -140.0000000 ]
point [ x 350.0000000 y -120.0010000 ]
point [ x 350.0000000 y -105.0000000 ]
]
]
]
edge [
source 14
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -825.0000000 ]
point [ x -880.0000000 y -809.9990000 ]
point [ x -880.0000000 y -780.0000000 ]
point [ x -1225.000000 y -780.0000000 ]
point [ x -1225.000000 y -140.0000000 ]
point [ x -1225.000000 y -140.0000000 ]
point [ x -1225.000000 y -120.0010000 ]
point [ x -1225.000000 y -105.0000000 ]
]
]
]
edge [
source 24
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -815.0000000 ]
point [ x 520.0000000 y -799.9990000 ]
point [ x 520.0000000 y -780.0000000 ]
point [ x 175.0000000 y -780.0000000 ]
point [ x 175.0000000 y -140.0000000 ]
point [ x 175.0000000 y -140.0000000 ]
point [ x 175.0000000 y -120.0010000 ]
point [ x 175.0000000 y -105.0000000 ]
]
]
]
edge [
source 2
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -885.0000000 ]
point [ x 1405.000000 y -869.9990000 ]
point [ x 1405.000000 y -850.0000000 ]
point [ x 1575.000000 y -850.0000000 ]
point [ x 1575.000000 y -140.0000000 ]
point [ x 1575.000000 y -140.0000000 ]
point [ x 1575.000000 y -120.0010000 ]
point [ x 1575.000000 y -105.0000000 ]
]
]
]
edge [
source 13
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -725.0000000 ]
point [ x -2450.000000 y -709.9990000 ]
point [ x -2450.000000 y -690.0000000 ]
point [ x -2450.000000 y -690.0000000 ]
point [ x -2450.000000 y -580.0000000 ]
point [ x 345.0000000 y -580.0000000 ]
point [ x 345.0000000 y -560.0010000 ]
point [ x 350.0000000 y -545.0000000 ]
]
]
]
edge [
source 23
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -725.0000000 ]
point [ x -3155.000000 y -709.9990000 ]
point [ x -3155.000000 y -690.0000000 ]
point [ x -3325.000000 y -690.0000000 ]
point [ x -3325.000000 y -510.0000000 ]
point [ x -3325.000000 y -510.0000000 ]
point [ x -3325.000000 y -490.0010000 ]
point [ x -3325.000000 y -475.0000000 ]
]
]
]
edge [
source 45
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -405.0000000 ]
point [ x -1920.000000 y -389.9990000 ]
point [ x -1920.000000 y -370.0000000 ]
point [ x -1750.000000 y -370.0000000 ]
point [ x -1750.000000 y -200.0000000 ]
point [ x 1920.000000 y -200.0000000 ]
point [ x 1920.000000 y -120.0010000 ]
point [ x 1925.000000 y -105.0000000 ]
]
]
]
edge [
source 14
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -825.0000000 ]
point [ x -885.0000000 y -809.9990000 ]
point [ x -885.0000000 y -785.0000000 ]
point [ x -1400.000000 y -785.0000000 ]
point [ x -1400.000000 y -180.0000000 ]
point [ x -2270.000000 y -180.0000000 ]
point [ x -2270.000000 y -120.0010000 ]
point [ x -2275.000000 y -105.0000000 ]
]
]
]
edge [
source 33
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -635.0000000 ]
point [ x -1050.000000 y -619.9990000 ]
point [ x -1050.000000 y -600.0000000 ]
point [ x -1050.000000 y -600.0000000 ]
point [ x -1050.000000 y -515.0000000 ]
point [ x -1570.000000 y -515.0000000 ]
point [ x -1570.000000 y -490.0010000 ]
point [ x -1575.000000 y -475.0000000 ]
]
]
]
edge [
source 14
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -825.0000000 ]
point [ x -865.0000000 y -809.9990000 ]
point [ x -865.0000000 y -785.0000000 ]
point [ x -350.0000000 y -785.0000000 ]
point [ x -350.0000000 y -180.0000000 ]
point [ x -180.0000000 y -180.0000000 ]
point [ x -180.0000000 y -120.0010000 ]
point [ x -175.0000000 y -105.0000000 ]
]
]
]
edge [
source 28
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -615.0000000 ]
point [ x 530.0000000 y -599.9990000 ]
point [ x 530.0000000 y -580.0000000 ]
point [ x 700.0000000 y -580.0000000 ]
point [ x 700.0000000 y -290.0000000 ]
point [ x 2095.000000 y -290.0000000 ]
point [ x 2095.000000 y -270.0010000 ]
point [ x 2100.000000 y -255.0000000 ]
]
]
]
edge [
source 54
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -570.0000000 ]
point [ x -3150.000000 y -554.9990000 ]
point [ x -3150.000000 y -535.0000000 ]
point [ x -3150.000000 y -535.0000000 ]
point [ x -3150.000000 y -260.0000000 ]
point [ x -1230.000000 y -260.0000000 ]
point [ x -1230.000000 y -120.0010000 ]
point [ x -1225.000000 y -105.0000000 ]
]
]
]
edge [
source 45
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -405.0000000 ]
point [ x -1925.000000 y -389.9990000 ]
point [ x -1925.000000 y -370.0000000 ]
point [ x -1925.000000 y -370.0000000 ]
point [ x -1925.000000 y -140.0000000 ]
point [ x -1925.000000 y -140.0000000 ]
point [ x -1925.000000 y -120.0010000 ]
point [ x -1925.000000 y -105.0000000 ]
]
]
]
edge [
source 3
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1105.000000 ]
point [ x -4370.000000 y -1089.999000 ]
point [ x -4370.000000 y -1065.000000 ]
point [ x -4200.000000 y -1065.000000 ]
point [ x -4200.000000 y -330.0000000 ]
point [ x -2630.000000 y -330.0000000 ]
point [ x -2630.000000 y -310.0010000 ]
point [ x -2625.000000 y -295.0000000 ]
]
]
]
edge [
source 12
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -895.0000000 ]
point [ x -3160.000000 y -879.9990000 ]
point [ x -3160.000000 y -860.0000000 ]
point [ x -3675.000000 y -860.0000000 ]
point [ x -3675.000000 y -535.0000000 ]
point [ x -1580.000000 y -535.0000000 ]
point [ x -1580.000000 y -490.0010000 ]
point [ x -1575.000000 y -475.0000000 ]
]
]
]
edge [
source 42
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -475.0000000 ]
point [ x -1575.000000 y -459.9990000 ]
point [ x -1575.000000 y -440.0000000 ]
point [ x -1575.000000 y -440.0000000 ]
point [ x -1575.000000 y -280.0000000 ]
point [ x 170.0000000 y -280.0000000 ]
point [ x 170.0000000 y -120.0010000 ]
point [ x 175.0000000 y -105.0000000 ]
]
]
]
edge [
source 3
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1105.000000 ]
point [ x -4390.000000 y -1089.999000 ]
point [ x -4390.000000 y -1070.000000 ]
point [ x -5250.000000 y -1070.000000 ]
point [ x -5250.000000 y -530.0000000 ]
point [ x -1585.000000 y -530.0000000 ]
point [ x -1585.000000 y -490.0010000 ]
point [ x -1575.000000 y -475.0000000 ]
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
point [ x -875.0000000 y -825.0000000 ]
point [ x -870.0000000 y -809.9990000 ]
point [ x -870.0000000 y -780.0000000 ]
point [ x -525.0000000 y -780.0000000 ]
point [ x -525.0000000 y -140.0000000 ]
point [ x 2445.000000 y -140.0000000 ]
point [ x 2445.000000 y -120.0010000 ]
point [ x 2450.000000 y -105.0000000 ]
]
]
]
edge [
source 16
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -345.0000000 ]
point [ x 1220.000000 y -329.9990000 ]
point [ x 1220.000000 y -310.0000000 ]
point [ x 1050.000000 y -310.0000000 ]
point [ x 1050.000000 y -140.0000000 ]
point [ x 1050.000000 y -140.0000000 ]
point [ x 1050.000000 y -120.0010000 ]
point [ x 1050.000000 y -105.0000000 ]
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
point [ x -4375.000000 y -800.0000000 ]
point [ x -4380.000000 y -784.9990000 ]
point [ x -4380.000000 y -765.0000000 ]
point [ x -4550.000000 y -765.0000000 ]
point [ x -4550.000000 y -740.0000000 ]
point [ x -4550.000000 y -740.0000000 ]
point [ x -4550.000000 y -720.0010000 ]
point [ x -4550.000000 y -705.0000000 ]
]
]
]
edge [
source 11
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -545.0000000 ]
point [ x 1400.000000 y -529.9990000 ]
point [ x 1400.000000 y -510.0000000 ]
point [ x 1400.000000 y -510.0000000 ]
point [ x 1400.000000 y -510.0000000 ]
point [ x -1565.000000 y -510.0000000 ]
point [ x -1565.000000 y -490.0010000 ]
point [ x -1575.000000 y -475.0000000 ]
]
]
]
edge [
source 3
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1105.000000 ]
point [ x -4385.000000 y -1089.999000 ]
point [ x -4385.000000 y -1065.000000 ]
point [ x -5075.000000 y -1065.000000 ]
point [ x -5075.000000 y -440.0000000 ]
point [ x -3330.000000 y -440.0000000 ]
point [ x -3330.000000 y -420.0010000 ]
point [ x -3325.000000 y -405.0000000 ]
]
]
]
edge [
source 10
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -920.0000000 ]
point [ x -2270.000000 y -904.9990000 ]
point [ x -2270.000000 y -885.0000000 ]
point [ x -875.0000000 y -885.0000000 ]
point [ x -875.0000000 y -860.0000000 ]
point [ x -875.0000000 y -860.0000000 ]
point [ x -875.0000000 y -840.0010000 ]
point [ x -875.0000000 y -825.0000000 ]
]
]
]
edge [
source 53
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2100.000000 y -255.0000000 ]
point [ x 2100.000000 y -239.9990000 ]
point [ x 2100.000000 y -220.0000000 ]
point [ x 2100.000000 y -220.0000000 ]
point [ x 2100.000000 y -160.0000000 ]
point [ x 1930.000000 y -160.0000000 ]
point [ x 1930.000000 y -120.0010000 ]
point [ x 1925.000000 y -105.0000000 ]
]
]
]
edge [
source 33
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -635.0000000 ]
point [ x -1055.000000 y -619.9990000 ]
point [ x -1055.000000 y -600.0000000 ]
point [ x -1055.000000 y -600.0000000 ]
point [ x -1055.000000 y -220.0000000 ]
point [ x 870.0000000 y -220.0000000 ]
point [ x 870.0000000 y -120.0010000 ]
point [ x 875.0000000 y -105.0000000 ]
]
]
]
edge [
source 9
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2100.000000 y -795.0000000 ]
point [ x 2100.000000 y -779.9990000 ]
point [ x 2100.000000 y -760.0000000 ]
point [ x 2100.000000 y -760.0000000 ]
point [ x 2100.000000 y -760.0000000 ]
point [ x -4545.000000 y -760.0000000 ]
point [ x -4545.000000 y -720.0010000 ]
point [ x -4550.000000 y -705.0000000 ]
]
]
]
edge [
source 21
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -325.0000000 ]
point [ x 2275.000000 y -309.9990000 ]
point [ x 2275.000000 y -290.0000000 ]
point [ x 2275.000000 y -290.0000000 ]
point [ x 2275.000000 y -220.0000000 ]
point [ x 880.0000000 y -220.0000000 ]
point [ x 880.0000000 y -120.0010000 ]
point [ x 875.0000000 y -105.0000000 ]
]
]
]
edge [
source 5
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -965.0000000 ]
point [ x -3855.000000 y -949.9990000 ]
point [ x -3855.000000 y -930.0000000 ]
point [ x -3855.000000 y -930.0000000 ]
point [ x -3855.000000 y -240.0000000 ]
point [ x 345.0000000 y -240.0000000 ]
point [ x 345.0000000 y -120.0010000 ]
point [ x 350.0000000 y -105.0000000 ]
]
]
]
edge [
source 15
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -385.0000000 ]
point [ x -2275.000000 y -369.9990000 ]
point [ x -2275.000000 y -350.0000000 ]
point [ x -2275.000000 y -350.0000000 ]
point [ x -2275.000000 y -140.0000000 ]
point [ x -2275.000000 y -140.0000000 ]
point [ x -2275.000000 y -120.0010000 ]
point [ x -2275.000000 y -105.0000000 ]
]
]
]
edge [
source 8
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -545.0000000 ]
point [ x -5605.000000 y -529.9990000 ]
point [ x -5605.000000 y -505.0000000 ]
point [ x -5605.000000 y -505.0000000 ]
point [ x -5605.000000 y -180.0000000 ]
point [ x -2805.000000 y -180.0000000 ]
point [ x -2805.000000 y -120.0010000 ]
point [ x -2800.000000 y -105.0000000 ]
]
]
]
edge [
source 19
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4550.000000 y -705.0000000 ]
point [ x -4550.000000 y -689.9990000 ]
point [ x -4550.000000 y -670.0000000 ]
point [ x -4550.000000 y -670.0000000 ]
point [ x -4550.000000 y -670.0000000 ]
point [ x -1055.000000 y -670.0000000 ]
point [ x -1055.000000 y -650.0010000 ]
point [ x -1050.000000 y -635.0000000 ]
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
point [ x 525.0000000 y -615.0000000 ]
point [ x 525.0000000 y -599.9990000 ]
point [ x 525.0000000 y -580.0000000 ]
point [ x 525.0000000 y -580.0000000 ]
point [ x 525.0000000 y -350.0000000 ]
point [ x 5.000000000 y -350.0000000 ]
point [ x 5.000000000 y -330.0010000 ]
point [ x 0.000000000 y -315.0000000 ]
]
]
]
edge [
source 8
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -545.0000000 ]
point [ x -5600.000000 y -529.9990000 ]
point [ x -5600.000000 y -510.0000000 ]
point [ x -5600.000000 y -510.0000000 ]
point [ x -5600.000000 y -180.0000000 ]
point [ x -4905.000000 y -180.0000000 ]
point [ x -4905.000000 y -120.0010000 ]
point [ x -4900.000000 y -105.0000000 ]
]
]
]
edge [
source 26
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -385.0000000 ]
point [ x -2975.000000 y -369.9990000 ]
point [ x -2975.000000 y -350.0000000 ]
point [ x -2975.000000 y -350.0000000 ]
point [ x -2975.000000 y -350.0000000 ]
point [ x -5.000000000 y -350.0000000 ]
point [ x -5.000000000 y -330.0010000 ]
point [ x 0.000000000 y -315.0000000 ]
]
]
]
]
