Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "a"
graphics [
x -175.0000000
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
label "b"
graphics [
x 0.000000000
y -50.00000000
w 40.00000000
h 20.00000000
fill ""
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
label "c"
graphics [
x 175.0000000
y -45.00000000
w 40.00000000
h 10.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
]
