Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -605.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8225.000000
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
id 2
label "2"
graphics [
x 8050.000000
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
id 3
label "3"
graphics [
x 7875.000000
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
id 4
label "4"
graphics [
x 7700.000000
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
id 5
label "5"
graphics [
x 7525.000000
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
id 6
label "6"
graphics [
x 7350.000000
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
id 7
label "7"
graphics [
x 7175.000000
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
id 8
label "8"
graphics [
x 7000.000000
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
id 9
label "9"
graphics [
x 6825.000000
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
id 10
label "10"
graphics [
x 6650.000000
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
id 11
label "11"
graphics [
x 6475.000000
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
id 12
label "12"
graphics [
x 6300.000000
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
id 13
label "13"
graphics [
x 6125.000000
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
id 14
label "14"
graphics [
x 5950.000000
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
id 15
label "15"
graphics [
x 5775.000000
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
id 16
label "16"
graphics [
x 5600.000000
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
id 17
label "17"
graphics [
x 5425.000000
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
id 18
label "18"
graphics [
x 5250.000000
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
id 19
label "19"
graphics [
x 5075.000000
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
id 20
label "20"
graphics [
x 4900.000000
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
id 21
label "21"
graphics [
x 4725.000000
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
id 22
label "22"
graphics [
x 4550.000000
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
id 23
label "23"
graphics [
x 4375.000000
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
id 24
label "24"
graphics [
x 4200.000000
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
id 25
label "25"
graphics [
x 4025.000000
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
id 26
label "26"
graphics [
x 3850.000000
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
id 27
label "27"
graphics [
x 3675.000000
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
id 28
label "28"
graphics [
x 3500.000000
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
id 29
label "29"
graphics [
x 3325.000000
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
id 30
label "30"
graphics [
x 3150.000000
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
id 31
label "31"
graphics [
x 2975.000000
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
id 32
label "32"
graphics [
x 2800.000000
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
id 33
label "33"
graphics [
x 2625.000000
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
id 34
label "34"
graphics [
x 2450.000000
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
id 35
label "35"
graphics [
x 2275.000000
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
id 36
label "36"
graphics [
x 2100.000000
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
id 37
label "37"
graphics [
x 1925.000000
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
id 38
label "38"
graphics [
x 1750.000000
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
id 40
label "40"
graphics [
x 1400.000000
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
id 41
label "41"
graphics [
x 1225.000000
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
id 42
label "42"
graphics [
x 1050.000000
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
id 43
label "43"
graphics [
x 875.0000000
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
id 44
label "44"
graphics [
x 700.0000000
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
id 45
label "45"
graphics [
x 525.0000000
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
id 46
label "46"
graphics [
x 350.0000000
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
id 47
label "47"
graphics [
x 175.0000000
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
id 48
label "48"
graphics [
x 0.000000000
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
id 49
label "49"
graphics [
x -175.0000000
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
id 50
label "50"
graphics [
x -350.0000000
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
id 51
label "51"
graphics [
x -525.0000000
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
id 52
label "52"
graphics [
x -700.0000000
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
id 53
label "53"
graphics [
x -875.0000000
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
id 54
label "54"
graphics [
x -1050.000000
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
id 55
label "55"
graphics [
x -1225.000000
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
id 56
label "56"
graphics [
x -1400.000000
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
id 57
label "57"
graphics [
x -1575.000000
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
id 58
label "58"
graphics [
x -1750.000000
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
id 59
label "59"
graphics [
x -1925.000000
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
id 60
label "60"
graphics [
x -2100.000000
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
id 61
label "61"
graphics [
x -2275.000000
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
id 62
label "62"
graphics [
x -2450.000000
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
id 63
label "63"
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
id 64
label "64"
graphics [
x -2800.000000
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
id 65
label "65"
graphics [
x -2975.000000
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
id 66
label "66"
graphics [
x -3150.000000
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
id 67
label "67"
graphics [
x -3325.000000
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
id 68
label "68"
graphics [
x -3500.000000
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
id 69
label "69"
graphics [
x -3675.000000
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
id 70
label "70"
graphics [
x -3850.000000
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
id 71
label "71"
graphics [
x -4025.000000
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
id 72
label "72"
graphics [
x -4200.000000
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
id 73
label "73"
graphics [
x -4375.000000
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
id 74
label "74"
graphics [
x -4550.000000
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
id 75
label "75"
graphics [
x -4725.000000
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
id 76
label "76"
graphics [
x -4900.000000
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
id 77
label "77"
graphics [
x -5075.000000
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
id 78
label "78"
graphics [
x -5250.000000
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
id 79
label "79"
graphics [
x -5425.000000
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
id 80
label "80"
graphics [
x -5600.000000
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
id 81
label "81"
graphics [
x -5775.000000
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
id 82
label "82"
graphics [
x -5950.000000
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
id 83
label "83"
graphics [
x -6125.000000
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
id 84
label "84"
graphics [
x -6300.000000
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
id 85
label "85"
graphics [
x -6475.000000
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
id 86
label "86"
graphics [
x -6650.000000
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
id 87
label "87"
graphics [
x -6825.000000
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
id 88
label "88"
graphics [
x -7000.000000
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
id 89
label "89"
graphics [
x -7175.000000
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
id 90
label "90"
graphics [
x -7350.000000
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
id 91
label "91"
graphics [
x -7525.000000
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
id 92
label "92"
graphics [
x -7700.000000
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
id 93
label "93"
graphics [
x -7875.000000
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
id 94
label "94"
graphics [
x -8050.000000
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
id 95
label "95"
graphics [
x -8225.000000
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
id 96
label "96"
graphics [
x -8400.000000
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
id 97
label "97"
graphics [
x -8575.000000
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
id 98
label "98"
graphics [
x 8400.000000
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
id 99
label "99"
graphics [
x 8575.000000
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
edge [
source 0
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -605.0000000 ]
point [ x 235.0000000 y -589.9990000 ]
point [ x 235.0000000 y -560.0000000 ]
point [ x 8225.000000 y -560.0000000 ]
point [ x 8225.000000 y -330.0000000 ]
point [ x 8225.000000 y -330.0000000 ]
point [ x 8225.000000 y -310.0010000 ]
point [ x 8225.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 230.0000000 y -589.9990000 ]
point [ x 230.0000000 y -555.0000000 ]
point [ x 8050.000000 y -555.0000000 ]
point [ x 8050.000000 y -330.0000000 ]
point [ x 8050.000000 y -330.0000000 ]
point [ x 8050.000000 y -310.0010000 ]
point [ x 8050.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 225.0000000 y -589.9990000 ]
point [ x 225.0000000 y -550.0000000 ]
point [ x 7875.000000 y -550.0000000 ]
point [ x 7875.000000 y -330.0000000 ]
point [ x 7875.000000 y -330.0000000 ]
point [ x 7875.000000 y -310.0010000 ]
point [ x 7875.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 220.0000000 y -589.9990000 ]
point [ x 220.0000000 y -545.0000000 ]
point [ x 7700.000000 y -545.0000000 ]
point [ x 7700.000000 y -330.0000000 ]
point [ x 7700.000000 y -330.0000000 ]
point [ x 7700.000000 y -310.0010000 ]
point [ x 7700.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 215.0000000 y -589.9990000 ]
point [ x 215.0000000 y -540.0000000 ]
point [ x 7525.000000 y -540.0000000 ]
point [ x 7525.000000 y -330.0000000 ]
point [ x 7525.000000 y -330.0000000 ]
point [ x 7525.000000 y -310.0010000 ]
point [ x 7525.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 210.0000000 y -589.9990000 ]
point [ x 210.0000000 y -535.0000000 ]
point [ x 7350.000000 y -535.0000000 ]
point [ x 7350.000000 y -330.0000000 ]
point [ x 7350.000000 y -330.0000000 ]
point [ x 7350.000000 y -310.0010000 ]
point [ x 7350.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 205.0000000 y -589.9990000 ]
point [ x 205.0000000 y -530.0000000 ]
point [ x 7175.000000 y -530.0000000 ]
point [ x 7175.000000 y -330.0000000 ]
point [ x 7175.000000 y -330.0000000 ]
point [ x 7175.000000 y -310.0010000 ]
point [ x 7175.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 200.0000000 y -589.9990000 ]
point [ x 200.0000000 y -525.0000000 ]
point [ x 7000.000000 y -525.0000000 ]
point [ x 7000.000000 y -330.0000000 ]
point [ x 7000.000000 y -330.0000000 ]
point [ x 7000.000000 y -310.0010000 ]
point [ x 7000.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 195.0000000 y -589.9990000 ]
point [ x 195.0000000 y -520.0000000 ]
point [ x 6825.000000 y -520.0000000 ]
point [ x 6825.000000 y -330.0000000 ]
point [ x 6825.000000 y -330.0000000 ]
point [ x 6825.000000 y -310.0010000 ]
point [ x 6825.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 190.0000000 y -589.9990000 ]
point [ x 190.0000000 y -515.0000000 ]
point [ x 6650.000000 y -515.0000000 ]
point [ x 6650.000000 y -330.0000000 ]
point [ x 6650.000000 y -330.0000000 ]
point [ x 6650.000000 y -310.0010000 ]
point [ x 6650.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 185.0000000 y -589.9990000 ]
point [ x 185.0000000 y -510.0000000 ]
point [ x 6475.000000 y -510.0000000 ]
point [ x 6475.000000 y -330.0000000 ]
point [ x 6475.000000 y -330.0000000 ]
point [ x 6475.000000 y -310.0010000 ]
point [ x 6475.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 180.0000000 y -589.9990000 ]
point [ x 180.0000000 y -505.0000000 ]
point [ x 6300.000000 y -505.0000000 ]
point [ x 6300.000000 y -330.0000000 ]
point [ x 6300.000000 y -330.0000000 ]
point [ x 6300.000000 y -310.0010000 ]
point [ x 6300.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 175.0000000 y -589.9990000 ]
point [ x 175.0000000 y -500.0000000 ]
point [ x 6125.000000 y -500.0000000 ]
point [ x 6125.000000 y -330.0000000 ]
point [ x 6125.000000 y -330.0000000 ]
point [ x 6125.000000 y -310.0010000 ]
point [ x 6125.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 170.0000000 y -589.9990000 ]
point [ x 170.0000000 y -495.0000000 ]
point [ x 5950.000000 y -495.0000000 ]
point [ x 5950.000000 y -330.0000000 ]
point [ x 5950.000000 y -330.0000000 ]
point [ x 5950.000000 y -310.0010000 ]
point [ x 5950.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 165.0000000 y -589.9990000 ]
point [ x 165.0000000 y -490.0000000 ]
point [ x 5775.000000 y -490.0000000 ]
point [ x 5775.000000 y -330.0000000 ]
point [ x 5775.000000 y -330.0000000 ]
point [ x 5775.000000 y -310.0010000 ]
point [ x 5775.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 160.0000000 y -589.9990000 ]
point [ x 160.0000000 y -485.0000000 ]
point [ x 5600.000000 y -485.0000000 ]
point [ x 5600.000000 y -330.0000000 ]
point [ x 5600.000000 y -330.0000000 ]
point [ x 5600.000000 y -310.0010000 ]
point [ x 5600.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 155.0000000 y -589.9990000 ]
point [ x 155.0000000 y -480.0000000 ]
point [ x 5425.000000 y -480.0000000 ]
point [ x 5425.000000 y -330.0000000 ]
point [ x 5425.000000 y -330.0000000 ]
point [ x 5425.000000 y -310.0010000 ]
point [ x 5425.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 150.0000000 y -589.9990000 ]
point [ x 150.0000000 y -475.0000000 ]
point [ x 5250.000000 y -475.0000000 ]
point [ x 5250.000000 y -330.0000000 ]
point [ x 5250.000000 y -330.0000000 ]
point [ x 5250.000000 y -310.0010000 ]
point [ x 5250.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 145.0000000 y -589.9990000 ]
point [ x 145.0000000 y -470.0000000 ]
point [ x 5075.000000 y -470.0000000 ]
point [ x 5075.000000 y -330.0000000 ]
point [ x 5075.000000 y -330.0000000 ]
point [ x 5075.000000 y -310.0010000 ]
point [ x 5075.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 140.0000000 y -589.9990000 ]
point [ x 140.0000000 y -465.0000000 ]
point [ x 4900.000000 y -465.0000000 ]
point [ x 4900.000000 y -330.0000000 ]
point [ x 4900.000000 y -330.0000000 ]
point [ x 4900.000000 y -310.0010000 ]
point [ x 4900.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 135.0000000 y -589.9990000 ]
point [ x 135.0000000 y -460.0000000 ]
point [ x 4725.000000 y -460.0000000 ]
point [ x 4725.000000 y -330.0000000 ]
point [ x 4725.000000 y -330.0000000 ]
point [ x 4725.000000 y -310.0010000 ]
point [ x 4725.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 130.0000000 y -589.9990000 ]
point [ x 130.0000000 y -455.0000000 ]
point [ x 4550.000000 y -455.0000000 ]
point [ x 4550.000000 y -330.0000000 ]
point [ x 4550.000000 y -330.0000000 ]
point [ x 4550.000000 y -310.0010000 ]
point [ x 4550.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 125.0000000 y -589.9990000 ]
point [ x 125.0000000 y -450.0000000 ]
point [ x 4375.000000 y -450.0000000 ]
point [ x 4375.000000 y -330.0000000 ]
point [ x 4375.000000 y -330.0000000 ]
point [ x 4375.000000 y -310.0010000 ]
point [ x 4375.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 120.0000000 y -589.9990000 ]
point [ x 120.0000000 y -445.0000000 ]
point [ x 4200.000000 y -445.0000000 ]
point [ x 4200.000000 y -330.0000000 ]
point [ x 4200.000000 y -330.0000000 ]
point [ x 4200.000000 y -310.0010000 ]
point [ x 4200.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 115.0000000 y -589.9990000 ]
point [ x 115.0000000 y -440.0000000 ]
point [ x 4025.000000 y -440.0000000 ]
point [ x 4025.000000 y -330.0000000 ]
point [ x 4025.000000 y -330.0000000 ]
point [ x 4025.000000 y -310.0010000 ]
point [ x 4025.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 110.0000000 y -589.9990000 ]
point [ x 110.0000000 y -435.0000000 ]
point [ x 3850.000000 y -435.0000000 ]
point [ x 3850.000000 y -330.0000000 ]
point [ x 3850.000000 y -330.0000000 ]
point [ x 3850.000000 y -310.0010000 ]
point [ x 3850.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 105.0000000 y -589.9990000 ]
point [ x 105.0000000 y -430.0000000 ]
point [ x 3675.000000 y -430.0000000 ]
point [ x 3675.000000 y -330.0000000 ]
point [ x 3675.000000 y -330.0000000 ]
point [ x 3675.000000 y -310.0010000 ]
point [ x 3675.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 100.0000000 y -589.9990000 ]
point [ x 100.0000000 y -425.0000000 ]
point [ x 3500.000000 y -425.0000000 ]
point [ x 3500.000000 y -330.0000000 ]
point [ x 3500.000000 y -330.0000000 ]
point [ x 3500.000000 y -310.0010000 ]
point [ x 3500.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 95.00000000 y -589.9990000 ]
point [ x 95.00000000 y -420.0000000 ]
point [ x 3325.000000 y -420.0000000 ]
point [ x 3325.000000 y -330.0000000 ]
point [ x 3325.000000 y -330.0000000 ]
point [ x 3325.000000 y -310.0010000 ]
point [ x 3325.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 90.00000000 y -589.9990000 ]
point [ x 90.00000000 y -415.0000000 ]
point [ x 3150.000000 y -415.0000000 ]
point [ x 3150.000000 y -330.0000000 ]
point [ x 3150.000000 y -330.0000000 ]
point [ x 3150.000000 y -310.0010000 ]
point [ x 3150.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 85.00000000 y -589.9990000 ]
point [ x 85.00000000 y -410.0000000 ]
point [ x 2975.000000 y -410.0000000 ]
point [ x 2975.000000 y -330.0000000 ]
point [ x 2975.000000 y -330.0000000 ]
point [ x 2975.000000 y -310.0010000 ]
point [ x 2975.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 80.00000000 y -589.9990000 ]
point [ x 80.00000000 y -405.0000000 ]
point [ x 2800.000000 y -405.0000000 ]
point [ x 2800.000000 y -330.0000000 ]
point [ x 2800.000000 y -330.0000000 ]
point [ x 2800.000000 y -310.0010000 ]
point [ x 2800.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 75.00000000 y -589.9990000 ]
point [ x 75.00000000 y -400.0000000 ]
point [ x 2625.000000 y -400.0000000 ]
point [ x 2625.000000 y -330.0000000 ]
point [ x 2625.000000 y -330.0000000 ]
point [ x 2625.000000 y -310.0010000 ]
point [ x 2625.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 70.00000000 y -589.9990000 ]
point [ x 70.00000000 y -395.0000000 ]
point [ x 2450.000000 y -395.0000000 ]
point [ x 2450.000000 y -330.0000000 ]
point [ x 2450.000000 y -330.0000000 ]
point [ x 2450.000000 y -310.0010000 ]
point [ x 2450.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 65.00000000 y -589.9990000 ]
point [ x 65.00000000 y -390.0000000 ]
point [ x 2275.000000 y -390.0000000 ]
point [ x 2275.000000 y -330.0000000 ]
point [ x 2275.000000 y -330.0000000 ]
point [ x 2275.000000 y -310.0010000 ]
point [ x 2275.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 60.00000000 y -589.9990000 ]
point [ x 60.00000000 y -385.0000000 ]
point [ x 2100.000000 y -385.0000000 ]
point [ x 2100.000000 y -330.0000000 ]
point [ x 2100.000000 y -330.0000000 ]
point [ x 2100.000000 y -310.0010000 ]
point [ x 2100.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 55.00000000 y -589.9990000 ]
point [ x 55.00000000 y -380.0000000 ]
point [ x 1925.000000 y -380.0000000 ]
point [ x 1925.000000 y -330.0000000 ]
point [ x 1925.000000 y -330.0000000 ]
point [ x 1925.000000 y -310.0010000 ]
point [ x 1925.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 50.00000000 y -589.9990000 ]
point [ x 50.00000000 y -375.0000000 ]
point [ x 1750.000000 y -375.0000000 ]
point [ x 1750.000000 y -330.0000000 ]
point [ x 1750.000000 y -330.0000000 ]
point [ x 1750.000000 y -310.0010000 ]
point [ x 1750.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 45.00000000 y -589.9990000 ]
point [ x 45.00000000 y -370.0000000 ]
point [ x 1575.000000 y -370.0000000 ]
point [ x 1575.000000 y -330.0000000 ]
point [ x 1575.000000 y -330.0000000 ]
point [ x 1575.000000 y -310.0010000 ]
point [ x 1575.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 40.00000000 y -589.9990000 ]
point [ x 40.00000000 y -365.0000000 ]
point [ x 1400.000000 y -365.0000000 ]
point [ x 1400.000000 y -330.0000000 ]
point [ x 1400.000000 y -330.0000000 ]
point [ x 1400.000000 y -310.0010000 ]
point [ x 1400.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 35.00000000 y -589.9990000 ]
point [ x 35.00000000 y -360.0000000 ]
point [ x 1225.000000 y -360.0000000 ]
point [ x 1225.000000 y -330.0000000 ]
point [ x 1225.000000 y -330.0000000 ]
point [ x 1225.000000 y -310.0010000 ]
point [ x 1225.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 30.00000000 y -589.9990000 ]
point [ x 30.00000000 y -355.0000000 ]
point [ x 1050.000000 y -355.0000000 ]
point [ x 1050.000000 y -330.0000000 ]
point [ x 1050.000000 y -330.0000000 ]
point [ x 1050.000000 y -310.0010000 ]
point [ x 1050.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 25.00000000 y -589.9990000 ]
point [ x 25.00000000 y -350.0000000 ]
point [ x 875.0000000 y -350.0000000 ]
point [ x 875.0000000 y -330.0000000 ]
point [ x 875.0000000 y -330.0000000 ]
point [ x 875.0000000 y -310.0010000 ]
point [ x 875.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 20.00000000 y -589.9990000 ]
point [ x 20.00000000 y -345.0000000 ]
point [ x 700.0000000 y -345.0000000 ]
point [ x 700.0000000 y -330.0000000 ]
point [ x 700.0000000 y -330.0000000 ]
point [ x 700.0000000 y -310.0010000 ]
point [ x 700.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 15.00000000 y -589.9990000 ]
point [ x 15.00000000 y -340.0000000 ]
point [ x 525.0000000 y -340.0000000 ]
point [ x 525.0000000 y -330.0000000 ]
point [ x 525.0000000 y -330.0000000 ]
point [ x 525.0000000 y -310.0010000 ]
point [ x 525.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 10.00000000 y -589.9990000 ]
point [ x 10.00000000 y -335.0000000 ]
point [ x 350.0000000 y -335.0000000 ]
point [ x 350.0000000 y -330.0000000 ]
point [ x 350.0000000 y -330.0000000 ]
point [ x 350.0000000 y -310.0010000 ]
point [ x 350.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 5.000000000 y -589.9990000 ]
point [ x 5.000000000 y -330.0000000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 175.0000000 y -310.0010000 ]
point [ x 175.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 0.000000000 y -589.9990000 ]
point [ x 0.000000000 y -570.0000000 ]
point [ x 0.000000000 y -570.0000000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -310.0010000 ]
point [ x 0.000000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -5.000000000 y -589.9990000 ]
point [ x -5.000000000 y -330.0000000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -175.0000000 y -310.0010000 ]
point [ x -175.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -10.00000000 y -589.9990000 ]
point [ x -10.00000000 y -335.0000000 ]
point [ x -350.0000000 y -335.0000000 ]
point [ x -350.0000000 y -330.0000000 ]
point [ x -350.0000000 y -330.0000000 ]
point [ x -350.0000000 y -310.0010000 ]
point [ x -350.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -15.00000000 y -589.9990000 ]
point [ x -15.00000000 y -340.0000000 ]
point [ x -525.0000000 y -340.0000000 ]
point [ x -525.0000000 y -330.0000000 ]
point [ x -525.0000000 y -330.0000000 ]
point [ x -525.0000000 y -310.0010000 ]
point [ x -525.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -20.00000000 y -589.9990000 ]
point [ x -20.00000000 y -345.0000000 ]
point [ x -700.0000000 y -345.0000000 ]
point [ x -700.0000000 y -330.0000000 ]
point [ x -700.0000000 y -330.0000000 ]
point [ x -700.0000000 y -310.0010000 ]
point [ x -700.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -25.00000000 y -589.9990000 ]
point [ x -25.00000000 y -350.0000000 ]
point [ x -875.0000000 y -350.0000000 ]
point [ x -875.0000000 y -330.0000000 ]
point [ x -875.0000000 y -330.0000000 ]
point [ x -875.0000000 y -310.0010000 ]
point [ x -875.0000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -30.00000000 y -589.9990000 ]
point [ x -30.00000000 y -355.0000000 ]
point [ x -1050.000000 y -355.0000000 ]
point [ x -1050.000000 y -330.0000000 ]
point [ x -1050.000000 y -330.0000000 ]
point [ x -1050.000000 y -310.0010000 ]
point [ x -1050.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -35.00000000 y -589.9990000 ]
point [ x -35.00000000 y -360.0000000 ]
point [ x -1225.000000 y -360.0000000 ]
point [ x -1225.000000 y -330.0000000 ]
point [ x -1225.000000 y -330.0000000 ]
point [ x -1225.000000 y -310.0010000 ]
point [ x -1225.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -40.00000000 y -589.9990000 ]
point [ x -40.00000000 y -365.0000000 ]
point [ x -1400.000000 y -365.0000000 ]
point [ x -1400.000000 y -330.0000000 ]
point [ x -1400.000000 y -330.0000000 ]
point [ x -1400.000000 y -310.0010000 ]
point [ x -1400.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -45.00000000 y -589.9990000 ]
point [ x -45.00000000 y -370.0000000 ]
point [ x -1575.000000 y -370.0000000 ]
point [ x -1575.000000 y -330.0000000 ]
point [ x -1575.000000 y -330.0000000 ]
point [ x -1575.000000 y -310.0010000 ]
point [ x -1575.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -50.00000000 y -589.9990000 ]
point [ x -50.00000000 y -375.0000000 ]
point [ x -1750.000000 y -375.0000000 ]
point [ x -1750.000000 y -330.0000000 ]
point [ x -1750.000000 y -330.0000000 ]
point [ x -1750.000000 y -310.0010000 ]
point [ x -1750.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -55.00000000 y -589.9990000 ]
point [ x -55.00000000 y -380.0000000 ]
point [ x -1925.000000 y -380.0000000 ]
point [ x -1925.000000 y -330.0000000 ]
point [ x -1925.000000 y -330.0000000 ]
point [ x -1925.000000 y -310.0010000 ]
point [ x -1925.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -60.00000000 y -589.9990000 ]
point [ x -60.00000000 y -385.0000000 ]
point [ x -2100.000000 y -385.0000000 ]
point [ x -2100.000000 y -330.0000000 ]
point [ x -2100.000000 y -330.0000000 ]
point [ x -2100.000000 y -310.0010000 ]
point [ x -2100.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -65.00000000 y -589.9990000 ]
point [ x -65.00000000 y -390.0000000 ]
point [ x -2275.000000 y -390.0000000 ]
point [ x -2275.000000 y -330.0000000 ]
point [ x -2275.000000 y -330.0000000 ]
point [ x -2275.000000 y -310.0010000 ]
point [ x -2275.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -70.00000000 y -589.9990000 ]
point [ x -70.00000000 y -395.0000000 ]
point [ x -2450.000000 y -395.0000000 ]
point [ x -2450.000000 y -330.0000000 ]
point [ x -2450.000000 y -330.0000000 ]
point [ x -2450.000000 y -310.0010000 ]
point [ x -2450.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -75.00000000 y -589.9990000 ]
point [ x -75.00000000 y -400.0000000 ]
point [ x -2625.000000 y -400.0000000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -310.0010000 ]
point [ x -2625.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -80.00000000 y -589.9990000 ]
point [ x -80.00000000 y -405.0000000 ]
point [ x -2800.000000 y -405.0000000 ]
point [ x -2800.000000 y -330.0000000 ]
point [ x -2800.000000 y -330.0000000 ]
point [ x -2800.000000 y -310.0010000 ]
point [ x -2800.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -85.00000000 y -589.9990000 ]
point [ x -85.00000000 y -410.0000000 ]
point [ x -2975.000000 y -410.0000000 ]
point [ x -2975.000000 y -330.0000000 ]
point [ x -2975.000000 y -330.0000000 ]
point [ x -2975.000000 y -310.0010000 ]
point [ x -2975.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -90.00000000 y -589.9990000 ]
point [ x -90.00000000 y -415.0000000 ]
point [ x -3150.000000 y -415.0000000 ]
point [ x -3150.000000 y -330.0000000 ]
point [ x -3150.000000 y -330.0000000 ]
point [ x -3150.000000 y -310.0010000 ]
point [ x -3150.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -95.00000000 y -589.9990000 ]
point [ x -95.00000000 y -420.0000000 ]
point [ x -3325.000000 y -420.0000000 ]
point [ x -3325.000000 y -330.0000000 ]
point [ x -3325.000000 y -330.0000000 ]
point [ x -3325.000000 y -310.0010000 ]
point [ x -3325.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -100.0000000 y -589.9990000 ]
point [ x -100.0000000 y -425.0000000 ]
point [ x -3500.000000 y -425.0000000 ]
point [ x -3500.000000 y -330.0000000 ]
point [ x -3500.000000 y -330.0000000 ]
point [ x -3500.000000 y -310.0010000 ]
point [ x -3500.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -105.0000000 y -589.9990000 ]
point [ x -105.0000000 y -430.0000000 ]
point [ x -3675.000000 y -430.0000000 ]
point [ x -3675.000000 y -330.0000000 ]
point [ x -3675.000000 y -330.0000000 ]
point [ x -3675.000000 y -310.0010000 ]
point [ x -3675.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -110.0000000 y -589.9990000 ]
point [ x -110.0000000 y -435.0000000 ]
point [ x -3850.000000 y -435.0000000 ]
point [ x -3850.000000 y -330.0000000 ]
point [ x -3850.000000 y -330.0000000 ]
point [ x -3850.000000 y -310.0010000 ]
point [ x -3850.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -115.0000000 y -589.9990000 ]
point [ x -115.0000000 y -440.0000000 ]
point [ x -4025.000000 y -440.0000000 ]
point [ x -4025.000000 y -330.0000000 ]
point [ x -4025.000000 y -330.0000000 ]
point [ x -4025.000000 y -310.0010000 ]
point [ x -4025.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -120.0000000 y -589.9990000 ]
point [ x -120.0000000 y -445.0000000 ]
point [ x -4200.000000 y -445.0000000 ]
point [ x -4200.000000 y -330.0000000 ]
point [ x -4200.000000 y -330.0000000 ]
point [ x -4200.000000 y -310.0010000 ]
point [ x -4200.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -125.0000000 y -589.9990000 ]
point [ x -125.0000000 y -450.0000000 ]
point [ x -4375.000000 y -450.0000000 ]
point [ x -4375.000000 y -330.0000000 ]
point [ x -4375.000000 y -330.0000000 ]
point [ x -4375.000000 y -310.0010000 ]
point [ x -4375.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -130.0000000 y -589.9990000 ]
point [ x -130.0000000 y -455.0000000 ]
point [ x -4550.000000 y -455.0000000 ]
point [ x -4550.000000 y -330.0000000 ]
point [ x -4550.000000 y -330.0000000 ]
point [ x -4550.000000 y -310.0010000 ]
point [ x -4550.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -135.0000000 y -589.9990000 ]
point [ x -135.0000000 y -460.0000000 ]
point [ x -4725.000000 y -460.0000000 ]
point [ x -4725.000000 y -330.0000000 ]
point [ x -4725.000000 y -330.0000000 ]
point [ x -4725.000000 y -310.0010000 ]
point [ x -4725.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -140.0000000 y -589.9990000 ]
point [ x -140.0000000 y -465.0000000 ]
point [ x -4900.000000 y -465.0000000 ]
point [ x -4900.000000 y -330.0000000 ]
point [ x -4900.000000 y -330.0000000 ]
point [ x -4900.000000 y -310.0010000 ]
point [ x -4900.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -145.0000000 y -589.9990000 ]
point [ x -145.0000000 y -470.0000000 ]
point [ x -5075.000000 y -470.0000000 ]
point [ x -5075.000000 y -330.0000000 ]
point [ x -5075.000000 y -330.0000000 ]
point [ x -5075.000000 y -310.0010000 ]
point [ x -5075.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -150.0000000 y -589.9990000 ]
point [ x -150.0000000 y -475.0000000 ]
point [ x -5250.000000 y -475.0000000 ]
point [ x -5250.000000 y -330.0000000 ]
point [ x -5250.000000 y -330.0000000 ]
point [ x -5250.000000 y -310.0010000 ]
point [ x -5250.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -155.0000000 y -589.9990000 ]
point [ x -155.0000000 y -480.0000000 ]
point [ x -5425.000000 y -480.0000000 ]
point [ x -5425.000000 y -330.0000000 ]
point [ x -5425.000000 y -330.0000000 ]
point [ x -5425.000000 y -310.0010000 ]
point [ x -5425.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -160.0000000 y -589.9990000 ]
point [ x -160.0000000 y -485.0000000 ]
point [ x -5600.000000 y -485.0000000 ]
point [ x -5600.000000 y -330.0000000 ]
point [ x -5600.000000 y -330.0000000 ]
point [ x -5600.000000 y -310.0010000 ]
point [ x -5600.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -165.0000000 y -589.9990000 ]
point [ x -165.0000000 y -490.0000000 ]
point [ x -5775.000000 y -490.0000000 ]
point [ x -5775.000000 y -330.0000000 ]
point [ x -5775.000000 y -330.0000000 ]
point [ x -5775.000000 y -310.0010000 ]
point [ x -5775.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -170.0000000 y -589.9990000 ]
point [ x -170.0000000 y -495.0000000 ]
point [ x -5950.000000 y -495.0000000 ]
point [ x -5950.000000 y -330.0000000 ]
point [ x -5950.000000 y -330.0000000 ]
point [ x -5950.000000 y -310.0010000 ]
point [ x -5950.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -175.0000000 y -589.9990000 ]
point [ x -175.0000000 y -500.0000000 ]
point [ x -6125.000000 y -500.0000000 ]
point [ x -6125.000000 y -330.0000000 ]
point [ x -6125.000000 y -330.0000000 ]
point [ x -6125.000000 y -310.0010000 ]
point [ x -6125.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -180.0000000 y -589.9990000 ]
point [ x -180.0000000 y -505.0000000 ]
point [ x -6300.000000 y -505.0000000 ]
point [ x -6300.000000 y -330.0000000 ]
point [ x -6300.000000 y -330.0000000 ]
point [ x -6300.000000 y -310.0010000 ]
point [ x -6300.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -185.0000000 y -589.9990000 ]
point [ x -185.0000000 y -510.0000000 ]
point [ x -6475.000000 y -510.0000000 ]
point [ x -6475.000000 y -330.0000000 ]
point [ x -6475.000000 y -330.0000000 ]
point [ x -6475.000000 y -310.0010000 ]
point [ x -6475.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -190.0000000 y -589.9990000 ]
point [ x -190.0000000 y -515.0000000 ]
point [ x -6650.000000 y -515.0000000 ]
point [ x -6650.000000 y -330.0000000 ]
point [ x -6650.000000 y -330.0000000 ]
point [ x -6650.000000 y -310.0010000 ]
point [ x -6650.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -195.0000000 y -589.9990000 ]
point [ x -195.0000000 y -520.0000000 ]
point [ x -6825.000000 y -520.0000000 ]
point [ x -6825.000000 y -330.0000000 ]
point [ x -6825.000000 y -330.0000000 ]
point [ x -6825.000000 y -310.0010000 ]
point [ x -6825.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -200.0000000 y -589.9990000 ]
point [ x -200.0000000 y -525.0000000 ]
point [ x -7000.000000 y -525.0000000 ]
point [ x -7000.000000 y -330.0000000 ]
point [ x -7000.000000 y -330.0000000 ]
point [ x -7000.000000 y -310.0010000 ]
point [ x -7000.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -205.0000000 y -589.9990000 ]
point [ x -205.0000000 y -530.0000000 ]
point [ x -7175.000000 y -530.0000000 ]
point [ x -7175.000000 y -330.0000000 ]
point [ x -7175.000000 y -330.0000000 ]
point [ x -7175.000000 y -310.0010000 ]
point [ x -7175.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -210.0000000 y -589.9990000 ]
point [ x -210.0000000 y -535.0000000 ]
point [ x -7350.000000 y -535.0000000 ]
point [ x -7350.000000 y -330.0000000 ]
point [ x -7350.000000 y -330.0000000 ]
point [ x -7350.000000 y -310.0010000 ]
point [ x -7350.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -215.0000000 y -589.9990000 ]
point [ x -215.0000000 y -540.0000000 ]
point [ x -7525.000000 y -540.0000000 ]
point [ x -7525.000000 y -330.0000000 ]
point [ x -7525.000000 y -330.0000000 ]
point [ x -7525.000000 y -310.0010000 ]
point [ x -7525.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -220.0000000 y -589.9990000 ]
point [ x -220.0000000 y -545.0000000 ]
point [ x -7700.000000 y -545.0000000 ]
point [ x -7700.000000 y -330.0000000 ]
point [ x -7700.000000 y -330.0000000 ]
point [ x -7700.000000 y -310.0010000 ]
point [ x -7700.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -225.0000000 y -589.9990000 ]
point [ x -225.0000000 y -550.0000000 ]
point [ x -7875.000000 y -550.0000000 ]
point [ x -7875.000000 y -330.0000000 ]
point [ x -7875.000000 y -330.0000000 ]
point [ x -7875.000000 y -310.0010000 ]
point [ x -7875.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -230.0000000 y -589.9990000 ]
point [ x -230.0000000 y -555.0000000 ]
point [ x -8050.000000 y -555.0000000 ]
point [ x -8050.000000 y -330.0000000 ]
point [ x -8050.000000 y -330.0000000 ]
point [ x -8050.000000 y -310.0010000 ]
point [ x -8050.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -235.0000000 y -589.9990000 ]
point [ x -235.0000000 y -560.0000000 ]
point [ x -8225.000000 y -560.0000000 ]
point [ x -8225.000000 y -330.0000000 ]
point [ x -8225.000000 y -330.0000000 ]
point [ x -8225.000000 y -310.0010000 ]
point [ x -8225.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -240.0000000 y -589.9990000 ]
point [ x -240.0000000 y -565.0000000 ]
point [ x -8400.000000 y -565.0000000 ]
point [ x -8400.000000 y -330.0000000 ]
point [ x -8400.000000 y -330.0000000 ]
point [ x -8400.000000 y -310.0010000 ]
point [ x -8400.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x -245.0000000 y -589.9990000 ]
point [ x -245.0000000 y -570.0000000 ]
point [ x -8575.000000 y -570.0000000 ]
point [ x -8575.000000 y -330.0000000 ]
point [ x -8575.000000 y -330.0000000 ]
point [ x -8575.000000 y -310.0010000 ]
point [ x -8575.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 240.0000000 y -589.9990000 ]
point [ x 240.0000000 y -565.0000000 ]
point [ x 8400.000000 y -565.0000000 ]
point [ x 8400.000000 y -330.0000000 ]
point [ x 8400.000000 y -330.0000000 ]
point [ x 8400.000000 y -310.0010000 ]
point [ x 8400.000000 y -295.0000000 ]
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
point [ x 0.000000000 y -605.0000000 ]
point [ x 245.0000000 y -589.9990000 ]
point [ x 245.0000000 y -570.0000000 ]
point [ x 8575.000000 y -570.0000000 ]
point [ x 8575.000000 y -330.0000000 ]
point [ x 8575.000000 y -330.0000000 ]
point [ x 8575.000000 y -310.0010000 ]
point [ x 8575.000000 y -295.0000000 ]
]
]
]
]
