Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 240.0000000
y -509.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2040.000000
y -471.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2040.000000
y -431.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -275.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 240.0000000
y -391.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 920.0000000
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
id 6
label "6"
graphics [
x -1680.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1600.000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1120.000000
y -349.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 920.0000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -880.0000000
y -311.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1000.000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -349.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2040.000000
y -391.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1000.000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1920.000000
y -349.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 920.0000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -480.0000000
y -311.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2520.000000
y -353.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -720.0000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2520.000000
y -313.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1760.000000
y -311.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -760.0000000
y -235.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 640.0000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1760.000000
y -271.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 720.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2320.000000
y -237.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -80.00000000
y -271.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -680.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2560.000000
y -275.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -560.0000000
y -231.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 32
label "32"
graphics [
x -1440.000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 360.0000000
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
id 34
label "34"
graphics [
x -2320.000000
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
id 35
label "35"
graphics [
x -480.0000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 120.0000000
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
id 37
label "37"
graphics [
x -2400.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 400.0000000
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
x -520.0000000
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
id 40
label "40"
graphics [
x 120.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -680.0000000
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
id 42
label "42"
graphics [
x -2040.000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -280.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1200.000000
y -311.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 760.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2600.000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 920.0000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 240.0000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1240.000000
y -273.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1200.000000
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
id 51
label "51"
graphics [
x -1000.000000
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
id 52
label "52"
graphics [
x -1360.000000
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
id 53
label "53"
graphics [
x 920.0000000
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
id 54
label "54"
graphics [
x -600.0000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2000.000000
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
id 56
label "56"
graphics [
x -720.0000000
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
id 57
label "57"
graphics [
x -2120.000000
y -235.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 440.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -400.0000000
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
id 60
label "60"
graphics [
x 440.0000000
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
id 61
label "61"
graphics [
x -1600.000000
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
id 62
label "62"
graphics [
x -1480.000000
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
id 63
label "63"
graphics [
x 80.00000000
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
id 64
label "64"
graphics [
x 480.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1080.000000
y -235.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 640.0000000
y -231.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1920.000000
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
id 68
label "68"
graphics [
x -1440.000000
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
id 69
label "69"
graphics [
x -960.0000000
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
id 70
label "70"
graphics [
x -2520.000000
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
id 71
label "71"
graphics [
x -1840.000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1640.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -920.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -600.0000000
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
id 75
label "75"
graphics [
x 200.0000000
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
id 76
label "76"
graphics [
x 0.000000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1160.000000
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
id 78
label "78"
graphics [
x -1640.000000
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
id 79
label "79"
graphics [
x -1120.000000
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
id 80
label "80"
graphics [
x 760.0000000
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
id 81
label "81"
graphics [
x -80.00000000
y -231.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1560.000000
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
id 83
label "83"
graphics [
x 840.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -920.0000000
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
id 85
label "85"
graphics [
x -120.0000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1760.000000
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
id 87
label "87"
graphics [
x -160.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2360.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2480.000000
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
id 90
label "90"
graphics [
x 720.0000000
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
id 91
label "91"
graphics [
x 240.0000000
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
id 92
label "92"
graphics [
x -2000.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 800.0000000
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
id 94
label "94"
graphics [
x 480.0000000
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
id 95
label "95"
graphics [
x -2600.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2000.000000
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
id 97
label "97"
graphics [
x -1720.000000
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
id 98
label "98"
graphics [
x -560.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 560.0000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 100
label "100"
graphics [
x -2440.000000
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
id 101
label "101"
graphics [
x -1240.000000
y -233.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 102
label "102"
graphics [
x 1040.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 103
label "103"
graphics [
x 1080.000000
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
id 104
label "104"
graphics [
x -2120.000000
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
id 105
label "105"
graphics [
x -560.0000000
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
id 106
label "106"
graphics [
x -2640.000000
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
id 107
label "107"
graphics [
x -2200.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 108
label "108"
graphics [
x -1240.000000
y -193.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 109
label "109"
graphics [
x -480.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 110
label "110"
graphics [
x -480.0000000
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
id 111
label "111"
graphics [
x -640.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 112
label "112"
graphics [
x 560.0000000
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
id 113
label "113"
graphics [
x 960.0000000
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
id 114
label "114"
graphics [
x -2400.000000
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
id 115
label "115"
graphics [
x -2120.000000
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
id 116
label "116"
graphics [
x -2560.000000
y -235.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 117
label "117"
graphics [
x -440.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 118
label "118"
graphics [
x -880.0000000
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
id 119
label "119"
graphics [
x -2640.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 120
label "120"
graphics [
x 320.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 121
label "121"
graphics [
x -2560.000000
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
id 122
label "122"
graphics [
x 520.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 123
label "123"
graphics [
x -1680.000000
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
id 124
label "124"
graphics [
x -1960.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 125
label "125"
graphics [
x 320.0000000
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
id 126
label "126"
graphics [
x -1080.000000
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
id 127
label "127"
graphics [
x -2480.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 128
label "128"
graphics [
x -840.0000000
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
id 129
label "129"
graphics [
x -2640.000000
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
id 130
label "130"
graphics [
x 600.0000000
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
id 131
label "131"
graphics [
x 1040.000000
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
id 132
label "132"
graphics [
x -1880.000000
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
id 133
label "133"
graphics [
x -2440.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 134
label "134"
graphics [
x 1080.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 135
label "135"
graphics [
x -800.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 136
label "136"
graphics [
x -1960.000000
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
id 137
label "137"
graphics [
x -2480.000000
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
id 138
label "138"
graphics [
x -2320.000000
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
id 139
label "139"
graphics [
x -1480.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 140
label "140"
graphics [
x 680.0000000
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
id 141
label "141"
graphics [
x 1080.000000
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
id 142
label "142"
graphics [
x -1320.000000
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
id 143
label "143"
graphics [
x -2040.000000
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
id 144
label "144"
graphics [
x 880.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 145
label "145"
graphics [
x -760.0000000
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
id 146
label "146"
graphics [
x 120.0000000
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
id 147
label "147"
graphics [
x 200.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 148
label "148"
graphics [
x 1000.000000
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
id 149
label "149"
graphics [
x -200.0000000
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
id 150
label "150"
graphics [
x -2160.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 151
label "151"
graphics [
x -1760.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 152
label "152"
graphics [
x 40.00000000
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
id 153
label "153"
graphics [
x -1520.000000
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
id 154
label "154"
graphics [
x -760.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 155
label "155"
graphics [
x -1280.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 156
label "156"
graphics [
x -1280.000000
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
id 157
label "157"
graphics [
x -2560.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 158
label "158"
graphics [
x -2560.000000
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
id 159
label "159"
graphics [
x -520.0000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 160
label "160"
graphics [
x -440.0000000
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
id 161
label "161"
graphics [
x -1840.000000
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
id 162
label "162"
graphics [
x -1800.000000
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
id 163
label "163"
graphics [
x -1480.000000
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
id 164
label "164"
graphics [
x -1880.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 165
label "165"
graphics [
x -1040.000000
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
id 166
label "166"
graphics [
x -800.0000000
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
id 167
label "167"
graphics [
x 280.0000000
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
id 168
label "168"
graphics [
x -1240.000000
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
id 169
label "169"
graphics [
x -360.0000000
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
id 170
label "170"
graphics [
x -320.0000000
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
id 171
label "171"
graphics [
x -120.0000000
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
id 172
label "172"
graphics [
x 840.0000000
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
id 173
label "173"
graphics [
x -40.00000000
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
id 174
label "174"
graphics [
x -280.0000000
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
id 175
label "175"
graphics [
x -2080.000000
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
id 176
label "176"
graphics [
x -640.0000000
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
id 177
label "177"
graphics [
x -2200.000000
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
id 178
label "178"
graphics [
x -160.0000000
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
id 179
label "179"
graphics [
x -1040.000000
y -155.0000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 180
label "180"
graphics [
x -1760.000000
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
id 181
label "181"
graphics [
x 520.0000000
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
id 182
label "182"
graphics [
x -1040.000000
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
id 183
label "183"
graphics [
x -2280.000000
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
id 184
label "184"
graphics [
x -2360.000000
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
id 185
label "185"
graphics [
x -2600.000000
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
id 186
label "186"
graphics [
x 1120.000000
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
id 187
label "187"
graphics [
x -2440.000000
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
id 188
label "188"
graphics [
x 640.0000000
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
id 189
label "189"
graphics [
x 160.0000000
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
id 190
label "190"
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
id 191
label "191"
graphics [
x -80.00000000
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
id 192
label "192"
graphics [
x -240.0000000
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
id 193
label "193"
graphics [
x 880.0000000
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
id 194
label "194"
graphics [
x -2160.000000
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
id 195
label "195"
graphics [
x -760.0000000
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
id 196
label "196"
graphics [
x 200.0000000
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
id 197
label "197"
graphics [
x -1880.000000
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
id 198
label "198"
graphics [
x -2240.000000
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
id 199
label "199"
graphics [
x -520.0000000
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 234.0000000 y -493.9990000 ]
point [ x 234.0000000 y -490.0000000 ]
point [ x -2040.000000 y -490.0000000 ]
point [ x -2040.000000 y -490.0000000 ]
point [ x -2040.000000 y -490.0000000 ]
point [ x -2040.000000 y -486.0010000 ]
point [ x -2040.000000 y -471.0000000 ]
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
point [ x -2040.000000 y -471.0000000 ]
point [ x -2040.000000 y -455.9990000 ]
point [ x -2040.000000 y -452.0000000 ]
point [ x -2040.000000 y -452.0000000 ]
point [ x -2040.000000 y -450.0000000 ]
point [ x -2040.000000 y -450.0000000 ]
point [ x -2040.000000 y -446.0010000 ]
point [ x -2040.000000 y -431.0000000 ]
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 238.0000000 y -493.9990000 ]
point [ x 238.0000000 y -486.0000000 ]
point [ x -1400.000000 y -486.0000000 ]
point [ x -1400.000000 y -294.0000000 ]
point [ x -1400.000000 y -294.0000000 ]
point [ x -1400.000000 y -290.0010000 ]
point [ x -1400.000000 y -275.0000000 ]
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 240.0000000 y -493.9990000 ]
point [ x 240.0000000 y -490.0000000 ]
point [ x 240.0000000 y -490.0000000 ]
point [ x 240.0000000 y -410.0000000 ]
point [ x 240.0000000 y -410.0000000 ]
point [ x 240.0000000 y -406.0010000 ]
point [ x 240.0000000 y -391.0000000 ]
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 242.0000000 y -493.9990000 ]
point [ x 242.0000000 y -488.0000000 ]
point [ x 920.0000000 y -488.0000000 ]
point [ x 920.0000000 y -334.0000000 ]
point [ x 920.0000000 y -334.0000000 ]
point [ x 920.0000000 y -330.0010000 ]
point [ x 920.0000000 y -315.0000000 ]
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
point [ x -1400.000000 y -275.0000000 ]
point [ x -1406.000000 y -259.9990000 ]
point [ x -1406.000000 y -256.0000000 ]
point [ x -1680.000000 y -256.0000000 ]
point [ x -1680.000000 y -174.0000000 ]
point [ x -1680.000000 y -174.0000000 ]
point [ x -1680.000000 y -170.0010000 ]
point [ x -1680.000000 y -155.0000000 ]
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
point [ x -1400.000000 y -275.0000000 ]
point [ x -1404.000000 y -259.9990000 ]
point [ x -1404.000000 y -254.0000000 ]
point [ x -1600.000000 y -254.0000000 ]
point [ x -1600.000000 y -212.0000000 ]
point [ x -1600.000000 y -212.0000000 ]
point [ x -1600.000000 y -208.0010000 ]
point [ x -1600.000000 y -193.0000000 ]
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
point [ x 240.0000000 y -391.0000000 ]
point [ x 232.0000000 y -375.9990000 ]
point [ x 232.0000000 y -372.0000000 ]
point [ x -1120.000000 y -372.0000000 ]
point [ x -1120.000000 y -368.0000000 ]
point [ x -1120.000000 y -368.0000000 ]
point [ x -1120.000000 y -364.0010000 ]
point [ x -1120.000000 y -349.0000000 ]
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
point [ x 920.0000000 y -315.0000000 ]
point [ x 920.0000000 y -299.9990000 ]
point [ x 920.0000000 y -296.0000000 ]
point [ x 920.0000000 y -296.0000000 ]
point [ x 920.0000000 y -292.0000000 ]
point [ x 920.0000000 y -292.0000000 ]
point [ x 920.0000000 y -288.0010000 ]
point [ x 920.0000000 y -273.0000000 ]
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
point [ x 240.0000000 y -391.0000000 ]
point [ x 234.0000000 y -375.9990000 ]
point [ x 234.0000000 y -370.0000000 ]
point [ x -880.0000000 y -370.0000000 ]
point [ x -880.0000000 y -330.0000000 ]
point [ x -880.0000000 y -330.0000000 ]
point [ x -880.0000000 y -326.0010000 ]
point [ x -880.0000000 y -311.0000000 ]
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
point [ x -880.0000000 y -311.0000000 ]
point [ x -884.0000000 y -295.9990000 ]
point [ x -884.0000000 y -292.0000000 ]
point [ x -1000.000000 y -292.0000000 ]
point [ x -1000.000000 y -292.0000000 ]
point [ x -1000.000000 y -292.0000000 ]
point [ x -1000.000000 y -288.0010000 ]
point [ x -1000.000000 y -273.0000000 ]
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
point [ x 240.0000000 y -391.0000000 ]
point [ x 236.0000000 y -375.9990000 ]
point [ x 236.0000000 y -368.0000000 ]
point [ x 0.000000000 y -368.0000000 ]
point [ x 0.000000000 y -368.0000000 ]
point [ x 0.000000000 y -368.0000000 ]
point [ x 0.000000000 y -364.0010000 ]
point [ x 0.000000000 y -349.0000000 ]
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
point [ x -2040.000000 y -431.0000000 ]
point [ x -2040.000000 y -415.9990000 ]
point [ x -2040.000000 y -412.0000000 ]
point [ x -2040.000000 y -412.0000000 ]
point [ x -2040.000000 y -410.0000000 ]
point [ x -2040.000000 y -410.0000000 ]
point [ x -2040.000000 y -406.0010000 ]
point [ x -2040.000000 y -391.0000000 ]
]
]
]
edge [
source 11
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1000.000000 y -273.0000000 ]
point [ x -1000.000000 y -257.9990000 ]
point [ x -1000.000000 y -254.0000000 ]
point [ x -1000.000000 y -254.0000000 ]
point [ x -1000.000000 y -252.0000000 ]
point [ x -1000.000000 y -252.0000000 ]
point [ x -1000.000000 y -248.0010000 ]
point [ x -1000.000000 y -233.0000000 ]
]
]
]
edge [
source 13
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -391.0000000 ]
point [ x -2038.000000 y -375.9990000 ]
point [ x -2038.000000 y -372.0000000 ]
point [ x -1920.000000 y -372.0000000 ]
point [ x -1920.000000 y -368.0000000 ]
point [ x -1920.000000 y -368.0000000 ]
point [ x -1920.000000 y -364.0010000 ]
point [ x -1920.000000 y -349.0000000 ]
]
]
]
edge [
source 9
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -273.0000000 ]
point [ x 920.0000000 y -257.9990000 ]
point [ x 920.0000000 y -254.0000000 ]
point [ x 920.0000000 y -254.0000000 ]
point [ x 920.0000000 y -252.0000000 ]
point [ x 920.0000000 y -252.0000000 ]
point [ x 920.0000000 y -248.0010000 ]
point [ x 920.0000000 y -233.0000000 ]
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
point [ x 0.000000000 y -349.0000000 ]
point [ x -4.000000000 y -333.9990000 ]
point [ x -4.000000000 y -330.0000000 ]
point [ x -480.0000000 y -330.0000000 ]
point [ x -480.0000000 y -330.0000000 ]
point [ x -480.0000000 y -330.0000000 ]
point [ x -480.0000000 y -326.0010000 ]
point [ x -480.0000000 y -311.0000000 ]
]
]
]
edge [
source 13
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -391.0000000 ]
point [ x -2044.000000 y -375.9990000 ]
point [ x -2044.000000 y -372.0000000 ]
point [ x -2520.000000 y -372.0000000 ]
point [ x -2520.000000 y -372.0000000 ]
point [ x -2520.000000 y -372.0000000 ]
point [ x -2520.000000 y -368.0010000 ]
point [ x -2520.000000 y -353.0000000 ]
]
]
]
edge [
source 17
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -486.0000000 y -295.9990000 ]
point [ x -486.0000000 y -292.0000000 ]
point [ x -720.0000000 y -292.0000000 ]
point [ x -720.0000000 y -292.0000000 ]
point [ x -720.0000000 y -292.0000000 ]
point [ x -720.0000000 y -288.0010000 ]
point [ x -720.0000000 y -273.0000000 ]
]
]
]
edge [
source 18
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2520.000000 y -353.0000000 ]
point [ x -2520.000000 y -337.9990000 ]
point [ x -2520.000000 y -334.0000000 ]
point [ x -2520.000000 y -334.0000000 ]
point [ x -2520.000000 y -332.0000000 ]
point [ x -2520.000000 y -332.0000000 ]
point [ x -2520.000000 y -328.0010000 ]
point [ x -2520.000000 y -313.0000000 ]
]
]
]
edge [
source 15
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1920.000000 y -349.0000000 ]
point [ x -1918.000000 y -333.9990000 ]
point [ x -1918.000000 y -330.0000000 ]
point [ x -1760.000000 y -330.0000000 ]
point [ x -1760.000000 y -330.0000000 ]
point [ x -1760.000000 y -330.0000000 ]
point [ x -1760.000000 y -326.0010000 ]
point [ x -1760.000000 y -311.0000000 ]
]
]
]
edge [
source 19
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -720.0000000 y -273.0000000 ]
point [ x -722.0000000 y -257.9990000 ]
point [ x -722.0000000 y -254.0000000 ]
point [ x -760.0000000 y -254.0000000 ]
point [ x -760.0000000 y -254.0000000 ]
point [ x -760.0000000 y -254.0000000 ]
point [ x -760.0000000 y -250.0010000 ]
point [ x -760.0000000 y -235.0000000 ]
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
point [ x 920.0000000 y -315.0000000 ]
point [ x 916.0000000 y -299.9990000 ]
point [ x 916.0000000 y -296.0000000 ]
point [ x 640.0000000 y -296.0000000 ]
point [ x 640.0000000 y -292.0000000 ]
point [ x 640.0000000 y -292.0000000 ]
point [ x 640.0000000 y -288.0010000 ]
point [ x 640.0000000 y -273.0000000 ]
]
]
]
edge [
source 21
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -311.0000000 ]
point [ x -1760.000000 y -295.9990000 ]
point [ x -1760.000000 y -292.0000000 ]
point [ x -1760.000000 y -292.0000000 ]
point [ x -1760.000000 y -290.0000000 ]
point [ x -1760.000000 y -290.0000000 ]
point [ x -1760.000000 y -286.0010000 ]
point [ x -1760.000000 y -271.0000000 ]
]
]
]
edge [
source 5
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -315.0000000 ]
point [ x 918.0000000 y -299.9990000 ]
point [ x 918.0000000 y -294.0000000 ]
point [ x 720.0000000 y -294.0000000 ]
point [ x 720.0000000 y -174.0000000 ]
point [ x 720.0000000 y -174.0000000 ]
point [ x 720.0000000 y -170.0010000 ]
point [ x 720.0000000 y -155.0000000 ]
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
point [ x -2040.000000 y -391.0000000 ]
point [ x -2042.000000 y -375.9990000 ]
point [ x -2042.000000 y -370.0000000 ]
point [ x -2320.000000 y -370.0000000 ]
point [ x -2320.000000 y -256.0000000 ]
point [ x -2320.000000 y -256.0000000 ]
point [ x -2320.000000 y -252.0010000 ]
point [ x -2320.000000 y -237.0000000 ]
]
]
]
edge [
source 12
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -349.0000000 ]
point [ x -2.000000000 y -333.9990000 ]
point [ x -2.000000000 y -328.0000000 ]
point [ x -80.00000000 y -328.0000000 ]
point [ x -80.00000000 y -290.0000000 ]
point [ x -80.00000000 y -290.0000000 ]
point [ x -80.00000000 y -286.0010000 ]
point [ x -80.00000000 y -271.0000000 ]
]
]
]
edge [
source 17
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -484.0000000 y -295.9990000 ]
point [ x -484.0000000 y -290.0000000 ]
point [ x -680.0000000 y -290.0000000 ]
point [ x -680.0000000 y -174.0000000 ]
point [ x -680.0000000 y -174.0000000 ]
point [ x -680.0000000 y -170.0010000 ]
point [ x -680.0000000 y -155.0000000 ]
]
]
]
edge [
source 20
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2520.000000 y -313.0000000 ]
point [ x -2522.000000 y -297.9990000 ]
point [ x -2522.000000 y -294.0000000 ]
point [ x -2560.000000 y -294.0000000 ]
point [ x -2560.000000 y -294.0000000 ]
point [ x -2560.000000 y -294.0000000 ]
point [ x -2560.000000 y -290.0010000 ]
point [ x -2560.000000 y -275.0000000 ]
]
]
]
edge [
source 17
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -482.0000000 y -295.9990000 ]
point [ x -482.0000000 y -288.0000000 ]
point [ x -560.0000000 y -288.0000000 ]
point [ x -560.0000000 y -250.0000000 ]
point [ x -560.0000000 y -250.0000000 ]
point [ x -560.0000000 y -246.0010000 ]
point [ x -560.0000000 y -231.0000000 ]
]
]
]
edge [
source 3
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -275.0000000 ]
point [ x -1400.000000 y -259.9990000 ]
point [ x -1400.000000 y -256.0000000 ]
point [ x -1400.000000 y -256.0000000 ]
point [ x -1400.000000 y -134.0000000 ]
point [ x -1400.000000 y -134.0000000 ]
point [ x -1400.000000 y -130.0010000 ]
point [ x -1400.000000 y -115.0000000 ]
]
]
]
edge [
source 3
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -275.0000000 ]
point [ x -1402.000000 y -259.9990000 ]
point [ x -1402.000000 y -252.0000000 ]
point [ x -1440.000000 y -252.0000000 ]
point [ x -1440.000000 y -252.0000000 ]
point [ x -1440.000000 y -252.0000000 ]
point [ x -1440.000000 y -248.0010000 ]
point [ x -1440.000000 y -233.0000000 ]
]
]
]
edge [
source 4
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -391.0000000 ]
point [ x 244.0000000 y -375.9990000 ]
point [ x 244.0000000 y -370.0000000 ]
point [ x 360.0000000 y -370.0000000 ]
point [ x 360.0000000 y -134.0000000 ]
point [ x 360.0000000 y -134.0000000 ]
point [ x 360.0000000 y -130.0010000 ]
point [ x 360.0000000 y -115.0000000 ]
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
point [ x -2320.000000 y -237.0000000 ]
point [ x -2320.000000 y -221.9990000 ]
point [ x -2320.000000 y -218.0000000 ]
point [ x -2320.000000 y -218.0000000 ]
point [ x -2320.000000 y -214.0000000 ]
point [ x -2320.000000 y -214.0000000 ]
point [ x -2320.000000 y -210.0010000 ]
point [ x -2320.000000 y -195.0000000 ]
]
]
]
edge [
source 17
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -480.0000000 y -295.9990000 ]
point [ x -480.0000000 y -292.0000000 ]
point [ x -480.0000000 y -292.0000000 ]
point [ x -480.0000000 y -252.0000000 ]
point [ x -480.0000000 y -252.0000000 ]
point [ x -480.0000000 y -248.0010000 ]
point [ x -480.0000000 y -233.0000000 ]
]
]
]
edge [
source 4
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -391.0000000 ]
point [ x 238.0000000 y -375.9990000 ]
point [ x 238.0000000 y -366.0000000 ]
point [ x 120.0000000 y -366.0000000 ]
point [ x 120.0000000 y -214.0000000 ]
point [ x 120.0000000 y -214.0000000 ]
point [ x 120.0000000 y -210.0010000 ]
point [ x 120.0000000 y -195.0000000 ]
]
]
]
edge [
source 34
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -195.0000000 ]
point [ x -2324.000000 y -179.9990000 ]
point [ x -2324.000000 y -176.0000000 ]
point [ x -2400.000000 y -176.0000000 ]
point [ x -2400.000000 y -174.0000000 ]
point [ x -2400.000000 y -174.0000000 ]
point [ x -2400.000000 y -170.0010000 ]
point [ x -2400.000000 y -155.0000000 ]
]
]
]
edge [
source 4
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -391.0000000 ]
point [ x 246.0000000 y -375.9990000 ]
point [ x 246.0000000 y -372.0000000 ]
point [ x 400.0000000 y -372.0000000 ]
point [ x 400.0000000 y -134.0000000 ]
point [ x 400.0000000 y -134.0000000 ]
point [ x 400.0000000 y -130.0010000 ]
point [ x 400.0000000 y -115.0000000 ]
]
]
]
edge [
source 35
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -233.0000000 ]
point [ x -482.0000000 y -217.9990000 ]
point [ x -482.0000000 y -214.0000000 ]
point [ x -520.0000000 y -214.0000000 ]
point [ x -520.0000000 y -214.0000000 ]
point [ x -520.0000000 y -214.0000000 ]
point [ x -520.0000000 y -210.0010000 ]
point [ x -520.0000000 y -195.0000000 ]
]
]
]
edge [
source 36
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 120.0000000 y -195.0000000 ]
point [ x 120.0000000 y -179.9990000 ]
point [ x 120.0000000 y -176.0000000 ]
point [ x 120.0000000 y -176.0000000 ]
point [ x 120.0000000 y -174.0000000 ]
point [ x 120.0000000 y -174.0000000 ]
point [ x 120.0000000 y -170.0010000 ]
point [ x 120.0000000 y -155.0000000 ]
]
]
]
edge [
source 28
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -680.0000000 y -155.0000000 ]
point [ x -680.0000000 y -139.9990000 ]
point [ x -680.0000000 y -136.0000000 ]
point [ x -680.0000000 y -136.0000000 ]
point [ x -680.0000000 y -134.0000000 ]
point [ x -680.0000000 y -134.0000000 ]
point [ x -680.0000000 y -130.0010000 ]
point [ x -680.0000000 y -115.0000000 ]
]
]
]
edge [
source 13
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -391.0000000 ]
point [ x -2040.000000 y -375.9990000 ]
point [ x -2040.000000 y -372.0000000 ]
point [ x -2040.000000 y -372.0000000 ]
point [ x -2040.000000 y -292.0000000 ]
point [ x -2040.000000 y -292.0000000 ]
point [ x -2040.000000 y -288.0010000 ]
point [ x -2040.000000 y -273.0000000 ]
]
]
]
edge [
source 27
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -80.00000000 y -271.0000000 ]
point [ x -82.00000000 y -255.9990000 ]
point [ x -82.00000000 y -252.0000000 ]
point [ x -280.0000000 y -252.0000000 ]
point [ x -280.0000000 y -174.0000000 ]
point [ x -280.0000000 y -174.0000000 ]
point [ x -280.0000000 y -170.0010000 ]
point [ x -280.0000000 y -155.0000000 ]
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
point [ x -1120.000000 y -349.0000000 ]
point [ x -1124.000000 y -333.9990000 ]
point [ x -1124.000000 y -330.0000000 ]
point [ x -1200.000000 y -330.0000000 ]
point [ x -1200.000000 y -330.0000000 ]
point [ x -1200.000000 y -330.0000000 ]
point [ x -1200.000000 y -326.0010000 ]
point [ x -1200.000000 y -311.0000000 ]
]
]
]
edge [
source 9
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -273.0000000 ]
point [ x 918.0000000 y -257.9990000 ]
point [ x 918.0000000 y -254.0000000 ]
point [ x 760.0000000 y -254.0000000 ]
point [ x 760.0000000 y -174.0000000 ]
point [ x 760.0000000 y -174.0000000 ]
point [ x 760.0000000 y -170.0010000 ]
point [ x 760.0000000 y -155.0000000 ]
]
]
]
edge [
source 2
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -431.0000000 ]
point [ x -2042.000000 y -415.9990000 ]
point [ x -2042.000000 y -412.0000000 ]
point [ x -2600.000000 y -412.0000000 ]
point [ x -2600.000000 y -252.0000000 ]
point [ x -2600.000000 y -252.0000000 ]
point [ x -2600.000000 y -248.0010000 ]
point [ x -2600.000000 y -233.0000000 ]
]
]
]
edge [
source 16
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -233.0000000 ]
point [ x 920.0000000 y -217.9990000 ]
point [ x 920.0000000 y -214.0000000 ]
point [ x 920.0000000 y -214.0000000 ]
point [ x 920.0000000 y -212.0000000 ]
point [ x 920.0000000 y -212.0000000 ]
point [ x 920.0000000 y -208.0010000 ]
point [ x 920.0000000 y -193.0000000 ]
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
point [ x 240.0000000 y -391.0000000 ]
point [ x 240.0000000 y -375.9990000 ]
point [ x 240.0000000 y -372.0000000 ]
point [ x 240.0000000 y -372.0000000 ]
point [ x 240.0000000 y -252.0000000 ]
point [ x 240.0000000 y -252.0000000 ]
point [ x 240.0000000 y -248.0010000 ]
point [ x 240.0000000 y -233.0000000 ]
]
]
]
edge [
source 44
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1200.000000 y -311.0000000 ]
point [ x -1202.000000 y -295.9990000 ]
point [ x -1202.000000 y -292.0000000 ]
point [ x -1240.000000 y -292.0000000 ]
point [ x -1240.000000 y -292.0000000 ]
point [ x -1240.000000 y -292.0000000 ]
point [ x -1240.000000 y -288.0010000 ]
point [ x -1240.000000 y -273.0000000 ]
]
]
]
edge [
source 44
target 50
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1200.000000 y -311.0000000 ]
point [ x -1200.000000 y -295.9990000 ]
point [ x -1200.000000 y -292.0000000 ]
point [ x -1200.000000 y -292.0000000 ]
point [ x -1200.000000 y -134.0000000 ]
point [ x -1200.000000 y -134.0000000 ]
point [ x -1200.000000 y -130.0010000 ]
point [ x -1200.000000 y -115.0000000 ]
]
]
]
edge [
source 14
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1000.000000 y -233.0000000 ]
point [ x -1000.000000 y -217.9990000 ]
point [ x -1000.000000 y -214.0000000 ]
point [ x -1000.000000 y -214.0000000 ]
point [ x -1000.000000 y -134.0000000 ]
point [ x -1000.000000 y -134.0000000 ]
point [ x -1000.000000 y -130.0010000 ]
point [ x -1000.000000 y -115.0000000 ]
]
]
]
edge [
source 3
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -275.0000000 ]
point [ x -1398.000000 y -259.9990000 ]
point [ x -1398.000000 y -254.0000000 ]
point [ x -1360.000000 y -254.0000000 ]
point [ x -1360.000000 y -134.0000000 ]
point [ x -1360.000000 y -134.0000000 ]
point [ x -1360.000000 y -130.0010000 ]
point [ x -1360.000000 y -115.0000000 ]
]
]
]
edge [
source 47
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -193.0000000 ]
point [ x 920.0000000 y -177.9990000 ]
point [ x 920.0000000 y -174.0000000 ]
point [ x 920.0000000 y -174.0000000 ]
point [ x 920.0000000 y -134.0000000 ]
point [ x 920.0000000 y -134.0000000 ]
point [ x 920.0000000 y -130.0010000 ]
point [ x 920.0000000 y -115.0000000 ]
]
]
]
edge [
source 30
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -560.0000000 y -231.0000000 ]
point [ x -562.0000000 y -215.9990000 ]
point [ x -562.0000000 y -212.0000000 ]
point [ x -600.0000000 y -212.0000000 ]
point [ x -600.0000000 y -212.0000000 ]
point [ x -600.0000000 y -212.0000000 ]
point [ x -600.0000000 y -208.0010000 ]
point [ x -600.0000000 y -193.0000000 ]
]
]
]
edge [
source 15
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1920.000000 y -349.0000000 ]
point [ x -1924.000000 y -333.9990000 ]
point [ x -1924.000000 y -330.0000000 ]
point [ x -2000.000000 y -330.0000000 ]
point [ x -2000.000000 y -214.0000000 ]
point [ x -2000.000000 y -214.0000000 ]
point [ x -2000.000000 y -210.0010000 ]
point [ x -2000.000000 y -195.0000000 ]
]
]
]
edge [
source 19
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -720.0000000 y -273.0000000 ]
point [ x -720.0000000 y -257.9990000 ]
point [ x -720.0000000 y -254.0000000 ]
point [ x -720.0000000 y -254.0000000 ]
point [ x -720.0000000 y -134.0000000 ]
point [ x -720.0000000 y -134.0000000 ]
point [ x -720.0000000 y -130.0010000 ]
point [ x -720.0000000 y -115.0000000 ]
]
]
]
edge [
source 42
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -273.0000000 ]
point [ x -2042.000000 y -257.9990000 ]
point [ x -2042.000000 y -254.0000000 ]
point [ x -2120.000000 y -254.0000000 ]
point [ x -2120.000000 y -254.0000000 ]
point [ x -2120.000000 y -254.0000000 ]
point [ x -2120.000000 y -250.0010000 ]
point [ x -2120.000000 y -235.0000000 ]
]
]
]
edge [
source 23
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -273.0000000 ]
point [ x 636.0000000 y -257.9990000 ]
point [ x 636.0000000 y -254.0000000 ]
point [ x 440.0000000 y -254.0000000 ]
point [ x 440.0000000 y -174.0000000 ]
point [ x 440.0000000 y -174.0000000 ]
point [ x 440.0000000 y -170.0010000 ]
point [ x 440.0000000 y -155.0000000 ]
]
]
]
edge [
source 17
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -476.0000000 y -295.9990000 ]
point [ x -476.0000000 y -290.0000000 ]
point [ x -400.0000000 y -290.0000000 ]
point [ x -400.0000000 y -134.0000000 ]
point [ x -400.0000000 y -134.0000000 ]
point [ x -400.0000000 y -130.0010000 ]
point [ x -400.0000000 y -115.0000000 ]
]
]
]
edge [
source 58
target 60
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 440.0000000 y -155.0000000 ]
point [ x 440.0000000 y -139.9990000 ]
point [ x 440.0000000 y -136.0000000 ]
point [ x 440.0000000 y -136.0000000 ]
point [ x 440.0000000 y -134.0000000 ]
point [ x 440.0000000 y -134.0000000 ]
point [ x 440.0000000 y -130.0010000 ]
point [ x 440.0000000 y -115.0000000 ]
]
]
]
edge [
source 7
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1600.000000 y -193.0000000 ]
point [ x -1600.000000 y -177.9990000 ]
point [ x -1600.000000 y -174.0000000 ]
point [ x -1600.000000 y -174.0000000 ]
point [ x -1600.000000 y -134.0000000 ]
point [ x -1600.000000 y -134.0000000 ]
point [ x -1600.000000 y -130.0010000 ]
point [ x -1600.000000 y -115.0000000 ]
]
]
]
edge [
source 32
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1440.000000 y -233.0000000 ]
point [ x -1442.000000 y -217.9990000 ]
point [ x -1442.000000 y -214.0000000 ]
point [ x -1480.000000 y -214.0000000 ]
point [ x -1480.000000 y -214.0000000 ]
point [ x -1480.000000 y -214.0000000 ]
point [ x -1480.000000 y -210.0010000 ]
point [ x -1480.000000 y -195.0000000 ]
]
]
]
edge [
source 40
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 120.0000000 y -155.0000000 ]
point [ x 118.0000000 y -139.9990000 ]
point [ x 118.0000000 y -136.0000000 ]
point [ x 80.00000000 y -136.0000000 ]
point [ x 80.00000000 y -134.0000000 ]
point [ x 80.00000000 y -134.0000000 ]
point [ x 80.00000000 y -130.0010000 ]
point [ x 80.00000000 y -115.0000000 ]
]
]
]
edge [
source 23
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -273.0000000 ]
point [ x 638.0000000 y -257.9990000 ]
point [ x 638.0000000 y -252.0000000 ]
point [ x 480.0000000 y -252.0000000 ]
point [ x 480.0000000 y -174.0000000 ]
point [ x 480.0000000 y -174.0000000 ]
point [ x 480.0000000 y -170.0010000 ]
point [ x 480.0000000 y -155.0000000 ]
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 244.0000000 y -493.9990000 ]
point [ x 244.0000000 y -490.0000000 ]
point [ x 1080.000000 y -490.0000000 ]
point [ x 1080.000000 y -254.0000000 ]
point [ x 1080.000000 y -254.0000000 ]
point [ x 1080.000000 y -250.0010000 ]
point [ x 1080.000000 y -235.0000000 ]
]
]
]
edge [
source 23
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -273.0000000 ]
point [ x 640.0000000 y -257.9990000 ]
point [ x 640.0000000 y -254.0000000 ]
point [ x 640.0000000 y -254.0000000 ]
point [ x 640.0000000 y -250.0000000 ]
point [ x 640.0000000 y -250.0000000 ]
point [ x 640.0000000 y -246.0010000 ]
point [ x 640.0000000 y -231.0000000 ]
]
]
]
edge [
source 15
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1920.000000 y -349.0000000 ]
point [ x -1920.000000 y -333.9990000 ]
point [ x -1920.000000 y -330.0000000 ]
point [ x -1920.000000 y -330.0000000 ]
point [ x -1920.000000 y -134.0000000 ]
point [ x -1920.000000 y -134.0000000 ]
point [ x -1920.000000 y -130.0010000 ]
point [ x -1920.000000 y -115.0000000 ]
]
]
]
edge [
source 32
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1440.000000 y -233.0000000 ]
point [ x -1440.000000 y -217.9990000 ]
point [ x -1440.000000 y -214.0000000 ]
point [ x -1440.000000 y -214.0000000 ]
point [ x -1440.000000 y -134.0000000 ]
point [ x -1440.000000 y -134.0000000 ]
point [ x -1440.000000 y -130.0010000 ]
point [ x -1440.000000 y -115.0000000 ]
]
]
]
edge [
source 14
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1000.000000 y -233.0000000 ]
point [ x -998.0000000 y -217.9990000 ]
point [ x -998.0000000 y -214.0000000 ]
point [ x -960.0000000 y -214.0000000 ]
point [ x -960.0000000 y -134.0000000 ]
point [ x -960.0000000 y -134.0000000 ]
point [ x -960.0000000 y -130.0010000 ]
point [ x -960.0000000 y -115.0000000 ]
]
]
]
edge [
source 20
target 70
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2520.000000 y -313.0000000 ]
point [ x -2520.000000 y -297.9990000 ]
point [ x -2520.000000 y -294.0000000 ]
point [ x -2520.000000 y -294.0000000 ]
point [ x -2520.000000 y -134.0000000 ]
point [ x -2520.000000 y -134.0000000 ]
point [ x -2520.000000 y -130.0010000 ]
point [ x -2520.000000 y -115.0000000 ]
]
]
]
edge [
source 24
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -271.0000000 ]
point [ x -1762.000000 y -255.9990000 ]
point [ x -1762.000000 y -252.0000000 ]
point [ x -1840.000000 y -252.0000000 ]
point [ x -1840.000000 y -252.0000000 ]
point [ x -1840.000000 y -252.0000000 ]
point [ x -1840.000000 y -248.0010000 ]
point [ x -1840.000000 y -233.0000000 ]
]
]
]
edge [
source 7
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1600.000000 y -193.0000000 ]
point [ x -1602.000000 y -177.9990000 ]
point [ x -1602.000000 y -174.0000000 ]
point [ x -1640.000000 y -174.0000000 ]
point [ x -1640.000000 y -174.0000000 ]
point [ x -1640.000000 y -174.0000000 ]
point [ x -1640.000000 y -170.0010000 ]
point [ x -1640.000000 y -155.0000000 ]
]
]
]
edge [
source 10
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -880.0000000 y -311.0000000 ]
point [ x -882.0000000 y -295.9990000 ]
point [ x -882.0000000 y -290.0000000 ]
point [ x -920.0000000 y -290.0000000 ]
point [ x -920.0000000 y -174.0000000 ]
point [ x -920.0000000 y -174.0000000 ]
point [ x -920.0000000 y -170.0010000 ]
point [ x -920.0000000 y -155.0000000 ]
]
]
]
edge [
source 54
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -600.0000000 y -193.0000000 ]
point [ x -600.0000000 y -177.9990000 ]
point [ x -600.0000000 y -174.0000000 ]
point [ x -600.0000000 y -174.0000000 ]
point [ x -600.0000000 y -134.0000000 ]
point [ x -600.0000000 y -134.0000000 ]
point [ x -600.0000000 y -130.0010000 ]
point [ x -600.0000000 y -115.0000000 ]
]
]
]
edge [
source 48
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -233.0000000 ]
point [ x 238.0000000 y -217.9990000 ]
point [ x 238.0000000 y -214.0000000 ]
point [ x 200.0000000 y -214.0000000 ]
point [ x 200.0000000 y -214.0000000 ]
point [ x 200.0000000 y -214.0000000 ]
point [ x 200.0000000 y -210.0010000 ]
point [ x 200.0000000 y -195.0000000 ]
]
]
]
edge [
source 12
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -349.0000000 ]
point [ x 0.000000000 y -333.9990000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -174.0000000 ]
point [ x 0.000000000 y -174.0000000 ]
point [ x 0.000000000 y -170.0010000 ]
point [ x 0.000000000 y -155.0000000 ]
]
]
]
edge [
source 8
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1120.000000 y -349.0000000 ]
point [ x -1122.000000 y -333.9990000 ]
point [ x -1122.000000 y -328.0000000 ]
point [ x -1160.000000 y -328.0000000 ]
point [ x -1160.000000 y -134.0000000 ]
point [ x -1160.000000 y -134.0000000 ]
point [ x -1160.000000 y -130.0010000 ]
point [ x -1160.000000 y -115.0000000 ]
]
]
]
edge [
source 72
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1640.000000 y -155.0000000 ]
point [ x -1640.000000 y -139.9990000 ]
point [ x -1640.000000 y -136.0000000 ]
point [ x -1640.000000 y -136.0000000 ]
point [ x -1640.000000 y -134.0000000 ]
point [ x -1640.000000 y -134.0000000 ]
point [ x -1640.000000 y -130.0010000 ]
point [ x -1640.000000 y -115.0000000 ]
]
]
]
edge [
source 8
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1120.000000 y -349.0000000 ]
point [ x -1120.000000 y -333.9990000 ]
point [ x -1120.000000 y -330.0000000 ]
point [ x -1120.000000 y -330.0000000 ]
point [ x -1120.000000 y -134.0000000 ]
point [ x -1120.000000 y -134.0000000 ]
point [ x -1120.000000 y -130.0010000 ]
point [ x -1120.000000 y -115.0000000 ]
]
]
]
edge [
source 45
target 80
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 760.0000000 y -155.0000000 ]
point [ x 760.0000000 y -139.9990000 ]
point [ x 760.0000000 y -136.0000000 ]
point [ x 760.0000000 y -136.0000000 ]
point [ x 760.0000000 y -134.0000000 ]
point [ x 760.0000000 y -134.0000000 ]
point [ x 760.0000000 y -130.0010000 ]
point [ x 760.0000000 y -115.0000000 ]
]
]
]
edge [
source 27
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -80.00000000 y -271.0000000 ]
point [ x -80.00000000 y -255.9990000 ]
point [ x -80.00000000 y -252.0000000 ]
point [ x -80.00000000 y -252.0000000 ]
point [ x -80.00000000 y -250.0000000 ]
point [ x -80.00000000 y -250.0000000 ]
point [ x -80.00000000 y -246.0010000 ]
point [ x -80.00000000 y -231.0000000 ]
]
]
]
edge [
source 7
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1600.000000 y -193.0000000 ]
point [ x -1598.000000 y -177.9990000 ]
point [ x -1598.000000 y -174.0000000 ]
point [ x -1560.000000 y -174.0000000 ]
point [ x -1560.000000 y -134.0000000 ]
point [ x -1560.000000 y -134.0000000 ]
point [ x -1560.000000 y -130.0010000 ]
point [ x -1560.000000 y -115.0000000 ]
]
]
]
edge [
source 16
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -233.0000000 ]
point [ x 918.0000000 y -217.9990000 ]
point [ x 918.0000000 y -214.0000000 ]
point [ x 840.0000000 y -214.0000000 ]
point [ x 840.0000000 y -174.0000000 ]
point [ x 840.0000000 y -174.0000000 ]
point [ x 840.0000000 y -170.0010000 ]
point [ x 840.0000000 y -155.0000000 ]
]
]
]
edge [
source 73
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -920.0000000 y -155.0000000 ]
point [ x -920.0000000 y -139.9990000 ]
point [ x -920.0000000 y -136.0000000 ]
point [ x -920.0000000 y -136.0000000 ]
point [ x -920.0000000 y -134.0000000 ]
point [ x -920.0000000 y -134.0000000 ]
point [ x -920.0000000 y -130.0010000 ]
point [ x -920.0000000 y -115.0000000 ]
]
]
]
edge [
source 81
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -80.00000000 y -231.0000000 ]
point [ x -82.00000000 y -215.9990000 ]
point [ x -82.00000000 y -212.0000000 ]
point [ x -120.0000000 y -212.0000000 ]
point [ x -120.0000000 y -212.0000000 ]
point [ x -120.0000000 y -212.0000000 ]
point [ x -120.0000000 y -208.0010000 ]
point [ x -120.0000000 y -193.0000000 ]
]
]
]
edge [
source 24
target 86
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -271.0000000 ]
point [ x -1760.000000 y -255.9990000 ]
point [ x -1760.000000 y -252.0000000 ]
point [ x -1760.000000 y -252.0000000 ]
point [ x -1760.000000 y -214.0000000 ]
point [ x -1760.000000 y -214.0000000 ]
point [ x -1760.000000 y -210.0010000 ]
point [ x -1760.000000 y -195.0000000 ]
]
]
]
edge [
source 85
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -120.0000000 y -193.0000000 ]
point [ x -122.0000000 y -177.9990000 ]
point [ x -122.0000000 y -174.0000000 ]
point [ x -160.0000000 y -174.0000000 ]
point [ x -160.0000000 y -174.0000000 ]
point [ x -160.0000000 y -174.0000000 ]
point [ x -160.0000000 y -170.0010000 ]
point [ x -160.0000000 y -155.0000000 ]
]
]
]
edge [
source 34
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -195.0000000 ]
point [ x -2322.000000 y -179.9990000 ]
point [ x -2322.000000 y -174.0000000 ]
point [ x -2360.000000 y -174.0000000 ]
point [ x -2360.000000 y -174.0000000 ]
point [ x -2360.000000 y -174.0000000 ]
point [ x -2360.000000 y -170.0010000 ]
point [ x -2360.000000 y -155.0000000 ]
]
]
]
edge [
source 26
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -237.0000000 ]
point [ x -2324.000000 y -221.9990000 ]
point [ x -2324.000000 y -218.0000000 ]
point [ x -2480.000000 y -218.0000000 ]
point [ x -2480.000000 y -214.0000000 ]
point [ x -2480.000000 y -214.0000000 ]
point [ x -2480.000000 y -210.0010000 ]
point [ x -2480.000000 y -195.0000000 ]
]
]
]
edge [
source 25
target 90
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 720.0000000 y -155.0000000 ]
point [ x 720.0000000 y -139.9990000 ]
point [ x 720.0000000 y -136.0000000 ]
point [ x 720.0000000 y -136.0000000 ]
point [ x 720.0000000 y -134.0000000 ]
point [ x 720.0000000 y -134.0000000 ]
point [ x 720.0000000 y -130.0010000 ]
point [ x 720.0000000 y -115.0000000 ]
]
]
]
edge [
source 48
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -233.0000000 ]
point [ x 240.0000000 y -217.9990000 ]
point [ x 240.0000000 y -214.0000000 ]
point [ x 240.0000000 y -214.0000000 ]
point [ x 240.0000000 y -134.0000000 ]
point [ x 240.0000000 y -134.0000000 ]
point [ x 240.0000000 y -130.0010000 ]
point [ x 240.0000000 y -115.0000000 ]
]
]
]
edge [
source 55
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2000.000000 y -195.0000000 ]
point [ x -2000.000000 y -179.9990000 ]
point [ x -2000.000000 y -176.0000000 ]
point [ x -2000.000000 y -176.0000000 ]
point [ x -2000.000000 y -174.0000000 ]
point [ x -2000.000000 y -174.0000000 ]
point [ x -2000.000000 y -170.0010000 ]
point [ x -2000.000000 y -155.0000000 ]
]
]
]
edge [
source 83
target 93
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 840.0000000 y -155.0000000 ]
point [ x 838.0000000 y -139.9990000 ]
point [ x 838.0000000 y -136.0000000 ]
point [ x 800.0000000 y -136.0000000 ]
point [ x 800.0000000 y -134.0000000 ]
point [ x 800.0000000 y -134.0000000 ]
point [ x 800.0000000 y -130.0010000 ]
point [ x 800.0000000 y -115.0000000 ]
]
]
]
edge [
source 64
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 480.0000000 y -155.0000000 ]
point [ x 480.0000000 y -139.9990000 ]
point [ x 480.0000000 y -136.0000000 ]
point [ x 480.0000000 y -136.0000000 ]
point [ x 480.0000000 y -134.0000000 ]
point [ x 480.0000000 y -134.0000000 ]
point [ x 480.0000000 y -130.0010000 ]
point [ x 480.0000000 y -115.0000000 ]
]
]
]
edge [
source 46
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2600.000000 y -233.0000000 ]
point [ x -2600.000000 y -217.9990000 ]
point [ x -2600.000000 y -214.0000000 ]
point [ x -2600.000000 y -214.0000000 ]
point [ x -2600.000000 y -174.0000000 ]
point [ x -2600.000000 y -174.0000000 ]
point [ x -2600.000000 y -170.0010000 ]
point [ x -2600.000000 y -155.0000000 ]
]
]
]
edge [
source 92
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2000.000000 y -155.0000000 ]
point [ x -2000.000000 y -139.9990000 ]
point [ x -2000.000000 y -136.0000000 ]
point [ x -2000.000000 y -136.0000000 ]
point [ x -2000.000000 y -134.0000000 ]
point [ x -2000.000000 y -134.0000000 ]
point [ x -2000.000000 y -130.0010000 ]
point [ x -2000.000000 y -115.0000000 ]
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
point [ x 240.0000000 y -509.0000000 ]
point [ x 236.0000000 y -493.9990000 ]
point [ x 236.0000000 y -488.0000000 ]
point [ x -1720.000000 y -488.0000000 ]
point [ x -1720.000000 y -134.0000000 ]
point [ x -1720.000000 y -134.0000000 ]
point [ x -1720.000000 y -130.0010000 ]
point [ x -1720.000000 y -115.0000000 ]
]
]
]
edge [
source 30
target 98
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -560.0000000 y -231.0000000 ]
point [ x -560.0000000 y -215.9990000 ]
point [ x -560.0000000 y -212.0000000 ]
point [ x -560.0000000 y -212.0000000 ]
point [ x -560.0000000 y -174.0000000 ]
point [ x -560.0000000 y -174.0000000 ]
point [ x -560.0000000 y -170.0010000 ]
point [ x -560.0000000 y -155.0000000 ]
]
]
]
edge [
source 66
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -231.0000000 ]
point [ x 638.0000000 y -215.9990000 ]
point [ x 638.0000000 y -212.0000000 ]
point [ x 560.0000000 y -212.0000000 ]
point [ x 560.0000000 y -212.0000000 ]
point [ x 560.0000000 y -212.0000000 ]
point [ x 560.0000000 y -208.0010000 ]
point [ x 560.0000000 y -193.0000000 ]
]
]
]
edge [
source 26
target 100
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -237.0000000 ]
point [ x -2322.000000 y -221.9990000 ]
point [ x -2322.000000 y -216.0000000 ]
point [ x -2440.000000 y -216.0000000 ]
point [ x -2440.000000 y -214.0000000 ]
point [ x -2440.000000 y -214.0000000 ]
point [ x -2440.000000 y -210.0010000 ]
point [ x -2440.000000 y -195.0000000 ]
]
]
]
edge [
source 49
target 101
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1240.000000 y -273.0000000 ]
point [ x -1240.000000 y -257.9990000 ]
point [ x -1240.000000 y -254.0000000 ]
point [ x -1240.000000 y -254.0000000 ]
point [ x -1240.000000 y -252.0000000 ]
point [ x -1240.000000 y -252.0000000 ]
point [ x -1240.000000 y -248.0010000 ]
point [ x -1240.000000 y -233.0000000 ]
]
]
]
edge [
source 65
target 102
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1080.000000 y -235.0000000 ]
point [ x 1078.000000 y -219.9990000 ]
point [ x 1078.000000 y -216.0000000 ]
point [ x 1040.000000 y -216.0000000 ]
point [ x 1040.000000 y -174.0000000 ]
point [ x 1040.000000 y -174.0000000 ]
point [ x 1040.000000 y -170.0010000 ]
point [ x 1040.000000 y -155.0000000 ]
]
]
]
edge [
source 65
target 103
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1080.000000 y -235.0000000 ]
point [ x 1080.000000 y -219.9990000 ]
point [ x 1080.000000 y -216.0000000 ]
point [ x 1080.000000 y -216.0000000 ]
point [ x 1080.000000 y -214.0000000 ]
point [ x 1080.000000 y -214.0000000 ]
point [ x 1080.000000 y -210.0010000 ]
point [ x 1080.000000 y -195.0000000 ]
]
]
]
edge [
source 57
target 104
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2120.000000 y -235.0000000 ]
point [ x -2120.000000 y -219.9990000 ]
point [ x -2120.000000 y -216.0000000 ]
point [ x -2120.000000 y -216.0000000 ]
point [ x -2120.000000 y -214.0000000 ]
point [ x -2120.000000 y -214.0000000 ]
point [ x -2120.000000 y -210.0010000 ]
point [ x -2120.000000 y -195.0000000 ]
]
]
]
edge [
source 98
target 105
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -560.0000000 y -155.0000000 ]
point [ x -560.0000000 y -139.9990000 ]
point [ x -560.0000000 y -136.0000000 ]
point [ x -560.0000000 y -136.0000000 ]
point [ x -560.0000000 y -134.0000000 ]
point [ x -560.0000000 y -134.0000000 ]
point [ x -560.0000000 y -130.0010000 ]
point [ x -560.0000000 y -115.0000000 ]
]
]
]
edge [
source 46
target 106
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2600.000000 y -233.0000000 ]
point [ x -2602.000000 y -217.9990000 ]
point [ x -2602.000000 y -214.0000000 ]
point [ x -2640.000000 y -214.0000000 ]
point [ x -2640.000000 y -214.0000000 ]
point [ x -2640.000000 y -214.0000000 ]
point [ x -2640.000000 y -210.0010000 ]
point [ x -2640.000000 y -195.0000000 ]
]
]
]
edge [
source 104
target 107
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2120.000000 y -195.0000000 ]
point [ x -2124.000000 y -179.9990000 ]
point [ x -2124.000000 y -176.0000000 ]
point [ x -2200.000000 y -176.0000000 ]
point [ x -2200.000000 y -174.0000000 ]
point [ x -2200.000000 y -174.0000000 ]
point [ x -2200.000000 y -170.0010000 ]
point [ x -2200.000000 y -155.0000000 ]
]
]
]
edge [
source 101
target 108
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1240.000000 y -233.0000000 ]
point [ x -1240.000000 y -217.9990000 ]
point [ x -1240.000000 y -214.0000000 ]
point [ x -1240.000000 y -214.0000000 ]
point [ x -1240.000000 y -212.0000000 ]
point [ x -1240.000000 y -212.0000000 ]
point [ x -1240.000000 y -208.0010000 ]
point [ x -1240.000000 y -193.0000000 ]
]
]
]
edge [
source 35
target 109
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -233.0000000 ]
point [ x -480.0000000 y -217.9990000 ]
point [ x -480.0000000 y -214.0000000 ]
point [ x -480.0000000 y -214.0000000 ]
point [ x -480.0000000 y -174.0000000 ]
point [ x -480.0000000 y -174.0000000 ]
point [ x -480.0000000 y -170.0010000 ]
point [ x -480.0000000 y -155.0000000 ]
]
]
]
edge [
source 109
target 110
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -155.0000000 ]
point [ x -480.0000000 y -139.9990000 ]
point [ x -480.0000000 y -136.0000000 ]
point [ x -480.0000000 y -136.0000000 ]
point [ x -480.0000000 y -134.0000000 ]
point [ x -480.0000000 y -134.0000000 ]
point [ x -480.0000000 y -130.0010000 ]
point [ x -480.0000000 y -115.0000000 ]
]
]
]
edge [
source 54
target 111
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -600.0000000 y -193.0000000 ]
point [ x -602.0000000 y -177.9990000 ]
point [ x -602.0000000 y -174.0000000 ]
point [ x -640.0000000 y -174.0000000 ]
point [ x -640.0000000 y -174.0000000 ]
point [ x -640.0000000 y -174.0000000 ]
point [ x -640.0000000 y -170.0010000 ]
point [ x -640.0000000 y -155.0000000 ]
]
]
]
edge [
source 99
target 112
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 560.0000000 y -193.0000000 ]
point [ x 560.0000000 y -177.9990000 ]
point [ x 560.0000000 y -174.0000000 ]
point [ x 560.0000000 y -174.0000000 ]
point [ x 560.0000000 y -134.0000000 ]
point [ x 560.0000000 y -134.0000000 ]
point [ x 560.0000000 y -130.0010000 ]
point [ x 560.0000000 y -115.0000000 ]
]
]
]
edge [
source 5
target 113
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -315.0000000 ]
point [ x 922.0000000 y -299.9990000 ]
point [ x 922.0000000 y -294.0000000 ]
point [ x 960.0000000 y -294.0000000 ]
point [ x 960.0000000 y -134.0000000 ]
point [ x 960.0000000 y -134.0000000 ]
point [ x 960.0000000 y -130.0010000 ]
point [ x 960.0000000 y -115.0000000 ]
]
]
]
edge [
source 37
target 114
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2400.000000 y -155.0000000 ]
point [ x -2400.000000 y -139.9990000 ]
point [ x -2400.000000 y -136.0000000 ]
point [ x -2400.000000 y -136.0000000 ]
point [ x -2400.000000 y -134.0000000 ]
point [ x -2400.000000 y -134.0000000 ]
point [ x -2400.000000 y -130.0010000 ]
point [ x -2400.000000 y -115.0000000 ]
]
]
]
edge [
source 104
target 115
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2120.000000 y -195.0000000 ]
point [ x -2120.000000 y -179.9990000 ]
point [ x -2120.000000 y -176.0000000 ]
point [ x -2120.000000 y -176.0000000 ]
point [ x -2120.000000 y -134.0000000 ]
point [ x -2120.000000 y -134.0000000 ]
point [ x -2120.000000 y -130.0010000 ]
point [ x -2120.000000 y -115.0000000 ]
]
]
]
edge [
source 29
target 116
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2560.000000 y -275.0000000 ]
point [ x -2560.000000 y -259.9990000 ]
point [ x -2560.000000 y -256.0000000 ]
point [ x -2560.000000 y -256.0000000 ]
point [ x -2560.000000 y -254.0000000 ]
point [ x -2560.000000 y -254.0000000 ]
point [ x -2560.000000 y -250.0010000 ]
point [ x -2560.000000 y -235.0000000 ]
]
]
]
edge [
source 17
target 117
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -478.0000000 y -295.9990000 ]
point [ x -478.0000000 y -288.0000000 ]
point [ x -440.0000000 y -288.0000000 ]
point [ x -440.0000000 y -174.0000000 ]
point [ x -440.0000000 y -174.0000000 ]
point [ x -440.0000000 y -170.0010000 ]
point [ x -440.0000000 y -155.0000000 ]
]
]
]
edge [
source 10
target 118
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -880.0000000 y -311.0000000 ]
point [ x -880.0000000 y -295.9990000 ]
point [ x -880.0000000 y -292.0000000 ]
point [ x -880.0000000 y -292.0000000 ]
point [ x -880.0000000 y -134.0000000 ]
point [ x -880.0000000 y -134.0000000 ]
point [ x -880.0000000 y -130.0010000 ]
point [ x -880.0000000 y -115.0000000 ]
]
]
]
edge [
source 106
target 119
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2640.000000 y -195.0000000 ]
point [ x -2640.000000 y -179.9990000 ]
point [ x -2640.000000 y -176.0000000 ]
point [ x -2640.000000 y -176.0000000 ]
point [ x -2640.000000 y -174.0000000 ]
point [ x -2640.000000 y -174.0000000 ]
point [ x -2640.000000 y -170.0010000 ]
point [ x -2640.000000 y -155.0000000 ]
]
]
]
edge [
source 4
target 120
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -391.0000000 ]
point [ x 242.0000000 y -375.9990000 ]
point [ x 242.0000000 y -368.0000000 ]
point [ x 320.0000000 y -368.0000000 ]
point [ x 320.0000000 y -174.0000000 ]
point [ x 320.0000000 y -174.0000000 ]
point [ x 320.0000000 y -170.0010000 ]
point [ x 320.0000000 y -155.0000000 ]
]
]
]
edge [
source 116
target 121
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2560.000000 y -235.0000000 ]
point [ x -2560.000000 y -219.9990000 ]
point [ x -2560.000000 y -216.0000000 ]
point [ x -2560.000000 y -216.0000000 ]
point [ x -2560.000000 y -214.0000000 ]
point [ x -2560.000000 y -214.0000000 ]
point [ x -2560.000000 y -210.0010000 ]
point [ x -2560.000000 y -195.0000000 ]
]
]
]
edge [
source 99
target 122
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 560.0000000 y -193.0000000 ]
point [ x 558.0000000 y -177.9990000 ]
point [ x 558.0000000 y -174.0000000 ]
point [ x 520.0000000 y -174.0000000 ]
point [ x 520.0000000 y -174.0000000 ]
point [ x 520.0000000 y -174.0000000 ]
point [ x 520.0000000 y -170.0010000 ]
point [ x 520.0000000 y -155.0000000 ]
]
]
]
edge [
source 6
target 123
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1680.000000 y -155.0000000 ]
point [ x -1680.000000 y -139.9990000 ]
point [ x -1680.000000 y -136.0000000 ]
point [ x -1680.000000 y -136.0000000 ]
point [ x -1680.000000 y -134.0000000 ]
point [ x -1680.000000 y -134.0000000 ]
point [ x -1680.000000 y -130.0010000 ]
point [ x -1680.000000 y -115.0000000 ]
]
]
]
edge [
source 15
target 124
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1920.000000 y -349.0000000 ]
point [ x -1922.000000 y -333.9990000 ]
point [ x -1922.000000 y -328.0000000 ]
point [ x -1960.000000 y -328.0000000 ]
point [ x -1960.000000 y -174.0000000 ]
point [ x -1960.000000 y -174.0000000 ]
point [ x -1960.000000 y -170.0010000 ]
point [ x -1960.000000 y -155.0000000 ]
]
]
]
edge [
source 120
target 125
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 320.0000000 y -155.0000000 ]
point [ x 320.0000000 y -139.9990000 ]
point [ x 320.0000000 y -136.0000000 ]
point [ x 320.0000000 y -136.0000000 ]
point [ x 320.0000000 y -134.0000000 ]
point [ x 320.0000000 y -134.0000000 ]
point [ x 320.0000000 y -130.0010000 ]
point [ x 320.0000000 y -115.0000000 ]
]
]
]
edge [
source 8
target 126
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1120.000000 y -349.0000000 ]
point [ x -1118.000000 y -333.9990000 ]
point [ x -1118.000000 y -330.0000000 ]
point [ x -1080.000000 y -330.0000000 ]
point [ x -1080.000000 y -134.0000000 ]
point [ x -1080.000000 y -134.0000000 ]
point [ x -1080.000000 y -130.0010000 ]
point [ x -1080.000000 y -115.0000000 ]
]
]
]
edge [
source 89
target 127
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2480.000000 y -195.0000000 ]
point [ x -2480.000000 y -179.9990000 ]
point [ x -2480.000000 y -176.0000000 ]
point [ x -2480.000000 y -176.0000000 ]
point [ x -2480.000000 y -174.0000000 ]
point [ x -2480.000000 y -174.0000000 ]
point [ x -2480.000000 y -170.0010000 ]
point [ x -2480.000000 y -155.0000000 ]
]
]
]
edge [
source 10
target 128
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -880.0000000 y -311.0000000 ]
point [ x -878.0000000 y -295.9990000 ]
point [ x -878.0000000 y -292.0000000 ]
point [ x -840.0000000 y -292.0000000 ]
point [ x -840.0000000 y -134.0000000 ]
point [ x -840.0000000 y -134.0000000 ]
point [ x -840.0000000 y -130.0010000 ]
point [ x -840.0000000 y -115.0000000 ]
]
]
]
edge [
source 119
target 129
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2640.000000 y -155.0000000 ]
point [ x -2640.000000 y -139.9990000 ]
point [ x -2640.000000 y -136.0000000 ]
point [ x -2640.000000 y -136.0000000 ]
point [ x -2640.000000 y -134.0000000 ]
point [ x -2640.000000 y -134.0000000 ]
point [ x -2640.000000 y -130.0010000 ]
point [ x -2640.000000 y -115.0000000 ]
]
]
]
edge [
source 99
target 130
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 560.0000000 y -193.0000000 ]
point [ x 562.0000000 y -177.9990000 ]
point [ x 562.0000000 y -174.0000000 ]
point [ x 600.0000000 y -174.0000000 ]
point [ x 600.0000000 y -134.0000000 ]
point [ x 600.0000000 y -134.0000000 ]
point [ x 600.0000000 y -130.0010000 ]
point [ x 600.0000000 y -115.0000000 ]
]
]
]
edge [
source 102
target 131
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1040.000000 y -155.0000000 ]
point [ x 1040.000000 y -139.9990000 ]
point [ x 1040.000000 y -136.0000000 ]
point [ x 1040.000000 y -136.0000000 ]
point [ x 1040.000000 y -134.0000000 ]
point [ x 1040.000000 y -134.0000000 ]
point [ x 1040.000000 y -130.0010000 ]
point [ x 1040.000000 y -115.0000000 ]
]
]
]
edge [
source 71
target 132
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1840.000000 y -233.0000000 ]
point [ x -1842.000000 y -217.9990000 ]
point [ x -1842.000000 y -214.0000000 ]
point [ x -1880.000000 y -214.0000000 ]
point [ x -1880.000000 y -214.0000000 ]
point [ x -1880.000000 y -214.0000000 ]
point [ x -1880.000000 y -210.0010000 ]
point [ x -1880.000000 y -195.0000000 ]
]
]
]
edge [
source 100
target 133
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2440.000000 y -195.0000000 ]
point [ x -2440.000000 y -179.9990000 ]
point [ x -2440.000000 y -176.0000000 ]
point [ x -2440.000000 y -176.0000000 ]
point [ x -2440.000000 y -174.0000000 ]
point [ x -2440.000000 y -174.0000000 ]
point [ x -2440.000000 y -170.0010000 ]
point [ x -2440.000000 y -155.0000000 ]
]
]
]
edge [
source 103
target 134
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1080.000000 y -195.0000000 ]
point [ x 1080.000000 y -179.9990000 ]
point [ x 1080.000000 y -176.0000000 ]
point [ x 1080.000000 y -176.0000000 ]
point [ x 1080.000000 y -174.0000000 ]
point [ x 1080.000000 y -174.0000000 ]
point [ x 1080.000000 y -170.0010000 ]
point [ x 1080.000000 y -155.0000000 ]
]
]
]
edge [
source 22
target 135
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -760.0000000 y -235.0000000 ]
point [ x -762.0000000 y -219.9990000 ]
point [ x -762.0000000 y -216.0000000 ]
point [ x -800.0000000 y -216.0000000 ]
point [ x -800.0000000 y -174.0000000 ]
point [ x -800.0000000 y -174.0000000 ]
point [ x -800.0000000 y -170.0010000 ]
point [ x -800.0000000 y -155.0000000 ]
]
]
]
edge [
source 124
target 136
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1960.000000 y -155.0000000 ]
point [ x -1960.000000 y -139.9990000 ]
point [ x -1960.000000 y -136.0000000 ]
point [ x -1960.000000 y -136.0000000 ]
point [ x -1960.000000 y -134.0000000 ]
point [ x -1960.000000 y -134.0000000 ]
point [ x -1960.000000 y -130.0010000 ]
point [ x -1960.000000 y -115.0000000 ]
]
]
]
edge [
source 127
target 137
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2480.000000 y -155.0000000 ]
point [ x -2480.000000 y -139.9990000 ]
point [ x -2480.000000 y -136.0000000 ]
point [ x -2480.000000 y -136.0000000 ]
point [ x -2480.000000 y -134.0000000 ]
point [ x -2480.000000 y -134.0000000 ]
point [ x -2480.000000 y -130.0010000 ]
point [ x -2480.000000 y -115.0000000 ]
]
]
]
edge [
source 34
target 138
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -195.0000000 ]
point [ x -2320.000000 y -179.9990000 ]
point [ x -2320.000000 y -176.0000000 ]
point [ x -2320.000000 y -176.0000000 ]
point [ x -2320.000000 y -134.0000000 ]
point [ x -2320.000000 y -134.0000000 ]
point [ x -2320.000000 y -130.0010000 ]
point [ x -2320.000000 y -115.0000000 ]
]
]
]
edge [
source 62
target 139
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1480.000000 y -195.0000000 ]
point [ x -1480.000000 y -179.9990000 ]
point [ x -1480.000000 y -176.0000000 ]
point [ x -1480.000000 y -176.0000000 ]
point [ x -1480.000000 y -174.0000000 ]
point [ x -1480.000000 y -174.0000000 ]
point [ x -1480.000000 y -170.0010000 ]
point [ x -1480.000000 y -155.0000000 ]
]
]
]
edge [
source 23
target 140
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -273.0000000 ]
point [ x 642.0000000 y -257.9990000 ]
point [ x 642.0000000 y -254.0000000 ]
point [ x 680.0000000 y -254.0000000 ]
point [ x 680.0000000 y -134.0000000 ]
point [ x 680.0000000 y -134.0000000 ]
point [ x 680.0000000 y -130.0010000 ]
point [ x 680.0000000 y -115.0000000 ]
]
]
]
edge [
source 134
target 141
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1080.000000 y -155.0000000 ]
point [ x 1080.000000 y -139.9990000 ]
point [ x 1080.000000 y -136.0000000 ]
point [ x 1080.000000 y -136.0000000 ]
point [ x 1080.000000 y -134.0000000 ]
point [ x 1080.000000 y -134.0000000 ]
point [ x 1080.000000 y -130.0010000 ]
point [ x 1080.000000 y -115.0000000 ]
]
]
]
edge [
source 3
target 142
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -275.0000000 ]
point [ x -1396.000000 y -259.9990000 ]
point [ x -1396.000000 y -256.0000000 ]
point [ x -1320.000000 y -256.0000000 ]
point [ x -1320.000000 y -134.0000000 ]
point [ x -1320.000000 y -134.0000000 ]
point [ x -1320.000000 y -130.0010000 ]
point [ x -1320.000000 y -115.0000000 ]
]
]
]
edge [
source 42
target 143
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2040.000000 y -273.0000000 ]
point [ x -2040.000000 y -257.9990000 ]
point [ x -2040.000000 y -254.0000000 ]
point [ x -2040.000000 y -254.0000000 ]
point [ x -2040.000000 y -134.0000000 ]
point [ x -2040.000000 y -134.0000000 ]
point [ x -2040.000000 y -130.0010000 ]
point [ x -2040.000000 y -115.0000000 ]
]
]
]
edge [
source 47
target 144
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -193.0000000 ]
point [ x 918.0000000 y -177.9990000 ]
point [ x 918.0000000 y -174.0000000 ]
point [ x 880.0000000 y -174.0000000 ]
point [ x 880.0000000 y -174.0000000 ]
point [ x 880.0000000 y -174.0000000 ]
point [ x 880.0000000 y -170.0010000 ]
point [ x 880.0000000 y -155.0000000 ]
]
]
]
edge [
source 22
target 145
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -760.0000000 y -235.0000000 ]
point [ x -760.0000000 y -219.9990000 ]
point [ x -760.0000000 y -216.0000000 ]
point [ x -760.0000000 y -216.0000000 ]
point [ x -760.0000000 y -214.0000000 ]
point [ x -760.0000000 y -214.0000000 ]
point [ x -760.0000000 y -210.0010000 ]
point [ x -760.0000000 y -195.0000000 ]
]
]
]
edge [
source 40
target 146
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 120.0000000 y -155.0000000 ]
point [ x 120.0000000 y -139.9990000 ]
point [ x 120.0000000 y -136.0000000 ]
point [ x 120.0000000 y -136.0000000 ]
point [ x 120.0000000 y -134.0000000 ]
point [ x 120.0000000 y -134.0000000 ]
point [ x 120.0000000 y -130.0010000 ]
point [ x 120.0000000 y -115.0000000 ]
]
]
]
edge [
source 75
target 147
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 200.0000000 y -195.0000000 ]
point [ x 200.0000000 y -179.9990000 ]
point [ x 200.0000000 y -176.0000000 ]
point [ x 200.0000000 y -176.0000000 ]
point [ x 200.0000000 y -174.0000000 ]
point [ x 200.0000000 y -174.0000000 ]
point [ x 200.0000000 y -170.0010000 ]
point [ x 200.0000000 y -155.0000000 ]
]
]
]
edge [
source 5
target 148
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 920.0000000 y -315.0000000 ]
point [ x 924.0000000 y -299.9990000 ]
point [ x 924.0000000 y -296.0000000 ]
point [ x 1000.000000 y -296.0000000 ]
point [ x 1000.000000 y -134.0000000 ]
point [ x 1000.000000 y -134.0000000 ]
point [ x 1000.000000 y -130.0010000 ]
point [ x 1000.000000 y -115.0000000 ]
]
]
]
edge [
source 87
target 149
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -160.0000000 y -155.0000000 ]
point [ x -162.0000000 y -139.9990000 ]
point [ x -162.0000000 y -136.0000000 ]
point [ x -200.0000000 y -136.0000000 ]
point [ x -200.0000000 y -134.0000000 ]
point [ x -200.0000000 y -134.0000000 ]
point [ x -200.0000000 y -130.0010000 ]
point [ x -200.0000000 y -115.0000000 ]
]
]
]
edge [
source 104
target 150
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2120.000000 y -195.0000000 ]
point [ x -2122.000000 y -179.9990000 ]
point [ x -2122.000000 y -174.0000000 ]
point [ x -2160.000000 y -174.0000000 ]
point [ x -2160.000000 y -174.0000000 ]
point [ x -2160.000000 y -174.0000000 ]
point [ x -2160.000000 y -170.0010000 ]
point [ x -2160.000000 y -155.0000000 ]
]
]
]
edge [
source 86
target 151
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -195.0000000 ]
point [ x -1760.000000 y -179.9990000 ]
point [ x -1760.000000 y -176.0000000 ]
point [ x -1760.000000 y -176.0000000 ]
point [ x -1760.000000 y -174.0000000 ]
point [ x -1760.000000 y -174.0000000 ]
point [ x -1760.000000 y -170.0010000 ]
point [ x -1760.000000 y -155.0000000 ]
]
]
]
edge [
source 12
target 152
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -349.0000000 ]
point [ x 2.000000000 y -333.9990000 ]
point [ x 2.000000000 y -330.0000000 ]
point [ x 40.00000000 y -330.0000000 ]
point [ x 40.00000000 y -134.0000000 ]
point [ x 40.00000000 y -134.0000000 ]
point [ x 40.00000000 y -130.0010000 ]
point [ x 40.00000000 y -115.0000000 ]
]
]
]
edge [
source 139
target 153
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1480.000000 y -155.0000000 ]
point [ x -1482.000000 y -139.9990000 ]
point [ x -1482.000000 y -136.0000000 ]
point [ x -1520.000000 y -136.0000000 ]
point [ x -1520.000000 y -134.0000000 ]
point [ x -1520.000000 y -134.0000000 ]
point [ x -1520.000000 y -130.0010000 ]
point [ x -1520.000000 y -115.0000000 ]
]
]
]
edge [
source 145
target 154
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -760.0000000 y -195.0000000 ]
point [ x -760.0000000 y -179.9990000 ]
point [ x -760.0000000 y -176.0000000 ]
point [ x -760.0000000 y -176.0000000 ]
point [ x -760.0000000 y -174.0000000 ]
point [ x -760.0000000 y -174.0000000 ]
point [ x -760.0000000 y -170.0010000 ]
point [ x -760.0000000 y -155.0000000 ]
]
]
]
edge [
source 108
target 155
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1240.000000 y -193.0000000 ]
point [ x -1242.000000 y -177.9990000 ]
point [ x -1242.000000 y -174.0000000 ]
point [ x -1280.000000 y -174.0000000 ]
point [ x -1280.000000 y -174.0000000 ]
point [ x -1280.000000 y -174.0000000 ]
point [ x -1280.000000 y -170.0010000 ]
point [ x -1280.000000 y -155.0000000 ]
]
]
]
edge [
source 155
target 156
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1280.000000 y -155.0000000 ]
point [ x -1280.000000 y -139.9990000 ]
point [ x -1280.000000 y -136.0000000 ]
point [ x -1280.000000 y -136.0000000 ]
point [ x -1280.000000 y -134.0000000 ]
point [ x -1280.000000 y -134.0000000 ]
point [ x -1280.000000 y -130.0010000 ]
point [ x -1280.000000 y -115.0000000 ]
]
]
]
edge [
source 121
target 157
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2560.000000 y -195.0000000 ]
point [ x -2560.000000 y -179.9990000 ]
point [ x -2560.000000 y -176.0000000 ]
point [ x -2560.000000 y -176.0000000 ]
point [ x -2560.000000 y -174.0000000 ]
point [ x -2560.000000 y -174.0000000 ]
point [ x -2560.000000 y -170.0010000 ]
point [ x -2560.000000 y -155.0000000 ]
]
]
]
edge [
source 157
target 158
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2560.000000 y -155.0000000 ]
point [ x -2560.000000 y -139.9990000 ]
point [ x -2560.000000 y -136.0000000 ]
point [ x -2560.000000 y -136.0000000 ]
point [ x -2560.000000 y -134.0000000 ]
point [ x -2560.000000 y -134.0000000 ]
point [ x -2560.000000 y -130.0010000 ]
point [ x -2560.000000 y -115.0000000 ]
]
]
]
edge [
source 39
target 159
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -520.0000000 y -195.0000000 ]
point [ x -520.0000000 y -179.9990000 ]
point [ x -520.0000000 y -176.0000000 ]
point [ x -520.0000000 y -176.0000000 ]
point [ x -520.0000000 y -174.0000000 ]
point [ x -520.0000000 y -174.0000000 ]
point [ x -520.0000000 y -170.0010000 ]
point [ x -520.0000000 y -155.0000000 ]
]
]
]
edge [
source 117
target 160
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -440.0000000 y -155.0000000 ]
point [ x -440.0000000 y -139.9990000 ]
point [ x -440.0000000 y -136.0000000 ]
point [ x -440.0000000 y -136.0000000 ]
point [ x -440.0000000 y -134.0000000 ]
point [ x -440.0000000 y -134.0000000 ]
point [ x -440.0000000 y -130.0010000 ]
point [ x -440.0000000 y -115.0000000 ]
]
]
]
edge [
source 71
target 161
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1840.000000 y -233.0000000 ]
point [ x -1840.000000 y -217.9990000 ]
point [ x -1840.000000 y -214.0000000 ]
point [ x -1840.000000 y -214.0000000 ]
point [ x -1840.000000 y -134.0000000 ]
point [ x -1840.000000 y -134.0000000 ]
point [ x -1840.000000 y -130.0010000 ]
point [ x -1840.000000 y -115.0000000 ]
]
]
]
edge [
source 86
target 162
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -195.0000000 ]
point [ x -1762.000000 y -179.9990000 ]
point [ x -1762.000000 y -176.0000000 ]
point [ x -1800.000000 y -176.0000000 ]
point [ x -1800.000000 y -134.0000000 ]
point [ x -1800.000000 y -134.0000000 ]
point [ x -1800.000000 y -130.0010000 ]
point [ x -1800.000000 y -115.0000000 ]
]
]
]
edge [
source 139
target 163
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1480.000000 y -155.0000000 ]
point [ x -1480.000000 y -139.9990000 ]
point [ x -1480.000000 y -136.0000000 ]
point [ x -1480.000000 y -136.0000000 ]
point [ x -1480.000000 y -134.0000000 ]
point [ x -1480.000000 y -134.0000000 ]
point [ x -1480.000000 y -130.0010000 ]
point [ x -1480.000000 y -115.0000000 ]
]
]
]
edge [
source 132
target 164
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1880.000000 y -195.0000000 ]
point [ x -1880.000000 y -179.9990000 ]
point [ x -1880.000000 y -176.0000000 ]
point [ x -1880.000000 y -176.0000000 ]
point [ x -1880.000000 y -174.0000000 ]
point [ x -1880.000000 y -174.0000000 ]
point [ x -1880.000000 y -170.0010000 ]
point [ x -1880.000000 y -155.0000000 ]
]
]
]
edge [
source 14
target 165
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1000.000000 y -233.0000000 ]
point [ x -1002.000000 y -217.9990000 ]
point [ x -1002.000000 y -214.0000000 ]
point [ x -1040.000000 y -214.0000000 ]
point [ x -1040.000000 y -214.0000000 ]
point [ x -1040.000000 y -214.0000000 ]
point [ x -1040.000000 y -210.0010000 ]
point [ x -1040.000000 y -195.0000000 ]
]
]
]
edge [
source 135
target 166
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -800.0000000 y -155.0000000 ]
point [ x -800.0000000 y -139.9990000 ]
point [ x -800.0000000 y -136.0000000 ]
point [ x -800.0000000 y -136.0000000 ]
point [ x -800.0000000 y -134.0000000 ]
point [ x -800.0000000 y -134.0000000 ]
point [ x -800.0000000 y -130.0010000 ]
point [ x -800.0000000 y -115.0000000 ]
]
]
]
edge [
source 48
target 167
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 240.0000000 y -233.0000000 ]
point [ x 242.0000000 y -217.9990000 ]
point [ x 242.0000000 y -214.0000000 ]
point [ x 280.0000000 y -214.0000000 ]
point [ x 280.0000000 y -134.0000000 ]
point [ x 280.0000000 y -134.0000000 ]
point [ x 280.0000000 y -130.0010000 ]
point [ x 280.0000000 y -115.0000000 ]
]
]
]
edge [
source 108
target 168
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1240.000000 y -193.0000000 ]
point [ x -1240.000000 y -177.9990000 ]
point [ x -1240.000000 y -174.0000000 ]
point [ x -1240.000000 y -174.0000000 ]
point [ x -1240.000000 y -134.0000000 ]
point [ x -1240.000000 y -134.0000000 ]
point [ x -1240.000000 y -130.0010000 ]
point [ x -1240.000000 y -115.0000000 ]
]
]
]
edge [
source 17
target 169
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -480.0000000 y -311.0000000 ]
point [ x -474.0000000 y -295.9990000 ]
point [ x -474.0000000 y -292.0000000 ]
point [ x -360.0000000 y -292.0000000 ]
point [ x -360.0000000 y -134.0000000 ]
point [ x -360.0000000 y -134.0000000 ]
point [ x -360.0000000 y -130.0010000 ]
point [ x -360.0000000 y -115.0000000 ]
]
]
]
edge [
source 43
target 170
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -280.0000000 y -155.0000000 ]
point [ x -282.0000000 y -139.9990000 ]
point [ x -282.0000000 y -136.0000000 ]
point [ x -320.0000000 y -136.0000000 ]
point [ x -320.0000000 y -134.0000000 ]
point [ x -320.0000000 y -134.0000000 ]
point [ x -320.0000000 y -130.0010000 ]
point [ x -320.0000000 y -115.0000000 ]
]
]
]
edge [
source 85
target 171
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -120.0000000 y -193.0000000 ]
point [ x -120.0000000 y -177.9990000 ]
point [ x -120.0000000 y -174.0000000 ]
point [ x -120.0000000 y -174.0000000 ]
point [ x -120.0000000 y -134.0000000 ]
point [ x -120.0000000 y -134.0000000 ]
point [ x -120.0000000 y -130.0010000 ]
point [ x -120.0000000 y -115.0000000 ]
]
]
]
edge [
source 83
target 172
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 840.0000000 y -155.0000000 ]
point [ x 840.0000000 y -139.9990000 ]
point [ x 840.0000000 y -136.0000000 ]
point [ x 840.0000000 y -136.0000000 ]
point [ x 840.0000000 y -134.0000000 ]
point [ x 840.0000000 y -134.0000000 ]
point [ x 840.0000000 y -130.0010000 ]
point [ x 840.0000000 y -115.0000000 ]
]
]
]
edge [
source 27
target 173
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -80.00000000 y -271.0000000 ]
point [ x -78.00000000 y -255.9990000 ]
point [ x -78.00000000 y -252.0000000 ]
point [ x -40.00000000 y -252.0000000 ]
point [ x -40.00000000 y -134.0000000 ]
point [ x -40.00000000 y -134.0000000 ]
point [ x -40.00000000 y -130.0010000 ]
point [ x -40.00000000 y -115.0000000 ]
]
]
]
edge [
source 43
target 174
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -280.0000000 y -155.0000000 ]
point [ x -280.0000000 y -139.9990000 ]
point [ x -280.0000000 y -136.0000000 ]
point [ x -280.0000000 y -136.0000000 ]
point [ x -280.0000000 y -134.0000000 ]
point [ x -280.0000000 y -134.0000000 ]
point [ x -280.0000000 y -130.0010000 ]
point [ x -280.0000000 y -115.0000000 ]
]
]
]
edge [
source 104
target 175
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2120.000000 y -195.0000000 ]
point [ x -2118.000000 y -179.9990000 ]
point [ x -2118.000000 y -176.0000000 ]
point [ x -2080.000000 y -176.0000000 ]
point [ x -2080.000000 y -134.0000000 ]
point [ x -2080.000000 y -134.0000000 ]
point [ x -2080.000000 y -130.0010000 ]
point [ x -2080.000000 y -115.0000000 ]
]
]
]
edge [
source 111
target 176
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -640.0000000 y -155.0000000 ]
point [ x -640.0000000 y -139.9990000 ]
point [ x -640.0000000 y -136.0000000 ]
point [ x -640.0000000 y -136.0000000 ]
point [ x -640.0000000 y -134.0000000 ]
point [ x -640.0000000 y -134.0000000 ]
point [ x -640.0000000 y -130.0010000 ]
point [ x -640.0000000 y -115.0000000 ]
]
]
]
edge [
source 107
target 177
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2200.000000 y -155.0000000 ]
point [ x -2200.000000 y -139.9990000 ]
point [ x -2200.000000 y -136.0000000 ]
point [ x -2200.000000 y -136.0000000 ]
point [ x -2200.000000 y -134.0000000 ]
point [ x -2200.000000 y -134.0000000 ]
point [ x -2200.000000 y -130.0010000 ]
point [ x -2200.000000 y -115.0000000 ]
]
]
]
edge [
source 87
target 178
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -160.0000000 y -155.0000000 ]
point [ x -160.0000000 y -139.9990000 ]
point [ x -160.0000000 y -136.0000000 ]
point [ x -160.0000000 y -136.0000000 ]
point [ x -160.0000000 y -134.0000000 ]
point [ x -160.0000000 y -134.0000000 ]
point [ x -160.0000000 y -130.0010000 ]
point [ x -160.0000000 y -115.0000000 ]
]
]
]
edge [
source 165
target 179
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1040.000000 y -195.0000000 ]
point [ x -1040.000000 y -179.9990000 ]
point [ x -1040.000000 y -176.0000000 ]
point [ x -1040.000000 y -176.0000000 ]
point [ x -1040.000000 y -174.0000000 ]
point [ x -1040.000000 y -174.0000000 ]
point [ x -1040.000000 y -170.0010000 ]
point [ x -1040.000000 y -155.0000000 ]
]
]
]
edge [
source 151
target 180
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1760.000000 y -155.0000000 ]
point [ x -1760.000000 y -139.9990000 ]
point [ x -1760.000000 y -136.0000000 ]
point [ x -1760.000000 y -136.0000000 ]
point [ x -1760.000000 y -134.0000000 ]
point [ x -1760.000000 y -134.0000000 ]
point [ x -1760.000000 y -130.0010000 ]
point [ x -1760.000000 y -115.0000000 ]
]
]
]
edge [
source 122
target 181
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 520.0000000 y -155.0000000 ]
point [ x 520.0000000 y -139.9990000 ]
point [ x 520.0000000 y -136.0000000 ]
point [ x 520.0000000 y -136.0000000 ]
point [ x 520.0000000 y -134.0000000 ]
point [ x 520.0000000 y -134.0000000 ]
point [ x 520.0000000 y -130.0010000 ]
point [ x 520.0000000 y -115.0000000 ]
]
]
]
edge [
source 179
target 182
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1040.000000 y -155.0000000 ]
point [ x -1040.000000 y -139.9990000 ]
point [ x -1040.000000 y -136.0000000 ]
point [ x -1040.000000 y -136.0000000 ]
point [ x -1040.000000 y -134.0000000 ]
point [ x -1040.000000 y -134.0000000 ]
point [ x -1040.000000 y -130.0010000 ]
point [ x -1040.000000 y -115.0000000 ]
]
]
]
edge [
source 34
target 183
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -195.0000000 ]
point [ x -2318.000000 y -179.9990000 ]
point [ x -2318.000000 y -176.0000000 ]
point [ x -2280.000000 y -176.0000000 ]
point [ x -2280.000000 y -134.0000000 ]
point [ x -2280.000000 y -134.0000000 ]
point [ x -2280.000000 y -130.0010000 ]
point [ x -2280.000000 y -115.0000000 ]
]
]
]
edge [
source 88
target 184
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2360.000000 y -155.0000000 ]
point [ x -2360.000000 y -139.9990000 ]
point [ x -2360.000000 y -136.0000000 ]
point [ x -2360.000000 y -136.0000000 ]
point [ x -2360.000000 y -134.0000000 ]
point [ x -2360.000000 y -134.0000000 ]
point [ x -2360.000000 y -130.0010000 ]
point [ x -2360.000000 y -115.0000000 ]
]
]
]
edge [
source 95
target 185
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2600.000000 y -155.0000000 ]
point [ x -2600.000000 y -139.9990000 ]
point [ x -2600.000000 y -136.0000000 ]
point [ x -2600.000000 y -136.0000000 ]
point [ x -2600.000000 y -134.0000000 ]
point [ x -2600.000000 y -134.0000000 ]
point [ x -2600.000000 y -130.0010000 ]
point [ x -2600.000000 y -115.0000000 ]
]
]
]
edge [
source 65
target 186
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1080.000000 y -235.0000000 ]
point [ x 1082.000000 y -219.9990000 ]
point [ x 1082.000000 y -216.0000000 ]
point [ x 1120.000000 y -216.0000000 ]
point [ x 1120.000000 y -134.0000000 ]
point [ x 1120.000000 y -134.0000000 ]
point [ x 1120.000000 y -130.0010000 ]
point [ x 1120.000000 y -115.0000000 ]
]
]
]
edge [
source 133
target 187
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2440.000000 y -155.0000000 ]
point [ x -2440.000000 y -139.9990000 ]
point [ x -2440.000000 y -136.0000000 ]
point [ x -2440.000000 y -136.0000000 ]
point [ x -2440.000000 y -134.0000000 ]
point [ x -2440.000000 y -134.0000000 ]
point [ x -2440.000000 y -130.0010000 ]
point [ x -2440.000000 y -115.0000000 ]
]
]
]
edge [
source 66
target 188
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 640.0000000 y -231.0000000 ]
point [ x 640.0000000 y -215.9990000 ]
point [ x 640.0000000 y -212.0000000 ]
point [ x 640.0000000 y -212.0000000 ]
point [ x 640.0000000 y -134.0000000 ]
point [ x 640.0000000 y -134.0000000 ]
point [ x 640.0000000 y -130.0010000 ]
point [ x 640.0000000 y -115.0000000 ]
]
]
]
edge [
source 147
target 189
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 200.0000000 y -155.0000000 ]
point [ x 198.0000000 y -139.9990000 ]
point [ x 198.0000000 y -136.0000000 ]
point [ x 160.0000000 y -136.0000000 ]
point [ x 160.0000000 y -134.0000000 ]
point [ x 160.0000000 y -134.0000000 ]
point [ x 160.0000000 y -130.0010000 ]
point [ x 160.0000000 y -115.0000000 ]
]
]
]
edge [
source 76
target 190
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -155.0000000 ]
point [ x 0.000000000 y -139.9990000 ]
point [ x 0.000000000 y -136.0000000 ]
point [ x 0.000000000 y -136.0000000 ]
point [ x 0.000000000 y -134.0000000 ]
point [ x 0.000000000 y -134.0000000 ]
point [ x 0.000000000 y -130.0010000 ]
point [ x 0.000000000 y -115.0000000 ]
]
]
]
edge [
source 81
target 191
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -80.00000000 y -231.0000000 ]
point [ x -80.00000000 y -215.9990000 ]
point [ x -80.00000000 y -212.0000000 ]
point [ x -80.00000000 y -212.0000000 ]
point [ x -80.00000000 y -134.0000000 ]
point [ x -80.00000000 y -134.0000000 ]
point [ x -80.00000000 y -130.0010000 ]
point [ x -80.00000000 y -115.0000000 ]
]
]
]
edge [
source 43
target 192
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -280.0000000 y -155.0000000 ]
point [ x -278.0000000 y -139.9990000 ]
point [ x -278.0000000 y -136.0000000 ]
point [ x -240.0000000 y -136.0000000 ]
point [ x -240.0000000 y -134.0000000 ]
point [ x -240.0000000 y -134.0000000 ]
point [ x -240.0000000 y -130.0010000 ]
point [ x -240.0000000 y -115.0000000 ]
]
]
]
edge [
source 144
target 193
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 880.0000000 y -155.0000000 ]
point [ x 880.0000000 y -139.9990000 ]
point [ x 880.0000000 y -136.0000000 ]
point [ x 880.0000000 y -136.0000000 ]
point [ x 880.0000000 y -134.0000000 ]
point [ x 880.0000000 y -134.0000000 ]
point [ x 880.0000000 y -130.0010000 ]
point [ x 880.0000000 y -115.0000000 ]
]
]
]
edge [
source 150
target 194
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2160.000000 y -155.0000000 ]
point [ x -2160.000000 y -139.9990000 ]
point [ x -2160.000000 y -136.0000000 ]
point [ x -2160.000000 y -136.0000000 ]
point [ x -2160.000000 y -134.0000000 ]
point [ x -2160.000000 y -134.0000000 ]
point [ x -2160.000000 y -130.0010000 ]
point [ x -2160.000000 y -115.0000000 ]
]
]
]
edge [
source 154
target 195
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -760.0000000 y -155.0000000 ]
point [ x -760.0000000 y -139.9990000 ]
point [ x -760.0000000 y -136.0000000 ]
point [ x -760.0000000 y -136.0000000 ]
point [ x -760.0000000 y -134.0000000 ]
point [ x -760.0000000 y -134.0000000 ]
point [ x -760.0000000 y -130.0010000 ]
point [ x -760.0000000 y -115.0000000 ]
]
]
]
edge [
source 147
target 196
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 200.0000000 y -155.0000000 ]
point [ x 200.0000000 y -139.9990000 ]
point [ x 200.0000000 y -136.0000000 ]
point [ x 200.0000000 y -136.0000000 ]
point [ x 200.0000000 y -134.0000000 ]
point [ x 200.0000000 y -134.0000000 ]
point [ x 200.0000000 y -130.0010000 ]
point [ x 200.0000000 y -115.0000000 ]
]
]
]
edge [
source 164
target 197
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1880.000000 y -155.0000000 ]
point [ x -1880.000000 y -139.9990000 ]
point [ x -1880.000000 y -136.0000000 ]
point [ x -1880.000000 y -136.0000000 ]
point [ x -1880.000000 y -134.0000000 ]
point [ x -1880.000000 y -134.0000000 ]
point [ x -1880.000000 y -130.0010000 ]
point [ x -1880.000000 y -115.0000000 ]
]
]
]
edge [
source 26
target 198
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2320.000000 y -237.0000000 ]
point [ x -2318.000000 y -221.9990000 ]
point [ x -2318.000000 y -218.0000000 ]
point [ x -2240.000000 y -218.0000000 ]
point [ x -2240.000000 y -134.0000000 ]
point [ x -2240.000000 y -134.0000000 ]
point [ x -2240.000000 y -130.0010000 ]
point [ x -2240.000000 y -115.0000000 ]
]
]
]
edge [
source 159
target 199
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -520.0000000 y -155.0000000 ]
point [ x -520.0000000 y -139.9990000 ]
point [ x -520.0000000 y -136.0000000 ]
point [ x -520.0000000 y -136.0000000 ]
point [ x -520.0000000 y -134.0000000 ]
point [ x -520.0000000 y -134.0000000 ]
point [ x -520.0000000 y -130.0010000 ]
point [ x -520.0000000 y -115.0000000 ]
]
]
]
]
