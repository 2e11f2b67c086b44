Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 875.0000000
y -760.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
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
node [
id 3
label "3"
graphics [
x 0.000000000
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
id 4
label "4"
graphics [
x -350.0000000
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
id 5
label "5"
graphics [
x -700.0000000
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
id 6
label "6"
graphics [
x -2975.000000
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
id 7
label "7"
graphics [
x 875.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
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
id 11
label "11"
graphics [
x 0.000000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 14
label "14"
graphics [
x -2100.000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1400.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 17
label "17"
graphics [
x 175.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3150.000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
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
id 22
label "22"
graphics [
x -2625.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2975.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -875.0000000
y -395.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 700.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -875.0000000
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
id 34
label "34"
graphics [
x -875.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1050.000000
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
id 37
label "37"
graphics [
x -2275.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1050.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1225.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1225.000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -185.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3150.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1750.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -175.0000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1225.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -115.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -115.0000000
w 40.00000000
h 30.00000000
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
point [ x 875.0000000 y -760.0000000 ]
point [ x 875.0000000 y -744.9990000 ]
point [ x 875.0000000 y -725.0000000 ]
point [ x 875.0000000 y -725.0000000 ]
point [ x 875.0000000 y -220.0000000 ]
point [ x 875.0000000 y -220.0000000 ]
point [ x 875.0000000 y -200.0010000 ]
point [ x 875.0000000 y -185.0000000 ]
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
point [ x 875.0000000 y -760.0000000 ]
point [ x 870.0000000 y -744.9990000 ]
point [ x 870.0000000 y -715.0000000 ]
point [ x 525.0000000 y -715.0000000 ]
point [ x 525.0000000 y -715.0000000 ]
point [ x 525.0000000 y -715.0000000 ]
point [ x 525.0000000 y -695.0010000 ]
point [ x 525.0000000 y -680.0000000 ]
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
point [ x 525.0000000 y -680.0000000 ]
point [ x 515.0000000 y -664.9990000 ]
point [ x 515.0000000 y -645.0000000 ]
point [ x 0.000000000 y -645.0000000 ]
point [ x 0.000000000 y -645.0000000 ]
point [ x 0.000000000 y -645.0000000 ]
point [ x 0.000000000 y -625.0010000 ]
point [ x 0.000000000 y -610.0000000 ]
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
point [ x 0.000000000 y -610.0000000 ]
point [ x -5.000000000 y -594.9990000 ]
point [ x -5.000000000 y -570.0000000 ]
point [ x -350.0000000 y -570.0000000 ]
point [ x -350.0000000 y -570.0000000 ]
point [ x -350.0000000 y -570.0000000 ]
point [ x -350.0000000 y -550.0010000 ]
point [ x -350.0000000 y -535.0000000 ]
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
point [ x -350.0000000 y -535.0000000 ]
point [ x -360.0000000 y -519.9990000 ]
point [ x -360.0000000 y -500.0000000 ]
point [ x -700.0000000 y -500.0000000 ]
point [ x -700.0000000 y -500.0000000 ]
point [ x -700.0000000 y -500.0000000 ]
point [ x -700.0000000 y -480.0010000 ]
point [ x -700.0000000 y -465.0000000 ]
]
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
point [ x 875.0000000 y -760.0000000 ]
point [ x 860.0000000 y -744.9990000 ]
point [ x 860.0000000 y -725.0000000 ]
point [ x -2975.000000 y -725.0000000 ]
point [ x -2975.000000 y -360.0000000 ]
point [ x -2975.000000 y -360.0000000 ]
point [ x -2975.000000 y -340.0010000 ]
point [ x -2975.000000 y -325.0000000 ]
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
point [ x 875.0000000 y -185.0000000 ]
point [ x 875.0000000 y -169.9990000 ]
point [ x 875.0000000 y -150.0000000 ]
point [ x 875.0000000 y -150.0000000 ]
point [ x 875.0000000 y -150.0000000 ]
point [ x 875.0000000 y -150.0000000 ]
point [ x 875.0000000 y -130.0010000 ]
point [ x 875.0000000 y -115.0000000 ]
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
point [ x 0.000000000 y -610.0000000 ]
point [ x -10.00000000 y -594.9990000 ]
point [ x -10.00000000 y -575.0000000 ]
point [ x -1400.000000 y -575.0000000 ]
point [ x -1400.000000 y -220.0000000 ]
point [ x -1400.000000 y -220.0000000 ]
point [ x -1400.000000 y -200.0010000 ]
point [ x -1400.000000 y -185.0000000 ]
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
point [ x 525.0000000 y -680.0000000 ]
point [ x 520.0000000 y -664.9990000 ]
point [ x 520.0000000 y -640.0000000 ]
point [ x 350.0000000 y -640.0000000 ]
point [ x 350.0000000 y -220.0000000 ]
point [ x 350.0000000 y -220.0000000 ]
point [ x 350.0000000 y -200.0010000 ]
point [ x 350.0000000 y -185.0000000 ]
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
point [ x 875.0000000 y -760.0000000 ]
point [ x 865.0000000 y -744.9990000 ]
point [ x 865.0000000 y -720.0000000 ]
point [ x -2100.000000 y -720.0000000 ]
point [ x -2100.000000 y -360.0000000 ]
point [ x -2100.000000 y -360.0000000 ]
point [ x -2100.000000 y -340.0010000 ]
point [ x -2100.000000 y -325.0000000 ]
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
point [ x 0.000000000 y -610.0000000 ]
point [ x 0.000000000 y -594.9990000 ]
point [ x 0.000000000 y -575.0000000 ]
point [ x 0.000000000 y -575.0000000 ]
point [ x 0.000000000 y -220.0000000 ]
point [ x 0.000000000 y -220.0000000 ]
point [ x 0.000000000 y -200.0010000 ]
point [ x 0.000000000 y -185.0000000 ]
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
point [ x -350.0000000 y -535.0000000 ]
point [ x -355.0000000 y -519.9990000 ]
point [ x -355.0000000 y -495.0000000 ]
point [ x -525.0000000 y -495.0000000 ]
point [ x -525.0000000 y -220.0000000 ]
point [ x -525.0000000 y -220.0000000 ]
point [ x -525.0000000 y -200.0010000 ]
point [ x -525.0000000 y -185.0000000 ]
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
point [ x -2100.000000 y -325.0000000 ]
point [ x -2105.000000 y -309.9990000 ]
point [ x -2105.000000 y -290.0000000 ]
point [ x -2450.000000 y -290.0000000 ]
point [ x -2450.000000 y -290.0000000 ]
point [ x -2450.000000 y -290.0000000 ]
point [ x -2450.000000 y -270.0010000 ]
point [ x -2450.000000 y -255.0000000 ]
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
point [ x -2100.000000 y -325.0000000 ]
point [ x -2100.000000 y -309.9990000 ]
point [ x -2100.000000 y -290.0000000 ]
point [ x -2100.000000 y -290.0000000 ]
point [ x -2100.000000 y -220.0000000 ]
point [ x -2100.000000 y -220.0000000 ]
point [ x -2100.000000 y -200.0010000 ]
point [ x -2100.000000 y -185.0000000 ]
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
point [ x -1400.000000 y -185.0000000 ]
point [ x -1400.000000 y -169.9990000 ]
point [ x -1400.000000 y -150.0000000 ]
point [ x -1400.000000 y -150.0000000 ]
point [ x -1400.000000 y -150.0000000 ]
point [ x -1400.000000 y -150.0000000 ]
point [ x -1400.000000 y -130.0010000 ]
point [ x -1400.000000 y -115.0000000 ]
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
point [ x -2975.000000 y -325.0000000 ]
point [ x -2975.000000 y -309.9990000 ]
point [ x -2975.000000 y -290.0000000 ]
point [ x -2975.000000 y -290.0000000 ]
point [ x -2975.000000 y -290.0000000 ]
point [ x -2975.000000 y -290.0000000 ]
point [ x -2975.000000 y -270.0010000 ]
point [ x -2975.000000 y -255.0000000 ]
]
]
]
edge [
source 3
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -610.0000000 ]
point [ x 5.000000000 y -594.9990000 ]
point [ x 5.000000000 y -575.0000000 ]
point [ x 175.0000000 y -575.0000000 ]
point [ x 175.0000000 y -150.0000000 ]
point [ x 175.0000000 y -150.0000000 ]
point [ x 175.0000000 y -130.0010000 ]
point [ x 175.0000000 y -115.0000000 ]
]
]
]
edge [
source 4
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -535.0000000 ]
point [ x -350.0000000 y -519.9990000 ]
point [ x -350.0000000 y -500.0000000 ]
point [ x -350.0000000 y -500.0000000 ]
point [ x -350.0000000 y -150.0000000 ]
point [ x -350.0000000 y -150.0000000 ]
point [ x -350.0000000 y -130.0010000 ]
point [ x -350.0000000 y -115.0000000 ]
]
]
]
edge [
source 16
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -255.0000000 ]
point [ x -2980.000000 y -239.9990000 ]
point [ x -2980.000000 y -220.0000000 ]
point [ x -3150.000000 y -220.0000000 ]
point [ x -3150.000000 y -220.0000000 ]
point [ x -3150.000000 y -220.0000000 ]
point [ x -3150.000000 y -200.0010000 ]
point [ x -3150.000000 y -185.0000000 ]
]
]
]
edge [
source 13
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -255.0000000 ]
point [ x -2455.000000 y -239.9990000 ]
point [ x -2455.000000 y -220.0000000 ]
point [ x -2625.000000 y -220.0000000 ]
point [ x -2625.000000 y -220.0000000 ]
point [ x -2625.000000 y -220.0000000 ]
point [ x -2625.000000 y -200.0010000 ]
point [ x -2625.000000 y -185.0000000 ]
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
point [ x 875.0000000 y -760.0000000 ]
point [ x 880.0000000 y -744.9990000 ]
point [ x 880.0000000 y -720.0000000 ]
point [ x 1050.000000 y -720.0000000 ]
point [ x 1050.000000 y -290.0000000 ]
point [ x 1050.000000 y -290.0000000 ]
point [ x 1050.000000 y -270.0010000 ]
point [ x 1050.000000 y -255.0000000 ]
]
]
]
edge [
source 20
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -185.0000000 ]
point [ x -2625.000000 y -169.9990000 ]
point [ x -2625.000000 y -150.0000000 ]
point [ x -2625.000000 y -150.0000000 ]
point [ x -2625.000000 y -150.0000000 ]
point [ x -2625.000000 y -150.0000000 ]
point [ x -2625.000000 y -130.0010000 ]
point [ x -2625.000000 y -115.0000000 ]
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
point [ x -525.0000000 y -185.0000000 ]
point [ x -525.0000000 y -169.9990000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -150.0000000 ]
point [ x -525.0000000 y -130.0010000 ]
point [ x -525.0000000 y -115.0000000 ]
]
]
]
edge [
source 16
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -255.0000000 ]
point [ x -2975.000000 y -239.9990000 ]
point [ x -2975.000000 y -220.0000000 ]
point [ x -2975.000000 y -220.0000000 ]
point [ x -2975.000000 y -150.0000000 ]
point [ x -2975.000000 y -150.0000000 ]
point [ x -2975.000000 y -130.0010000 ]
point [ x -2975.000000 y -115.0000000 ]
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
point [ x -1400.000000 y -185.0000000 ]
point [ x -1405.000000 y -169.9990000 ]
point [ x -1405.000000 y -150.0000000 ]
point [ x -1575.000000 y -150.0000000 ]
point [ x -1575.000000 y -150.0000000 ]
point [ x -1575.000000 y -150.0000000 ]
point [ x -1575.000000 y -130.0010000 ]
point [ x -1575.000000 y -115.0000000 ]
]
]
]
edge [
source 5
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -465.0000000 ]
point [ x -705.0000000 y -449.9990000 ]
point [ x -705.0000000 y -430.0000000 ]
point [ x -875.0000000 y -430.0000000 ]
point [ x -875.0000000 y -430.0000000 ]
point [ x -875.0000000 y -430.0000000 ]
point [ x -875.0000000 y -410.0010000 ]
point [ x -875.0000000 y -395.0000000 ]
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
point [ x 1050.000000 y -255.0000000 ]
point [ x 1050.000000 y -239.9990000 ]
point [ x 1050.000000 y -220.0000000 ]
point [ x 1050.000000 y -220.0000000 ]
point [ x 1050.000000 y -220.0000000 ]
point [ x 1050.000000 y -220.0000000 ]
point [ x 1050.000000 y -200.0010000 ]
point [ x 1050.000000 y -185.0000000 ]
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
point [ x 1050.000000 y -185.0000000 ]
point [ x 1050.000000 y -169.9990000 ]
point [ x 1050.000000 y -150.0000000 ]
point [ x 1050.000000 y -150.0000000 ]
point [ x 1050.000000 y -150.0000000 ]
point [ x 1050.000000 y -150.0000000 ]
point [ x 1050.000000 y -130.0010000 ]
point [ x 1050.000000 y -115.0000000 ]
]
]
]
edge [
source 2
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -680.0000000 ]
point [ x 530.0000000 y -664.9990000 ]
point [ x 530.0000000 y -645.0000000 ]
point [ x 700.0000000 y -645.0000000 ]
point [ x 700.0000000 y -150.0000000 ]
point [ x 700.0000000 y -150.0000000 ]
point [ x 700.0000000 y -130.0010000 ]
point [ x 700.0000000 y -115.0000000 ]
]
]
]
edge [
source 5
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -465.0000000 ]
point [ x -700.0000000 y -449.9990000 ]
point [ x -700.0000000 y -430.0000000 ]
point [ x -700.0000000 y -430.0000000 ]
point [ x -700.0000000 y -150.0000000 ]
point [ x -700.0000000 y -150.0000000 ]
point [ x -700.0000000 y -130.0010000 ]
point [ x -700.0000000 y -115.0000000 ]
]
]
]
edge [
source 13
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -255.0000000 ]
point [ x -2450.000000 y -239.9990000 ]
point [ x -2450.000000 y -220.0000000 ]
point [ x -2450.000000 y -220.0000000 ]
point [ x -2450.000000 y -150.0000000 ]
point [ x -2450.000000 y -150.0000000 ]
point [ x -2450.000000 y -130.0010000 ]
point [ x -2450.000000 y -115.0000000 ]
]
]
]
edge [
source 11
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -185.0000000 ]
point [ x 0.000000000 y -169.9990000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -150.0000000 ]
point [ x 0.000000000 y -130.0010000 ]
point [ x 0.000000000 y -115.0000000 ]
]
]
]
edge [
source 26
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -395.0000000 ]
point [ x -875.0000000 y -379.9990000 ]
point [ x -875.0000000 y -360.0000000 ]
point [ x -875.0000000 y -360.0000000 ]
point [ x -875.0000000 y -360.0000000 ]
point [ x -875.0000000 y -360.0000000 ]
point [ x -875.0000000 y -340.0010000 ]
point [ x -875.0000000 y -325.0000000 ]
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
point [ x -875.0000000 y -325.0000000 ]
point [ x -875.0000000 y -309.9990000 ]
point [ x -875.0000000 y -290.0000000 ]
point [ x -875.0000000 y -290.0000000 ]
point [ x -875.0000000 y -150.0000000 ]
point [ x -875.0000000 y -150.0000000 ]
point [ x -875.0000000 y -130.0010000 ]
point [ x -875.0000000 y -115.0000000 ]
]
]
]
edge [
source 9
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -185.0000000 ]
point [ x 350.0000000 y -169.9990000 ]
point [ x 350.0000000 y -150.0000000 ]
point [ x 350.0000000 y -150.0000000 ]
point [ x 350.0000000 y -150.0000000 ]
point [ x 350.0000000 y -150.0000000 ]
point [ x 350.0000000 y -130.0010000 ]
point [ x 350.0000000 y -115.0000000 ]
]
]
]
edge [
source 33
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -325.0000000 ]
point [ x -880.0000000 y -309.9990000 ]
point [ x -880.0000000 y -290.0000000 ]
point [ x -1050.000000 y -290.0000000 ]
point [ x -1050.000000 y -290.0000000 ]
point [ x -1050.000000 y -290.0000000 ]
point [ x -1050.000000 y -270.0010000 ]
point [ x -1050.000000 y -255.0000000 ]
]
]
]
edge [
source 14
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -185.0000000 ]
point [ x -2105.000000 y -169.9990000 ]
point [ x -2105.000000 y -150.0000000 ]
point [ x -2275.000000 y -150.0000000 ]
point [ x -2275.000000 y -150.0000000 ]
point [ x -2275.000000 y -150.0000000 ]
point [ x -2275.000000 y -130.0010000 ]
point [ x -2275.000000 y -115.0000000 ]
]
]
]
edge [
source 36
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -255.0000000 ]
point [ x -1050.000000 y -239.9990000 ]
point [ x -1050.000000 y -220.0000000 ]
point [ x -1050.000000 y -220.0000000 ]
point [ x -1050.000000 y -150.0000000 ]
point [ x -1050.000000 y -150.0000000 ]
point [ x -1050.000000 y -130.0010000 ]
point [ x -1050.000000 y -115.0000000 ]
]
]
]
edge [
source 14
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -185.0000000 ]
point [ x -2100.000000 y -169.9990000 ]
point [ x -2100.000000 y -150.0000000 ]
point [ x -2100.000000 y -150.0000000 ]
point [ x -2100.000000 y -150.0000000 ]
point [ x -2100.000000 y -150.0000000 ]
point [ x -2100.000000 y -130.0010000 ]
point [ x -2100.000000 y -115.0000000 ]
]
]
]
edge [
source 0
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -760.0000000 ]
point [ x 885.0000000 y -744.9990000 ]
point [ x 885.0000000 y -725.0000000 ]
point [ x 1225.000000 y -725.0000000 ]
point [ x 1225.000000 y -150.0000000 ]
point [ x 1225.000000 y -150.0000000 ]
point [ x 1225.000000 y -130.0010000 ]
point [ x 1225.000000 y -115.0000000 ]
]
]
]
edge [
source 36
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -255.0000000 ]
point [ x -1055.000000 y -239.9990000 ]
point [ x -1055.000000 y -220.0000000 ]
point [ x -1225.000000 y -220.0000000 ]
point [ x -1225.000000 y -220.0000000 ]
point [ x -1225.000000 y -220.0000000 ]
point [ x -1225.000000 y -200.0010000 ]
point [ x -1225.000000 y -185.0000000 ]
]
]
]
edge [
source 2
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -680.0000000 ]
point [ x 525.0000000 y -664.9990000 ]
point [ x 525.0000000 y -645.0000000 ]
point [ x 525.0000000 y -645.0000000 ]
point [ x 525.0000000 y -220.0000000 ]
point [ x 525.0000000 y -220.0000000 ]
point [ x 525.0000000 y -200.0010000 ]
point [ x 525.0000000 y -185.0000000 ]
]
]
]
edge [
source 19
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -185.0000000 ]
point [ x -3150.000000 y -169.9990000 ]
point [ x -3150.000000 y -150.0000000 ]
point [ x -3150.000000 y -150.0000000 ]
point [ x -3150.000000 y -150.0000000 ]
point [ x -3150.000000 y -150.0000000 ]
point [ x -3150.000000 y -130.0010000 ]
point [ x -3150.000000 y -115.0000000 ]
]
]
]
edge [
source 42
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -185.0000000 ]
point [ x 525.0000000 y -169.9990000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -150.0000000 ]
point [ x 525.0000000 y -130.0010000 ]
point [ x 525.0000000 y -115.0000000 ]
]
]
]
edge [
source 10
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -325.0000000 ]
point [ x -2095.000000 y -309.9990000 ]
point [ x -2095.000000 y -290.0000000 ]
point [ x -1750.000000 y -290.0000000 ]
point [ x -1750.000000 y -150.0000000 ]
point [ x -1750.000000 y -150.0000000 ]
point [ x -1750.000000 y -130.0010000 ]
point [ x -1750.000000 y -115.0000000 ]
]
]
]
edge [
source 4
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -535.0000000 ]
point [ x -345.0000000 y -519.9990000 ]
point [ x -345.0000000 y -500.0000000 ]
point [ x -175.0000000 y -500.0000000 ]
point [ x -175.0000000 y -150.0000000 ]
point [ x -175.0000000 y -150.0000000 ]
point [ x -175.0000000 y -130.0010000 ]
point [ x -175.0000000 y -115.0000000 ]
]
]
]
edge [
source 41
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -185.0000000 ]
point [ x -1225.000000 y -169.9990000 ]
point [ x -1225.000000 y -150.0000000 ]
point [ x -1225.000000 y -150.0000000 ]
point [ x -1225.000000 y -150.0000000 ]
point [ x -1225.000000 y -150.0000000 ]
point [ x -1225.000000 y -130.0010000 ]
point [ x -1225.000000 y -115.0000000 ]
]
]
]
edge [
source 14
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -185.0000000 ]
point [ x -2095.000000 y -169.9990000 ]
point [ x -2095.000000 y -150.0000000 ]
point [ x -1925.000000 y -150.0000000 ]
point [ x -1925.000000 y -150.0000000 ]
point [ x -1925.000000 y -150.0000000 ]
point [ x -1925.000000 y -130.0010000 ]
point [ x -1925.000000 y -115.0000000 ]
]
]
]
edge [
source 20
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -185.0000000 ]
point [ x -2630.000000 y -169.9990000 ]
point [ x -2630.000000 y -150.0000000 ]
point [ x -2800.000000 y -150.0000000 ]
point [ x -2800.000000 y -150.0000000 ]
point [ x -2800.000000 y -150.0000000 ]
point [ x -2800.000000 y -130.0010000 ]
point [ x -2800.000000 y -115.0000000 ]
]
]
]
]
