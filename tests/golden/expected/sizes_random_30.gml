Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 350.0000000
y -695.5000000
w 10.00000000
h 5.000000000
fill ""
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
x -2100.000000
y -624.0000000
w 47.00000000
h 58.00000000
fill ""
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
x -1225.000000
y -534.5000000
w 84.00000000
h 41.00000000
fill ""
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
y -72.00000000
w 121.0000000
h 24.00000000
fill ""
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
y -470.5000000
w 38.00000000
h 7.000000000
fill ""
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
x -875.0000000
y -397.0000000
w 75.00000000
h 60.00000000
fill ""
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
x -2275.000000
y -337.5000000
w 112.0000000
h 43.00000000
fill ""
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
y -416.0000000
w 29.00000000
h 26.00000000
fill ""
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
x -1575.000000
y -320.5000000
w 66.00000000
h 9.000000000
fill ""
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
x -1050.000000
y -91.00000000
w 103.0000000
h 62.00000000
fill ""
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
x 875.0000000
y -139.5000000
w 20.00000000
h 45.00000000
fill ""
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
x -1225.000000
y -330.0000000
w 57.00000000
h 28.00000000
fill ""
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
x -525.0000000
y -321.5000000
w 94.00000000
h 11.00000000
fill ""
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
x -1400.000000
y -224.0000000
w 11.00000000
h 64.00000000
fill ""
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
y -339.5000000
w 48.00000000
h 47.00000000
fill ""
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
x 350.0000000
y -232.0000000
w 85.00000000
h 30.00000000
fill ""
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
x -1750.000000
y -198.5000000
w 122.0000000
h 13.00000000
fill ""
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
x 525.0000000
y -205.0000000
w 39.00000000
h 66.00000000
fill ""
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
x -1750.000000
y -84.50000000
w 76.00000000
h 49.00000000
fill ""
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
y -76.00000000
w 113.0000000
h 32.00000000
fill ""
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
x -175.0000000
y -323.5000000
w 30.00000000
h 15.00000000
fill ""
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
x -875.0000000
y -94.00000000
w 67.00000000
h 68.00000000
fill ""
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
x 175.0000000
y -242.5000000
w 104.0000000
h 51.00000000
fill ""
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
x -350.0000000
y -234.0000000
w 21.00000000
h 34.00000000
fill ""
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
x 700.0000000
y -68.50000000
w 58.00000000
h 17.00000000
fill ""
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
x -525.0000000
y -95.00000000
w 95.00000000
h 70.00000000
fill ""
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
x -1400.000000
y -86.50000000
w 12.00000000
h 53.00000000
fill ""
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
x 175.0000000
y -78.00000000
w 49.00000000
h 36.00000000
fill ""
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
x -1925.000000
y -69.50000000
w 86.00000000
h 19.00000000
fill ""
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
x 525.0000000
y -96.00000000
w 123.0000000
h 72.00000000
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
point [ x 350.0000000 y -695.5000000 ]
point [ x 340.0000000 y -692.9990000 ]
point [ x 340.0000000 y -673.0000000 ]
point [ x -2100.000000 y -673.0000000 ]
point [ x -2100.000000 y -673.0000000 ]
point [ x -2100.000000 y -673.0000000 ]
point [ x -2100.000000 y -653.0010000 ]
point [ x -2100.000000 y -624.0000000 ]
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
point [ x 350.0000000 y -695.5000000 ]
point [ x 345.0000000 y -692.9990000 ]
point [ x 345.0000000 y -668.0000000 ]
point [ x -1225.000000 y -668.0000000 ]
point [ x -1225.000000 y -575.0000000 ]
point [ x -1225.000000 y -575.0000000 ]
point [ x -1225.000000 y -555.0010000 ]
point [ x -1225.000000 y -534.5000000 ]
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
point [ x 350.0000000 y -695.5000000 ]
point [ x 360.0000000 y -692.9990000 ]
point [ x 360.0000000 y -673.0000000 ]
point [ x 1050.000000 y -673.0000000 ]
point [ x 1050.000000 y -104.0000000 ]
point [ x 1050.000000 y -104.0000000 ]
point [ x 1050.000000 y -84.00100000 ]
point [ x 1050.000000 y -72.00000000 ]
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
point [ x -1225.000000 y -534.5000000 ]
point [ x -1220.000000 y -513.9990000 ]
point [ x -1220.000000 y -494.0000000 ]
point [ x -175.0000000 y -494.0000000 ]
point [ x -175.0000000 y -494.0000000 ]
point [ x -175.0000000 y -494.0000000 ]
point [ x -175.0000000 y -474.0010000 ]
point [ x -175.0000000 y -470.5000000 ]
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
point [ x -175.0000000 y -470.5000000 ]
point [ x -180.0000000 y -466.9990000 ]
point [ x -180.0000000 y -447.0000000 ]
point [ x -875.0000000 y -447.0000000 ]
point [ x -875.0000000 y -447.0000000 ]
point [ x -875.0000000 y -447.0000000 ]
point [ x -875.0000000 y -427.0010000 ]
point [ x -875.0000000 y -397.0000000 ]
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
point [ x -2100.000000 y -624.0000000 ]
point [ x -2105.000000 y -594.9990000 ]
point [ x -2105.000000 y -575.0000000 ]
point [ x -2275.000000 y -575.0000000 ]
point [ x -2275.000000 y -379.0000000 ]
point [ x -2275.000000 y -379.0000000 ]
point [ x -2275.000000 y -359.0010000 ]
point [ x -2275.000000 y -337.5000000 ]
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
point [ x 350.0000000 y -695.5000000 ]
point [ x 350.0000000 y -692.9990000 ]
point [ x 350.0000000 y -673.0000000 ]
point [ x 350.0000000 y -673.0000000 ]
point [ x 350.0000000 y -449.0000000 ]
point [ x 350.0000000 y -449.0000000 ]
point [ x 350.0000000 y -429.0010000 ]
point [ x 350.0000000 y -416.0000000 ]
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
point [ x -1225.000000 y -534.5000000 ]
point [ x -1230.000000 y -513.9990000 ]
point [ x -1230.000000 y -489.0000000 ]
point [ x -1575.000000 y -489.0000000 ]
point [ x -1575.000000 y -345.0000000 ]
point [ x -1575.000000 y -345.0000000 ]
point [ x -1575.000000 y -325.0010000 ]
point [ x -1575.000000 y -320.5000000 ]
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
point [ x -875.0000000 y -397.0000000 ]
point [ x -880.0000000 y -366.9990000 ]
point [ x -880.0000000 y -347.0000000 ]
point [ x -1050.000000 y -347.0000000 ]
point [ x -1050.000000 y -142.0000000 ]
point [ x -1050.000000 y -142.0000000 ]
point [ x -1050.000000 y -122.0010000 ]
point [ x -1050.000000 y -91.00000000 ]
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
point [ x 350.0000000 y -695.5000000 ]
point [ x 355.0000000 y -692.9990000 ]
point [ x 355.0000000 y -668.0000000 ]
point [ x 875.0000000 y -668.0000000 ]
point [ x 875.0000000 y -182.0000000 ]
point [ x 875.0000000 y -182.0000000 ]
point [ x 875.0000000 y -162.0010000 ]
point [ x 875.0000000 y -139.5000000 ]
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
point [ x -1225.000000 y -534.5000000 ]
point [ x -1225.000000 y -513.9990000 ]
point [ x -1225.000000 y -494.0000000 ]
point [ x -1225.000000 y -494.0000000 ]
point [ x -1225.000000 y -364.0000000 ]
point [ x -1225.000000 y -364.0000000 ]
point [ x -1225.000000 y -344.0010000 ]
point [ x -1225.000000 y -330.0000000 ]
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
point [ x -875.0000000 y -397.0000000 ]
point [ x -870.0000000 y -366.9990000 ]
point [ x -870.0000000 y -347.0000000 ]
point [ x -525.0000000 y -347.0000000 ]
point [ x -525.0000000 y -347.0000000 ]
point [ x -525.0000000 y -347.0000000 ]
point [ x -525.0000000 y -327.0010000 ]
point [ x -525.0000000 y -321.5000000 ]
]
]
]
edge [
source 11
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -330.0000000 ]
point [ x -1230.000000 y -315.9990000 ]
point [ x -1230.000000 y -296.0000000 ]
point [ x -1400.000000 y -296.0000000 ]
point [ x -1400.000000 y -276.0000000 ]
point [ x -1400.000000 y -276.0000000 ]
point [ x -1400.000000 y -256.0010000 ]
point [ x -1400.000000 y -224.0000000 ]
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
point [ x 350.0000000 y -416.0000000 ]
point [ x 340.0000000 y -402.9990000 ]
point [ x 340.0000000 y -383.0000000 ]
point [ x 0.000000000 y -383.0000000 ]
point [ x 0.000000000 y -383.0000000 ]
point [ x 0.000000000 y -383.0000000 ]
point [ x 0.000000000 y -363.0010000 ]
point [ x 0.000000000 y -339.5000000 ]
]
]
]
edge [
source 7
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -416.0000000 ]
point [ x 350.0000000 y -402.9990000 ]
point [ x 350.0000000 y -383.0000000 ]
point [ x 350.0000000 y -383.0000000 ]
point [ x 350.0000000 y -267.0000000 ]
point [ x 350.0000000 y -267.0000000 ]
point [ x 350.0000000 y -247.0010000 ]
point [ x 350.0000000 y -232.0000000 ]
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
point [ x -1575.000000 y -320.5000000 ]
point [ x -1580.000000 y -315.9990000 ]
point [ x -1580.000000 y -296.0000000 ]
point [ x -1750.000000 y -296.0000000 ]
point [ x -1750.000000 y -225.0000000 ]
point [ x -1750.000000 y -225.0000000 ]
point [ x -1750.000000 y -205.0010000 ]
point [ x -1750.000000 y -198.5000000 ]
]
]
]
edge [
source 7
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -416.0000000 ]
point [ x 355.0000000 y -402.9990000 ]
point [ x 355.0000000 y -378.0000000 ]
point [ x 525.0000000 y -378.0000000 ]
point [ x 525.0000000 y -258.0000000 ]
point [ x 525.0000000 y -258.0000000 ]
point [ x 525.0000000 y -238.0010000 ]
point [ x 525.0000000 y -205.0000000 ]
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
point [ x -1750.000000 y -198.5000000 ]
point [ x -1750.000000 y -191.9990000 ]
point [ x -1750.000000 y -172.0000000 ]
point [ x -1750.000000 y -172.0000000 ]
point [ x -1750.000000 y -129.0000000 ]
point [ x -1750.000000 y -129.0000000 ]
point [ x -1750.000000 y -109.0010000 ]
point [ x -1750.000000 y -84.50000000 ]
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
point [ x -2100.000000 y -624.0000000 ]
point [ x -2100.000000 y -594.9990000 ]
point [ x -2100.000000 y -575.0000000 ]
point [ x -2100.000000 y -575.0000000 ]
point [ x -2100.000000 y -112.0000000 ]
point [ x -2100.000000 y -112.0000000 ]
point [ x -2100.000000 y -92.00100000 ]
point [ x -2100.000000 y -76.00000000 ]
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
point [ x -175.0000000 y -470.5000000 ]
point [ x -175.0000000 y -466.9990000 ]
point [ x -175.0000000 y -447.0000000 ]
point [ x -175.0000000 y -447.0000000 ]
point [ x -175.0000000 y -351.0000000 ]
point [ x -175.0000000 y -351.0000000 ]
point [ x -175.0000000 y -331.0010000 ]
point [ x -175.0000000 y -323.5000000 ]
]
]
]
edge [
source 5
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -397.0000000 ]
point [ x -875.0000000 y -366.9990000 ]
point [ x -875.0000000 y -347.0000000 ]
point [ x -875.0000000 y -347.0000000 ]
point [ x -875.0000000 y -148.0000000 ]
point [ x -875.0000000 y -148.0000000 ]
point [ x -875.0000000 y -128.0010000 ]
point [ x -875.0000000 y -94.00000000 ]
]
]
]
edge [
source 7
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -416.0000000 ]
point [ x 345.0000000 y -402.9990000 ]
point [ x 345.0000000 y -378.0000000 ]
point [ x 175.0000000 y -378.0000000 ]
point [ x 175.0000000 y -288.0000000 ]
point [ x 175.0000000 y -288.0000000 ]
point [ x 175.0000000 y -268.0010000 ]
point [ x 175.0000000 y -242.5000000 ]
]
]
]
edge [
source 20
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -323.5000000 ]
point [ x -180.0000000 y -315.9990000 ]
point [ x -180.0000000 y -296.0000000 ]
point [ x -350.0000000 y -296.0000000 ]
point [ x -350.0000000 y -271.0000000 ]
point [ x -350.0000000 y -271.0000000 ]
point [ x -350.0000000 y -251.0010000 ]
point [ x -350.0000000 y -234.0000000 ]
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
point [ x 350.0000000 y -416.0000000 ]
point [ x 360.0000000 y -402.9990000 ]
point [ x 360.0000000 y -383.0000000 ]
point [ x 700.0000000 y -383.0000000 ]
point [ x 700.0000000 y -97.00000000 ]
point [ x 700.0000000 y -97.00000000 ]
point [ x 700.0000000 y -77.00100000 ]
point [ x 700.0000000 y -68.50000000 ]
]
]
]
edge [
source 12
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -321.5000000 ]
point [ x -525.0000000 y -315.9990000 ]
point [ x -525.0000000 y -296.0000000 ]
point [ x -525.0000000 y -296.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -130.0010000 ]
point [ x -525.0000000 y -95.00000000 ]
]
]
]
edge [
source 13
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -224.0000000 ]
point [ x -1400.000000 y -191.9990000 ]
point [ x -1400.000000 y -172.0000000 ]
point [ x -1400.000000 y -172.0000000 ]
point [ x -1400.000000 y -133.0000000 ]
point [ x -1400.000000 y -133.0000000 ]
point [ x -1400.000000 y -113.0010000 ]
point [ x -1400.000000 y -86.50000000 ]
]
]
]
edge [
source 23
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -234.0000000 ]
point [ x -350.0000000 y -216.9990000 ]
point [ x -350.0000000 y -197.0000000 ]
point [ x -350.0000000 y -197.0000000 ]
point [ x -350.0000000 y -197.0000000 ]
point [ x 170.0000000 y -197.0000000 ]
point [ x 170.0000000 y -96.00100000 ]
point [ x 175.0000000 y -78.00000000 ]
]
]
]
edge [
source 2
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -534.5000000 ]
point [ x -1235.000000 y -513.9990000 ]
point [ x -1235.000000 y -494.0000000 ]
point [ x -1925.000000 y -494.0000000 ]
point [ x -1925.000000 y -99.00000000 ]
point [ x -1925.000000 y -99.00000000 ]
point [ x -1925.000000 y -79.00100000 ]
point [ x -1925.000000 y -69.50000000 ]
]
]
]
edge [
source 17
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -205.0000000 ]
point [ x 525.0000000 y -171.9990000 ]
point [ x 525.0000000 y -152.0000000 ]
point [ x 525.0000000 y -152.0000000 ]
point [ x 525.0000000 y -152.0000000 ]
point [ x 525.0000000 y -152.0000000 ]
point [ x 525.0000000 y -132.0010000 ]
point [ x 525.0000000 y -96.00000000 ]
]
]
]
edge [
source 11
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -330.0000000 ]
point [ x -1225.000000 y -315.9990000 ]
point [ x -1225.000000 y -296.0000000 ]
point [ x -1225.000000 y -296.0000000 ]
point [ x -1225.000000 y -177.0000000 ]
point [ x -530.0000000 y -177.0000000 ]
point [ x -530.0000000 y -130.0010000 ]
point [ x -525.0000000 y -95.00000000 ]
]
]
]
edge [
source 12
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -321.5000000 ]
point [ x -530.0000000 y -315.9990000 ]
point [ x -530.0000000 y -296.0000000 ]
point [ x -700.0000000 y -296.0000000 ]
point [ x -700.0000000 y -152.0000000 ]
point [ x 695.0000000 y -152.0000000 ]
point [ x 695.0000000 y -77.00100000 ]
point [ x 700.0000000 y -68.50000000 ]
]
]
]
edge [
source 15
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -232.0000000 ]
point [ x 350.0000000 y -216.9990000 ]
point [ x 350.0000000 y -197.0000000 ]
point [ x 350.0000000 y -197.0000000 ]
point [ x 350.0000000 y -172.0000000 ]
point [ x 180.0000000 y -172.0000000 ]
point [ x 180.0000000 y -96.00100000 ]
point [ x 175.0000000 y -78.00000000 ]
]
]
]
edge [
source 10
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -139.5000000 ]
point [ x 875.0000000 y -116.9990000 ]
point [ x 875.0000000 y -97.00000000 ]
point [ x 875.0000000 y -97.00000000 ]
point [ x 875.0000000 y -97.00000000 ]
point [ x 705.0000000 y -97.00000000 ]
point [ x 705.0000000 y -77.00100000 ]
point [ x 700.0000000 y -68.50000000 ]
]
]
]
edge [
source 8
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -320.5000000 ]
point [ x -1575.000000 y -315.9990000 ]
point [ x -1575.000000 y -296.0000000 ]
point [ x -1575.000000 y -296.0000000 ]
point [ x -1575.000000 y -276.0000000 ]
point [ x -355.0000000 y -276.0000000 ]
point [ x -355.0000000 y -251.0010000 ]
point [ x -350.0000000 y -234.0000000 ]
]
]
]
edge [
source 22
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -242.5000000 ]
point [ x 175.0000000 y -216.9990000 ]
point [ x 175.0000000 y -197.0000000 ]
point [ x 175.0000000 y -197.0000000 ]
point [ x 175.0000000 y -116.0000000 ]
point [ x 175.0000000 y -116.0000000 ]
point [ x 175.0000000 y -96.00100000 ]
point [ x 175.0000000 y -78.00000000 ]
]
]
]
edge [
source 6
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -337.5000000 ]
point [ x -2275.000000 y -315.9990000 ]
point [ x -2275.000000 y -296.0000000 ]
point [ x -2275.000000 y -296.0000000 ]
point [ x -2275.000000 y -172.0000000 ]
point [ x -535.0000000 y -172.0000000 ]
point [ x -535.0000000 y -130.0010000 ]
point [ x -525.0000000 y -95.00000000 ]
]
]
]
edge [
source 6
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -337.5000000 ]
point [ x -2280.000000 y -315.9990000 ]
point [ x -2280.000000 y -296.0000000 ]
point [ x -2280.000000 y -296.0000000 ]
point [ x -2280.000000 y -112.0000000 ]
point [ x -2105.000000 y -112.0000000 ]
point [ x -2105.000000 y -92.00100000 ]
point [ x -2100.000000 y -76.00000000 ]
]
]
]
edge [
source 20
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -323.5000000 ]
point [ x -175.0000000 y -315.9990000 ]
point [ x -175.0000000 y -296.0000000 ]
point [ x -175.0000000 y -296.0000000 ]
point [ x -175.0000000 y -177.0000000 ]
point [ x -520.0000000 y -177.0000000 ]
point [ x -520.0000000 y -130.0010000 ]
point [ x -525.0000000 y -95.00000000 ]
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
point [ x 0.000000000 y -339.5000000 ]
point [ x 0.000000000 y -315.9990000 ]
point [ x 0.000000000 y -296.0000000 ]
point [ x 0.000000000 y -296.0000000 ]
point [ x 0.000000000 y -172.0000000 ]
point [ x -515.0000000 y -172.0000000 ]
point [ x -515.0000000 y -130.0010000 ]
point [ x -525.0000000 y -95.00000000 ]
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
point [ x -2100.000000 y -624.0000000 ]
point [ x -2095.000000 y -594.9990000 ]
point [ x -2095.000000 y -575.0000000 ]
point [ x -1925.000000 y -575.0000000 ]
point [ x -1925.000000 y -575.0000000 ]
point [ x -1230.000000 y -575.0000000 ]
point [ x -1230.000000 y -555.0010000 ]
point [ x -1225.000000 y -534.5000000 ]
]
]
]
]
