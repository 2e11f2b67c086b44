Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -1050.000000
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
id 1
label "1"
graphics [
x -175.0000000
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
id 2
label "2"
graphics [
x -2100.000000
y -780.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -850.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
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
id 5
label "5"
graphics [
x -1225.000000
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
id 6
label "6"
graphics [
x 175.0000000
y -780.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -520.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1225.000000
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
id 9
label "9"
graphics [
x -175.0000000
y -780.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -875.0000000
y -130.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -270.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -130.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 14
label "14"
graphics [
x -2275.000000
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
id 15
label "15"
graphics [
x 175.0000000
y -520.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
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
id 17
label "17"
graphics [
x 350.0000000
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
id 18
label "18"
graphics [
x -1575.000000
y -340.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -590.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -130.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -780.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 23
label "23"
graphics [
x -2625.000000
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
id 24
label "24"
graphics [
x -525.0000000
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
id 26
label "26"
graphics [
x -1575.000000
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
id 27
label "27"
graphics [
x -525.0000000
y -520.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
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
edge [
source 1
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -710.0000000 ]
point [ x -180.0000000 y -694.9990000 ]
point [ x -180.0000000 y -675.0000000 ]
point [ x -1050.000000 y -675.0000000 ]
point [ x -1050.000000 y -675.0000000 ]
point [ x -1050.000000 y -675.0000000 ]
point [ x -1050.000000 y -655.0010000 ]
point [ x -1050.000000 y -640.0000000 ]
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
point [ x -2100.000000 y -780.0000000 ]
point [ x -2100.000000 y -764.9990000 ]
point [ x -2100.000000 y -745.0000000 ]
point [ x -2100.000000 y -745.0000000 ]
point [ x -2100.000000 y -745.0000000 ]
point [ x -180.0000000 y -745.0000000 ]
point [ x -180.0000000 y -725.0010000 ]
point [ x -175.0000000 y -710.0000000 ]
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
point [ x -1925.000000 y -850.0000000 ]
point [ x -1930.000000 y -834.9990000 ]
point [ x -1930.000000 y -815.0000000 ]
point [ x -2100.000000 y -815.0000000 ]
point [ x -2100.000000 y -815.0000000 ]
point [ x -2100.000000 y -815.0000000 ]
point [ x -2100.000000 y -795.0010000 ]
point [ x -2100.000000 y -780.0000000 ]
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
point [ x -1925.000000 y -920.0000000 ]
point [ x -1925.000000 y -904.9990000 ]
point [ x -1925.000000 y -885.0000000 ]
point [ x -1925.000000 y -885.0000000 ]
point [ x -1925.000000 y -885.0000000 ]
point [ x -1925.000000 y -885.0000000 ]
point [ x -1925.000000 y -865.0010000 ]
point [ x -1925.000000 y -850.0000000 ]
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
point [ x -1050.000000 y -640.0000000 ]
point [ x -1055.000000 y -624.9990000 ]
point [ x -1055.000000 y -605.0000000 ]
point [ x -1225.000000 y -605.0000000 ]
point [ x -1225.000000 y -605.0000000 ]
point [ x -1225.000000 y -605.0000000 ]
point [ x -1225.000000 y -585.0010000 ]
point [ x -1225.000000 y -570.0000000 ]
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
point [ x 175.0000000 y -780.0000000 ]
point [ x 170.0000000 y -764.9990000 ]
point [ x 170.0000000 y -745.0000000 ]
point [ x 0.000000000 y -745.0000000 ]
point [ x 0.000000000 y -745.0000000 ]
point [ x -170.0000000 y -745.0000000 ]
point [ x -170.0000000 y -725.0010000 ]
point [ x -175.0000000 y -710.0000000 ]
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
point [ x -1925.000000 y -850.0000000 ]
point [ x -1925.000000 y -834.9990000 ]
point [ x -1925.000000 y -815.0000000 ]
point [ x -1925.000000 y -815.0000000 ]
point [ x -1925.000000 y -555.0000000 ]
point [ x -1925.000000 y -555.0000000 ]
point [ x -1925.000000 y -535.0010000 ]
point [ x -1925.000000 y -520.0000000 ]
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
point [ x -1225.000000 y -570.0000000 ]
point [ x -1225.000000 y -554.9990000 ]
point [ x -1225.000000 y -535.0000000 ]
point [ x -1225.000000 y -535.0000000 ]
point [ x -1225.000000 y -535.0000000 ]
point [ x -1225.000000 y -535.0000000 ]
point [ x -1225.000000 y -515.0010000 ]
point [ x -1225.000000 y -500.0000000 ]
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
point [ x -175.0000000 y -780.0000000 ]
point [ x -175.0000000 y -764.9990000 ]
point [ x -175.0000000 y -745.0000000 ]
point [ x -175.0000000 y -745.0000000 ]
point [ x -175.0000000 y -745.0000000 ]
point [ x -175.0000000 y -745.0000000 ]
point [ x -175.0000000 y -725.0010000 ]
point [ x -175.0000000 y -710.0000000 ]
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
point [ x -1050.000000 y -640.0000000 ]
point [ x -1045.000000 y -624.9990000 ]
point [ x -1045.000000 y -605.0000000 ]
point [ x -875.0000000 y -605.0000000 ]
point [ x -875.0000000 y -165.0000000 ]
point [ x -875.0000000 y -165.0000000 ]
point [ x -875.0000000 y -145.0010000 ]
point [ x -875.0000000 y -130.0000000 ]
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
point [ x -1050.000000 y -640.0000000 ]
point [ x -1050.000000 y -624.9990000 ]
point [ x -1050.000000 y -605.0000000 ]
point [ x -1050.000000 y -605.0000000 ]
point [ x -1050.000000 y -305.0000000 ]
point [ x -1570.000000 y -305.0000000 ]
point [ x -1570.000000 y -285.0010000 ]
point [ x -1575.000000 y -270.0000000 ]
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
point [ x -1225.000000 y -500.0000000 ]
point [ x -1225.000000 y -484.9990000 ]
point [ x -1225.000000 y -465.0000000 ]
point [ x -1225.000000 y -465.0000000 ]
point [ x -1225.000000 y -185.0000000 ]
point [ x -5.000000000 y -185.0000000 ]
point [ x -5.000000000 y -145.0010000 ]
point [ x 0.000000000 y -130.0000000 ]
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
point [ x -875.0000000 y -130.0000000 ]
point [ x -875.0000000 y -114.9990000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -95.00000000 ]
point [ x -875.0000000 y -75.00100000 ]
point [ x -875.0000000 y -60.00000000 ]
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
point [ x -2275.000000 y -710.0000000 ]
point [ x -2275.000000 y -694.9990000 ]
point [ x -2275.000000 y -675.0000000 ]
point [ x -2275.000000 y -675.0000000 ]
point [ x -2275.000000 y -675.0000000 ]
point [ x -1055.000000 y -675.0000000 ]
point [ x -1055.000000 y -655.0010000 ]
point [ x -1050.000000 y -640.0000000 ]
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
point [ x 175.0000000 y -780.0000000 ]
point [ x 175.0000000 y -764.9990000 ]
point [ x 175.0000000 y -745.0000000 ]
point [ x 175.0000000 y -745.0000000 ]
point [ x 175.0000000 y -555.0000000 ]
point [ x 175.0000000 y -555.0000000 ]
point [ x 175.0000000 y -535.0010000 ]
point [ x 175.0000000 y -520.0000000 ]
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
point [ x -1225.000000 y -500.0000000 ]
point [ x -1230.000000 y -484.9990000 ]
point [ x -1230.000000 y -465.0000000 ]
point [ x -1575.000000 y -465.0000000 ]
point [ x -1575.000000 y -465.0000000 ]
point [ x -1575.000000 y -465.0000000 ]
point [ x -1575.000000 y -445.0010000 ]
point [ x -1575.000000 y -430.0000000 ]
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
point [ x 350.0000000 y -430.0000000 ]
point [ x 345.0000000 y -445.0010000 ]
point [ x 345.0000000 y -465.0000000 ]
point [ x 175.0000000 y -465.0000000 ]
point [ x 175.0000000 y -485.0000000 ]
point [ x 175.0000000 y -485.0000000 ]
point [ x 175.0000000 y -504.9990000 ]
point [ x 175.0000000 y -520.0000000 ]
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
point [ x -1575.000000 y -340.0000000 ]
point [ x -1575.000000 y -324.9990000 ]
point [ x -1575.000000 y -305.0000000 ]
point [ x -1575.000000 y -305.0000000 ]
point [ x -1575.000000 y -305.0000000 ]
point [ x -1575.000000 y -305.0000000 ]
point [ x -1575.000000 y -285.0010000 ]
point [ x -1575.000000 y -270.0000000 ]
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
point [ x -175.0000000 y -710.0000000 ]
point [ x -175.0000000 y -694.9990000 ]
point [ x -175.0000000 y -675.0000000 ]
point [ x -175.0000000 y -675.0000000 ]
point [ x -175.0000000 y -625.0000000 ]
point [ x -175.0000000 y -625.0000000 ]
point [ x -175.0000000 y -605.0010000 ]
point [ x -175.0000000 y -590.0000000 ]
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
point [ x -1925.000000 y -520.0000000 ]
point [ x -1925.000000 y -504.9990000 ]
point [ x -1925.000000 y -485.0000000 ]
point [ x -1925.000000 y -485.0000000 ]
point [ x -1925.000000 y -165.0000000 ]
point [ x -705.0000000 y -165.0000000 ]
point [ x -705.0000000 y -145.0010000 ]
point [ x -700.0000000 y -130.0000000 ]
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
point [ x -2450.000000 y -780.0000000 ]
point [ x -2450.000000 y -764.9990000 ]
point [ x -2450.000000 y -745.0000000 ]
point [ x -2450.000000 y -745.0000000 ]
point [ x -2450.000000 y -745.0000000 ]
point [ x -2280.000000 y -745.0000000 ]
point [ x -2280.000000 y -725.0010000 ]
point [ x -2275.000000 y -710.0000000 ]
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
point [ x 0.000000000 y -220.0000000 ]
point [ x -5.000000000 y -235.0010000 ]
point [ x -5.000000000 y -325.0000000 ]
point [ x -1400.000000 y -325.0000000 ]
point [ x -1400.000000 y -395.0000000 ]
point [ x -1570.000000 y -395.0000000 ]
point [ x -1570.000000 y -414.9990000 ]
point [ x -1575.000000 y -430.0000000 ]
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
point [ x -2625.000000 y -500.0000000 ]
point [ x -2625.000000 y -484.9990000 ]
point [ x -2625.000000 y -465.0000000 ]
point [ x -2625.000000 y -465.0000000 ]
point [ x -2625.000000 y -375.0000000 ]
point [ x -1580.000000 y -375.0000000 ]
point [ x -1580.000000 y -355.0010000 ]
point [ x -1575.000000 y -340.0000000 ]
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
point [ x -700.0000000 y -130.0000000 ]
point [ x -700.0000000 y -114.9990000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -700.0000000 y -95.00000000 ]
point [ x -530.0000000 y -95.00000000 ]
point [ x -530.0000000 y -75.00100000 ]
point [ x -525.0000000 y -60.00000000 ]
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
point [ x -1925.000000 y -520.0000000 ]
point [ x -1930.000000 y -504.9990000 ]
point [ x -1930.000000 y -485.0000000 ]
point [ x -2100.000000 y -485.0000000 ]
point [ x -2100.000000 y -95.00000000 ]
point [ x -2100.000000 y -95.00000000 ]
point [ x -2100.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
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
point [ x -1575.000000 y -200.0000000 ]
point [ x -1575.000000 y -184.9990000 ]
point [ x -1575.000000 y -165.0000000 ]
point [ x -1575.000000 y -165.0000000 ]
point [ x -1575.000000 y -95.00000000 ]
point [ x -2090.000000 y -95.00000000 ]
point [ x -2090.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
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
point [ x -525.0000000 y -520.0000000 ]
point [ x -525.0000000 y -504.9990000 ]
point [ x -525.0000000 y -485.0000000 ]
point [ x -525.0000000 y -485.0000000 ]
point [ x -525.0000000 y -95.00000000 ]
point [ x -525.0000000 y -95.00000000 ]
point [ x -525.0000000 y -75.00100000 ]
point [ x -525.0000000 y -60.00000000 ]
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
point [ x -175.0000000 y -590.0000000 ]
point [ x -175.0000000 y -574.9990000 ]
point [ x -175.0000000 y -555.0000000 ]
point [ x -175.0000000 y -555.0000000 ]
point [ x -175.0000000 y -95.00000000 ]
point [ x -5.000000000 y -95.00000000 ]
point [ x -5.000000000 y -75.00100000 ]
point [ x 0.000000000 y -60.00000000 ]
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
point [ x -525.0000000 y -520.0000000 ]
point [ x -520.0000000 y -504.9990000 ]
point [ x -520.0000000 y -485.0000000 ]
point [ x -350.0000000 y -485.0000000 ]
point [ x -350.0000000 y -465.0000000 ]
point [ x -5.000000000 y -465.0000000 ]
point [ x -5.000000000 y -445.0010000 ]
point [ x 0.000000000 y -430.0000000 ]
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
point [ x -175.0000000 y -590.0000000 ]
point [ x -180.0000000 y -574.9990000 ]
point [ x -180.0000000 y -555.0000000 ]
point [ x -525.0000000 y -555.0000000 ]
point [ x -525.0000000 y -555.0000000 ]
point [ x -525.0000000 y -555.0000000 ]
point [ x -525.0000000 y -535.0010000 ]
point [ x -525.0000000 y -520.0000000 ]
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
point [ x 175.0000000 y -520.0000000 ]
point [ x 170.0000000 y -504.9990000 ]
point [ x 170.0000000 y -485.0000000 ]
point [ x 0.000000000 y -485.0000000 ]
point [ x 0.000000000 y -465.0000000 ]
point [ x 0.000000000 y -465.0000000 ]
point [ x 0.000000000 y -445.0010000 ]
point [ x 0.000000000 y -430.0000000 ]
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
point [ x -1575.000000 y -430.0000000 ]
point [ x -1580.000000 y -414.9990000 ]
point [ x -1580.000000 y -395.0000000 ]
point [ x -1750.000000 y -395.0000000 ]
point [ x -1750.000000 y -100.0000000 ]
point [ x -2095.000000 y -100.0000000 ]
point [ x -2095.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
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
point [ x -2625.000000 y -500.0000000 ]
point [ x -2630.000000 y -484.9990000 ]
point [ x -2630.000000 y -465.0000000 ]
point [ x -2630.000000 y -465.0000000 ]
point [ x -2630.000000 y -95.00000000 ]
point [ x -2110.000000 y -95.00000000 ]
point [ x -2110.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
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
point [ x -1575.000000 y -430.0000000 ]
point [ x -1575.000000 y -414.9990000 ]
point [ x -1575.000000 y -395.0000000 ]
point [ x -1575.000000 y -395.0000000 ]
point [ x -1575.000000 y -375.0000000 ]
point [ x -1575.000000 y -375.0000000 ]
point [ x -1575.000000 y -355.0010000 ]
point [ x -1575.000000 y -340.0000000 ]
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
point [ x 0.000000000 y -430.0000000 ]
point [ x 0.000000000 y -414.9990000 ]
point [ x 0.000000000 y -395.0000000 ]
point [ x 0.000000000 y -395.0000000 ]
point [ x 0.000000000 y -255.0000000 ]
point [ x 0.000000000 y -255.0000000 ]
point [ x 0.000000000 y -235.0010000 ]
point [ x 0.000000000 y -220.0000000 ]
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
point [ x -1575.000000 y -270.0000000 ]
point [ x -1580.000000 y -285.0010000 ]
point [ x -1580.000000 y -305.0000000 ]
point [ x -1580.000000 y -305.0000000 ]
point [ x -1580.000000 y -305.0000000 ]
point [ x -1580.000000 y -305.0000000 ]
point [ x -1580.000000 y -324.9990000 ]
point [ x -1575.000000 y -340.0000000 ]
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
point [ x -2275.000000 y -710.0000000 ]
point [ x -2280.000000 y -694.9990000 ]
point [ x -2280.000000 y -675.0000000 ]
point [ x -2280.000000 y -675.0000000 ]
point [ x -2280.000000 y -100.0000000 ]
point [ x -2105.000000 y -100.0000000 ]
point [ x -2105.000000 y -75.00100000 ]
point [ x -2100.000000 y -60.00000000 ]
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
point [ x -1575.000000 y -270.0000000 ]
point [ x -1575.000000 y -254.9990000 ]
point [ x -1575.000000 y -235.0000000 ]
point [ x -1575.000000 y -235.0000000 ]
point [ x -1575.000000 y -235.0000000 ]
point [ x -1575.000000 y -235.0000000 ]
point [ x -1575.000000 y -215.0010000 ]
point [ x -1575.000000 y -200.0000000 ]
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
point [ x -2100.000000 y -780.0000000 ]
point [ x -2105.000000 y -764.9990000 ]
point [ x -2105.000000 y -745.0000000 ]
point [ x -2275.000000 y -745.0000000 ]
point [ x -2275.000000 y -745.0000000 ]
point [ x -2275.000000 y -745.0000000 ]
point [ x -2275.000000 y -725.0010000 ]
point [ x -2275.000000 y -710.0000000 ]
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
point [ x 0.000000000 y -220.0000000 ]
point [ x 0.000000000 y -204.9990000 ]
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -165.0000000 ]
point [ x 0.000000000 y -145.0010000 ]
point [ x 0.000000000 y -130.0000000 ]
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
point [ x 0.000000000 y -130.0000000 ]
point [ x 0.000000000 y -114.9990000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -95.00000000 ]
point [ x 0.000000000 y -75.00100000 ]
point [ x 0.000000000 y -60.00000000 ]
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
point [ x -2625.000000 y -500.0000000 ]
point [ x -2620.000000 y -484.9990000 ]
point [ x -2620.000000 y -465.0000000 ]
point [ x -2450.000000 y -465.0000000 ]
point [ x -2450.000000 y -465.0000000 ]
point [ x -1580.000000 y -465.0000000 ]
point [ x -1580.000000 y -445.0010000 ]
point [ x -1575.000000 y -430.0000000 ]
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
point [ x 350.0000000 y -430.0000000 ]
point [ x 350.0000000 y -414.9990000 ]
point [ x 350.0000000 y -395.0000000 ]
point [ x 350.0000000 y -395.0000000 ]
point [ x 350.0000000 y -255.0000000 ]
point [ x 5.000000000 y -255.0000000 ]
point [ x 5.000000000 y -235.0010000 ]
point [ x 0.000000000 y -220.0000000 ]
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
point [ x -525.0000000 y -520.0000000 ]
point [ x -530.0000000 y -504.9990000 ]
point [ x -530.0000000 y -485.0000000 ]
point [ x -700.0000000 y -485.0000000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -165.0000000 ]
point [ x -700.0000000 y -145.0010000 ]
point [ x -700.0000000 y -130.0000000 ]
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
point [ x 175.0000000 y -520.0000000 ]
point [ x 180.0000000 y -504.9990000 ]
point [ x 180.0000000 y -485.0000000 ]
point [ x 350.0000000 y -485.0000000 ]
point [ x 350.0000000 y -465.0000000 ]
point [ x 350.0000000 y -465.0000000 ]
point [ x 350.0000000 y -445.0010000 ]
point [ x 350.0000000 y -430.0000000 ]
]
]
]
]
