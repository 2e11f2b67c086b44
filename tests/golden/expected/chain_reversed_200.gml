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
x 0.000000000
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
id 2
label "2"
graphics [
x 0.000000000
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
id 3
label "3"
graphics [
x 0.000000000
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
id 4
label "4"
graphics [
x 0.000000000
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
id 5
label "5"
graphics [
x 0.000000000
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
id 6
label "6"
graphics [
x 0.000000000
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
id 7
label "7"
graphics [
x 0.000000000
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
id 8
label "8"
graphics [
x 0.000000000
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
id 9
label "9"
graphics [
x 0.000000000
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
x 0.000000000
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
id 11
label "11"
graphics [
x 0.000000000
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
id 12
label "12"
graphics [
x 0.000000000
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
id 13
label "13"
graphics [
x 0.000000000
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
id 14
label "14"
graphics [
x 0.000000000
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
id 15
label "15"
graphics [
x 0.000000000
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
id 16
label "16"
graphics [
x 0.000000000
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
id 17
label "17"
graphics [
x 0.000000000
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
id 18
label "18"
graphics [
x 0.000000000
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
id 19
label "19"
graphics [
x 0.000000000
y -1385.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1455.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1525.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1595.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1665.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1735.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1805.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1875.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1945.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2015.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2085.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2155.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2225.000000
w 40.00000000
h 30.00000000
fill ""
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
y -2295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2365.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2435.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2505.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2575.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2645.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2715.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2785.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2855.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2925.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -2995.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3065.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3135.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3205.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3275.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3345.000000
w 40.00000000
h 30.00000000
fill ""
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
y -3415.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3485.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3555.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3625.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3695.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3765.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3835.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3905.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -3975.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4045.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4115.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4185.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4255.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4325.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4395.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4465.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4535.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4605.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4675.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4745.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4815.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4885.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -4955.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5025.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5095.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5165.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5235.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5305.000000
w 40.00000000
h 30.00000000
fill ""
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
y -5375.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5445.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5515.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5585.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5655.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5725.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5795.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5865.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -5935.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6005.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6075.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6145.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6215.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6285.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6355.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6425.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6495.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6565.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6635.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6705.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6775.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6845.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6915.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -6985.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7055.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7125.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7195.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7265.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7335.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7405.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7475.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7545.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7615.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7685.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7755.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7825.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7895.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -7965.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8035.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8105.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8175.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8245.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8315.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8385.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8455.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8525.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8595.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8665.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8735.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8805.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8875.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -8945.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9015.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9085.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9155.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9225.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9365.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9435.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9505.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9575.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9645.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9715.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9785.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9855.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9925.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -9995.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10065.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10135.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10205.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10275.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10345.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10415.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10485.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10555.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10625.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10695.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10765.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10835.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10905.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -10975.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11045.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11115.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11185.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11255.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11325.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11395.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11465.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11535.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11605.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11675.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11745.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11815.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11885.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -11955.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12025.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12095.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12165.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12235.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12305.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12375.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12445.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12515.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12585.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12655.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12725.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12795.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12865.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -12935.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13005.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13075.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13145.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13215.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13285.00000
w 40.00000000
h 30.00000000
fill ""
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
y -13355.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13425.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13495.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13565.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13635.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13705.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13775.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13845.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13915.00000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -13985.00000
w 40.00000000
h 30.00000000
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
point [ x 0.000000000 y -125.0000000 ]
point [ x 0.000000000 y -109.9990000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -90.00000000 ]
point [ x 0.000000000 y -70.00100000 ]
point [ x 0.000000000 y -55.00000000 ]
]
]
]
edge [
source 2
target 1
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -195.0000000 ]
point [ x 0.000000000 y -179.9990000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -160.0000000 ]
point [ x 0.000000000 y -140.0010000 ]
point [ x 0.000000000 y -125.0000000 ]
]
]
]
edge [
source 3
target 2
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -265.0000000 ]
point [ x 0.000000000 y -249.9990000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -230.0000000 ]
point [ x 0.000000000 y -210.0010000 ]
point [ x 0.000000000 y -195.0000000 ]
]
]
]
edge [
source 4
target 3
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -335.0000000 ]
point [ x 0.000000000 y -319.9990000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -300.0000000 ]
point [ x 0.000000000 y -280.0010000 ]
point [ x 0.000000000 y -265.0000000 ]
]
]
]
edge [
source 5
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -405.0000000 ]
point [ x 0.000000000 y -389.9990000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -370.0000000 ]
point [ x 0.000000000 y -350.0010000 ]
point [ x 0.000000000 y -335.0000000 ]
]
]
]
edge [
source 6
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -475.0000000 ]
point [ x 0.000000000 y -459.9990000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -440.0000000 ]
point [ x 0.000000000 y -420.0010000 ]
point [ x 0.000000000 y -405.0000000 ]
]
]
]
edge [
source 7
target 6
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -545.0000000 ]
point [ x 0.000000000 y -529.9990000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -510.0000000 ]
point [ x 0.000000000 y -490.0010000 ]
point [ x 0.000000000 y -475.0000000 ]
]
]
]
edge [
source 8
target 7
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -615.0000000 ]
point [ x 0.000000000 y -599.9990000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -580.0000000 ]
point [ x 0.000000000 y -560.0010000 ]
point [ x 0.000000000 y -545.0000000 ]
]
]
]
edge [
source 9
target 8
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -685.0000000 ]
point [ x 0.000000000 y -669.9990000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -650.0000000 ]
point [ x 0.000000000 y -630.0010000 ]
point [ x 0.000000000 y -615.0000000 ]
]
]
]
edge [
source 10
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -755.0000000 ]
point [ x 0.000000000 y -739.9990000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -720.0000000 ]
point [ x 0.000000000 y -700.0010000 ]
point [ x 0.000000000 y -685.0000000 ]
]
]
]
edge [
source 11
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -825.0000000 ]
point [ x 0.000000000 y -809.9990000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -790.0000000 ]
point [ x 0.000000000 y -770.0010000 ]
point [ x 0.000000000 y -755.0000000 ]
]
]
]
edge [
source 12
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -895.0000000 ]
point [ x 0.000000000 y -879.9990000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -860.0000000 ]
point [ x 0.000000000 y -840.0010000 ]
point [ x 0.000000000 y -825.0000000 ]
]
]
]
edge [
source 13
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -965.0000000 ]
point [ x 0.000000000 y -949.9990000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -930.0000000 ]
point [ x 0.000000000 y -910.0010000 ]
point [ x 0.000000000 y -895.0000000 ]
]
]
]
edge [
source 14
target 13
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1035.000000 ]
point [ x 0.000000000 y -1019.999000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -1000.000000 ]
point [ x 0.000000000 y -980.0010000 ]
point [ x 0.000000000 y -965.0000000 ]
]
]
]
edge [
source 15
target 14
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1105.000000 ]
point [ x 0.000000000 y -1089.999000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1070.000000 ]
point [ x 0.000000000 y -1050.001000 ]
point [ x 0.000000000 y -1035.000000 ]
]
]
]
edge [
source 16
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1175.000000 ]
point [ x 0.000000000 y -1159.999000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1140.000000 ]
point [ x 0.000000000 y -1120.001000 ]
point [ x 0.000000000 y -1105.000000 ]
]
]
]
edge [
source 17
target 16
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1245.000000 ]
point [ x 0.000000000 y -1229.999000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1210.000000 ]
point [ x 0.000000000 y -1190.001000 ]
point [ x 0.000000000 y -1175.000000 ]
]
]
]
edge [
source 18
target 17
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1299.999000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1280.000000 ]
point [ x 0.000000000 y -1260.001000 ]
point [ x 0.000000000 y -1245.000000 ]
]
]
]
edge [
source 19
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1369.999000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1330.001000 ]
point [ x 0.000000000 y -1315.000000 ]
]
]
]
edge [
source 20
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1439.999000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1400.001000 ]
point [ x 0.000000000 y -1385.000000 ]
]
]
]
edge [
source 21
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1525.000000 ]
point [ x 0.000000000 y -1509.999000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1470.001000 ]
point [ x 0.000000000 y -1455.000000 ]
]
]
]
edge [
source 22
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1595.000000 ]
point [ x 0.000000000 y -1579.999000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1560.000000 ]
point [ x 0.000000000 y -1540.001000 ]
point [ x 0.000000000 y -1525.000000 ]
]
]
]
edge [
source 23
target 22
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1665.000000 ]
point [ x 0.000000000 y -1649.999000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1630.000000 ]
point [ x 0.000000000 y -1610.001000 ]
point [ x 0.000000000 y -1595.000000 ]
]
]
]
edge [
source 24
target 23
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1735.000000 ]
point [ x 0.000000000 y -1719.999000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1700.000000 ]
point [ x 0.000000000 y -1680.001000 ]
point [ x 0.000000000 y -1665.000000 ]
]
]
]
edge [
source 25
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1805.000000 ]
point [ x 0.000000000 y -1789.999000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1770.000000 ]
point [ x 0.000000000 y -1750.001000 ]
point [ x 0.000000000 y -1735.000000 ]
]
]
]
edge [
source 26
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1875.000000 ]
point [ x 0.000000000 y -1859.999000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1840.000000 ]
point [ x 0.000000000 y -1820.001000 ]
point [ x 0.000000000 y -1805.000000 ]
]
]
]
edge [
source 27
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1945.000000 ]
point [ x 0.000000000 y -1929.999000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1910.000000 ]
point [ x 0.000000000 y -1890.001000 ]
point [ x 0.000000000 y -1875.000000 ]
]
]
]
edge [
source 28
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2015.000000 ]
point [ x 0.000000000 y -1999.999000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1980.000000 ]
point [ x 0.000000000 y -1960.001000 ]
point [ x 0.000000000 y -1945.000000 ]
]
]
]
edge [
source 29
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2085.000000 ]
point [ x 0.000000000 y -2069.999000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2050.000000 ]
point [ x 0.000000000 y -2030.001000 ]
point [ x 0.000000000 y -2015.000000 ]
]
]
]
edge [
source 30
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2155.000000 ]
point [ x 0.000000000 y -2139.999000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2120.000000 ]
point [ x 0.000000000 y -2100.001000 ]
point [ x 0.000000000 y -2085.000000 ]
]
]
]
edge [
source 31
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2225.000000 ]
point [ x 0.000000000 y -2209.999000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2190.000000 ]
point [ x 0.000000000 y -2170.001000 ]
point [ x 0.000000000 y -2155.000000 ]
]
]
]
edge [
source 32
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2295.000000 ]
point [ x 0.000000000 y -2279.999000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2260.000000 ]
point [ x 0.000000000 y -2240.001000 ]
point [ x 0.000000000 y -2225.000000 ]
]
]
]
edge [
source 33
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2365.000000 ]
point [ x 0.000000000 y -2349.999000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2330.000000 ]
point [ x 0.000000000 y -2310.001000 ]
point [ x 0.000000000 y -2295.000000 ]
]
]
]
edge [
source 34
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2435.000000 ]
point [ x 0.000000000 y -2419.999000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2400.000000 ]
point [ x 0.000000000 y -2380.001000 ]
point [ x 0.000000000 y -2365.000000 ]
]
]
]
edge [
source 35
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2505.000000 ]
point [ x 0.000000000 y -2489.999000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2470.000000 ]
point [ x 0.000000000 y -2450.001000 ]
point [ x 0.000000000 y -2435.000000 ]
]
]
]
edge [
source 36
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2575.000000 ]
point [ x 0.000000000 y -2559.999000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2540.000000 ]
point [ x 0.000000000 y -2520.001000 ]
point [ x 0.000000000 y -2505.000000 ]
]
]
]
edge [
source 37
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2645.000000 ]
point [ x 0.000000000 y -2629.999000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2610.000000 ]
point [ x 0.000000000 y -2590.001000 ]
point [ x 0.000000000 y -2575.000000 ]
]
]
]
edge [
source 38
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2715.000000 ]
point [ x 0.000000000 y -2699.999000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2680.000000 ]
point [ x 0.000000000 y -2660.001000 ]
point [ x 0.000000000 y -2645.000000 ]
]
]
]
edge [
source 39
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2785.000000 ]
point [ x 0.000000000 y -2769.999000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2750.000000 ]
point [ x 0.000000000 y -2730.001000 ]
point [ x 0.000000000 y -2715.000000 ]
]
]
]
edge [
source 40
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2855.000000 ]
point [ x 0.000000000 y -2839.999000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2820.000000 ]
point [ x 0.000000000 y -2800.001000 ]
point [ x 0.000000000 y -2785.000000 ]
]
]
]
edge [
source 41
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2925.000000 ]
point [ x 0.000000000 y -2909.999000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2890.000000 ]
point [ x 0.000000000 y -2870.001000 ]
point [ x 0.000000000 y -2855.000000 ]
]
]
]
edge [
source 42
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2995.000000 ]
point [ x 0.000000000 y -2979.999000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2960.000000 ]
point [ x 0.000000000 y -2940.001000 ]
point [ x 0.000000000 y -2925.000000 ]
]
]
]
edge [
source 43
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3065.000000 ]
point [ x 0.000000000 y -3049.999000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3030.000000 ]
point [ x 0.000000000 y -3010.001000 ]
point [ x 0.000000000 y -2995.000000 ]
]
]
]
edge [
source 44
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3135.000000 ]
point [ x 0.000000000 y -3119.999000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3100.000000 ]
point [ x 0.000000000 y -3080.001000 ]
point [ x 0.000000000 y -3065.000000 ]
]
]
]
edge [
source 45
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3205.000000 ]
point [ x 0.000000000 y -3189.999000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3170.000000 ]
point [ x 0.000000000 y -3150.001000 ]
point [ x 0.000000000 y -3135.000000 ]
]
]
]
edge [
source 46
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3275.000000 ]
point [ x 0.000000000 y -3259.999000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3240.000000 ]
point [ x 0.000000000 y -3220.001000 ]
point [ x 0.000000000 y -3205.000000 ]
]
]
]
edge [
source 47
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3345.000000 ]
point [ x 0.000000000 y -3329.999000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3310.000000 ]
point [ x 0.000000000 y -3290.001000 ]
point [ x 0.000000000 y -3275.000000 ]
]
]
]
edge [
source 48
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3415.000000 ]
point [ x 0.000000000 y -3399.999000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3380.000000 ]
point [ x 0.000000000 y -3360.001000 ]
point [ x 0.000000000 y -3345.000000 ]
]
]
]
edge [
source 49
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3485.000000 ]
point [ x 0.000000000 y -3469.999000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3450.000000 ]
point [ x 0.000000000 y -3430.001000 ]
point [ x 0.000000000 y -3415.000000 ]
]
]
]
edge [
source 50
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3555.000000 ]
point [ x 0.000000000 y -3539.999000 ]
point [ x 0.000000000 y -3520.000000 ]
point [ x 0.000000000 y -3520.000000 ]
point [ x 0.000000000 y -3520.000000 ]
point [ x 0.000000000 y -3520.000000 ]
point [ x 0.000000000 y -3500.001000 ]
point [ x 0.000000000 y -3485.000000 ]
]
]
]
edge [
source 51
target 50
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3625.000000 ]
point [ x 0.000000000 y -3609.999000 ]
point [ x 0.000000000 y -3590.000000 ]
point [ x 0.000000000 y -3590.000000 ]
point [ x 0.000000000 y -3590.000000 ]
point [ x 0.000000000 y -3590.000000 ]
point [ x 0.000000000 y -3570.001000 ]
point [ x 0.000000000 y -3555.000000 ]
]
]
]
edge [
source 52
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3695.000000 ]
point [ x 0.000000000 y -3679.999000 ]
point [ x 0.000000000 y -3660.000000 ]
point [ x 0.000000000 y -3660.000000 ]
point [ x 0.000000000 y -3660.000000 ]
point [ x 0.000000000 y -3660.000000 ]
point [ x 0.000000000 y -3640.001000 ]
point [ x 0.000000000 y -3625.000000 ]
]
]
]
edge [
source 53
target 52
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3765.000000 ]
point [ x 0.000000000 y -3749.999000 ]
point [ x 0.000000000 y -3730.000000 ]
point [ x 0.000000000 y -3730.000000 ]
point [ x 0.000000000 y -3730.000000 ]
point [ x 0.000000000 y -3730.000000 ]
point [ x 0.000000000 y -3710.001000 ]
point [ x 0.000000000 y -3695.000000 ]
]
]
]
edge [
source 54
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3835.000000 ]
point [ x 0.000000000 y -3819.999000 ]
point [ x 0.000000000 y -3800.000000 ]
point [ x 0.000000000 y -3800.000000 ]
point [ x 0.000000000 y -3800.000000 ]
point [ x 0.000000000 y -3800.000000 ]
point [ x 0.000000000 y -3780.001000 ]
point [ x 0.000000000 y -3765.000000 ]
]
]
]
edge [
source 55
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3905.000000 ]
point [ x 0.000000000 y -3889.999000 ]
point [ x 0.000000000 y -3870.000000 ]
point [ x 0.000000000 y -3870.000000 ]
point [ x 0.000000000 y -3870.000000 ]
point [ x 0.000000000 y -3870.000000 ]
point [ x 0.000000000 y -3850.001000 ]
point [ x 0.000000000 y -3835.000000 ]
]
]
]
edge [
source 56
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -3975.000000 ]
point [ x 0.000000000 y -3959.999000 ]
point [ x 0.000000000 y -3940.000000 ]
point [ x 0.000000000 y -3940.000000 ]
point [ x 0.000000000 y -3940.000000 ]
point [ x 0.000000000 y -3940.000000 ]
point [ x 0.000000000 y -3920.001000 ]
point [ x 0.000000000 y -3905.000000 ]
]
]
]
edge [
source 57
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4045.000000 ]
point [ x 0.000000000 y -4029.999000 ]
point [ x 0.000000000 y -4010.000000 ]
point [ x 0.000000000 y -4010.000000 ]
point [ x 0.000000000 y -4010.000000 ]
point [ x 0.000000000 y -4010.000000 ]
point [ x 0.000000000 y -3990.001000 ]
point [ x 0.000000000 y -3975.000000 ]
]
]
]
edge [
source 58
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4115.000000 ]
point [ x 0.000000000 y -4099.999000 ]
point [ x 0.000000000 y -4080.000000 ]
point [ x 0.000000000 y -4080.000000 ]
point [ x 0.000000000 y -4080.000000 ]
point [ x 0.000000000 y -4080.000000 ]
point [ x 0.000000000 y -4060.001000 ]
point [ x 0.000000000 y -4045.000000 ]
]
]
]
edge [
source 59
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4185.000000 ]
point [ x 0.000000000 y -4169.999000 ]
point [ x 0.000000000 y -4150.000000 ]
point [ x 0.000000000 y -4150.000000 ]
point [ x 0.000000000 y -4150.000000 ]
point [ x 0.000000000 y -4150.000000 ]
point [ x 0.000000000 y -4130.001000 ]
point [ x 0.000000000 y -4115.000000 ]
]
]
]
edge [
source 60
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4255.000000 ]
point [ x 0.000000000 y -4239.999000 ]
point [ x 0.000000000 y -4220.000000 ]
point [ x 0.000000000 y -4220.000000 ]
point [ x 0.000000000 y -4220.000000 ]
point [ x 0.000000000 y -4220.000000 ]
point [ x 0.000000000 y -4200.001000 ]
point [ x 0.000000000 y -4185.000000 ]
]
]
]
edge [
source 61
target 60
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4325.000000 ]
point [ x 0.000000000 y -4309.999000 ]
point [ x 0.000000000 y -4290.000000 ]
point [ x 0.000000000 y -4290.000000 ]
point [ x 0.000000000 y -4290.000000 ]
point [ x 0.000000000 y -4290.000000 ]
point [ x 0.000000000 y -4270.001000 ]
point [ x 0.000000000 y -4255.000000 ]
]
]
]
edge [
source 62
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4395.000000 ]
point [ x 0.000000000 y -4379.999000 ]
point [ x 0.000000000 y -4360.000000 ]
point [ x 0.000000000 y -4360.000000 ]
point [ x 0.000000000 y -4360.000000 ]
point [ x 0.000000000 y -4360.000000 ]
point [ x 0.000000000 y -4340.001000 ]
point [ x 0.000000000 y -4325.000000 ]
]
]
]
edge [
source 63
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4465.000000 ]
point [ x 0.000000000 y -4449.999000 ]
point [ x 0.000000000 y -4430.000000 ]
point [ x 0.000000000 y -4430.000000 ]
point [ x 0.000000000 y -4430.000000 ]
point [ x 0.000000000 y -4430.000000 ]
point [ x 0.000000000 y -4410.001000 ]
point [ x 0.000000000 y -4395.000000 ]
]
]
]
edge [
source 64
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4535.000000 ]
point [ x 0.000000000 y -4519.999000 ]
point [ x 0.000000000 y -4500.000000 ]
point [ x 0.000000000 y -4500.000000 ]
point [ x 0.000000000 y -4500.000000 ]
point [ x 0.000000000 y -4500.000000 ]
point [ x 0.000000000 y -4480.001000 ]
point [ x 0.000000000 y -4465.000000 ]
]
]
]
edge [
source 65
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4605.000000 ]
point [ x 0.000000000 y -4589.999000 ]
point [ x 0.000000000 y -4570.000000 ]
point [ x 0.000000000 y -4570.000000 ]
point [ x 0.000000000 y -4570.000000 ]
point [ x 0.000000000 y -4570.000000 ]
point [ x 0.000000000 y -4550.001000 ]
point [ x 0.000000000 y -4535.000000 ]
]
]
]
edge [
source 66
target 65
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4675.000000 ]
point [ x 0.000000000 y -4659.999000 ]
point [ x 0.000000000 y -4640.000000 ]
point [ x 0.000000000 y -4640.000000 ]
point [ x 0.000000000 y -4640.000000 ]
point [ x 0.000000000 y -4640.000000 ]
point [ x 0.000000000 y -4620.001000 ]
point [ x 0.000000000 y -4605.000000 ]
]
]
]
edge [
source 67
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4745.000000 ]
point [ x 0.000000000 y -4729.999000 ]
point [ x 0.000000000 y -4710.000000 ]
point [ x 0.000000000 y -4710.000000 ]
point [ x 0.000000000 y -4710.000000 ]
point [ x 0.000000000 y -4710.000000 ]
point [ x 0.000000000 y -4690.001000 ]
point [ x 0.000000000 y -4675.000000 ]
]
]
]
edge [
source 68
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4815.000000 ]
point [ x 0.000000000 y -4799.999000 ]
point [ x 0.000000000 y -4780.000000 ]
point [ x 0.000000000 y -4780.000000 ]
point [ x 0.000000000 y -4780.000000 ]
point [ x 0.000000000 y -4780.000000 ]
point [ x 0.000000000 y -4760.001000 ]
point [ x 0.000000000 y -4745.000000 ]
]
]
]
edge [
source 69
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4885.000000 ]
point [ x 0.000000000 y -4869.999000 ]
point [ x 0.000000000 y -4850.000000 ]
point [ x 0.000000000 y -4850.000000 ]
point [ x 0.000000000 y -4850.000000 ]
point [ x 0.000000000 y -4850.000000 ]
point [ x 0.000000000 y -4830.001000 ]
point [ x 0.000000000 y -4815.000000 ]
]
]
]
edge [
source 70
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -4955.000000 ]
point [ x 0.000000000 y -4939.999000 ]
point [ x 0.000000000 y -4920.000000 ]
point [ x 0.000000000 y -4920.000000 ]
point [ x 0.000000000 y -4920.000000 ]
point [ x 0.000000000 y -4920.000000 ]
point [ x 0.000000000 y -4900.001000 ]
point [ x 0.000000000 y -4885.000000 ]
]
]
]
edge [
source 71
target 70
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5025.000000 ]
point [ x 0.000000000 y -5009.999000 ]
point [ x 0.000000000 y -4990.000000 ]
point [ x 0.000000000 y -4990.000000 ]
point [ x 0.000000000 y -4990.000000 ]
point [ x 0.000000000 y -4990.000000 ]
point [ x 0.000000000 y -4970.001000 ]
point [ x 0.000000000 y -4955.000000 ]
]
]
]
edge [
source 72
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5095.000000 ]
point [ x 0.000000000 y -5079.999000 ]
point [ x 0.000000000 y -5060.000000 ]
point [ x 0.000000000 y -5060.000000 ]
point [ x 0.000000000 y -5060.000000 ]
point [ x 0.000000000 y -5060.000000 ]
point [ x 0.000000000 y -5040.001000 ]
point [ x 0.000000000 y -5025.000000 ]
]
]
]
edge [
source 73
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5165.000000 ]
point [ x 0.000000000 y -5149.999000 ]
point [ x 0.000000000 y -5130.000000 ]
point [ x 0.000000000 y -5130.000000 ]
point [ x 0.000000000 y -5130.000000 ]
point [ x 0.000000000 y -5130.000000 ]
point [ x 0.000000000 y -5110.001000 ]
point [ x 0.000000000 y -5095.000000 ]
]
]
]
edge [
source 74
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5235.000000 ]
point [ x 0.000000000 y -5219.999000 ]
point [ x 0.000000000 y -5200.000000 ]
point [ x 0.000000000 y -5200.000000 ]
point [ x 0.000000000 y -5200.000000 ]
point [ x 0.000000000 y -5200.000000 ]
point [ x 0.000000000 y -5180.001000 ]
point [ x 0.000000000 y -5165.000000 ]
]
]
]
edge [
source 75
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5305.000000 ]
point [ x 0.000000000 y -5289.999000 ]
point [ x 0.000000000 y -5270.000000 ]
point [ x 0.000000000 y -5270.000000 ]
point [ x 0.000000000 y -5270.000000 ]
point [ x 0.000000000 y -5270.000000 ]
point [ x 0.000000000 y -5250.001000 ]
point [ x 0.000000000 y -5235.000000 ]
]
]
]
edge [
source 76
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5375.000000 ]
point [ x 0.000000000 y -5359.999000 ]
point [ x 0.000000000 y -5340.000000 ]
point [ x 0.000000000 y -5340.000000 ]
point [ x 0.000000000 y -5340.000000 ]
point [ x 0.000000000 y -5340.000000 ]
point [ x 0.000000000 y -5320.001000 ]
point [ x 0.000000000 y -5305.000000 ]
]
]
]
edge [
source 77
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5445.000000 ]
point [ x 0.000000000 y -5429.999000 ]
point [ x 0.000000000 y -5410.000000 ]
point [ x 0.000000000 y -5410.000000 ]
point [ x 0.000000000 y -5410.000000 ]
point [ x 0.000000000 y -5410.000000 ]
point [ x 0.000000000 y -5390.001000 ]
point [ x 0.000000000 y -5375.000000 ]
]
]
]
edge [
source 78
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5515.000000 ]
point [ x 0.000000000 y -5499.999000 ]
point [ x 0.000000000 y -5480.000000 ]
point [ x 0.000000000 y -5480.000000 ]
point [ x 0.000000000 y -5480.000000 ]
point [ x 0.000000000 y -5480.000000 ]
point [ x 0.000000000 y -5460.001000 ]
point [ x 0.000000000 y -5445.000000 ]
]
]
]
edge [
source 79
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5585.000000 ]
point [ x 0.000000000 y -5569.999000 ]
point [ x 0.000000000 y -5550.000000 ]
point [ x 0.000000000 y -5550.000000 ]
point [ x 0.000000000 y -5550.000000 ]
point [ x 0.000000000 y -5550.000000 ]
point [ x 0.000000000 y -5530.001000 ]
point [ x 0.000000000 y -5515.000000 ]
]
]
]
edge [
source 80
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5655.000000 ]
point [ x 0.000000000 y -5639.999000 ]
point [ x 0.000000000 y -5620.000000 ]
point [ x 0.000000000 y -5620.000000 ]
point [ x 0.000000000 y -5620.000000 ]
point [ x 0.000000000 y -5620.000000 ]
point [ x 0.000000000 y -5600.001000 ]
point [ x 0.000000000 y -5585.000000 ]
]
]
]
edge [
source 81
target 80
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5725.000000 ]
point [ x 0.000000000 y -5709.999000 ]
point [ x 0.000000000 y -5690.000000 ]
point [ x 0.000000000 y -5690.000000 ]
point [ x 0.000000000 y -5690.000000 ]
point [ x 0.000000000 y -5690.000000 ]
point [ x 0.000000000 y -5670.001000 ]
point [ x 0.000000000 y -5655.000000 ]
]
]
]
edge [
source 82
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5795.000000 ]
point [ x 0.000000000 y -5779.999000 ]
point [ x 0.000000000 y -5760.000000 ]
point [ x 0.000000000 y -5760.000000 ]
point [ x 0.000000000 y -5760.000000 ]
point [ x 0.000000000 y -5760.000000 ]
point [ x 0.000000000 y -5740.001000 ]
point [ x 0.000000000 y -5725.000000 ]
]
]
]
edge [
source 83
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5865.000000 ]
point [ x 0.000000000 y -5849.999000 ]
point [ x 0.000000000 y -5830.000000 ]
point [ x 0.000000000 y -5830.000000 ]
point [ x 0.000000000 y -5830.000000 ]
point [ x 0.000000000 y -5830.000000 ]
point [ x 0.000000000 y -5810.001000 ]
point [ x 0.000000000 y -5795.000000 ]
]
]
]
edge [
source 84
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -5935.000000 ]
point [ x 0.000000000 y -5919.999000 ]
point [ x 0.000000000 y -5900.000000 ]
point [ x 0.000000000 y -5900.000000 ]
point [ x 0.000000000 y -5900.000000 ]
point [ x 0.000000000 y -5900.000000 ]
point [ x 0.000000000 y -5880.001000 ]
point [ x 0.000000000 y -5865.000000 ]
]
]
]
edge [
source 85
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6005.000000 ]
point [ x 0.000000000 y -5989.999000 ]
point [ x 0.000000000 y -5970.000000 ]
point [ x 0.000000000 y -5970.000000 ]
point [ x 0.000000000 y -5970.000000 ]
point [ x 0.000000000 y -5970.000000 ]
point [ x 0.000000000 y -5950.001000 ]
point [ x 0.000000000 y -5935.000000 ]
]
]
]
edge [
source 86
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6075.000000 ]
point [ x 0.000000000 y -6059.999000 ]
point [ x 0.000000000 y -6040.000000 ]
point [ x 0.000000000 y -6040.000000 ]
point [ x 0.000000000 y -6040.000000 ]
point [ x 0.000000000 y -6040.000000 ]
point [ x 0.000000000 y -6020.001000 ]
point [ x 0.000000000 y -6005.000000 ]
]
]
]
edge [
source 87
target 86
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6145.000000 ]
point [ x 0.000000000 y -6129.999000 ]
point [ x 0.000000000 y -6110.000000 ]
point [ x 0.000000000 y -6110.000000 ]
point [ x 0.000000000 y -6110.000000 ]
point [ x 0.000000000 y -6110.000000 ]
point [ x 0.000000000 y -6090.001000 ]
point [ x 0.000000000 y -6075.000000 ]
]
]
]
edge [
source 88
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6215.000000 ]
point [ x 0.000000000 y -6199.999000 ]
point [ x 0.000000000 y -6180.000000 ]
point [ x 0.000000000 y -6180.000000 ]
point [ x 0.000000000 y -6180.000000 ]
point [ x 0.000000000 y -6180.000000 ]
point [ x 0.000000000 y -6160.001000 ]
point [ x 0.000000000 y -6145.000000 ]
]
]
]
edge [
source 89
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6285.000000 ]
point [ x 0.000000000 y -6269.999000 ]
point [ x 0.000000000 y -6250.000000 ]
point [ x 0.000000000 y -6250.000000 ]
point [ x 0.000000000 y -6250.000000 ]
point [ x 0.000000000 y -6250.000000 ]
point [ x 0.000000000 y -6230.001000 ]
point [ x 0.000000000 y -6215.000000 ]
]
]
]
edge [
source 90
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6355.000000 ]
point [ x 0.000000000 y -6339.999000 ]
point [ x 0.000000000 y -6320.000000 ]
point [ x 0.000000000 y -6320.000000 ]
point [ x 0.000000000 y -6320.000000 ]
point [ x 0.000000000 y -6320.000000 ]
point [ x 0.000000000 y -6300.001000 ]
point [ x 0.000000000 y -6285.000000 ]
]
]
]
edge [
source 91
target 90
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6425.000000 ]
point [ x 0.000000000 y -6409.999000 ]
point [ x 0.000000000 y -6390.000000 ]
point [ x 0.000000000 y -6390.000000 ]
point [ x 0.000000000 y -6390.000000 ]
point [ x 0.000000000 y -6390.000000 ]
point [ x 0.000000000 y -6370.001000 ]
point [ x 0.000000000 y -6355.000000 ]
]
]
]
edge [
source 92
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6495.000000 ]
point [ x 0.000000000 y -6479.999000 ]
point [ x 0.000000000 y -6460.000000 ]
point [ x 0.000000000 y -6460.000000 ]
point [ x 0.000000000 y -6460.000000 ]
point [ x 0.000000000 y -6460.000000 ]
point [ x 0.000000000 y -6440.001000 ]
point [ x 0.000000000 y -6425.000000 ]
]
]
]
edge [
source 93
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6565.000000 ]
point [ x 0.000000000 y -6549.999000 ]
point [ x 0.000000000 y -6530.000000 ]
point [ x 0.000000000 y -6530.000000 ]
point [ x 0.000000000 y -6530.000000 ]
point [ x 0.000000000 y -6530.000000 ]
point [ x 0.000000000 y -6510.001000 ]
point [ x 0.000000000 y -6495.000000 ]
]
]
]
edge [
source 94
target 93
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6635.000000 ]
point [ x 0.000000000 y -6619.999000 ]
point [ x 0.000000000 y -6600.000000 ]
point [ x 0.000000000 y -6600.000000 ]
point [ x 0.000000000 y -6600.000000 ]
point [ x 0.000000000 y -6600.000000 ]
point [ x 0.000000000 y -6580.001000 ]
point [ x 0.000000000 y -6565.000000 ]
]
]
]
edge [
source 95
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6705.000000 ]
point [ x 0.000000000 y -6689.999000 ]
point [ x 0.000000000 y -6670.000000 ]
point [ x 0.000000000 y -6670.000000 ]
point [ x 0.000000000 y -6670.000000 ]
point [ x 0.000000000 y -6670.000000 ]
point [ x 0.000000000 y -6650.001000 ]
point [ x 0.000000000 y -6635.000000 ]
]
]
]
edge [
source 96
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6775.000000 ]
point [ x 0.000000000 y -6759.999000 ]
point [ x 0.000000000 y -6740.000000 ]
point [ x 0.000000000 y -6740.000000 ]
point [ x 0.000000000 y -6740.000000 ]
point [ x 0.000000000 y -6740.000000 ]
point [ x 0.000000000 y -6720.001000 ]
point [ x 0.000000000 y -6705.000000 ]
]
]
]
edge [
source 97
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6845.000000 ]
point [ x 0.000000000 y -6829.999000 ]
point [ x 0.000000000 y -6810.000000 ]
point [ x 0.000000000 y -6810.000000 ]
point [ x 0.000000000 y -6810.000000 ]
point [ x 0.000000000 y -6810.000000 ]
point [ x 0.000000000 y -6790.001000 ]
point [ x 0.000000000 y -6775.000000 ]
]
]
]
edge [
source 98
target 97
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6915.000000 ]
point [ x 0.000000000 y -6899.999000 ]
point [ x 0.000000000 y -6880.000000 ]
point [ x 0.000000000 y -6880.000000 ]
point [ x 0.000000000 y -6880.000000 ]
point [ x 0.000000000 y -6880.000000 ]
point [ x 0.000000000 y -6860.001000 ]
point [ x 0.000000000 y -6845.000000 ]
]
]
]
edge [
source 99
target 98
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -6985.000000 ]
point [ x 0.000000000 y -6969.999000 ]
point [ x 0.000000000 y -6950.000000 ]
point [ x 0.000000000 y -6950.000000 ]
point [ x 0.000000000 y -6950.000000 ]
point [ x 0.000000000 y -6950.000000 ]
point [ x 0.000000000 y -6930.001000 ]
point [ x 0.000000000 y -6915.000000 ]
]
]
]
edge [
source 100
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7055.000000 ]
point [ x 0.000000000 y -7039.999000 ]
point [ x 0.000000000 y -7020.000000 ]
point [ x 0.000000000 y -7020.000000 ]
point [ x 0.000000000 y -7020.000000 ]
point [ x 0.000000000 y -7020.000000 ]
point [ x 0.000000000 y -7000.001000 ]
point [ x 0.000000000 y -6985.000000 ]
]
]
]
edge [
source 101
target 100
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7125.000000 ]
point [ x 0.000000000 y -7109.999000 ]
point [ x 0.000000000 y -7090.000000 ]
point [ x 0.000000000 y -7090.000000 ]
point [ x 0.000000000 y -7090.000000 ]
point [ x 0.000000000 y -7090.000000 ]
point [ x 0.000000000 y -7070.001000 ]
point [ x 0.000000000 y -7055.000000 ]
]
]
]
edge [
source 102
target 101
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7195.000000 ]
point [ x 0.000000000 y -7179.999000 ]
point [ x 0.000000000 y -7160.000000 ]
point [ x 0.000000000 y -7160.000000 ]
point [ x 0.000000000 y -7160.000000 ]
point [ x 0.000000000 y -7160.000000 ]
point [ x 0.000000000 y -7140.001000 ]
point [ x 0.000000000 y -7125.000000 ]
]
]
]
edge [
source 103
target 102
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7265.000000 ]
point [ x 0.000000000 y -7249.999000 ]
point [ x 0.000000000 y -7230.000000 ]
point [ x 0.000000000 y -7230.000000 ]
point [ x 0.000000000 y -7230.000000 ]
point [ x 0.000000000 y -7230.000000 ]
point [ x 0.000000000 y -7210.001000 ]
point [ x 0.000000000 y -7195.000000 ]
]
]
]
edge [
source 104
target 103
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7335.000000 ]
point [ x 0.000000000 y -7319.999000 ]
point [ x 0.000000000 y -7300.000000 ]
point [ x 0.000000000 y -7300.000000 ]
point [ x 0.000000000 y -7300.000000 ]
point [ x 0.000000000 y -7300.000000 ]
point [ x 0.000000000 y -7280.001000 ]
point [ x 0.000000000 y -7265.000000 ]
]
]
]
edge [
source 105
target 104
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7405.000000 ]
point [ x 0.000000000 y -7389.999000 ]
point [ x 0.000000000 y -7370.000000 ]
point [ x 0.000000000 y -7370.000000 ]
point [ x 0.000000000 y -7370.000000 ]
point [ x 0.000000000 y -7370.000000 ]
point [ x 0.000000000 y -7350.001000 ]
point [ x 0.000000000 y -7335.000000 ]
]
]
]
edge [
source 106
target 105
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7475.000000 ]
point [ x 0.000000000 y -7459.999000 ]
point [ x 0.000000000 y -7440.000000 ]
point [ x 0.000000000 y -7440.000000 ]
point [ x 0.000000000 y -7440.000000 ]
point [ x 0.000000000 y -7440.000000 ]
point [ x 0.000000000 y -7420.001000 ]
point [ x 0.000000000 y -7405.000000 ]
]
]
]
edge [
source 107
target 106
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7545.000000 ]
point [ x 0.000000000 y -7529.999000 ]
point [ x 0.000000000 y -7510.000000 ]
point [ x 0.000000000 y -7510.000000 ]
point [ x 0.000000000 y -7510.000000 ]
point [ x 0.000000000 y -7510.000000 ]
point [ x 0.000000000 y -7490.001000 ]
point [ x 0.000000000 y -7475.000000 ]
]
]
]
edge [
source 108
target 107
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7615.000000 ]
point [ x 0.000000000 y -7599.999000 ]
point [ x 0.000000000 y -7580.000000 ]
point [ x 0.000000000 y -7580.000000 ]
point [ x 0.000000000 y -7580.000000 ]
point [ x 0.000000000 y -7580.000000 ]
point [ x 0.000000000 y -7560.001000 ]
point [ x 0.000000000 y -7545.000000 ]
]
]
]
edge [
source 109
target 108
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7685.000000 ]
point [ x 0.000000000 y -7669.999000 ]
point [ x 0.000000000 y -7650.000000 ]
point [ x 0.000000000 y -7650.000000 ]
point [ x 0.000000000 y -7650.000000 ]
point [ x 0.000000000 y -7650.000000 ]
point [ x 0.000000000 y -7630.001000 ]
point [ x 0.000000000 y -7615.000000 ]
]
]
]
edge [
source 110
target 109
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7755.000000 ]
point [ x 0.000000000 y -7739.999000 ]
point [ x 0.000000000 y -7720.000000 ]
point [ x 0.000000000 y -7720.000000 ]
point [ x 0.000000000 y -7720.000000 ]
point [ x 0.000000000 y -7720.000000 ]
point [ x 0.000000000 y -7700.001000 ]
point [ x 0.000000000 y -7685.000000 ]
]
]
]
edge [
source 111
target 110
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7825.000000 ]
point [ x 0.000000000 y -7809.999000 ]
point [ x 0.000000000 y -7790.000000 ]
point [ x 0.000000000 y -7790.000000 ]
point [ x 0.000000000 y -7790.000000 ]
point [ x 0.000000000 y -7790.000000 ]
point [ x 0.000000000 y -7770.001000 ]
point [ x 0.000000000 y -7755.000000 ]
]
]
]
edge [
source 112
target 111
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7895.000000 ]
point [ x 0.000000000 y -7879.999000 ]
point [ x 0.000000000 y -7860.000000 ]
point [ x 0.000000000 y -7860.000000 ]
point [ x 0.000000000 y -7860.000000 ]
point [ x 0.000000000 y -7860.000000 ]
point [ x 0.000000000 y -7840.001000 ]
point [ x 0.000000000 y -7825.000000 ]
]
]
]
edge [
source 113
target 112
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -7965.000000 ]
point [ x 0.000000000 y -7949.999000 ]
point [ x 0.000000000 y -7930.000000 ]
point [ x 0.000000000 y -7930.000000 ]
point [ x 0.000000000 y -7930.000000 ]
point [ x 0.000000000 y -7930.000000 ]
point [ x 0.000000000 y -7910.001000 ]
point [ x 0.000000000 y -7895.000000 ]
]
]
]
edge [
source 114
target 113
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8035.000000 ]
point [ x 0.000000000 y -8019.999000 ]
point [ x 0.000000000 y -8000.000000 ]
point [ x 0.000000000 y -8000.000000 ]
point [ x 0.000000000 y -8000.000000 ]
point [ x 0.000000000 y -8000.000000 ]
point [ x 0.000000000 y -7980.001000 ]
point [ x 0.000000000 y -7965.000000 ]
]
]
]
edge [
source 115
target 114
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8105.000000 ]
point [ x 0.000000000 y -8089.999000 ]
point [ x 0.000000000 y -8070.000000 ]
point [ x 0.000000000 y -8070.000000 ]
point [ x 0.000000000 y -8070.000000 ]
point [ x 0.000000000 y -8070.000000 ]
point [ x 0.000000000 y -8050.001000 ]
point [ x 0.000000000 y -8035.000000 ]
]
]
]
edge [
source 116
target 115
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8175.000000 ]
point [ x 0.000000000 y -8159.999000 ]
point [ x 0.000000000 y -8140.000000 ]
point [ x 0.000000000 y -8140.000000 ]
point [ x 0.000000000 y -8140.000000 ]
point [ x 0.000000000 y -8140.000000 ]
point [ x 0.000000000 y -8120.001000 ]
point [ x 0.000000000 y -8105.000000 ]
]
]
]
edge [
source 117
target 116
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8245.000000 ]
point [ x 0.000000000 y -8229.999000 ]
point [ x 0.000000000 y -8210.000000 ]
point [ x 0.000000000 y -8210.000000 ]
point [ x 0.000000000 y -8210.000000 ]
point [ x 0.000000000 y -8210.000000 ]
point [ x 0.000000000 y -8190.001000 ]
point [ x 0.000000000 y -8175.000000 ]
]
]
]
edge [
source 118
target 117
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8315.000000 ]
point [ x 0.000000000 y -8299.999000 ]
point [ x 0.000000000 y -8280.000000 ]
point [ x 0.000000000 y -8280.000000 ]
point [ x 0.000000000 y -8280.000000 ]
point [ x 0.000000000 y -8280.000000 ]
point [ x 0.000000000 y -8260.001000 ]
point [ x 0.000000000 y -8245.000000 ]
]
]
]
edge [
source 119
target 118
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8385.000000 ]
point [ x 0.000000000 y -8369.999000 ]
point [ x 0.000000000 y -8350.000000 ]
point [ x 0.000000000 y -8350.000000 ]
point [ x 0.000000000 y -8350.000000 ]
point [ x 0.000000000 y -8350.000000 ]
point [ x 0.000000000 y -8330.001000 ]
point [ x 0.000000000 y -8315.000000 ]
]
]
]
edge [
source 120
target 119
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8455.000000 ]
point [ x 0.000000000 y -8439.999000 ]
point [ x 0.000000000 y -8420.000000 ]
point [ x 0.000000000 y -8420.000000 ]
point [ x 0.000000000 y -8420.000000 ]
point [ x 0.000000000 y -8420.000000 ]
point [ x 0.000000000 y -8400.001000 ]
point [ x 0.000000000 y -8385.000000 ]
]
]
]
edge [
source 121
target 120
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8525.000000 ]
point [ x 0.000000000 y -8509.999000 ]
point [ x 0.000000000 y -8490.000000 ]
point [ x 0.000000000 y -8490.000000 ]
point [ x 0.000000000 y -8490.000000 ]
point [ x 0.000000000 y -8490.000000 ]
point [ x 0.000000000 y -8470.001000 ]
point [ x 0.000000000 y -8455.000000 ]
]
]
]
edge [
source 122
target 121
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8595.000000 ]
point [ x 0.000000000 y -8579.999000 ]
point [ x 0.000000000 y -8560.000000 ]
point [ x 0.000000000 y -8560.000000 ]
point [ x 0.000000000 y -8560.000000 ]
point [ x 0.000000000 y -8560.000000 ]
point [ x 0.000000000 y -8540.001000 ]
point [ x 0.000000000 y -8525.000000 ]
]
]
]
edge [
source 123
target 122
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8665.000000 ]
point [ x 0.000000000 y -8649.999000 ]
point [ x 0.000000000 y -8630.000000 ]
point [ x 0.000000000 y -8630.000000 ]
point [ x 0.000000000 y -8630.000000 ]
point [ x 0.000000000 y -8630.000000 ]
point [ x 0.000000000 y -8610.001000 ]
point [ x 0.000000000 y -8595.000000 ]
]
]
]
edge [
source 124
target 123
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8735.000000 ]
point [ x 0.000000000 y -8719.999000 ]
point [ x 0.000000000 y -8700.000000 ]
point [ x 0.000000000 y -8700.000000 ]
point [ x 0.000000000 y -8700.000000 ]
point [ x 0.000000000 y -8700.000000 ]
point [ x 0.000000000 y -8680.001000 ]
point [ x 0.000000000 y -8665.000000 ]
]
]
]
edge [
source 125
target 124
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8805.000000 ]
point [ x 0.000000000 y -8789.999000 ]
point [ x 0.000000000 y -8770.000000 ]
point [ x 0.000000000 y -8770.000000 ]
point [ x 0.000000000 y -8770.000000 ]
point [ x 0.000000000 y -8770.000000 ]
point [ x 0.000000000 y -8750.001000 ]
point [ x 0.000000000 y -8735.000000 ]
]
]
]
edge [
source 126
target 125
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8875.000000 ]
point [ x 0.000000000 y -8859.999000 ]
point [ x 0.000000000 y -8840.000000 ]
point [ x 0.000000000 y -8840.000000 ]
point [ x 0.000000000 y -8840.000000 ]
point [ x 0.000000000 y -8840.000000 ]
point [ x 0.000000000 y -8820.001000 ]
point [ x 0.000000000 y -8805.000000 ]
]
]
]
edge [
source 127
target 126
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -8945.000000 ]
point [ x 0.000000000 y -8929.999000 ]
point [ x 0.000000000 y -8910.000000 ]
point [ x 0.000000000 y -8910.000000 ]
point [ x 0.000000000 y -8910.000000 ]
point [ x 0.000000000 y -8910.000000 ]
point [ x 0.000000000 y -8890.001000 ]
point [ x 0.000000000 y -8875.000000 ]
]
]
]
edge [
source 128
target 127
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9015.000000 ]
point [ x 0.000000000 y -8999.999000 ]
point [ x 0.000000000 y -8980.000000 ]
point [ x 0.000000000 y -8980.000000 ]
point [ x 0.000000000 y -8980.000000 ]
point [ x 0.000000000 y -8980.000000 ]
point [ x 0.000000000 y -8960.001000 ]
point [ x 0.000000000 y -8945.000000 ]
]
]
]
edge [
source 129
target 128
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9085.000000 ]
point [ x 0.000000000 y -9069.999000 ]
point [ x 0.000000000 y -9050.000000 ]
point [ x 0.000000000 y -9050.000000 ]
point [ x 0.000000000 y -9050.000000 ]
point [ x 0.000000000 y -9050.000000 ]
point [ x 0.000000000 y -9030.001000 ]
point [ x 0.000000000 y -9015.000000 ]
]
]
]
edge [
source 130
target 129
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9155.000000 ]
point [ x 0.000000000 y -9139.999000 ]
point [ x 0.000000000 y -9120.000000 ]
point [ x 0.000000000 y -9120.000000 ]
point [ x 0.000000000 y -9120.000000 ]
point [ x 0.000000000 y -9120.000000 ]
point [ x 0.000000000 y -9100.001000 ]
point [ x 0.000000000 y -9085.000000 ]
]
]
]
edge [
source 131
target 130
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9225.000000 ]
point [ x 0.000000000 y -9209.999000 ]
point [ x 0.000000000 y -9190.000000 ]
point [ x 0.000000000 y -9190.000000 ]
point [ x 0.000000000 y -9190.000000 ]
point [ x 0.000000000 y -9190.000000 ]
point [ x 0.000000000 y -9170.001000 ]
point [ x 0.000000000 y -9155.000000 ]
]
]
]
edge [
source 132
target 131
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9295.000000 ]
point [ x 0.000000000 y -9279.999000 ]
point [ x 0.000000000 y -9260.000000 ]
point [ x 0.000000000 y -9260.000000 ]
point [ x 0.000000000 y -9260.000000 ]
point [ x 0.000000000 y -9260.000000 ]
point [ x 0.000000000 y -9240.001000 ]
point [ x 0.000000000 y -9225.000000 ]
]
]
]
edge [
source 133
target 132
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9365.000000 ]
point [ x 0.000000000 y -9349.999000 ]
point [ x 0.000000000 y -9330.000000 ]
point [ x 0.000000000 y -9330.000000 ]
point [ x 0.000000000 y -9330.000000 ]
point [ x 0.000000000 y -9330.000000 ]
point [ x 0.000000000 y -9310.001000 ]
point [ x 0.000000000 y -9295.000000 ]
]
]
]
edge [
source 134
target 133
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9435.000000 ]
point [ x 0.000000000 y -9419.999000 ]
point [ x 0.000000000 y -9400.000000 ]
point [ x 0.000000000 y -9400.000000 ]
point [ x 0.000000000 y -9400.000000 ]
point [ x 0.000000000 y -9400.000000 ]
point [ x 0.000000000 y -9380.001000 ]
point [ x 0.000000000 y -9365.000000 ]
]
]
]
edge [
source 135
target 134
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9505.000000 ]
point [ x 0.000000000 y -9489.999000 ]
point [ x 0.000000000 y -9470.000000 ]
point [ x 0.000000000 y -9470.000000 ]
point [ x 0.000000000 y -9470.000000 ]
point [ x 0.000000000 y -9470.000000 ]
point [ x 0.000000000 y -9450.001000 ]
point [ x 0.000000000 y -9435.000000 ]
]
]
]
edge [
source 136
target 135
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9575.000000 ]
point [ x 0.000000000 y -9559.999000 ]
point [ x 0.000000000 y -9540.000000 ]
point [ x 0.000000000 y -9540.000000 ]
point [ x 0.000000000 y -9540.000000 ]
point [ x 0.000000000 y -9540.000000 ]
point [ x 0.000000000 y -9520.001000 ]
point [ x 0.000000000 y -9505.000000 ]
]
]
]
edge [
source 137
target 136
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9645.000000 ]
point [ x 0.000000000 y -9629.999000 ]
point [ x 0.000000000 y -9610.000000 ]
point [ x 0.000000000 y -9610.000000 ]
point [ x 0.000000000 y -9610.000000 ]
point [ x 0.000000000 y -9610.000000 ]
point [ x 0.000000000 y -9590.001000 ]
point [ x 0.000000000 y -9575.000000 ]
]
]
]
edge [
source 138
target 137
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9715.000000 ]
point [ x 0.000000000 y -9699.999000 ]
point [ x 0.000000000 y -9680.000000 ]
point [ x 0.000000000 y -9680.000000 ]
point [ x 0.000000000 y -9680.000000 ]
point [ x 0.000000000 y -9680.000000 ]
point [ x 0.000000000 y -9660.001000 ]
point [ x 0.000000000 y -9645.000000 ]
]
]
]
edge [
source 139
target 138
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9785.000000 ]
point [ x 0.000000000 y -9769.999000 ]
point [ x 0.000000000 y -9750.000000 ]
point [ x 0.000000000 y -9750.000000 ]
point [ x 0.000000000 y -9750.000000 ]
point [ x 0.000000000 y -9750.000000 ]
point [ x 0.000000000 y -9730.001000 ]
point [ x 0.000000000 y -9715.000000 ]
]
]
]
edge [
source 140
target 139
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9855.000000 ]
point [ x 0.000000000 y -9839.999000 ]
point [ x 0.000000000 y -9820.000000 ]
point [ x 0.000000000 y -9820.000000 ]
point [ x 0.000000000 y -9820.000000 ]
point [ x 0.000000000 y -9820.000000 ]
point [ x 0.000000000 y -9800.001000 ]
point [ x 0.000000000 y -9785.000000 ]
]
]
]
edge [
source 141
target 140
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9925.000000 ]
point [ x 0.000000000 y -9909.999000 ]
point [ x 0.000000000 y -9890.000000 ]
point [ x 0.000000000 y -9890.000000 ]
point [ x 0.000000000 y -9890.000000 ]
point [ x 0.000000000 y -9890.000000 ]
point [ x 0.000000000 y -9870.001000 ]
point [ x 0.000000000 y -9855.000000 ]
]
]
]
edge [
source 142
target 141
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -9995.000000 ]
point [ x 0.000000000 y -9979.999000 ]
point [ x 0.000000000 y -9960.000000 ]
point [ x 0.000000000 y -9960.000000 ]
point [ x 0.000000000 y -9960.000000 ]
point [ x 0.000000000 y -9960.000000 ]
point [ x 0.000000000 y -9940.001000 ]
point [ x 0.000000000 y -9925.000000 ]
]
]
]
edge [
source 143
target 142
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10065.00000 ]
point [ x 0.000000000 y -10049.99900 ]
point [ x 0.000000000 y -10030.00000 ]
point [ x 0.000000000 y -10030.00000 ]
point [ x 0.000000000 y -10030.00000 ]
point [ x 0.000000000 y -10030.00000 ]
point [ x 0.000000000 y -10010.00100 ]
point [ x 0.000000000 y -9995.000000 ]
]
]
]
edge [
source 144
target 143
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10135.00000 ]
point [ x 0.000000000 y -10119.99900 ]
point [ x 0.000000000 y -10100.00000 ]
point [ x 0.000000000 y -10100.00000 ]
point [ x 0.000000000 y -10100.00000 ]
point [ x 0.000000000 y -10100.00000 ]
point [ x 0.000000000 y -10080.00100 ]
point [ x 0.000000000 y -10065.00000 ]
]
]
]
edge [
source 145
target 144
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10205.00000 ]
point [ x 0.000000000 y -10189.99900 ]
point [ x 0.000000000 y -10170.00000 ]
point [ x 0.000000000 y -10170.00000 ]
point [ x 0.000000000 y -10170.00000 ]
point [ x 0.000000000 y -10170.00000 ]
point [ x 0.000000000 y -10150.00100 ]
point [ x 0.000000000 y -10135.00000 ]
]
]
]
edge [
source 146
target 145
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10275.00000 ]
point [ x 0.000000000 y -10259.99900 ]
point [ x 0.000000000 y -10240.00000 ]
point [ x 0.000000000 y -10240.00000 ]
point [ x 0.000000000 y -10240.00000 ]
point [ x 0.000000000 y -10240.00000 ]
point [ x 0.000000000 y -10220.00100 ]
point [ x 0.000000000 y -10205.00000 ]
]
]
]
edge [
source 147
target 146
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10345.00000 ]
point [ x 0.000000000 y -10329.99900 ]
point [ x 0.000000000 y -10310.00000 ]
point [ x 0.000000000 y -10310.00000 ]
point [ x 0.000000000 y -10310.00000 ]
point [ x 0.000000000 y -10310.00000 ]
point [ x 0.000000000 y -10290.00100 ]
point [ x 0.000000000 y -10275.00000 ]
]
]
]
edge [
source 148
target 147
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10415.00000 ]
point [ x 0.000000000 y -10399.99900 ]
point [ x 0.000000000 y -10380.00000 ]
point [ x 0.000000000 y -10380.00000 ]
point [ x 0.000000000 y -10380.00000 ]
point [ x 0.000000000 y -10380.00000 ]
point [ x 0.000000000 y -10360.00100 ]
point [ x 0.000000000 y -10345.00000 ]
]
]
]
edge [
source 149
target 148
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10485.00000 ]
point [ x 0.000000000 y -10469.99900 ]
point [ x 0.000000000 y -10450.00000 ]
point [ x 0.000000000 y -10450.00000 ]
point [ x 0.000000000 y -10450.00000 ]
point [ x 0.000000000 y -10450.00000 ]
point [ x 0.000000000 y -10430.00100 ]
point [ x 0.000000000 y -10415.00000 ]
]
]
]
edge [
source 150
target 149
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10555.00000 ]
point [ x 0.000000000 y -10539.99900 ]
point [ x 0.000000000 y -10520.00000 ]
point [ x 0.000000000 y -10520.00000 ]
point [ x 0.000000000 y -10520.00000 ]
point [ x 0.000000000 y -10520.00000 ]
point [ x 0.000000000 y -10500.00100 ]
point [ x 0.000000000 y -10485.00000 ]
]
]
]
edge [
source 151
target 150
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10625.00000 ]
point [ x 0.000000000 y -10609.99900 ]
point [ x 0.000000000 y -10590.00000 ]
point [ x 0.000000000 y -10590.00000 ]
point [ x 0.000000000 y -10590.00000 ]
point [ x 0.000000000 y -10590.00000 ]
point [ x 0.000000000 y -10570.00100 ]
point [ x 0.000000000 y -10555.00000 ]
]
]
]
edge [
source 152
target 151
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10695.00000 ]
point [ x 0.000000000 y -10679.99900 ]
point [ x 0.000000000 y -10660.00000 ]
point [ x 0.000000000 y -10660.00000 ]
point [ x 0.000000000 y -10660.00000 ]
point [ x 0.000000000 y -10660.00000 ]
point [ x 0.000000000 y -10640.00100 ]
point [ x 0.000000000 y -10625.00000 ]
]
]
]
edge [
source 153
target 152
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10765.00000 ]
point [ x 0.000000000 y -10749.99900 ]
point [ x 0.000000000 y -10730.00000 ]
point [ x 0.000000000 y -10730.00000 ]
point [ x 0.000000000 y -10730.00000 ]
point [ x 0.000000000 y -10730.00000 ]
point [ x 0.000000000 y -10710.00100 ]
point [ x 0.000000000 y -10695.00000 ]
]
]
]
edge [
source 154
target 153
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10835.00000 ]
point [ x 0.000000000 y -10819.99900 ]
point [ x 0.000000000 y -10800.00000 ]
point [ x 0.000000000 y -10800.00000 ]
point [ x 0.000000000 y -10800.00000 ]
point [ x 0.000000000 y -10800.00000 ]
point [ x 0.000000000 y -10780.00100 ]
point [ x 0.000000000 y -10765.00000 ]
]
]
]
edge [
source 155
target 154
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10905.00000 ]
point [ x 0.000000000 y -10889.99900 ]
point [ x 0.000000000 y -10870.00000 ]
point [ x 0.000000000 y -10870.00000 ]
point [ x 0.000000000 y -10870.00000 ]
point [ x 0.000000000 y -10870.00000 ]
point [ x 0.000000000 y -10850.00100 ]
point [ x 0.000000000 y -10835.00000 ]
]
]
]
edge [
source 156
target 155
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -10975.00000 ]
point [ x 0.000000000 y -10959.99900 ]
point [ x 0.000000000 y -10940.00000 ]
point [ x 0.000000000 y -10940.00000 ]
point [ x 0.000000000 y -10940.00000 ]
point [ x 0.000000000 y -10940.00000 ]
point [ x 0.000000000 y -10920.00100 ]
point [ x 0.000000000 y -10905.00000 ]
]
]
]
edge [
source 157
target 156
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11045.00000 ]
point [ x 0.000000000 y -11029.99900 ]
point [ x 0.000000000 y -11010.00000 ]
point [ x 0.000000000 y -11010.00000 ]
point [ x 0.000000000 y -11010.00000 ]
point [ x 0.000000000 y -11010.00000 ]
point [ x 0.000000000 y -10990.00100 ]
point [ x 0.000000000 y -10975.00000 ]
]
]
]
edge [
source 158
target 157
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11115.00000 ]
point [ x 0.000000000 y -11099.99900 ]
point [ x 0.000000000 y -11080.00000 ]
point [ x 0.000000000 y -11080.00000 ]
point [ x 0.000000000 y -11080.00000 ]
point [ x 0.000000000 y -11080.00000 ]
point [ x 0.000000000 y -11060.00100 ]
point [ x 0.000000000 y -11045.00000 ]
]
]
]
edge [
source 159
target 158
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11185.00000 ]
point [ x 0.000000000 y -11169.99900 ]
point [ x 0.000000000 y -11150.00000 ]
point [ x 0.000000000 y -11150.00000 ]
point [ x 0.000000000 y -11150.00000 ]
point [ x 0.000000000 y -11150.00000 ]
point [ x 0.000000000 y -11130.00100 ]
point [ x 0.000000000 y -11115.00000 ]
]
]
]
edge [
source 160
target 159
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11255.00000 ]
point [ x 0.000000000 y -11239.99900 ]
point [ x 0.000000000 y -11220.00000 ]
point [ x 0.000000000 y -11220.00000 ]
point [ x 0.000000000 y -11220.00000 ]
point [ x 0.000000000 y -11220.00000 ]
point [ x 0.000000000 y -11200.00100 ]
point [ x 0.000000000 y -11185.00000 ]
]
]
]
edge [
source 161
target 160
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11325.00000 ]
point [ x 0.000000000 y -11309.99900 ]
point [ x 0.000000000 y -11290.00000 ]
point [ x 0.000000000 y -11290.00000 ]
point [ x 0.000000000 y -11290.00000 ]
point [ x 0.000000000 y -11290.00000 ]
point [ x 0.000000000 y -11270.00100 ]
point [ x 0.000000000 y -11255.00000 ]
]
]
]
edge [
source 162
target 161
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11395.00000 ]
point [ x 0.000000000 y -11379.99900 ]
point [ x 0.000000000 y -11360.00000 ]
point [ x 0.000000000 y -11360.00000 ]
point [ x 0.000000000 y -11360.00000 ]
point [ x 0.000000000 y -11360.00000 ]
point [ x 0.000000000 y -11340.00100 ]
point [ x 0.000000000 y -11325.00000 ]
]
]
]
edge [
source 163
target 162
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11465.00000 ]
point [ x 0.000000000 y -11449.99900 ]
point [ x 0.000000000 y -11430.00000 ]
point [ x 0.000000000 y -11430.00000 ]
point [ x 0.000000000 y -11430.00000 ]
point [ x 0.000000000 y -11430.00000 ]
point [ x 0.000000000 y -11410.00100 ]
point [ x 0.000000000 y -11395.00000 ]
]
]
]
edge [
source 164
target 163
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11535.00000 ]
point [ x 0.000000000 y -11519.99900 ]
point [ x 0.000000000 y -11500.00000 ]
point [ x 0.000000000 y -11500.00000 ]
point [ x 0.000000000 y -11500.00000 ]
point [ x 0.000000000 y -11500.00000 ]
point [ x 0.000000000 y -11480.00100 ]
point [ x 0.000000000 y -11465.00000 ]
]
]
]
edge [
source 165
target 164
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11605.00000 ]
point [ x 0.000000000 y -11589.99900 ]
point [ x 0.000000000 y -11570.00000 ]
point [ x 0.000000000 y -11570.00000 ]
point [ x 0.000000000 y -11570.00000 ]
point [ x 0.000000000 y -11570.00000 ]
point [ x 0.000000000 y -11550.00100 ]
point [ x 0.000000000 y -11535.00000 ]
]
]
]
edge [
source 166
target 165
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11675.00000 ]
point [ x 0.000000000 y -11659.99900 ]
point [ x 0.000000000 y -11640.00000 ]
point [ x 0.000000000 y -11640.00000 ]
point [ x 0.000000000 y -11640.00000 ]
point [ x 0.000000000 y -11640.00000 ]
point [ x 0.000000000 y -11620.00100 ]
point [ x 0.000000000 y -11605.00000 ]
]
]
]
edge [
source 167
target 166
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11745.00000 ]
point [ x 0.000000000 y -11729.99900 ]
point [ x 0.000000000 y -11710.00000 ]
point [ x 0.000000000 y -11710.00000 ]
point [ x 0.000000000 y -11710.00000 ]
point [ x 0.000000000 y -11710.00000 ]
point [ x 0.000000000 y -11690.00100 ]
point [ x 0.000000000 y -11675.00000 ]
]
]
]
edge [
source 168
target 167
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11815.00000 ]
point [ x 0.000000000 y -11799.99900 ]
point [ x 0.000000000 y -11780.00000 ]
point [ x 0.000000000 y -11780.00000 ]
point [ x 0.000000000 y -11780.00000 ]
point [ x 0.000000000 y -11780.00000 ]
point [ x 0.000000000 y -11760.00100 ]
point [ x 0.000000000 y -11745.00000 ]
]
]
]
edge [
source 169
target 168
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11885.00000 ]
point [ x 0.000000000 y -11869.99900 ]
point [ x 0.000000000 y -11850.00000 ]
point [ x 0.000000000 y -11850.00000 ]
point [ x 0.000000000 y -11850.00000 ]
point [ x 0.000000000 y -11850.00000 ]
point [ x 0.000000000 y -11830.00100 ]
point [ x 0.000000000 y -11815.00000 ]
]
]
]
edge [
source 170
target 169
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -11955.00000 ]
point [ x 0.000000000 y -11939.99900 ]
point [ x 0.000000000 y -11920.00000 ]
point [ x 0.000000000 y -11920.00000 ]
point [ x 0.000000000 y -11920.00000 ]
point [ x 0.000000000 y -11920.00000 ]
point [ x 0.000000000 y -11900.00100 ]
point [ x 0.000000000 y -11885.00000 ]
]
]
]
edge [
source 171
target 170
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12025.00000 ]
point [ x 0.000000000 y -12009.99900 ]
point [ x 0.000000000 y -11990.00000 ]
point [ x 0.000000000 y -11990.00000 ]
point [ x 0.000000000 y -11990.00000 ]
point [ x 0.000000000 y -11990.00000 ]
point [ x 0.000000000 y -11970.00100 ]
point [ x 0.000000000 y -11955.00000 ]
]
]
]
edge [
source 172
target 171
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12095.00000 ]
point [ x 0.000000000 y -12079.99900 ]
point [ x 0.000000000 y -12060.00000 ]
point [ x 0.000000000 y -12060.00000 ]
point [ x 0.000000000 y -12060.00000 ]
point [ x 0.000000000 y -12060.00000 ]
point [ x 0.000000000 y -12040.00100 ]
point [ x 0.000000000 y -12025.00000 ]
]
]
]
edge [
source 173
target 172
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12165.00000 ]
point [ x 0.000000000 y -12149.99900 ]
point [ x 0.000000000 y -12130.00000 ]
point [ x 0.000000000 y -12130.00000 ]
point [ x 0.000000000 y -12130.00000 ]
point [ x 0.000000000 y -12130.00000 ]
point [ x 0.000000000 y -12110.00100 ]
point [ x 0.000000000 y -12095.00000 ]
]
]
]
edge [
source 174
target 173
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12235.00000 ]
point [ x 0.000000000 y -12219.99900 ]
point [ x 0.000000000 y -12200.00000 ]
point [ x 0.000000000 y -12200.00000 ]
point [ x 0.000000000 y -12200.00000 ]
point [ x 0.000000000 y -12200.00000 ]
point [ x 0.000000000 y -12180.00100 ]
point [ x 0.000000000 y -12165.00000 ]
]
]
]
edge [
source 175
target 174
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12305.00000 ]
point [ x 0.000000000 y -12289.99900 ]
point [ x 0.000000000 y -12270.00000 ]
point [ x 0.000000000 y -12270.00000 ]
point [ x 0.000000000 y -12270.00000 ]
point [ x 0.000000000 y -12270.00000 ]
point [ x 0.000000000 y -12250.00100 ]
point [ x 0.000000000 y -12235.00000 ]
]
]
]
edge [
source 176
target 175
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12375.00000 ]
point [ x 0.000000000 y -12359.99900 ]
point [ x 0.000000000 y -12340.00000 ]
point [ x 0.000000000 y -12340.00000 ]
point [ x 0.000000000 y -12340.00000 ]
point [ x 0.000000000 y -12340.00000 ]
point [ x 0.000000000 y -12320.00100 ]
point [ x 0.000000000 y -12305.00000 ]
]
]
]
edge [
source 177
target 176
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12445.00000 ]
point [ x 0.000000000 y -12429.99900 ]
point [ x 0.000000000 y -12410.00000 ]
point [ x 0.000000000 y -12410.00000 ]
point [ x 0.000000000 y -12410.00000 ]
point [ x 0.000000000 y -12410.00000 ]
point [ x 0.000000000 y -12390.00100 ]
point [ x 0.000000000 y -12375.00000 ]
]
]
]
edge [
source 178
target 177
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12515.00000 ]
point [ x 0.000000000 y -12499.99900 ]
point [ x 0.000000000 y -12480.00000 ]
point [ x 0.000000000 y -12480.00000 ]
point [ x 0.000000000 y -12480.00000 ]
point [ x 0.000000000 y -12480.00000 ]
point [ x 0.000000000 y -12460.00100 ]
point [ x 0.000000000 y -12445.00000 ]
]
]
]
edge [
source 179
target 178
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12585.00000 ]
point [ x 0.000000000 y -12569.99900 ]
point [ x 0.000000000 y -12550.00000 ]
point [ x 0.000000000 y -12550.00000 ]
point [ x 0.000000000 y -12550.00000 ]
point [ x 0.000000000 y -12550.00000 ]
point [ x 0.000000000 y -12530.00100 ]
point [ x 0.000000000 y -12515.00000 ]
]
]
]
edge [
source 180
target 179
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12655.00000 ]
point [ x 0.000000000 y -12639.99900 ]
point [ x 0.000000000 y -12620.00000 ]
point [ x 0.000000000 y -12620.00000 ]
point [ x 0.000000000 y -12620.00000 ]
point [ x 0.000000000 y -12620.00000 ]
point [ x 0.000000000 y -12600.00100 ]
point [ x 0.000000000 y -12585.00000 ]
]
]
]
edge [
source 181
target 180
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12725.00000 ]
point [ x 0.000000000 y -12709.99900 ]
point [ x 0.000000000 y -12690.00000 ]
point [ x 0.000000000 y -12690.00000 ]
point [ x 0.000000000 y -12690.00000 ]
point [ x 0.000000000 y -12690.00000 ]
point [ x 0.000000000 y -12670.00100 ]
point [ x 0.000000000 y -12655.00000 ]
]
]
]
edge [
source 182
target 181
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12795.00000 ]
point [ x 0.000000000 y -12779.99900 ]
point [ x 0.000000000 y -12760.00000 ]
point [ x 0.000000000 y -12760.00000 ]
point [ x 0.000000000 y -12760.00000 ]
point [ x 0.000000000 y -12760.00000 ]
point [ x 0.000000000 y -12740.00100 ]
point [ x 0.000000000 y -12725.00000 ]
]
]
]
edge [
source 183
target 182
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12865.00000 ]
point [ x 0.000000000 y -12849.99900 ]
point [ x 0.000000000 y -12830.00000 ]
point [ x 0.000000000 y -12830.00000 ]
point [ x 0.000000000 y -12830.00000 ]
point [ x 0.000000000 y -12830.00000 ]
point [ x 0.000000000 y -12810.00100 ]
point [ x 0.000000000 y -12795.00000 ]
]
]
]
edge [
source 184
target 183
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -12935.00000 ]
point [ x 0.000000000 y -12919.99900 ]
point [ x 0.000000000 y -12900.00000 ]
point [ x 0.000000000 y -12900.00000 ]
point [ x 0.000000000 y -12900.00000 ]
point [ x 0.000000000 y -12900.00000 ]
point [ x 0.000000000 y -12880.00100 ]
point [ x 0.000000000 y -12865.00000 ]
]
]
]
edge [
source 185
target 184
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13005.00000 ]
point [ x 0.000000000 y -12989.99900 ]
point [ x 0.000000000 y -12970.00000 ]
point [ x 0.000000000 y -12970.00000 ]
point [ x 0.000000000 y -12970.00000 ]
point [ x 0.000000000 y -12970.00000 ]
point [ x 0.000000000 y -12950.00100 ]
point [ x 0.000000000 y -12935.00000 ]
]
]
]
edge [
source 186
target 185
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13075.00000 ]
point [ x 0.000000000 y -13059.99900 ]
point [ x 0.000000000 y -13040.00000 ]
point [ x 0.000000000 y -13040.00000 ]
point [ x 0.000000000 y -13040.00000 ]
point [ x 0.000000000 y -13040.00000 ]
point [ x 0.000000000 y -13020.00100 ]
point [ x 0.000000000 y -13005.00000 ]
]
]
]
edge [
source 187
target 186
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13145.00000 ]
point [ x 0.000000000 y -13129.99900 ]
point [ x 0.000000000 y -13110.00000 ]
point [ x 0.000000000 y -13110.00000 ]
point [ x 0.000000000 y -13110.00000 ]
point [ x 0.000000000 y -13110.00000 ]
point [ x 0.000000000 y -13090.00100 ]
point [ x 0.000000000 y -13075.00000 ]
]
]
]
edge [
source 188
target 187
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13215.00000 ]
point [ x 0.000000000 y -13199.99900 ]
point [ x 0.000000000 y -13180.00000 ]
point [ x 0.000000000 y -13180.00000 ]
point [ x 0.000000000 y -13180.00000 ]
point [ x 0.000000000 y -13180.00000 ]
point [ x 0.000000000 y -13160.00100 ]
point [ x 0.000000000 y -13145.00000 ]
]
]
]
edge [
source 189
target 188
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13285.00000 ]
point [ x 0.000000000 y -13269.99900 ]
point [ x 0.000000000 y -13250.00000 ]
point [ x 0.000000000 y -13250.00000 ]
point [ x 0.000000000 y -13250.00000 ]
point [ x 0.000000000 y -13250.00000 ]
point [ x 0.000000000 y -13230.00100 ]
point [ x 0.000000000 y -13215.00000 ]
]
]
]
edge [
source 190
target 189
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13355.00000 ]
point [ x 0.000000000 y -13339.99900 ]
point [ x 0.000000000 y -13320.00000 ]
point [ x 0.000000000 y -13320.00000 ]
point [ x 0.000000000 y -13320.00000 ]
point [ x 0.000000000 y -13320.00000 ]
point [ x 0.000000000 y -13300.00100 ]
point [ x 0.000000000 y -13285.00000 ]
]
]
]
edge [
source 191
target 190
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13425.00000 ]
point [ x 0.000000000 y -13409.99900 ]
point [ x 0.000000000 y -13390.00000 ]
point [ x 0.000000000 y -13390.00000 ]
point [ x 0.000000000 y -13390.00000 ]
point [ x 0.000000000 y -13390.00000 ]
point [ x 0.000000000 y -13370.00100 ]
point [ x 0.000000000 y -13355.00000 ]
]
]
]
edge [
source 192
target 191
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13495.00000 ]
point [ x 0.000000000 y -13479.99900 ]
point [ x 0.000000000 y -13460.00000 ]
point [ x 0.000000000 y -13460.00000 ]
point [ x 0.000000000 y -13460.00000 ]
point [ x 0.000000000 y -13460.00000 ]
point [ x 0.000000000 y -13440.00100 ]
point [ x 0.000000000 y -13425.00000 ]
]
]
]
edge [
source 193
target 192
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13565.00000 ]
point [ x 0.000000000 y -13549.99900 ]
point [ x 0.000000000 y -13530.00000 ]
point [ x 0.000000000 y -13530.00000 ]
point [ x 0.000000000 y -13530.00000 ]
point [ x 0.000000000 y -13530.00000 ]
point [ x 0.000000000 y -13510.00100 ]
point [ x 0.000000000 y -13495.00000 ]
]
]
]
edge [
source 194
target 193
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13635.00000 ]
point [ x 0.000000000 y -13619.99900 ]
point [ x 0.000000000 y -13600.00000 ]
point [ x 0.000000000 y -13600.00000 ]
point [ x 0.000000000 y -13600.00000 ]
point [ x 0.000000000 y -13600.00000 ]
point [ x 0.000000000 y -13580.00100 ]
point [ x 0.000000000 y -13565.00000 ]
]
]
]
edge [
source 195
target 194
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13705.00000 ]
point [ x 0.000000000 y -13689.99900 ]
point [ x 0.000000000 y -13670.00000 ]
point [ x 0.000000000 y -13670.00000 ]
point [ x 0.000000000 y -13670.00000 ]
point [ x 0.000000000 y -13670.00000 ]
point [ x 0.000000000 y -13650.00100 ]
point [ x 0.000000000 y -13635.00000 ]
]
]
]
edge [
source 196
target 195
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13775.00000 ]
point [ x 0.000000000 y -13759.99900 ]
point [ x 0.000000000 y -13740.00000 ]
point [ x 0.000000000 y -13740.00000 ]
point [ x 0.000000000 y -13740.00000 ]
point [ x 0.000000000 y -13740.00000 ]
point [ x 0.000000000 y -13720.00100 ]
point [ x 0.000000000 y -13705.00000 ]
]
]
]
edge [
source 197
target 196
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13845.00000 ]
point [ x 0.000000000 y -13829.99900 ]
point [ x 0.000000000 y -13810.00000 ]
point [ x 0.000000000 y -13810.00000 ]
point [ x 0.000000000 y -13810.00000 ]
point [ x 0.000000000 y -13810.00000 ]
point [ x 0.000000000 y -13790.00100 ]
point [ x 0.000000000 y -13775.00000 ]
]
]
]
edge [
source 198
target 197
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13915.00000 ]
point [ x 0.000000000 y -13899.99900 ]
point [ x 0.000000000 y -13880.00000 ]
point [ x 0.000000000 y -13880.00000 ]
point [ x 0.000000000 y -13880.00000 ]
point [ x 0.000000000 y -13880.00000 ]
point [ x 0.000000000 y -13860.00100 ]
point [ x 0.000000000 y -13845.00000 ]
]
]
]
edge [
source 199
target 198
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -13985.00000 ]
point [ x 0.000000000 y -13969.99900 ]
point [ x 0.000000000 y -13950.00000 ]
point [ x 0.000000000 y -13950.00000 ]
point [ x 0.000000000 y -13950.00000 ]
point [ x 0.000000000 y -13950.00000 ]
point [ x 0.000000000 y -13930.00100 ]
point [ x 0.000000000 y -13915.00000 ]
]
]
]
]
