Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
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
label "1"
graphics [
x -8225.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8050.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7875.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7700.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7525.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7175.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -7000.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6825.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6650.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6475.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6300.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -6125.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5950.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5775.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5600.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5250.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -5075.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4725.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4550.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4375.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4200.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -4025.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3850.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3675.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3500.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3325.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -3150.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2975.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2275.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1750.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1400.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -1050.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -875.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -175.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 175.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 700.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1225.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1400.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1575.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1750.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 1925.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2100.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2275.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2450.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2625.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 2975.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3150.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3325.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3500.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3675.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 3850.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4025.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4200.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4375.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4550.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 4900.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5250.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5425.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5600.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5775.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 5950.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6125.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6300.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6475.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6650.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 6825.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7000.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7175.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7350.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7525.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7700.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 7875.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8050.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8225.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8400.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x 8575.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8575.000000
y -365.0000000
w 40.00000000
h 30.00000000
fill ""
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
x -8400.000000
y -365.0000000
w 40.00000000
h 30.00000000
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
point [ x -8225.000000 y -365.0000000 ]
point [ x -8225.000000 y -349.9990000 ]
point [ x -8225.000000 y -330.0000000 ]
point [ x -8225.000000 y -330.0000000 ]
point [ x -8225.000000 y -100.0000000 ]
point [ x -235.0000000 y -100.0000000 ]
point [ x -235.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 2
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8050.000000 y -365.0000000 ]
point [ x -8050.000000 y -349.9990000 ]
point [ x -8050.000000 y -330.0000000 ]
point [ x -8050.000000 y -330.0000000 ]
point [ x -8050.000000 y -105.0000000 ]
point [ x -230.0000000 y -105.0000000 ]
point [ x -230.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 3
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -365.0000000 ]
point [ x -7875.000000 y -349.9990000 ]
point [ x -7875.000000 y -330.0000000 ]
point [ x -7875.000000 y -330.0000000 ]
point [ x -7875.000000 y -110.0000000 ]
point [ x -225.0000000 y -110.0000000 ]
point [ x -225.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 4
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7700.000000 y -365.0000000 ]
point [ x -7700.000000 y -349.9990000 ]
point [ x -7700.000000 y -330.0000000 ]
point [ x -7700.000000 y -330.0000000 ]
point [ x -7700.000000 y -115.0000000 ]
point [ x -220.0000000 y -115.0000000 ]
point [ x -220.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 5
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7525.000000 y -365.0000000 ]
point [ x -7525.000000 y -349.9990000 ]
point [ x -7525.000000 y -330.0000000 ]
point [ x -7525.000000 y -330.0000000 ]
point [ x -7525.000000 y -120.0000000 ]
point [ x -215.0000000 y -120.0000000 ]
point [ x -215.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 6
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7350.000000 y -365.0000000 ]
point [ x -7350.000000 y -349.9990000 ]
point [ x -7350.000000 y -330.0000000 ]
point [ x -7350.000000 y -330.0000000 ]
point [ x -7350.000000 y -125.0000000 ]
point [ x -210.0000000 y -125.0000000 ]
point [ x -210.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 7
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -365.0000000 ]
point [ x -7175.000000 y -349.9990000 ]
point [ x -7175.000000 y -330.0000000 ]
point [ x -7175.000000 y -330.0000000 ]
point [ x -7175.000000 y -130.0000000 ]
point [ x -205.0000000 y -130.0000000 ]
point [ x -205.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 8
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7000.000000 y -365.0000000 ]
point [ x -7000.000000 y -349.9990000 ]
point [ x -7000.000000 y -330.0000000 ]
point [ x -7000.000000 y -330.0000000 ]
point [ x -7000.000000 y -135.0000000 ]
point [ x -200.0000000 y -135.0000000 ]
point [ x -200.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 9
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6825.000000 y -365.0000000 ]
point [ x -6825.000000 y -349.9990000 ]
point [ x -6825.000000 y -330.0000000 ]
point [ x -6825.000000 y -330.0000000 ]
point [ x -6825.000000 y -140.0000000 ]
point [ x -195.0000000 y -140.0000000 ]
point [ x -195.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 10
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -365.0000000 ]
point [ x -6650.000000 y -349.9990000 ]
point [ x -6650.000000 y -330.0000000 ]
point [ x -6650.000000 y -330.0000000 ]
point [ x -6650.000000 y -145.0000000 ]
point [ x -190.0000000 y -145.0000000 ]
point [ x -190.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 11
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6475.000000 y -365.0000000 ]
point [ x -6475.000000 y -349.9990000 ]
point [ x -6475.000000 y -330.0000000 ]
point [ x -6475.000000 y -330.0000000 ]
point [ x -6475.000000 y -150.0000000 ]
point [ x -185.0000000 y -150.0000000 ]
point [ x -185.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 12
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6300.000000 y -365.0000000 ]
point [ x -6300.000000 y -349.9990000 ]
point [ x -6300.000000 y -330.0000000 ]
point [ x -6300.000000 y -330.0000000 ]
point [ x -6300.000000 y -155.0000000 ]
point [ x -180.0000000 y -155.0000000 ]
point [ x -180.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 13
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -365.0000000 ]
point [ x -6125.000000 y -349.9990000 ]
point [ x -6125.000000 y -330.0000000 ]
point [ x -6125.000000 y -330.0000000 ]
point [ x -6125.000000 y -160.0000000 ]
point [ x -175.0000000 y -160.0000000 ]
point [ x -175.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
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
point [ x -5950.000000 y -365.0000000 ]
point [ x -5950.000000 y -349.9990000 ]
point [ x -5950.000000 y -330.0000000 ]
point [ x -5950.000000 y -330.0000000 ]
point [ x -5950.000000 y -165.0000000 ]
point [ x -170.0000000 y -165.0000000 ]
point [ x -170.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 15
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -365.0000000 ]
point [ x -5775.000000 y -349.9990000 ]
point [ x -5775.000000 y -330.0000000 ]
point [ x -5775.000000 y -330.0000000 ]
point [ x -5775.000000 y -170.0000000 ]
point [ x -165.0000000 y -170.0000000 ]
point [ x -165.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 16
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5600.000000 y -365.0000000 ]
point [ x -5600.000000 y -349.9990000 ]
point [ x -5600.000000 y -330.0000000 ]
point [ x -5600.000000 y -330.0000000 ]
point [ x -5600.000000 y -175.0000000 ]
point [ x -160.0000000 y -175.0000000 ]
point [ x -160.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 17
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5425.000000 y -365.0000000 ]
point [ x -5425.000000 y -349.9990000 ]
point [ x -5425.000000 y -330.0000000 ]
point [ x -5425.000000 y -330.0000000 ]
point [ x -5425.000000 y -180.0000000 ]
point [ x -155.0000000 y -180.0000000 ]
point [ x -155.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 18
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5250.000000 y -365.0000000 ]
point [ x -5250.000000 y -349.9990000 ]
point [ x -5250.000000 y -330.0000000 ]
point [ x -5250.000000 y -330.0000000 ]
point [ x -5250.000000 y -185.0000000 ]
point [ x -150.0000000 y -185.0000000 ]
point [ x -150.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 19
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5075.000000 y -365.0000000 ]
point [ x -5075.000000 y -349.9990000 ]
point [ x -5075.000000 y -330.0000000 ]
point [ x -5075.000000 y -330.0000000 ]
point [ x -5075.000000 y -190.0000000 ]
point [ x -145.0000000 y -190.0000000 ]
point [ x -145.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 20
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -365.0000000 ]
point [ x -4900.000000 y -349.9990000 ]
point [ x -4900.000000 y -330.0000000 ]
point [ x -4900.000000 y -330.0000000 ]
point [ x -4900.000000 y -195.0000000 ]
point [ x -140.0000000 y -195.0000000 ]
point [ x -140.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 21
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4725.000000 y -365.0000000 ]
point [ x -4725.000000 y -349.9990000 ]
point [ x -4725.000000 y -330.0000000 ]
point [ x -4725.000000 y -330.0000000 ]
point [ x -4725.000000 y -200.0000000 ]
point [ x -135.0000000 y -200.0000000 ]
point [ x -135.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 22
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4550.000000 y -365.0000000 ]
point [ x -4550.000000 y -349.9990000 ]
point [ x -4550.000000 y -330.0000000 ]
point [ x -4550.000000 y -330.0000000 ]
point [ x -4550.000000 y -205.0000000 ]
point [ x -130.0000000 y -205.0000000 ]
point [ x -130.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 23
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -365.0000000 ]
point [ x -4375.000000 y -349.9990000 ]
point [ x -4375.000000 y -330.0000000 ]
point [ x -4375.000000 y -330.0000000 ]
point [ x -4375.000000 y -210.0000000 ]
point [ x -125.0000000 y -210.0000000 ]
point [ x -125.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 24
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4200.000000 y -365.0000000 ]
point [ x -4200.000000 y -349.9990000 ]
point [ x -4200.000000 y -330.0000000 ]
point [ x -4200.000000 y -330.0000000 ]
point [ x -4200.000000 y -215.0000000 ]
point [ x -120.0000000 y -215.0000000 ]
point [ x -120.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 25
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4025.000000 y -365.0000000 ]
point [ x -4025.000000 y -349.9990000 ]
point [ x -4025.000000 y -330.0000000 ]
point [ x -4025.000000 y -330.0000000 ]
point [ x -4025.000000 y -220.0000000 ]
point [ x -115.0000000 y -220.0000000 ]
point [ x -115.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 26
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -365.0000000 ]
point [ x -3850.000000 y -349.9990000 ]
point [ x -3850.000000 y -330.0000000 ]
point [ x -3850.000000 y -330.0000000 ]
point [ x -3850.000000 y -225.0000000 ]
point [ x -110.0000000 y -225.0000000 ]
point [ x -110.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 27
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3675.000000 y -365.0000000 ]
point [ x -3675.000000 y -349.9990000 ]
point [ x -3675.000000 y -330.0000000 ]
point [ x -3675.000000 y -330.0000000 ]
point [ x -3675.000000 y -230.0000000 ]
point [ x -105.0000000 y -230.0000000 ]
point [ x -105.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 28
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -365.0000000 ]
point [ x -3500.000000 y -349.9990000 ]
point [ x -3500.000000 y -330.0000000 ]
point [ x -3500.000000 y -330.0000000 ]
point [ x -3500.000000 y -235.0000000 ]
point [ x -100.0000000 y -235.0000000 ]
point [ x -100.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 29
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3325.000000 y -365.0000000 ]
point [ x -3325.000000 y -349.9990000 ]
point [ x -3325.000000 y -330.0000000 ]
point [ x -3325.000000 y -330.0000000 ]
point [ x -3325.000000 y -240.0000000 ]
point [ x -95.00000000 y -240.0000000 ]
point [ x -95.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 30
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3150.000000 y -365.0000000 ]
point [ x -3150.000000 y -349.9990000 ]
point [ x -3150.000000 y -330.0000000 ]
point [ x -3150.000000 y -330.0000000 ]
point [ x -3150.000000 y -245.0000000 ]
point [ x -90.00000000 y -245.0000000 ]
point [ x -90.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 31
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -365.0000000 ]
point [ x -2975.000000 y -349.9990000 ]
point [ x -2975.000000 y -330.0000000 ]
point [ x -2975.000000 y -330.0000000 ]
point [ x -2975.000000 y -250.0000000 ]
point [ x -85.00000000 y -250.0000000 ]
point [ x -85.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 32
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2800.000000 y -365.0000000 ]
point [ x -2800.000000 y -349.9990000 ]
point [ x -2800.000000 y -330.0000000 ]
point [ x -2800.000000 y -330.0000000 ]
point [ x -2800.000000 y -255.0000000 ]
point [ x -80.00000000 y -255.0000000 ]
point [ x -80.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 33
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -365.0000000 ]
point [ x -2625.000000 y -349.9990000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -330.0000000 ]
point [ x -2625.000000 y -260.0000000 ]
point [ x -75.00000000 y -260.0000000 ]
point [ x -75.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 34
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -365.0000000 ]
point [ x -2450.000000 y -349.9990000 ]
point [ x -2450.000000 y -330.0000000 ]
point [ x -2450.000000 y -330.0000000 ]
point [ x -2450.000000 y -265.0000000 ]
point [ x -70.00000000 y -265.0000000 ]
point [ x -70.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 35
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -365.0000000 ]
point [ x -2275.000000 y -349.9990000 ]
point [ x -2275.000000 y -330.0000000 ]
point [ x -2275.000000 y -330.0000000 ]
point [ x -2275.000000 y -270.0000000 ]
point [ x -65.00000000 y -270.0000000 ]
point [ x -65.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 36
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2100.000000 y -365.0000000 ]
point [ x -2100.000000 y -349.9990000 ]
point [ x -2100.000000 y -330.0000000 ]
point [ x -2100.000000 y -330.0000000 ]
point [ x -2100.000000 y -275.0000000 ]
point [ x -60.00000000 y -275.0000000 ]
point [ x -60.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 37
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -365.0000000 ]
point [ x -1925.000000 y -349.9990000 ]
point [ x -1925.000000 y -330.0000000 ]
point [ x -1925.000000 y -330.0000000 ]
point [ x -1925.000000 y -280.0000000 ]
point [ x -55.00000000 y -280.0000000 ]
point [ x -55.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 38
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -365.0000000 ]
point [ x -1750.000000 y -349.9990000 ]
point [ x -1750.000000 y -330.0000000 ]
point [ x -1750.000000 y -330.0000000 ]
point [ x -1750.000000 y -285.0000000 ]
point [ x -50.00000000 y -285.0000000 ]
point [ x -50.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 39
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -365.0000000 ]
point [ x -1575.000000 y -349.9990000 ]
point [ x -1575.000000 y -330.0000000 ]
point [ x -1575.000000 y -330.0000000 ]
point [ x -1575.000000 y -290.0000000 ]
point [ x -45.00000000 y -290.0000000 ]
point [ x -45.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 40
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1400.000000 y -365.0000000 ]
point [ x -1400.000000 y -349.9990000 ]
point [ x -1400.000000 y -330.0000000 ]
point [ x -1400.000000 y -330.0000000 ]
point [ x -1400.000000 y -295.0000000 ]
point [ x -40.00000000 y -295.0000000 ]
point [ x -40.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 41
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -365.0000000 ]
point [ x -1225.000000 y -349.9990000 ]
point [ x -1225.000000 y -330.0000000 ]
point [ x -1225.000000 y -330.0000000 ]
point [ x -1225.000000 y -300.0000000 ]
point [ x -35.00000000 y -300.0000000 ]
point [ x -35.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 42
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1050.000000 y -365.0000000 ]
point [ x -1050.000000 y -349.9990000 ]
point [ x -1050.000000 y -330.0000000 ]
point [ x -1050.000000 y -330.0000000 ]
point [ x -1050.000000 y -305.0000000 ]
point [ x -30.00000000 y -305.0000000 ]
point [ x -30.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 43
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -365.0000000 ]
point [ x -875.0000000 y -349.9990000 ]
point [ x -875.0000000 y -330.0000000 ]
point [ x -875.0000000 y -330.0000000 ]
point [ x -875.0000000 y -310.0000000 ]
point [ x -25.00000000 y -310.0000000 ]
point [ x -25.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 44
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -365.0000000 ]
point [ x -700.0000000 y -349.9990000 ]
point [ x -700.0000000 y -330.0000000 ]
point [ x -700.0000000 y -330.0000000 ]
point [ x -700.0000000 y -315.0000000 ]
point [ x -20.00000000 y -315.0000000 ]
point [ x -20.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 45
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -365.0000000 ]
point [ x -525.0000000 y -349.9990000 ]
point [ x -525.0000000 y -330.0000000 ]
point [ x -525.0000000 y -330.0000000 ]
point [ x -525.0000000 y -320.0000000 ]
point [ x -15.00000000 y -320.0000000 ]
point [ x -15.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 46
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -350.0000000 y -365.0000000 ]
point [ x -350.0000000 y -349.9990000 ]
point [ x -350.0000000 y -330.0000000 ]
point [ x -350.0000000 y -330.0000000 ]
point [ x -350.0000000 y -325.0000000 ]
point [ x -10.00000000 y -325.0000000 ]
point [ x -10.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 47
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -365.0000000 ]
point [ x -175.0000000 y -349.9990000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -175.0000000 y -330.0000000 ]
point [ x -5.000000000 y -330.0000000 ]
point [ x -5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 48
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -365.0000000 ]
point [ x 0.000000000 y -349.9990000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -330.0000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 49
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -365.0000000 ]
point [ x 175.0000000 y -349.9990000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 175.0000000 y -330.0000000 ]
point [ x 5.000000000 y -330.0000000 ]
point [ x 5.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 50
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -365.0000000 ]
point [ x 350.0000000 y -349.9990000 ]
point [ x 350.0000000 y -330.0000000 ]
point [ x 350.0000000 y -330.0000000 ]
point [ x 350.0000000 y -325.0000000 ]
point [ x 10.00000000 y -325.0000000 ]
point [ x 10.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 51
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 525.0000000 y -365.0000000 ]
point [ x 525.0000000 y -349.9990000 ]
point [ x 525.0000000 y -330.0000000 ]
point [ x 525.0000000 y -330.0000000 ]
point [ x 525.0000000 y -320.0000000 ]
point [ x 15.00000000 y -320.0000000 ]
point [ x 15.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 52
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 700.0000000 y -365.0000000 ]
point [ x 700.0000000 y -349.9990000 ]
point [ x 700.0000000 y -330.0000000 ]
point [ x 700.0000000 y -330.0000000 ]
point [ x 700.0000000 y -315.0000000 ]
point [ x 20.00000000 y -315.0000000 ]
point [ x 20.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 53
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -365.0000000 ]
point [ x 875.0000000 y -349.9990000 ]
point [ x 875.0000000 y -330.0000000 ]
point [ x 875.0000000 y -330.0000000 ]
point [ x 875.0000000 y -310.0000000 ]
point [ x 25.00000000 y -310.0000000 ]
point [ x 25.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 54
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -365.0000000 ]
point [ x 1050.000000 y -349.9990000 ]
point [ x 1050.000000 y -330.0000000 ]
point [ x 1050.000000 y -330.0000000 ]
point [ x 1050.000000 y -305.0000000 ]
point [ x 30.00000000 y -305.0000000 ]
point [ x 30.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 55
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1225.000000 y -365.0000000 ]
point [ x 1225.000000 y -349.9990000 ]
point [ x 1225.000000 y -330.0000000 ]
point [ x 1225.000000 y -330.0000000 ]
point [ x 1225.000000 y -300.0000000 ]
point [ x 35.00000000 y -300.0000000 ]
point [ x 35.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 56
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -365.0000000 ]
point [ x 1400.000000 y -349.9990000 ]
point [ x 1400.000000 y -330.0000000 ]
point [ x 1400.000000 y -330.0000000 ]
point [ x 1400.000000 y -295.0000000 ]
point [ x 40.00000000 y -295.0000000 ]
point [ x 40.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 57
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1575.000000 y -365.0000000 ]
point [ x 1575.000000 y -349.9990000 ]
point [ x 1575.000000 y -330.0000000 ]
point [ x 1575.000000 y -330.0000000 ]
point [ x 1575.000000 y -290.0000000 ]
point [ x 45.00000000 y -290.0000000 ]
point [ x 45.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 58
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -365.0000000 ]
point [ x 1750.000000 y -349.9990000 ]
point [ x 1750.000000 y -330.0000000 ]
point [ x 1750.000000 y -330.0000000 ]
point [ x 1750.000000 y -285.0000000 ]
point [ x 50.00000000 y -285.0000000 ]
point [ x 50.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 59
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1925.000000 y -365.0000000 ]
point [ x 1925.000000 y -349.9990000 ]
point [ x 1925.000000 y -330.0000000 ]
point [ x 1925.000000 y -330.0000000 ]
point [ x 1925.000000 y -280.0000000 ]
point [ x 55.00000000 y -280.0000000 ]
point [ x 55.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 60
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2100.000000 y -365.0000000 ]
point [ x 2100.000000 y -349.9990000 ]
point [ x 2100.000000 y -330.0000000 ]
point [ x 2100.000000 y -330.0000000 ]
point [ x 2100.000000 y -275.0000000 ]
point [ x 60.00000000 y -275.0000000 ]
point [ x 60.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 61
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -365.0000000 ]
point [ x 2275.000000 y -349.9990000 ]
point [ x 2275.000000 y -330.0000000 ]
point [ x 2275.000000 y -330.0000000 ]
point [ x 2275.000000 y -270.0000000 ]
point [ x 65.00000000 y -270.0000000 ]
point [ x 65.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 62
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2450.000000 y -365.0000000 ]
point [ x 2450.000000 y -349.9990000 ]
point [ x 2450.000000 y -330.0000000 ]
point [ x 2450.000000 y -330.0000000 ]
point [ x 2450.000000 y -265.0000000 ]
point [ x 70.00000000 y -265.0000000 ]
point [ x 70.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 63
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2625.000000 y -365.0000000 ]
point [ x 2625.000000 y -349.9990000 ]
point [ x 2625.000000 y -330.0000000 ]
point [ x 2625.000000 y -330.0000000 ]
point [ x 2625.000000 y -260.0000000 ]
point [ x 75.00000000 y -260.0000000 ]
point [ x 75.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 64
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2800.000000 y -365.0000000 ]
point [ x 2800.000000 y -349.9990000 ]
point [ x 2800.000000 y -330.0000000 ]
point [ x 2800.000000 y -330.0000000 ]
point [ x 2800.000000 y -255.0000000 ]
point [ x 80.00000000 y -255.0000000 ]
point [ x 80.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 65
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -365.0000000 ]
point [ x 2975.000000 y -349.9990000 ]
point [ x 2975.000000 y -330.0000000 ]
point [ x 2975.000000 y -330.0000000 ]
point [ x 2975.000000 y -250.0000000 ]
point [ x 85.00000000 y -250.0000000 ]
point [ x 85.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 66
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3150.000000 y -365.0000000 ]
point [ x 3150.000000 y -349.9990000 ]
point [ x 3150.000000 y -330.0000000 ]
point [ x 3150.000000 y -330.0000000 ]
point [ x 3150.000000 y -245.0000000 ]
point [ x 90.00000000 y -245.0000000 ]
point [ x 90.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 67
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3325.000000 y -365.0000000 ]
point [ x 3325.000000 y -349.9990000 ]
point [ x 3325.000000 y -330.0000000 ]
point [ x 3325.000000 y -330.0000000 ]
point [ x 3325.000000 y -240.0000000 ]
point [ x 95.00000000 y -240.0000000 ]
point [ x 95.00000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 68
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3500.000000 y -365.0000000 ]
point [ x 3500.000000 y -349.9990000 ]
point [ x 3500.000000 y -330.0000000 ]
point [ x 3500.000000 y -330.0000000 ]
point [ x 3500.000000 y -235.0000000 ]
point [ x 100.0000000 y -235.0000000 ]
point [ x 100.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 69
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3675.000000 y -365.0000000 ]
point [ x 3675.000000 y -349.9990000 ]
point [ x 3675.000000 y -330.0000000 ]
point [ x 3675.000000 y -330.0000000 ]
point [ x 3675.000000 y -230.0000000 ]
point [ x 105.0000000 y -230.0000000 ]
point [ x 105.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 70
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3850.000000 y -365.0000000 ]
point [ x 3850.000000 y -349.9990000 ]
point [ x 3850.000000 y -330.0000000 ]
point [ x 3850.000000 y -330.0000000 ]
point [ x 3850.000000 y -225.0000000 ]
point [ x 110.0000000 y -225.0000000 ]
point [ x 110.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 71
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4025.000000 y -365.0000000 ]
point [ x 4025.000000 y -349.9990000 ]
point [ x 4025.000000 y -330.0000000 ]
point [ x 4025.000000 y -330.0000000 ]
point [ x 4025.000000 y -220.0000000 ]
point [ x 115.0000000 y -220.0000000 ]
point [ x 115.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 72
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4200.000000 y -365.0000000 ]
point [ x 4200.000000 y -349.9990000 ]
point [ x 4200.000000 y -330.0000000 ]
point [ x 4200.000000 y -330.0000000 ]
point [ x 4200.000000 y -215.0000000 ]
point [ x 120.0000000 y -215.0000000 ]
point [ x 120.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 73
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -365.0000000 ]
point [ x 4375.000000 y -349.9990000 ]
point [ x 4375.000000 y -330.0000000 ]
point [ x 4375.000000 y -330.0000000 ]
point [ x 4375.000000 y -210.0000000 ]
point [ x 125.0000000 y -210.0000000 ]
point [ x 125.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 74
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4550.000000 y -365.0000000 ]
point [ x 4550.000000 y -349.9990000 ]
point [ x 4550.000000 y -330.0000000 ]
point [ x 4550.000000 y -330.0000000 ]
point [ x 4550.000000 y -205.0000000 ]
point [ x 130.0000000 y -205.0000000 ]
point [ x 130.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 75
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4725.000000 y -365.0000000 ]
point [ x 4725.000000 y -349.9990000 ]
point [ x 4725.000000 y -330.0000000 ]
point [ x 4725.000000 y -330.0000000 ]
point [ x 4725.000000 y -200.0000000 ]
point [ x 135.0000000 y -200.0000000 ]
point [ x 135.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 76
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4900.000000 y -365.0000000 ]
point [ x 4900.000000 y -349.9990000 ]
point [ x 4900.000000 y -330.0000000 ]
point [ x 4900.000000 y -330.0000000 ]
point [ x 4900.000000 y -195.0000000 ]
point [ x 140.0000000 y -195.0000000 ]
point [ x 140.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 77
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -365.0000000 ]
point [ x 5075.000000 y -349.9990000 ]
point [ x 5075.000000 y -330.0000000 ]
point [ x 5075.000000 y -330.0000000 ]
point [ x 5075.000000 y -190.0000000 ]
point [ x 145.0000000 y -190.0000000 ]
point [ x 145.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 78
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5250.000000 y -365.0000000 ]
point [ x 5250.000000 y -349.9990000 ]
point [ x 5250.000000 y -330.0000000 ]
point [ x 5250.000000 y -330.0000000 ]
point [ x 5250.000000 y -185.0000000 ]
point [ x 150.0000000 y -185.0000000 ]
point [ x 150.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 79
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5425.000000 y -365.0000000 ]
point [ x 5425.000000 y -349.9990000 ]
point [ x 5425.000000 y -330.0000000 ]
point [ x 5425.000000 y -330.0000000 ]
point [ x 5425.000000 y -180.0000000 ]
point [ x 155.0000000 y -180.0000000 ]
point [ x 155.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 80
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5600.000000 y -365.0000000 ]
point [ x 5600.000000 y -349.9990000 ]
point [ x 5600.000000 y -330.0000000 ]
point [ x 5600.000000 y -330.0000000 ]
point [ x 5600.000000 y -175.0000000 ]
point [ x 160.0000000 y -175.0000000 ]
point [ x 160.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 81
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5775.000000 y -365.0000000 ]
point [ x 5775.000000 y -349.9990000 ]
point [ x 5775.000000 y -330.0000000 ]
point [ x 5775.000000 y -330.0000000 ]
point [ x 5775.000000 y -170.0000000 ]
point [ x 165.0000000 y -170.0000000 ]
point [ x 165.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 82
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5950.000000 y -365.0000000 ]
point [ x 5950.000000 y -349.9990000 ]
point [ x 5950.000000 y -330.0000000 ]
point [ x 5950.000000 y -330.0000000 ]
point [ x 5950.000000 y -165.0000000 ]
point [ x 170.0000000 y -165.0000000 ]
point [ x 170.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 83
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6125.000000 y -365.0000000 ]
point [ x 6125.000000 y -349.9990000 ]
point [ x 6125.000000 y -330.0000000 ]
point [ x 6125.000000 y -330.0000000 ]
point [ x 6125.000000 y -160.0000000 ]
point [ x 175.0000000 y -160.0000000 ]
point [ x 175.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 84
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6300.000000 y -365.0000000 ]
point [ x 6300.000000 y -349.9990000 ]
point [ x 6300.000000 y -330.0000000 ]
point [ x 6300.000000 y -330.0000000 ]
point [ x 6300.000000 y -155.0000000 ]
point [ x 180.0000000 y -155.0000000 ]
point [ x 180.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 85
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6475.000000 y -365.0000000 ]
point [ x 6475.000000 y -349.9990000 ]
point [ x 6475.000000 y -330.0000000 ]
point [ x 6475.000000 y -330.0000000 ]
point [ x 6475.000000 y -150.0000000 ]
point [ x 185.0000000 y -150.0000000 ]
point [ x 185.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 86
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6650.000000 y -365.0000000 ]
point [ x 6650.000000 y -349.9990000 ]
point [ x 6650.000000 y -330.0000000 ]
point [ x 6650.000000 y -330.0000000 ]
point [ x 6650.000000 y -145.0000000 ]
point [ x 190.0000000 y -145.0000000 ]
point [ x 190.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 87
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6825.000000 y -365.0000000 ]
point [ x 6825.000000 y -349.9990000 ]
point [ x 6825.000000 y -330.0000000 ]
point [ x 6825.000000 y -330.0000000 ]
point [ x 6825.000000 y -140.0000000 ]
point [ x 195.0000000 y -140.0000000 ]
point [ x 195.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 88
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7000.000000 y -365.0000000 ]
point [ x 7000.000000 y -349.9990000 ]
point [ x 7000.000000 y -330.0000000 ]
point [ x 7000.000000 y -330.0000000 ]
point [ x 7000.000000 y -135.0000000 ]
point [ x 200.0000000 y -135.0000000 ]
point [ x 200.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 89
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7175.000000 y -365.0000000 ]
point [ x 7175.000000 y -349.9990000 ]
point [ x 7175.000000 y -330.0000000 ]
point [ x 7175.000000 y -330.0000000 ]
point [ x 7175.000000 y -130.0000000 ]
point [ x 205.0000000 y -130.0000000 ]
point [ x 205.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 90
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7350.000000 y -365.0000000 ]
point [ x 7350.000000 y -349.9990000 ]
point [ x 7350.000000 y -330.0000000 ]
point [ x 7350.000000 y -330.0000000 ]
point [ x 7350.000000 y -125.0000000 ]
point [ x 210.0000000 y -125.0000000 ]
point [ x 210.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 91
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7525.000000 y -365.0000000 ]
point [ x 7525.000000 y -349.9990000 ]
point [ x 7525.000000 y -330.0000000 ]
point [ x 7525.000000 y -330.0000000 ]
point [ x 7525.000000 y -120.0000000 ]
point [ x 215.0000000 y -120.0000000 ]
point [ x 215.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 92
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7700.000000 y -365.0000000 ]
point [ x 7700.000000 y -349.9990000 ]
point [ x 7700.000000 y -330.0000000 ]
point [ x 7700.000000 y -330.0000000 ]
point [ x 7700.000000 y -115.0000000 ]
point [ x 220.0000000 y -115.0000000 ]
point [ x 220.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 93
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7875.000000 y -365.0000000 ]
point [ x 7875.000000 y -349.9990000 ]
point [ x 7875.000000 y -330.0000000 ]
point [ x 7875.000000 y -330.0000000 ]
point [ x 7875.000000 y -110.0000000 ]
point [ x 225.0000000 y -110.0000000 ]
point [ x 225.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 94
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8050.000000 y -365.0000000 ]
point [ x 8050.000000 y -349.9990000 ]
point [ x 8050.000000 y -330.0000000 ]
point [ x 8050.000000 y -330.0000000 ]
point [ x 8050.000000 y -105.0000000 ]
point [ x 230.0000000 y -105.0000000 ]
point [ x 230.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 95
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8225.000000 y -365.0000000 ]
point [ x 8225.000000 y -349.9990000 ]
point [ x 8225.000000 y -330.0000000 ]
point [ x 8225.000000 y -330.0000000 ]
point [ x 8225.000000 y -100.0000000 ]
point [ x 235.0000000 y -100.0000000 ]
point [ x 235.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 96
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8400.000000 y -365.0000000 ]
point [ x 8400.000000 y -349.9990000 ]
point [ x 8400.000000 y -330.0000000 ]
point [ x 8400.000000 y -330.0000000 ]
point [ x 8400.000000 y -95.00000000 ]
point [ x 240.0000000 y -95.00000000 ]
point [ x 240.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 97
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8575.000000 y -365.0000000 ]
point [ x 8575.000000 y -349.9990000 ]
point [ x 8575.000000 y -330.0000000 ]
point [ x 8575.000000 y -330.0000000 ]
point [ x 8575.000000 y -90.00000000 ]
point [ x 245.0000000 y -90.00000000 ]
point [ x 245.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 98
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8575.000000 y -365.0000000 ]
point [ x -8575.000000 y -349.9990000 ]
point [ x -8575.000000 y -330.0000000 ]
point [ x -8575.000000 y -330.0000000 ]
point [ x -8575.000000 y -90.00000000 ]
point [ x -245.0000000 y -90.00000000 ]
point [ x -245.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 99
target 0
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8400.000000 y -365.0000000 ]
point [ x -8400.000000 y -349.9990000 ]
point [ x -8400.000000 y -330.0000000 ]
point [ x -8400.000000 y -330.0000000 ]
point [ x -8400.000000 y -95.00000000 ]
point [ x -240.0000000 y -95.00000000 ]
point [ x -240.0000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
]
