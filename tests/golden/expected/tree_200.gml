Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 1050.000000
y -985.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8925.000000
y -915.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8925.000000
y -845.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6125.000000
y -575.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -785.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4025.000000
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
id 6
label "6"
graphics [
x -7350.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7000.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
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
id 9
label "9"
graphics [
x 4025.000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3850.000000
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
id 11
label "11"
graphics [
x -4375.000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
id 13
label "13"
graphics [
x -8925.000000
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
id 14
label "14"
graphics [
x -4375.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8400.000000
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
id 16
label "16"
graphics [
x 4025.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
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
id 18
label "18"
graphics [
x -11025.00000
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
id 19
label "19"
graphics [
x -3150.000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11025.00000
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
id 21
label "21"
graphics [
x -7700.000000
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
id 22
label "22"
graphics [
x -3325.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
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
id 24
label "24"
graphics [
x -7700.000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3150.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10150.00000
y -505.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2975.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6125.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6300.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1575.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10150.00000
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
id 35
label "35"
graphics [
x -2100.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10500.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1750.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2275.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2975.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8925.000000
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
id 43
label "43"
graphics [
x -1225.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5250.000000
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
id 45
label "45"
graphics [
x 3325.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4025.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -565.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5250.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4375.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5950.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4025.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8750.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3150.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9275.000000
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
id 58
label "58"
graphics [
x 1925.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1750.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1925.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7000.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6475.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2100.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8400.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6300.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4200.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11025.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8050.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7175.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4025.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5075.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7175.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3325.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6825.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3675.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4025.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7700.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10325.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10850.00000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3150.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8750.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3500.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2100.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8750.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7525.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2450.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10675.00000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4550.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9275.000000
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
id 105
label "105"
graphics [
x -2450.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11550.00000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2450.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4200.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10500.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9275.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -495.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3850.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11550.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1400.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2275.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7350.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8575.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1400.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4725.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10850.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3675.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11550.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2625.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4550.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8225.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10675.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3500.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8575.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10850.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10150.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6475.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2975.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5775.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8925.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3850.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3325.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4375.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -875.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9450.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7700.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 175.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6650.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3325.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5600.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5600.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2275.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8050.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7875.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6475.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8225.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4550.000000
y -425.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3500.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1225.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1400.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3675.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -175.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1225.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9100.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4550.000000
y -355.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7700.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2275.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4550.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9975.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10325.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4900.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -10675.00000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 700.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1050.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3850.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9450.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3325.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8225.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -9800.000000
y -285.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2275.000000
y -285.0000000
w 40.00000000
h 30.00000000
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1035.000000 y -969.9990000 ]
point [ x 1035.000000 y -950.0000000 ]
point [ x -8925.000000 y -950.0000000 ]
point [ x -8925.000000 y -950.0000000 ]
point [ x -8925.000000 y -950.0000000 ]
point [ x -8925.000000 y -930.0010000 ]
point [ x -8925.000000 y -915.0000000 ]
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
point [ x -8925.000000 y -915.0000000 ]
point [ x -8925.000000 y -899.9990000 ]
point [ x -8925.000000 y -880.0000000 ]
point [ x -8925.000000 y -880.0000000 ]
point [ x -8925.000000 y -880.0000000 ]
point [ x -8925.000000 y -880.0000000 ]
point [ x -8925.000000 y -860.0010000 ]
point [ x -8925.000000 y -845.0000000 ]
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1045.000000 y -969.9990000 ]
point [ x 1045.000000 y -940.0000000 ]
point [ x -6125.000000 y -940.0000000 ]
point [ x -6125.000000 y -610.0000000 ]
point [ x -6125.000000 y -610.0000000 ]
point [ x -6125.000000 y -590.0010000 ]
point [ x -6125.000000 y -575.0000000 ]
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1050.000000 y -969.9990000 ]
point [ x 1050.000000 y -950.0000000 ]
point [ x 1050.000000 y -950.0000000 ]
point [ x 1050.000000 y -820.0000000 ]
point [ x 1050.000000 y -820.0000000 ]
point [ x 1050.000000 y -800.0010000 ]
point [ x 1050.000000 y -785.0000000 ]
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1055.000000 y -969.9990000 ]
point [ x 1055.000000 y -945.0000000 ]
point [ x 4025.000000 y -945.0000000 ]
point [ x 4025.000000 y -675.0000000 ]
point [ x 4025.000000 y -675.0000000 ]
point [ x 4025.000000 y -655.0010000 ]
point [ x 4025.000000 y -640.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6140.000000 y -559.9990000 ]
point [ x -6140.000000 y -540.0000000 ]
point [ x -7350.000000 y -540.0000000 ]
point [ x -7350.000000 y -390.0000000 ]
point [ x -7350.000000 y -390.0000000 ]
point [ x -7350.000000 y -370.0010000 ]
point [ x -7350.000000 y -355.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6135.000000 y -559.9990000 ]
point [ x -6135.000000 y -535.0000000 ]
point [ x -7000.000000 y -535.0000000 ]
point [ x -7000.000000 y -460.0000000 ]
point [ x -7000.000000 y -460.0000000 ]
point [ x -7000.000000 y -440.0010000 ]
point [ x -7000.000000 y -425.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1030.000000 y -769.9990000 ]
point [ x 1030.000000 y -750.0000000 ]
point [ x -4900.000000 y -750.0000000 ]
point [ x -4900.000000 y -740.0000000 ]
point [ x -4900.000000 y -740.0000000 ]
point [ x -4900.000000 y -720.0010000 ]
point [ x -4900.000000 y -705.0000000 ]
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
point [ x 4025.000000 y -640.0000000 ]
point [ x 4025.000000 y -624.9990000 ]
point [ x 4025.000000 y -605.0000000 ]
point [ x 4025.000000 y -605.0000000 ]
point [ x 4025.000000 y -600.0000000 ]
point [ x 4025.000000 y -600.0000000 ]
point [ x 4025.000000 y -580.0010000 ]
point [ x 4025.000000 y -565.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1035.000000 y -769.9990000 ]
point [ x 1035.000000 y -745.0000000 ]
point [ x -3850.000000 y -745.0000000 ]
point [ x -3850.000000 y -670.0000000 ]
point [ x -3850.000000 y -670.0000000 ]
point [ x -3850.000000 y -650.0010000 ]
point [ x -3850.000000 y -635.0000000 ]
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
point [ x -3850.000000 y -635.0000000 ]
point [ x -3860.000000 y -619.9990000 ]
point [ x -3860.000000 y -600.0000000 ]
point [ x -4375.000000 y -600.0000000 ]
point [ x -4375.000000 y -600.0000000 ]
point [ x -4375.000000 y -600.0000000 ]
point [ x -4375.000000 y -580.0010000 ]
point [ x -4375.000000 y -565.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1040.000000 y -769.9990000 ]
point [ x 1040.000000 y -740.0000000 ]
point [ x 0.000000000 y -740.0000000 ]
point [ x 0.000000000 y -740.0000000 ]
point [ x 0.000000000 y -740.0000000 ]
point [ x 0.000000000 y -720.0010000 ]
point [ x 0.000000000 y -705.0000000 ]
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
point [ x -8925.000000 y -845.0000000 ]
point [ x -8925.000000 y -829.9990000 ]
point [ x -8925.000000 y -810.0000000 ]
point [ x -8925.000000 y -810.0000000 ]
point [ x -8925.000000 y -810.0000000 ]
point [ x -8925.000000 y -810.0000000 ]
point [ x -8925.000000 y -790.0010000 ]
point [ x -8925.000000 y -775.0000000 ]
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
point [ x -4375.000000 y -565.0000000 ]
point [ x -4375.000000 y -549.9990000 ]
point [ x -4375.000000 y -530.0000000 ]
point [ x -4375.000000 y -530.0000000 ]
point [ x -4375.000000 y -530.0000000 ]
point [ x -4375.000000 y -530.0000000 ]
point [ x -4375.000000 y -510.0010000 ]
point [ x -4375.000000 y -495.0000000 ]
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
point [ x -8925.000000 y -775.0000000 ]
point [ x -8920.000000 y -759.9990000 ]
point [ x -8920.000000 y -740.0000000 ]
point [ x -8400.000000 y -740.0000000 ]
point [ x -8400.000000 y -740.0000000 ]
point [ x -8400.000000 y -740.0000000 ]
point [ x -8400.000000 y -720.0010000 ]
point [ x -8400.000000 y -705.0000000 ]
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
point [ x 4025.000000 y -565.0000000 ]
point [ x 4025.000000 y -549.9990000 ]
point [ x 4025.000000 y -530.0000000 ]
point [ x 4025.000000 y -530.0000000 ]
point [ x 4025.000000 y -530.0000000 ]
point [ x 4025.000000 y -530.0000000 ]
point [ x 4025.000000 y -510.0010000 ]
point [ x 4025.000000 y -495.0000000 ]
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
point [ x 0.000000000 y -705.0000000 ]
point [ x -10.00000000 y -689.9990000 ]
point [ x -10.00000000 y -670.0000000 ]
point [ x -2100.000000 y -670.0000000 ]
point [ x -2100.000000 y -670.0000000 ]
point [ x -2100.000000 y -670.0000000 ]
point [ x -2100.000000 y -650.0010000 ]
point [ x -2100.000000 y -635.0000000 ]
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
point [ x -8925.000000 y -775.0000000 ]
point [ x -8935.000000 y -759.9990000 ]
point [ x -8935.000000 y -740.0000000 ]
point [ x -11025.00000 y -740.0000000 ]
point [ x -11025.00000 y -740.0000000 ]
point [ x -11025.00000 y -740.0000000 ]
point [ x -11025.00000 y -720.0010000 ]
point [ x -11025.00000 y -705.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2115.000000 y -619.9990000 ]
point [ x -2115.000000 y -600.0000000 ]
point [ x -3150.000000 y -600.0000000 ]
point [ x -3150.000000 y -600.0000000 ]
point [ x -3150.000000 y -600.0000000 ]
point [ x -3150.000000 y -580.0010000 ]
point [ x -3150.000000 y -565.0000000 ]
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
point [ x -11025.00000 y -705.0000000 ]
point [ x -11025.00000 y -689.9990000 ]
point [ x -11025.00000 y -670.0000000 ]
point [ x -11025.00000 y -670.0000000 ]
point [ x -11025.00000 y -670.0000000 ]
point [ x -11025.00000 y -670.0000000 ]
point [ x -11025.00000 y -650.0010000 ]
point [ x -11025.00000 y -635.0000000 ]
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
point [ x -8400.000000 y -705.0000000 ]
point [ x -8395.000000 y -689.9990000 ]
point [ x -8395.000000 y -670.0000000 ]
point [ x -7700.000000 y -670.0000000 ]
point [ x -7700.000000 y -670.0000000 ]
point [ x -7700.000000 y -670.0000000 ]
point [ x -7700.000000 y -650.0010000 ]
point [ x -7700.000000 y -635.0000000 ]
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
point [ x -3150.000000 y -565.0000000 ]
point [ x -3155.000000 y -549.9990000 ]
point [ x -3155.000000 y -530.0000000 ]
point [ x -3325.000000 y -530.0000000 ]
point [ x -3325.000000 y -530.0000000 ]
point [ x -3325.000000 y -530.0000000 ]
point [ x -3325.000000 y -510.0010000 ]
point [ x -3325.000000 y -495.0000000 ]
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
point [ x 4025.000000 y -640.0000000 ]
point [ x 4015.000000 y -624.9990000 ]
point [ x 4015.000000 y -605.0000000 ]
point [ x 2800.000000 y -605.0000000 ]
point [ x 2800.000000 y -605.0000000 ]
point [ x 2800.000000 y -605.0000000 ]
point [ x 2800.000000 y -585.0010000 ]
point [ x 2800.000000 y -570.0000000 ]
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
point [ x -7700.000000 y -635.0000000 ]
point [ x -7700.000000 y -619.9990000 ]
point [ x -7700.000000 y -600.0000000 ]
point [ x -7700.000000 y -600.0000000 ]
point [ x -7700.000000 y -600.0000000 ]
point [ x -7700.000000 y -600.0000000 ]
point [ x -7700.000000 y -580.0010000 ]
point [ x -7700.000000 y -565.0000000 ]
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
point [ x 4025.000000 y -640.0000000 ]
point [ x 4020.000000 y -624.9990000 ]
point [ x 4020.000000 y -600.0000000 ]
point [ x 3150.000000 y -600.0000000 ]
point [ x 3150.000000 y -390.0000000 ]
point [ x 3150.000000 y -390.0000000 ]
point [ x 3150.000000 y -370.0010000 ]
point [ x 3150.000000 y -355.0000000 ]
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
point [ x -8925.000000 y -775.0000000 ]
point [ x -8930.000000 y -759.9990000 ]
point [ x -8930.000000 y -735.0000000 ]
point [ x -10150.00000 y -735.0000000 ]
point [ x -10150.00000 y -540.0000000 ]
point [ x -10150.00000 y -540.0000000 ]
point [ x -10150.00000 y -520.0010000 ]
point [ x -10150.00000 y -505.0000000 ]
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
point [ x 0.000000000 y -705.0000000 ]
point [ x -5.000000000 y -689.9990000 ]
point [ x -5.000000000 y -665.0000000 ]
point [ x -350.0000000 y -665.0000000 ]
point [ x -350.0000000 y -600.0000000 ]
point [ x -350.0000000 y -600.0000000 ]
point [ x -350.0000000 y -580.0010000 ]
point [ x -350.0000000 y -565.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2110.000000 y -619.9990000 ]
point [ x -2110.000000 y -595.0000000 ]
point [ x -2975.000000 y -595.0000000 ]
point [ x -2975.000000 y -390.0000000 ]
point [ x -2975.000000 y -390.0000000 ]
point [ x -2975.000000 y -370.0010000 ]
point [ x -2975.000000 y -355.0000000 ]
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
point [ x -11025.00000 y -635.0000000 ]
point [ x -11030.00000 y -619.9990000 ]
point [ x -11030.00000 y -600.0000000 ]
point [ x -11200.00000 y -600.0000000 ]
point [ x -11200.00000 y -600.0000000 ]
point [ x -11200.00000 y -600.0000000 ]
point [ x -11200.00000 y -580.0010000 ]
point [ x -11200.00000 y -565.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2105.000000 y -619.9990000 ]
point [ x -2105.000000 y -590.0000000 ]
point [ x -2450.000000 y -590.0000000 ]
point [ x -2450.000000 y -530.0000000 ]
point [ x -2450.000000 y -530.0000000 ]
point [ x -2450.000000 y -510.0010000 ]
point [ x -2450.000000 y -495.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6125.000000 y -559.9990000 ]
point [ x -6125.000000 y -540.0000000 ]
point [ x -6125.000000 y -540.0000000 ]
point [ x -6125.000000 y -320.0000000 ]
point [ x -6125.000000 y -320.0000000 ]
point [ x -6125.000000 y -300.0010000 ]
point [ x -6125.000000 y -285.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6130.000000 y -559.9990000 ]
point [ x -6130.000000 y -530.0000000 ]
point [ x -6300.000000 y -530.0000000 ]
point [ x -6300.000000 y -530.0000000 ]
point [ x -6300.000000 y -530.0000000 ]
point [ x -6300.000000 y -510.0010000 ]
point [ x -6300.000000 y -495.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1060.000000 y -769.9990000 ]
point [ x 1060.000000 y -745.0000000 ]
point [ x 1575.000000 y -745.0000000 ]
point [ x 1575.000000 y -320.0000000 ]
point [ x 1575.000000 y -320.0000000 ]
point [ x 1575.000000 y -300.0010000 ]
point [ x 1575.000000 y -285.0000000 ]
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
point [ x -10150.00000 y -505.0000000 ]
point [ x -10150.00000 y -489.9990000 ]
point [ x -10150.00000 y -470.0000000 ]
point [ x -10150.00000 y -470.0000000 ]
point [ x -10150.00000 y -465.0000000 ]
point [ x -10150.00000 y -465.0000000 ]
point [ x -10150.00000 y -445.0010000 ]
point [ x -10150.00000 y -430.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2100.000000 y -619.9990000 ]
point [ x -2100.000000 y -600.0000000 ]
point [ x -2100.000000 y -600.0000000 ]
point [ x -2100.000000 y -530.0000000 ]
point [ x -2100.000000 y -530.0000000 ]
point [ x -2100.000000 y -510.0010000 ]
point [ x -2100.000000 y -495.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1045.000000 y -769.9990000 ]
point [ x 1045.000000 y -735.0000000 ]
point [ x 525.0000000 y -735.0000000 ]
point [ x 525.0000000 y -460.0000000 ]
point [ x 525.0000000 y -460.0000000 ]
point [ x 525.0000000 y -440.0010000 ]
point [ x 525.0000000 y -425.0000000 ]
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
point [ x -10150.00000 y -430.0000000 ]
point [ x -10160.00000 y -414.9990000 ]
point [ x -10160.00000 y -395.0000000 ]
point [ x -10500.00000 y -395.0000000 ]
point [ x -10500.00000 y -390.0000000 ]
point [ x -10500.00000 y -390.0000000 ]
point [ x -10500.00000 y -370.0010000 ]
point [ x -10500.00000 y -355.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1065.000000 y -769.9990000 ]
point [ x 1065.000000 y -750.0000000 ]
point [ x 1750.000000 y -750.0000000 ]
point [ x 1750.000000 y -320.0000000 ]
point [ x 1750.000000 y -320.0000000 ]
point [ x 1750.000000 y -300.0010000 ]
point [ x 1750.000000 y -285.0000000 ]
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
point [ x -2100.000000 y -495.0000000 ]
point [ x -2105.000000 y -479.9990000 ]
point [ x -2105.000000 y -460.0000000 ]
point [ x -2275.000000 y -460.0000000 ]
point [ x -2275.000000 y -460.0000000 ]
point [ x -2275.000000 y -460.0000000 ]
point [ x -2275.000000 y -440.0010000 ]
point [ x -2275.000000 y -425.0000000 ]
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
point [ x 525.0000000 y -425.0000000 ]
point [ x 525.0000000 y -409.9990000 ]
point [ x 525.0000000 y -390.0000000 ]
point [ x 525.0000000 y -390.0000000 ]
point [ x 525.0000000 y -390.0000000 ]
point [ x 525.0000000 y -390.0000000 ]
point [ x 525.0000000 y -370.0010000 ]
point [ x 525.0000000 y -355.0000000 ]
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
point [ x -2975.000000 y -355.0000000 ]
point [ x -2975.000000 y -339.9990000 ]
point [ x -2975.000000 y -320.0000000 ]
point [ x -2975.000000 y -320.0000000 ]
point [ x -2975.000000 y -320.0000000 ]
point [ x -2975.000000 y -320.0000000 ]
point [ x -2975.000000 y -300.0010000 ]
point [ x -2975.000000 y -285.0000000 ]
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
point [ x -8925.000000 y -775.0000000 ]
point [ x -8925.000000 y -759.9990000 ]
point [ x -8925.000000 y -740.0000000 ]
point [ x -8925.000000 y -740.0000000 ]
point [ x -8925.000000 y -605.0000000 ]
point [ x -8925.000000 y -605.0000000 ]
point [ x -8925.000000 y -585.0010000 ]
point [ x -8925.000000 y -570.0000000 ]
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
point [ x -350.0000000 y -565.0000000 ]
point [ x -355.0000000 y -549.9990000 ]
point [ x -355.0000000 y -530.0000000 ]
point [ x -1225.000000 y -530.0000000 ]
point [ x -1225.000000 y -390.0000000 ]
point [ x -1225.000000 y -390.0000000 ]
point [ x -1225.000000 y -370.0010000 ]
point [ x -1225.000000 y -355.0000000 ]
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
point [ x -4900.000000 y -705.0000000 ]
point [ x -4910.000000 y -689.9990000 ]
point [ x -4910.000000 y -670.0000000 ]
point [ x -5250.000000 y -670.0000000 ]
point [ x -5250.000000 y -670.0000000 ]
point [ x -5250.000000 y -670.0000000 ]
point [ x -5250.000000 y -650.0010000 ]
point [ x -5250.000000 y -635.0000000 ]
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
point [ x 4025.000000 y -565.0000000 ]
point [ x 4020.000000 y -549.9990000 ]
point [ x 4020.000000 y -530.0000000 ]
point [ x 3325.000000 y -530.0000000 ]
point [ x 3325.000000 y -390.0000000 ]
point [ x 3325.000000 y -390.0000000 ]
point [ x 3325.000000 y -370.0010000 ]
point [ x 3325.000000 y -355.0000000 ]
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
point [ x -8925.000000 y -845.0000000 ]
point [ x -8930.000000 y -829.9990000 ]
point [ x -8930.000000 y -810.0000000 ]
point [ x -11375.00000 y -810.0000000 ]
point [ x -11375.00000 y -530.0000000 ]
point [ x -11375.00000 y -530.0000000 ]
point [ x -11375.00000 y -510.0010000 ]
point [ x -11375.00000 y -495.0000000 ]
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
point [ x 4025.000000 y -495.0000000 ]
point [ x 4025.000000 y -479.9990000 ]
point [ x 4025.000000 y -460.0000000 ]
point [ x 4025.000000 y -460.0000000 ]
point [ x 4025.000000 y -460.0000000 ]
point [ x 4025.000000 y -460.0000000 ]
point [ x 4025.000000 y -440.0010000 ]
point [ x 4025.000000 y -425.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1050.000000 y -769.9990000 ]
point [ x 1050.000000 y -750.0000000 ]
point [ x 1050.000000 y -750.0000000 ]
point [ x 1050.000000 y -530.0000000 ]
point [ x 1050.000000 y -530.0000000 ]
point [ x 1050.000000 y -510.0010000 ]
point [ x 1050.000000 y -495.0000000 ]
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
point [ x -5250.000000 y -635.0000000 ]
point [ x -5255.000000 y -619.9990000 ]
point [ x -5255.000000 y -600.0000000 ]
point [ x -5425.000000 y -600.0000000 ]
point [ x -5425.000000 y -600.0000000 ]
point [ x -5425.000000 y -600.0000000 ]
point [ x -5425.000000 y -580.0010000 ]
point [ x -5425.000000 y -565.0000000 ]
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
point [ x -5250.000000 y -635.0000000 ]
point [ x -5250.000000 y -619.9990000 ]
point [ x -5250.000000 y -600.0000000 ]
point [ x -5250.000000 y -600.0000000 ]
point [ x -5250.000000 y -320.0000000 ]
point [ x -5250.000000 y -320.0000000 ]
point [ x -5250.000000 y -300.0010000 ]
point [ x -5250.000000 y -285.0000000 ]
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
point [ x -4375.000000 y -495.0000000 ]
point [ x -4375.000000 y -479.9990000 ]
point [ x -4375.000000 y -460.0000000 ]
point [ x -4375.000000 y -460.0000000 ]
point [ x -4375.000000 y -320.0000000 ]
point [ x -4375.000000 y -320.0000000 ]
point [ x -4375.000000 y -300.0010000 ]
point [ x -4375.000000 y -285.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6120.000000 y -559.9990000 ]
point [ x -6120.000000 y -535.0000000 ]
point [ x -5950.000000 y -535.0000000 ]
point [ x -5950.000000 y -320.0000000 ]
point [ x -5950.000000 y -320.0000000 ]
point [ x -5950.000000 y -300.0010000 ]
point [ x -5950.000000 y -285.0000000 ]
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
point [ x 4025.000000 y -425.0000000 ]
point [ x 4025.000000 y -409.9990000 ]
point [ x 4025.000000 y -390.0000000 ]
point [ x 4025.000000 y -390.0000000 ]
point [ x 4025.000000 y -320.0000000 ]
point [ x 4025.000000 y -320.0000000 ]
point [ x 4025.000000 y -300.0010000 ]
point [ x 4025.000000 y -285.0000000 ]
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
point [ x -2450.000000 y -495.0000000 ]
point [ x -2455.000000 y -479.9990000 ]
point [ x -2455.000000 y -460.0000000 ]
point [ x -2625.000000 y -460.0000000 ]
point [ x -2625.000000 y -460.0000000 ]
point [ x -2625.000000 y -460.0000000 ]
point [ x -2625.000000 y -440.0010000 ]
point [ x -2625.000000 y -425.0000000 ]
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
point [ x -8400.000000 y -705.0000000 ]
point [ x -8410.000000 y -689.9990000 ]
point [ x -8410.000000 y -670.0000000 ]
point [ x -8750.000000 y -670.0000000 ]
point [ x -8750.000000 y -460.0000000 ]
point [ x -8750.000000 y -460.0000000 ]
point [ x -8750.000000 y -440.0010000 ]
point [ x -8750.000000 y -425.0000000 ]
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
point [ x -3150.000000 y -565.0000000 ]
point [ x -3150.000000 y -549.9990000 ]
point [ x -3150.000000 y -530.0000000 ]
point [ x -3150.000000 y -530.0000000 ]
point [ x -3150.000000 y -320.0000000 ]
point [ x -3150.000000 y -320.0000000 ]
point [ x -3150.000000 y -300.0010000 ]
point [ x -3150.000000 y -285.0000000 ]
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
point [ x -8925.000000 y -570.0000000 ]
point [ x -8930.000000 y -554.9990000 ]
point [ x -8930.000000 y -535.0000000 ]
point [ x -9275.000000 y -535.0000000 ]
point [ x -9275.000000 y -535.0000000 ]
point [ x -9275.000000 y -535.0000000 ]
point [ x -9275.000000 y -515.0010000 ]
point [ x -9275.000000 y -500.0000000 ]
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
point [ x 2800.000000 y -570.0000000 ]
point [ x 2790.000000 y -554.9990000 ]
point [ x 2790.000000 y -535.0000000 ]
point [ x 1925.000000 y -535.0000000 ]
point [ x 1925.000000 y -390.0000000 ]
point [ x 1925.000000 y -390.0000000 ]
point [ x 1925.000000 y -370.0010000 ]
point [ x 1925.000000 y -355.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2090.000000 y -619.9990000 ]
point [ x -2090.000000 y -595.0000000 ]
point [ x -1750.000000 y -595.0000000 ]
point [ x -1750.000000 y -320.0000000 ]
point [ x -1750.000000 y -320.0000000 ]
point [ x -1750.000000 y -300.0010000 ]
point [ x -1750.000000 y -285.0000000 ]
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
point [ x 1925.000000 y -355.0000000 ]
point [ x 1925.000000 y -339.9990000 ]
point [ x 1925.000000 y -320.0000000 ]
point [ x 1925.000000 y -320.0000000 ]
point [ x 1925.000000 y -320.0000000 ]
point [ x 1925.000000 y -320.0000000 ]
point [ x 1925.000000 y -300.0010000 ]
point [ x 1925.000000 y -285.0000000 ]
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
point [ x -7000.000000 y -425.0000000 ]
point [ x -7000.000000 y -409.9990000 ]
point [ x -7000.000000 y -390.0000000 ]
point [ x -7000.000000 y -390.0000000 ]
point [ x -7000.000000 y -320.0000000 ]
point [ x -7000.000000 y -320.0000000 ]
point [ x -7000.000000 y -300.0010000 ]
point [ x -7000.000000 y -285.0000000 ]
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
point [ x -6300.000000 y -495.0000000 ]
point [ x -6305.000000 y -479.9990000 ]
point [ x -6305.000000 y -460.0000000 ]
point [ x -6475.000000 y -460.0000000 ]
point [ x -6475.000000 y -460.0000000 ]
point [ x -6475.000000 y -460.0000000 ]
point [ x -6475.000000 y -440.0010000 ]
point [ x -6475.000000 y -425.0000000 ]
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
point [ x 525.0000000 y -355.0000000 ]
point [ x 520.0000000 y -339.9990000 ]
point [ x 520.0000000 y -320.0000000 ]
point [ x 350.0000000 y -320.0000000 ]
point [ x 350.0000000 y -320.0000000 ]
point [ x 350.0000000 y -320.0000000 ]
point [ x 350.0000000 y -300.0010000 ]
point [ x 350.0000000 y -285.0000000 ]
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
point [ x 2800.000000 y -570.0000000 ]
point [ x 2795.000000 y -554.9990000 ]
point [ x 2795.000000 y -530.0000000 ]
point [ x 2100.000000 y -530.0000000 ]
point [ x 2100.000000 y -390.0000000 ]
point [ x 2100.000000 y -390.0000000 ]
point [ x 2100.000000 y -370.0010000 ]
point [ x 2100.000000 y -355.0000000 ]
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1060.000000 y -969.9990000 ]
point [ x 1060.000000 y -950.0000000 ]
point [ x 4725.000000 y -950.0000000 ]
point [ x 4725.000000 y -530.0000000 ]
point [ x 4725.000000 y -530.0000000 ]
point [ x 4725.000000 y -510.0010000 ]
point [ x 4725.000000 y -495.0000000 ]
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
point [ x 2800.000000 y -570.0000000 ]
point [ x 2800.000000 y -554.9990000 ]
point [ x 2800.000000 y -535.0000000 ]
point [ x 2800.000000 y -535.0000000 ]
point [ x 2800.000000 y -530.0000000 ]
point [ x 2800.000000 y -530.0000000 ]
point [ x 2800.000000 y -510.0010000 ]
point [ x 2800.000000 y -495.0000000 ]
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
point [ x -8400.000000 y -705.0000000 ]
point [ x -8400.000000 y -689.9990000 ]
point [ x -8400.000000 y -670.0000000 ]
point [ x -8400.000000 y -670.0000000 ]
point [ x -8400.000000 y -320.0000000 ]
point [ x -8400.000000 y -320.0000000 ]
point [ x -8400.000000 y -300.0010000 ]
point [ x -8400.000000 y -285.0000000 ]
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
point [ x -6300.000000 y -495.0000000 ]
point [ x -6300.000000 y -479.9990000 ]
point [ x -6300.000000 y -460.0000000 ]
point [ x -6300.000000 y -460.0000000 ]
point [ x -6300.000000 y -320.0000000 ]
point [ x -6300.000000 y -320.0000000 ]
point [ x -6300.000000 y -300.0010000 ]
point [ x -6300.000000 y -285.0000000 ]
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
point [ x -4375.000000 y -495.0000000 ]
point [ x -4370.000000 y -479.9990000 ]
point [ x -4370.000000 y -460.0000000 ]
point [ x -4200.000000 y -460.0000000 ]
point [ x -4200.000000 y -320.0000000 ]
point [ x -4200.000000 y -320.0000000 ]
point [ x -4200.000000 y -300.0010000 ]
point [ x -4200.000000 y -285.0000000 ]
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
point [ x -11025.00000 y -635.0000000 ]
point [ x -11025.00000 y -619.9990000 ]
point [ x -11025.00000 y -600.0000000 ]
point [ x -11025.00000 y -600.0000000 ]
point [ x -11025.00000 y -320.0000000 ]
point [ x -11025.00000 y -320.0000000 ]
point [ x -11025.00000 y -300.0010000 ]
point [ x -11025.00000 y -285.0000000 ]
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
point [ x -7700.000000 y -565.0000000 ]
point [ x -7705.000000 y -549.9990000 ]
point [ x -7705.000000 y -530.0000000 ]
point [ x -8050.000000 y -530.0000000 ]
point [ x -8050.000000 y -530.0000000 ]
point [ x -8050.000000 y -530.0000000 ]
point [ x -8050.000000 y -510.0010000 ]
point [ x -8050.000000 y -495.0000000 ]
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
point [ x -7000.000000 y -425.0000000 ]
point [ x -7005.000000 y -409.9990000 ]
point [ x -7005.000000 y -390.0000000 ]
point [ x -7175.000000 y -390.0000000 ]
point [ x -7175.000000 y -390.0000000 ]
point [ x -7175.000000 y -390.0000000 ]
point [ x -7175.000000 y -370.0010000 ]
point [ x -7175.000000 y -355.0000000 ]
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
point [ x -3850.000000 y -635.0000000 ]
point [ x -3855.000000 y -619.9990000 ]
point [ x -3855.000000 y -595.0000000 ]
point [ x -4025.000000 y -595.0000000 ]
point [ x -4025.000000 y -390.0000000 ]
point [ x -4025.000000 y -390.0000000 ]
point [ x -4025.000000 y -370.0010000 ]
point [ x -4025.000000 y -355.0000000 ]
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
point [ x -2625.000000 y -425.0000000 ]
point [ x -2625.000000 y -409.9990000 ]
point [ x -2625.000000 y -390.0000000 ]
point [ x -2625.000000 y -390.0000000 ]
point [ x -2625.000000 y -320.0000000 ]
point [ x -2625.000000 y -320.0000000 ]
point [ x -2625.000000 y -300.0010000 ]
point [ x -2625.000000 y -285.0000000 ]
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
point [ x 1050.000000 y -495.0000000 ]
point [ x 1045.000000 y -479.9990000 ]
point [ x 1045.000000 y -460.0000000 ]
point [ x 875.0000000 y -460.0000000 ]
point [ x 875.0000000 y -460.0000000 ]
point [ x 875.0000000 y -460.0000000 ]
point [ x 875.0000000 y -440.0010000 ]
point [ x 875.0000000 y -425.0000000 ]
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
point [ x 0.000000000 y -705.0000000 ]
point [ x 0.000000000 y -689.9990000 ]
point [ x 0.000000000 y -670.0000000 ]
point [ x 0.000000000 y -670.0000000 ]
point [ x 0.000000000 y -390.0000000 ]
point [ x 0.000000000 y -390.0000000 ]
point [ x 0.000000000 y -370.0010000 ]
point [ x 0.000000000 y -355.0000000 ]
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
point [ x -4900.000000 y -705.0000000 ]
point [ x -4905.000000 y -689.9990000 ]
point [ x -4905.000000 y -665.0000000 ]
point [ x -5075.000000 y -665.0000000 ]
point [ x -5075.000000 y -320.0000000 ]
point [ x -5075.000000 y -320.0000000 ]
point [ x -5075.000000 y -300.0010000 ]
point [ x -5075.000000 y -285.0000000 ]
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
point [ x -7175.000000 y -355.0000000 ]
point [ x -7175.000000 y -339.9990000 ]
point [ x -7175.000000 y -320.0000000 ]
point [ x -7175.000000 y -320.0000000 ]
point [ x -7175.000000 y -320.0000000 ]
point [ x -7175.000000 y -320.0000000 ]
point [ x -7175.000000 y -300.0010000 ]
point [ x -7175.000000 y -285.0000000 ]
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
point [ x -4900.000000 y -705.0000000 ]
point [ x -4900.000000 y -689.9990000 ]
point [ x -4900.000000 y -670.0000000 ]
point [ x -4900.000000 y -670.0000000 ]
point [ x -4900.000000 y -320.0000000 ]
point [ x -4900.000000 y -320.0000000 ]
point [ x -4900.000000 y -300.0010000 ]
point [ x -4900.000000 y -285.0000000 ]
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
point [ x 3325.000000 y -355.0000000 ]
point [ x 3325.000000 y -339.9990000 ]
point [ x 3325.000000 y -320.0000000 ]
point [ x 3325.000000 y -320.0000000 ]
point [ x 3325.000000 y -320.0000000 ]
point [ x 3325.000000 y -320.0000000 ]
point [ x 3325.000000 y -300.0010000 ]
point [ x 3325.000000 y -285.0000000 ]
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
point [ x -350.0000000 y -565.0000000 ]
point [ x -350.0000000 y -549.9990000 ]
point [ x -350.0000000 y -530.0000000 ]
point [ x -350.0000000 y -530.0000000 ]
point [ x -350.0000000 y -530.0000000 ]
point [ x -350.0000000 y -530.0000000 ]
point [ x -350.0000000 y -510.0010000 ]
point [ x -350.0000000 y -495.0000000 ]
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
point [ x -7000.000000 y -425.0000000 ]
point [ x -6995.000000 y -409.9990000 ]
point [ x -6995.000000 y -390.0000000 ]
point [ x -6825.000000 y -390.0000000 ]
point [ x -6825.000000 y -320.0000000 ]
point [ x -6825.000000 y -320.0000000 ]
point [ x -6825.000000 y -300.0010000 ]
point [ x -6825.000000 y -285.0000000 ]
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
point [ x 4025.000000 y -495.0000000 ]
point [ x 4020.000000 y -479.9990000 ]
point [ x 4020.000000 y -460.0000000 ]
point [ x 3675.000000 y -460.0000000 ]
point [ x 3675.000000 y -390.0000000 ]
point [ x 3675.000000 y -390.0000000 ]
point [ x 3675.000000 y -370.0010000 ]
point [ x 3675.000000 y -355.0000000 ]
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
point [ x -4025.000000 y -355.0000000 ]
point [ x -4025.000000 y -339.9990000 ]
point [ x -4025.000000 y -320.0000000 ]
point [ x -4025.000000 y -320.0000000 ]
point [ x -4025.000000 y -320.0000000 ]
point [ x -4025.000000 y -320.0000000 ]
point [ x -4025.000000 y -300.0010000 ]
point [ x -4025.000000 y -285.0000000 ]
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
point [ x -350.0000000 y -495.0000000 ]
point [ x -355.0000000 y -479.9990000 ]
point [ x -355.0000000 y -460.0000000 ]
point [ x -525.0000000 y -460.0000000 ]
point [ x -525.0000000 y -460.0000000 ]
point [ x -525.0000000 y -460.0000000 ]
point [ x -525.0000000 y -440.0010000 ]
point [ x -525.0000000 y -425.0000000 ]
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
point [ x -7700.000000 y -565.0000000 ]
point [ x -7700.000000 y -549.9990000 ]
point [ x -7700.000000 y -530.0000000 ]
point [ x -7700.000000 y -530.0000000 ]
point [ x -7700.000000 y -460.0000000 ]
point [ x -7700.000000 y -460.0000000 ]
point [ x -7700.000000 y -440.0010000 ]
point [ x -7700.000000 y -425.0000000 ]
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
point [ x -525.0000000 y -425.0000000 ]
point [ x -530.0000000 y -409.9990000 ]
point [ x -530.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -390.0000000 ]
point [ x -700.0000000 y -370.0010000 ]
point [ x -700.0000000 y -355.0000000 ]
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
point [ x -10150.00000 y -430.0000000 ]
point [ x -10155.00000 y -414.9990000 ]
point [ x -10155.00000 y -390.0000000 ]
point [ x -10325.00000 y -390.0000000 ]
point [ x -10325.00000 y -390.0000000 ]
point [ x -10325.00000 y -390.0000000 ]
point [ x -10325.00000 y -370.0010000 ]
point [ x -10325.00000 y -355.0000000 ]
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
point [ x -10150.00000 y -505.0000000 ]
point [ x -10160.00000 y -489.9990000 ]
point [ x -10160.00000 y -470.0000000 ]
point [ x -10850.00000 y -470.0000000 ]
point [ x -10850.00000 y -460.0000000 ]
point [ x -10850.00000 y -460.0000000 ]
point [ x -10850.00000 y -440.0010000 ]
point [ x -10850.00000 y -425.0000000 ]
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
point [ x 3150.000000 y -355.0000000 ]
point [ x 3150.000000 y -339.9990000 ]
point [ x 3150.000000 y -320.0000000 ]
point [ x 3150.000000 y -320.0000000 ]
point [ x 3150.000000 y -320.0000000 ]
point [ x 3150.000000 y -320.0000000 ]
point [ x 3150.000000 y -300.0010000 ]
point [ x 3150.000000 y -285.0000000 ]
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
point [ x 1050.000000 y -495.0000000 ]
point [ x 1050.000000 y -479.9990000 ]
point [ x 1050.000000 y -460.0000000 ]
point [ x 1050.000000 y -460.0000000 ]
point [ x 1050.000000 y -320.0000000 ]
point [ x 1050.000000 y -320.0000000 ]
point [ x 1050.000000 y -300.0010000 ]
point [ x 1050.000000 y -285.0000000 ]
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
point [ x -8750.000000 y -425.0000000 ]
point [ x -8750.000000 y -409.9990000 ]
point [ x -8750.000000 y -390.0000000 ]
point [ x -8750.000000 y -390.0000000 ]
point [ x -8750.000000 y -390.0000000 ]
point [ x -8750.000000 y -390.0000000 ]
point [ x -8750.000000 y -370.0010000 ]
point [ x -8750.000000 y -355.0000000 ]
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
point [ x 3675.000000 y -355.0000000 ]
point [ x 3670.000000 y -339.9990000 ]
point [ x 3670.000000 y -320.0000000 ]
point [ x 3500.000000 y -320.0000000 ]
point [ x 3500.000000 y -320.0000000 ]
point [ x 3500.000000 y -320.0000000 ]
point [ x 3500.000000 y -300.0010000 ]
point [ x 3500.000000 y -285.0000000 ]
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
point [ x 2100.000000 y -355.0000000 ]
point [ x 2100.000000 y -339.9990000 ]
point [ x 2100.000000 y -320.0000000 ]
point [ x 2100.000000 y -320.0000000 ]
point [ x 2100.000000 y -320.0000000 ]
point [ x 2100.000000 y -320.0000000 ]
point [ x 2100.000000 y -300.0010000 ]
point [ x 2100.000000 y -285.0000000 ]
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
point [ x -11375.00000 y -495.0000000 ]
point [ x -11375.00000 y -479.9990000 ]
point [ x -11375.00000 y -460.0000000 ]
point [ x -11375.00000 y -460.0000000 ]
point [ x -11375.00000 y -390.0000000 ]
point [ x -11375.00000 y -390.0000000 ]
point [ x -11375.00000 y -370.0010000 ]
point [ x -11375.00000 y -355.0000000 ]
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
point [ x -8750.000000 y -355.0000000 ]
point [ x -8750.000000 y -339.9990000 ]
point [ x -8750.000000 y -320.0000000 ]
point [ x -8750.000000 y -320.0000000 ]
point [ x -8750.000000 y -320.0000000 ]
point [ x -8750.000000 y -320.0000000 ]
point [ x -8750.000000 y -300.0010000 ]
point [ x -8750.000000 y -285.0000000 ]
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
point [ x 1050.000000 y -985.0000000 ]
point [ x 1040.000000 y -969.9990000 ]
point [ x 1040.000000 y -945.0000000 ]
point [ x -7525.000000 y -945.0000000 ]
point [ x -7525.000000 y -320.0000000 ]
point [ x -7525.000000 y -320.0000000 ]
point [ x -7525.000000 y -300.0010000 ]
point [ x -7525.000000 y -285.0000000 ]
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
point [ x -2450.000000 y -495.0000000 ]
point [ x -2450.000000 y -479.9990000 ]
point [ x -2450.000000 y -460.0000000 ]
point [ x -2450.000000 y -460.0000000 ]
point [ x -2450.000000 y -390.0000000 ]
point [ x -2450.000000 y -390.0000000 ]
point [ x -2450.000000 y -370.0010000 ]
point [ x -2450.000000 y -355.0000000 ]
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
point [ x 2800.000000 y -495.0000000 ]
point [ x 2795.000000 y -479.9990000 ]
point [ x 2795.000000 y -460.0000000 ]
point [ x 2450.000000 y -460.0000000 ]
point [ x 2450.000000 y -460.0000000 ]
point [ x 2450.000000 y -460.0000000 ]
point [ x 2450.000000 y -440.0010000 ]
point [ x 2450.000000 y -425.0000000 ]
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
point [ x -10150.00000 y -505.0000000 ]
point [ x -10155.00000 y -489.9990000 ]
point [ x -10155.00000 y -465.0000000 ]
point [ x -10675.00000 y -465.0000000 ]
point [ x -10675.00000 y -460.0000000 ]
point [ x -10675.00000 y -460.0000000 ]
point [ x -10675.00000 y -440.0010000 ]
point [ x -10675.00000 y -425.0000000 ]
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
point [ x -5425.000000 y -565.0000000 ]
point [ x -5425.000000 y -549.9990000 ]
point [ x -5425.000000 y -530.0000000 ]
point [ x -5425.000000 y -530.0000000 ]
point [ x -5425.000000 y -530.0000000 ]
point [ x -5425.000000 y -530.0000000 ]
point [ x -5425.000000 y -510.0010000 ]
point [ x -5425.000000 y -495.0000000 ]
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
point [ x 4725.000000 y -495.0000000 ]
point [ x 4720.000000 y -479.9990000 ]
point [ x 4720.000000 y -460.0000000 ]
point [ x 4550.000000 y -460.0000000 ]
point [ x 4550.000000 y -390.0000000 ]
point [ x 4550.000000 y -390.0000000 ]
point [ x 4550.000000 y -370.0010000 ]
point [ x 4550.000000 y -355.0000000 ]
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
point [ x 4725.000000 y -495.0000000 ]
point [ x 4725.000000 y -479.9990000 ]
point [ x 4725.000000 y -460.0000000 ]
point [ x 4725.000000 y -460.0000000 ]
point [ x 4725.000000 y -460.0000000 ]
point [ x 4725.000000 y -460.0000000 ]
point [ x 4725.000000 y -440.0010000 ]
point [ x 4725.000000 y -425.0000000 ]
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
point [ x -9275.000000 y -500.0000000 ]
point [ x -9275.000000 y -484.9990000 ]
point [ x -9275.000000 y -465.0000000 ]
point [ x -9275.000000 y -465.0000000 ]
point [ x -9275.000000 y -465.0000000 ]
point [ x -9275.000000 y -465.0000000 ]
point [ x -9275.000000 y -445.0010000 ]
point [ x -9275.000000 y -430.0000000 ]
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
point [ x -2450.000000 y -355.0000000 ]
point [ x -2450.000000 y -339.9990000 ]
point [ x -2450.000000 y -320.0000000 ]
point [ x -2450.000000 y -320.0000000 ]
point [ x -2450.000000 y -320.0000000 ]
point [ x -2450.000000 y -320.0000000 ]
point [ x -2450.000000 y -300.0010000 ]
point [ x -2450.000000 y -285.0000000 ]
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
point [ x -11375.00000 y -495.0000000 ]
point [ x -11380.00000 y -479.9990000 ]
point [ x -11380.00000 y -460.0000000 ]
point [ x -11550.00000 y -460.0000000 ]
point [ x -11550.00000 y -460.0000000 ]
point [ x -11550.00000 y -460.0000000 ]
point [ x -11550.00000 y -440.0010000 ]
point [ x -11550.00000 y -425.0000000 ]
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
point [ x -9275.000000 y -430.0000000 ]
point [ x -9285.000000 y -414.9990000 ]
point [ x -9285.000000 y -395.0000000 ]
point [ x -9625.000000 y -395.0000000 ]
point [ x -9625.000000 y -390.0000000 ]
point [ x -9625.000000 y -390.0000000 ]
point [ x -9625.000000 y -370.0010000 ]
point [ x -9625.000000 y -355.0000000 ]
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
point [ x -5425.000000 y -495.0000000 ]
point [ x -5425.000000 y -479.9990000 ]
point [ x -5425.000000 y -460.0000000 ]
point [ x -5425.000000 y -460.0000000 ]
point [ x -5425.000000 y -460.0000000 ]
point [ x -5425.000000 y -460.0000000 ]
point [ x -5425.000000 y -440.0010000 ]
point [ x -5425.000000 y -425.0000000 ]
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
point [ x -2100.000000 y -495.0000000 ]
point [ x -2100.000000 y -479.9990000 ]
point [ x -2100.000000 y -460.0000000 ]
point [ x -2100.000000 y -460.0000000 ]
point [ x -2100.000000 y -390.0000000 ]
point [ x -2100.000000 y -390.0000000 ]
point [ x -2100.000000 y -370.0010000 ]
point [ x -2100.000000 y -355.0000000 ]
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
point [ x -2100.000000 y -355.0000000 ]
point [ x -2100.000000 y -339.9990000 ]
point [ x -2100.000000 y -320.0000000 ]
point [ x -2100.000000 y -320.0000000 ]
point [ x -2100.000000 y -320.0000000 ]
point [ x -2100.000000 y -320.0000000 ]
point [ x -2100.000000 y -300.0010000 ]
point [ x -2100.000000 y -285.0000000 ]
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
point [ x -2625.000000 y -425.0000000 ]
point [ x -2630.000000 y -409.9990000 ]
point [ x -2630.000000 y -390.0000000 ]
point [ x -2800.000000 y -390.0000000 ]
point [ x -2800.000000 y -390.0000000 ]
point [ x -2800.000000 y -390.0000000 ]
point [ x -2800.000000 y -370.0010000 ]
point [ x -2800.000000 y -355.0000000 ]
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
point [ x 2450.000000 y -425.0000000 ]
point [ x 2450.000000 y -409.9990000 ]
point [ x 2450.000000 y -390.0000000 ]
point [ x 2450.000000 y -390.0000000 ]
point [ x 2450.000000 y -320.0000000 ]
point [ x 2450.000000 y -320.0000000 ]
point [ x 2450.000000 y -300.0010000 ]
point [ x 2450.000000 y -285.0000000 ]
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
point [ x 4025.000000 y -640.0000000 ]
point [ x 4030.000000 y -624.9990000 ]
point [ x 4030.000000 y -600.0000000 ]
point [ x 4200.000000 y -600.0000000 ]
point [ x 4200.000000 y -320.0000000 ]
point [ x 4200.000000 y -320.0000000 ]
point [ x 4200.000000 y -300.0010000 ]
point [ x 4200.000000 y -285.0000000 ]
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
point [ x -10500.00000 y -355.0000000 ]
point [ x -10500.00000 y -339.9990000 ]
point [ x -10500.00000 y -320.0000000 ]
point [ x -10500.00000 y -320.0000000 ]
point [ x -10500.00000 y -320.0000000 ]
point [ x -10500.00000 y -320.0000000 ]
point [ x -10500.00000 y -300.0010000 ]
point [ x -10500.00000 y -285.0000000 ]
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
point [ x -9275.000000 y -430.0000000 ]
point [ x -9275.000000 y -414.9990000 ]
point [ x -9275.000000 y -395.0000000 ]
point [ x -9275.000000 y -395.0000000 ]
point [ x -9275.000000 y -320.0000000 ]
point [ x -9275.000000 y -320.0000000 ]
point [ x -9275.000000 y -300.0010000 ]
point [ x -9275.000000 y -285.0000000 ]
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
point [ x -11200.00000 y -565.0000000 ]
point [ x -11200.00000 y -549.9990000 ]
point [ x -11200.00000 y -530.0000000 ]
point [ x -11200.00000 y -530.0000000 ]
point [ x -11200.00000 y -530.0000000 ]
point [ x -11200.00000 y -530.0000000 ]
point [ x -11200.00000 y -510.0010000 ]
point [ x -11200.00000 y -495.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2095.000000 y -619.9990000 ]
point [ x -2095.000000 y -590.0000000 ]
point [ x -1925.000000 y -590.0000000 ]
point [ x -1925.000000 y -390.0000000 ]
point [ x -1925.000000 y -390.0000000 ]
point [ x -1925.000000 y -370.0010000 ]
point [ x -1925.000000 y -355.0000000 ]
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
point [ x -3850.000000 y -635.0000000 ]
point [ x -3850.000000 y -619.9990000 ]
point [ x -3850.000000 y -600.0000000 ]
point [ x -3850.000000 y -600.0000000 ]
point [ x -3850.000000 y -320.0000000 ]
point [ x -3850.000000 y -320.0000000 ]
point [ x -3850.000000 y -300.0010000 ]
point [ x -3850.000000 y -285.0000000 ]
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
point [ x -11550.00000 y -425.0000000 ]
point [ x -11550.00000 y -409.9990000 ]
point [ x -11550.00000 y -390.0000000 ]
point [ x -11550.00000 y -390.0000000 ]
point [ x -11550.00000 y -390.0000000 ]
point [ x -11550.00000 y -390.0000000 ]
point [ x -11550.00000 y -370.0010000 ]
point [ x -11550.00000 y -355.0000000 ]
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
point [ x 1050.000000 y -785.0000000 ]
point [ x 1055.000000 y -769.9990000 ]
point [ x 1055.000000 y -740.0000000 ]
point [ x 1400.000000 y -740.0000000 ]
point [ x 1400.000000 y -390.0000000 ]
point [ x 1400.000000 y -390.0000000 ]
point [ x 1400.000000 y -370.0010000 ]
point [ x 1400.000000 y -355.0000000 ]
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
point [ x -11200.00000 y -495.0000000 ]
point [ x -11200.00000 y -479.9990000 ]
point [ x -11200.00000 y -460.0000000 ]
point [ x -11200.00000 y -460.0000000 ]
point [ x -11200.00000 y -460.0000000 ]
point [ x -11200.00000 y -460.0000000 ]
point [ x -11200.00000 y -440.0010000 ]
point [ x -11200.00000 y -425.0000000 ]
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
point [ x 2450.000000 y -425.0000000 ]
point [ x 2445.000000 y -409.9990000 ]
point [ x 2445.000000 y -390.0000000 ]
point [ x 2275.000000 y -390.0000000 ]
point [ x 2275.000000 y -390.0000000 ]
point [ x 2275.000000 y -390.0000000 ]
point [ x 2275.000000 y -370.0010000 ]
point [ x 2275.000000 y -355.0000000 ]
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
point [ x -7350.000000 y -355.0000000 ]
point [ x -7350.000000 y -339.9990000 ]
point [ x -7350.000000 y -320.0000000 ]
point [ x -7350.000000 y -320.0000000 ]
point [ x -7350.000000 y -320.0000000 ]
point [ x -7350.000000 y -320.0000000 ]
point [ x -7350.000000 y -300.0010000 ]
point [ x -7350.000000 y -285.0000000 ]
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
point [ x -8400.000000 y -705.0000000 ]
point [ x -8405.000000 y -689.9990000 ]
point [ x -8405.000000 y -665.0000000 ]
point [ x -8575.000000 y -665.0000000 ]
point [ x -8575.000000 y -390.0000000 ]
point [ x -8575.000000 y -390.0000000 ]
point [ x -8575.000000 y -370.0010000 ]
point [ x -8575.000000 y -355.0000000 ]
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
point [ x 1400.000000 y -355.0000000 ]
point [ x 1400.000000 y -339.9990000 ]
point [ x 1400.000000 y -320.0000000 ]
point [ x 1400.000000 y -320.0000000 ]
point [ x 1400.000000 y -320.0000000 ]
point [ x 1400.000000 y -320.0000000 ]
point [ x 1400.000000 y -300.0010000 ]
point [ x 1400.000000 y -285.0000000 ]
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
point [ x -4900.000000 y -705.0000000 ]
point [ x -4895.000000 y -689.9990000 ]
point [ x -4895.000000 y -670.0000000 ]
point [ x -4725.000000 y -670.0000000 ]
point [ x -4725.000000 y -320.0000000 ]
point [ x -4725.000000 y -320.0000000 ]
point [ x -4725.000000 y -300.0010000 ]
point [ x -4725.000000 y -285.0000000 ]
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
point [ x -10850.00000 y -425.0000000 ]
point [ x -10850.00000 y -409.9990000 ]
point [ x -10850.00000 y -390.0000000 ]
point [ x -10850.00000 y -390.0000000 ]
point [ x -10850.00000 y -390.0000000 ]
point [ x -10850.00000 y -390.0000000 ]
point [ x -10850.00000 y -370.0010000 ]
point [ x -10850.00000 y -355.0000000 ]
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
point [ x -3850.000000 y -635.0000000 ]
point [ x -3845.000000 y -619.9990000 ]
point [ x -3845.000000 y -600.0000000 ]
point [ x -3675.000000 y -600.0000000 ]
point [ x -3675.000000 y -320.0000000 ]
point [ x -3675.000000 y -320.0000000 ]
point [ x -3675.000000 y -300.0010000 ]
point [ x -3675.000000 y -285.0000000 ]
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
point [ x -11550.00000 y -355.0000000 ]
point [ x -11550.00000 y -339.9990000 ]
point [ x -11550.00000 y -320.0000000 ]
point [ x -11550.00000 y -320.0000000 ]
point [ x -11550.00000 y -320.0000000 ]
point [ x -11550.00000 y -320.0000000 ]
point [ x -11550.00000 y -300.0010000 ]
point [ x -11550.00000 y -285.0000000 ]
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
point [ x 2450.000000 y -425.0000000 ]
point [ x 2455.000000 y -409.9990000 ]
point [ x 2455.000000 y -390.0000000 ]
point [ x 2625.000000 y -390.0000000 ]
point [ x 2625.000000 y -320.0000000 ]
point [ x 2625.000000 y -320.0000000 ]
point [ x 2625.000000 y -300.0010000 ]
point [ x 2625.000000 y -285.0000000 ]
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
point [ x 4550.000000 y -355.0000000 ]
point [ x 4550.000000 y -339.9990000 ]
point [ x 4550.000000 y -320.0000000 ]
point [ x 4550.000000 y -320.0000000 ]
point [ x 4550.000000 y -320.0000000 ]
point [ x 4550.000000 y -320.0000000 ]
point [ x 4550.000000 y -300.0010000 ]
point [ x 4550.000000 y -285.0000000 ]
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
point [ x -8050.000000 y -495.0000000 ]
point [ x -8055.000000 y -479.9990000 ]
point [ x -8055.000000 y -460.0000000 ]
point [ x -8225.000000 y -460.0000000 ]
point [ x -8225.000000 y -460.0000000 ]
point [ x -8225.000000 y -460.0000000 ]
point [ x -8225.000000 y -440.0010000 ]
point [ x -8225.000000 y -425.0000000 ]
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
point [ x -10675.00000 y -425.0000000 ]
point [ x -10675.00000 y -409.9990000 ]
point [ x -10675.00000 y -390.0000000 ]
point [ x -10675.00000 y -390.0000000 ]
point [ x -10675.00000 y -390.0000000 ]
point [ x -10675.00000 y -390.0000000 ]
point [ x -10675.00000 y -370.0010000 ]
point [ x -10675.00000 y -355.0000000 ]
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
point [ x 4725.000000 y -425.0000000 ]
point [ x 4725.000000 y -409.9990000 ]
point [ x 4725.000000 y -390.0000000 ]
point [ x 4725.000000 y -390.0000000 ]
point [ x 4725.000000 y -390.0000000 ]
point [ x 4725.000000 y -390.0000000 ]
point [ x 4725.000000 y -370.0010000 ]
point [ x 4725.000000 y -355.0000000 ]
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
point [ x -3325.000000 y -495.0000000 ]
point [ x -3330.000000 y -479.9990000 ]
point [ x -3330.000000 y -460.0000000 ]
point [ x -3500.000000 y -460.0000000 ]
point [ x -3500.000000 y -390.0000000 ]
point [ x -3500.000000 y -390.0000000 ]
point [ x -3500.000000 y -370.0010000 ]
point [ x -3500.000000 y -355.0000000 ]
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
point [ x -8575.000000 y -355.0000000 ]
point [ x -8575.000000 y -339.9990000 ]
point [ x -8575.000000 y -320.0000000 ]
point [ x -8575.000000 y -320.0000000 ]
point [ x -8575.000000 y -320.0000000 ]
point [ x -8575.000000 y -320.0000000 ]
point [ x -8575.000000 y -300.0010000 ]
point [ x -8575.000000 y -285.0000000 ]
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
point [ x -10850.00000 y -355.0000000 ]
point [ x -10850.00000 y -339.9990000 ]
point [ x -10850.00000 y -320.0000000 ]
point [ x -10850.00000 y -320.0000000 ]
point [ x -10850.00000 y -320.0000000 ]
point [ x -10850.00000 y -320.0000000 ]
point [ x -10850.00000 y -300.0010000 ]
point [ x -10850.00000 y -285.0000000 ]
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
point [ x -10150.00000 y -430.0000000 ]
point [ x -10150.00000 y -414.9990000 ]
point [ x -10150.00000 y -395.0000000 ]
point [ x -10150.00000 y -395.0000000 ]
point [ x -10150.00000 y -320.0000000 ]
point [ x -10150.00000 y -320.0000000 ]
point [ x -10150.00000 y -300.0010000 ]
point [ x -10150.00000 y -285.0000000 ]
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
point [ x -6475.000000 y -425.0000000 ]
point [ x -6475.000000 y -409.9990000 ]
point [ x -6475.000000 y -390.0000000 ]
point [ x -6475.000000 y -390.0000000 ]
point [ x -6475.000000 y -390.0000000 ]
point [ x -6475.000000 y -390.0000000 ]
point [ x -6475.000000 y -370.0010000 ]
point [ x -6475.000000 y -355.0000000 ]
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
point [ x 2800.000000 y -570.0000000 ]
point [ x 2805.000000 y -554.9990000 ]
point [ x 2805.000000 y -535.0000000 ]
point [ x 2975.000000 y -535.0000000 ]
point [ x 2975.000000 y -320.0000000 ]
point [ x 2975.000000 y -320.0000000 ]
point [ x 2975.000000 y -300.0010000 ]
point [ x 2975.000000 y -285.0000000 ]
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
point [ x 4725.000000 y -355.0000000 ]
point [ x 4725.000000 y -339.9990000 ]
point [ x 4725.000000 y -320.0000000 ]
point [ x 4725.000000 y -320.0000000 ]
point [ x 4725.000000 y -320.0000000 ]
point [ x 4725.000000 y -320.0000000 ]
point [ x 4725.000000 y -300.0010000 ]
point [ x 4725.000000 y -285.0000000 ]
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
point [ x -6125.000000 y -575.0000000 ]
point [ x -6115.000000 y -559.9990000 ]
point [ x -6115.000000 y -540.0000000 ]
point [ x -5775.000000 y -540.0000000 ]
point [ x -5775.000000 y -320.0000000 ]
point [ x -5775.000000 y -320.0000000 ]
point [ x -5775.000000 y -300.0010000 ]
point [ x -5775.000000 y -285.0000000 ]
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
point [ x -8925.000000 y -570.0000000 ]
point [ x -8925.000000 y -554.9990000 ]
point [ x -8925.000000 y -535.0000000 ]
point [ x -8925.000000 y -535.0000000 ]
point [ x -8925.000000 y -320.0000000 ]
point [ x -8925.000000 y -320.0000000 ]
point [ x -8925.000000 y -300.0010000 ]
point [ x -8925.000000 y -285.0000000 ]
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
point [ x 4025.000000 y -425.0000000 ]
point [ x 4020.000000 y -409.9990000 ]
point [ x 4020.000000 y -390.0000000 ]
point [ x 3850.000000 y -390.0000000 ]
point [ x 3850.000000 y -390.0000000 ]
point [ x 3850.000000 y -390.0000000 ]
point [ x 3850.000000 y -370.0010000 ]
point [ x 3850.000000 y -355.0000000 ]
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
point [ x -3325.000000 y -495.0000000 ]
point [ x -3325.000000 y -479.9990000 ]
point [ x -3325.000000 y -460.0000000 ]
point [ x -3325.000000 y -460.0000000 ]
point [ x -3325.000000 y -460.0000000 ]
point [ x -3325.000000 y -460.0000000 ]
point [ x -3325.000000 y -440.0010000 ]
point [ x -3325.000000 y -425.0000000 ]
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
point [ x 525.0000000 y -355.0000000 ]
point [ x 525.0000000 y -339.9990000 ]
point [ x 525.0000000 y -320.0000000 ]
point [ x 525.0000000 y -320.0000000 ]
point [ x 525.0000000 y -320.0000000 ]
point [ x 525.0000000 y -320.0000000 ]
point [ x 525.0000000 y -300.0010000 ]
point [ x 525.0000000 y -285.0000000 ]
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
point [ x 875.0000000 y -425.0000000 ]
point [ x 875.0000000 y -409.9990000 ]
point [ x 875.0000000 y -390.0000000 ]
point [ x 875.0000000 y -390.0000000 ]
point [ x 875.0000000 y -390.0000000 ]
point [ x 875.0000000 y -390.0000000 ]
point [ x 875.0000000 y -370.0010000 ]
point [ x 875.0000000 y -355.0000000 ]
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
point [ x 4025.000000 y -640.0000000 ]
point [ x 4035.000000 y -624.9990000 ]
point [ x 4035.000000 y -605.0000000 ]
point [ x 4375.000000 y -605.0000000 ]
point [ x 4375.000000 y -320.0000000 ]
point [ x 4375.000000 y -320.0000000 ]
point [ x 4375.000000 y -300.0010000 ]
point [ x 4375.000000 y -285.0000000 ]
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
point [ x -700.0000000 y -355.0000000 ]
point [ x -705.0000000 y -339.9990000 ]
point [ x -705.0000000 y -320.0000000 ]
point [ x -875.0000000 y -320.0000000 ]
point [ x -875.0000000 y -320.0000000 ]
point [ x -875.0000000 y -320.0000000 ]
point [ x -875.0000000 y -300.0010000 ]
point [ x -875.0000000 y -285.0000000 ]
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
point [ x -9275.000000 y -430.0000000 ]
point [ x -9280.000000 y -414.9990000 ]
point [ x -9280.000000 y -390.0000000 ]
point [ x -9450.000000 y -390.0000000 ]
point [ x -9450.000000 y -390.0000000 ]
point [ x -9450.000000 y -390.0000000 ]
point [ x -9450.000000 y -370.0010000 ]
point [ x -9450.000000 y -355.0000000 ]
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
point [ x -7700.000000 y -425.0000000 ]
point [ x -7700.000000 y -409.9990000 ]
point [ x -7700.000000 y -390.0000000 ]
point [ x -7700.000000 y -390.0000000 ]
point [ x -7700.000000 y -390.0000000 ]
point [ x -7700.000000 y -390.0000000 ]
point [ x -7700.000000 y -370.0010000 ]
point [ x -7700.000000 y -355.0000000 ]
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
point [ x 0.000000000 y -705.0000000 ]
point [ x 5.000000000 y -689.9990000 ]
point [ x 5.000000000 y -670.0000000 ]
point [ x 175.0000000 y -670.0000000 ]
point [ x 175.0000000 y -320.0000000 ]
point [ x 175.0000000 y -320.0000000 ]
point [ x 175.0000000 y -300.0010000 ]
point [ x 175.0000000 y -285.0000000 ]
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
point [ x -6475.000000 y -355.0000000 ]
point [ x -6480.000000 y -339.9990000 ]
point [ x -6480.000000 y -320.0000000 ]
point [ x -6650.000000 y -320.0000000 ]
point [ x -6650.000000 y -320.0000000 ]
point [ x -6650.000000 y -320.0000000 ]
point [ x -6650.000000 y -300.0010000 ]
point [ x -6650.000000 y -285.0000000 ]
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
point [ x -3325.000000 y -425.0000000 ]
point [ x -3325.000000 y -409.9990000 ]
point [ x -3325.000000 y -390.0000000 ]
point [ x -3325.000000 y -390.0000000 ]
point [ x -3325.000000 y -390.0000000 ]
point [ x -3325.000000 y -390.0000000 ]
point [ x -3325.000000 y -370.0010000 ]
point [ x -3325.000000 y -355.0000000 ]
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
point [ x -5425.000000 y -425.0000000 ]
point [ x -5430.000000 y -409.9990000 ]
point [ x -5430.000000 y -390.0000000 ]
point [ x -5600.000000 y -390.0000000 ]
point [ x -5600.000000 y -390.0000000 ]
point [ x -5600.000000 y -390.0000000 ]
point [ x -5600.000000 y -370.0010000 ]
point [ x -5600.000000 y -355.0000000 ]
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
point [ x -5600.000000 y -355.0000000 ]
point [ x -5600.000000 y -339.9990000 ]
point [ x -5600.000000 y -320.0000000 ]
point [ x -5600.000000 y -320.0000000 ]
point [ x -5600.000000 y -320.0000000 ]
point [ x -5600.000000 y -320.0000000 ]
point [ x -5600.000000 y -300.0010000 ]
point [ x -5600.000000 y -285.0000000 ]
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
point [ x -11200.00000 y -425.0000000 ]
point [ x -11200.00000 y -409.9990000 ]
point [ x -11200.00000 y -390.0000000 ]
point [ x -11200.00000 y -390.0000000 ]
point [ x -11200.00000 y -390.0000000 ]
point [ x -11200.00000 y -390.0000000 ]
point [ x -11200.00000 y -370.0010000 ]
point [ x -11200.00000 y -355.0000000 ]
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
point [ x -11200.00000 y -355.0000000 ]
point [ x -11200.00000 y -339.9990000 ]
point [ x -11200.00000 y -320.0000000 ]
point [ x -11200.00000 y -320.0000000 ]
point [ x -11200.00000 y -320.0000000 ]
point [ x -11200.00000 y -320.0000000 ]
point [ x -11200.00000 y -300.0010000 ]
point [ x -11200.00000 y -285.0000000 ]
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
point [ x -2275.000000 y -425.0000000 ]
point [ x -2275.000000 y -409.9990000 ]
point [ x -2275.000000 y -390.0000000 ]
point [ x -2275.000000 y -390.0000000 ]
point [ x -2275.000000 y -390.0000000 ]
point [ x -2275.000000 y -390.0000000 ]
point [ x -2275.000000 y -370.0010000 ]
point [ x -2275.000000 y -355.0000000 ]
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
point [ x -1925.000000 y -355.0000000 ]
point [ x -1925.000000 y -339.9990000 ]
point [ x -1925.000000 y -320.0000000 ]
point [ x -1925.000000 y -320.0000000 ]
point [ x -1925.000000 y -320.0000000 ]
point [ x -1925.000000 y -320.0000000 ]
point [ x -1925.000000 y -300.0010000 ]
point [ x -1925.000000 y -285.0000000 ]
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
point [ x -8050.000000 y -495.0000000 ]
point [ x -8050.000000 y -479.9990000 ]
point [ x -8050.000000 y -460.0000000 ]
point [ x -8050.000000 y -460.0000000 ]
point [ x -8050.000000 y -320.0000000 ]
point [ x -8050.000000 y -320.0000000 ]
point [ x -8050.000000 y -300.0010000 ]
point [ x -8050.000000 y -285.0000000 ]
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
point [ x -7700.000000 y -425.0000000 ]
point [ x -7705.000000 y -409.9990000 ]
point [ x -7705.000000 y -390.0000000 ]
point [ x -7875.000000 y -390.0000000 ]
point [ x -7875.000000 y -320.0000000 ]
point [ x -7875.000000 y -320.0000000 ]
point [ x -7875.000000 y -300.0010000 ]
point [ x -7875.000000 y -285.0000000 ]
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
point [ x -6475.000000 y -355.0000000 ]
point [ x -6475.000000 y -339.9990000 ]
point [ x -6475.000000 y -320.0000000 ]
point [ x -6475.000000 y -320.0000000 ]
point [ x -6475.000000 y -320.0000000 ]
point [ x -6475.000000 y -320.0000000 ]
point [ x -6475.000000 y -300.0010000 ]
point [ x -6475.000000 y -285.0000000 ]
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
point [ x -8225.000000 y -425.0000000 ]
point [ x -8225.000000 y -409.9990000 ]
point [ x -8225.000000 y -390.0000000 ]
point [ x -8225.000000 y -390.0000000 ]
point [ x -8225.000000 y -390.0000000 ]
point [ x -8225.000000 y -390.0000000 ]
point [ x -8225.000000 y -370.0010000 ]
point [ x -8225.000000 y -355.0000000 ]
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
point [ x -4375.000000 y -495.0000000 ]
point [ x -4380.000000 y -479.9990000 ]
point [ x -4380.000000 y -460.0000000 ]
point [ x -4550.000000 y -460.0000000 ]
point [ x -4550.000000 y -460.0000000 ]
point [ x -4550.000000 y -460.0000000 ]
point [ x -4550.000000 y -440.0010000 ]
point [ x -4550.000000 y -425.0000000 ]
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
point [ x -3500.000000 y -355.0000000 ]
point [ x -3500.000000 y -339.9990000 ]
point [ x -3500.000000 y -320.0000000 ]
point [ x -3500.000000 y -320.0000000 ]
point [ x -3500.000000 y -320.0000000 ]
point [ x -3500.000000 y -320.0000000 ]
point [ x -3500.000000 y -300.0010000 ]
point [ x -3500.000000 y -285.0000000 ]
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
point [ x 1050.000000 y -495.0000000 ]
point [ x 1055.000000 y -479.9990000 ]
point [ x 1055.000000 y -460.0000000 ]
point [ x 1225.000000 y -460.0000000 ]
point [ x 1225.000000 y -320.0000000 ]
point [ x 1225.000000 y -320.0000000 ]
point [ x 1225.000000 y -300.0010000 ]
point [ x 1225.000000 y -285.0000000 ]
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
point [ x -5425.000000 y -425.0000000 ]
point [ x -5425.000000 y -409.9990000 ]
point [ x -5425.000000 y -390.0000000 ]
point [ x -5425.000000 y -390.0000000 ]
point [ x -5425.000000 y -320.0000000 ]
point [ x -5425.000000 y -320.0000000 ]
point [ x -5425.000000 y -300.0010000 ]
point [ x -5425.000000 y -285.0000000 ]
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
point [ x -2100.000000 y -635.0000000 ]
point [ x -2085.000000 y -619.9990000 ]
point [ x -2085.000000 y -600.0000000 ]
point [ x -1575.000000 y -600.0000000 ]
point [ x -1575.000000 y -320.0000000 ]
point [ x -1575.000000 y -320.0000000 ]
point [ x -1575.000000 y -300.0010000 ]
point [ x -1575.000000 y -285.0000000 ]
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
point [ x -1225.000000 y -355.0000000 ]
point [ x -1230.000000 y -339.9990000 ]
point [ x -1230.000000 y -320.0000000 ]
point [ x -1400.000000 y -320.0000000 ]
point [ x -1400.000000 y -320.0000000 ]
point [ x -1400.000000 y -320.0000000 ]
point [ x -1400.000000 y -300.0010000 ]
point [ x -1400.000000 y -285.0000000 ]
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
point [ x -525.0000000 y -425.0000000 ]
point [ x -525.0000000 y -409.9990000 ]
point [ x -525.0000000 y -390.0000000 ]
point [ x -525.0000000 y -390.0000000 ]
point [ x -525.0000000 y -320.0000000 ]
point [ x -525.0000000 y -320.0000000 ]
point [ x -525.0000000 y -300.0010000 ]
point [ x -525.0000000 y -285.0000000 ]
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
point [ x 3675.000000 y -355.0000000 ]
point [ x 3675.000000 y -339.9990000 ]
point [ x 3675.000000 y -320.0000000 ]
point [ x 3675.000000 y -320.0000000 ]
point [ x 3675.000000 y -320.0000000 ]
point [ x 3675.000000 y -320.0000000 ]
point [ x 3675.000000 y -300.0010000 ]
point [ x 3675.000000 y -285.0000000 ]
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
point [ x -350.0000000 y -565.0000000 ]
point [ x -345.0000000 y -549.9990000 ]
point [ x -345.0000000 y -530.0000000 ]
point [ x -175.0000000 y -530.0000000 ]
point [ x -175.0000000 y -320.0000000 ]
point [ x -175.0000000 y -320.0000000 ]
point [ x -175.0000000 y -300.0010000 ]
point [ x -175.0000000 y -285.0000000 ]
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
point [ x -1225.000000 y -355.0000000 ]
point [ x -1225.000000 y -339.9990000 ]
point [ x -1225.000000 y -320.0000000 ]
point [ x -1225.000000 y -320.0000000 ]
point [ x -1225.000000 y -320.0000000 ]
point [ x -1225.000000 y -320.0000000 ]
point [ x -1225.000000 y -300.0010000 ]
point [ x -1225.000000 y -285.0000000 ]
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
point [ x -9275.000000 y -430.0000000 ]
point [ x -9270.000000 y -414.9990000 ]
point [ x -9270.000000 y -395.0000000 ]
point [ x -9100.000000 y -395.0000000 ]
point [ x -9100.000000 y -320.0000000 ]
point [ x -9100.000000 y -320.0000000 ]
point [ x -9100.000000 y -300.0010000 ]
point [ x -9100.000000 y -285.0000000 ]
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
point [ x -2800.000000 y -355.0000000 ]
point [ x -2800.000000 y -339.9990000 ]
point [ x -2800.000000 y -320.0000000 ]
point [ x -2800.000000 y -320.0000000 ]
point [ x -2800.000000 y -320.0000000 ]
point [ x -2800.000000 y -320.0000000 ]
point [ x -2800.000000 y -300.0010000 ]
point [ x -2800.000000 y -285.0000000 ]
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
point [ x -9625.000000 y -355.0000000 ]
point [ x -9625.000000 y -339.9990000 ]
point [ x -9625.000000 y -320.0000000 ]
point [ x -9625.000000 y -320.0000000 ]
point [ x -9625.000000 y -320.0000000 ]
point [ x -9625.000000 y -320.0000000 ]
point [ x -9625.000000 y -300.0010000 ]
point [ x -9625.000000 y -285.0000000 ]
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
point [ x -700.0000000 y -355.0000000 ]
point [ x -700.0000000 y -339.9990000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -320.0000000 ]
point [ x -700.0000000 y -300.0010000 ]
point [ x -700.0000000 y -285.0000000 ]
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
point [ x -4550.000000 y -425.0000000 ]
point [ x -4550.000000 y -409.9990000 ]
point [ x -4550.000000 y -390.0000000 ]
point [ x -4550.000000 y -390.0000000 ]
point [ x -4550.000000 y -390.0000000 ]
point [ x -4550.000000 y -390.0000000 ]
point [ x -4550.000000 y -370.0010000 ]
point [ x -4550.000000 y -355.0000000 ]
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
point [ x -7700.000000 y -355.0000000 ]
point [ x -7700.000000 y -339.9990000 ]
point [ x -7700.000000 y -320.0000000 ]
point [ x -7700.000000 y -320.0000000 ]
point [ x -7700.000000 y -320.0000000 ]
point [ x -7700.000000 y -320.0000000 ]
point [ x -7700.000000 y -300.0010000 ]
point [ x -7700.000000 y -285.0000000 ]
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
point [ x 2275.000000 y -355.0000000 ]
point [ x 2275.000000 y -339.9990000 ]
point [ x 2275.000000 y -320.0000000 ]
point [ x 2275.000000 y -320.0000000 ]
point [ x 2275.000000 y -320.0000000 ]
point [ x 2275.000000 y -320.0000000 ]
point [ x 2275.000000 y -300.0010000 ]
point [ x 2275.000000 y -285.0000000 ]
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
point [ x -4550.000000 y -355.0000000 ]
point [ x -4550.000000 y -339.9990000 ]
point [ x -4550.000000 y -320.0000000 ]
point [ x -4550.000000 y -320.0000000 ]
point [ x -4550.000000 y -320.0000000 ]
point [ x -4550.000000 y -320.0000000 ]
point [ x -4550.000000 y -300.0010000 ]
point [ x -4550.000000 y -285.0000000 ]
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
point [ x -10150.00000 y -430.0000000 ]
point [ x -10145.00000 y -414.9990000 ]
point [ x -10145.00000 y -395.0000000 ]
point [ x -9975.000000 y -395.0000000 ]
point [ x -9975.000000 y -320.0000000 ]
point [ x -9975.000000 y -320.0000000 ]
point [ x -9975.000000 y -300.0010000 ]
point [ x -9975.000000 y -285.0000000 ]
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
point [ x -10325.00000 y -355.0000000 ]
point [ x -10325.00000 y -339.9990000 ]
point [ x -10325.00000 y -320.0000000 ]
point [ x -10325.00000 y -320.0000000 ]
point [ x -10325.00000 y -320.0000000 ]
point [ x -10325.00000 y -320.0000000 ]
point [ x -10325.00000 y -300.0010000 ]
point [ x -10325.00000 y -285.0000000 ]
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
point [ x -11375.00000 y -355.0000000 ]
point [ x -11375.00000 y -339.9990000 ]
point [ x -11375.00000 y -320.0000000 ]
point [ x -11375.00000 y -320.0000000 ]
point [ x -11375.00000 y -320.0000000 ]
point [ x -11375.00000 y -320.0000000 ]
point [ x -11375.00000 y -300.0010000 ]
point [ x -11375.00000 y -285.0000000 ]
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
point [ x 4725.000000 y -495.0000000 ]
point [ x 4730.000000 y -479.9990000 ]
point [ x 4730.000000 y -460.0000000 ]
point [ x 4900.000000 y -460.0000000 ]
point [ x 4900.000000 y -320.0000000 ]
point [ x 4900.000000 y -320.0000000 ]
point [ x 4900.000000 y -300.0010000 ]
point [ x 4900.000000 y -285.0000000 ]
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
point [ x -10675.00000 y -355.0000000 ]
point [ x -10675.00000 y -339.9990000 ]
point [ x -10675.00000 y -320.0000000 ]
point [ x -10675.00000 y -320.0000000 ]
point [ x -10675.00000 y -320.0000000 ]
point [ x -10675.00000 y -320.0000000 ]
point [ x -10675.00000 y -300.0010000 ]
point [ x -10675.00000 y -285.0000000 ]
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
point [ x 2800.000000 y -495.0000000 ]
point [ x 2800.000000 y -479.9990000 ]
point [ x 2800.000000 y -460.0000000 ]
point [ x 2800.000000 y -460.0000000 ]
point [ x 2800.000000 y -320.0000000 ]
point [ x 2800.000000 y -320.0000000 ]
point [ x 2800.000000 y -300.0010000 ]
point [ x 2800.000000 y -285.0000000 ]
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
point [ x 875.0000000 y -355.0000000 ]
point [ x 870.0000000 y -339.9990000 ]
point [ x 870.0000000 y -320.0000000 ]
point [ x 700.0000000 y -320.0000000 ]
point [ x 700.0000000 y -320.0000000 ]
point [ x 700.0000000 y -320.0000000 ]
point [ x 700.0000000 y -300.0010000 ]
point [ x 700.0000000 y -285.0000000 ]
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
point [ x 0.000000000 y -355.0000000 ]
point [ x 0.000000000 y -339.9990000 ]
point [ x 0.000000000 y -320.0000000 ]
point [ x 0.000000000 y -320.0000000 ]
point [ x 0.000000000 y -320.0000000 ]
point [ x 0.000000000 y -320.0000000 ]
point [ x 0.000000000 y -300.0010000 ]
point [ x 0.000000000 y -285.0000000 ]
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
point [ x -350.0000000 y -495.0000000 ]
point [ x -350.0000000 y -479.9990000 ]
point [ x -350.0000000 y -460.0000000 ]
point [ x -350.0000000 y -460.0000000 ]
point [ x -350.0000000 y -320.0000000 ]
point [ x -350.0000000 y -320.0000000 ]
point [ x -350.0000000 y -300.0010000 ]
point [ x -350.0000000 y -285.0000000 ]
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
point [ x -1225.000000 y -355.0000000 ]
point [ x -1220.000000 y -339.9990000 ]
point [ x -1220.000000 y -320.0000000 ]
point [ x -1050.000000 y -320.0000000 ]
point [ x -1050.000000 y -320.0000000 ]
point [ x -1050.000000 y -320.0000000 ]
point [ x -1050.000000 y -300.0010000 ]
point [ x -1050.000000 y -285.0000000 ]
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
point [ x 3850.000000 y -355.0000000 ]
point [ x 3850.000000 y -339.9990000 ]
point [ x 3850.000000 y -320.0000000 ]
point [ x 3850.000000 y -320.0000000 ]
point [ x 3850.000000 y -320.0000000 ]
point [ x 3850.000000 y -320.0000000 ]
point [ x 3850.000000 y -300.0010000 ]
point [ x 3850.000000 y -285.0000000 ]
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
point [ x -9450.000000 y -355.0000000 ]
point [ x -9450.000000 y -339.9990000 ]
point [ x -9450.000000 y -320.0000000 ]
point [ x -9450.000000 y -320.0000000 ]
point [ x -9450.000000 y -320.0000000 ]
point [ x -9450.000000 y -320.0000000 ]
point [ x -9450.000000 y -300.0010000 ]
point [ x -9450.000000 y -285.0000000 ]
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
point [ x -3325.000000 y -355.0000000 ]
point [ x -3325.000000 y -339.9990000 ]
point [ x -3325.000000 y -320.0000000 ]
point [ x -3325.000000 y -320.0000000 ]
point [ x -3325.000000 y -320.0000000 ]
point [ x -3325.000000 y -320.0000000 ]
point [ x -3325.000000 y -300.0010000 ]
point [ x -3325.000000 y -285.0000000 ]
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
point [ x 875.0000000 y -355.0000000 ]
point [ x 875.0000000 y -339.9990000 ]
point [ x 875.0000000 y -320.0000000 ]
point [ x 875.0000000 y -320.0000000 ]
point [ x 875.0000000 y -320.0000000 ]
point [ x 875.0000000 y -320.0000000 ]
point [ x 875.0000000 y -300.0010000 ]
point [ x 875.0000000 y -285.0000000 ]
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
point [ x -8225.000000 y -355.0000000 ]
point [ x -8225.000000 y -339.9990000 ]
point [ x -8225.000000 y -320.0000000 ]
point [ x -8225.000000 y -320.0000000 ]
point [ x -8225.000000 y -320.0000000 ]
point [ x -8225.000000 y -320.0000000 ]
point [ x -8225.000000 y -300.0010000 ]
point [ x -8225.000000 y -285.0000000 ]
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
point [ x -10150.00000 y -505.0000000 ]
point [ x -10145.00000 y -489.9990000 ]
point [ x -10145.00000 y -470.0000000 ]
point [ x -9800.000000 y -470.0000000 ]
point [ x -9800.000000 y -320.0000000 ]
point [ x -9800.000000 y -320.0000000 ]
point [ x -9800.000000 y -300.0010000 ]
point [ x -9800.000000 y -285.0000000 ]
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
point [ x -2275.000000 y -355.0000000 ]
point [ x -2275.000000 y -339.9990000 ]
point [ x -2275.000000 y -320.0000000 ]
point [ x -2275.000000 y -320.0000000 ]
point [ x -2275.000000 y -320.0000000 ]
point [ x -2275.000000 y -320.0000000 ]
point [ x -2275.000000 y -300.0010000 ]
point [ x -2275.000000 y -285.0000000 ]
]
]
]
]
