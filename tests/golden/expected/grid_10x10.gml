Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x -175.0000000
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
id 1
label "1"
graphics [
x -175.0000000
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
id 2
label "2"
graphics [
x -175.0000000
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
id 3
label "3"
graphics [
x -175.0000000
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
x -175.0000000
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
x -175.0000000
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
x -175.0000000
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
id 7
label "7"
graphics [
x -175.0000000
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
id 8
label "8"
graphics [
x -175.0000000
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
id 9
label "9"
graphics [
x -175.0000000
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
id 10
label "10"
graphics [
x -12775.00000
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
id 11
label "11"
graphics [
x -11200.00000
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
id 12
label "12"
graphics [
x -9625.000000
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
id 13
label "13"
graphics [
x -8050.000000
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
id 14
label "14"
graphics [
x -6475.000000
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
id 15
label "15"
graphics [
x -4900.000000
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
id 16
label "16"
graphics [
x -3325.000000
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
id 17
label "17"
graphics [
x -1750.000000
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
id 18
label "18"
graphics [
x -350.0000000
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
id 19
label "19"
graphics [
x -175.0000000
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
id 20
label "20"
graphics [
x -12950.00000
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
id 21
label "21"
graphics [
x -11375.00000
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
id 22
label "22"
graphics [
x -9800.000000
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
id 23
label "23"
graphics [
x -8225.000000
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
id 24
label "24"
graphics [
x -6650.000000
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
id 25
label "25"
graphics [
x -5075.000000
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
id 26
label "26"
graphics [
x -3500.000000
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
id 27
label "27"
graphics [
x -1925.000000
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
id 28
label "28"
graphics [
x -525.0000000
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
x -175.0000000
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
id 30
label "30"
graphics [
x -13125.00000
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
id 31
label "31"
graphics [
x -11550.00000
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
id 32
label "32"
graphics [
x -9975.000000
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
id 33
label "33"
graphics [
x -8400.000000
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
id 34
label "34"
graphics [
x -6825.000000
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
id 35
label "35"
graphics [
x -5250.000000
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
id 36
label "36"
graphics [
x -3675.000000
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
id 37
label "37"
graphics [
x -2100.000000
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
id 38
label "38"
graphics [
x -700.0000000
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
id 39
label "39"
graphics [
x -175.0000000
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
id 40
label "40"
graphics [
x -13300.00000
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
id 41
label "41"
graphics [
x -11725.00000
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
id 42
label "42"
graphics [
x -10150.00000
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
id 43
label "43"
graphics [
x -8575.000000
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
id 44
label "44"
graphics [
x -7000.000000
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
id 45
label "45"
graphics [
x -5425.000000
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
id 46
label "46"
graphics [
x -3850.000000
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
id 47
label "47"
graphics [
x -2275.000000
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
x -875.0000000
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
id 49
label "49"
graphics [
x -175.0000000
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
id 50
label "50"
graphics [
x -13475.00000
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
id 51
label "51"
graphics [
x -11900.00000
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
id 52
label "52"
graphics [
x -10325.00000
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
id 53
label "53"
graphics [
x -8750.000000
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
id 54
label "54"
graphics [
x -7175.000000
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
id 55
label "55"
graphics [
x -5600.000000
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
id 56
label "56"
graphics [
x -4025.000000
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
id 57
label "57"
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
id 58
label "58"
graphics [
x -1050.000000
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
id 59
label "59"
graphics [
x -175.0000000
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
id 60
label "60"
graphics [
x -13650.00000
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
id 61
label "61"
graphics [
x -12075.00000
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
id 62
label "62"
graphics [
x -10500.00000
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
id 63
label "63"
graphics [
x -8925.000000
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
id 64
label "64"
graphics [
x -7350.000000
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
id 65
label "65"
graphics [
x -5775.000000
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
id 66
label "66"
graphics [
x -4200.000000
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
id 67
label "67"
graphics [
x -2625.000000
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
id 68
label "68"
graphics [
x -1225.000000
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
id 69
label "69"
graphics [
x -175.0000000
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
id 70
label "70"
graphics [
x -13825.00000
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
id 71
label "71"
graphics [
x -12250.00000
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
id 72
label "72"
graphics [
x -10675.00000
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
id 73
label "73"
graphics [
x -9100.000000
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
id 74
label "74"
graphics [
x -7525.000000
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
id 75
label "75"
graphics [
x -5950.000000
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
id 76
label "76"
graphics [
x -4375.000000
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
id 77
label "77"
graphics [
x -2800.000000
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
id 78
label "78"
graphics [
x -1400.000000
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
id 79
label "79"
graphics [
x -175.0000000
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
id 80
label "80"
graphics [
x -14000.00000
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
id 81
label "81"
graphics [
x -12425.00000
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
id 82
label "82"
graphics [
x -10850.00000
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
id 83
label "83"
graphics [
x -9275.000000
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
id 84
label "84"
graphics [
x -7700.000000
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
id 85
label "85"
graphics [
x -6125.000000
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
id 86
label "86"
graphics [
x -4550.000000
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
id 87
label "87"
graphics [
x -2975.000000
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
id 88
label "88"
graphics [
x -1575.000000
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
id 89
label "89"
graphics [
x -175.0000000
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
id 90
label "90"
graphics [
x -14175.00000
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
id 91
label "91"
graphics [
x -12600.00000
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
id 92
label "92"
graphics [
x -11025.00000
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
id 93
label "93"
graphics [
x -9450.000000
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
id 94
label "94"
graphics [
x -7875.000000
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
id 95
label "95"
graphics [
x -6300.000000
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
id 96
label "96"
graphics [
x -4725.000000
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
id 97
label "97"
graphics [
x -3150.000000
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
id 98
label "98"
graphics [
x -1750.000000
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
id 99
label "99"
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -1315.000000 ]
point [ x -175.0000000 y -1299.999000 ]
point [ x -175.0000000 y -1280.000000 ]
point [ x -175.0000000 y -1280.000000 ]
point [ x -175.0000000 y -1280.000000 ]
point [ x -175.0000000 y -1280.000000 ]
point [ x -175.0000000 y -1260.001000 ]
point [ x -175.0000000 y -1245.000000 ]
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
point [ x -175.0000000 y -1315.000000 ]
point [ x -180.0000000 y -1299.999000 ]
point [ x -180.0000000 y -1280.000000 ]
point [ x -12775.00000 y -1280.000000 ]
point [ x -12775.00000 y -1280.000000 ]
point [ x -12775.00000 y -1280.000000 ]
point [ x -12775.00000 y -1260.001000 ]
point [ x -12775.00000 y -1245.000000 ]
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
point [ x -175.0000000 y -1245.000000 ]
point [ x -175.0000000 y -1229.999000 ]
point [ x -175.0000000 y -1210.000000 ]
point [ x -175.0000000 y -1210.000000 ]
point [ x -175.0000000 y -1210.000000 ]
point [ x -175.0000000 y -1210.000000 ]
point [ x -175.0000000 y -1190.001000 ]
point [ x -175.0000000 y -1175.000000 ]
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
point [ x -175.0000000 y -1245.000000 ]
point [ x -180.0000000 y -1229.999000 ]
point [ x -180.0000000 y -1210.000000 ]
point [ x -11200.00000 y -1210.000000 ]
point [ x -11200.00000 y -1210.000000 ]
point [ x -11200.00000 y -1210.000000 ]
point [ x -11200.00000 y -1190.001000 ]
point [ x -11200.00000 y -1175.000000 ]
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
point [ x -175.0000000 y -1175.000000 ]
point [ x -175.0000000 y -1159.999000 ]
point [ x -175.0000000 y -1140.000000 ]
point [ x -175.0000000 y -1140.000000 ]
point [ x -175.0000000 y -1140.000000 ]
point [ x -175.0000000 y -1140.000000 ]
point [ x -175.0000000 y -1120.001000 ]
point [ x -175.0000000 y -1105.000000 ]
]
]
]
edge [
source 2
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -1175.000000 ]
point [ x -180.0000000 y -1159.999000 ]
point [ x -180.0000000 y -1140.000000 ]
point [ x -9625.000000 y -1140.000000 ]
point [ x -9625.000000 y -1140.000000 ]
point [ x -9625.000000 y -1140.000000 ]
point [ x -9625.000000 y -1120.001000 ]
point [ x -9625.000000 y -1105.000000 ]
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
point [ x -175.0000000 y -1105.000000 ]
point [ x -175.0000000 y -1089.999000 ]
point [ x -175.0000000 y -1070.000000 ]
point [ x -175.0000000 y -1070.000000 ]
point [ x -175.0000000 y -1070.000000 ]
point [ x -175.0000000 y -1070.000000 ]
point [ x -175.0000000 y -1050.001000 ]
point [ x -175.0000000 y -1035.000000 ]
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
point [ x -175.0000000 y -1105.000000 ]
point [ x -180.0000000 y -1089.999000 ]
point [ x -180.0000000 y -1070.000000 ]
point [ x -8050.000000 y -1070.000000 ]
point [ x -8050.000000 y -1070.000000 ]
point [ x -8050.000000 y -1070.000000 ]
point [ x -8050.000000 y -1050.001000 ]
point [ x -8050.000000 y -1035.000000 ]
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
point [ x -175.0000000 y -1035.000000 ]
point [ x -175.0000000 y -1019.999000 ]
point [ x -175.0000000 y -1000.000000 ]
point [ x -175.0000000 y -1000.000000 ]
point [ x -175.0000000 y -1000.000000 ]
point [ x -175.0000000 y -1000.000000 ]
point [ x -175.0000000 y -980.0010000 ]
point [ x -175.0000000 y -965.0000000 ]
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
point [ x -175.0000000 y -1035.000000 ]
point [ x -180.0000000 y -1019.999000 ]
point [ x -180.0000000 y -1000.000000 ]
point [ x -6475.000000 y -1000.000000 ]
point [ x -6475.000000 y -1000.000000 ]
point [ x -6475.000000 y -1000.000000 ]
point [ x -6475.000000 y -980.0010000 ]
point [ x -6475.000000 y -965.0000000 ]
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
point [ x -175.0000000 y -965.0000000 ]
point [ x -175.0000000 y -949.9990000 ]
point [ x -175.0000000 y -930.0000000 ]
point [ x -175.0000000 y -930.0000000 ]
point [ x -175.0000000 y -930.0000000 ]
point [ x -175.0000000 y -930.0000000 ]
point [ x -175.0000000 y -910.0010000 ]
point [ x -175.0000000 y -895.0000000 ]
]
]
]
edge [
source 5
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -965.0000000 ]
point [ x -180.0000000 y -949.9990000 ]
point [ x -180.0000000 y -930.0000000 ]
point [ x -4900.000000 y -930.0000000 ]
point [ x -4900.000000 y -930.0000000 ]
point [ x -4900.000000 y -930.0000000 ]
point [ x -4900.000000 y -910.0010000 ]
point [ x -4900.000000 y -895.0000000 ]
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
point [ x -175.0000000 y -895.0000000 ]
point [ x -175.0000000 y -879.9990000 ]
point [ x -175.0000000 y -860.0000000 ]
point [ x -175.0000000 y -860.0000000 ]
point [ x -175.0000000 y -860.0000000 ]
point [ x -175.0000000 y -860.0000000 ]
point [ x -175.0000000 y -840.0010000 ]
point [ x -175.0000000 y -825.0000000 ]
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
point [ x -175.0000000 y -895.0000000 ]
point [ x -180.0000000 y -879.9990000 ]
point [ x -180.0000000 y -860.0000000 ]
point [ x -3325.000000 y -860.0000000 ]
point [ x -3325.000000 y -860.0000000 ]
point [ x -3325.000000 y -860.0000000 ]
point [ x -3325.000000 y -840.0010000 ]
point [ x -3325.000000 y -825.0000000 ]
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
point [ x -175.0000000 y -825.0000000 ]
point [ x -175.0000000 y -809.9990000 ]
point [ x -175.0000000 y -790.0000000 ]
point [ x -175.0000000 y -790.0000000 ]
point [ x -175.0000000 y -790.0000000 ]
point [ x -175.0000000 y -790.0000000 ]
point [ x -175.0000000 y -770.0010000 ]
point [ x -175.0000000 y -755.0000000 ]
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
point [ x -175.0000000 y -825.0000000 ]
point [ x -180.0000000 y -809.9990000 ]
point [ x -180.0000000 y -790.0000000 ]
point [ x -1750.000000 y -790.0000000 ]
point [ x -1750.000000 y -790.0000000 ]
point [ x -1750.000000 y -790.0000000 ]
point [ x -1750.000000 y -770.0010000 ]
point [ x -1750.000000 y -755.0000000 ]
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
point [ x -175.0000000 y -755.0000000 ]
point [ x -175.0000000 y -739.9990000 ]
point [ x -175.0000000 y -720.0000000 ]
point [ x -175.0000000 y -720.0000000 ]
point [ x -175.0000000 y -720.0000000 ]
point [ x -175.0000000 y -720.0000000 ]
point [ x -175.0000000 y -700.0010000 ]
point [ x -175.0000000 y -685.0000000 ]
]
]
]
edge [
source 8
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -755.0000000 ]
point [ x -180.0000000 y -739.9990000 ]
point [ x -180.0000000 y -720.0000000 ]
point [ x -350.0000000 y -720.0000000 ]
point [ x -350.0000000 y -720.0000000 ]
point [ x -350.0000000 y -720.0000000 ]
point [ x -350.0000000 y -700.0010000 ]
point [ x -350.0000000 y -685.0000000 ]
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
point [ x -175.0000000 y -685.0000000 ]
point [ x -175.0000000 y -669.9990000 ]
point [ x -175.0000000 y -650.0000000 ]
point [ x -175.0000000 y -650.0000000 ]
point [ x -175.0000000 y -650.0000000 ]
point [ x -175.0000000 y -650.0000000 ]
point [ x -175.0000000 y -630.0010000 ]
point [ x -175.0000000 y -615.0000000 ]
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
point [ x -12775.00000 y -1245.000000 ]
point [ x -12775.00000 y -1229.999000 ]
point [ x -12775.00000 y -1210.000000 ]
point [ x -12775.00000 y -1210.000000 ]
point [ x -12775.00000 y -1210.000000 ]
point [ x -11205.00000 y -1210.000000 ]
point [ x -11205.00000 y -1190.001000 ]
point [ x -11200.00000 y -1175.000000 ]
]
]
]
edge [
source 10
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1245.000000 ]
point [ x -12780.00000 y -1229.999000 ]
point [ x -12780.00000 y -1210.000000 ]
point [ x -12950.00000 y -1210.000000 ]
point [ x -12950.00000 y -1210.000000 ]
point [ x -12950.00000 y -1210.000000 ]
point [ x -12950.00000 y -1190.001000 ]
point [ x -12950.00000 y -1175.000000 ]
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
point [ x -11200.00000 y -1175.000000 ]
point [ x -11200.00000 y -1159.999000 ]
point [ x -11200.00000 y -1140.000000 ]
point [ x -11200.00000 y -1140.000000 ]
point [ x -11200.00000 y -1140.000000 ]
point [ x -9630.000000 y -1140.000000 ]
point [ x -9630.000000 y -1120.001000 ]
point [ x -9625.000000 y -1105.000000 ]
]
]
]
edge [
source 11
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11200.00000 y -1175.000000 ]
point [ x -11205.00000 y -1159.999000 ]
point [ x -11205.00000 y -1140.000000 ]
point [ x -11375.00000 y -1140.000000 ]
point [ x -11375.00000 y -1140.000000 ]
point [ x -11375.00000 y -1140.000000 ]
point [ x -11375.00000 y -1120.001000 ]
point [ x -11375.00000 y -1105.000000 ]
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
point [ x -9625.000000 y -1105.000000 ]
point [ x -9625.000000 y -1089.999000 ]
point [ x -9625.000000 y -1070.000000 ]
point [ x -9625.000000 y -1070.000000 ]
point [ x -9625.000000 y -1070.000000 ]
point [ x -8055.000000 y -1070.000000 ]
point [ x -8055.000000 y -1050.001000 ]
point [ x -8050.000000 y -1035.000000 ]
]
]
]
edge [
source 12
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1105.000000 ]
point [ x -9630.000000 y -1089.999000 ]
point [ x -9630.000000 y -1070.000000 ]
point [ x -9800.000000 y -1070.000000 ]
point [ x -9800.000000 y -1070.000000 ]
point [ x -9800.000000 y -1070.000000 ]
point [ x -9800.000000 y -1050.001000 ]
point [ x -9800.000000 y -1035.000000 ]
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
point [ x -8050.000000 y -1035.000000 ]
point [ x -8050.000000 y -1019.999000 ]
point [ x -8050.000000 y -1000.000000 ]
point [ x -8050.000000 y -1000.000000 ]
point [ x -8050.000000 y -1000.000000 ]
point [ x -6480.000000 y -1000.000000 ]
point [ x -6480.000000 y -980.0010000 ]
point [ x -6475.000000 y -965.0000000 ]
]
]
]
edge [
source 13
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8050.000000 y -1035.000000 ]
point [ x -8055.000000 y -1019.999000 ]
point [ x -8055.000000 y -1000.000000 ]
point [ x -8225.000000 y -1000.000000 ]
point [ x -8225.000000 y -1000.000000 ]
point [ x -8225.000000 y -1000.000000 ]
point [ x -8225.000000 y -980.0010000 ]
point [ x -8225.000000 y -965.0000000 ]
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
point [ x -6475.000000 y -965.0000000 ]
point [ x -6475.000000 y -949.9990000 ]
point [ x -6475.000000 y -930.0000000 ]
point [ x -6475.000000 y -930.0000000 ]
point [ x -6475.000000 y -930.0000000 ]
point [ x -4905.000000 y -930.0000000 ]
point [ x -4905.000000 y -910.0010000 ]
point [ x -4900.000000 y -895.0000000 ]
]
]
]
edge [
source 14
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6475.000000 y -965.0000000 ]
point [ x -6480.000000 y -949.9990000 ]
point [ x -6480.000000 y -930.0000000 ]
point [ x -6650.000000 y -930.0000000 ]
point [ x -6650.000000 y -930.0000000 ]
point [ x -6650.000000 y -930.0000000 ]
point [ x -6650.000000 y -910.0010000 ]
point [ x -6650.000000 y -895.0000000 ]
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
point [ x -4900.000000 y -895.0000000 ]
point [ x -4900.000000 y -879.9990000 ]
point [ x -4900.000000 y -860.0000000 ]
point [ x -4900.000000 y -860.0000000 ]
point [ x -4900.000000 y -860.0000000 ]
point [ x -3330.000000 y -860.0000000 ]
point [ x -3330.000000 y -840.0010000 ]
point [ x -3325.000000 y -825.0000000 ]
]
]
]
edge [
source 15
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -895.0000000 ]
point [ x -4905.000000 y -879.9990000 ]
point [ x -4905.000000 y -860.0000000 ]
point [ x -5075.000000 y -860.0000000 ]
point [ x -5075.000000 y -860.0000000 ]
point [ x -5075.000000 y -860.0000000 ]
point [ x -5075.000000 y -840.0010000 ]
point [ x -5075.000000 y -825.0000000 ]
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
point [ x -3325.000000 y -825.0000000 ]
point [ x -3325.000000 y -809.9990000 ]
point [ x -3325.000000 y -790.0000000 ]
point [ x -3325.000000 y -790.0000000 ]
point [ x -3325.000000 y -790.0000000 ]
point [ x -1755.000000 y -790.0000000 ]
point [ x -1755.000000 y -770.0010000 ]
point [ x -1750.000000 y -755.0000000 ]
]
]
]
edge [
source 16
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3325.000000 y -825.0000000 ]
point [ x -3330.000000 y -809.9990000 ]
point [ x -3330.000000 y -790.0000000 ]
point [ x -3500.000000 y -790.0000000 ]
point [ x -3500.000000 y -790.0000000 ]
point [ x -3500.000000 y -790.0000000 ]
point [ x -3500.000000 y -770.0010000 ]
point [ x -3500.000000 y -755.0000000 ]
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
point [ x -1750.000000 y -755.0000000 ]
point [ x -1750.000000 y -739.9990000 ]
point [ x -1750.000000 y -720.0000000 ]
point [ x -1750.000000 y -720.0000000 ]
point [ x -1750.000000 y -720.0000000 ]
point [ x -355.0000000 y -720.0000000 ]
point [ x -355.0000000 y -700.0010000 ]
point [ x -350.0000000 y -685.0000000 ]
]
]
]
edge [
source 17
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -755.0000000 ]
point [ x -1755.000000 y -739.9990000 ]
point [ x -1755.000000 y -720.0000000 ]
point [ x -1925.000000 y -720.0000000 ]
point [ x -1925.000000 y -720.0000000 ]
point [ x -1925.000000 y -720.0000000 ]
point [ x -1925.000000 y -700.0010000 ]
point [ x -1925.000000 y -685.0000000 ]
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
point [ x -350.0000000 y -685.0000000 ]
point [ x -350.0000000 y -669.9990000 ]
point [ x -350.0000000 y -650.0000000 ]
point [ x -350.0000000 y -650.0000000 ]
point [ x -350.0000000 y -650.0000000 ]
point [ x -180.0000000 y -650.0000000 ]
point [ x -180.0000000 y -630.0010000 ]
point [ x -175.0000000 y -615.0000000 ]
]
]
]
edge [
source 18
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -685.0000000 ]
point [ x -355.0000000 y -669.9990000 ]
point [ x -355.0000000 y -650.0000000 ]
point [ x -525.0000000 y -650.0000000 ]
point [ x -525.0000000 y -650.0000000 ]
point [ x -525.0000000 y -650.0000000 ]
point [ x -525.0000000 y -630.0010000 ]
point [ x -525.0000000 y -615.0000000 ]
]
]
]
edge [
source 19
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -615.0000000 ]
point [ x -175.0000000 y -599.9990000 ]
point [ x -175.0000000 y -580.0000000 ]
point [ x -175.0000000 y -580.0000000 ]
point [ x -175.0000000 y -580.0000000 ]
point [ x -175.0000000 y -580.0000000 ]
point [ x -175.0000000 y -560.0010000 ]
point [ x -175.0000000 y -545.0000000 ]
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
point [ x -12950.00000 y -1175.000000 ]
point [ x -12950.00000 y -1159.999000 ]
point [ x -12950.00000 y -1140.000000 ]
point [ x -12950.00000 y -1140.000000 ]
point [ x -12950.00000 y -1140.000000 ]
point [ x -11380.00000 y -1140.000000 ]
point [ x -11380.00000 y -1120.001000 ]
point [ x -11375.00000 y -1105.000000 ]
]
]
]
edge [
source 20
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12950.00000 y -1175.000000 ]
point [ x -12955.00000 y -1159.999000 ]
point [ x -12955.00000 y -1140.000000 ]
point [ x -13125.00000 y -1140.000000 ]
point [ x -13125.00000 y -1140.000000 ]
point [ x -13125.00000 y -1140.000000 ]
point [ x -13125.00000 y -1120.001000 ]
point [ x -13125.00000 y -1105.000000 ]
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
point [ x -11375.00000 y -1105.000000 ]
point [ x -11375.00000 y -1089.999000 ]
point [ x -11375.00000 y -1070.000000 ]
point [ x -11375.00000 y -1070.000000 ]
point [ x -11375.00000 y -1070.000000 ]
point [ x -9805.000000 y -1070.000000 ]
point [ x -9805.000000 y -1050.001000 ]
point [ x -9800.000000 y -1035.000000 ]
]
]
]
edge [
source 21
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11375.00000 y -1105.000000 ]
point [ x -11380.00000 y -1089.999000 ]
point [ x -11380.00000 y -1070.000000 ]
point [ x -11550.00000 y -1070.000000 ]
point [ x -11550.00000 y -1070.000000 ]
point [ x -11550.00000 y -1070.000000 ]
point [ x -11550.00000 y -1050.001000 ]
point [ x -11550.00000 y -1035.000000 ]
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
point [ x -9800.000000 y -1035.000000 ]
point [ x -9800.000000 y -1019.999000 ]
point [ x -9800.000000 y -1000.000000 ]
point [ x -9800.000000 y -1000.000000 ]
point [ x -9800.000000 y -1000.000000 ]
point [ x -8230.000000 y -1000.000000 ]
point [ x -8230.000000 y -980.0010000 ]
point [ x -8225.000000 y -965.0000000 ]
]
]
]
edge [
source 22
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9800.000000 y -1035.000000 ]
point [ x -9805.000000 y -1019.999000 ]
point [ x -9805.000000 y -1000.000000 ]
point [ x -9975.000000 y -1000.000000 ]
point [ x -9975.000000 y -1000.000000 ]
point [ x -9975.000000 y -1000.000000 ]
point [ x -9975.000000 y -980.0010000 ]
point [ x -9975.000000 y -965.0000000 ]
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
point [ x -8225.000000 y -965.0000000 ]
point [ x -8225.000000 y -949.9990000 ]
point [ x -8225.000000 y -930.0000000 ]
point [ x -8225.000000 y -930.0000000 ]
point [ x -8225.000000 y -930.0000000 ]
point [ x -6655.000000 y -930.0000000 ]
point [ x -6655.000000 y -910.0010000 ]
point [ x -6650.000000 y -895.0000000 ]
]
]
]
edge [
source 23
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8225.000000 y -965.0000000 ]
point [ x -8230.000000 y -949.9990000 ]
point [ x -8230.000000 y -930.0000000 ]
point [ x -8400.000000 y -930.0000000 ]
point [ x -8400.000000 y -930.0000000 ]
point [ x -8400.000000 y -930.0000000 ]
point [ x -8400.000000 y -910.0010000 ]
point [ x -8400.000000 y -895.0000000 ]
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
point [ x -6650.000000 y -895.0000000 ]
point [ x -6650.000000 y -879.9990000 ]
point [ x -6650.000000 y -860.0000000 ]
point [ x -6650.000000 y -860.0000000 ]
point [ x -6650.000000 y -860.0000000 ]
point [ x -5080.000000 y -860.0000000 ]
point [ x -5080.000000 y -840.0010000 ]
point [ x -5075.000000 y -825.0000000 ]
]
]
]
edge [
source 24
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -895.0000000 ]
point [ x -6655.000000 y -879.9990000 ]
point [ x -6655.000000 y -860.0000000 ]
point [ x -6825.000000 y -860.0000000 ]
point [ x -6825.000000 y -860.0000000 ]
point [ x -6825.000000 y -860.0000000 ]
point [ x -6825.000000 y -840.0010000 ]
point [ x -6825.000000 y -825.0000000 ]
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
point [ x -5075.000000 y -825.0000000 ]
point [ x -5075.000000 y -809.9990000 ]
point [ x -5075.000000 y -790.0000000 ]
point [ x -5075.000000 y -790.0000000 ]
point [ x -5075.000000 y -790.0000000 ]
point [ x -3505.000000 y -790.0000000 ]
point [ x -3505.000000 y -770.0010000 ]
point [ x -3500.000000 y -755.0000000 ]
]
]
]
edge [
source 25
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5075.000000 y -825.0000000 ]
point [ x -5080.000000 y -809.9990000 ]
point [ x -5080.000000 y -790.0000000 ]
point [ x -5250.000000 y -790.0000000 ]
point [ x -5250.000000 y -790.0000000 ]
point [ x -5250.000000 y -790.0000000 ]
point [ x -5250.000000 y -770.0010000 ]
point [ x -5250.000000 y -755.0000000 ]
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
point [ x -3500.000000 y -755.0000000 ]
point [ x -3500.000000 y -739.9990000 ]
point [ x -3500.000000 y -720.0000000 ]
point [ x -3500.000000 y -720.0000000 ]
point [ x -3500.000000 y -720.0000000 ]
point [ x -1930.000000 y -720.0000000 ]
point [ x -1930.000000 y -700.0010000 ]
point [ x -1925.000000 y -685.0000000 ]
]
]
]
edge [
source 26
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -755.0000000 ]
point [ x -3505.000000 y -739.9990000 ]
point [ x -3505.000000 y -720.0000000 ]
point [ x -3675.000000 y -720.0000000 ]
point [ x -3675.000000 y -720.0000000 ]
point [ x -3675.000000 y -720.0000000 ]
point [ x -3675.000000 y -700.0010000 ]
point [ x -3675.000000 y -685.0000000 ]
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
point [ x -1925.000000 y -685.0000000 ]
point [ x -1925.000000 y -669.9990000 ]
point [ x -1925.000000 y -650.0000000 ]
point [ x -1925.000000 y -650.0000000 ]
point [ x -1925.000000 y -650.0000000 ]
point [ x -530.0000000 y -650.0000000 ]
point [ x -530.0000000 y -630.0010000 ]
point [ x -525.0000000 y -615.0000000 ]
]
]
]
edge [
source 27
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -685.0000000 ]
point [ x -1930.000000 y -669.9990000 ]
point [ x -1930.000000 y -650.0000000 ]
point [ x -2100.000000 y -650.0000000 ]
point [ x -2100.000000 y -650.0000000 ]
point [ x -2100.000000 y -650.0000000 ]
point [ x -2100.000000 y -630.0010000 ]
point [ x -2100.000000 y -615.0000000 ]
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
point [ x -525.0000000 y -615.0000000 ]
point [ x -525.0000000 y -599.9990000 ]
point [ x -525.0000000 y -580.0000000 ]
point [ x -525.0000000 y -580.0000000 ]
point [ x -525.0000000 y -580.0000000 ]
point [ x -180.0000000 y -580.0000000 ]
point [ x -180.0000000 y -560.0010000 ]
point [ x -175.0000000 y -545.0000000 ]
]
]
]
edge [
source 28
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -615.0000000 ]
point [ x -530.0000000 y -599.9990000 ]
point [ x -530.0000000 y -580.0000000 ]
point [ x -700.0000000 y -580.0000000 ]
point [ x -700.0000000 y -580.0000000 ]
point [ x -700.0000000 y -580.0000000 ]
point [ x -700.0000000 y -560.0010000 ]
point [ x -700.0000000 y -545.0000000 ]
]
]
]
edge [
source 29
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -545.0000000 ]
point [ x -175.0000000 y -529.9990000 ]
point [ x -175.0000000 y -510.0000000 ]
point [ x -175.0000000 y -510.0000000 ]
point [ x -175.0000000 y -510.0000000 ]
point [ x -175.0000000 y -510.0000000 ]
point [ x -175.0000000 y -490.0010000 ]
point [ x -175.0000000 y -475.0000000 ]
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
point [ x -13125.00000 y -1105.000000 ]
point [ x -13125.00000 y -1089.999000 ]
point [ x -13125.00000 y -1070.000000 ]
point [ x -13125.00000 y -1070.000000 ]
point [ x -13125.00000 y -1070.000000 ]
point [ x -11555.00000 y -1070.000000 ]
point [ x -11555.00000 y -1050.001000 ]
point [ x -11550.00000 y -1035.000000 ]
]
]
]
edge [
source 30
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13125.00000 y -1105.000000 ]
point [ x -13130.00000 y -1089.999000 ]
point [ x -13130.00000 y -1070.000000 ]
point [ x -13300.00000 y -1070.000000 ]
point [ x -13300.00000 y -1070.000000 ]
point [ x -13300.00000 y -1070.000000 ]
point [ x -13300.00000 y -1050.001000 ]
point [ x -13300.00000 y -1035.000000 ]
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
point [ x -11550.00000 y -1035.000000 ]
point [ x -11550.00000 y -1019.999000 ]
point [ x -11550.00000 y -1000.000000 ]
point [ x -11550.00000 y -1000.000000 ]
point [ x -11550.00000 y -1000.000000 ]
point [ x -9980.000000 y -1000.000000 ]
point [ x -9980.000000 y -980.0010000 ]
point [ x -9975.000000 y -965.0000000 ]
]
]
]
edge [
source 31
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11550.00000 y -1035.000000 ]
point [ x -11555.00000 y -1019.999000 ]
point [ x -11555.00000 y -1000.000000 ]
point [ x -11725.00000 y -1000.000000 ]
point [ x -11725.00000 y -1000.000000 ]
point [ x -11725.00000 y -1000.000000 ]
point [ x -11725.00000 y -980.0010000 ]
point [ x -11725.00000 y -965.0000000 ]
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
point [ x -9975.000000 y -965.0000000 ]
point [ x -9975.000000 y -949.9990000 ]
point [ x -9975.000000 y -930.0000000 ]
point [ x -9975.000000 y -930.0000000 ]
point [ x -9975.000000 y -930.0000000 ]
point [ x -8405.000000 y -930.0000000 ]
point [ x -8405.000000 y -910.0010000 ]
point [ x -8400.000000 y -895.0000000 ]
]
]
]
edge [
source 32
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9975.000000 y -965.0000000 ]
point [ x -9980.000000 y -949.9990000 ]
point [ x -9980.000000 y -930.0000000 ]
point [ x -10150.00000 y -930.0000000 ]
point [ x -10150.00000 y -930.0000000 ]
point [ x -10150.00000 y -930.0000000 ]
point [ x -10150.00000 y -910.0010000 ]
point [ x -10150.00000 y -895.0000000 ]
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
point [ x -8400.000000 y -895.0000000 ]
point [ x -8400.000000 y -879.9990000 ]
point [ x -8400.000000 y -860.0000000 ]
point [ x -8400.000000 y -860.0000000 ]
point [ x -8400.000000 y -860.0000000 ]
point [ x -6830.000000 y -860.0000000 ]
point [ x -6830.000000 y -840.0010000 ]
point [ x -6825.000000 y -825.0000000 ]
]
]
]
edge [
source 33
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8400.000000 y -895.0000000 ]
point [ x -8405.000000 y -879.9990000 ]
point [ x -8405.000000 y -860.0000000 ]
point [ x -8575.000000 y -860.0000000 ]
point [ x -8575.000000 y -860.0000000 ]
point [ x -8575.000000 y -860.0000000 ]
point [ x -8575.000000 y -840.0010000 ]
point [ x -8575.000000 y -825.0000000 ]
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
point [ x -6825.000000 y -825.0000000 ]
point [ x -6825.000000 y -809.9990000 ]
point [ x -6825.000000 y -790.0000000 ]
point [ x -6825.000000 y -790.0000000 ]
point [ x -6825.000000 y -790.0000000 ]
point [ x -5255.000000 y -790.0000000 ]
point [ x -5255.000000 y -770.0010000 ]
point [ x -5250.000000 y -755.0000000 ]
]
]
]
edge [
source 34
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6825.000000 y -825.0000000 ]
point [ x -6830.000000 y -809.9990000 ]
point [ x -6830.000000 y -790.0000000 ]
point [ x -7000.000000 y -790.0000000 ]
point [ x -7000.000000 y -790.0000000 ]
point [ x -7000.000000 y -790.0000000 ]
point [ x -7000.000000 y -770.0010000 ]
point [ x -7000.000000 y -755.0000000 ]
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
point [ x -5250.000000 y -755.0000000 ]
point [ x -5250.000000 y -739.9990000 ]
point [ x -5250.000000 y -720.0000000 ]
point [ x -5250.000000 y -720.0000000 ]
point [ x -5250.000000 y -720.0000000 ]
point [ x -3680.000000 y -720.0000000 ]
point [ x -3680.000000 y -700.0010000 ]
point [ x -3675.000000 y -685.0000000 ]
]
]
]
edge [
source 35
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5250.000000 y -755.0000000 ]
point [ x -5255.000000 y -739.9990000 ]
point [ x -5255.000000 y -720.0000000 ]
point [ x -5425.000000 y -720.0000000 ]
point [ x -5425.000000 y -720.0000000 ]
point [ x -5425.000000 y -720.0000000 ]
point [ x -5425.000000 y -700.0010000 ]
point [ x -5425.000000 y -685.0000000 ]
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
point [ x -3675.000000 y -685.0000000 ]
point [ x -3675.000000 y -669.9990000 ]
point [ x -3675.000000 y -650.0000000 ]
point [ x -3675.000000 y -650.0000000 ]
point [ x -3675.000000 y -650.0000000 ]
point [ x -2105.000000 y -650.0000000 ]
point [ x -2105.000000 y -630.0010000 ]
point [ x -2100.000000 y -615.0000000 ]
]
]
]
edge [
source 36
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3675.000000 y -685.0000000 ]
point [ x -3680.000000 y -669.9990000 ]
point [ x -3680.000000 y -650.0000000 ]
point [ x -3850.000000 y -650.0000000 ]
point [ x -3850.000000 y -650.0000000 ]
point [ x -3850.000000 y -650.0000000 ]
point [ x -3850.000000 y -630.0010000 ]
point [ x -3850.000000 y -615.0000000 ]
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
point [ x -2100.000000 y -615.0000000 ]
point [ x -2100.000000 y -599.9990000 ]
point [ x -2100.000000 y -580.0000000 ]
point [ x -2100.000000 y -580.0000000 ]
point [ x -2100.000000 y -580.0000000 ]
point [ x -705.0000000 y -580.0000000 ]
point [ x -705.0000000 y -560.0010000 ]
point [ x -700.0000000 y -545.0000000 ]
]
]
]
edge [
source 37
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -615.0000000 ]
point [ x -2105.000000 y -599.9990000 ]
point [ x -2105.000000 y -580.0000000 ]
point [ x -2275.000000 y -580.0000000 ]
point [ x -2275.000000 y -580.0000000 ]
point [ x -2275.000000 y -580.0000000 ]
point [ x -2275.000000 y -560.0010000 ]
point [ x -2275.000000 y -545.0000000 ]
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
point [ x -700.0000000 y -545.0000000 ]
point [ x -700.0000000 y -529.9990000 ]
point [ x -700.0000000 y -510.0000000 ]
point [ x -700.0000000 y -510.0000000 ]
point [ x -700.0000000 y -510.0000000 ]
point [ x -180.0000000 y -510.0000000 ]
point [ x -180.0000000 y -490.0010000 ]
point [ x -175.0000000 y -475.0000000 ]
]
]
]
edge [
source 38
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -545.0000000 ]
point [ x -705.0000000 y -529.9990000 ]
point [ x -705.0000000 y -510.0000000 ]
point [ x -875.0000000 y -510.0000000 ]
point [ x -875.0000000 y -510.0000000 ]
point [ x -875.0000000 y -510.0000000 ]
point [ x -875.0000000 y -490.0010000 ]
point [ x -875.0000000 y -475.0000000 ]
]
]
]
edge [
source 39
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -475.0000000 ]
point [ x -175.0000000 y -459.9990000 ]
point [ x -175.0000000 y -440.0000000 ]
point [ x -175.0000000 y -440.0000000 ]
point [ x -175.0000000 y -440.0000000 ]
point [ x -175.0000000 y -440.0000000 ]
point [ x -175.0000000 y -420.0010000 ]
point [ x -175.0000000 y -405.0000000 ]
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
point [ x -13300.00000 y -1035.000000 ]
point [ x -13300.00000 y -1019.999000 ]
point [ x -13300.00000 y -1000.000000 ]
point [ x -13300.00000 y -1000.000000 ]
point [ x -13300.00000 y -1000.000000 ]
point [ x -11730.00000 y -1000.000000 ]
point [ x -11730.00000 y -980.0010000 ]
point [ x -11725.00000 y -965.0000000 ]
]
]
]
edge [
source 40
target 50
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1035.000000 ]
point [ x -13305.00000 y -1019.999000 ]
point [ x -13305.00000 y -1000.000000 ]
point [ x -13475.00000 y -1000.000000 ]
point [ x -13475.00000 y -1000.000000 ]
point [ x -13475.00000 y -1000.000000 ]
point [ x -13475.00000 y -980.0010000 ]
point [ x -13475.00000 y -965.0000000 ]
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
point [ x -11725.00000 y -965.0000000 ]
point [ x -11725.00000 y -949.9990000 ]
point [ x -11725.00000 y -930.0000000 ]
point [ x -11725.00000 y -930.0000000 ]
point [ x -11725.00000 y -930.0000000 ]
point [ x -10155.00000 y -930.0000000 ]
point [ x -10155.00000 y -910.0010000 ]
point [ x -10150.00000 y -895.0000000 ]
]
]
]
edge [
source 41
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -965.0000000 ]
point [ x -11730.00000 y -949.9990000 ]
point [ x -11730.00000 y -930.0000000 ]
point [ x -11900.00000 y -930.0000000 ]
point [ x -11900.00000 y -930.0000000 ]
point [ x -11900.00000 y -930.0000000 ]
point [ x -11900.00000 y -910.0010000 ]
point [ x -11900.00000 y -895.0000000 ]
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
point [ x -10150.00000 y -895.0000000 ]
point [ x -10150.00000 y -879.9990000 ]
point [ x -10150.00000 y -860.0000000 ]
point [ x -10150.00000 y -860.0000000 ]
point [ x -10150.00000 y -860.0000000 ]
point [ x -8580.000000 y -860.0000000 ]
point [ x -8580.000000 y -840.0010000 ]
point [ x -8575.000000 y -825.0000000 ]
]
]
]
edge [
source 42
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10150.00000 y -895.0000000 ]
point [ x -10155.00000 y -879.9990000 ]
point [ x -10155.00000 y -860.0000000 ]
point [ x -10325.00000 y -860.0000000 ]
point [ x -10325.00000 y -860.0000000 ]
point [ x -10325.00000 y -860.0000000 ]
point [ x -10325.00000 y -840.0010000 ]
point [ x -10325.00000 y -825.0000000 ]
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
point [ x -8575.000000 y -825.0000000 ]
point [ x -8575.000000 y -809.9990000 ]
point [ x -8575.000000 y -790.0000000 ]
point [ x -8575.000000 y -790.0000000 ]
point [ x -8575.000000 y -790.0000000 ]
point [ x -7005.000000 y -790.0000000 ]
point [ x -7005.000000 y -770.0010000 ]
point [ x -7000.000000 y -755.0000000 ]
]
]
]
edge [
source 43
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8575.000000 y -825.0000000 ]
point [ x -8580.000000 y -809.9990000 ]
point [ x -8580.000000 y -790.0000000 ]
point [ x -8750.000000 y -790.0000000 ]
point [ x -8750.000000 y -790.0000000 ]
point [ x -8750.000000 y -790.0000000 ]
point [ x -8750.000000 y -770.0010000 ]
point [ x -8750.000000 y -755.0000000 ]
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
point [ x -7000.000000 y -755.0000000 ]
point [ x -7000.000000 y -739.9990000 ]
point [ x -7000.000000 y -720.0000000 ]
point [ x -7000.000000 y -720.0000000 ]
point [ x -7000.000000 y -720.0000000 ]
point [ x -5430.000000 y -720.0000000 ]
point [ x -5430.000000 y -700.0010000 ]
point [ x -5425.000000 y -685.0000000 ]
]
]
]
edge [
source 44
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7000.000000 y -755.0000000 ]
point [ x -7005.000000 y -739.9990000 ]
point [ x -7005.000000 y -720.0000000 ]
point [ x -7175.000000 y -720.0000000 ]
point [ x -7175.000000 y -720.0000000 ]
point [ x -7175.000000 y -720.0000000 ]
point [ x -7175.000000 y -700.0010000 ]
point [ x -7175.000000 y -685.0000000 ]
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
point [ x -5425.000000 y -685.0000000 ]
point [ x -5425.000000 y -669.9990000 ]
point [ x -5425.000000 y -650.0000000 ]
point [ x -5425.000000 y -650.0000000 ]
point [ x -5425.000000 y -650.0000000 ]
point [ x -3855.000000 y -650.0000000 ]
point [ x -3855.000000 y -630.0010000 ]
point [ x -3850.000000 y -615.0000000 ]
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
point [ x -5425.000000 y -685.0000000 ]
point [ x -5430.000000 y -669.9990000 ]
point [ x -5430.000000 y -650.0000000 ]
point [ x -5600.000000 y -650.0000000 ]
point [ x -5600.000000 y -650.0000000 ]
point [ x -5600.000000 y -650.0000000 ]
point [ x -5600.000000 y -630.0010000 ]
point [ x -5600.000000 y -615.0000000 ]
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
point [ x -3850.000000 y -615.0000000 ]
point [ x -3850.000000 y -599.9990000 ]
point [ x -3850.000000 y -580.0000000 ]
point [ x -3850.000000 y -580.0000000 ]
point [ x -3850.000000 y -580.0000000 ]
point [ x -2280.000000 y -580.0000000 ]
point [ x -2280.000000 y -560.0010000 ]
point [ x -2275.000000 y -545.0000000 ]
]
]
]
edge [
source 46
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -615.0000000 ]
point [ x -3855.000000 y -599.9990000 ]
point [ x -3855.000000 y -580.0000000 ]
point [ x -4025.000000 y -580.0000000 ]
point [ x -4025.000000 y -580.0000000 ]
point [ x -4025.000000 y -580.0000000 ]
point [ x -4025.000000 y -560.0010000 ]
point [ x -4025.000000 y -545.0000000 ]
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
point [ x -2275.000000 y -545.0000000 ]
point [ x -2275.000000 y -529.9990000 ]
point [ x -2275.000000 y -510.0000000 ]
point [ x -2275.000000 y -510.0000000 ]
point [ x -2275.000000 y -510.0000000 ]
point [ x -880.0000000 y -510.0000000 ]
point [ x -880.0000000 y -490.0010000 ]
point [ x -875.0000000 y -475.0000000 ]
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
point [ x -2275.000000 y -545.0000000 ]
point [ x -2280.000000 y -529.9990000 ]
point [ x -2280.000000 y -510.0000000 ]
point [ x -2450.000000 y -510.0000000 ]
point [ x -2450.000000 y -510.0000000 ]
point [ x -2450.000000 y -510.0000000 ]
point [ x -2450.000000 y -490.0010000 ]
point [ x -2450.000000 y -475.0000000 ]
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
point [ x -875.0000000 y -475.0000000 ]
point [ x -875.0000000 y -459.9990000 ]
point [ x -875.0000000 y -440.0000000 ]
point [ x -875.0000000 y -440.0000000 ]
point [ x -875.0000000 y -440.0000000 ]
point [ x -180.0000000 y -440.0000000 ]
point [ x -180.0000000 y -420.0010000 ]
point [ x -175.0000000 y -405.0000000 ]
]
]
]
edge [
source 48
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -475.0000000 ]
point [ x -880.0000000 y -459.9990000 ]
point [ x -880.0000000 y -440.0000000 ]
point [ x -1050.000000 y -440.0000000 ]
point [ x -1050.000000 y -440.0000000 ]
point [ x -1050.000000 y -440.0000000 ]
point [ x -1050.000000 y -420.0010000 ]
point [ x -1050.000000 y -405.0000000 ]
]
]
]
edge [
source 49
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -405.0000000 ]
point [ x -175.0000000 y -389.9990000 ]
point [ x -175.0000000 y -370.0000000 ]
point [ x -175.0000000 y -370.0000000 ]
point [ x -175.0000000 y -370.0000000 ]
point [ x -175.0000000 y -370.0000000 ]
point [ x -175.0000000 y -350.0010000 ]
point [ x -175.0000000 y -335.0000000 ]
]
]
]
edge [
source 50
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13475.00000 y -965.0000000 ]
point [ x -13475.00000 y -949.9990000 ]
point [ x -13475.00000 y -930.0000000 ]
point [ x -13475.00000 y -930.0000000 ]
point [ x -13475.00000 y -930.0000000 ]
point [ x -11905.00000 y -930.0000000 ]
point [ x -11905.00000 y -910.0010000 ]
point [ x -11900.00000 y -895.0000000 ]
]
]
]
edge [
source 50
target 60
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13475.00000 y -965.0000000 ]
point [ x -13480.00000 y -949.9990000 ]
point [ x -13480.00000 y -930.0000000 ]
point [ x -13650.00000 y -930.0000000 ]
point [ x -13650.00000 y -930.0000000 ]
point [ x -13650.00000 y -930.0000000 ]
point [ x -13650.00000 y -910.0010000 ]
point [ x -13650.00000 y -895.0000000 ]
]
]
]
edge [
source 51
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11900.00000 y -895.0000000 ]
point [ x -11900.00000 y -879.9990000 ]
point [ x -11900.00000 y -860.0000000 ]
point [ x -11900.00000 y -860.0000000 ]
point [ x -11900.00000 y -860.0000000 ]
point [ x -10330.00000 y -860.0000000 ]
point [ x -10330.00000 y -840.0010000 ]
point [ x -10325.00000 y -825.0000000 ]
]
]
]
edge [
source 51
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11900.00000 y -895.0000000 ]
point [ x -11905.00000 y -879.9990000 ]
point [ x -11905.00000 y -860.0000000 ]
point [ x -12075.00000 y -860.0000000 ]
point [ x -12075.00000 y -860.0000000 ]
point [ x -12075.00000 y -860.0000000 ]
point [ x -12075.00000 y -840.0010000 ]
point [ x -12075.00000 y -825.0000000 ]
]
]
]
edge [
source 52
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -825.0000000 ]
point [ x -10325.00000 y -809.9990000 ]
point [ x -10325.00000 y -790.0000000 ]
point [ x -10325.00000 y -790.0000000 ]
point [ x -10325.00000 y -790.0000000 ]
point [ x -8755.000000 y -790.0000000 ]
point [ x -8755.000000 y -770.0010000 ]
point [ x -8750.000000 y -755.0000000 ]
]
]
]
edge [
source 52
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -825.0000000 ]
point [ x -10330.00000 y -809.9990000 ]
point [ x -10330.00000 y -790.0000000 ]
point [ x -10500.00000 y -790.0000000 ]
point [ x -10500.00000 y -790.0000000 ]
point [ x -10500.00000 y -790.0000000 ]
point [ x -10500.00000 y -770.0010000 ]
point [ x -10500.00000 y -755.0000000 ]
]
]
]
edge [
source 53
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8750.000000 y -755.0000000 ]
point [ x -8750.000000 y -739.9990000 ]
point [ x -8750.000000 y -720.0000000 ]
point [ x -8750.000000 y -720.0000000 ]
point [ x -8750.000000 y -720.0000000 ]
point [ x -7180.000000 y -720.0000000 ]
point [ x -7180.000000 y -700.0010000 ]
point [ x -7175.000000 y -685.0000000 ]
]
]
]
edge [
source 53
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8750.000000 y -755.0000000 ]
point [ x -8755.000000 y -739.9990000 ]
point [ x -8755.000000 y -720.0000000 ]
point [ x -8925.000000 y -720.0000000 ]
point [ x -8925.000000 y -720.0000000 ]
point [ x -8925.000000 y -720.0000000 ]
point [ x -8925.000000 y -700.0010000 ]
point [ x -8925.000000 y -685.0000000 ]
]
]
]
edge [
source 54
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -685.0000000 ]
point [ x -7175.000000 y -669.9990000 ]
point [ x -7175.000000 y -650.0000000 ]
point [ x -7175.000000 y -650.0000000 ]
point [ x -7175.000000 y -650.0000000 ]
point [ x -5605.000000 y -650.0000000 ]
point [ x -5605.000000 y -630.0010000 ]
point [ x -5600.000000 y -615.0000000 ]
]
]
]
edge [
source 54
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -685.0000000 ]
point [ x -7180.000000 y -669.9990000 ]
point [ x -7180.000000 y -650.0000000 ]
point [ x -7350.000000 y -650.0000000 ]
point [ x -7350.000000 y -650.0000000 ]
point [ x -7350.000000 y -650.0000000 ]
point [ x -7350.000000 y -630.0010000 ]
point [ x -7350.000000 y -615.0000000 ]
]
]
]
edge [
source 55
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -615.0000000 ]
point [ x -5600.000000 y -599.9990000 ]
point [ x -5600.000000 y -580.0000000 ]
point [ x -5600.000000 y -580.0000000 ]
point [ x -5600.000000 y -580.0000000 ]
point [ x -4030.000000 y -580.0000000 ]
point [ x -4030.000000 y -560.0010000 ]
point [ x -4025.000000 y -545.0000000 ]
]
]
]
edge [
source 55
target 65
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -615.0000000 ]
point [ x -5605.000000 y -599.9990000 ]
point [ x -5605.000000 y -580.0000000 ]
point [ x -5775.000000 y -580.0000000 ]
point [ x -5775.000000 y -580.0000000 ]
point [ x -5775.000000 y -580.0000000 ]
point [ x -5775.000000 y -560.0010000 ]
point [ x -5775.000000 y -545.0000000 ]
]
]
]
edge [
source 56
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4025.000000 y -545.0000000 ]
point [ x -4025.000000 y -529.9990000 ]
point [ x -4025.000000 y -510.0000000 ]
point [ x -4025.000000 y -510.0000000 ]
point [ x -4025.000000 y -510.0000000 ]
point [ x -2455.000000 y -510.0000000 ]
point [ x -2455.000000 y -490.0010000 ]
point [ x -2450.000000 y -475.0000000 ]
]
]
]
edge [
source 56
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4025.000000 y -545.0000000 ]
point [ x -4030.000000 y -529.9990000 ]
point [ x -4030.000000 y -510.0000000 ]
point [ x -4200.000000 y -510.0000000 ]
point [ x -4200.000000 y -510.0000000 ]
point [ x -4200.000000 y -510.0000000 ]
point [ x -4200.000000 y -490.0010000 ]
point [ x -4200.000000 y -475.0000000 ]
]
]
]
edge [
source 57
target 58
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
point [ x -1055.000000 y -440.0000000 ]
point [ x -1055.000000 y -420.0010000 ]
point [ x -1050.000000 y -405.0000000 ]
]
]
]
edge [
source 57
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -475.0000000 ]
point [ x -2455.000000 y -459.9990000 ]
point [ x -2455.000000 y -440.0000000 ]
point [ x -2625.000000 y -440.0000000 ]
point [ x -2625.000000 y -440.0000000 ]
point [ x -2625.000000 y -440.0000000 ]
point [ x -2625.000000 y -420.0010000 ]
point [ x -2625.000000 y -405.0000000 ]
]
]
]
edge [
source 58
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -405.0000000 ]
point [ x -1050.000000 y -389.9990000 ]
point [ x -1050.000000 y -370.0000000 ]
point [ x -1050.000000 y -370.0000000 ]
point [ x -1050.000000 y -370.0000000 ]
point [ x -180.0000000 y -370.0000000 ]
point [ x -180.0000000 y -350.0010000 ]
point [ x -175.0000000 y -335.0000000 ]
]
]
]
edge [
source 58
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -405.0000000 ]
point [ x -1055.000000 y -389.9990000 ]
point [ x -1055.000000 y -370.0000000 ]
point [ x -1225.000000 y -370.0000000 ]
point [ x -1225.000000 y -370.0000000 ]
point [ x -1225.000000 y -370.0000000 ]
point [ x -1225.000000 y -350.0010000 ]
point [ x -1225.000000 y -335.0000000 ]
]
]
]
edge [
source 59
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -335.0000000 ]
point [ x -175.0000000 y -319.9990000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -300.0000000 ]
point [ x -175.0000000 y -280.0010000 ]
point [ x -175.0000000 y -265.0000000 ]
]
]
]
edge [
source 60
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13650.00000 y -895.0000000 ]
point [ x -13650.00000 y -879.9990000 ]
point [ x -13650.00000 y -860.0000000 ]
point [ x -13650.00000 y -860.0000000 ]
point [ x -13650.00000 y -860.0000000 ]
point [ x -12080.00000 y -860.0000000 ]
point [ x -12080.00000 y -840.0010000 ]
point [ x -12075.00000 y -825.0000000 ]
]
]
]
edge [
source 60
target 70
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13650.00000 y -895.0000000 ]
point [ x -13655.00000 y -879.9990000 ]
point [ x -13655.00000 y -860.0000000 ]
point [ x -13825.00000 y -860.0000000 ]
point [ x -13825.00000 y -860.0000000 ]
point [ x -13825.00000 y -860.0000000 ]
point [ x -13825.00000 y -840.0010000 ]
point [ x -13825.00000 y -825.0000000 ]
]
]
]
edge [
source 61
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12075.00000 y -825.0000000 ]
point [ x -12075.00000 y -809.9990000 ]
point [ x -12075.00000 y -790.0000000 ]
point [ x -12075.00000 y -790.0000000 ]
point [ x -12075.00000 y -790.0000000 ]
point [ x -10505.00000 y -790.0000000 ]
point [ x -10505.00000 y -770.0010000 ]
point [ x -10500.00000 y -755.0000000 ]
]
]
]
edge [
source 61
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12075.00000 y -825.0000000 ]
point [ x -12080.00000 y -809.9990000 ]
point [ x -12080.00000 y -790.0000000 ]
point [ x -12250.00000 y -790.0000000 ]
point [ x -12250.00000 y -790.0000000 ]
point [ x -12250.00000 y -790.0000000 ]
point [ x -12250.00000 y -770.0010000 ]
point [ x -12250.00000 y -755.0000000 ]
]
]
]
edge [
source 62
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10500.00000 y -755.0000000 ]
point [ x -10500.00000 y -739.9990000 ]
point [ x -10500.00000 y -720.0000000 ]
point [ x -10500.00000 y -720.0000000 ]
point [ x -10500.00000 y -720.0000000 ]
point [ x -8930.000000 y -720.0000000 ]
point [ x -8930.000000 y -700.0010000 ]
point [ x -8925.000000 y -685.0000000 ]
]
]
]
edge [
source 62
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10500.00000 y -755.0000000 ]
point [ x -10505.00000 y -739.9990000 ]
point [ x -10505.00000 y -720.0000000 ]
point [ x -10675.00000 y -720.0000000 ]
point [ x -10675.00000 y -720.0000000 ]
point [ x -10675.00000 y -720.0000000 ]
point [ x -10675.00000 y -700.0010000 ]
point [ x -10675.00000 y -685.0000000 ]
]
]
]
edge [
source 63
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8925.000000 y -685.0000000 ]
point [ x -8925.000000 y -669.9990000 ]
point [ x -8925.000000 y -650.0000000 ]
point [ x -8925.000000 y -650.0000000 ]
point [ x -8925.000000 y -650.0000000 ]
point [ x -7355.000000 y -650.0000000 ]
point [ x -7355.000000 y -630.0010000 ]
point [ x -7350.000000 y -615.0000000 ]
]
]
]
edge [
source 63
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8925.000000 y -685.0000000 ]
point [ x -8930.000000 y -669.9990000 ]
point [ x -8930.000000 y -650.0000000 ]
point [ x -9100.000000 y -650.0000000 ]
point [ x -9100.000000 y -650.0000000 ]
point [ x -9100.000000 y -650.0000000 ]
point [ x -9100.000000 y -630.0010000 ]
point [ x -9100.000000 y -615.0000000 ]
]
]
]
edge [
source 64
target 65
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7350.000000 y -615.0000000 ]
point [ x -7350.000000 y -599.9990000 ]
point [ x -7350.000000 y -580.0000000 ]
point [ x -7350.000000 y -580.0000000 ]
point [ x -7350.000000 y -580.0000000 ]
point [ x -5780.000000 y -580.0000000 ]
point [ x -5780.000000 y -560.0010000 ]
point [ x -5775.000000 y -545.0000000 ]
]
]
]
edge [
source 64
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7350.000000 y -615.0000000 ]
point [ x -7355.000000 y -599.9990000 ]
point [ x -7355.000000 y -580.0000000 ]
point [ x -7525.000000 y -580.0000000 ]
point [ x -7525.000000 y -580.0000000 ]
point [ x -7525.000000 y -580.0000000 ]
point [ x -7525.000000 y -560.0010000 ]
point [ x -7525.000000 y -545.0000000 ]
]
]
]
edge [
source 65
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -545.0000000 ]
point [ x -5775.000000 y -529.9990000 ]
point [ x -5775.000000 y -510.0000000 ]
point [ x -5775.000000 y -510.0000000 ]
point [ x -5775.000000 y -510.0000000 ]
point [ x -4205.000000 y -510.0000000 ]
point [ x -4205.000000 y -490.0010000 ]
point [ x -4200.000000 y -475.0000000 ]
]
]
]
edge [
source 65
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -545.0000000 ]
point [ x -5780.000000 y -529.9990000 ]
point [ x -5780.000000 y -510.0000000 ]
point [ x -5950.000000 y -510.0000000 ]
point [ x -5950.000000 y -510.0000000 ]
point [ x -5950.000000 y -510.0000000 ]
point [ x -5950.000000 y -490.0010000 ]
point [ x -5950.000000 y -475.0000000 ]
]
]
]
edge [
source 66
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4200.000000 y -475.0000000 ]
point [ x -4200.000000 y -459.9990000 ]
point [ x -4200.000000 y -440.0000000 ]
point [ x -4200.000000 y -440.0000000 ]
point [ x -4200.000000 y -440.0000000 ]
point [ x -2630.000000 y -440.0000000 ]
point [ x -2630.000000 y -420.0010000 ]
point [ x -2625.000000 y -405.0000000 ]
]
]
]
edge [
source 66
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4200.000000 y -475.0000000 ]
point [ x -4205.000000 y -459.9990000 ]
point [ x -4205.000000 y -440.0000000 ]
point [ x -4375.000000 y -440.0000000 ]
point [ x -4375.000000 y -440.0000000 ]
point [ x -4375.000000 y -440.0000000 ]
point [ x -4375.000000 y -420.0010000 ]
point [ x -4375.000000 y -405.0000000 ]
]
]
]
edge [
source 67
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -405.0000000 ]
point [ x -2625.000000 y -389.9990000 ]
point [ x -2625.000000 y -370.0000000 ]
point [ x -2625.000000 y -370.0000000 ]
point [ x -2625.000000 y -370.0000000 ]
point [ x -1230.000000 y -370.0000000 ]
point [ x -1230.000000 y -350.0010000 ]
point [ x -1225.000000 y -335.0000000 ]
]
]
]
edge [
source 67
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -405.0000000 ]
point [ x -2630.000000 y -389.9990000 ]
point [ x -2630.000000 y -370.0000000 ]
point [ x -2800.000000 y -370.0000000 ]
point [ x -2800.000000 y -370.0000000 ]
point [ x -2800.000000 y -370.0000000 ]
point [ x -2800.000000 y -350.0010000 ]
point [ x -2800.000000 y -335.0000000 ]
]
]
]
edge [
source 68
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -335.0000000 ]
point [ x -1225.000000 y -319.9990000 ]
point [ x -1225.000000 y -300.0000000 ]
point [ x -1225.000000 y -300.0000000 ]
point [ x -1225.000000 y -300.0000000 ]
point [ x -180.0000000 y -300.0000000 ]
point [ x -180.0000000 y -280.0010000 ]
point [ x -175.0000000 y -265.0000000 ]
]
]
]
edge [
source 68
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -335.0000000 ]
point [ x -1230.000000 y -319.9990000 ]
point [ x -1230.000000 y -300.0000000 ]
point [ x -1400.000000 y -300.0000000 ]
point [ x -1400.000000 y -300.0000000 ]
point [ x -1400.000000 y -300.0000000 ]
point [ x -1400.000000 y -280.0010000 ]
point [ x -1400.000000 y -265.0000000 ]
]
]
]
edge [
source 69
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -265.0000000 ]
point [ x -175.0000000 y -249.9990000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -230.0000000 ]
point [ x -175.0000000 y -210.0010000 ]
point [ x -175.0000000 y -195.0000000 ]
]
]
]
edge [
source 70
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13825.00000 y -825.0000000 ]
point [ x -13825.00000 y -809.9990000 ]
point [ x -13825.00000 y -790.0000000 ]
point [ x -13825.00000 y -790.0000000 ]
point [ x -13825.00000 y -790.0000000 ]
point [ x -12255.00000 y -790.0000000 ]
point [ x -12255.00000 y -770.0010000 ]
point [ x -12250.00000 y -755.0000000 ]
]
]
]
edge [
source 70
target 80
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13825.00000 y -825.0000000 ]
point [ x -13830.00000 y -809.9990000 ]
point [ x -13830.00000 y -790.0000000 ]
point [ x -14000.00000 y -790.0000000 ]
point [ x -14000.00000 y -790.0000000 ]
point [ x -14000.00000 y -790.0000000 ]
point [ x -14000.00000 y -770.0010000 ]
point [ x -14000.00000 y -755.0000000 ]
]
]
]
edge [
source 71
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -755.0000000 ]
point [ x -12250.00000 y -739.9990000 ]
point [ x -12250.00000 y -720.0000000 ]
point [ x -12250.00000 y -720.0000000 ]
point [ x -12250.00000 y -720.0000000 ]
point [ x -10680.00000 y -720.0000000 ]
point [ x -10680.00000 y -700.0010000 ]
point [ x -10675.00000 y -685.0000000 ]
]
]
]
edge [
source 71
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -755.0000000 ]
point [ x -12255.00000 y -739.9990000 ]
point [ x -12255.00000 y -720.0000000 ]
point [ x -12425.00000 y -720.0000000 ]
point [ x -12425.00000 y -720.0000000 ]
point [ x -12425.00000 y -720.0000000 ]
point [ x -12425.00000 y -700.0010000 ]
point [ x -12425.00000 y -685.0000000 ]
]
]
]
edge [
source 72
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10675.00000 y -685.0000000 ]
point [ x -10675.00000 y -669.9990000 ]
point [ x -10675.00000 y -650.0000000 ]
point [ x -10675.00000 y -650.0000000 ]
point [ x -10675.00000 y -650.0000000 ]
point [ x -9105.000000 y -650.0000000 ]
point [ x -9105.000000 y -630.0010000 ]
point [ x -9100.000000 y -615.0000000 ]
]
]
]
edge [
source 72
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10675.00000 y -685.0000000 ]
point [ x -10680.00000 y -669.9990000 ]
point [ x -10680.00000 y -650.0000000 ]
point [ x -10850.00000 y -650.0000000 ]
point [ x -10850.00000 y -650.0000000 ]
point [ x -10850.00000 y -650.0000000 ]
point [ x -10850.00000 y -630.0010000 ]
point [ x -10850.00000 y -615.0000000 ]
]
]
]
edge [
source 73
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9100.000000 y -615.0000000 ]
point [ x -9100.000000 y -599.9990000 ]
point [ x -9100.000000 y -580.0000000 ]
point [ x -9100.000000 y -580.0000000 ]
point [ x -9100.000000 y -580.0000000 ]
point [ x -7530.000000 y -580.0000000 ]
point [ x -7530.000000 y -560.0010000 ]
point [ x -7525.000000 y -545.0000000 ]
]
]
]
edge [
source 73
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9100.000000 y -615.0000000 ]
point [ x -9105.000000 y -599.9990000 ]
point [ x -9105.000000 y -580.0000000 ]
point [ x -9275.000000 y -580.0000000 ]
point [ x -9275.000000 y -580.0000000 ]
point [ x -9275.000000 y -580.0000000 ]
point [ x -9275.000000 y -560.0010000 ]
point [ x -9275.000000 y -545.0000000 ]
]
]
]
edge [
source 74
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7525.000000 y -545.0000000 ]
point [ x -7525.000000 y -529.9990000 ]
point [ x -7525.000000 y -510.0000000 ]
point [ x -7525.000000 y -510.0000000 ]
point [ x -7525.000000 y -510.0000000 ]
point [ x -5955.000000 y -510.0000000 ]
point [ x -5955.000000 y -490.0010000 ]
point [ x -5950.000000 y -475.0000000 ]
]
]
]
edge [
source 74
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7525.000000 y -545.0000000 ]
point [ x -7530.000000 y -529.9990000 ]
point [ x -7530.000000 y -510.0000000 ]
point [ x -7700.000000 y -510.0000000 ]
point [ x -7700.000000 y -510.0000000 ]
point [ x -7700.000000 y -510.0000000 ]
point [ x -7700.000000 y -490.0010000 ]
point [ x -7700.000000 y -475.0000000 ]
]
]
]
edge [
source 75
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5950.000000 y -475.0000000 ]
point [ x -5950.000000 y -459.9990000 ]
point [ x -5950.000000 y -440.0000000 ]
point [ x -5950.000000 y -440.0000000 ]
point [ x -5950.000000 y -440.0000000 ]
point [ x -4380.000000 y -440.0000000 ]
point [ x -4380.000000 y -420.0010000 ]
point [ x -4375.000000 y -405.0000000 ]
]
]
]
edge [
source 75
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5950.000000 y -475.0000000 ]
point [ x -5955.000000 y -459.9990000 ]
point [ x -5955.000000 y -440.0000000 ]
point [ x -6125.000000 y -440.0000000 ]
point [ x -6125.000000 y -440.0000000 ]
point [ x -6125.000000 y -440.0000000 ]
point [ x -6125.000000 y -420.0010000 ]
point [ x -6125.000000 y -405.0000000 ]
]
]
]
edge [
source 76
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -405.0000000 ]
point [ x -4375.000000 y -389.9990000 ]
point [ x -4375.000000 y -370.0000000 ]
point [ x -4375.000000 y -370.0000000 ]
point [ x -4375.000000 y -370.0000000 ]
point [ x -2805.000000 y -370.0000000 ]
point [ x -2805.000000 y -350.0010000 ]
point [ x -2800.000000 y -335.0000000 ]
]
]
]
edge [
source 76
target 86
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -405.0000000 ]
point [ x -4380.000000 y -389.9990000 ]
point [ x -4380.000000 y -370.0000000 ]
point [ x -4550.000000 y -370.0000000 ]
point [ x -4550.000000 y -370.0000000 ]
point [ x -4550.000000 y -370.0000000 ]
point [ x -4550.000000 y -350.0010000 ]
point [ x -4550.000000 y -335.0000000 ]
]
]
]
edge [
source 77
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2800.000000 y -335.0000000 ]
point [ x -2800.000000 y -319.9990000 ]
point [ x -2800.000000 y -300.0000000 ]
point [ x -2800.000000 y -300.0000000 ]
point [ x -2800.000000 y -300.0000000 ]
point [ x -1405.000000 y -300.0000000 ]
point [ x -1405.000000 y -280.0010000 ]
point [ x -1400.000000 y -265.0000000 ]
]
]
]
edge [
source 77
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2800.000000 y -335.0000000 ]
point [ x -2805.000000 y -319.9990000 ]
point [ x -2805.000000 y -300.0000000 ]
point [ x -2975.000000 y -300.0000000 ]
point [ x -2975.000000 y -300.0000000 ]
point [ x -2975.000000 y -300.0000000 ]
point [ x -2975.000000 y -280.0010000 ]
point [ x -2975.000000 y -265.0000000 ]
]
]
]
edge [
source 78
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -265.0000000 ]
point [ x -1400.000000 y -249.9990000 ]
point [ x -1400.000000 y -230.0000000 ]
point [ x -1400.000000 y -230.0000000 ]
point [ x -1400.000000 y -230.0000000 ]
point [ x -180.0000000 y -230.0000000 ]
point [ x -180.0000000 y -210.0010000 ]
point [ x -175.0000000 y -195.0000000 ]
]
]
]
edge [
source 78
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -265.0000000 ]
point [ x -1405.000000 y -249.9990000 ]
point [ x -1405.000000 y -230.0000000 ]
point [ x -1575.000000 y -230.0000000 ]
point [ x -1575.000000 y -230.0000000 ]
point [ x -1575.000000 y -230.0000000 ]
point [ x -1575.000000 y -210.0010000 ]
point [ x -1575.000000 y -195.0000000 ]
]
]
]
edge [
source 79
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -195.0000000 ]
point [ x -175.0000000 y -179.9990000 ]
point [ x -175.0000000 y -160.0000000 ]
point [ x -175.0000000 y -160.0000000 ]
point [ x -175.0000000 y -160.0000000 ]
point [ x -175.0000000 y -160.0000000 ]
point [ x -175.0000000 y -140.0010000 ]
point [ x -175.0000000 y -125.0000000 ]
]
]
]
edge [
source 80
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14000.00000 y -755.0000000 ]
point [ x -14000.00000 y -739.9990000 ]
point [ x -14000.00000 y -720.0000000 ]
point [ x -14000.00000 y -720.0000000 ]
point [ x -14000.00000 y -720.0000000 ]
point [ x -12430.00000 y -720.0000000 ]
point [ x -12430.00000 y -700.0010000 ]
point [ x -12425.00000 y -685.0000000 ]
]
]
]
edge [
source 80
target 90
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14000.00000 y -755.0000000 ]
point [ x -14005.00000 y -739.9990000 ]
point [ x -14005.00000 y -720.0000000 ]
point [ x -14175.00000 y -720.0000000 ]
point [ x -14175.00000 y -720.0000000 ]
point [ x -14175.00000 y -720.0000000 ]
point [ x -14175.00000 y -700.0010000 ]
point [ x -14175.00000 y -685.0000000 ]
]
]
]
edge [
source 81
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12425.00000 y -685.0000000 ]
point [ x -12425.00000 y -669.9990000 ]
point [ x -12425.00000 y -650.0000000 ]
point [ x -12425.00000 y -650.0000000 ]
point [ x -12425.00000 y -650.0000000 ]
point [ x -10855.00000 y -650.0000000 ]
point [ x -10855.00000 y -630.0010000 ]
point [ x -10850.00000 y -615.0000000 ]
]
]
]
edge [
source 81
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12425.00000 y -685.0000000 ]
point [ x -12430.00000 y -669.9990000 ]
point [ x -12430.00000 y -650.0000000 ]
point [ x -12600.00000 y -650.0000000 ]
point [ x -12600.00000 y -650.0000000 ]
point [ x -12600.00000 y -650.0000000 ]
point [ x -12600.00000 y -630.0010000 ]
point [ x -12600.00000 y -615.0000000 ]
]
]
]
edge [
source 82
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10850.00000 y -615.0000000 ]
point [ x -10850.00000 y -599.9990000 ]
point [ x -10850.00000 y -580.0000000 ]
point [ x -10850.00000 y -580.0000000 ]
point [ x -10850.00000 y -580.0000000 ]
point [ x -9280.000000 y -580.0000000 ]
point [ x -9280.000000 y -560.0010000 ]
point [ x -9275.000000 y -545.0000000 ]
]
]
]
edge [
source 82
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10850.00000 y -615.0000000 ]
point [ x -10855.00000 y -599.9990000 ]
point [ x -10855.00000 y -580.0000000 ]
point [ x -11025.00000 y -580.0000000 ]
point [ x -11025.00000 y -580.0000000 ]
point [ x -11025.00000 y -580.0000000 ]
point [ x -11025.00000 y -560.0010000 ]
point [ x -11025.00000 y -545.0000000 ]
]
]
]
edge [
source 83
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9275.000000 y -545.0000000 ]
point [ x -9275.000000 y -529.9990000 ]
point [ x -9275.000000 y -510.0000000 ]
point [ x -9275.000000 y -510.0000000 ]
point [ x -9275.000000 y -510.0000000 ]
point [ x -7705.000000 y -510.0000000 ]
point [ x -7705.000000 y -490.0010000 ]
point [ x -7700.000000 y -475.0000000 ]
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
point [ x -9275.000000 y -545.0000000 ]
point [ x -9280.000000 y -529.9990000 ]
point [ x -9280.000000 y -510.0000000 ]
point [ x -9450.000000 y -510.0000000 ]
point [ x -9450.000000 y -510.0000000 ]
point [ x -9450.000000 y -510.0000000 ]
point [ x -9450.000000 y -490.0010000 ]
point [ x -9450.000000 y -475.0000000 ]
]
]
]
edge [
source 84
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7700.000000 y -475.0000000 ]
point [ x -7700.000000 y -459.9990000 ]
point [ x -7700.000000 y -440.0000000 ]
point [ x -7700.000000 y -440.0000000 ]
point [ x -7700.000000 y -440.0000000 ]
point [ x -6130.000000 y -440.0000000 ]
point [ x -6130.000000 y -420.0010000 ]
point [ x -6125.000000 y -405.0000000 ]
]
]
]
edge [
source 84
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7700.000000 y -475.0000000 ]
point [ x -7705.000000 y -459.9990000 ]
point [ x -7705.000000 y -440.0000000 ]
point [ x -7875.000000 y -440.0000000 ]
point [ x -7875.000000 y -440.0000000 ]
point [ x -7875.000000 y -440.0000000 ]
point [ x -7875.000000 y -420.0010000 ]
point [ x -7875.000000 y -405.0000000 ]
]
]
]
edge [
source 85
target 86
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -405.0000000 ]
point [ x -6125.000000 y -389.9990000 ]
point [ x -6125.000000 y -370.0000000 ]
point [ x -6125.000000 y -370.0000000 ]
point [ x -6125.000000 y -370.0000000 ]
point [ x -4555.000000 y -370.0000000 ]
point [ x -4555.000000 y -350.0010000 ]
point [ x -4550.000000 y -335.0000000 ]
]
]
]
edge [
source 85
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -405.0000000 ]
point [ x -6130.000000 y -389.9990000 ]
point [ x -6130.000000 y -370.0000000 ]
point [ x -6300.000000 y -370.0000000 ]
point [ x -6300.000000 y -370.0000000 ]
point [ x -6300.000000 y -370.0000000 ]
point [ x -6300.000000 y -350.0010000 ]
point [ x -6300.000000 y -335.0000000 ]
]
]
]
edge [
source 86
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4550.000000 y -335.0000000 ]
point [ x -4550.000000 y -319.9990000 ]
point [ x -4550.000000 y -300.0000000 ]
point [ x -4550.000000 y -300.0000000 ]
point [ x -4550.000000 y -300.0000000 ]
point [ x -2980.000000 y -300.0000000 ]
point [ x -2980.000000 y -280.0010000 ]
point [ x -2975.000000 y -265.0000000 ]
]
]
]
edge [
source 86
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4550.000000 y -335.0000000 ]
point [ x -4555.000000 y -319.9990000 ]
point [ x -4555.000000 y -300.0000000 ]
point [ x -4725.000000 y -300.0000000 ]
point [ x -4725.000000 y -300.0000000 ]
point [ x -4725.000000 y -300.0000000 ]
point [ x -4725.000000 y -280.0010000 ]
point [ x -4725.000000 y -265.0000000 ]
]
]
]
edge [
source 87
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -265.0000000 ]
point [ x -2975.000000 y -249.9990000 ]
point [ x -2975.000000 y -230.0000000 ]
point [ x -2975.000000 y -230.0000000 ]
point [ x -2975.000000 y -230.0000000 ]
point [ x -1580.000000 y -230.0000000 ]
point [ x -1580.000000 y -210.0010000 ]
point [ x -1575.000000 y -195.0000000 ]
]
]
]
edge [
source 87
target 97
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -265.0000000 ]
point [ x -2980.000000 y -249.9990000 ]
point [ x -2980.000000 y -230.0000000 ]
point [ x -3150.000000 y -230.0000000 ]
point [ x -3150.000000 y -230.0000000 ]
point [ x -3150.000000 y -230.0000000 ]
point [ x -3150.000000 y -210.0010000 ]
point [ x -3150.000000 y -195.0000000 ]
]
]
]
edge [
source 88
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -195.0000000 ]
point [ x -1575.000000 y -179.9990000 ]
point [ x -1575.000000 y -160.0000000 ]
point [ x -1575.000000 y -160.0000000 ]
point [ x -1575.000000 y -160.0000000 ]
point [ x -180.0000000 y -160.0000000 ]
point [ x -180.0000000 y -140.0010000 ]
point [ x -175.0000000 y -125.0000000 ]
]
]
]
edge [
source 88
target 98
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -195.0000000 ]
point [ x -1580.000000 y -179.9990000 ]
point [ x -1580.000000 y -160.0000000 ]
point [ x -1750.000000 y -160.0000000 ]
point [ x -1750.000000 y -160.0000000 ]
point [ x -1750.000000 y -160.0000000 ]
point [ x -1750.000000 y -140.0010000 ]
point [ x -1750.000000 y -125.0000000 ]
]
]
]
edge [
source 89
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -125.0000000 ]
point [ x -175.0000000 y -109.9990000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -90.00000000 ]
point [ x -175.0000000 y -70.00100000 ]
point [ x -175.0000000 y -55.00000000 ]
]
]
]
edge [
source 90
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14175.00000 y -685.0000000 ]
point [ x -14175.00000 y -669.9990000 ]
point [ x -14175.00000 y -650.0000000 ]
point [ x -14175.00000 y -650.0000000 ]
point [ x -14175.00000 y -650.0000000 ]
point [ x -12605.00000 y -650.0000000 ]
point [ x -12605.00000 y -630.0010000 ]
point [ x -12600.00000 y -615.0000000 ]
]
]
]
edge [
source 91
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12600.00000 y -615.0000000 ]
point [ x -12600.00000 y -599.9990000 ]
point [ x -12600.00000 y -580.0000000 ]
point [ x -12600.00000 y -580.0000000 ]
point [ x -12600.00000 y -580.0000000 ]
point [ x -11030.00000 y -580.0000000 ]
point [ x -11030.00000 y -560.0010000 ]
point [ x -11025.00000 y -545.0000000 ]
]
]
]
edge [
source 92
target 93
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11025.00000 y -545.0000000 ]
point [ x -11025.00000 y -529.9990000 ]
point [ x -11025.00000 y -510.0000000 ]
point [ x -11025.00000 y -510.0000000 ]
point [ x -11025.00000 y -510.0000000 ]
point [ x -9455.000000 y -510.0000000 ]
point [ x -9455.000000 y -490.0010000 ]
point [ x -9450.000000 y -475.0000000 ]
]
]
]
edge [
source 93
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9450.000000 y -475.0000000 ]
point [ x -9450.000000 y -459.9990000 ]
point [ x -9450.000000 y -440.0000000 ]
point [ x -9450.000000 y -440.0000000 ]
point [ x -9450.000000 y -440.0000000 ]
point [ x -7880.000000 y -440.0000000 ]
point [ x -7880.000000 y -420.0010000 ]
point [ x -7875.000000 y -405.0000000 ]
]
]
]
edge [
source 94
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -405.0000000 ]
point [ x -7875.000000 y -389.9990000 ]
point [ x -7875.000000 y -370.0000000 ]
point [ x -7875.000000 y -370.0000000 ]
point [ x -7875.000000 y -370.0000000 ]
point [ x -6305.000000 y -370.0000000 ]
point [ x -6305.000000 y -350.0010000 ]
point [ x -6300.000000 y -335.0000000 ]
]
]
]
edge [
source 95
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6300.000000 y -335.0000000 ]
point [ x -6300.000000 y -319.9990000 ]
point [ x -6300.000000 y -300.0000000 ]
point [ x -6300.000000 y -300.0000000 ]
point [ x -6300.000000 y -300.0000000 ]
point [ x -4730.000000 y -300.0000000 ]
point [ x -4730.000000 y -280.0010000 ]
point [ x -4725.000000 y -265.0000000 ]
]
]
]
edge [
source 96
target 97
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4725.000000 y -265.0000000 ]
point [ x -4725.000000 y -249.9990000 ]
point [ x -4725.000000 y -230.0000000 ]
point [ x -4725.000000 y -230.0000000 ]
point [ x -4725.000000 y -230.0000000 ]
point [ x -3155.000000 y -230.0000000 ]
point [ x -3155.000000 y -210.0010000 ]
point [ x -3150.000000 y -195.0000000 ]
]
]
]
edge [
source 97
target 98
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -195.0000000 ]
point [ x -3150.000000 y -179.9990000 ]
point [ x -3150.000000 y -160.0000000 ]
point [ x -3150.000000 y -160.0000000 ]
point [ x -3150.000000 y -160.0000000 ]
point [ x -1755.000000 y -160.0000000 ]
point [ x -1755.000000 y -140.0010000 ]
point [ x -1750.000000 y -125.0000000 ]
]
]
]
edge [
source 98
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -125.0000000 ]
point [ x -1750.000000 y -109.9990000 ]
point [ x -1750.000000 y -90.00000000 ]
point [ x -1750.000000 y -90.00000000 ]
point [ x -1750.000000 y -90.00000000 ]
point [ x -180.0000000 y -90.00000000 ]
point [ x -180.0000000 y -70.00100000 ]
point [ x -175.0000000 y -55.00000000 ]
]
]
]
]
