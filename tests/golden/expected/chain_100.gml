Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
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
id 1
label "1"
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
id 2
label "2"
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
id 3
label "3"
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
id 4
label "4"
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
id 5
label "5"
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
id 6
label "6"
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
id 7
label "7"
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
id 8
label "8"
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
id 9
label "9"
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
id 10
label "10"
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
id 11
label "11"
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
id 12
label "12"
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
id 13
label "13"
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
id 14
label "14"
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
id 15
label "15"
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
id 16
label "16"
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
id 17
label "17"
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
id 18
label "18"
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
id 19
label "19"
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
id 20
label "20"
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
id 21
label "21"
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
id 22
label "22"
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
id 23
label "23"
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
id 24
label "24"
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
id 25
label "25"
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
id 26
label "26"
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
id 27
label "27"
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
id 28
label "28"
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
id 29
label "29"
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
id 30
label "30"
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
id 31
label "31"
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
id 32
label "32"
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
id 33
label "33"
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
id 34
label "34"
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
id 35
label "35"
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
id 36
label "36"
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
id 37
label "37"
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
id 38
label "38"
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
id 39
label "39"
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
id 40
label "40"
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
id 41
label "41"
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
id 42
label "42"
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
id 43
label "43"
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
id 44
label "44"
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
id 45
label "45"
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
id 46
label "46"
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
id 47
label "47"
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
id 48
label "48"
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
id 49
label "49"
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
id 50
label "50"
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
id 51
label "51"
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
id 52
label "52"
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
id 53
label "53"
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
id 54
label "54"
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
id 55
label "55"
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
id 56
label "56"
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
id 57
label "57"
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
id 58
label "58"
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
id 59
label "59"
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
id 60
label "60"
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
id 61
label "61"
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
id 62
label "62"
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
id 63
label "63"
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
id 64
label "64"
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
id 65
label "65"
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
id 66
label "66"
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
id 67
label "67"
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
id 68
label "68"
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
id 69
label "69"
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
id 70
label "70"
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
id 71
label "71"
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
id 72
label "72"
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
id 73
label "73"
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
id 74
label "74"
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
id 75
label "75"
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
id 76
label "76"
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
id 77
label "77"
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
id 78
label "78"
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
id 79
label "79"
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
id 80
label "80"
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
id 81
label "81"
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
id 82
label "82"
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
id 83
label "83"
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
id 84
label "84"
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
id 85
label "85"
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
id 86
label "86"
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
id 87
label "87"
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
id 88
label "88"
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
id 89
label "89"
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
id 90
label "90"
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
id 91
label "91"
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
id 92
label "92"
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
id 93
label "93"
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
id 94
label "94"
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
id 95
label "95"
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
id 96
label "96"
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
id 97
label "97"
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
id 98
label "98"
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
id 99
label "99"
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
edge [
source 0
target 1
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
source 1
target 2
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
source 2
target 3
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
source 3
target 4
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
source 4
target 5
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
source 5
target 6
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
source 6
target 7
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
source 7
target 8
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
source 8
target 9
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
source 9
target 10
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
source 10
target 11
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
source 11
target 12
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
source 12
target 13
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
source 13
target 14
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
source 14
target 15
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
source 15
target 16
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
source 16
target 17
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
source 17
target 18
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
source 18
target 19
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
source 19
target 20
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
source 20
target 21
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
source 21
target 22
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
source 22
target 23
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
source 23
target 24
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
source 24
target 25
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
source 25
target 26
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
source 26
target 27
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
source 27
target 28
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
source 28
target 29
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
source 29
target 30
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
source 30
target 31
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
source 31
target 32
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
source 32
target 33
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
source 33
target 34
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
source 34
target 35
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
source 35
target 36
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
source 36
target 37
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
source 37
target 38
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
source 38
target 39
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
source 39
target 40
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
source 40
target 41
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
source 41
target 42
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
source 42
target 43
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
source 43
target 44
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
source 44
target 45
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
source 45
target 46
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
source 46
target 47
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
source 47
target 48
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
source 48
target 49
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
source 49
target 50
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
source 50
target 51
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
source 51
target 52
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
source 52
target 53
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
source 53
target 54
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
source 54
target 55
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
source 55
target 56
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
source 56
target 57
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
source 57
target 58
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
source 58
target 59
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
source 59
target 60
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
source 60
target 61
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
source 61
target 62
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
source 62
target 63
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
source 63
target 64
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
source 64
target 65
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
source 65
target 66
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
source 66
target 67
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
source 67
target 68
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
source 68
target 69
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
source 69
target 70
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
source 70
target 71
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
source 71
target 72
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
source 72
target 73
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
source 73
target 74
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
source 74
target 75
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
source 75
target 76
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
source 76
target 77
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
source 77
target 78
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
source 78
target 79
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
source 79
target 80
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
source 80
target 81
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
source 81
target 82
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
source 82
target 83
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
source 83
target 84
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
source 84
target 85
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
source 85
target 86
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
source 86
target 87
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
source 87
target 88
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
source 88
target 89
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
source 89
target 90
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
source 90
target 91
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
source 91
target 92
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
source 92
target 93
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
source 93
target 94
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
source 94
target 95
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
source 95
target 96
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
source 96
target 97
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
source 97
target 98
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
source 98
target 99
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
]
