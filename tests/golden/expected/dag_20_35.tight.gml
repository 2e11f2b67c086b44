Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -240.0000000
y -323.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -240.0000000
y -283.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -400.0000000
y -123.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 80.00000000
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
id 4
label "4"
graphics [
x -120.0000000
y -165.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 200.0000000
y -165.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 80.00000000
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
id 7
label "7"
graphics [
x 80.00000000
y -165.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -123.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 160.0000000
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
id 10
label "10"
graphics [
x -160.0000000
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
node [
id 11
label "11"
graphics [
x -80.00000000
y -123.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -280.0000000
y -123.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -320.0000000
y -83.00000000
w 40.00000000
h 30.00000000
fill ""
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
x -40.00000000
y -25.00000000
w 40.00000000
h 30.00000000
fill ""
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
x -160.0000000
y -85.00000000
w 40.00000000
h 30.00000000
fill ""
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
y -25.00000000
w 40.00000000
h 30.00000000
fill ""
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
x -160.0000000
y -25.00000000
w 40.00000000
h 30.00000000
fill ""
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
x 160.0000000
y -25.00000000
w 40.00000000
h 30.00000000
fill ""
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
x -80.00000000
y -25.00000000
w 40.00000000
h 30.00000000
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
point [ x -240.0000000 y -323.0000000 ]
point [ x -240.0000000 y -307.9990000 ]
point [ x -240.0000000 y -304.0000000 ]
point [ x -240.0000000 y -304.0000000 ]
point [ x -240.0000000 y -302.0000000 ]
point [ x -240.0000000 y -302.0000000 ]
point [ x -240.0000000 y -298.0010000 ]
point [ x -240.0000000 y -283.0000000 ]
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
point [ x -240.0000000 y -323.0000000 ]
point [ x -242.0000000 y -307.9990000 ]
point [ x -242.0000000 y -304.0000000 ]
point [ x -400.0000000 y -304.0000000 ]
point [ x -400.0000000 y -142.0000000 ]
point [ x -400.0000000 y -142.0000000 ]
point [ x -400.0000000 y -138.0010000 ]
point [ x -400.0000000 y -123.0000000 ]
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
point [ x -240.0000000 y -283.0000000 ]
point [ x -236.0000000 y -267.9990000 ]
point [ x -236.0000000 y -264.0000000 ]
point [ x 80.00000000 y -264.0000000 ]
point [ x 80.00000000 y -264.0000000 ]
point [ x 80.00000000 y -264.0000000 ]
point [ x 80.00000000 y -260.0010000 ]
point [ x 80.00000000 y -245.0000000 ]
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
point [ x -240.0000000 y -283.0000000 ]
point [ x -238.0000000 y -267.9990000 ]
point [ x -238.0000000 y -262.0000000 ]
point [ x -120.0000000 y -262.0000000 ]
point [ x -120.0000000 y -184.0000000 ]
point [ x -120.0000000 y -184.0000000 ]
point [ x -120.0000000 y -180.0010000 ]
point [ x -120.0000000 y -165.0000000 ]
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
point [ x -240.0000000 y -323.0000000 ]
point [ x -238.0000000 y -307.9990000 ]
point [ x -238.0000000 y -304.0000000 ]
point [ x 200.0000000 y -304.0000000 ]
point [ x 200.0000000 y -184.0000000 ]
point [ x 200.0000000 y -184.0000000 ]
point [ x 200.0000000 y -180.0010000 ]
point [ x 200.0000000 y -165.0000000 ]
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
point [ x 80.00000000 y -245.0000000 ]
point [ x 80.00000000 y -229.9990000 ]
point [ x 80.00000000 y -226.0000000 ]
point [ x 80.00000000 y -226.0000000 ]
point [ x 80.00000000 y -224.0000000 ]
point [ x 80.00000000 y -224.0000000 ]
point [ x 80.00000000 y -220.0010000 ]
point [ x 80.00000000 y -205.0000000 ]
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
point [ x 80.00000000 y -205.0000000 ]
point [ x 80.00000000 y -189.9990000 ]
point [ x 80.00000000 y -186.0000000 ]
point [ x 80.00000000 y -186.0000000 ]
point [ x 80.00000000 y -184.0000000 ]
point [ x 80.00000000 y -184.0000000 ]
point [ x 80.00000000 y -180.0010000 ]
point [ x 80.00000000 y -165.0000000 ]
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
point [ x -120.0000000 y -165.0000000 ]
point [ x -120.0000000 y -149.9990000 ]
point [ x -120.0000000 y -146.0000000 ]
point [ x -120.0000000 y -146.0000000 ]
point [ x -120.0000000 y -142.0000000 ]
point [ x -2.000000000 y -142.0000000 ]
point [ x -2.000000000 y -138.0010000 ]
point [ x 0.000000000 y -123.0000000 ]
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
point [ x 80.00000000 y -165.0000000 ]
point [ x 80.00000000 y -149.9990000 ]
point [ x 80.00000000 y -146.0000000 ]
point [ x 80.00000000 y -146.0000000 ]
point [ x 80.00000000 y -84.00000000 ]
point [ x 158.0000000 y -84.00000000 ]
point [ x 158.0000000 y -80.00100000 ]
point [ x 160.0000000 y -65.00000000 ]
]
]
]
edge [
source 4
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -120.0000000 y -165.0000000 ]
point [ x -122.0000000 y -149.9990000 ]
point [ x -122.0000000 y -144.0000000 ]
point [ x -160.0000000 y -144.0000000 ]
point [ x -160.0000000 y -144.0000000 ]
point [ x -160.0000000 y -144.0000000 ]
point [ x -160.0000000 y -140.0010000 ]
point [ x -160.0000000 y -125.0000000 ]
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
point [ x -120.0000000 y -165.0000000 ]
point [ x -118.0000000 y -149.9990000 ]
point [ x -118.0000000 y -144.0000000 ]
point [ x -80.00000000 y -144.0000000 ]
point [ x -80.00000000 y -142.0000000 ]
point [ x -80.00000000 y -142.0000000 ]
point [ x -80.00000000 y -138.0010000 ]
point [ x -80.00000000 y -123.0000000 ]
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
point [ x -240.0000000 y -283.0000000 ]
point [ x -242.0000000 y -267.9990000 ]
point [ x -242.0000000 y -262.0000000 ]
point [ x -280.0000000 y -262.0000000 ]
point [ x -280.0000000 y -142.0000000 ]
point [ x -280.0000000 y -142.0000000 ]
point [ x -280.0000000 y -138.0010000 ]
point [ x -280.0000000 y -123.0000000 ]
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
point [ x -280.0000000 y -123.0000000 ]
point [ x -282.0000000 y -107.9990000 ]
point [ x -282.0000000 y -104.0000000 ]
point [ x -320.0000000 y -104.0000000 ]
point [ x -320.0000000 y -102.0000000 ]
point [ x -320.0000000 y -102.0000000 ]
point [ x -320.0000000 y -98.00100000 ]
point [ x -320.0000000 y -83.00000000 ]
]
]
]
edge [
source 5
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 200.0000000 y -165.0000000 ]
point [ x 200.0000000 y -149.9990000 ]
point [ x 200.0000000 y -146.0000000 ]
point [ x 200.0000000 y -146.0000000 ]
point [ x 200.0000000 y -44.00000000 ]
point [ x -38.00000000 y -44.00000000 ]
point [ x -38.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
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
point [ x -160.0000000 y -125.0000000 ]
point [ x -160.0000000 y -109.9990000 ]
point [ x -160.0000000 y -106.0000000 ]
point [ x -160.0000000 y -106.0000000 ]
point [ x -160.0000000 y -104.0000000 ]
point [ x -160.0000000 y -104.0000000 ]
point [ x -160.0000000 y -100.0010000 ]
point [ x -160.0000000 y -85.00000000 ]
]
]
]
edge [
source 2
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -400.0000000 y -123.0000000 ]
point [ x -404.0000000 y -107.9990000 ]
point [ x -404.0000000 y -104.0000000 ]
point [ x -404.0000000 y -104.0000000 ]
point [ x -404.0000000 y -50.00000000 ]
point [ x -2.000000000 y -50.00000000 ]
point [ x -2.000000000 y -40.00100000 ]
point [ x 0.000000000 y -25.00000000 ]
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
point [ x -160.0000000 y -85.00000000 ]
point [ x -160.0000000 y -69.99900000 ]
point [ x -160.0000000 y -66.00000000 ]
point [ x -160.0000000 y -66.00000000 ]
point [ x -160.0000000 y -44.00000000 ]
point [ x -160.0000000 y -44.00000000 ]
point [ x -160.0000000 y -40.00100000 ]
point [ x -160.0000000 y -25.00000000 ]
]
]
]
edge [
source 9
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 160.0000000 y -65.00000000 ]
point [ x 160.0000000 y -49.99900000 ]
point [ x 160.0000000 y -46.00000000 ]
point [ x 160.0000000 y -46.00000000 ]
point [ x 160.0000000 y -44.00000000 ]
point [ x 160.0000000 y -44.00000000 ]
point [ x 160.0000000 y -40.00100000 ]
point [ x 160.0000000 y -25.00000000 ]
]
]
]
edge [
source 2
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -400.0000000 y -123.0000000 ]
point [ x -398.0000000 y -107.9990000 ]
point [ x -398.0000000 y -104.0000000 ]
point [ x -360.0000000 y -104.0000000 ]
point [ x -360.0000000 y -64.00000000 ]
point [ x -84.00000000 y -64.00000000 ]
point [ x -84.00000000 y -40.00100000 ]
point [ x -80.00000000 y -25.00000000 ]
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
point [ x -240.0000000 y -283.0000000 ]
point [ x -240.0000000 y -267.9990000 ]
point [ x -240.0000000 y -264.0000000 ]
point [ x -240.0000000 y -264.0000000 ]
point [ x -240.0000000 y -104.0000000 ]
point [ x -164.0000000 y -104.0000000 ]
point [ x -164.0000000 y -100.0010000 ]
point [ x -160.0000000 y -85.00000000 ]
]
]
]
edge [
source 2
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -400.0000000 y -123.0000000 ]
point [ x -402.0000000 y -107.9990000 ]
point [ x -402.0000000 y -102.0000000 ]
point [ x -402.0000000 y -102.0000000 ]
point [ x -402.0000000 y -102.0000000 ]
point [ x -322.0000000 y -102.0000000 ]
point [ x -322.0000000 y -98.00100000 ]
point [ x -320.0000000 y -83.00000000 ]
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
point [ x -400.0000000 y -123.0000000 ]
point [ x -400.0000000 y -107.9990000 ]
point [ x -400.0000000 y -104.0000000 ]
point [ x -400.0000000 y -104.0000000 ]
point [ x -400.0000000 y -44.00000000 ]
point [ x -42.00000000 y -44.00000000 ]
point [ x -42.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
]
]
]
edge [
source 4
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -120.0000000 y -165.0000000 ]
point [ x -124.0000000 y -149.9990000 ]
point [ x -124.0000000 y -146.0000000 ]
point [ x -200.0000000 y -146.0000000 ]
point [ x -200.0000000 y -106.0000000 ]
point [ x -162.0000000 y -106.0000000 ]
point [ x -162.0000000 y -100.0010000 ]
point [ x -160.0000000 y -85.00000000 ]
]
]
]
edge [
source 13
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -320.0000000 y -83.00000000 ]
point [ x -320.0000000 y -67.99900000 ]
point [ x -320.0000000 y -64.00000000 ]
point [ x -320.0000000 y -64.00000000 ]
point [ x -320.0000000 y -58.00000000 ]
point [ x -162.0000000 y -58.00000000 ]
point [ x -162.0000000 y -40.00100000 ]
point [ x -160.0000000 y -25.00000000 ]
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
point [ x 200.0000000 y -165.0000000 ]
point [ x 198.0000000 y -149.9990000 ]
point [ x 198.0000000 y -146.0000000 ]
point [ x 160.0000000 y -146.0000000 ]
point [ x 160.0000000 y -84.00000000 ]
point [ x 160.0000000 y -84.00000000 ]
point [ x 160.0000000 y -80.00100000 ]
point [ x 160.0000000 y -65.00000000 ]
]
]
]
edge [
source 1
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -240.0000000 y -283.0000000 ]
point [ x -244.0000000 y -267.9990000 ]
point [ x -244.0000000 y -264.0000000 ]
point [ x -244.0000000 y -264.0000000 ]
point [ x -244.0000000 y -56.00000000 ]
point [ x -164.0000000 y -56.00000000 ]
point [ x -164.0000000 y -40.00100000 ]
point [ x -160.0000000 y -25.00000000 ]
]
]
]
edge [
source 6
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 80.00000000 y -205.0000000 ]
point [ x 78.00000000 y -189.9990000 ]
point [ x 78.00000000 y -186.0000000 ]
point [ x 0.000000000 y -186.0000000 ]
point [ x 0.000000000 y -142.0000000 ]
point [ x 0.000000000 y -142.0000000 ]
point [ x 0.000000000 y -138.0010000 ]
point [ x 0.000000000 y -123.0000000 ]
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
point [ x -280.0000000 y -123.0000000 ]
point [ x -280.0000000 y -107.9990000 ]
point [ x -280.0000000 y -104.0000000 ]
point [ x -280.0000000 y -104.0000000 ]
point [ x -280.0000000 y -66.00000000 ]
point [ x -82.00000000 y -66.00000000 ]
point [ x -82.00000000 y -40.00100000 ]
point [ x -80.00000000 y -25.00000000 ]
]
]
]
edge [
source 6
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 80.00000000 y -205.0000000 ]
point [ x 82.00000000 y -189.9990000 ]
point [ x 82.00000000 y -186.0000000 ]
point [ x 120.0000000 y -186.0000000 ]
point [ x 120.0000000 y -56.00000000 ]
point [ x -158.0000000 y -56.00000000 ]
point [ x -158.0000000 y -40.00100000 ]
point [ x -160.0000000 y -25.00000000 ]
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
point [ x -80.00000000 y -123.0000000 ]
point [ x -80.00000000 y -107.9990000 ]
point [ x -80.00000000 y -104.0000000 ]
point [ x -80.00000000 y -104.0000000 ]
point [ x -80.00000000 y -44.00000000 ]
point [ x -80.00000000 y -44.00000000 ]
point [ x -80.00000000 y -40.00100000 ]
point [ x -80.00000000 y -25.00000000 ]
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
point [ x -120.0000000 y -165.0000000 ]
point [ x -116.0000000 y -149.9990000 ]
point [ x -116.0000000 y -146.0000000 ]
point [ x -40.00000000 y -146.0000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -44.00000000 ]
point [ x -40.00000000 y -40.00100000 ]
point [ x -40.00000000 y -25.00000000 ]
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
point [ x 80.00000000 y -165.0000000 ]
point [ x 78.00000000 y -149.9990000 ]
point [ x 78.00000000 y -146.0000000 ]
point [ x 40.00000000 y -146.0000000 ]
point [ x 40.00000000 y -142.0000000 ]
point [ x 2.000000000 y -142.0000000 ]
point [ x 2.000000000 y -138.0010000 ]
point [ x 0.000000000 y -123.0000000 ]
]
]
]
edge [
source 8
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -123.0000000 ]
point [ x 2.000000000 y -107.9990000 ]
point [ x 2.000000000 y -104.0000000 ]
point [ x 2.000000000 y -104.0000000 ]
point [ x 2.000000000 y -62.00000000 ]
point [ x -78.00000000 y -62.00000000 ]
point [ x -78.00000000 y -40.00100000 ]
point [ x -80.00000000 y -25.00000000 ]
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
point [ x 0.000000000 y -123.0000000 ]
point [ x 0.000000000 y -107.9990000 ]
point [ x 0.000000000 y -104.0000000 ]
point [ x 0.000000000 y -104.0000000 ]
point [ x 0.000000000 y -44.00000000 ]
point [ x 0.000000000 y -44.00000000 ]
point [ x 0.000000000 y -40.00100000 ]
point [ x 0.000000000 y -25.00000000 ]
]
]
]
edge [
source 8
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -123.0000000 ]
point [ x -2.000000000 y -107.9990000 ]
point [ x -2.000000000 y -104.0000000 ]
point [ x -2.000000000 y -104.0000000 ]
point [ x -2.000000000 y -104.0000000 ]
point [ x -158.0000000 y -104.0000000 ]
point [ x -158.0000000 y -100.0010000 ]
point [ x -160.0000000 y -85.00000000 ]
]
]
]
]
