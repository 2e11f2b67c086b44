Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -1145.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13160.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 12880.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 12600.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 12320.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 12040.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 11760.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 11480.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 11200.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 10920.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 10640.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 10360.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 10080.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 9800.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 9520.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 9240.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8960.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8680.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8400.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8120.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7840.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7560.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7280.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7000.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6720.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6440.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6160.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5880.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5600.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5320.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5040.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4760.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4480.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4200.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3920.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3640.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3360.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3080.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2520.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2240.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1960.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1680.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1400.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1120.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 840.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 560.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 280.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -280.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -560.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -840.0000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1120.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1400.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1680.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1960.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2240.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2520.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3080.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 60
label "60"
graphics [
x -3360.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 61
label "61"
graphics [
x -3640.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 62
label "62"
graphics [
x -3920.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 63
label "63"
graphics [
x -4200.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 64
label "64"
graphics [
x -4480.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 65
label "65"
graphics [
x -4760.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 66
label "66"
graphics [
x -5040.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 67
label "67"
graphics [
x -5320.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 68
label "68"
graphics [
x -5600.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 69
label "69"
graphics [
x -5880.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 70
label "70"
graphics [
x -6160.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 71
label "71"
graphics [
x -6440.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 72
label "72"
graphics [
x -6720.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 73
label "73"
graphics [
x -7000.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 74
label "74"
graphics [
x -7280.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 75
label "75"
graphics [
x -7560.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 76
label "76"
graphics [
x -7840.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 77
label "77"
graphics [
x -8120.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 78
label "78"
graphics [
x -8400.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 79
label "79"
graphics [
x -8680.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 80
label "80"
graphics [
x -8960.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 81
label "81"
graphics [
x -9240.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 82
label "82"
graphics [
x -9520.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 83
label "83"
graphics [
x -9800.000000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 84
label "84"
graphics [
x -10080.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 85
label "85"
graphics [
x -10360.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 86
label "86"
graphics [
x -10640.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 87
label "87"
graphics [
x -10920.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 88
label "88"
graphics [
x -11200.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 89
label "89"
graphics [
x -11480.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 90
label "90"
graphics [
x -11760.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 91
label "91"
graphics [
x -12040.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 92
label "92"
graphics [
x -12320.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 93
label "93"
graphics [
x -12600.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 94
label "94"
graphics [
x -12880.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 95
label "95"
graphics [
x -13160.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 96
label "96"
graphics [
x -13440.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 97
label "97"
graphics [
x -13720.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 98
label "98"
graphics [
x 13440.00000
y -555.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 99
label "99"
graphics [
x 13720.00000
y -555.0000000
w 40.00000000
h 30.00000000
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 470.0000000 y -1129.999000 ]
point [ x 470.0000000 y -1080.000000 ]
point [ x 13160.00000 y -1080.000000 ]
point [ x 13160.00000 y -600.0000000 ]
point [ x 13160.00000 y -600.0000000 ]
point [ x 13160.00000 y -570.0010000 ]
point [ x 13160.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 460.0000000 y -1129.999000 ]
point [ x 460.0000000 y -1070.000000 ]
point [ x 12880.00000 y -1070.000000 ]
point [ x 12880.00000 y -600.0000000 ]
point [ x 12880.00000 y -600.0000000 ]
point [ x 12880.00000 y -570.0010000 ]
point [ x 12880.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 450.0000000 y -1129.999000 ]
point [ x 450.0000000 y -1060.000000 ]
point [ x 12600.00000 y -1060.000000 ]
point [ x 12600.00000 y -600.0000000 ]
point [ x 12600.00000 y -600.0000000 ]
point [ x 12600.00000 y -570.0010000 ]
point [ x 12600.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 440.0000000 y -1129.999000 ]
point [ x 440.0000000 y -1050.000000 ]
point [ x 12320.00000 y -1050.000000 ]
point [ x 12320.00000 y -600.0000000 ]
point [ x 12320.00000 y -600.0000000 ]
point [ x 12320.00000 y -570.0010000 ]
point [ x 12320.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 430.0000000 y -1129.999000 ]
point [ x 430.0000000 y -1040.000000 ]
point [ x 12040.00000 y -1040.000000 ]
point [ x 12040.00000 y -600.0000000 ]
point [ x 12040.00000 y -600.0000000 ]
point [ x 12040.00000 y -570.0010000 ]
point [ x 12040.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 420.0000000 y -1129.999000 ]
point [ x 420.0000000 y -1030.000000 ]
point [ x 11760.00000 y -1030.000000 ]
point [ x 11760.00000 y -600.0000000 ]
point [ x 11760.00000 y -600.0000000 ]
point [ x 11760.00000 y -570.0010000 ]
point [ x 11760.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 410.0000000 y -1129.999000 ]
point [ x 410.0000000 y -1020.000000 ]
point [ x 11480.00000 y -1020.000000 ]
point [ x 11480.00000 y -600.0000000 ]
point [ x 11480.00000 y -600.0000000 ]
point [ x 11480.00000 y -570.0010000 ]
point [ x 11480.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 400.0000000 y -1129.999000 ]
point [ x 400.0000000 y -1010.000000 ]
point [ x 11200.00000 y -1010.000000 ]
point [ x 11200.00000 y -600.0000000 ]
point [ x 11200.00000 y -600.0000000 ]
point [ x 11200.00000 y -570.0010000 ]
point [ x 11200.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 390.0000000 y -1129.999000 ]
point [ x 390.0000000 y -1000.000000 ]
point [ x 10920.00000 y -1000.000000 ]
point [ x 10920.00000 y -600.0000000 ]
point [ x 10920.00000 y -600.0000000 ]
point [ x 10920.00000 y -570.0010000 ]
point [ x 10920.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 380.0000000 y -1129.999000 ]
point [ x 380.0000000 y -990.0000000 ]
point [ x 10640.00000 y -990.0000000 ]
point [ x 10640.00000 y -600.0000000 ]
point [ x 10640.00000 y -600.0000000 ]
point [ x 10640.00000 y -570.0010000 ]
point [ x 10640.00000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 370.0000000 y -1129.999000 ]
point [ x 370.0000000 y -980.0000000 ]
point [ x 10360.00000 y -980.0000000 ]
point [ x 10360.00000 y -600.0000000 ]
point [ x 10360.00000 y -600.0000000 ]
point [ x 10360.00000 y -570.0010000 ]
point [ x 10360.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 360.0000000 y -1129.999000 ]
point [ x 360.0000000 y -970.0000000 ]
point [ x 10080.00000 y -970.0000000 ]
point [ x 10080.00000 y -600.0000000 ]
point [ x 10080.00000 y -600.0000000 ]
point [ x 10080.00000 y -570.0010000 ]
point [ x 10080.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 350.0000000 y -1129.999000 ]
point [ x 350.0000000 y -960.0000000 ]
point [ x 9800.000000 y -960.0000000 ]
point [ x 9800.000000 y -600.0000000 ]
point [ x 9800.000000 y -600.0000000 ]
point [ x 9800.000000 y -570.0010000 ]
point [ x 9800.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 340.0000000 y -1129.999000 ]
point [ x 340.0000000 y -950.0000000 ]
point [ x 9520.000000 y -950.0000000 ]
point [ x 9520.000000 y -600.0000000 ]
point [ x 9520.000000 y -600.0000000 ]
point [ x 9520.000000 y -570.0010000 ]
point [ x 9520.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 330.0000000 y -1129.999000 ]
point [ x 330.0000000 y -940.0000000 ]
point [ x 9240.000000 y -940.0000000 ]
point [ x 9240.000000 y -600.0000000 ]
point [ x 9240.000000 y -600.0000000 ]
point [ x 9240.000000 y -570.0010000 ]
point [ x 9240.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 320.0000000 y -1129.999000 ]
point [ x 320.0000000 y -930.0000000 ]
point [ x 8960.000000 y -930.0000000 ]
point [ x 8960.000000 y -600.0000000 ]
point [ x 8960.000000 y -600.0000000 ]
point [ x 8960.000000 y -570.0010000 ]
point [ x 8960.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 310.0000000 y -1129.999000 ]
point [ x 310.0000000 y -920.0000000 ]
point [ x 8680.000000 y -920.0000000 ]
point [ x 8680.000000 y -600.0000000 ]
point [ x 8680.000000 y -600.0000000 ]
point [ x 8680.000000 y -570.0010000 ]
point [ x 8680.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 300.0000000 y -1129.999000 ]
point [ x 300.0000000 y -910.0000000 ]
point [ x 8400.000000 y -910.0000000 ]
point [ x 8400.000000 y -600.0000000 ]
point [ x 8400.000000 y -600.0000000 ]
point [ x 8400.000000 y -570.0010000 ]
point [ x 8400.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 290.0000000 y -1129.999000 ]
point [ x 290.0000000 y -900.0000000 ]
point [ x 8120.000000 y -900.0000000 ]
point [ x 8120.000000 y -600.0000000 ]
point [ x 8120.000000 y -600.0000000 ]
point [ x 8120.000000 y -570.0010000 ]
point [ x 8120.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 280.0000000 y -1129.999000 ]
point [ x 280.0000000 y -890.0000000 ]
point [ x 7840.000000 y -890.0000000 ]
point [ x 7840.000000 y -600.0000000 ]
point [ x 7840.000000 y -600.0000000 ]
point [ x 7840.000000 y -570.0010000 ]
point [ x 7840.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 270.0000000 y -1129.999000 ]
point [ x 270.0000000 y -880.0000000 ]
point [ x 7560.000000 y -880.0000000 ]
point [ x 7560.000000 y -600.0000000 ]
point [ x 7560.000000 y -600.0000000 ]
point [ x 7560.000000 y -570.0010000 ]
point [ x 7560.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 260.0000000 y -1129.999000 ]
point [ x 260.0000000 y -870.0000000 ]
point [ x 7280.000000 y -870.0000000 ]
point [ x 7280.000000 y -600.0000000 ]
point [ x 7280.000000 y -600.0000000 ]
point [ x 7280.000000 y -570.0010000 ]
point [ x 7280.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 250.0000000 y -1129.999000 ]
point [ x 250.0000000 y -860.0000000 ]
point [ x 7000.000000 y -860.0000000 ]
point [ x 7000.000000 y -600.0000000 ]
point [ x 7000.000000 y -600.0000000 ]
point [ x 7000.000000 y -570.0010000 ]
point [ x 7000.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 240.0000000 y -1129.999000 ]
point [ x 240.0000000 y -850.0000000 ]
point [ x 6720.000000 y -850.0000000 ]
point [ x 6720.000000 y -600.0000000 ]
point [ x 6720.000000 y -600.0000000 ]
point [ x 6720.000000 y -570.0010000 ]
point [ x 6720.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 230.0000000 y -1129.999000 ]
point [ x 230.0000000 y -840.0000000 ]
point [ x 6440.000000 y -840.0000000 ]
point [ x 6440.000000 y -600.0000000 ]
point [ x 6440.000000 y -600.0000000 ]
point [ x 6440.000000 y -570.0010000 ]
point [ x 6440.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 220.0000000 y -1129.999000 ]
point [ x 220.0000000 y -830.0000000 ]
point [ x 6160.000000 y -830.0000000 ]
point [ x 6160.000000 y -600.0000000 ]
point [ x 6160.000000 y -600.0000000 ]
point [ x 6160.000000 y -570.0010000 ]
point [ x 6160.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 210.0000000 y -1129.999000 ]
point [ x 210.0000000 y -820.0000000 ]
point [ x 5880.000000 y -820.0000000 ]
point [ x 5880.000000 y -600.0000000 ]
point [ x 5880.000000 y -600.0000000 ]
point [ x 5880.000000 y -570.0010000 ]
point [ x 5880.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 200.0000000 y -1129.999000 ]
point [ x 200.0000000 y -810.0000000 ]
point [ x 5600.000000 y -810.0000000 ]
point [ x 5600.000000 y -600.0000000 ]
point [ x 5600.000000 y -600.0000000 ]
point [ x 5600.000000 y -570.0010000 ]
point [ x 5600.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 190.0000000 y -1129.999000 ]
point [ x 190.0000000 y -800.0000000 ]
point [ x 5320.000000 y -800.0000000 ]
point [ x 5320.000000 y -600.0000000 ]
point [ x 5320.000000 y -600.0000000 ]
point [ x 5320.000000 y -570.0010000 ]
point [ x 5320.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 180.0000000 y -1129.999000 ]
point [ x 180.0000000 y -790.0000000 ]
point [ x 5040.000000 y -790.0000000 ]
point [ x 5040.000000 y -600.0000000 ]
point [ x 5040.000000 y -600.0000000 ]
point [ x 5040.000000 y -570.0010000 ]
point [ x 5040.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 170.0000000 y -1129.999000 ]
point [ x 170.0000000 y -780.0000000 ]
point [ x 4760.000000 y -780.0000000 ]
point [ x 4760.000000 y -600.0000000 ]
point [ x 4760.000000 y -600.0000000 ]
point [ x 4760.000000 y -570.0010000 ]
point [ x 4760.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 160.0000000 y -1129.999000 ]
point [ x 160.0000000 y -770.0000000 ]
point [ x 4480.000000 y -770.0000000 ]
point [ x 4480.000000 y -600.0000000 ]
point [ x 4480.000000 y -600.0000000 ]
point [ x 4480.000000 y -570.0010000 ]
point [ x 4480.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 150.0000000 y -1129.999000 ]
point [ x 150.0000000 y -760.0000000 ]
point [ x 4200.000000 y -760.0000000 ]
point [ x 4200.000000 y -600.0000000 ]
point [ x 4200.000000 y -600.0000000 ]
point [ x 4200.000000 y -570.0010000 ]
point [ x 4200.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 140.0000000 y -1129.999000 ]
point [ x 140.0000000 y -750.0000000 ]
point [ x 3920.000000 y -750.0000000 ]
point [ x 3920.000000 y -600.0000000 ]
point [ x 3920.000000 y -600.0000000 ]
point [ x 3920.000000 y -570.0010000 ]
point [ x 3920.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 130.0000000 y -1129.999000 ]
point [ x 130.0000000 y -740.0000000 ]
point [ x 3640.000000 y -740.0000000 ]
point [ x 3640.000000 y -600.0000000 ]
point [ x 3640.000000 y -600.0000000 ]
point [ x 3640.000000 y -570.0010000 ]
point [ x 3640.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 120.0000000 y -1129.999000 ]
point [ x 120.0000000 y -730.0000000 ]
point [ x 3360.000000 y -730.0000000 ]
point [ x 3360.000000 y -600.0000000 ]
point [ x 3360.000000 y -600.0000000 ]
point [ x 3360.000000 y -570.0010000 ]
point [ x 3360.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 110.0000000 y -1129.999000 ]
point [ x 110.0000000 y -720.0000000 ]
point [ x 3080.000000 y -720.0000000 ]
point [ x 3080.000000 y -600.0000000 ]
point [ x 3080.000000 y -600.0000000 ]
point [ x 3080.000000 y -570.0010000 ]
point [ x 3080.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 100.0000000 y -1129.999000 ]
point [ x 100.0000000 y -710.0000000 ]
point [ x 2800.000000 y -710.0000000 ]
point [ x 2800.000000 y -600.0000000 ]
point [ x 2800.000000 y -600.0000000 ]
point [ x 2800.000000 y -570.0010000 ]
point [ x 2800.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 90.00000000 y -1129.999000 ]
point [ x 90.00000000 y -700.0000000 ]
point [ x 2520.000000 y -700.0000000 ]
point [ x 2520.000000 y -600.0000000 ]
point [ x 2520.000000 y -600.0000000 ]
point [ x 2520.000000 y -570.0010000 ]
point [ x 2520.000000 y -555.0000000 ]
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
point [ x 0.000000000 y -1145.000000 ]
point [ x 80.00000000 y -1129.999000 ]
point [ x 80.00000000 y -690.0000000 ]
point [ x 2240.000000 y -690.0000000 ]
point [ x 2240.000000 y -600.0000000 ]
point [ x 2240.000000 y -600.0000000 ]
point [ x 2240.000000 y -570.0010000 ]
point [ x 2240.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 70.00000000 y -1129.999000 ]
point [ x 70.00000000 y -680.0000000 ]
point [ x 1960.000000 y -680.0000000 ]
point [ x 1960.000000 y -600.0000000 ]
point [ x 1960.000000 y -600.0000000 ]
point [ x 1960.000000 y -570.0010000 ]
point [ x 1960.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 60.00000000 y -1129.999000 ]
point [ x 60.00000000 y -670.0000000 ]
point [ x 1680.000000 y -670.0000000 ]
point [ x 1680.000000 y -600.0000000 ]
point [ x 1680.000000 y -600.0000000 ]
point [ x 1680.000000 y -570.0010000 ]
point [ x 1680.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 50.00000000 y -1129.999000 ]
point [ x 50.00000000 y -660.0000000 ]
point [ x 1400.000000 y -660.0000000 ]
point [ x 1400.000000 y -600.0000000 ]
point [ x 1400.000000 y -600.0000000 ]
point [ x 1400.000000 y -570.0010000 ]
point [ x 1400.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 40.00000000 y -1129.999000 ]
point [ x 40.00000000 y -650.0000000 ]
point [ x 1120.000000 y -650.0000000 ]
point [ x 1120.000000 y -600.0000000 ]
point [ x 1120.000000 y -600.0000000 ]
point [ x 1120.000000 y -570.0010000 ]
point [ x 1120.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 30.00000000 y -1129.999000 ]
point [ x 30.00000000 y -640.0000000 ]
point [ x 840.0000000 y -640.0000000 ]
point [ x 840.0000000 y -600.0000000 ]
point [ x 840.0000000 y -600.0000000 ]
point [ x 840.0000000 y -570.0010000 ]
point [ x 840.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 20.00000000 y -1129.999000 ]
point [ x 20.00000000 y -630.0000000 ]
point [ x 560.0000000 y -630.0000000 ]
point [ x 560.0000000 y -600.0000000 ]
point [ x 560.0000000 y -600.0000000 ]
point [ x 560.0000000 y -570.0010000 ]
point [ x 560.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 10.00000000 y -1129.999000 ]
point [ x 10.00000000 y -620.0000000 ]
point [ x 280.0000000 y -620.0000000 ]
point [ x 280.0000000 y -600.0000000 ]
point [ x 280.0000000 y -600.0000000 ]
point [ x 280.0000000 y -570.0010000 ]
point [ x 280.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 0.000000000 y -1129.999000 ]
point [ x 0.000000000 y -1100.000000 ]
point [ x 0.000000000 y -1100.000000 ]
point [ x 0.000000000 y -600.0000000 ]
point [ x 0.000000000 y -600.0000000 ]
point [ x 0.000000000 y -570.0010000 ]
point [ x 0.000000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -10.00000000 y -1129.999000 ]
point [ x -10.00000000 y -620.0000000 ]
point [ x -280.0000000 y -620.0000000 ]
point [ x -280.0000000 y -600.0000000 ]
point [ x -280.0000000 y -600.0000000 ]
point [ x -280.0000000 y -570.0010000 ]
point [ x -280.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 50
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -20.00000000 y -1129.999000 ]
point [ x -20.00000000 y -630.0000000 ]
point [ x -560.0000000 y -630.0000000 ]
point [ x -560.0000000 y -600.0000000 ]
point [ x -560.0000000 y -600.0000000 ]
point [ x -560.0000000 y -570.0010000 ]
point [ x -560.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -30.00000000 y -1129.999000 ]
point [ x -30.00000000 y -640.0000000 ]
point [ x -840.0000000 y -640.0000000 ]
point [ x -840.0000000 y -600.0000000 ]
point [ x -840.0000000 y -600.0000000 ]
point [ x -840.0000000 y -570.0010000 ]
point [ x -840.0000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -40.00000000 y -1129.999000 ]
point [ x -40.00000000 y -650.0000000 ]
point [ x -1120.000000 y -650.0000000 ]
point [ x -1120.000000 y -600.0000000 ]
point [ x -1120.000000 y -600.0000000 ]
point [ x -1120.000000 y -570.0010000 ]
point [ x -1120.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -50.00000000 y -1129.999000 ]
point [ x -50.00000000 y -660.0000000 ]
point [ x -1400.000000 y -660.0000000 ]
point [ x -1400.000000 y -600.0000000 ]
point [ x -1400.000000 y -600.0000000 ]
point [ x -1400.000000 y -570.0010000 ]
point [ x -1400.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -60.00000000 y -1129.999000 ]
point [ x -60.00000000 y -670.0000000 ]
point [ x -1680.000000 y -670.0000000 ]
point [ x -1680.000000 y -600.0000000 ]
point [ x -1680.000000 y -600.0000000 ]
point [ x -1680.000000 y -570.0010000 ]
point [ x -1680.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -70.00000000 y -1129.999000 ]
point [ x -70.00000000 y -680.0000000 ]
point [ x -1960.000000 y -680.0000000 ]
point [ x -1960.000000 y -600.0000000 ]
point [ x -1960.000000 y -600.0000000 ]
point [ x -1960.000000 y -570.0010000 ]
point [ x -1960.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -80.00000000 y -1129.999000 ]
point [ x -80.00000000 y -690.0000000 ]
point [ x -2240.000000 y -690.0000000 ]
point [ x -2240.000000 y -600.0000000 ]
point [ x -2240.000000 y -600.0000000 ]
point [ x -2240.000000 y -570.0010000 ]
point [ x -2240.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -90.00000000 y -1129.999000 ]
point [ x -90.00000000 y -700.0000000 ]
point [ x -2520.000000 y -700.0000000 ]
point [ x -2520.000000 y -600.0000000 ]
point [ x -2520.000000 y -600.0000000 ]
point [ x -2520.000000 y -570.0010000 ]
point [ x -2520.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -100.0000000 y -1129.999000 ]
point [ x -100.0000000 y -710.0000000 ]
point [ x -2800.000000 y -710.0000000 ]
point [ x -2800.000000 y -600.0000000 ]
point [ x -2800.000000 y -600.0000000 ]
point [ x -2800.000000 y -570.0010000 ]
point [ x -2800.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -110.0000000 y -1129.999000 ]
point [ x -110.0000000 y -720.0000000 ]
point [ x -3080.000000 y -720.0000000 ]
point [ x -3080.000000 y -600.0000000 ]
point [ x -3080.000000 y -600.0000000 ]
point [ x -3080.000000 y -570.0010000 ]
point [ x -3080.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 60
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -120.0000000 y -1129.999000 ]
point [ x -120.0000000 y -730.0000000 ]
point [ x -3360.000000 y -730.0000000 ]
point [ x -3360.000000 y -600.0000000 ]
point [ x -3360.000000 y -600.0000000 ]
point [ x -3360.000000 y -570.0010000 ]
point [ x -3360.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -130.0000000 y -1129.999000 ]
point [ x -130.0000000 y -740.0000000 ]
point [ x -3640.000000 y -740.0000000 ]
point [ x -3640.000000 y -600.0000000 ]
point [ x -3640.000000 y -600.0000000 ]
point [ x -3640.000000 y -570.0010000 ]
point [ x -3640.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -140.0000000 y -1129.999000 ]
point [ x -140.0000000 y -750.0000000 ]
point [ x -3920.000000 y -750.0000000 ]
point [ x -3920.000000 y -600.0000000 ]
point [ x -3920.000000 y -600.0000000 ]
point [ x -3920.000000 y -570.0010000 ]
point [ x -3920.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -150.0000000 y -1129.999000 ]
point [ x -150.0000000 y -760.0000000 ]
point [ x -4200.000000 y -760.0000000 ]
point [ x -4200.000000 y -600.0000000 ]
point [ x -4200.000000 y -600.0000000 ]
point [ x -4200.000000 y -570.0010000 ]
point [ x -4200.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -160.0000000 y -1129.999000 ]
point [ x -160.0000000 y -770.0000000 ]
point [ x -4480.000000 y -770.0000000 ]
point [ x -4480.000000 y -600.0000000 ]
point [ x -4480.000000 y -600.0000000 ]
point [ x -4480.000000 y -570.0010000 ]
point [ x -4480.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 65
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -170.0000000 y -1129.999000 ]
point [ x -170.0000000 y -780.0000000 ]
point [ x -4760.000000 y -780.0000000 ]
point [ x -4760.000000 y -600.0000000 ]
point [ x -4760.000000 y -600.0000000 ]
point [ x -4760.000000 y -570.0010000 ]
point [ x -4760.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -180.0000000 y -1129.999000 ]
point [ x -180.0000000 y -790.0000000 ]
point [ x -5040.000000 y -790.0000000 ]
point [ x -5040.000000 y -600.0000000 ]
point [ x -5040.000000 y -600.0000000 ]
point [ x -5040.000000 y -570.0010000 ]
point [ x -5040.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -190.0000000 y -1129.999000 ]
point [ x -190.0000000 y -800.0000000 ]
point [ x -5320.000000 y -800.0000000 ]
point [ x -5320.000000 y -600.0000000 ]
point [ x -5320.000000 y -600.0000000 ]
point [ x -5320.000000 y -570.0010000 ]
point [ x -5320.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -200.0000000 y -1129.999000 ]
point [ x -200.0000000 y -810.0000000 ]
point [ x -5600.000000 y -810.0000000 ]
point [ x -5600.000000 y -600.0000000 ]
point [ x -5600.000000 y -600.0000000 ]
point [ x -5600.000000 y -570.0010000 ]
point [ x -5600.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -210.0000000 y -1129.999000 ]
point [ x -210.0000000 y -820.0000000 ]
point [ x -5880.000000 y -820.0000000 ]
point [ x -5880.000000 y -600.0000000 ]
point [ x -5880.000000 y -600.0000000 ]
point [ x -5880.000000 y -570.0010000 ]
point [ x -5880.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 70
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -220.0000000 y -1129.999000 ]
point [ x -220.0000000 y -830.0000000 ]
point [ x -6160.000000 y -830.0000000 ]
point [ x -6160.000000 y -600.0000000 ]
point [ x -6160.000000 y -600.0000000 ]
point [ x -6160.000000 y -570.0010000 ]
point [ x -6160.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -230.0000000 y -1129.999000 ]
point [ x -230.0000000 y -840.0000000 ]
point [ x -6440.000000 y -840.0000000 ]
point [ x -6440.000000 y -600.0000000 ]
point [ x -6440.000000 y -600.0000000 ]
point [ x -6440.000000 y -570.0010000 ]
point [ x -6440.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -240.0000000 y -1129.999000 ]
point [ x -240.0000000 y -850.0000000 ]
point [ x -6720.000000 y -850.0000000 ]
point [ x -6720.000000 y -600.0000000 ]
point [ x -6720.000000 y -600.0000000 ]
point [ x -6720.000000 y -570.0010000 ]
point [ x -6720.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -250.0000000 y -1129.999000 ]
point [ x -250.0000000 y -860.0000000 ]
point [ x -7000.000000 y -860.0000000 ]
point [ x -7000.000000 y -600.0000000 ]
point [ x -7000.000000 y -600.0000000 ]
point [ x -7000.000000 y -570.0010000 ]
point [ x -7000.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -260.0000000 y -1129.999000 ]
point [ x -260.0000000 y -870.0000000 ]
point [ x -7280.000000 y -870.0000000 ]
point [ x -7280.000000 y -600.0000000 ]
point [ x -7280.000000 y -600.0000000 ]
point [ x -7280.000000 y -570.0010000 ]
point [ x -7280.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -270.0000000 y -1129.999000 ]
point [ x -270.0000000 y -880.0000000 ]
point [ x -7560.000000 y -880.0000000 ]
point [ x -7560.000000 y -600.0000000 ]
point [ x -7560.000000 y -600.0000000 ]
point [ x -7560.000000 y -570.0010000 ]
point [ x -7560.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -280.0000000 y -1129.999000 ]
point [ x -280.0000000 y -890.0000000 ]
point [ x -7840.000000 y -890.0000000 ]
point [ x -7840.000000 y -600.0000000 ]
point [ x -7840.000000 y -600.0000000 ]
point [ x -7840.000000 y -570.0010000 ]
point [ x -7840.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -290.0000000 y -1129.999000 ]
point [ x -290.0000000 y -900.0000000 ]
point [ x -8120.000000 y -900.0000000 ]
point [ x -8120.000000 y -600.0000000 ]
point [ x -8120.000000 y -600.0000000 ]
point [ x -8120.000000 y -570.0010000 ]
point [ x -8120.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -300.0000000 y -1129.999000 ]
point [ x -300.0000000 y -910.0000000 ]
point [ x -8400.000000 y -910.0000000 ]
point [ x -8400.000000 y -600.0000000 ]
point [ x -8400.000000 y -600.0000000 ]
point [ x -8400.000000 y -570.0010000 ]
point [ x -8400.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -310.0000000 y -1129.999000 ]
point [ x -310.0000000 y -920.0000000 ]
point [ x -8680.000000 y -920.0000000 ]
point [ x -8680.000000 y -600.0000000 ]
point [ x -8680.000000 y -600.0000000 ]
point [ x -8680.000000 y -570.0010000 ]
point [ x -8680.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 80
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -320.0000000 y -1129.999000 ]
point [ x -320.0000000 y -930.0000000 ]
point [ x -8960.000000 y -930.0000000 ]
point [ x -8960.000000 y -600.0000000 ]
point [ x -8960.000000 y -600.0000000 ]
point [ x -8960.000000 y -570.0010000 ]
point [ x -8960.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -330.0000000 y -1129.999000 ]
point [ x -330.0000000 y -940.0000000 ]
point [ x -9240.000000 y -940.0000000 ]
point [ x -9240.000000 y -600.0000000 ]
point [ x -9240.000000 y -600.0000000 ]
point [ x -9240.000000 y -570.0010000 ]
point [ x -9240.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -340.0000000 y -1129.999000 ]
point [ x -340.0000000 y -950.0000000 ]
point [ x -9520.000000 y -950.0000000 ]
point [ x -9520.000000 y -600.0000000 ]
point [ x -9520.000000 y -600.0000000 ]
point [ x -9520.000000 y -570.0010000 ]
point [ x -9520.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -350.0000000 y -1129.999000 ]
point [ x -350.0000000 y -960.0000000 ]
point [ x -9800.000000 y -960.0000000 ]
point [ x -9800.000000 y -600.0000000 ]
point [ x -9800.000000 y -600.0000000 ]
point [ x -9800.000000 y -570.0010000 ]
point [ x -9800.000000 y -555.0000000 ]
]
]
]
edge [
source 0
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -360.0000000 y -1129.999000 ]
point [ x -360.0000000 y -970.0000000 ]
point [ x -10080.00000 y -970.0000000 ]
point [ x -10080.00000 y -600.0000000 ]
point [ x -10080.00000 y -600.0000000 ]
point [ x -10080.00000 y -570.0010000 ]
point [ x -10080.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -370.0000000 y -1129.999000 ]
point [ x -370.0000000 y -980.0000000 ]
point [ x -10360.00000 y -980.0000000 ]
point [ x -10360.00000 y -600.0000000 ]
point [ x -10360.00000 y -600.0000000 ]
point [ x -10360.00000 y -570.0010000 ]
point [ x -10360.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 86
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -380.0000000 y -1129.999000 ]
point [ x -380.0000000 y -990.0000000 ]
point [ x -10640.00000 y -990.0000000 ]
point [ x -10640.00000 y -600.0000000 ]
point [ x -10640.00000 y -600.0000000 ]
point [ x -10640.00000 y -570.0010000 ]
point [ x -10640.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -390.0000000 y -1129.999000 ]
point [ x -390.0000000 y -1000.000000 ]
point [ x -10920.00000 y -1000.000000 ]
point [ x -10920.00000 y -600.0000000 ]
point [ x -10920.00000 y -600.0000000 ]
point [ x -10920.00000 y -570.0010000 ]
point [ x -10920.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -400.0000000 y -1129.999000 ]
point [ x -400.0000000 y -1010.000000 ]
point [ x -11200.00000 y -1010.000000 ]
point [ x -11200.00000 y -600.0000000 ]
point [ x -11200.00000 y -600.0000000 ]
point [ x -11200.00000 y -570.0010000 ]
point [ x -11200.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -410.0000000 y -1129.999000 ]
point [ x -410.0000000 y -1020.000000 ]
point [ x -11480.00000 y -1020.000000 ]
point [ x -11480.00000 y -600.0000000 ]
point [ x -11480.00000 y -600.0000000 ]
point [ x -11480.00000 y -570.0010000 ]
point [ x -11480.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 90
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -420.0000000 y -1129.999000 ]
point [ x -420.0000000 y -1030.000000 ]
point [ x -11760.00000 y -1030.000000 ]
point [ x -11760.00000 y -600.0000000 ]
point [ x -11760.00000 y -600.0000000 ]
point [ x -11760.00000 y -570.0010000 ]
point [ x -11760.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -430.0000000 y -1129.999000 ]
point [ x -430.0000000 y -1040.000000 ]
point [ x -12040.00000 y -1040.000000 ]
point [ x -12040.00000 y -600.0000000 ]
point [ x -12040.00000 y -600.0000000 ]
point [ x -12040.00000 y -570.0010000 ]
point [ x -12040.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -440.0000000 y -1129.999000 ]
point [ x -440.0000000 y -1050.000000 ]
point [ x -12320.00000 y -1050.000000 ]
point [ x -12320.00000 y -600.0000000 ]
point [ x -12320.00000 y -600.0000000 ]
point [ x -12320.00000 y -570.0010000 ]
point [ x -12320.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 93
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -450.0000000 y -1129.999000 ]
point [ x -450.0000000 y -1060.000000 ]
point [ x -12600.00000 y -1060.000000 ]
point [ x -12600.00000 y -600.0000000 ]
point [ x -12600.00000 y -600.0000000 ]
point [ x -12600.00000 y -570.0010000 ]
point [ x -12600.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -460.0000000 y -1129.999000 ]
point [ x -460.0000000 y -1070.000000 ]
point [ x -12880.00000 y -1070.000000 ]
point [ x -12880.00000 y -600.0000000 ]
point [ x -12880.00000 y -600.0000000 ]
point [ x -12880.00000 y -570.0010000 ]
point [ x -12880.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -470.0000000 y -1129.999000 ]
point [ x -470.0000000 y -1080.000000 ]
point [ x -13160.00000 y -1080.000000 ]
point [ x -13160.00000 y -600.0000000 ]
point [ x -13160.00000 y -600.0000000 ]
point [ x -13160.00000 y -570.0010000 ]
point [ x -13160.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -480.0000000 y -1129.999000 ]
point [ x -480.0000000 y -1090.000000 ]
point [ x -13440.00000 y -1090.000000 ]
point [ x -13440.00000 y -600.0000000 ]
point [ x -13440.00000 y -600.0000000 ]
point [ x -13440.00000 y -570.0010000 ]
point [ x -13440.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 97
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x -490.0000000 y -1129.999000 ]
point [ x -490.0000000 y -1100.000000 ]
point [ x -13720.00000 y -1100.000000 ]
point [ x -13720.00000 y -600.0000000 ]
point [ x -13720.00000 y -600.0000000 ]
point [ x -13720.00000 y -570.0010000 ]
point [ x -13720.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 98
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 480.0000000 y -1129.999000 ]
point [ x 480.0000000 y -1090.000000 ]
point [ x 13440.00000 y -1090.000000 ]
point [ x 13440.00000 y -600.0000000 ]
point [ x 13440.00000 y -600.0000000 ]
point [ x 13440.00000 y -570.0010000 ]
point [ x 13440.00000 y -555.0000000 ]
]
]
]
edge [
source 0
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1145.000000 ]
point [ x 490.0000000 y -1129.999000 ]
point [ x 490.0000000 y -1100.000000 ]
point [ x 13720.00000 y -1100.000000 ]
point [ x 13720.00000 y -600.0000000 ]
point [ x 13720.00000 y -600.0000000 ]
point [ x 13720.00000 y -570.0010000 ]
point [ x 13720.00000 y -555.0000000 ]
]
]
]
]
