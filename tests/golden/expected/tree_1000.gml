Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 11200.00000
y -2370.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27125.00000
y -1920.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11200.00000
y -1845.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36050.00000
y -2290.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12950.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43050.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x -53550.00000
y -1855.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -1920.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38500.00000
y -1710.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
y -1705.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -2220.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -1850.000000
w 40.00000000
h 30.00000000
fill ""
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
x -53550.00000
y -1780.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37800.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37800.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25550.00000
y -1915.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30450.00000
y -1845.000000
w 40.00000000
h 30.00000000
fill ""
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
x -55650.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -1770.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -2140.000000
w 40.00000000
h 30.00000000
fill ""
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
x -47075.00000
y -1710.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -2070.000000
w 40.00000000
h 30.00000000
fill ""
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
x -49700.00000
y -1640.000000
w 40.00000000
h 30.00000000
fill ""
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
x -54775.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26250.00000
y -1715.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5775.000000
y -1635.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2450.000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28350.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43575.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27125.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44625.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22050.00000
y -1705.000000
w 40.00000000
h 30.00000000
fill ""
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
x -45850.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36400.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18375.00000
y -1845.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10850.00000
y -1775.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23800.00000
y -1840.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7175.000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37275.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12250.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41125.00000
y -1570.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -1995.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24850.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21000.00000
y -1770.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11725.00000
y -1915.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39550.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9975.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -45325.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21525.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20475.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17675.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3500.000000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10325.00000
y -1845.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14175.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21350.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31325.00000
y -1775.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22225.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43050.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -47600.00000
y -1635.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27125.00000
y -1645.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37275.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5775.000000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26075.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2975.000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22575.00000
y -1635.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22575.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16975.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10325.00000
y -1775.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23450.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18900.00000
y -1775.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27825.00000
y -1575.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18375.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39900.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -51800.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26600.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44975.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25550.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42700.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15750.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12250.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44800.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9100.000000
y -1575.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29050.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31325.00000
y -1705.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26075.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25725.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -56875.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -52325.00000
y -1425.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22400.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6650.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -47250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25375.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33250.00000
y -1635.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22575.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9975.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6650.000000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6125.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10675.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29050.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23800.00000
y -1500.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7875.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36050.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36050.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4375.000000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43575.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7700.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -57225.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15225.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6650.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7875.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25375.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19425.00000
y -1705.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44625.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -52150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3850.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13300.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -55300.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16275.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17325.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9100.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -48650.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -52850.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14350.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -54775.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x -54775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32375.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13825.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20475.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26250.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13475.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21175.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15400.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10325.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8225.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31675.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8575.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17850.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28350.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11725.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38850.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27650.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9800.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2275.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13475.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13650.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -53900.00000
y -1355.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13825.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43225.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8400.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7875.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16625.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25375.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36400.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2625.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -56000.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9275.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19950.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19775.00000
y -1635.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13825.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30450.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20125.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25550.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -46200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10850.00000
y -1700.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44275.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14700.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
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
x -56525.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x -44100.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3675.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16800.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10850.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 200
label "200"
graphics [
x -41825.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 201
label "201"
graphics [
x -18900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 202
label "202"
graphics [
x 8575.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 203
label "203"
graphics [
x -55125.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 204
label "204"
graphics [
x -3500.000000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 205
label "205"
graphics [
x 0.000000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 206
label "206"
graphics [
x -48125.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 207
label "207"
graphics [
x -15400.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 208
label "208"
graphics [
x -56175.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 209
label "209"
graphics [
x -53550.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 210
label "210"
graphics [
x -8400.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 211
label "211"
graphics [
x -39725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 212
label "212"
graphics [
x -53375.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 213
label "213"
graphics [
x 26075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 214
label "214"
graphics [
x -15750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 215
label "215"
graphics [
x -17150.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 216
label "216"
graphics [
x -50050.00000
y -1565.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 217
label "217"
graphics [
x -38850.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 218
label "218"
graphics [
x -8750.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 219
label "219"
graphics [
x -28700.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 220
label "220"
graphics [
x 11550.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 221
label "221"
graphics [
x -29575.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 222
label "222"
graphics [
x -47775.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 223
label "223"
graphics [
x -34125.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 224
label "224"
graphics [
x 19075.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 225
label "225"
graphics [
x 2625.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 226
label "226"
graphics [
x -52850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 227
label "227"
graphics [
x -28350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 228
label "228"
graphics [
x -44625.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 229
label "229"
graphics [
x -1925.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 230
label "230"
graphics [
x -32725.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 231
label "231"
graphics [
x -5250.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 232
label "232"
graphics [
x 13300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 233
label "233"
graphics [
x -25025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 234
label "234"
graphics [
x -14350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 235
label "235"
graphics [
x 7525.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 236
label "236"
graphics [
x -10850.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 237
label "237"
graphics [
x -49000.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 238
label "238"
graphics [
x -54250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 239
label "239"
graphics [
x -55650.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 240
label "240"
graphics [
x -53375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 241
label "241"
graphics [
x -39025.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 242
label "242"
graphics [
x 17675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 243
label "243"
graphics [
x -56700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 244
label "244"
graphics [
x 10675.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 245
label "245"
graphics [
x -11200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 246
label "246"
graphics [
x -24500.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 247
label "247"
graphics [
x -55475.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 248
label "248"
graphics [
x -31850.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 249
label "249"
graphics [
x -29925.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 250
label "250"
graphics [
x -23450.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 251
label "251"
graphics [
x -11025.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 252
label "252"
graphics [
x -32200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 253
label "253"
graphics [
x -875.0000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 254
label "254"
graphics [
x 2625.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 255
label "255"
graphics [
x -5775.000000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 256
label "256"
graphics [
x 15925.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 257
label "257"
graphics [
x 18900.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 258
label "258"
graphics [
x 26600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 259
label "259"
graphics [
x -33425.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 260
label "260"
graphics [
x 2975.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 261
label "261"
graphics [
x -20475.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 262
label "262"
graphics [
x -40250.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 263
label "263"
graphics [
x -18550.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 264
label "264"
graphics [
x 23800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 265
label "265"
graphics [
x 9100.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 266
label "266"
graphics [
x -27825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 267
label "267"
graphics [
x -34650.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 268
label "268"
graphics [
x 27650.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 269
label "269"
graphics [
x -25550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 270
label "270"
graphics [
x 10675.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 271
label "271"
graphics [
x -35525.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 272
label "272"
graphics [
x -40425.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 273
label "273"
graphics [
x 2275.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 274
label "274"
graphics [
x -7000.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 275
label "275"
graphics [
x -26600.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 276
label "276"
graphics [
x -33600.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 277
label "277"
graphics [
x -53025.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 278
label "278"
graphics [
x -49350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 279
label "279"
graphics [
x 26250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 280
label "280"
graphics [
x 18725.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 281
label "281"
graphics [
x -51275.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 282
label "282"
graphics [
x 25725.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 283
label "283"
graphics [
x 2800.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 284
label "284"
graphics [
x -12250.00000
y -1630.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 285
label "285"
graphics [
x -39025.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 286
label "286"
graphics [
x 22750.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 287
label "287"
graphics [
x 21525.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 288
label "288"
graphics [
x -32375.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 289
label "289"
graphics [
x 22575.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 290
label "290"
graphics [
x -51275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 291
label "291"
graphics [
x 19600.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 292
label "292"
graphics [
x -39550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 293
label "293"
graphics [
x -27650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 294
label "294"
graphics [
x -9625.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 295
label "295"
graphics [
x -45850.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 296
label "296"
graphics [
x -33250.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 297
label "297"
graphics [
x -175.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 298
label "298"
graphics [
x -21350.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 299
label "299"
graphics [
x -35350.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 300
label "300"
graphics [
x -52675.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 301
label "301"
graphics [
x 5600.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 302
label "302"
graphics [
x -6650.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 303
label "303"
graphics [
x -50750.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 304
label "304"
graphics [
x 11200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 305
label "305"
graphics [
x 27650.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 306
label "306"
graphics [
x 7875.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 307
label "307"
graphics [
x -46550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 308
label "308"
graphics [
x -18550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 309
label "309"
graphics [
x 8400.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 310
label "310"
graphics [
x -48650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 311
label "311"
graphics [
x -37450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 312
label "312"
graphics [
x -47600.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 313
label "313"
graphics [
x -24675.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 314
label "314"
graphics [
x 23100.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 315
label "315"
graphics [
x -23975.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 316
label "316"
graphics [
x -32550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 317
label "317"
graphics [
x -40250.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 318
label "318"
graphics [
x -13300.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 319
label "319"
graphics [
x -45325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 320
label "320"
graphics [
x -4375.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 321
label "321"
graphics [
x 28350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 322
label "322"
graphics [
x 10500.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 323
label "323"
graphics [
x -50750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 324
label "324"
graphics [
x -25025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 325
label "325"
graphics [
x -43925.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 326
label "326"
graphics [
x -56350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 327
label "327"
graphics [
x 4200.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 328
label "328"
graphics [
x -49700.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 329
label "329"
graphics [
x -36750.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 330
label "330"
graphics [
x 7000.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 331
label "331"
graphics [
x -27475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 332
label "332"
graphics [
x -33075.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 333
label "333"
graphics [
x 6475.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 334
label "334"
graphics [
x -37625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 335
label "335"
graphics [
x -14700.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 336
label "336"
graphics [
x -20825.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 337
label "337"
graphics [
x -19425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 338
label "338"
graphics [
x 11900.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 339
label "339"
graphics [
x -11200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 340
label "340"
graphics [
x -2975.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 341
label "341"
graphics [
x -13125.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 342
label "342"
graphics [
x -30100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 343
label "343"
graphics [
x 22050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 344
label "344"
graphics [
x -42175.00000
y -1425.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 345
label "345"
graphics [
x 27125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 346
label "346"
graphics [
x -11725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 347
label "347"
graphics [
x 24500.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 348
label "348"
graphics [
x -18025.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 349
label "349"
graphics [
x -4725.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 350
label "350"
graphics [
x -19075.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 351
label "351"
graphics [
x -10325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 352
label "352"
graphics [
x 16100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 353
label "353"
graphics [
x -21000.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 354
label "354"
graphics [
x 16975.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 355
label "355"
graphics [
x -51800.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 356
label "356"
graphics [
x -41125.00000
y -1425.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 357
label "357"
graphics [
x -56525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 358
label "358"
graphics [
x 8225.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 359
label "359"
graphics [
x 10150.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 360
label "360"
graphics [
x -22750.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 361
label "361"
graphics [
x -41475.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 362
label "362"
graphics [
x -39375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 363
label "363"
graphics [
x -26950.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 364
label "364"
graphics [
x -49700.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 365
label "365"
graphics [
x 6125.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 366
label "366"
graphics [
x 25025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 367
label "367"
graphics [
x -6125.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 368
label "368"
graphics [
x -57575.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 369
label "369"
graphics [
x -30625.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 370
label "370"
graphics [
x -37275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 371
label "371"
graphics [
x -38150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 372
label "372"
graphics [
x -36050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 373
label "373"
graphics [
x -15575.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 374
label "374"
graphics [
x -38500.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 375
label "375"
graphics [
x 9100.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 376
label "376"
graphics [
x 4725.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 377
label "377"
graphics [
x 875.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 378
label "378"
graphics [
x -22050.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 379
label "379"
graphics [
x -26600.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 380
label "380"
graphics [
x -24150.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 381
label "381"
graphics [
x -14000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 382
label "382"
graphics [
x -14875.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 383
label "383"
graphics [
x -20475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 384
label "384"
graphics [
x -39900.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 385
label "385"
graphics [
x 7175.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 386
label "386"
graphics [
x -525.0000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 387
label "387"
graphics [
x -12425.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 388
label "388"
graphics [
x -29750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 389
label "389"
graphics [
x -22050.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 390
label "390"
graphics [
x 24500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 391
label "391"
graphics [
x -53550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 392
label "392"
graphics [
x 8925.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 393
label "393"
graphics [
x -7175.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 394
label "394"
graphics [
x -18025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 395
label "395"
graphics [
x -16800.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 396
label "396"
graphics [
x -57225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 397
label "397"
graphics [
x -47425.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 398
label "398"
graphics [
x -875.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 399
label "399"
graphics [
x -28000.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 400
label "400"
graphics [
x -3150.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 401
label "401"
graphics [
x -40250.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 402
label "402"
graphics [
x -47075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 403
label "403"
graphics [
x 2275.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 404
label "404"
graphics [
x -50575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 405
label "405"
graphics [
x -25725.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 406
label "406"
graphics [
x 1050.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 407
label "407"
graphics [
x -30450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 408
label "408"
graphics [
x 10675.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 409
label "409"
graphics [
x -43750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 410
label "410"
graphics [
x 2800.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 411
label "411"
graphics [
x 5775.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 412
label "412"
graphics [
x -35350.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 413
label "413"
graphics [
x -1575.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 414
label "414"
graphics [
x -33425.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 415
label "415"
graphics [
x -32725.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 416
label "416"
graphics [
x -30800.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 417
label "417"
graphics [
x 175.0000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 418
label "418"
graphics [
x 16450.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 419
label "419"
graphics [
x -34825.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 420
label "420"
graphics [
x 9975.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 421
label "421"
graphics [
x -35175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 422
label "422"
graphics [
x 10675.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 423
label "423"
graphics [
x -11025.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 424
label "424"
graphics [
x -11550.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 425
label "425"
graphics [
x -2625.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 426
label "426"
graphics [
x -8050.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 427
label "427"
graphics [
x -45500.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 428
label "428"
graphics [
x -57400.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 429
label "429"
graphics [
x -26775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 430
label "430"
graphics [
x 14175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 431
label "431"
graphics [
x -36750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 432
label "432"
graphics [
x -40250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 433
label "433"
graphics [
x -13650.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 434
label "434"
graphics [
x -42525.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 435
label "435"
graphics [
x 3850.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 436
label "436"
graphics [
x -25200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 437
label "437"
graphics [
x -35350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 438
label "438"
graphics [
x -20825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 439
label "439"
graphics [
x -16450.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 440
label "440"
graphics [
x -16275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 441
label "441"
graphics [
x 24325.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 442
label "442"
graphics [
x -47600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 443
label "443"
graphics [
x 13650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 444
label "444"
graphics [
x 23625.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 445
label "445"
graphics [
x -4550.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 446
label "446"
graphics [
x -12250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 447
label "447"
graphics [
x 14000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 448
label "448"
graphics [
x -22400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 449
label "449"
graphics [
x 2100.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 450
label "450"
graphics [
x 10675.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 451
label "451"
graphics [
x 3150.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 452
label "452"
graphics [
x -49175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 453
label "453"
graphics [
x 17850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 454
label "454"
graphics [
x -17850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 455
label "455"
graphics [
x 26425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 456
label "456"
graphics [
x 13825.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 457
label "457"
graphics [
x -38850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 458
label "458"
graphics [
x 2450.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 459
label "459"
graphics [
x -7875.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 460
label "460"
graphics [
x -32025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 461
label "461"
graphics [
x -35700.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 462
label "462"
graphics [
x 21875.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 463
label "463"
graphics [
x 25375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 464
label "464"
graphics [
x -39900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 465
label "465"
graphics [
x -33425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 466
label "466"
graphics [
x 10500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 467
label "467"
graphics [
x -50925.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 468
label "468"
graphics [
x -46900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 469
label "469"
graphics [
x -16450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 470
label "470"
graphics [
x 28000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 471
label "471"
graphics [
x 175.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 472
label "472"
graphics [
x -56350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 473
label "473"
graphics [
x -22750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 474
label "474"
graphics [
x -25375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 475
label "475"
graphics [
x 24325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 476
label "476"
graphics [
x -53200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 477
label "477"
graphics [
x -350.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 478
label "478"
graphics [
x -1575.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 479
label "479"
graphics [
x -12775.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 480
label "480"
graphics [
x 4725.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 481
label "481"
graphics [
x -24325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 482
label "482"
graphics [
x 16800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 483
label "483"
graphics [
x -3850.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 484
label "484"
graphics [
x -55475.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 485
label "485"
graphics [
x -10675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 486
label "486"
graphics [
x 9450.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 487
label "487"
graphics [
x -56875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 488
label "488"
graphics [
x -54075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 489
label "489"
graphics [
x 26950.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 490
label "490"
graphics [
x -13300.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 491
label "491"
graphics [
x -41475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 492
label "492"
graphics [
x -6300.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 493
label "493"
graphics [
x -33775.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 494
label "494"
graphics [
x -17325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 495
label "495"
graphics [
x 15750.00000
y -1495.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 496
label "496"
graphics [
x 27475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 497
label "497"
graphics [
x 11025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 498
label "498"
graphics [
x 1400.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 499
label "499"
graphics [
x -10500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 500
label "500"
graphics [
x -33075.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 501
label "501"
graphics [
x -31675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 502
label "502"
graphics [
x 8050.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 503
label "503"
graphics [
x -53900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 504
label "504"
graphics [
x 5075.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 505
label "505"
graphics [
x -36400.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 506
label "506"
graphics [
x 18375.00000
y -1560.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 507
label "507"
graphics [
x -47950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 508
label "508"
graphics [
x 14350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 509
label "509"
graphics [
x -27300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 510
label "510"
graphics [
x -6125.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 511
label "511"
graphics [
x 20825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 512
label "512"
graphics [
x -25200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 513
label "513"
graphics [
x -8225.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 514
label "514"
graphics [
x -55125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 515
label "515"
graphics [
x 25550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 516
label "516"
graphics [
x -6475.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 517
label "517"
graphics [
x -49525.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 518
label "518"
graphics [
x -25375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 519
label "519"
graphics [
x -16625.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 520
label "520"
graphics [
x -54425.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 521
label "521"
graphics [
x 21875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 522
label "522"
graphics [
x -12775.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 523
label "523"
graphics [
x 15400.00000
y -1425.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 524
label "524"
graphics [
x -36575.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 525
label "525"
graphics [
x -24850.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 526
label "526"
graphics [
x -4375.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 527
label "527"
graphics [
x -29050.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 528
label "528"
graphics [
x -43225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 529
label "529"
graphics [
x -38675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 530
label "530"
graphics [
x -50925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 531
label "531"
graphics [
x -45850.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 532
label "532"
graphics [
x -17675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 533
label "533"
graphics [
x -51625.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 534
label "534"
graphics [
x -37975.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 535
label "535"
graphics [
x -5775.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 536
label "536"
graphics [
x -50050.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 537
label "537"
graphics [
x 27650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 538
label "538"
graphics [
x 18900.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 539
label "539"
graphics [
x 5075.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 540
label "540"
graphics [
x -26600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 541
label "541"
graphics [
x -18725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 542
label "542"
graphics [
x 18375.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 543
label "543"
graphics [
x 13825.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 544
label "544"
graphics [
x 9800.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 545
label "545"
graphics [
x 1925.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 546
label "546"
graphics [
x 10150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 547
label "547"
graphics [
x -42350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 548
label "548"
graphics [
x 19425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 549
label "549"
graphics [
x -57050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 550
label "550"
graphics [
x -21350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 551
label "551"
graphics [
x -2450.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 552
label "552"
graphics [
x 18200.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 553
label "553"
graphics [
x -15400.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 554
label "554"
graphics [
x 4025.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 555
label "555"
graphics [
x -34300.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 556
label "556"
graphics [
x -35175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 557
label "557"
graphics [
x -49000.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 558
label "558"
graphics [
x 27300.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 559
label "559"
graphics [
x -42875.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 560
label "560"
graphics [
x 21000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 561
label "561"
graphics [
x -2275.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 562
label "562"
graphics [
x 4550.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 563
label "563"
graphics [
x -49875.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 564
label "564"
graphics [
x 12775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 565
label "565"
graphics [
x 16625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 566
label "566"
graphics [
x -44450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 567
label "567"
graphics [
x -14700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 568
label "568"
graphics [
x -1225.000000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 569
label "569"
graphics [
x -34125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 570
label "570"
graphics [
x 21350.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 571
label "571"
graphics [
x -22225.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 572
label "572"
graphics [
x 19950.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 573
label "573"
graphics [
x -13125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 574
label "574"
graphics [
x -50225.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 575
label "575"
graphics [
x 20125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 576
label "576"
graphics [
x -35525.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 577
label "577"
graphics [
x -36400.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 578
label "578"
graphics [
x -41825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 579
label "579"
graphics [
x -48125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 580
label "580"
graphics [
x 15050.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 581
label "581"
graphics [
x -12775.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 582
label "582"
graphics [
x 18200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 583
label "583"
graphics [
x 21525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 584
label "584"
graphics [
x 26950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 585
label "585"
graphics [
x -19600.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 586
label "586"
graphics [
x -40775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 587
label "587"
graphics [
x 14525.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 588
label "588"
graphics [
x -36925.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 589
label "589"
graphics [
x 23100.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 590
label "590"
graphics [
x -5600.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 591
label "591"
graphics [
x 11375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 592
label "592"
graphics [
x 23275.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 593
label "593"
graphics [
x -49700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 594
label "594"
graphics [
x -14525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 595
label "595"
graphics [
x 11200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 596
label "596"
graphics [
x 0.000000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 597
label "597"
graphics [
x 13825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 598
label "598"
graphics [
x -26075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 599
label "599"
graphics [
x -30275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 600
label "600"
graphics [
x 15400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 601
label "601"
graphics [
x -30625.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 602
label "602"
graphics [
x 14175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 603
label "603"
graphics [
x 24850.00000
y -1490.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 604
label "604"
graphics [
x -24150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 605
label "605"
graphics [
x 700.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 606
label "606"
graphics [
x 28350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 607
label "607"
graphics [
x -1750.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 608
label "608"
graphics [
x -42175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 609
label "609"
graphics [
x 9800.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 610
label "610"
graphics [
x -32550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 611
label "611"
graphics [
x -41125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 612
label "612"
graphics [
x -16100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 613
label "613"
graphics [
x -22225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 614
label "614"
graphics [
x -32025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 615
label "615"
graphics [
x -51100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 616
label "616"
graphics [
x 6300.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 617
label "617"
graphics [
x 22400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 618
label "618"
graphics [
x -1225.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 619
label "619"
graphics [
x -40075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 620
label "620"
graphics [
x -37100.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 621
label "621"
graphics [
x -48300.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 622
label "622"
graphics [
x 9800.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 623
label "623"
graphics [
x -18550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 624
label "624"
graphics [
x -6300.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 625
label "625"
graphics [
x -43575.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 626
label "626"
graphics [
x 15925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 627
label "627"
graphics [
x -13475.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 628
label "628"
graphics [
x -43925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 629
label "629"
graphics [
x -52325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 630
label "630"
graphics [
x -48475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 631
label "631"
graphics [
x -26425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 632
label "632"
graphics [
x -35700.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 633
label "633"
graphics [
x -23450.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 634
label "634"
graphics [
x 4375.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 635
label "635"
graphics [
x -57575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 636
label "636"
graphics [
x -22050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 637
label "637"
graphics [
x -51450.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 638
label "638"
graphics [
x -5075.000000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 639
label "639"
graphics [
x -29925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 640
label "640"
graphics [
x -39200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 641
label "641"
graphics [
x -29225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 642
label "642"
graphics [
x -42700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 643
label "643"
graphics [
x -52500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 644
label "644"
graphics [
x 1750.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 645
label "645"
graphics [
x -24675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 646
label "646"
graphics [
x 1925.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 647
label "647"
graphics [
x -9450.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 648
label "648"
graphics [
x -28875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 649
label "649"
graphics [
x 21700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 650
label "650"
graphics [
x -50400.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 651
label "651"
graphics [
x 20475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 652
label "652"
graphics [
x -2100.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 653
label "653"
graphics [
x -20650.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 654
label "654"
graphics [
x 350.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 655
label "655"
graphics [
x -45675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 656
label "656"
graphics [
x 5425.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 657
label "657"
graphics [
x -49000.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 658
label "658"
graphics [
x -6650.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 659
label "659"
graphics [
x -175.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 660
label "660"
graphics [
x -23975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 661
label "661"
graphics [
x 5250.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 662
label "662"
graphics [
x -51450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 663
label "663"
graphics [
x -17500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 664
label "664"
graphics [
x -1925.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 665
label "665"
graphics [
x -35700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 666
label "666"
graphics [
x 2800.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 667
label "667"
graphics [
x 5425.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 668
label "668"
graphics [
x -25900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 669
label "669"
graphics [
x -12425.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 670
label "670"
graphics [
x 28175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 671
label "671"
graphics [
x 9625.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 672
label "672"
graphics [
x -33600.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 673
label "673"
graphics [
x -20125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 674
label "674"
graphics [
x -50050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 675
label "675"
graphics [
x 875.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 676
label "676"
graphics [
x 11900.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 677
label "677"
graphics [
x 5950.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 678
label "678"
graphics [
x -46550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 679
label "679"
graphics [
x 14525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 680
label "680"
graphics [
x 19600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 681
label "681"
graphics [
x 22575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 682
label "682"
graphics [
x -4025.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 683
label "683"
graphics [
x 20300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 684
label "684"
graphics [
x -26950.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 685
label "685"
graphics [
x -43050.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 686
label "686"
graphics [
x 10325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 687
label "687"
graphics [
x -34475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 688
label "688"
graphics [
x 25725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 689
label "689"
graphics [
x -34300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 690
label "690"
graphics [
x -6825.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 691
label "691"
graphics [
x 25200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 692
label "692"
graphics [
x -55475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 693
label "693"
graphics [
x -46025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 694
label "694"
graphics [
x -49000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 695
label "695"
graphics [
x -4200.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 696
label "696"
graphics [
x -51800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 697
label "697"
graphics [
x -49350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 698
label "698"
graphics [
x 8575.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 699
label "699"
graphics [
x -30625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 700
label "700"
graphics [
x -16625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 701
label "701"
graphics [
x 1575.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 702
label "702"
graphics [
x 1050.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 703
label "703"
graphics [
x 0.000000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 704
label "704"
graphics [
x -43050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 705
label "705"
graphics [
x -7700.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 706
label "706"
graphics [
x -47425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 707
label "707"
graphics [
x -40600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 708
label "708"
graphics [
x -14875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 709
label "709"
graphics [
x 15225.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 710
label "710"
graphics [
x 9100.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 711
label "711"
graphics [
x -7875.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 712
label "712"
graphics [
x -8925.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 713
label "713"
graphics [
x -2275.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 714
label "714"
graphics [
x -26950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 715
label "715"
graphics [
x 27300.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 716
label "716"
graphics [
x 11550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 717
label "717"
graphics [
x 18025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 718
label "718"
graphics [
x 175.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 719
label "719"
graphics [
x 5600.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 720
label "720"
graphics [
x 18375.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 721
label "721"
graphics [
x 22750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 722
label "722"
graphics [
x -36225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 723
label "723"
graphics [
x -37975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 724
label "724"
graphics [
x -44800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 725
label "725"
graphics [
x -56000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 726
label "726"
graphics [
x 6825.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 727
label "727"
graphics [
x 21350.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 728
label "728"
graphics [
x -16800.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 729
label "729"
graphics [
x -48300.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 730
label "730"
graphics [
x -21525.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 731
label "731"
graphics [
x 14875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 732
label "732"
graphics [
x -55300.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 733
label "733"
graphics [
x -54425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 734
label "734"
graphics [
x 2275.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 735
label "735"
graphics [
x -51625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 736
label "736"
graphics [
x -34650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 737
label "737"
graphics [
x -12075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 738
label "738"
graphics [
x -33950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 739
label "739"
graphics [
x -16975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 740
label "740"
graphics [
x -32900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 741
label "741"
graphics [
x -31850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 742
label "742"
graphics [
x 23625.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 743
label "743"
graphics [
x -37100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 744
label "744"
graphics [
x -12950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 745
label "745"
graphics [
x 18900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 746
label "746"
graphics [
x -14175.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 747
label "747"
graphics [
x -31150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 748
label "748"
graphics [
x -6125.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 749
label "749"
graphics [
x 15225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 750
label "750"
graphics [
x -44625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 751
label "751"
graphics [
x -19775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 752
label "752"
graphics [
x -700.0000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 753
label "753"
graphics [
x -47775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 754
label "754"
graphics [
x -54600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 755
label "755"
graphics [
x -11900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 756
label "756"
graphics [
x -54950.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 757
label "757"
graphics [
x -49525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 758
label "758"
graphics [
x -42175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 759
label "759"
graphics [
x -51975.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 760
label "760"
graphics [
x -35350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 761
label "761"
graphics [
x 19075.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 762
label "762"
graphics [
x -2800.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 763
label "763"
graphics [
x -15050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 764
label "764"
graphics [
x -23625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 765
label "765"
graphics [
x -1750.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 766
label "766"
graphics [
x -42525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 767
label "767"
graphics [
x -39025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 768
label "768"
graphics [
x -9275.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 769
label "769"
graphics [
x 24850.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 770
label "770"
graphics [
x 7350.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 771
label "771"
graphics [
x -44100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 772
label "772"
graphics [
x -31500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 773
label "773"
graphics [
x 18375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 774
label "774"
graphics [
x -48825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 775
label "775"
graphics [
x -4900.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 776
label "776"
graphics [
x -15400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 777
label "777"
graphics [
x 1225.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 778
label "778"
graphics [
x 11725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 779
label "779"
graphics [
x -28000.00000
y -1420.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 780
label "780"
graphics [
x -18025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 781
label "781"
graphics [
x 19250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 782
label "782"
graphics [
x 2625.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 783
label "783"
graphics [
x -11025.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 784
label "784"
graphics [
x -57400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 785
label "785"
graphics [
x -13475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 786
label "786"
graphics [
x -14350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 787
label "787"
graphics [
x -525.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 788
label "788"
graphics [
x -55825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 789
label "789"
graphics [
x 19775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 790
label "790"
graphics [
x -2450.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 791
label "791"
graphics [
x -700.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 792
label "792"
graphics [
x -43575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 793
label "793"
graphics [
x -11025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 794
label "794"
graphics [
x -52675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 795
label "795"
graphics [
x -1050.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 796
label "796"
graphics [
x -44975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 797
label "797"
graphics [
x -33250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 798
label "798"
graphics [
x -3500.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 799
label "799"
graphics [
x 16450.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 800
label "800"
graphics [
x -21175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 801
label "801"
graphics [
x -28700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 802
label "802"
graphics [
x -5075.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 803
label "803"
graphics [
x 22925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 804
label "804"
graphics [
x 25900.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 805
label "805"
graphics [
x 12950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 806
label "806"
graphics [
x -21000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 807
label "807"
graphics [
x 350.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 808
label "808"
graphics [
x -8575.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 809
label "809"
graphics [
x -875.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 810
label "810"
graphics [
x 4200.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 811
label "811"
graphics [
x -53550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 812
label "812"
graphics [
x 23975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 813
label "813"
graphics [
x -36400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 814
label "814"
graphics [
x -32725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 815
label "815"
graphics [
x -23800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 816
label "816"
graphics [
x -46200.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 817
label "817"
graphics [
x -45150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 818
label "818"
graphics [
x -18375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 819
label "819"
graphics [
x -21700.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 820
label "820"
graphics [
x -24850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 821
label "821"
graphics [
x 4900.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 822
label "822"
graphics [
x 24675.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 823
label "823"
graphics [
x -19075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 824
label "824"
graphics [
x -10150.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 825
label "825"
graphics [
x -1225.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 826
label "826"
graphics [
x -1400.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 827
label "827"
graphics [
x 19075.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 828
label "828"
graphics [
x -42000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 829
label "829"
graphics [
x -4025.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 830
label "830"
graphics [
x -53375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 831
label "831"
graphics [
x -40425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 832
label "832"
graphics [
x -29575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 833
label "833"
graphics [
x 12425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 834
label "834"
graphics [
x -25725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 835
label "835"
graphics [
x 24675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 836
label "836"
graphics [
x -35525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 837
label "837"
graphics [
x 7700.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 838
label "838"
graphics [
x 11900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 839
label "839"
graphics [
x -1575.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 840
label "840"
graphics [
x -45500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 841
label "841"
graphics [
x -10325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 842
label "842"
graphics [
x -20650.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 843
label "843"
graphics [
x -25200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 844
label "844"
graphics [
x -49175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 845
label "845"
graphics [
x -26250.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 846
label "846"
graphics [
x -53025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 847
label "847"
graphics [
x -40950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 848
label "848"
graphics [
x 21175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 849
label "849"
graphics [
x -39375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 850
label "850"
graphics [
x 525.0000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 851
label "851"
graphics [
x -39025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 852
label "852"
graphics [
x 4375.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 853
label "853"
graphics [
x -4725.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 854
label "854"
graphics [
x -4725.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 855
label "855"
graphics [
x -12775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 856
label "856"
graphics [
x 11375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 857
label "857"
graphics [
x -15575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 858
label "858"
graphics [
x -50400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 859
label "859"
graphics [
x -35000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 860
label "860"
graphics [
x -21525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 861
label "861"
graphics [
x -33075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 862
label "862"
graphics [
x 18550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 863
label "863"
graphics [
x 23100.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 864
label "864"
graphics [
x -11550.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 865
label "865"
graphics [
x -50225.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 866
label "866"
graphics [
x -32375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 867
label "867"
graphics [
x 10675.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 868
label "868"
graphics [
x -12425.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 869
label "869"
graphics [
x 25375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 870
label "870"
graphics [
x 8400.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 871
label "871"
graphics [
x 26775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 872
label "872"
graphics [
x -55300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 873
label "873"
graphics [
x 21350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 874
label "874"
graphics [
x 1400.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 875
label "875"
graphics [
x 13475.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 876
label "876"
graphics [
x -28350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 877
label "877"
graphics [
x -19600.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 878
label "878"
graphics [
x -46375.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 879
label "879"
graphics [
x -44275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 880
label "880"
graphics [
x 22225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 881
label "881"
graphics [
x 1750.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 882
label "882"
graphics [
x -23275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 883
label "883"
graphics [
x 24325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 884
label "884"
graphics [
x -2975.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 885
label "885"
graphics [
x -16800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 886
label "886"
graphics [
x -33600.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 887
label "887"
graphics [
x -13650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 888
label "888"
graphics [
x 16275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 889
label "889"
graphics [
x -34825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 890
label "890"
graphics [
x -18200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 891
label "891"
graphics [
x 3325.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 892
label "892"
graphics [
x -7350.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 893
label "893"
graphics [
x 6475.000000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 894
label "894"
graphics [
x 15750.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 895
label "895"
graphics [
x -45850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 896
label "896"
graphics [
x 23275.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 897
label "897"
graphics [
x 19950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 898
label "898"
graphics [
x -41300.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 899
label "899"
graphics [
x -42875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 900
label "900"
graphics [
x -52325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 901
label "901"
graphics [
x -20650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 902
label "902"
graphics [
x -39200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 903
label "903"
graphics [
x -41650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 904
label "904"
graphics [
x 4025.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 905
label "905"
graphics [
x -28525.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 906
label "906"
graphics [
x -42350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 907
label "907"
graphics [
x 27300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 908
label "908"
graphics [
x -43400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 909
label "909"
graphics [
x -19600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 910
label "910"
graphics [
x -29400.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 911
label "911"
graphics [
x -15925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 912
label "912"
graphics [
x -23450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 913
label "913"
graphics [
x -12600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 914
label "914"
graphics [
x 18025.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 915
label "915"
graphics [
x -54950.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 916
label "916"
graphics [
x -13825.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 917
label "917"
graphics [
x 5950.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 918
label "918"
graphics [
x -6650.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 919
label "919"
graphics [
x 10850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 920
label "920"
graphics [
x -17325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 921
label "921"
graphics [
x -53725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 922
label "922"
graphics [
x 23450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 923
label "923"
graphics [
x -37800.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 924
label "924"
graphics [
x -10850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 925
label "925"
graphics [
x -30800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 926
label "926"
graphics [
x 8225.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 927
label "927"
graphics [
x 24850.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 928
label "928"
graphics [
x -56175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 929
label "929"
graphics [
x 24150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 930
label "930"
graphics [
x -28175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 931
label "931"
graphics [
x -28175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 932
label "932"
graphics [
x -35875.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 933
label "933"
graphics [
x -28000.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 934
label "934"
graphics [
x -36925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 935
label "935"
graphics [
x -51975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 936
label "936"
graphics [
x 8750.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 937
label "937"
graphics [
x -54950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 938
label "938"
graphics [
x 21175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 939
label "939"
graphics [
x 14350.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 940
label "940"
graphics [
x -21700.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 941
label "941"
graphics [
x -36575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 942
label "942"
graphics [
x -19950.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 943
label "943"
graphics [
x -19250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 944
label "944"
graphics [
x -8050.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 945
label "945"
graphics [
x -35875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 946
label "946"
graphics [
x -3850.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 947
label "947"
graphics [
x -13300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 948
label "948"
graphics [
x -2625.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 949
label "949"
graphics [
x 3500.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 950
label "950"
graphics [
x 16975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 951
label "951"
graphics [
x -33600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 952
label "952"
graphics [
x 15050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 953
label "953"
graphics [
x 25900.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 954
label "954"
graphics [
x -5075.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 955
label "955"
graphics [
x 12600.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 956
label "956"
graphics [
x 6475.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 957
label "957"
graphics [
x -10150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 958
label "958"
graphics [
x 15575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 959
label "959"
graphics [
x -17150.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 960
label "960"
graphics [
x -24500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 961
label "961"
graphics [
x -46725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 962
label "962"
graphics [
x 23625.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 963
label "963"
graphics [
x 19075.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 964
label "964"
graphics [
x -41300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 965
label "965"
graphics [
x 16450.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 966
label "966"
graphics [
x -38325.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 967
label "967"
graphics [
x -26250.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 968
label "968"
graphics [
x -21875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 969
label "969"
graphics [
x -14175.00000
y -1350.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 970
label "970"
graphics [
x -5950.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 971
label "971"
graphics [
x -1575.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 972
label "972"
graphics [
x -55650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 973
label "973"
graphics [
x -7525.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 974
label "974"
graphics [
x -30975.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 975
label "975"
graphics [
x -20300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 976
label "976"
graphics [
x -7175.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 977
label "977"
graphics [
x -22925.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 978
label "978"
graphics [
x 20650.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 979
label "979"
graphics [
x -46200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 980
label "980"
graphics [
x -48300.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 981
label "981"
graphics [
x -6475.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 982
label "982"
graphics [
x -11200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 983
label "983"
graphics [
x -3325.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 984
label "984"
graphics [
x 5775.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 985
label "985"
graphics [
x -53200.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 986
label "986"
graphics [
x -33775.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 987
label "987"
graphics [
x -1225.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 988
label "988"
graphics [
x -27125.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 989
label "989"
graphics [
x 18725.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 990
label "990"
graphics [
x -50225.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 991
label "991"
graphics [
x -49875.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 992
label "992"
graphics [
x -3675.000000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 993
label "993"
graphics [
x -38325.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 994
label "994"
graphics [
x -14175.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 995
label "995"
graphics [
x -22575.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 996
label "996"
graphics [
x -29050.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 997
label "997"
graphics [
x -37800.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 998
label "998"
graphics [
x -38500.00000
y -1280.000000
w 40.00000000
h 30.00000000
fill ""
line ""
pattern "1"
stipple 1
lineWidth 1.000000000
type "rectangle"
width 1.0
]
]
node [
id 999
label "999"
graphics [
x 13125.00000
y -1280.000000
w 40.00000000
h 30.00000000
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11225.00000 y -2354.999000 ]
point [ x 11225.00000 y -2335.000000 ]
point [ x 27125.00000 y -2335.000000 ]
point [ x 27125.00000 y -1955.000000 ]
point [ x 27125.00000 y -1955.000000 ]
point [ x 27125.00000 y -1935.001000 ]
point [ x 27125.00000 y -1920.000000 ]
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11200.00000 y -2354.999000 ]
point [ x 11200.00000 y -2335.000000 ]
point [ x 11200.00000 y -2335.000000 ]
point [ x 11200.00000 y -1880.000000 ]
point [ x 11200.00000 y -1880.000000 ]
point [ x 11200.00000 y -1860.001000 ]
point [ x 11200.00000 y -1845.000000 ]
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11185.00000 y -2354.999000 ]
point [ x 11185.00000 y -2325.000000 ]
point [ x -36050.00000 y -2325.000000 ]
point [ x -36050.00000 y -2325.000000 ]
point [ x -36050.00000 y -2325.000000 ]
point [ x -36050.00000 y -2305.001000 ]
point [ x -36050.00000 y -2290.000000 ]
]
]
]
edge [
source 2
target 4
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -1845.000000 ]
point [ x 11205.00000 y -1829.999000 ]
point [ x 11205.00000 y -1810.000000 ]
point [ x 12950.00000 y -1810.000000 ]
point [ x 12950.00000 y -1600.000000 ]
point [ x 12950.00000 y -1600.000000 ]
point [ x 12950.00000 y -1580.001000 ]
point [ x 12950.00000 y -1565.000000 ]
]
]
]
edge [
source 3
target 5
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36070.00000 y -2274.999000 ]
point [ x -36070.00000 y -2255.000000 ]
point [ x -43050.00000 y -2255.000000 ]
point [ x -43050.00000 y -1735.000000 ]
point [ x -43050.00000 y -1735.000000 ]
point [ x -43050.00000 y -1715.001000 ]
point [ x -43050.00000 y -1700.000000 ]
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11180.00000 y -2354.999000 ]
point [ x 11180.00000 y -2330.000000 ]
point [ x -53550.00000 y -2330.000000 ]
point [ x -53550.00000 y -1890.000000 ]
point [ x -53550.00000 y -1890.000000 ]
point [ x -53550.00000 y -1870.001000 ]
point [ x -53550.00000 y -1855.000000 ]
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11190.00000 y -2354.999000 ]
point [ x 11190.00000 y -2320.000000 ]
point [ x -2625.000000 y -2320.000000 ]
point [ x -2625.000000 y -1955.000000 ]
point [ x -2625.000000 y -1955.000000 ]
point [ x -2625.000000 y -1935.001000 ]
point [ x -2625.000000 y -1920.000000 ]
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
point [ x -36050.00000 y -2290.000000 ]
point [ x -36065.00000 y -2274.999000 ]
point [ x -36065.00000 y -2250.000000 ]
point [ x -38500.00000 y -2250.000000 ]
point [ x -38500.00000 y -1745.000000 ]
point [ x -38500.00000 y -1745.000000 ]
point [ x -38500.00000 y -1725.001000 ]
point [ x -38500.00000 y -1710.000000 ]
]
]
]
edge [
source 7
target 9
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2640.000000 y -1904.999000 ]
point [ x -2640.000000 y -1885.000000 ]
point [ x -4900.000000 y -1885.000000 ]
point [ x -4900.000000 y -1740.000000 ]
point [ x -4900.000000 y -1740.000000 ]
point [ x -4900.000000 y -1720.001000 ]
point [ x -4900.000000 y -1705.000000 ]
]
]
]
edge [
source 3
target 10
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36030.00000 y -2274.999000 ]
point [ x -36030.00000 y -2255.000000 ]
point [ x -9625.000000 y -2255.000000 ]
point [ x -9625.000000 y -2255.000000 ]
point [ x -9625.000000 y -2255.000000 ]
point [ x -9625.000000 y -2235.001000 ]
point [ x -9625.000000 y -2220.000000 ]
]
]
]
edge [
source 7
target 11
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2610.000000 y -1904.999000 ]
point [ x -2610.000000 y -1885.000000 ]
point [ x 5075.000000 y -1885.000000 ]
point [ x 5075.000000 y -1885.000000 ]
point [ x 5075.000000 y -1885.000000 ]
point [ x 5075.000000 y -1865.001000 ]
point [ x 5075.000000 y -1850.000000 ]
]
]
]
edge [
source 6
target 12
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1855.000000 ]
point [ x -53550.00000 y -1839.999000 ]
point [ x -53550.00000 y -1820.000000 ]
point [ x -53550.00000 y -1820.000000 ]
point [ x -53550.00000 y -1815.000000 ]
point [ x -53550.00000 y -1815.000000 ]
point [ x -53550.00000 y -1795.001000 ]
point [ x -53550.00000 y -1780.000000 ]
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
point [ x -36050.00000 y -2290.000000 ]
point [ x -36060.00000 y -2274.999000 ]
point [ x -36060.00000 y -2245.000000 ]
point [ x -37800.00000 y -2245.000000 ]
point [ x -37800.00000 y -1525.000000 ]
point [ x -37800.00000 y -1525.000000 ]
point [ x -37800.00000 y -1505.001000 ]
point [ x -37800.00000 y -1490.000000 ]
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
point [ x -37800.00000 y -1490.000000 ]
point [ x -37800.00000 y -1474.999000 ]
point [ x -37800.00000 y -1455.000000 ]
point [ x -37800.00000 y -1455.000000 ]
point [ x -37800.00000 y -1455.000000 ]
point [ x -37800.00000 y -1455.000000 ]
point [ x -37800.00000 y -1435.001000 ]
point [ x -37800.00000 y -1420.000000 ]
]
]
]
edge [
source 10
target 15
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9640.000000 y -2204.999000 ]
point [ x -9640.000000 y -2185.000000 ]
point [ x -25550.00000 y -2185.000000 ]
point [ x -25550.00000 y -1950.000000 ]
point [ x -25550.00000 y -1950.000000 ]
point [ x -25550.00000 y -1930.001000 ]
point [ x -25550.00000 y -1915.000000 ]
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
point [ x -25550.00000 y -1915.000000 ]
point [ x -25560.00000 y -1899.999000 ]
point [ x -25560.00000 y -1880.000000 ]
point [ x -30450.00000 y -1880.000000 ]
point [ x -30450.00000 y -1880.000000 ]
point [ x -30450.00000 y -1880.000000 ]
point [ x -30450.00000 y -1860.001000 ]
point [ x -30450.00000 y -1845.000000 ]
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
point [ x -53550.00000 y -1780.000000 ]
point [ x -53565.00000 y -1764.999000 ]
point [ x -53565.00000 y -1745.000000 ]
point [ x -55650.00000 y -1745.000000 ]
point [ x -55650.00000 y -1455.000000 ]
point [ x -55650.00000 y -1455.000000 ]
point [ x -55650.00000 y -1435.001000 ]
point [ x -55650.00000 y -1420.000000 ]
]
]
]
edge [
source 11
target 18
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5075.000000 y -1834.999000 ]
point [ x 5075.000000 y -1815.000000 ]
point [ x 5075.000000 y -1815.000000 ]
point [ x 5075.000000 y -1805.000000 ]
point [ x 5075.000000 y -1805.000000 ]
point [ x 5075.000000 y -1785.001000 ]
point [ x 5075.000000 y -1770.000000 ]
]
]
]
edge [
source 10
target 19
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9625.000000 y -2204.999000 ]
point [ x -9625.000000 y -2185.000000 ]
point [ x -9625.000000 y -2185.000000 ]
point [ x -9625.000000 y -2175.000000 ]
point [ x -9625.000000 y -2175.000000 ]
point [ x -9625.000000 y -2155.001000 ]
point [ x -9625.000000 y -2140.000000 ]
]
]
]
edge [
source 12
target 20
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1780.000000 ]
point [ x -53535.00000 y -1764.999000 ]
point [ x -53535.00000 y -1745.000000 ]
point [ x -47075.00000 y -1745.000000 ]
point [ x -47075.00000 y -1745.000000 ]
point [ x -47075.00000 y -1745.000000 ]
point [ x -47075.00000 y -1725.001000 ]
point [ x -47075.00000 y -1710.000000 ]
]
]
]
edge [
source 19
target 21
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2140.000000 ]
point [ x -9625.000000 y -2124.999000 ]
point [ x -9625.000000 y -2105.000000 ]
point [ x -9625.000000 y -2105.000000 ]
point [ x -9625.000000 y -2105.000000 ]
point [ x -9625.000000 y -2105.000000 ]
point [ x -9625.000000 y -2085.001000 ]
point [ x -9625.000000 y -2070.000000 ]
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
point [ x -47075.00000 y -1710.000000 ]
point [ x -47085.00000 y -1694.999000 ]
point [ x -47085.00000 y -1675.000000 ]
point [ x -49700.00000 y -1675.000000 ]
point [ x -49700.00000 y -1675.000000 ]
point [ x -49700.00000 y -1675.000000 ]
point [ x -49700.00000 y -1655.001000 ]
point [ x -49700.00000 y -1640.000000 ]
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
point [ x -53550.00000 y -1780.000000 ]
point [ x -53560.00000 y -1764.999000 ]
point [ x -53560.00000 y -1740.000000 ]
point [ x -54775.00000 y -1740.000000 ]
point [ x -54775.00000 y -1600.000000 ]
point [ x -54775.00000 y -1600.000000 ]
point [ x -54775.00000 y -1580.001000 ]
point [ x -54775.00000 y -1565.000000 ]
]
]
]
edge [
source 15
target 24
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1915.000000 ]
point [ x -25555.00000 y -1899.999000 ]
point [ x -25555.00000 y -1875.000000 ]
point [ x -26250.00000 y -1875.000000 ]
point [ x -26250.00000 y -1750.000000 ]
point [ x -26250.00000 y -1750.000000 ]
point [ x -26250.00000 y -1730.001000 ]
point [ x -26250.00000 y -1715.000000 ]
]
]
]
edge [
source 9
target 25
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -1705.000000 ]
point [ x -4905.000000 y -1689.999000 ]
point [ x -4905.000000 y -1670.000000 ]
point [ x -5775.000000 y -1670.000000 ]
point [ x -5775.000000 y -1670.000000 ]
point [ x -5775.000000 y -1670.000000 ]
point [ x -5775.000000 y -1650.001000 ]
point [ x -5775.000000 y -1635.000000 ]
]
]
]
edge [
source 18
target 26
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1770.000000 ]
point [ x 5070.000000 y -1754.999000 ]
point [ x 5070.000000 y -1735.000000 ]
point [ x 2450.000000 y -1735.000000 ]
point [ x 2450.000000 y -1595.000000 ]
point [ x 2450.000000 y -1595.000000 ]
point [ x 2450.000000 y -1575.001000 ]
point [ x 2450.000000 y -1560.000000 ]
]
]
]
edge [
source 1
target 27
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27140.00000 y -1904.999000 ]
point [ x 27140.00000 y -1885.000000 ]
point [ x 28350.00000 y -1885.000000 ]
point [ x 28350.00000 y -1525.000000 ]
point [ x 28350.00000 y -1525.000000 ]
point [ x 28350.00000 y -1505.001000 ]
point [ x 28350.00000 y -1490.000000 ]
]
]
]
edge [
source 5
target 28
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1700.000000 ]
point [ x -43055.00000 y -1684.999000 ]
point [ x -43055.00000 y -1665.000000 ]
point [ x -43575.00000 y -1665.000000 ]
point [ x -43575.00000 y -1665.000000 ]
point [ x -43575.00000 y -1665.000000 ]
point [ x -43575.00000 y -1645.001000 ]
point [ x -43575.00000 y -1630.000000 ]
]
]
]
edge [
source 1
target 29
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27125.00000 y -1904.999000 ]
point [ x 27125.00000 y -1885.000000 ]
point [ x 27125.00000 y -1885.000000 ]
point [ x 27125.00000 y -1455.000000 ]
point [ x 27125.00000 y -1455.000000 ]
point [ x 27125.00000 y -1435.001000 ]
point [ x 27125.00000 y -1420.000000 ]
]
]
]
edge [
source 28
target 30
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43575.00000 y -1630.000000 ]
point [ x -43580.00000 y -1614.999000 ]
point [ x -43580.00000 y -1595.000000 ]
point [ x -44625.00000 y -1595.000000 ]
point [ x -44625.00000 y -1595.000000 ]
point [ x -44625.00000 y -1595.000000 ]
point [ x -44625.00000 y -1575.001000 ]
point [ x -44625.00000 y -1560.000000 ]
]
]
]
edge [
source 10
target 31
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9635.000000 y -2204.999000 ]
point [ x -9635.000000 y -2180.000000 ]
point [ x -22050.00000 y -2180.000000 ]
point [ x -22050.00000 y -1740.000000 ]
point [ x -22050.00000 y -1740.000000 ]
point [ x -22050.00000 y -1720.001000 ]
point [ x -22050.00000 y -1705.000000 ]
]
]
]
edge [
source 30
target 32
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44645.00000 y -1544.999000 ]
point [ x -44645.00000 y -1525.000000 ]
point [ x -45850.00000 y -1525.000000 ]
point [ x -45850.00000 y -1525.000000 ]
point [ x -45850.00000 y -1525.000000 ]
point [ x -45850.00000 y -1505.001000 ]
point [ x -45850.00000 y -1490.000000 ]
]
]
]
edge [
source 3
target 33
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36055.00000 y -2274.999000 ]
point [ x -36055.00000 y -2240.000000 ]
point [ x -36400.00000 y -2240.000000 ]
point [ x -36400.00000 y -1665.000000 ]
point [ x -36400.00000 y -1665.000000 ]
point [ x -36400.00000 y -1645.001000 ]
point [ x -36400.00000 y -1630.000000 ]
]
]
]
edge [
source 21
target 34
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2070.000000 ]
point [ x -9635.000000 y -2054.999000 ]
point [ x -9635.000000 y -2035.000000 ]
point [ x -18375.00000 y -2035.000000 ]
point [ x -18375.00000 y -1880.000000 ]
point [ x -18375.00000 y -1880.000000 ]
point [ x -18375.00000 y -1860.001000 ]
point [ x -18375.00000 y -1845.000000 ]
]
]
]
edge [
source 2
target 35
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -1845.000000 ]
point [ x 11195.00000 y -1829.999000 ]
point [ x 11195.00000 y -1810.000000 ]
point [ x 10850.00000 y -1810.000000 ]
point [ x 10850.00000 y -1810.000000 ]
point [ x 10850.00000 y -1810.000000 ]
point [ x 10850.00000 y -1790.001000 ]
point [ x 10850.00000 y -1775.000000 ]
]
]
]
edge [
source 1
target 36
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27120.00000 y -1904.999000 ]
point [ x 27120.00000 y -1875.000000 ]
point [ x 23800.00000 y -1875.000000 ]
point [ x 23800.00000 y -1875.000000 ]
point [ x 23800.00000 y -1875.000000 ]
point [ x 23800.00000 y -1855.001000 ]
point [ x 23800.00000 y -1840.000000 ]
]
]
]
edge [
source 25
target 37
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1635.000000 ]
point [ x -5785.000000 y -1619.999000 ]
point [ x -5785.000000 y -1600.000000 ]
point [ x -7175.000000 y -1600.000000 ]
point [ x -7175.000000 y -1595.000000 ]
point [ x -7175.000000 y -1595.000000 ]
point [ x -7175.000000 y -1575.001000 ]
point [ x -7175.000000 y -1560.000000 ]
]
]
]
edge [
source 33
target 38
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1630.000000 ]
point [ x -36405.00000 y -1614.999000 ]
point [ x -36405.00000 y -1595.000000 ]
point [ x -37275.00000 y -1595.000000 ]
point [ x -37275.00000 y -1455.000000 ]
point [ x -37275.00000 y -1455.000000 ]
point [ x -37275.00000 y -1435.001000 ]
point [ x -37275.00000 y -1420.000000 ]
]
]
]
edge [
source 4
target 39
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12950.00000 y -1565.000000 ]
point [ x 12940.00000 y -1549.999000 ]
point [ x 12940.00000 y -1530.000000 ]
point [ x 12250.00000 y -1530.000000 ]
point [ x 12250.00000 y -1530.000000 ]
point [ x 12250.00000 y -1530.000000 ]
point [ x 12250.00000 y -1510.001000 ]
point [ x 12250.00000 y -1495.000000 ]
]
]
]
edge [
source 8
target 40
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38515.00000 y -1694.999000 ]
point [ x -38515.00000 y -1675.000000 ]
point [ x -41125.00000 y -1675.000000 ]
point [ x -41125.00000 y -1605.000000 ]
point [ x -41125.00000 y -1605.000000 ]
point [ x -41125.00000 y -1585.001000 ]
point [ x -41125.00000 y -1570.000000 ]
]
]
]
edge [
source 21
target 41
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2070.000000 ]
point [ x -9625.000000 y -2054.999000 ]
point [ x -9625.000000 y -2035.000000 ]
point [ x -9625.000000 y -2035.000000 ]
point [ x -9625.000000 y -2030.000000 ]
point [ x -9625.000000 y -2030.000000 ]
point [ x -9625.000000 y -2010.001000 ]
point [ x -9625.000000 y -1995.000000 ]
]
]
]
edge [
source 18
target 42
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1770.000000 ]
point [ x 5075.000000 y -1754.999000 ]
point [ x 5075.000000 y -1735.000000 ]
point [ x 5075.000000 y -1735.000000 ]
point [ x 5075.000000 y -1735.000000 ]
point [ x 5075.000000 y -1735.000000 ]
point [ x 5075.000000 y -1715.001000 ]
point [ x 5075.000000 y -1700.000000 ]
]
]
]
edge [
source 36
target 43
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23805.00000 y -1824.999000 ]
point [ x 23805.00000 y -1795.000000 ]
point [ x 24850.00000 y -1795.000000 ]
point [ x 24850.00000 y -1735.000000 ]
point [ x 24850.00000 y -1735.000000 ]
point [ x 24850.00000 y -1715.001000 ]
point [ x 24850.00000 y -1700.000000 ]
]
]
]
edge [
source 36
target 44
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23780.00000 y -1824.999000 ]
point [ x 23780.00000 y -1805.000000 ]
point [ x 21000.00000 y -1805.000000 ]
point [ x 21000.00000 y -1805.000000 ]
point [ x 21000.00000 y -1805.000000 ]
point [ x 21000.00000 y -1785.001000 ]
point [ x 21000.00000 y -1770.000000 ]
]
]
]
edge [
source 41
target 45
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9630.000000 y -1979.999000 ]
point [ x -9630.000000 y -1950.000000 ]
point [ x -11725.00000 y -1950.000000 ]
point [ x -11725.00000 y -1950.000000 ]
point [ x -11725.00000 y -1950.000000 ]
point [ x -11725.00000 y -1930.001000 ]
point [ x -11725.00000 y -1915.000000 ]
]
]
]
edge [
source 8
target 46
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38510.00000 y -1694.999000 ]
point [ x -38510.00000 y -1670.000000 ]
point [ x -39550.00000 y -1670.000000 ]
point [ x -39550.00000 y -1665.000000 ]
point [ x -39550.00000 y -1665.000000 ]
point [ x -39550.00000 y -1645.001000 ]
point [ x -39550.00000 y -1630.000000 ]
]
]
]
edge [
source 35
target 47
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1775.000000 ]
point [ x 10840.00000 y -1759.999000 ]
point [ x 10840.00000 y -1740.000000 ]
point [ x 9975.000000 y -1740.000000 ]
point [ x 9975.000000 y -1525.000000 ]
point [ x 9975.000000 y -1525.000000 ]
point [ x 9975.000000 y -1505.001000 ]
point [ x 9975.000000 y -1490.000000 ]
]
]
]
edge [
source 30
target 48
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44640.00000 y -1544.999000 ]
point [ x -44640.00000 y -1520.000000 ]
point [ x -45325.00000 y -1520.000000 ]
point [ x -45325.00000 y -1455.000000 ]
point [ x -45325.00000 y -1455.000000 ]
point [ x -45325.00000 y -1435.001000 ]
point [ x -45325.00000 y -1420.000000 ]
]
]
]
edge [
source 36
target 49
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23785.00000 y -1824.999000 ]
point [ x 23785.00000 y -1800.000000 ]
point [ x 21525.00000 y -1800.000000 ]
point [ x 21525.00000 y -1595.000000 ]
point [ x 21525.00000 y -1595.000000 ]
point [ x 21525.00000 y -1575.001000 ]
point [ x 21525.00000 y -1560.000000 ]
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
point [ x 21000.00000 y -1770.000000 ]
point [ x 20995.00000 y -1754.999000 ]
point [ x 20995.00000 y -1735.000000 ]
point [ x 20475.00000 y -1735.000000 ]
point [ x 20475.00000 y -1735.000000 ]
point [ x 20475.00000 y -1735.000000 ]
point [ x 20475.00000 y -1715.001000 ]
point [ x 20475.00000 y -1700.000000 ]
]
]
]
edge [
source 1
target 51
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27115.00000 y -1904.999000 ]
point [ x 27115.00000 y -1880.000000 ]
point [ x 17675.00000 y -1880.000000 ]
point [ x 17675.00000 y -1455.000000 ]
point [ x 17675.00000 y -1455.000000 ]
point [ x 17675.00000 y -1435.001000 ]
point [ x 17675.00000 y -1420.000000 ]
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
point [ x 5075.000000 y -1700.000000 ]
point [ x 5065.000000 y -1684.999000 ]
point [ x 5065.000000 y -1665.000000 ]
point [ x 3500.000000 y -1665.000000 ]
point [ x 3500.000000 y -1665.000000 ]
point [ x 3500.000000 y -1665.000000 ]
point [ x 3500.000000 y -1645.001000 ]
point [ x 3500.000000 y -1630.000000 ]
]
]
]
edge [
source 45
target 53
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1915.000000 ]
point [ x -11715.00000 y -1899.999000 ]
point [ x -11715.00000 y -1880.000000 ]
point [ x -10325.00000 y -1880.000000 ]
point [ x -10325.00000 y -1880.000000 ]
point [ x -10325.00000 y -1880.000000 ]
point [ x -10325.00000 y -1860.001000 ]
point [ x -10325.00000 y -1845.000000 ]
]
]
]
edge [
source 45
target 54
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1915.000000 ]
point [ x -11735.00000 y -1899.999000 ]
point [ x -11735.00000 y -1880.000000 ]
point [ x -14175.00000 y -1880.000000 ]
point [ x -14175.00000 y -1525.000000 ]
point [ x -14175.00000 y -1525.000000 ]
point [ x -14175.00000 y -1505.001000 ]
point [ x -14175.00000 y -1490.000000 ]
]
]
]
edge [
source 11
target 55
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5060.000000 y -1834.999000 ]
point [ x 5060.000000 y -1815.000000 ]
point [ x 350.0000000 y -1815.000000 ]
point [ x 350.0000000 y -1735.000000 ]
point [ x 350.0000000 y -1735.000000 ]
point [ x 350.0000000 y -1715.001000 ]
point [ x 350.0000000 y -1700.000000 ]
]
]
]
edge [
source 10
target 56
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9630.000000 y -2204.999000 ]
point [ x -9630.000000 y -2175.000000 ]
point [ x -21350.00000 y -2175.000000 ]
point [ x -21350.00000 y -1595.000000 ]
point [ x -21350.00000 y -1595.000000 ]
point [ x -21350.00000 y -1575.001000 ]
point [ x -21350.00000 y -1560.000000 ]
]
]
]
edge [
source 53
target 57
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1845.000000 ]
point [ x -10330.00000 y -1829.999000 ]
point [ x -10330.00000 y -1810.000000 ]
point [ x -11375.00000 y -1810.000000 ]
point [ x -11375.00000 y -1385.000000 ]
point [ x -11375.00000 y -1385.000000 ]
point [ x -11375.00000 y -1365.001000 ]
point [ x -11375.00000 y -1350.000000 ]
]
]
]
edge [
source 55
target 58
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1700.000000 ]
point [ x 345.0000000 y -1684.999000 ]
point [ x 345.0000000 y -1665.000000 ]
point [ x -525.0000000 y -1665.000000 ]
point [ x -525.0000000 y -1665.000000 ]
point [ x -525.0000000 y -1665.000000 ]
point [ x -525.0000000 y -1645.001000 ]
point [ x -525.0000000 y -1630.000000 ]
]
]
]
edge [
source 16
target 59
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1845.000000 ]
point [ x -30455.00000 y -1829.999000 ]
point [ x -30455.00000 y -1810.000000 ]
point [ x -31325.00000 y -1810.000000 ]
point [ x -31325.00000 y -1810.000000 ]
point [ x -31325.00000 y -1810.000000 ]
point [ x -31325.00000 y -1790.001000 ]
point [ x -31325.00000 y -1775.000000 ]
]
]
]
edge [
source 36
target 60
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23790.00000 y -1824.999000 ]
point [ x 23790.00000 y -1795.000000 ]
point [ x 22225.00000 y -1795.000000 ]
point [ x 22225.00000 y -1385.000000 ]
point [ x 22225.00000 y -1385.000000 ]
point [ x 22225.00000 y -1365.001000 ]
point [ x 22225.00000 y -1350.000000 ]
]
]
]
edge [
source 5
target 61
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1700.000000 ]
point [ x -43050.00000 y -1684.999000 ]
point [ x -43050.00000 y -1665.000000 ]
point [ x -43050.00000 y -1665.000000 ]
point [ x -43050.00000 y -1455.000000 ]
point [ x -43050.00000 y -1455.000000 ]
point [ x -43050.00000 y -1435.001000 ]
point [ x -43050.00000 y -1420.000000 ]
]
]
]
edge [
source 20
target 62
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47075.00000 y -1710.000000 ]
point [ x -47080.00000 y -1694.999000 ]
point [ x -47080.00000 y -1670.000000 ]
point [ x -47600.00000 y -1670.000000 ]
point [ x -47600.00000 y -1670.000000 ]
point [ x -47600.00000 y -1670.000000 ]
point [ x -47600.00000 y -1650.001000 ]
point [ x -47600.00000 y -1635.000000 ]
]
]
]
edge [
source 24
target 63
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1715.000000 ]
point [ x -26260.00000 y -1699.999000 ]
point [ x -26260.00000 y -1680.000000 ]
point [ x -27125.00000 y -1680.000000 ]
point [ x -27125.00000 y -1680.000000 ]
point [ x -27125.00000 y -1680.000000 ]
point [ x -27125.00000 y -1660.001000 ]
point [ x -27125.00000 y -1645.000000 ]
]
]
]
edge [
source 38
target 64
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37275.00000 y -1420.000000 ]
point [ x -37275.00000 y -1404.999000 ]
point [ x -37275.00000 y -1385.000000 ]
point [ x -37275.00000 y -1385.000000 ]
point [ x -37275.00000 y -1385.000000 ]
point [ x -37275.00000 y -1385.000000 ]
point [ x -37275.00000 y -1365.001000 ]
point [ x -37275.00000 y -1350.000000 ]
]
]
]
edge [
source 42
target 65
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1700.000000 ]
point [ x 5085.000000 y -1684.999000 ]
point [ x 5085.000000 y -1665.000000 ]
point [ x 5775.000000 y -1665.000000 ]
point [ x 5775.000000 y -1600.000000 ]
point [ x 5775.000000 y -1600.000000 ]
point [ x 5775.000000 y -1580.001000 ]
point [ x 5775.000000 y -1565.000000 ]
]
]
]
edge [
source 43
target 66
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1700.000000 ]
point [ x 24855.00000 y -1684.999000 ]
point [ x 24855.00000 y -1665.000000 ]
point [ x 26075.00000 y -1665.000000 ]
point [ x 26075.00000 y -1665.000000 ]
point [ x 26075.00000 y -1665.000000 ]
point [ x 26075.00000 y -1645.001000 ]
point [ x 26075.00000 y -1630.000000 ]
]
]
]
edge [
source 11
target 67
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5065.000000 y -1834.999000 ]
point [ x 5065.000000 y -1810.000000 ]
point [ x 1050.000000 y -1810.000000 ]
point [ x 1050.000000 y -1455.000000 ]
point [ x 1050.000000 y -1455.000000 ]
point [ x 1050.000000 y -1435.001000 ]
point [ x 1050.000000 y -1420.000000 ]
]
]
]
edge [
source 52
target 68
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3500.000000 y -1630.000000 ]
point [ x 3495.000000 y -1614.999000 ]
point [ x 3495.000000 y -1595.000000 ]
point [ x 2975.000000 y -1595.000000 ]
point [ x 2975.000000 y -1595.000000 ]
point [ x 2975.000000 y -1595.000000 ]
point [ x 2975.000000 y -1575.001000 ]
point [ x 2975.000000 y -1560.000000 ]
]
]
]
edge [
source 31
target 69
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1705.000000 ]
point [ x -22060.00000 y -1689.999000 ]
point [ x -22060.00000 y -1670.000000 ]
point [ x -22575.00000 y -1670.000000 ]
point [ x -22575.00000 y -1670.000000 ]
point [ x -22575.00000 y -1670.000000 ]
point [ x -22575.00000 y -1650.001000 ]
point [ x -22575.00000 y -1635.000000 ]
]
]
]
edge [
source 36
target 70
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23795.00000 y -1824.999000 ]
point [ x 23795.00000 y -1790.000000 ]
point [ x 22575.00000 y -1790.000000 ]
point [ x 22575.00000 y -1455.000000 ]
point [ x 22575.00000 y -1455.000000 ]
point [ x 22575.00000 y -1435.001000 ]
point [ x 22575.00000 y -1420.000000 ]
]
]
]
edge [
source 1
target 71
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27110.00000 y -1904.999000 ]
point [ x 27110.00000 y -1885.000000 ]
point [ x 16975.00000 y -1885.000000 ]
point [ x 16975.00000 y -1595.000000 ]
point [ x 16975.00000 y -1595.000000 ]
point [ x 16975.00000 y -1575.001000 ]
point [ x 16975.00000 y -1560.000000 ]
]
]
]
edge [
source 53
target 72
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1845.000000 ]
point [ x -10325.00000 y -1829.999000 ]
point [ x -10325.00000 y -1810.000000 ]
point [ x -10325.00000 y -1810.000000 ]
point [ x -10325.00000 y -1810.000000 ]
point [ x -10325.00000 y -1810.000000 ]
point [ x -10325.00000 y -1790.001000 ]
point [ x -10325.00000 y -1775.000000 ]
]
]
]
edge [
source 69
target 73
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22575.00000 y -1635.000000 ]
point [ x -22580.00000 y -1619.999000 ]
point [ x -22580.00000 y -1600.000000 ]
point [ x -23450.00000 y -1600.000000 ]
point [ x -23450.00000 y -1600.000000 ]
point [ x -23450.00000 y -1600.000000 ]
point [ x -23450.00000 y -1580.001000 ]
point [ x -23450.00000 y -1565.000000 ]
]
]
]
edge [
source 34
target 74
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18375.00000 y -1845.000000 ]
point [ x -18385.00000 y -1829.999000 ]
point [ x -18385.00000 y -1810.000000 ]
point [ x -18900.00000 y -1810.000000 ]
point [ x -18900.00000 y -1810.000000 ]
point [ x -18900.00000 y -1810.000000 ]
point [ x -18900.00000 y -1790.001000 ]
point [ x -18900.00000 y -1775.000000 ]
]
]
]
edge [
source 63
target 75
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27125.00000 y -1645.000000 ]
point [ x -27130.00000 y -1629.999000 ]
point [ x -27130.00000 y -1610.000000 ]
point [ x -27825.00000 y -1610.000000 ]
point [ x -27825.00000 y -1610.000000 ]
point [ x -27825.00000 y -1610.000000 ]
point [ x -27825.00000 y -1590.001000 ]
point [ x -27825.00000 y -1575.000000 ]
]
]
]
edge [
source 50
target 76
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1700.000000 ]
point [ x 20470.00000 y -1684.999000 ]
point [ x 20470.00000 y -1665.000000 ]
point [ x 18375.00000 y -1665.000000 ]
point [ x 18375.00000 y -1665.000000 ]
point [ x 18375.00000 y -1665.000000 ]
point [ x 18375.00000 y -1645.001000 ]
point [ x 18375.00000 y -1630.000000 ]
]
]
]
edge [
source 46
target 77
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39550.00000 y -1630.000000 ]
point [ x -39555.00000 y -1614.999000 ]
point [ x -39555.00000 y -1595.000000 ]
point [ x -39900.00000 y -1595.000000 ]
point [ x -39900.00000 y -1595.000000 ]
point [ x -39900.00000 y -1595.000000 ]
point [ x -39900.00000 y -1575.001000 ]
point [ x -39900.00000 y -1560.000000 ]
]
]
]
edge [
source 22
target 78
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1640.000000 ]
point [ x -49710.00000 y -1624.999000 ]
point [ x -49710.00000 y -1605.000000 ]
point [ x -51800.00000 y -1605.000000 ]
point [ x -51800.00000 y -1530.000000 ]
point [ x -51800.00000 y -1530.000000 ]
point [ x -51800.00000 y -1510.001000 ]
point [ x -51800.00000 y -1495.000000 ]
]
]
]
edge [
source 24
target 79
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1715.000000 ]
point [ x -26255.00000 y -1699.999000 ]
point [ x -26255.00000 y -1675.000000 ]
point [ x -26600.00000 y -1675.000000 ]
point [ x -26600.00000 y -1595.000000 ]
point [ x -26600.00000 y -1595.000000 ]
point [ x -26600.00000 y -1575.001000 ]
point [ x -26600.00000 y -1560.000000 ]
]
]
]
edge [
source 30
target 80
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44635.00000 y -1544.999000 ]
point [ x -44635.00000 y -1515.000000 ]
point [ x -44975.00000 y -1515.000000 ]
point [ x -44975.00000 y -1385.000000 ]
point [ x -44975.00000 y -1385.000000 ]
point [ x -44975.00000 y -1365.001000 ]
point [ x -44975.00000 y -1350.000000 ]
]
]
]
edge [
source 15
target 81
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1915.000000 ]
point [ x -25550.00000 y -1899.999000 ]
point [ x -25550.00000 y -1880.000000 ]
point [ x -25550.00000 y -1880.000000 ]
point [ x -25550.00000 y -1525.000000 ]
point [ x -25550.00000 y -1525.000000 ]
point [ x -25550.00000 y -1505.001000 ]
point [ x -25550.00000 y -1490.000000 ]
]
]
]
edge [
source 40
target 82
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1570.000000 ]
point [ x -41135.00000 y -1554.999000 ]
point [ x -41135.00000 y -1535.000000 ]
point [ x -42700.00000 y -1535.000000 ]
point [ x -42700.00000 y -1385.000000 ]
point [ x -42700.00000 y -1385.000000 ]
point [ x -42700.00000 y -1365.001000 ]
point [ x -42700.00000 y -1350.000000 ]
]
]
]
edge [
source 21
target 83
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2070.000000 ]
point [ x -9630.000000 y -2054.999000 ]
point [ x -9630.000000 y -2030.000000 ]
point [ x -15750.00000 y -2030.000000 ]
point [ x -15750.00000 y -1735.000000 ]
point [ x -15750.00000 y -1735.000000 ]
point [ x -15750.00000 y -1715.001000 ]
point [ x -15750.00000 y -1700.000000 ]
]
]
]
edge [
source 45
target 84
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1915.000000 ]
point [ x -11730.00000 y -1899.999000 ]
point [ x -11730.00000 y -1875.000000 ]
point [ x -12250.00000 y -1875.000000 ]
point [ x -12250.00000 y -1735.000000 ]
point [ x -12250.00000 y -1735.000000 ]
point [ x -12250.00000 y -1715.001000 ]
point [ x -12250.00000 y -1700.000000 ]
]
]
]
edge [
source 30
target 85
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44630.00000 y -1544.999000 ]
point [ x -44630.00000 y -1510.000000 ]
point [ x -44800.00000 y -1510.000000 ]
point [ x -44800.00000 y -1385.000000 ]
point [ x -44800.00000 y -1385.000000 ]
point [ x -44800.00000 y -1365.001000 ]
point [ x -44800.00000 y -1350.000000 ]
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
point [ x 11200.00000 y -2370.000000 ]
point [ x 11195.00000 y -2354.999000 ]
point [ x 11195.00000 y -2315.000000 ]
point [ x 9100.000000 y -2315.000000 ]
point [ x 9100.000000 y -1610.000000 ]
point [ x 9100.000000 y -1610.000000 ]
point [ x 9100.000000 y -1590.001000 ]
point [ x 9100.000000 y -1575.000000 ]
]
]
]
edge [
source 75
target 87
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27845.00000 y -1559.999000 ]
point [ x -27845.00000 y -1540.000000 ]
point [ x -29050.00000 y -1540.000000 ]
point [ x -29050.00000 y -1525.000000 ]
point [ x -29050.00000 y -1525.000000 ]
point [ x -29050.00000 y -1505.001000 ]
point [ x -29050.00000 y -1490.000000 ]
]
]
]
edge [
source 59
target 88
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1775.000000 ]
point [ x -31325.00000 y -1759.999000 ]
point [ x -31325.00000 y -1740.000000 ]
point [ x -31325.00000 y -1740.000000 ]
point [ x -31325.00000 y -1740.000000 ]
point [ x -31325.00000 y -1740.000000 ]
point [ x -31325.00000 y -1720.001000 ]
point [ x -31325.00000 y -1705.000000 ]
]
]
]
edge [
source 66
target 89
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1630.000000 ]
point [ x 26075.00000 y -1614.999000 ]
point [ x 26075.00000 y -1595.000000 ]
point [ x 26075.00000 y -1595.000000 ]
point [ x 26075.00000 y -1595.000000 ]
point [ x 26075.00000 y -1595.000000 ]
point [ x 26075.00000 y -1575.001000 ]
point [ x 26075.00000 y -1560.000000 ]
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
point [ x 26075.00000 y -1560.000000 ]
point [ x 26065.00000 y -1544.999000 ]
point [ x 26065.00000 y -1525.000000 ]
point [ x 25725.00000 y -1525.000000 ]
point [ x 25725.00000 y -1525.000000 ]
point [ x 25725.00000 y -1525.000000 ]
point [ x 25725.00000 y -1505.001000 ]
point [ x 25725.00000 y -1490.000000 ]
]
]
]
edge [
source 72
target 91
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1775.000000 ]
point [ x -10335.00000 y -1759.999000 ]
point [ x -10335.00000 y -1740.000000 ]
point [ x -11200.00000 y -1740.000000 ]
point [ x -11200.00000 y -1525.000000 ]
point [ x -11200.00000 y -1525.000000 ]
point [ x -11200.00000 y -1505.001000 ]
point [ x -11200.00000 y -1490.000000 ]
]
]
]
edge [
source 6
target 92
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1855.000000 ]
point [ x -53560.00000 y -1839.999000 ]
point [ x -53560.00000 y -1820.000000 ]
point [ x -56875.00000 y -1820.000000 ]
point [ x -56875.00000 y -1525.000000 ]
point [ x -56875.00000 y -1525.000000 ]
point [ x -56875.00000 y -1505.001000 ]
point [ x -56875.00000 y -1490.000000 ]
]
]
]
edge [
source 78
target 93
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51800.00000 y -1495.000000 ]
point [ x -51805.00000 y -1479.999000 ]
point [ x -51805.00000 y -1460.000000 ]
point [ x -52325.00000 y -1460.000000 ]
point [ x -52325.00000 y -1460.000000 ]
point [ x -52325.00000 y -1460.000000 ]
point [ x -52325.00000 y -1440.001000 ]
point [ x -52325.00000 y -1425.000000 ]
]
]
]
edge [
source 31
target 94
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1705.000000 ]
point [ x -22055.00000 y -1689.999000 ]
point [ x -22055.00000 y -1665.000000 ]
point [ x -22400.00000 y -1665.000000 ]
point [ x -22400.00000 y -1385.000000 ]
point [ x -22400.00000 y -1385.000000 ]
point [ x -22400.00000 y -1365.001000 ]
point [ x -22400.00000 y -1350.000000 ]
]
]
]
edge [
source 25
target 95
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1635.000000 ]
point [ x -5780.000000 y -1619.999000 ]
point [ x -5780.000000 y -1595.000000 ]
point [ x -6650.000000 y -1595.000000 ]
point [ x -6650.000000 y -1525.000000 ]
point [ x -6650.000000 y -1525.000000 ]
point [ x -6650.000000 y -1505.001000 ]
point [ x -6650.000000 y -1490.000000 ]
]
]
]
edge [
source 62
target 96
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47590.00000 y -1619.999000 ]
point [ x -47590.00000 y -1600.000000 ]
point [ x -47250.00000 y -1600.000000 ]
point [ x -47250.00000 y -1315.000000 ]
point [ x -47250.00000 y -1315.000000 ]
point [ x -47250.00000 y -1295.001000 ]
point [ x -47250.00000 y -1280.000000 ]
]
]
]
edge [
source 90
target 97
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25725.00000 y -1490.000000 ]
point [ x 25720.00000 y -1474.999000 ]
point [ x 25720.00000 y -1455.000000 ]
point [ x 25375.00000 y -1455.000000 ]
point [ x 25375.00000 y -1455.000000 ]
point [ x 25375.00000 y -1455.000000 ]
point [ x 25375.00000 y -1435.001000 ]
point [ x 25375.00000 y -1420.000000 ]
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
point [ x -31325.00000 y -1705.000000 ]
point [ x -31340.00000 y -1689.999000 ]
point [ x -31340.00000 y -1670.000000 ]
point [ x -33250.00000 y -1670.000000 ]
point [ x -33250.00000 y -1670.000000 ]
point [ x -33250.00000 y -1670.000000 ]
point [ x -33250.00000 y -1650.001000 ]
point [ x -33250.00000 y -1635.000000 ]
]
]
]
edge [
source 69
target 99
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22575.00000 y -1635.000000 ]
point [ x -22575.00000 y -1619.999000 ]
point [ x -22575.00000 y -1600.000000 ]
point [ x -22575.00000 y -1600.000000 ]
point [ x -22575.00000 y -1455.000000 ]
point [ x -22575.00000 y -1455.000000 ]
point [ x -22575.00000 y -1435.001000 ]
point [ x -22575.00000 y -1420.000000 ]
]
]
]
edge [
source 72
target 100
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1775.000000 ]
point [ x -10315.00000 y -1759.999000 ]
point [ x -10315.00000 y -1740.000000 ]
point [ x -9975.000000 y -1740.000000 ]
point [ x -9975.000000 y -1315.000000 ]
point [ x -9975.000000 y -1315.000000 ]
point [ x -9975.000000 y -1295.001000 ]
point [ x -9975.000000 y -1280.000000 ]
]
]
]
edge [
source 88
target 101
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1705.000000 ]
point [ x -31325.00000 y -1689.999000 ]
point [ x -31325.00000 y -1670.000000 ]
point [ x -31325.00000 y -1670.000000 ]
point [ x -31325.00000 y -1315.000000 ]
point [ x -31325.00000 y -1315.000000 ]
point [ x -31325.00000 y -1295.001000 ]
point [ x -31325.00000 y -1280.000000 ]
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
point [ x 5775.000000 y -1565.000000 ]
point [ x 5780.000000 y -1549.999000 ]
point [ x 5780.000000 y -1530.000000 ]
point [ x 6650.000000 y -1530.000000 ]
point [ x 6650.000000 y -1530.000000 ]
point [ x 6650.000000 y -1530.000000 ]
point [ x 6650.000000 y -1510.001000 ]
point [ x 6650.000000 y -1495.000000 ]
]
]
]
edge [
source 102
target 103
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6650.000000 y -1495.000000 ]
point [ x 6640.000000 y -1479.999000 ]
point [ x 6640.000000 y -1460.000000 ]
point [ x 6125.000000 y -1460.000000 ]
point [ x 6125.000000 y -1455.000000 ]
point [ x 6125.000000 y -1455.000000 ]
point [ x 6125.000000 y -1435.001000 ]
point [ x 6125.000000 y -1420.000000 ]
]
]
]
edge [
source 55
target 104
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1700.000000 ]
point [ x 350.0000000 y -1684.999000 ]
point [ x 350.0000000 y -1665.000000 ]
point [ x 350.0000000 y -1665.000000 ]
point [ x 350.0000000 y -1595.000000 ]
point [ x 350.0000000 y -1595.000000 ]
point [ x 350.0000000 y -1575.001000 ]
point [ x 350.0000000 y -1560.000000 ]
]
]
]
edge [
source 72
target 105
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1775.000000 ]
point [ x -10330.00000 y -1759.999000 ]
point [ x -10330.00000 y -1735.000000 ]
point [ x -10675.00000 y -1735.000000 ]
point [ x -10675.00000 y -1735.000000 ]
point [ x -10675.00000 y -1735.000000 ]
point [ x -10675.00000 y -1715.001000 ]
point [ x -10675.00000 y -1700.000000 ]
]
]
]
edge [
source 87
target 106
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29050.00000 y -1490.000000 ]
point [ x -29050.00000 y -1474.999000 ]
point [ x -29050.00000 y -1455.000000 ]
point [ x -29050.00000 y -1455.000000 ]
point [ x -29050.00000 y -1455.000000 ]
point [ x -29050.00000 y -1455.000000 ]
point [ x -29050.00000 y -1435.001000 ]
point [ x -29050.00000 y -1420.000000 ]
]
]
]
edge [
source 36
target 107
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23800.00000 y -1824.999000 ]
point [ x 23800.00000 y -1805.000000 ]
point [ x 23800.00000 y -1805.000000 ]
point [ x 23800.00000 y -1535.000000 ]
point [ x 23800.00000 y -1535.000000 ]
point [ x 23800.00000 y -1515.001000 ]
point [ x 23800.00000 y -1500.000000 ]
]
]
]
edge [
source 66
target 108
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1630.000000 ]
point [ x 26070.00000 y -1614.999000 ]
point [ x 26070.00000 y -1595.000000 ]
point [ x 25200.00000 y -1595.000000 ]
point [ x 25200.00000 y -1385.000000 ]
point [ x 25200.00000 y -1385.000000 ]
point [ x 25200.00000 y -1365.001000 ]
point [ x 25200.00000 y -1350.000000 ]
]
]
]
edge [
source 37
target 109
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -1560.000000 ]
point [ x -7180.000000 y -1544.999000 ]
point [ x -7180.000000 y -1525.000000 ]
point [ x -7875.000000 y -1525.000000 ]
point [ x -7875.000000 y -1525.000000 ]
point [ x -7875.000000 y -1525.000000 ]
point [ x -7875.000000 y -1505.001000 ]
point [ x -7875.000000 y -1490.000000 ]
]
]
]
edge [
source 3
target 110
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36050.00000 y -2274.999000 ]
point [ x -36050.00000 y -2255.000000 ]
point [ x -36050.00000 y -2255.000000 ]
point [ x -36050.00000 y -1455.000000 ]
point [ x -36050.00000 y -1455.000000 ]
point [ x -36050.00000 y -1435.001000 ]
point [ x -36050.00000 y -1420.000000 ]
]
]
]
edge [
source 110
target 111
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -1420.000000 ]
point [ x -36050.00000 y -1404.999000 ]
point [ x -36050.00000 y -1385.000000 ]
point [ x -36050.00000 y -1385.000000 ]
point [ x -36050.00000 y -1385.000000 ]
point [ x -36050.00000 y -1385.000000 ]
point [ x -36050.00000 y -1365.001000 ]
point [ x -36050.00000 y -1350.000000 ]
]
]
]
edge [
source 42
target 112
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1700.000000 ]
point [ x 5070.000000 y -1684.999000 ]
point [ x 5070.000000 y -1660.000000 ]
point [ x 4725.000000 y -1660.000000 ]
point [ x 4725.000000 y -1600.000000 ]
point [ x 4725.000000 y -1600.000000 ]
point [ x 4725.000000 y -1580.001000 ]
point [ x 4725.000000 y -1565.000000 ]
]
]
]
edge [
source 112
target 113
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4725.000000 y -1565.000000 ]
point [ x 4720.000000 y -1549.999000 ]
point [ x 4720.000000 y -1530.000000 ]
point [ x 4375.000000 y -1530.000000 ]
point [ x 4375.000000 y -1530.000000 ]
point [ x 4375.000000 y -1530.000000 ]
point [ x 4375.000000 y -1510.001000 ]
point [ x 4375.000000 y -1495.000000 ]
]
]
]
edge [
source 28
target 114
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43575.00000 y -1630.000000 ]
point [ x -43575.00000 y -1614.999000 ]
point [ x -43575.00000 y -1595.000000 ]
point [ x -43575.00000 y -1595.000000 ]
point [ x -43575.00000 y -1455.000000 ]
point [ x -43575.00000 y -1455.000000 ]
point [ x -43575.00000 y -1435.001000 ]
point [ x -43575.00000 y -1420.000000 ]
]
]
]
edge [
source 86
target 115
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9080.000000 y -1559.999000 ]
point [ x 9080.000000 y -1540.000000 ]
point [ x 7700.000000 y -1540.000000 ]
point [ x 7700.000000 y -1385.000000 ]
point [ x 7700.000000 y -1385.000000 ]
point [ x 7700.000000 y -1365.001000 ]
point [ x 7700.000000 y -1350.000000 ]
]
]
]
edge [
source 92
target 116
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56875.00000 y -1490.000000 ]
point [ x -56880.00000 y -1474.999000 ]
point [ x -56880.00000 y -1455.000000 ]
point [ x -57225.00000 y -1455.000000 ]
point [ x -57225.00000 y -1455.000000 ]
point [ x -57225.00000 y -1455.000000 ]
point [ x -57225.00000 y -1435.001000 ]
point [ x -57225.00000 y -1420.000000 ]
]
]
]
edge [
source 41
target 117
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9640.000000 y -1979.999000 ]
point [ x -9640.000000 y -1960.000000 ]
point [ x -15225.00000 y -1960.000000 ]
point [ x -15225.00000 y -1595.000000 ]
point [ x -15225.00000 y -1595.000000 ]
point [ x -15225.00000 y -1575.001000 ]
point [ x -15225.00000 y -1560.000000 ]
]
]
]
edge [
source 102
target 118
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6650.000000 y -1495.000000 ]
point [ x 6650.000000 y -1479.999000 ]
point [ x 6650.000000 y -1460.000000 ]
point [ x 6650.000000 y -1460.000000 ]
point [ x 6650.000000 y -1315.000000 ]
point [ x 6650.000000 y -1315.000000 ]
point [ x 6650.000000 y -1295.001000 ]
point [ x 6650.000000 y -1280.000000 ]
]
]
]
edge [
source 86
target 119
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9085.000000 y -1559.999000 ]
point [ x 9085.000000 y -1535.000000 ]
point [ x 7875.000000 y -1535.000000 ]
point [ x 7875.000000 y -1385.000000 ]
point [ x 7875.000000 y -1385.000000 ]
point [ x 7875.000000 y -1365.001000 ]
point [ x 7875.000000 y -1350.000000 ]
]
]
]
edge [
source 15
target 120
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1915.000000 ]
point [ x -25545.00000 y -1899.999000 ]
point [ x -25545.00000 y -1875.000000 ]
point [ x -25375.00000 y -1875.000000 ]
point [ x -25375.00000 y -1525.000000 ]
point [ x -25375.00000 y -1525.000000 ]
point [ x -25375.00000 y -1505.001000 ]
point [ x -25375.00000 y -1490.000000 ]
]
]
]
edge [
source 74
target 121
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18900.00000 y -1775.000000 ]
point [ x -18910.00000 y -1759.999000 ]
point [ x -18910.00000 y -1740.000000 ]
point [ x -19425.00000 y -1740.000000 ]
point [ x -19425.00000 y -1740.000000 ]
point [ x -19425.00000 y -1740.000000 ]
point [ x -19425.00000 y -1720.001000 ]
point [ x -19425.00000 y -1705.000000 ]
]
]
]
edge [
source 30
target 122
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44625.00000 y -1544.999000 ]
point [ x -44625.00000 y -1525.000000 ]
point [ x -44625.00000 y -1525.000000 ]
point [ x -44625.00000 y -1455.000000 ]
point [ x -44625.00000 y -1455.000000 ]
point [ x -44625.00000 y -1435.001000 ]
point [ x -44625.00000 y -1420.000000 ]
]
]
]
edge [
source 2
target 123
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -1845.000000 ]
point [ x 11200.00000 y -1829.999000 ]
point [ x 11200.00000 y -1810.000000 ]
point [ x 11200.00000 y -1810.000000 ]
point [ x 11200.00000 y -1455.000000 ]
point [ x 11200.00000 y -1455.000000 ]
point [ x 11200.00000 y -1435.001000 ]
point [ x 11200.00000 y -1420.000000 ]
]
]
]
edge [
source 93
target 124
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1425.000000 ]
point [ x -52320.00000 y -1409.999000 ]
point [ x -52320.00000 y -1390.000000 ]
point [ x -52150.00000 y -1390.000000 ]
point [ x -52150.00000 y -1315.000000 ]
point [ x -52150.00000 y -1315.000000 ]
point [ x -52150.00000 y -1295.001000 ]
point [ x -52150.00000 y -1280.000000 ]
]
]
]
edge [
source 113
target 125
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -1495.000000 ]
point [ x 4365.000000 y -1479.999000 ]
point [ x 4365.000000 y -1460.000000 ]
point [ x 3850.000000 y -1460.000000 ]
point [ x 3850.000000 y -1385.000000 ]
point [ x 3850.000000 y -1385.000000 ]
point [ x 3850.000000 y -1365.001000 ]
point [ x 3850.000000 y -1350.000000 ]
]
]
]
edge [
source 84
target 126
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1700.000000 ]
point [ x -12255.00000 y -1684.999000 ]
point [ x -12255.00000 y -1665.000000 ]
point [ x -13300.00000 y -1665.000000 ]
point [ x -13300.00000 y -1595.000000 ]
point [ x -13300.00000 y -1595.000000 ]
point [ x -13300.00000 y -1575.001000 ]
point [ x -13300.00000 y -1560.000000 ]
]
]
]
edge [
source 104
target 127
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1560.000000 ]
point [ x 340.0000000 y -1544.999000 ]
point [ x 340.0000000 y -1525.000000 ]
point [ x 0.000000000 y -1525.000000 ]
point [ x 0.000000000 y -1525.000000 ]
point [ x 0.000000000 y -1525.000000 ]
point [ x 0.000000000 y -1505.001000 ]
point [ x 0.000000000 y -1490.000000 ]
]
]
]
edge [
source 23
target 128
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1565.000000 ]
point [ x -54780.00000 y -1549.999000 ]
point [ x -54780.00000 y -1530.000000 ]
point [ x -55300.00000 y -1530.000000 ]
point [ x -55300.00000 y -1525.000000 ]
point [ x -55300.00000 y -1525.000000 ]
point [ x -55300.00000 y -1505.001000 ]
point [ x -55300.00000 y -1490.000000 ]
]
]
]
edge [
source 83
target 129
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15750.00000 y -1700.000000 ]
point [ x -15755.00000 y -1684.999000 ]
point [ x -15755.00000 y -1665.000000 ]
point [ x -16275.00000 y -1665.000000 ]
point [ x -16275.00000 y -1665.000000 ]
point [ x -16275.00000 y -1665.000000 ]
point [ x -16275.00000 y -1645.001000 ]
point [ x -16275.00000 y -1630.000000 ]
]
]
]
edge [
source 129
target 130
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16290.00000 y -1614.999000 ]
point [ x -16290.00000 y -1595.000000 ]
point [ x -17325.00000 y -1595.000000 ]
point [ x -17325.00000 y -1595.000000 ]
point [ x -17325.00000 y -1595.000000 ]
point [ x -17325.00000 y -1575.001000 ]
point [ x -17325.00000 y -1560.000000 ]
]
]
]
edge [
source 21
target 131
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2070.000000 ]
point [ x -9620.000000 y -2054.999000 ]
point [ x -9620.000000 y -2030.000000 ]
point [ x -9100.000000 y -2030.000000 ]
point [ x -9100.000000 y -1315.000000 ]
point [ x -9100.000000 y -1315.000000 ]
point [ x -9100.000000 y -1295.001000 ]
point [ x -9100.000000 y -1280.000000 ]
]
]
]
edge [
source 62
target 132
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47615.00000 y -1619.999000 ]
point [ x -47615.00000 y -1600.000000 ]
point [ x -48650.00000 y -1600.000000 ]
point [ x -48650.00000 y -1600.000000 ]
point [ x -48650.00000 y -1600.000000 ]
point [ x -48650.00000 y -1580.001000 ]
point [ x -48650.00000 y -1565.000000 ]
]
]
]
edge [
source 46
target 133
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39550.00000 y -1630.000000 ]
point [ x -39550.00000 y -1614.999000 ]
point [ x -39550.00000 y -1595.000000 ]
point [ x -39550.00000 y -1595.000000 ]
point [ x -39550.00000 y -1385.000000 ]
point [ x -39550.00000 y -1385.000000 ]
point [ x -39550.00000 y -1365.001000 ]
point [ x -39550.00000 y -1350.000000 ]
]
]
]
edge [
source 93
target 134
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1425.000000 ]
point [ x -52335.00000 y -1409.999000 ]
point [ x -52335.00000 y -1390.000000 ]
point [ x -52850.00000 y -1390.000000 ]
point [ x -52850.00000 y -1385.000000 ]
point [ x -52850.00000 y -1385.000000 ]
point [ x -52850.00000 y -1365.001000 ]
point [ x -52850.00000 y -1350.000000 ]
]
]
]
edge [
source 0
target 135
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -2370.000000 ]
point [ x 11205.00000 y -2354.999000 ]
point [ x 11205.00000 y -2315.000000 ]
point [ x 14350.00000 y -2315.000000 ]
point [ x 14350.00000 y -1600.000000 ]
point [ x 14350.00000 y -1600.000000 ]
point [ x 14350.00000 y -1580.001000 ]
point [ x 14350.00000 y -1565.000000 ]
]
]
]
edge [
source 23
target 136
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1565.000000 ]
point [ x -54775.00000 y -1549.999000 ]
point [ x -54775.00000 y -1530.000000 ]
point [ x -54775.00000 y -1530.000000 ]
point [ x -54775.00000 y -1530.000000 ]
point [ x -54775.00000 y -1530.000000 ]
point [ x -54775.00000 y -1510.001000 ]
point [ x -54775.00000 y -1495.000000 ]
]
]
]
edge [
source 136
target 137
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1495.000000 ]
point [ x -54775.00000 y -1479.999000 ]
point [ x -54775.00000 y -1460.000000 ]
point [ x -54775.00000 y -1460.000000 ]
point [ x -54775.00000 y -1315.000000 ]
point [ x -54775.00000 y -1315.000000 ]
point [ x -54775.00000 y -1295.001000 ]
point [ x -54775.00000 y -1280.000000 ]
]
]
]
edge [
source 88
target 138
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1705.000000 ]
point [ x -31335.00000 y -1689.999000 ]
point [ x -31335.00000 y -1665.000000 ]
point [ x -32375.00000 y -1665.000000 ]
point [ x -32375.00000 y -1525.000000 ]
point [ x -32375.00000 y -1525.000000 ]
point [ x -32375.00000 y -1505.001000 ]
point [ x -32375.00000 y -1490.000000 ]
]
]
]
edge [
source 135
target 139
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14350.00000 y -1565.000000 ]
point [ x 14340.00000 y -1549.999000 ]
point [ x 14340.00000 y -1530.000000 ]
point [ x 13825.00000 y -1530.000000 ]
point [ x 13825.00000 y -1530.000000 ]
point [ x 13825.00000 y -1530.000000 ]
point [ x 13825.00000 y -1510.001000 ]
point [ x 13825.00000 y -1495.000000 ]
]
]
]
edge [
source 50
target 140
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1700.000000 ]
point [ x 20475.00000 y -1684.999000 ]
point [ x 20475.00000 y -1665.000000 ]
point [ x 20475.00000 y -1665.000000 ]
point [ x 20475.00000 y -1665.000000 ]
point [ x 20475.00000 y -1665.000000 ]
point [ x 20475.00000 y -1645.001000 ]
point [ x 20475.00000 y -1630.000000 ]
]
]
]
edge [
source 24
target 141
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1715.000000 ]
point [ x -26250.00000 y -1699.999000 ]
point [ x -26250.00000 y -1680.000000 ]
point [ x -26250.00000 y -1680.000000 ]
point [ x -26250.00000 y -1455.000000 ]
point [ x -26250.00000 y -1455.000000 ]
point [ x -26250.00000 y -1435.001000 ]
point [ x -26250.00000 y -1420.000000 ]
]
]
]
edge [
source 139
target 142
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13825.00000 y -1495.000000 ]
point [ x 13815.00000 y -1479.999000 ]
point [ x 13815.00000 y -1460.000000 ]
point [ x 13475.00000 y -1460.000000 ]
point [ x 13475.00000 y -1455.000000 ]
point [ x 13475.00000 y -1455.000000 ]
point [ x 13475.00000 y -1435.001000 ]
point [ x 13475.00000 y -1420.000000 ]
]
]
]
edge [
source 49
target 143
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1560.000000 ]
point [ x 21520.00000 y -1544.999000 ]
point [ x 21520.00000 y -1525.000000 ]
point [ x 21175.00000 y -1525.000000 ]
point [ x 21175.00000 y -1455.000000 ]
point [ x 21175.00000 y -1455.000000 ]
point [ x 21175.00000 y -1435.001000 ]
point [ x 21175.00000 y -1420.000000 ]
]
]
]
edge [
source 117
target 144
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15225.00000 y -1560.000000 ]
point [ x -15230.00000 y -1544.999000 ]
point [ x -15230.00000 y -1525.000000 ]
point [ x -15400.00000 y -1525.000000 ]
point [ x -15400.00000 y -1525.000000 ]
point [ x -15400.00000 y -1525.000000 ]
point [ x -15400.00000 y -1505.001000 ]
point [ x -15400.00000 y -1490.000000 ]
]
]
]
edge [
source 35
target 145
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1775.000000 ]
point [ x 10845.00000 y -1759.999000 ]
point [ x 10845.00000 y -1735.000000 ]
point [ x 10325.00000 y -1735.000000 ]
point [ x 10325.00000 y -1455.000000 ]
point [ x 10325.00000 y -1455.000000 ]
point [ x 10325.00000 y -1435.001000 ]
point [ x 10325.00000 y -1420.000000 ]
]
]
]
edge [
source 86
target 146
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9090.000000 y -1559.999000 ]
point [ x 9090.000000 y -1530.000000 ]
point [ x 8225.000000 y -1530.000000 ]
point [ x 8225.000000 y -1455.000000 ]
point [ x 8225.000000 y -1455.000000 ]
point [ x 8225.000000 y -1435.001000 ]
point [ x 8225.000000 y -1420.000000 ]
]
]
]
edge [
source 42
target 147
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1700.000000 ]
point [ x 5075.000000 y -1684.999000 ]
point [ x 5075.000000 y -1665.000000 ]
point [ x 5075.000000 y -1665.000000 ]
point [ x 5075.000000 y -1455.000000 ]
point [ x 5075.000000 y -1455.000000 ]
point [ x 5075.000000 y -1435.001000 ]
point [ x 5075.000000 y -1420.000000 ]
]
]
]
edge [
source 57
target 148
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11375.00000 y -1350.000000 ]
point [ x -11375.00000 y -1334.999000 ]
point [ x -11375.00000 y -1315.000000 ]
point [ x -11375.00000 y -1315.000000 ]
point [ x -11375.00000 y -1315.000000 ]
point [ x -11375.00000 y -1315.000000 ]
point [ x -11375.00000 y -1295.001000 ]
point [ x -11375.00000 y -1280.000000 ]
]
]
]
edge [
source 88
target 149
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1705.000000 ]
point [ x -31330.00000 y -1689.999000 ]
point [ x -31330.00000 y -1660.000000 ]
point [ x -31675.00000 y -1660.000000 ]
point [ x -31675.00000 y -1525.000000 ]
point [ x -31675.00000 y -1525.000000 ]
point [ x -31675.00000 y -1505.001000 ]
point [ x -31675.00000 y -1490.000000 ]
]
]
]
edge [
source 86
target 150
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9095.000000 y -1559.999000 ]
point [ x 9095.000000 y -1525.000000 ]
point [ x 8575.000000 y -1525.000000 ]
point [ x 8575.000000 y -1525.000000 ]
point [ x 8575.000000 y -1525.000000 ]
point [ x 8575.000000 y -1505.001000 ]
point [ x 8575.000000 y -1490.000000 ]
]
]
]
edge [
source 51
target 151
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 17675.00000 y -1420.000000 ]
point [ x 17665.00000 y -1404.999000 ]
point [ x 17665.00000 y -1385.000000 ]
point [ x 17325.00000 y -1385.000000 ]
point [ x 17325.00000 y -1385.000000 ]
point [ x 17325.00000 y -1385.000000 ]
point [ x 17325.00000 y -1365.001000 ]
point [ x 17325.00000 y -1350.000000 ]
]
]
]
edge [
source 130
target 152
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17325.00000 y -1560.000000 ]
point [ x -17330.00000 y -1544.999000 ]
point [ x -17330.00000 y -1525.000000 ]
point [ x -17850.00000 y -1525.000000 ]
point [ x -17850.00000 y -1525.000000 ]
point [ x -17850.00000 y -1525.000000 ]
point [ x -17850.00000 y -1505.001000 ]
point [ x -17850.00000 y -1490.000000 ]
]
]
]
edge [
source 25
target 153
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1635.000000 ]
point [ x -5770.000000 y -1619.999000 ]
point [ x -5770.000000 y -1595.000000 ]
point [ x -5425.000000 y -1595.000000 ]
point [ x -5425.000000 y -1315.000000 ]
point [ x -5425.000000 y -1315.000000 ]
point [ x -5425.000000 y -1295.001000 ]
point [ x -5425.000000 y -1280.000000 ]
]
]
]
edge [
source 27
target 154
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 28350.00000 y -1490.000000 ]
point [ x 28350.00000 y -1474.999000 ]
point [ x 28350.00000 y -1455.000000 ]
point [ x 28350.00000 y -1455.000000 ]
point [ x 28350.00000 y -1455.000000 ]
point [ x 28350.00000 y -1455.000000 ]
point [ x 28350.00000 y -1435.001000 ]
point [ x 28350.00000 y -1420.000000 ]
]
]
]
edge [
source 46
target 155
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39550.00000 y -1630.000000 ]
point [ x -39545.00000 y -1614.999000 ]
point [ x -39545.00000 y -1595.000000 ]
point [ x -39200.00000 y -1595.000000 ]
point [ x -39200.00000 y -1455.000000 ]
point [ x -39200.00000 y -1455.000000 ]
point [ x -39200.00000 y -1435.001000 ]
point [ x -39200.00000 y -1420.000000 ]
]
]
]
edge [
source 45
target 156
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1915.000000 ]
point [ x -11725.00000 y -1899.999000 ]
point [ x -11725.00000 y -1880.000000 ]
point [ x -11725.00000 y -1880.000000 ]
point [ x -11725.00000 y -1385.000000 ]
point [ x -11725.00000 y -1385.000000 ]
point [ x -11725.00000 y -1365.001000 ]
point [ x -11725.00000 y -1350.000000 ]
]
]
]
edge [
source 8
target 157
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38505.00000 y -1694.999000 ]
point [ x -38505.00000 y -1665.000000 ]
point [ x -38850.00000 y -1665.000000 ]
point [ x -38850.00000 y -1665.000000 ]
point [ x -38850.00000 y -1665.000000 ]
point [ x -38850.00000 y -1645.001000 ]
point [ x -38850.00000 y -1630.000000 ]
]
]
]
edge [
source 1
target 158
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27130.00000 y -1904.999000 ]
point [ x 27130.00000 y -1875.000000 ]
point [ x 27650.00000 y -1875.000000 ]
point [ x 27650.00000 y -1595.000000 ]
point [ x 27650.00000 y -1595.000000 ]
point [ x 27650.00000 y -1575.001000 ]
point [ x 27650.00000 y -1560.000000 ]
]
]
]
edge [
source 53
target 159
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1845.000000 ]
point [ x -10320.00000 y -1829.999000 ]
point [ x -10320.00000 y -1810.000000 ]
point [ x -9800.000000 y -1810.000000 ]
point [ x -9800.000000 y -1315.000000 ]
point [ x -9800.000000 y -1315.000000 ]
point [ x -9800.000000 y -1295.001000 ]
point [ x -9800.000000 y -1280.000000 ]
]
]
]
edge [
source 26
target 160
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2450.000000 y -1560.000000 ]
point [ x 2445.000000 y -1544.999000 ]
point [ x 2445.000000 y -1525.000000 ]
point [ x 2275.000000 y -1525.000000 ]
point [ x 2275.000000 y -1525.000000 ]
point [ x 2275.000000 y -1525.000000 ]
point [ x 2275.000000 y -1505.001000 ]
point [ x 2275.000000 y -1490.000000 ]
]
]
]
edge [
source 142
target 161
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13475.00000 y -1420.000000 ]
point [ x 13475.00000 y -1404.999000 ]
point [ x 13475.00000 y -1385.000000 ]
point [ x 13475.00000 y -1385.000000 ]
point [ x 13475.00000 y -1385.000000 ]
point [ x 13475.00000 y -1385.000000 ]
point [ x 13475.00000 y -1365.001000 ]
point [ x 13475.00000 y -1350.000000 ]
]
]
]
edge [
source 73
target 162
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1565.000000 ]
point [ x -23445.00000 y -1549.999000 ]
point [ x -23445.00000 y -1525.000000 ]
point [ x -23100.00000 y -1525.000000 ]
point [ x -23100.00000 y -1315.000000 ]
point [ x -23100.00000 y -1315.000000 ]
point [ x -23100.00000 y -1295.001000 ]
point [ x -23100.00000 y -1280.000000 ]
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
point [ x 13825.00000 y -1495.000000 ]
point [ x 13820.00000 y -1479.999000 ]
point [ x 13820.00000 y -1455.000000 ]
point [ x 13650.00000 y -1455.000000 ]
point [ x 13650.00000 y -1385.000000 ]
point [ x 13650.00000 y -1385.000000 ]
point [ x 13650.00000 y -1365.001000 ]
point [ x 13650.00000 y -1350.000000 ]
]
]
]
edge [
source 71
target 164
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16975.00000 y -1560.000000 ]
point [ x 16980.00000 y -1544.999000 ]
point [ x 16980.00000 y -1525.000000 ]
point [ x 17150.00000 y -1525.000000 ]
point [ x 17150.00000 y -1315.000000 ]
point [ x 17150.00000 y -1315.000000 ]
point [ x 17150.00000 y -1295.001000 ]
point [ x 17150.00000 y -1280.000000 ]
]
]
]
edge [
source 12
target 165
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1780.000000 ]
point [ x -53555.00000 y -1764.999000 ]
point [ x -53555.00000 y -1735.000000 ]
point [ x -53900.00000 y -1735.000000 ]
point [ x -53900.00000 y -1390.000000 ]
point [ x -53900.00000 y -1390.000000 ]
point [ x -53900.00000 y -1370.001000 ]
point [ x -53900.00000 y -1355.000000 ]
]
]
]
edge [
source 126
target 166
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1560.000000 ]
point [ x -13305.00000 y -1544.999000 ]
point [ x -13305.00000 y -1525.000000 ]
point [ x -13825.00000 y -1525.000000 ]
point [ x -13825.00000 y -1455.000000 ]
point [ x -13825.00000 y -1455.000000 ]
point [ x -13825.00000 y -1435.001000 ]
point [ x -13825.00000 y -1420.000000 ]
]
]
]
edge [
source 61
target 167
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1420.000000 ]
point [ x -43055.00000 y -1404.999000 ]
point [ x -43055.00000 y -1385.000000 ]
point [ x -43225.00000 y -1385.000000 ]
point [ x -43225.00000 y -1385.000000 ]
point [ x -43225.00000 y -1385.000000 ]
point [ x -43225.00000 y -1365.001000 ]
point [ x -43225.00000 y -1350.000000 ]
]
]
]
edge [
source 109
target 168
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1490.000000 ]
point [ x -7880.000000 y -1474.999000 ]
point [ x -7880.000000 y -1455.000000 ]
point [ x -8400.000000 y -1455.000000 ]
point [ x -8400.000000 y -1385.000000 ]
point [ x -8400.000000 y -1385.000000 ]
point [ x -8400.000000 y -1365.001000 ]
point [ x -8400.000000 y -1350.000000 ]
]
]
]
edge [
source 109
target 169
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1490.000000 ]
point [ x -7875.000000 y -1474.999000 ]
point [ x -7875.000000 y -1455.000000 ]
point [ x -7875.000000 y -1455.000000 ]
point [ x -7875.000000 y -1455.000000 ]
point [ x -7875.000000 y -1455.000000 ]
point [ x -7875.000000 y -1435.001000 ]
point [ x -7875.000000 y -1420.000000 ]
]
]
]
edge [
source 71
target 170
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16975.00000 y -1560.000000 ]
point [ x 16970.00000 y -1544.999000 ]
point [ x 16970.00000 y -1525.000000 ]
point [ x 16625.00000 y -1525.000000 ]
point [ x 16625.00000 y -1525.000000 ]
point [ x 16625.00000 y -1525.000000 ]
point [ x 16625.00000 y -1505.001000 ]
point [ x 16625.00000 y -1490.000000 ]
]
]
]
edge [
source 120
target 171
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25375.00000 y -1490.000000 ]
point [ x -25375.00000 y -1474.999000 ]
point [ x -25375.00000 y -1455.000000 ]
point [ x -25375.00000 y -1455.000000 ]
point [ x -25375.00000 y -1455.000000 ]
point [ x -25375.00000 y -1455.000000 ]
point [ x -25375.00000 y -1435.001000 ]
point [ x -25375.00000 y -1420.000000 ]
]
]
]
edge [
source 33
target 172
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1630.000000 ]
point [ x -36400.00000 y -1614.999000 ]
point [ x -36400.00000 y -1595.000000 ]
point [ x -36400.00000 y -1595.000000 ]
point [ x -36400.00000 y -1595.000000 ]
point [ x -36400.00000 y -1595.000000 ]
point [ x -36400.00000 y -1575.001000 ]
point [ x -36400.00000 y -1560.000000 ]
]
]
]
edge [
source 68
target 173
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -1560.000000 ]
point [ x 2965.000000 y -1544.999000 ]
point [ x 2965.000000 y -1525.000000 ]
point [ x 2625.000000 y -1525.000000 ]
point [ x 2625.000000 y -1525.000000 ]
point [ x 2625.000000 y -1525.000000 ]
point [ x 2625.000000 y -1505.001000 ]
point [ x 2625.000000 y -1490.000000 ]
]
]
]
edge [
source 58
target 174
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1630.000000 ]
point [ x -535.0000000 y -1614.999000 ]
point [ x -535.0000000 y -1595.000000 ]
point [ x -1575.000000 y -1595.000000 ]
point [ x -1575.000000 y -1595.000000 ]
point [ x -1575.000000 y -1595.000000 ]
point [ x -1575.000000 y -1575.001000 ]
point [ x -1575.000000 y -1560.000000 ]
]
]
]
edge [
source 117
target 175
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15225.00000 y -1560.000000 ]
point [ x -15225.00000 y -1544.999000 ]
point [ x -15225.00000 y -1525.000000 ]
point [ x -15225.00000 y -1525.000000 ]
point [ x -15225.00000 y -1315.000000 ]
point [ x -15225.00000 y -1315.000000 ]
point [ x -15225.00000 y -1295.001000 ]
point [ x -15225.00000 y -1280.000000 ]
]
]
]
edge [
source 6
target 176
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1855.000000 ]
point [ x -53555.00000 y -1839.999000 ]
point [ x -53555.00000 y -1815.000000 ]
point [ x -56000.00000 y -1815.000000 ]
point [ x -56000.00000 y -1530.000000 ]
point [ x -56000.00000 y -1530.000000 ]
point [ x -56000.00000 y -1510.001000 ]
point [ x -56000.00000 y -1495.000000 ]
]
]
]
edge [
source 86
target 177
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9105.000000 y -1559.999000 ]
point [ x 9105.000000 y -1530.000000 ]
point [ x 9275.000000 y -1530.000000 ]
point [ x 9275.000000 y -1315.000000 ]
point [ x 9275.000000 y -1315.000000 ]
point [ x 9275.000000 y -1295.001000 ]
point [ x 9275.000000 y -1280.000000 ]
]
]
]
edge [
source 140
target 178
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1630.000000 ]
point [ x 20470.00000 y -1614.999000 ]
point [ x 20470.00000 y -1595.000000 ]
point [ x 19950.00000 y -1595.000000 ]
point [ x 19950.00000 y -1595.000000 ]
point [ x 19950.00000 y -1595.000000 ]
point [ x 19950.00000 y -1575.001000 ]
point [ x 19950.00000 y -1560.000000 ]
]
]
]
edge [
source 151
target 179
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 17325.00000 y -1350.000000 ]
point [ x 17325.00000 y -1334.999000 ]
point [ x 17325.00000 y -1315.000000 ]
point [ x 17325.00000 y -1315.000000 ]
point [ x 17325.00000 y -1315.000000 ]
point [ x 17325.00000 y -1315.000000 ]
point [ x 17325.00000 y -1295.001000 ]
point [ x 17325.00000 y -1280.000000 ]
]
]
]
edge [
source 121
target 180
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19425.00000 y -1705.000000 ]
point [ x -19435.00000 y -1689.999000 ]
point [ x -19435.00000 y -1670.000000 ]
point [ x -19775.00000 y -1670.000000 ]
point [ x -19775.00000 y -1670.000000 ]
point [ x -19775.00000 y -1670.000000 ]
point [ x -19775.00000 y -1650.001000 ]
point [ x -19775.00000 y -1635.000000 ]
]
]
]
edge [
source 166
target 181
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13825.00000 y -1420.000000 ]
point [ x -13825.00000 y -1404.999000 ]
point [ x -13825.00000 y -1385.000000 ]
point [ x -13825.00000 y -1385.000000 ]
point [ x -13825.00000 y -1385.000000 ]
point [ x -13825.00000 y -1385.000000 ]
point [ x -13825.00000 y -1365.001000 ]
point [ x -13825.00000 y -1350.000000 ]
]
]
]
edge [
source 16
target 182
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1845.000000 ]
point [ x -30450.00000 y -1829.999000 ]
point [ x -30450.00000 y -1810.000000 ]
point [ x -30450.00000 y -1810.000000 ]
point [ x -30450.00000 y -1525.000000 ]
point [ x -30450.00000 y -1525.000000 ]
point [ x -30450.00000 y -1505.001000 ]
point [ x -30450.00000 y -1490.000000 ]
]
]
]
edge [
source 180
target 183
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19775.00000 y -1635.000000 ]
point [ x -19780.00000 y -1619.999000 ]
point [ x -19780.00000 y -1600.000000 ]
point [ x -20125.00000 y -1600.000000 ]
point [ x -20125.00000 y -1600.000000 ]
point [ x -20125.00000 y -1600.000000 ]
point [ x -20125.00000 y -1580.001000 ]
point [ x -20125.00000 y -1565.000000 ]
]
]
]
edge [
source 81
target 184
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1490.000000 ]
point [ x -25550.00000 y -1474.999000 ]
point [ x -25550.00000 y -1455.000000 ]
point [ x -25550.00000 y -1455.000000 ]
point [ x -25550.00000 y -1455.000000 ]
point [ x -25550.00000 y -1455.000000 ]
point [ x -25550.00000 y -1435.001000 ]
point [ x -25550.00000 y -1420.000000 ]
]
]
]
edge [
source 39
target 185
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12245.00000 y -1479.999000 ]
point [ x 12245.00000 y -1450.000000 ]
point [ x 12075.00000 y -1450.000000 ]
point [ x 12075.00000 y -1315.000000 ]
point [ x 12075.00000 y -1315.000000 ]
point [ x 12075.00000 y -1295.001000 ]
point [ x 12075.00000 y -1280.000000 ]
]
]
]
edge [
source 32
target 186
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45850.00000 y -1490.000000 ]
point [ x -45855.00000 y -1474.999000 ]
point [ x -45855.00000 y -1455.000000 ]
point [ x -46200.00000 y -1455.000000 ]
point [ x -46200.00000 y -1455.000000 ]
point [ x -46200.00000 y -1455.000000 ]
point [ x -46200.00000 y -1435.001000 ]
point [ x -46200.00000 y -1420.000000 ]
]
]
]
edge [
source 35
target 187
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1775.000000 ]
point [ x 10850.00000 y -1759.999000 ]
point [ x 10850.00000 y -1740.000000 ]
point [ x 10850.00000 y -1740.000000 ]
point [ x 10850.00000 y -1735.000000 ]
point [ x 10850.00000 y -1735.000000 ]
point [ x 10850.00000 y -1715.001000 ]
point [ x 10850.00000 y -1700.000000 ]
]
]
]
edge [
source 1
target 188
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1920.000000 ]
point [ x 27135.00000 y -1904.999000 ]
point [ x 27135.00000 y -1880.000000 ]
point [ x 27825.00000 y -1880.000000 ]
point [ x 27825.00000 y -1315.000000 ]
point [ x 27825.00000 y -1315.000000 ]
point [ x 27825.00000 y -1295.001000 ]
point [ x 27825.00000 y -1280.000000 ]
]
]
]
edge [
source 51
target 189
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 17675.00000 y -1420.000000 ]
point [ x 17670.00000 y -1404.999000 ]
point [ x 17670.00000 y -1380.000000 ]
point [ x 17500.00000 y -1380.000000 ]
point [ x 17500.00000 y -1315.000000 ]
point [ x 17500.00000 y -1315.000000 ]
point [ x 17500.00000 y -1295.001000 ]
point [ x 17500.00000 y -1280.000000 ]
]
]
]
edge [
source 30
target 190
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44620.00000 y -1544.999000 ]
point [ x -44620.00000 y -1510.000000 ]
point [ x -44275.00000 y -1510.000000 ]
point [ x -44275.00000 y -1385.000000 ]
point [ x -44275.00000 y -1385.000000 ]
point [ x -44275.00000 y -1365.001000 ]
point [ x -44275.00000 y -1350.000000 ]
]
]
]
edge [
source 135
target 191
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14350.00000 y -1565.000000 ]
point [ x 14355.00000 y -1549.999000 ]
point [ x 14355.00000 y -1530.000000 ]
point [ x 14700.00000 y -1530.000000 ]
point [ x 14700.00000 y -1455.000000 ]
point [ x 14700.00000 y -1455.000000 ]
point [ x 14700.00000 y -1435.001000 ]
point [ x 14700.00000 y -1420.000000 ]
]
]
]
edge [
source 176
target 192
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56000.00000 y -1495.000000 ]
point [ x -56010.00000 y -1479.999000 ]
point [ x -56010.00000 y -1460.000000 ]
point [ x -56525.00000 y -1460.000000 ]
point [ x -56525.00000 y -1385.000000 ]
point [ x -56525.00000 y -1385.000000 ]
point [ x -56525.00000 y -1365.001000 ]
point [ x -56525.00000 y -1350.000000 ]
]
]
]
edge [
source 30
target 193
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44615.00000 y -1544.999000 ]
point [ x -44615.00000 y -1515.000000 ]
point [ x -44100.00000 y -1515.000000 ]
point [ x -44100.00000 y -1385.000000 ]
point [ x -44100.00000 y -1385.000000 ]
point [ x -44100.00000 y -1365.001000 ]
point [ x -44100.00000 y -1350.000000 ]
]
]
]
edge [
source 39
target 194
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12250.00000 y -1479.999000 ]
point [ x 12250.00000 y -1460.000000 ]
point [ x 12250.00000 y -1460.000000 ]
point [ x 12250.00000 y -1315.000000 ]
point [ x 12250.00000 y -1315.000000 ]
point [ x 12250.00000 y -1295.001000 ]
point [ x 12250.00000 y -1280.000000 ]
]
]
]
edge [
source 125
target 195
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3850.000000 y -1350.000000 ]
point [ x 3845.000000 y -1334.999000 ]
point [ x 3845.000000 y -1315.000000 ]
point [ x 3675.000000 y -1315.000000 ]
point [ x 3675.000000 y -1315.000000 ]
point [ x 3675.000000 y -1315.000000 ]
point [ x 3675.000000 y -1295.001000 ]
point [ x 3675.000000 y -1280.000000 ]
]
]
]
edge [
source 9
target 196
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -1705.000000 ]
point [ x -4900.000000 y -1689.999000 ]
point [ x -4900.000000 y -1670.000000 ]
point [ x -4900.000000 y -1670.000000 ]
point [ x -4900.000000 y -1525.000000 ]
point [ x -4900.000000 y -1525.000000 ]
point [ x -4900.000000 y -1505.001000 ]
point [ x -4900.000000 y -1490.000000 ]
]
]
]
edge [
source 191
target 197
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14700.00000 y -1420.000000 ]
point [ x 14700.00000 y -1404.999000 ]
point [ x 14700.00000 y -1385.000000 ]
point [ x 14700.00000 y -1385.000000 ]
point [ x 14700.00000 y -1315.000000 ]
point [ x 14700.00000 y -1315.000000 ]
point [ x 14700.00000 y -1295.001000 ]
point [ x 14700.00000 y -1280.000000 ]
]
]
]
edge [
source 129
target 198
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16285.00000 y -1614.999000 ]
point [ x -16285.00000 y -1590.000000 ]
point [ x -16800.00000 y -1590.000000 ]
point [ x -16800.00000 y -1525.000000 ]
point [ x -16800.00000 y -1525.000000 ]
point [ x -16800.00000 y -1505.001000 ]
point [ x -16800.00000 y -1490.000000 ]
]
]
]
edge [
source 105
target 199
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10675.00000 y -1700.000000 ]
point [ x -10680.00000 y -1684.999000 ]
point [ x -10680.00000 y -1665.000000 ]
point [ x -10850.00000 y -1665.000000 ]
point [ x -10850.00000 y -1665.000000 ]
point [ x -10850.00000 y -1665.000000 ]
point [ x -10850.00000 y -1645.001000 ]
point [ x -10850.00000 y -1630.000000 ]
]
]
]
edge [
source 40
target 200
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1570.000000 ]
point [ x -41130.00000 y -1554.999000 ]
point [ x -41130.00000 y -1530.000000 ]
point [ x -41825.00000 y -1530.000000 ]
point [ x -41825.00000 y -1530.000000 ]
point [ x -41825.00000 y -1530.000000 ]
point [ x -41825.00000 y -1510.001000 ]
point [ x -41825.00000 y -1495.000000 ]
]
]
]
edge [
source 74
target 201
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18900.00000 y -1775.000000 ]
point [ x -18900.00000 y -1759.999000 ]
point [ x -18900.00000 y -1740.000000 ]
point [ x -18900.00000 y -1740.000000 ]
point [ x -18900.00000 y -1315.000000 ]
point [ x -18900.00000 y -1315.000000 ]
point [ x -18900.00000 y -1295.001000 ]
point [ x -18900.00000 y -1280.000000 ]
]
]
]
edge [
source 150
target 202
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8575.000000 y -1490.000000 ]
point [ x 8575.000000 y -1474.999000 ]
point [ x 8575.000000 y -1455.000000 ]
point [ x 8575.000000 y -1455.000000 ]
point [ x 8575.000000 y -1455.000000 ]
point [ x 8575.000000 y -1455.000000 ]
point [ x 8575.000000 y -1435.001000 ]
point [ x 8575.000000 y -1420.000000 ]
]
]
]
edge [
source 136
target 203
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1495.000000 ]
point [ x -54785.00000 y -1479.999000 ]
point [ x -54785.00000 y -1460.000000 ]
point [ x -55125.00000 y -1460.000000 ]
point [ x -55125.00000 y -1385.000000 ]
point [ x -55125.00000 y -1385.000000 ]
point [ x -55125.00000 y -1365.001000 ]
point [ x -55125.00000 y -1350.000000 ]
]
]
]
edge [
source 7
target 204
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2635.000000 y -1904.999000 ]
point [ x -2635.000000 y -1880.000000 ]
point [ x -3500.000000 y -1880.000000 ]
point [ x -3500.000000 y -1530.000000 ]
point [ x -3500.000000 y -1530.000000 ]
point [ x -3500.000000 y -1510.001000 ]
point [ x -3500.000000 y -1495.000000 ]
]
]
]
edge [
source 127
target 205
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1490.000000 ]
point [ x 0.000000000 y -1474.999000 ]
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1455.000000 ]
point [ x 0.000000000 y -1435.001000 ]
point [ x 0.000000000 y -1420.000000 ]
]
]
]
edge [
source 62
target 206
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47610.00000 y -1619.999000 ]
point [ x -47610.00000 y -1595.000000 ]
point [ x -48125.00000 y -1595.000000 ]
point [ x -48125.00000 y -1525.000000 ]
point [ x -48125.00000 y -1525.000000 ]
point [ x -48125.00000 y -1505.001000 ]
point [ x -48125.00000 y -1490.000000 ]
]
]
]
edge [
source 144
target 207
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15400.00000 y -1490.000000 ]
point [ x -15400.00000 y -1474.999000 ]
point [ x -15400.00000 y -1455.000000 ]
point [ x -15400.00000 y -1455.000000 ]
point [ x -15400.00000 y -1455.000000 ]
point [ x -15400.00000 y -1455.000000 ]
point [ x -15400.00000 y -1435.001000 ]
point [ x -15400.00000 y -1420.000000 ]
]
]
]
edge [
source 176
target 208
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56000.00000 y -1495.000000 ]
point [ x -56005.00000 y -1479.999000 ]
point [ x -56005.00000 y -1455.000000 ]
point [ x -56175.00000 y -1455.000000 ]
point [ x -56175.00000 y -1455.000000 ]
point [ x -56175.00000 y -1455.000000 ]
point [ x -56175.00000 y -1435.001000 ]
point [ x -56175.00000 y -1420.000000 ]
]
]
]
edge [
source 12
target 209
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1780.000000 ]
point [ x -53550.00000 y -1764.999000 ]
point [ x -53550.00000 y -1745.000000 ]
point [ x -53550.00000 y -1745.000000 ]
point [ x -53550.00000 y -1455.000000 ]
point [ x -53550.00000 y -1455.000000 ]
point [ x -53550.00000 y -1435.001000 ]
point [ x -53550.00000 y -1420.000000 ]
]
]
]
edge [
source 168
target 210
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8400.000000 y -1350.000000 ]
point [ x -8400.000000 y -1334.999000 ]
point [ x -8400.000000 y -1315.000000 ]
point [ x -8400.000000 y -1315.000000 ]
point [ x -8400.000000 y -1315.000000 ]
point [ x -8400.000000 y -1315.000000 ]
point [ x -8400.000000 y -1295.001000 ]
point [ x -8400.000000 y -1280.000000 ]
]
]
]
edge [
source 133
target 211
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39550.00000 y -1350.000000 ]
point [ x -39555.00000 y -1334.999000 ]
point [ x -39555.00000 y -1315.000000 ]
point [ x -39725.00000 y -1315.000000 ]
point [ x -39725.00000 y -1315.000000 ]
point [ x -39725.00000 y -1315.000000 ]
point [ x -39725.00000 y -1295.001000 ]
point [ x -39725.00000 y -1280.000000 ]
]
]
]
edge [
source 12
target 212
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1780.000000 ]
point [ x -53545.00000 y -1764.999000 ]
point [ x -53545.00000 y -1735.000000 ]
point [ x -53375.00000 y -1735.000000 ]
point [ x -53375.00000 y -1455.000000 ]
point [ x -53375.00000 y -1455.000000 ]
point [ x -53375.00000 y -1435.001000 ]
point [ x -53375.00000 y -1420.000000 ]
]
]
]
edge [
source 89
target 213
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1560.000000 ]
point [ x 26075.00000 y -1544.999000 ]
point [ x 26075.00000 y -1525.000000 ]
point [ x 26075.00000 y -1525.000000 ]
point [ x 26075.00000 y -1315.000000 ]
point [ x 26075.00000 y -1315.000000 ]
point [ x 26075.00000 y -1295.001000 ]
point [ x 26075.00000 y -1280.000000 ]
]
]
]
edge [
source 83
target 214
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15750.00000 y -1700.000000 ]
point [ x -15750.00000 y -1684.999000 ]
point [ x -15750.00000 y -1665.000000 ]
point [ x -15750.00000 y -1665.000000 ]
point [ x -15750.00000 y -1315.000000 ]
point [ x -15750.00000 y -1315.000000 ]
point [ x -15750.00000 y -1295.001000 ]
point [ x -15750.00000 y -1280.000000 ]
]
]
]
edge [
source 198
target 215
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16800.00000 y -1490.000000 ]
point [ x -16805.00000 y -1474.999000 ]
point [ x -16805.00000 y -1455.000000 ]
point [ x -17150.00000 y -1455.000000 ]
point [ x -17150.00000 y -1385.000000 ]
point [ x -17150.00000 y -1385.000000 ]
point [ x -17150.00000 y -1365.001000 ]
point [ x -17150.00000 y -1350.000000 ]
]
]
]
edge [
source 22
target 216
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1640.000000 ]
point [ x -49705.00000 y -1624.999000 ]
point [ x -49705.00000 y -1600.000000 ]
point [ x -50050.00000 y -1600.000000 ]
point [ x -50050.00000 y -1600.000000 ]
point [ x -50050.00000 y -1600.000000 ]
point [ x -50050.00000 y -1580.001000 ]
point [ x -50050.00000 y -1565.000000 ]
]
]
]
edge [
source 157
target 217
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38850.00000 y -1630.000000 ]
point [ x -38850.00000 y -1614.999000 ]
point [ x -38850.00000 y -1595.000000 ]
point [ x -38850.00000 y -1595.000000 ]
point [ x -38850.00000 y -1595.000000 ]
point [ x -38850.00000 y -1595.000000 ]
point [ x -38850.00000 y -1575.001000 ]
point [ x -38850.00000 y -1560.000000 ]
]
]
]
edge [
source 10
target 218
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9620.000000 y -2204.999000 ]
point [ x -9620.000000 y -2180.000000 ]
point [ x -8750.000000 y -2180.000000 ]
point [ x -8750.000000 y -1315.000000 ]
point [ x -8750.000000 y -1315.000000 ]
point [ x -8750.000000 y -1295.001000 ]
point [ x -8750.000000 y -1280.000000 ]
]
]
]
edge [
source 75
target 219
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27840.00000 y -1559.999000 ]
point [ x -27840.00000 y -1535.000000 ]
point [ x -28700.00000 y -1535.000000 ]
point [ x -28700.00000 y -1385.000000 ]
point [ x -28700.00000 y -1385.000000 ]
point [ x -28700.00000 y -1365.001000 ]
point [ x -28700.00000 y -1350.000000 ]
]
]
]
edge [
source 39
target 220
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12235.00000 y -1479.999000 ]
point [ x 12235.00000 y -1460.000000 ]
point [ x 11550.00000 y -1460.000000 ]
point [ x 11550.00000 y -1455.000000 ]
point [ x 11550.00000 y -1455.000000 ]
point [ x 11550.00000 y -1435.001000 ]
point [ x 11550.00000 y -1420.000000 ]
]
]
]
edge [
source 16
target 221
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1845.000000 ]
point [ x -30445.00000 y -1829.999000 ]
point [ x -30445.00000 y -1810.000000 ]
point [ x -29575.00000 y -1810.000000 ]
point [ x -29575.00000 y -1455.000000 ]
point [ x -29575.00000 y -1455.000000 ]
point [ x -29575.00000 y -1435.001000 ]
point [ x -29575.00000 y -1420.000000 ]
]
]
]
edge [
source 62
target 222
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47605.00000 y -1619.999000 ]
point [ x -47605.00000 y -1590.000000 ]
point [ x -47775.00000 y -1590.000000 ]
point [ x -47775.00000 y -1385.000000 ]
point [ x -47775.00000 y -1385.000000 ]
point [ x -47775.00000 y -1365.001000 ]
point [ x -47775.00000 y -1350.000000 ]
]
]
]
edge [
source 98
target 223
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33250.00000 y -1635.000000 ]
point [ x -33260.00000 y -1619.999000 ]
point [ x -33260.00000 y -1600.000000 ]
point [ x -34125.00000 y -1600.000000 ]
point [ x -34125.00000 y -1525.000000 ]
point [ x -34125.00000 y -1525.000000 ]
point [ x -34125.00000 y -1505.001000 ]
point [ x -34125.00000 y -1490.000000 ]
]
]
]
edge [
source 178
target 224
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1560.000000 ]
point [ x 19940.00000 y -1544.999000 ]
point [ x 19940.00000 y -1525.000000 ]
point [ x 19075.00000 y -1525.000000 ]
point [ x 19075.00000 y -1525.000000 ]
point [ x 19075.00000 y -1525.000000 ]
point [ x 19075.00000 y -1505.001000 ]
point [ x 19075.00000 y -1490.000000 ]
]
]
]
edge [
source 173
target 225
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2625.000000 y -1490.000000 ]
point [ x 2625.000000 y -1474.999000 ]
point [ x 2625.000000 y -1455.000000 ]
point [ x 2625.000000 y -1455.000000 ]
point [ x 2625.000000 y -1455.000000 ]
point [ x 2625.000000 y -1455.000000 ]
point [ x 2625.000000 y -1435.001000 ]
point [ x 2625.000000 y -1420.000000 ]
]
]
]
edge [
source 134
target 226
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52850.00000 y -1350.000000 ]
point [ x -52850.00000 y -1334.999000 ]
point [ x -52850.00000 y -1315.000000 ]
point [ x -52850.00000 y -1315.000000 ]
point [ x -52850.00000 y -1315.000000 ]
point [ x -52850.00000 y -1315.000000 ]
point [ x -52850.00000 y -1295.001000 ]
point [ x -52850.00000 y -1280.000000 ]
]
]
]
edge [
source 75
target 227
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27835.00000 y -1559.999000 ]
point [ x -27835.00000 y -1530.000000 ]
point [ x -28350.00000 y -1530.000000 ]
point [ x -28350.00000 y -1385.000000 ]
point [ x -28350.00000 y -1385.000000 ]
point [ x -28350.00000 y -1365.001000 ]
point [ x -28350.00000 y -1350.000000 ]
]
]
]
edge [
source 122
target 228
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1420.000000 ]
point [ x -44625.00000 y -1404.999000 ]
point [ x -44625.00000 y -1385.000000 ]
point [ x -44625.00000 y -1385.000000 ]
point [ x -44625.00000 y -1385.000000 ]
point [ x -44625.00000 y -1385.000000 ]
point [ x -44625.00000 y -1365.001000 ]
point [ x -44625.00000 y -1350.000000 ]
]
]
]
edge [
source 174
target 229
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1560.000000 ]
point [ x -1580.000000 y -1544.999000 ]
point [ x -1580.000000 y -1525.000000 ]
point [ x -1925.000000 y -1525.000000 ]
point [ x -1925.000000 y -1385.000000 ]
point [ x -1925.000000 y -1385.000000 ]
point [ x -1925.000000 y -1365.001000 ]
point [ x -1925.000000 y -1350.000000 ]
]
]
]
edge [
source 138
target 230
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32375.00000 y -1490.000000 ]
point [ x -32380.00000 y -1474.999000 ]
point [ x -32380.00000 y -1455.000000 ]
point [ x -32725.00000 y -1455.000000 ]
point [ x -32725.00000 y -1455.000000 ]
point [ x -32725.00000 y -1455.000000 ]
point [ x -32725.00000 y -1435.001000 ]
point [ x -32725.00000 y -1420.000000 ]
]
]
]
edge [
source 25
target 231
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1635.000000 ]
point [ x -5765.000000 y -1619.999000 ]
point [ x -5765.000000 y -1600.000000 ]
point [ x -5250.000000 y -1600.000000 ]
point [ x -5250.000000 y -1315.000000 ]
point [ x -5250.000000 y -1315.000000 ]
point [ x -5250.000000 y -1295.001000 ]
point [ x -5250.000000 y -1280.000000 ]
]
]
]
edge [
source 161
target 232
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13475.00000 y -1350.000000 ]
point [ x 13470.00000 y -1334.999000 ]
point [ x 13470.00000 y -1315.000000 ]
point [ x 13300.00000 y -1315.000000 ]
point [ x 13300.00000 y -1315.000000 ]
point [ x 13300.00000 y -1315.000000 ]
point [ x 13300.00000 y -1295.001000 ]
point [ x 13300.00000 y -1280.000000 ]
]
]
]
edge [
source 73
target 233
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1565.000000 ]
point [ x -23460.00000 y -1549.999000 ]
point [ x -23460.00000 y -1530.000000 ]
point [ x -25025.00000 y -1530.000000 ]
point [ x -25025.00000 y -1385.000000 ]
point [ x -25025.00000 y -1385.000000 ]
point [ x -25025.00000 y -1365.001000 ]
point [ x -25025.00000 y -1350.000000 ]
]
]
]
edge [
source 54
target 234
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14175.00000 y -1490.000000 ]
point [ x -14180.00000 y -1474.999000 ]
point [ x -14180.00000 y -1455.000000 ]
point [ x -14350.00000 y -1455.000000 ]
point [ x -14350.00000 y -1385.000000 ]
point [ x -14350.00000 y -1385.000000 ]
point [ x -14350.00000 y -1365.001000 ]
point [ x -14350.00000 y -1350.000000 ]
]
]
]
edge [
source 115
target 235
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7700.000000 y -1350.000000 ]
point [ x 7695.000000 y -1334.999000 ]
point [ x 7695.000000 y -1315.000000 ]
point [ x 7525.000000 y -1315.000000 ]
point [ x 7525.000000 y -1315.000000 ]
point [ x 7525.000000 y -1315.000000 ]
point [ x 7525.000000 y -1295.001000 ]
point [ x 7525.000000 y -1280.000000 ]
]
]
]
edge [
source 199
target 236
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10850.00000 y -1630.000000 ]
point [ x -10850.00000 y -1614.999000 ]
point [ x -10850.00000 y -1595.000000 ]
point [ x -10850.00000 y -1595.000000 ]
point [ x -10850.00000 y -1595.000000 ]
point [ x -10850.00000 y -1595.000000 ]
point [ x -10850.00000 y -1575.001000 ]
point [ x -10850.00000 y -1560.000000 ]
]
]
]
edge [
source 132
target 237
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48650.00000 y -1565.000000 ]
point [ x -48655.00000 y -1549.999000 ]
point [ x -48655.00000 y -1530.000000 ]
point [ x -49000.00000 y -1530.000000 ]
point [ x -49000.00000 y -1530.000000 ]
point [ x -49000.00000 y -1530.000000 ]
point [ x -49000.00000 y -1510.001000 ]
point [ x -49000.00000 y -1495.000000 ]
]
]
]
edge [
source 165
target 238
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53900.00000 y -1355.000000 ]
point [ x -53910.00000 y -1339.999000 ]
point [ x -53910.00000 y -1320.000000 ]
point [ x -54250.00000 y -1320.000000 ]
point [ x -54250.00000 y -1315.000000 ]
point [ x -54250.00000 y -1315.000000 ]
point [ x -54250.00000 y -1295.001000 ]
point [ x -54250.00000 y -1280.000000 ]
]
]
]
edge [
source 17
target 239
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55650.00000 y -1420.000000 ]
point [ x -55650.00000 y -1404.999000 ]
point [ x -55650.00000 y -1385.000000 ]
point [ x -55650.00000 y -1385.000000 ]
point [ x -55650.00000 y -1385.000000 ]
point [ x -55650.00000 y -1385.000000 ]
point [ x -55650.00000 y -1365.001000 ]
point [ x -55650.00000 y -1350.000000 ]
]
]
]
edge [
source 212
target 240
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53375.00000 y -1420.000000 ]
point [ x -53375.00000 y -1404.999000 ]
point [ x -53375.00000 y -1385.000000 ]
point [ x -53375.00000 y -1385.000000 ]
point [ x -53375.00000 y -1385.000000 ]
point [ x -53375.00000 y -1385.000000 ]
point [ x -53375.00000 y -1365.001000 ]
point [ x -53375.00000 y -1350.000000 ]
]
]
]
edge [
source 217
target 241
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38850.00000 y -1560.000000 ]
point [ x -38855.00000 y -1544.999000 ]
point [ x -38855.00000 y -1525.000000 ]
point [ x -39025.00000 y -1525.000000 ]
point [ x -39025.00000 y -1525.000000 ]
point [ x -39025.00000 y -1525.000000 ]
point [ x -39025.00000 y -1505.001000 ]
point [ x -39025.00000 y -1490.000000 ]
]
]
]
edge [
source 51
target 242
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 17675.00000 y -1420.000000 ]
point [ x 17675.00000 y -1404.999000 ]
point [ x 17675.00000 y -1385.000000 ]
point [ x 17675.00000 y -1385.000000 ]
point [ x 17675.00000 y -1315.000000 ]
point [ x 17675.00000 y -1315.000000 ]
point [ x 17675.00000 y -1295.001000 ]
point [ x 17675.00000 y -1280.000000 ]
]
]
]
edge [
source 192
target 243
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56525.00000 y -1350.000000 ]
point [ x -56530.00000 y -1334.999000 ]
point [ x -56530.00000 y -1315.000000 ]
point [ x -56700.00000 y -1315.000000 ]
point [ x -56700.00000 y -1315.000000 ]
point [ x -56700.00000 y -1315.000000 ]
point [ x -56700.00000 y -1295.001000 ]
point [ x -56700.00000 y -1280.000000 ]
]
]
]
edge [
source 187
target 244
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1700.000000 ]
point [ x 10845.00000 y -1684.999000 ]
point [ x 10845.00000 y -1665.000000 ]
point [ x 10675.00000 y -1665.000000 ]
point [ x 10675.00000 y -1665.000000 ]
point [ x 10675.00000 y -1665.000000 ]
point [ x 10675.00000 y -1645.001000 ]
point [ x 10675.00000 y -1630.000000 ]
]
]
]
edge [
source 91
target 245
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11200.00000 y -1490.000000 ]
point [ x -11200.00000 y -1474.999000 ]
point [ x -11200.00000 y -1455.000000 ]
point [ x -11200.00000 y -1455.000000 ]
point [ x -11200.00000 y -1455.000000 ]
point [ x -11200.00000 y -1455.000000 ]
point [ x -11200.00000 y -1435.001000 ]
point [ x -11200.00000 y -1420.000000 ]
]
]
]
edge [
source 73
target 246
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1565.000000 ]
point [ x -23455.00000 y -1549.999000 ]
point [ x -23455.00000 y -1525.000000 ]
point [ x -24500.00000 y -1525.000000 ]
point [ x -24500.00000 y -1525.000000 ]
point [ x -24500.00000 y -1525.000000 ]
point [ x -24500.00000 y -1505.001000 ]
point [ x -24500.00000 y -1490.000000 ]
]
]
]
edge [
source 128
target 247
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55300.00000 y -1490.000000 ]
point [ x -55305.00000 y -1474.999000 ]
point [ x -55305.00000 y -1455.000000 ]
point [ x -55475.00000 y -1455.000000 ]
point [ x -55475.00000 y -1455.000000 ]
point [ x -55475.00000 y -1455.000000 ]
point [ x -55475.00000 y -1435.001000 ]
point [ x -55475.00000 y -1420.000000 ]
]
]
]
edge [
source 149
target 248
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31675.00000 y -1490.000000 ]
point [ x -31680.00000 y -1474.999000 ]
point [ x -31680.00000 y -1455.000000 ]
point [ x -31850.00000 y -1455.000000 ]
point [ x -31850.00000 y -1455.000000 ]
point [ x -31850.00000 y -1455.000000 ]
point [ x -31850.00000 y -1435.001000 ]
point [ x -31850.00000 y -1420.000000 ]
]
]
]
edge [
source 221
target 249
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29575.00000 y -1420.000000 ]
point [ x -29585.00000 y -1404.999000 ]
point [ x -29585.00000 y -1385.000000 ]
point [ x -29925.00000 y -1385.000000 ]
point [ x -29925.00000 y -1385.000000 ]
point [ x -29925.00000 y -1385.000000 ]
point [ x -29925.00000 y -1365.001000 ]
point [ x -29925.00000 y -1350.000000 ]
]
]
]
edge [
source 73
target 250
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1565.000000 ]
point [ x -23450.00000 y -1549.999000 ]
point [ x -23450.00000 y -1530.000000 ]
point [ x -23450.00000 y -1530.000000 ]
point [ x -23450.00000 y -1525.000000 ]
point [ x -23450.00000 y -1525.000000 ]
point [ x -23450.00000 y -1505.001000 ]
point [ x -23450.00000 y -1490.000000 ]
]
]
]
edge [
source 236
target 251
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10850.00000 y -1560.000000 ]
point [ x -10855.00000 y -1544.999000 ]
point [ x -10855.00000 y -1525.000000 ]
point [ x -11025.00000 y -1525.000000 ]
point [ x -11025.00000 y -1525.000000 ]
point [ x -11025.00000 y -1525.000000 ]
point [ x -11025.00000 y -1505.001000 ]
point [ x -11025.00000 y -1490.000000 ]
]
]
]
edge [
source 138
target 252
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32375.00000 y -1490.000000 ]
point [ x -32370.00000 y -1474.999000 ]
point [ x -32370.00000 y -1455.000000 ]
point [ x -32200.00000 y -1455.000000 ]
point [ x -32200.00000 y -1315.000000 ]
point [ x -32200.00000 y -1315.000000 ]
point [ x -32200.00000 y -1295.001000 ]
point [ x -32200.00000 y -1280.000000 ]
]
]
]
edge [
source 58
target 253
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1630.000000 ]
point [ x -530.0000000 y -1614.999000 ]
point [ x -530.0000000 y -1590.000000 ]
point [ x -875.0000000 y -1590.000000 ]
point [ x -875.0000000 y -1455.000000 ]
point [ x -875.0000000 y -1455.000000 ]
point [ x -875.0000000 y -1435.001000 ]
point [ x -875.0000000 y -1420.000000 ]
]
]
]
edge [
source 225
target 254
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2625.000000 y -1420.000000 ]
point [ x 2625.000000 y -1404.999000 ]
point [ x 2625.000000 y -1385.000000 ]
point [ x 2625.000000 y -1385.000000 ]
point [ x 2625.000000 y -1385.000000 ]
point [ x 2625.000000 y -1385.000000 ]
point [ x 2625.000000 y -1365.001000 ]
point [ x 2625.000000 y -1350.000000 ]
]
]
]
edge [
source 25
target 255
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1635.000000 ]
point [ x -5775.000000 y -1619.999000 ]
point [ x -5775.000000 y -1600.000000 ]
point [ x -5775.000000 y -1600.000000 ]
point [ x -5775.000000 y -1595.000000 ]
point [ x -5775.000000 y -1595.000000 ]
point [ x -5775.000000 y -1575.001000 ]
point [ x -5775.000000 y -1560.000000 ]
]
]
]
edge [
source 0
target 256
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -2370.000000 ]
point [ x 11215.00000 y -2354.999000 ]
point [ x 11215.00000 y -2325.000000 ]
point [ x 15925.00000 y -2325.000000 ]
point [ x 15925.00000 y -1385.000000 ]
point [ x 15925.00000 y -1385.000000 ]
point [ x 15925.00000 y -1365.001000 ]
point [ x 15925.00000 y -1350.000000 ]
]
]
]
edge [
source 224
target 257
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19075.00000 y -1490.000000 ]
point [ x 19070.00000 y -1474.999000 ]
point [ x 19070.00000 y -1455.000000 ]
point [ x 18900.00000 y -1455.000000 ]
point [ x 18900.00000 y -1455.000000 ]
point [ x 18900.00000 y -1455.000000 ]
point [ x 18900.00000 y -1435.001000 ]
point [ x 18900.00000 y -1420.000000 ]
]
]
]
edge [
source 36
target 258
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23810.00000 y -1824.999000 ]
point [ x 23810.00000 y -1800.000000 ]
point [ x 26600.00000 y -1800.000000 ]
point [ x 26600.00000 y -1315.000000 ]
point [ x 26600.00000 y -1315.000000 ]
point [ x 26600.00000 y -1295.001000 ]
point [ x 26600.00000 y -1280.000000 ]
]
]
]
edge [
source 98
target 259
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33250.00000 y -1635.000000 ]
point [ x -33255.00000 y -1619.999000 ]
point [ x -33255.00000 y -1595.000000 ]
point [ x -33425.00000 y -1595.000000 ]
point [ x -33425.00000 y -1595.000000 ]
point [ x -33425.00000 y -1595.000000 ]
point [ x -33425.00000 y -1575.001000 ]
point [ x -33425.00000 y -1560.000000 ]
]
]
]
edge [
source 68
target 260
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -1560.000000 ]
point [ x 2975.000000 y -1544.999000 ]
point [ x 2975.000000 y -1525.000000 ]
point [ x 2975.000000 y -1525.000000 ]
point [ x 2975.000000 y -1315.000000 ]
point [ x 2975.000000 y -1315.000000 ]
point [ x 2975.000000 y -1295.001000 ]
point [ x 2975.000000 y -1280.000000 ]
]
]
]
edge [
source 183
target 261
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20125.00000 y -1565.000000 ]
point [ x -20130.00000 y -1549.999000 ]
point [ x -20130.00000 y -1530.000000 ]
point [ x -20475.00000 y -1530.000000 ]
point [ x -20475.00000 y -1530.000000 ]
point [ x -20475.00000 y -1530.000000 ]
point [ x -20475.00000 y -1510.001000 ]
point [ x -20475.00000 y -1495.000000 ]
]
]
]
edge [
source 77
target 262
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39900.00000 y -1560.000000 ]
point [ x -39905.00000 y -1544.999000 ]
point [ x -39905.00000 y -1525.000000 ]
point [ x -40250.00000 y -1525.000000 ]
point [ x -40250.00000 y -1525.000000 ]
point [ x -40250.00000 y -1525.000000 ]
point [ x -40250.00000 y -1505.001000 ]
point [ x -40250.00000 y -1490.000000 ]
]
]
]
edge [
source 34
target 263
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18375.00000 y -1845.000000 ]
point [ x -18380.00000 y -1829.999000 ]
point [ x -18380.00000 y -1805.000000 ]
point [ x -18550.00000 y -1805.000000 ]
point [ x -18550.00000 y -1455.000000 ]
point [ x -18550.00000 y -1455.000000 ]
point [ x -18550.00000 y -1435.001000 ]
point [ x -18550.00000 y -1420.000000 ]
]
]
]
edge [
source 107
target 264
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23800.00000 y -1484.999000 ]
point [ x 23800.00000 y -1465.000000 ]
point [ x 23800.00000 y -1465.000000 ]
point [ x 23800.00000 y -1315.000000 ]
point [ x 23800.00000 y -1315.000000 ]
point [ x 23800.00000 y -1295.001000 ]
point [ x 23800.00000 y -1280.000000 ]
]
]
]
edge [
source 86
target 265
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9100.000000 y -1559.999000 ]
point [ x 9100.000000 y -1540.000000 ]
point [ x 9100.000000 y -1540.000000 ]
point [ x 9100.000000 y -1455.000000 ]
point [ x 9100.000000 y -1455.000000 ]
point [ x 9100.000000 y -1435.001000 ]
point [ x 9100.000000 y -1420.000000 ]
]
]
]
edge [
source 75
target 266
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27825.00000 y -1559.999000 ]
point [ x -27825.00000 y -1540.000000 ]
point [ x -27825.00000 y -1540.000000 ]
point [ x -27825.00000 y -1315.000000 ]
point [ x -27825.00000 y -1315.000000 ]
point [ x -27825.00000 y -1295.001000 ]
point [ x -27825.00000 y -1280.000000 ]
]
]
]
edge [
source 223
target 267
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34125.00000 y -1490.000000 ]
point [ x -34135.00000 y -1474.999000 ]
point [ x -34135.00000 y -1455.000000 ]
point [ x -34650.00000 y -1455.000000 ]
point [ x -34650.00000 y -1455.000000 ]
point [ x -34650.00000 y -1455.000000 ]
point [ x -34650.00000 y -1435.001000 ]
point [ x -34650.00000 y -1420.000000 ]
]
]
]
edge [
source 158
target 268
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27650.00000 y -1560.000000 ]
point [ x 27650.00000 y -1544.999000 ]
point [ x 27650.00000 y -1525.000000 ]
point [ x 27650.00000 y -1525.000000 ]
point [ x 27650.00000 y -1525.000000 ]
point [ x 27650.00000 y -1525.000000 ]
point [ x 27650.00000 y -1505.001000 ]
point [ x 27650.00000 y -1490.000000 ]
]
]
]
edge [
source 184
target 269
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1420.000000 ]
point [ x -25550.00000 y -1404.999000 ]
point [ x -25550.00000 y -1385.000000 ]
point [ x -25550.00000 y -1385.000000 ]
point [ x -25550.00000 y -1315.000000 ]
point [ x -25550.00000 y -1315.000000 ]
point [ x -25550.00000 y -1295.001000 ]
point [ x -25550.00000 y -1280.000000 ]
]
]
]
edge [
source 244
target 270
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1630.000000 ]
point [ x 10675.00000 y -1614.999000 ]
point [ x 10675.00000 y -1595.000000 ]
point [ x 10675.00000 y -1595.000000 ]
point [ x 10675.00000 y -1595.000000 ]
point [ x 10675.00000 y -1595.000000 ]
point [ x 10675.00000 y -1575.001000 ]
point [ x 10675.00000 y -1560.000000 ]
]
]
]
edge [
source 3
target 271
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36045.00000 y -2274.999000 ]
point [ x -36045.00000 y -2240.000000 ]
point [ x -35525.00000 y -2240.000000 ]
point [ x -35525.00000 y -1595.000000 ]
point [ x -35525.00000 y -1595.000000 ]
point [ x -35525.00000 y -1575.001000 ]
point [ x -35525.00000 y -1560.000000 ]
]
]
]
edge [
source 262
target 272
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40250.00000 y -1490.000000 ]
point [ x -40255.00000 y -1474.999000 ]
point [ x -40255.00000 y -1455.000000 ]
point [ x -40425.00000 y -1455.000000 ]
point [ x -40425.00000 y -1385.000000 ]
point [ x -40425.00000 y -1385.000000 ]
point [ x -40425.00000 y -1365.001000 ]
point [ x -40425.00000 y -1350.000000 ]
]
]
]
edge [
source 160
target 273
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -1490.000000 ]
point [ x 2275.000000 y -1474.999000 ]
point [ x 2275.000000 y -1455.000000 ]
point [ x 2275.000000 y -1455.000000 ]
point [ x 2275.000000 y -1455.000000 ]
point [ x 2275.000000 y -1455.000000 ]
point [ x 2275.000000 y -1435.001000 ]
point [ x 2275.000000 y -1420.000000 ]
]
]
]
edge [
source 37
target 274
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -1560.000000 ]
point [ x -7170.000000 y -1544.999000 ]
point [ x -7170.000000 y -1525.000000 ]
point [ x -7000.000000 y -1525.000000 ]
point [ x -7000.000000 y -1315.000000 ]
point [ x -7000.000000 y -1315.000000 ]
point [ x -7000.000000 y -1295.001000 ]
point [ x -7000.000000 y -1280.000000 ]
]
]
]
edge [
source 79
target 275
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1560.000000 ]
point [ x -26600.00000 y -1544.999000 ]
point [ x -26600.00000 y -1525.000000 ]
point [ x -26600.00000 y -1525.000000 ]
point [ x -26600.00000 y -1525.000000 ]
point [ x -26600.00000 y -1525.000000 ]
point [ x -26600.00000 y -1505.001000 ]
point [ x -26600.00000 y -1490.000000 ]
]
]
]
edge [
source 259
target 276
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33425.00000 y -1560.000000 ]
point [ x -33430.00000 y -1544.999000 ]
point [ x -33430.00000 y -1525.000000 ]
point [ x -33600.00000 y -1525.000000 ]
point [ x -33600.00000 y -1525.000000 ]
point [ x -33600.00000 y -1525.000000 ]
point [ x -33600.00000 y -1505.001000 ]
point [ x -33600.00000 y -1490.000000 ]
]
]
]
edge [
source 12
target 277
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1780.000000 ]
point [ x -53540.00000 y -1764.999000 ]
point [ x -53540.00000 y -1740.000000 ]
point [ x -53025.00000 y -1740.000000 ]
point [ x -53025.00000 y -1455.000000 ]
point [ x -53025.00000 y -1455.000000 ]
point [ x -53025.00000 y -1435.001000 ]
point [ x -53025.00000 y -1420.000000 ]
]
]
]
edge [
source 237
target 278
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1495.000000 ]
point [ x -49010.00000 y -1479.999000 ]
point [ x -49010.00000 y -1460.000000 ]
point [ x -49350.00000 y -1460.000000 ]
point [ x -49350.00000 y -1385.000000 ]
point [ x -49350.00000 y -1385.000000 ]
point [ x -49350.00000 y -1365.001000 ]
point [ x -49350.00000 y -1350.000000 ]
]
]
]
edge [
source 89
target 279
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1560.000000 ]
point [ x 26080.00000 y -1544.999000 ]
point [ x 26080.00000 y -1525.000000 ]
point [ x 26250.00000 y -1525.000000 ]
point [ x 26250.00000 y -1315.000000 ]
point [ x 26250.00000 y -1315.000000 ]
point [ x 26250.00000 y -1295.001000 ]
point [ x 26250.00000 y -1280.000000 ]
]
]
]
edge [
source 257
target 280
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18900.00000 y -1420.000000 ]
point [ x 18895.00000 y -1404.999000 ]
point [ x 18895.00000 y -1385.000000 ]
point [ x 18725.00000 y -1385.000000 ]
point [ x 18725.00000 y -1385.000000 ]
point [ x 18725.00000 y -1385.000000 ]
point [ x 18725.00000 y -1365.001000 ]
point [ x 18725.00000 y -1350.000000 ]
]
]
]
edge [
source 216
target 281
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1565.000000 ]
point [ x -50060.00000 y -1549.999000 ]
point [ x -50060.00000 y -1530.000000 ]
point [ x -51275.00000 y -1530.000000 ]
point [ x -51275.00000 y -1455.000000 ]
point [ x -51275.00000 y -1455.000000 ]
point [ x -51275.00000 y -1435.001000 ]
point [ x -51275.00000 y -1420.000000 ]
]
]
]
edge [
source 90
target 282
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25725.00000 y -1490.000000 ]
point [ x 25725.00000 y -1474.999000 ]
point [ x 25725.00000 y -1455.000000 ]
point [ x 25725.00000 y -1455.000000 ]
point [ x 25725.00000 y -1385.000000 ]
point [ x 25725.00000 y -1385.000000 ]
point [ x 25725.00000 y -1365.001000 ]
point [ x 25725.00000 y -1350.000000 ]
]
]
]
edge [
source 68
target 283
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -1560.000000 ]
point [ x 2970.000000 y -1544.999000 ]
point [ x 2970.000000 y -1520.000000 ]
point [ x 2800.000000 y -1520.000000 ]
point [ x 2800.000000 y -1455.000000 ]
point [ x 2800.000000 y -1455.000000 ]
point [ x 2800.000000 y -1435.001000 ]
point [ x 2800.000000 y -1420.000000 ]
]
]
]
edge [
source 84
target 284
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1700.000000 ]
point [ x -12250.00000 y -1684.999000 ]
point [ x -12250.00000 y -1665.000000 ]
point [ x -12250.00000 y -1665.000000 ]
point [ x -12250.00000 y -1665.000000 ]
point [ x -12250.00000 y -1665.000000 ]
point [ x -12250.00000 y -1645.001000 ]
point [ x -12250.00000 y -1630.000000 ]
]
]
]
edge [
source 241
target 285
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39025.00000 y -1490.000000 ]
point [ x -39025.00000 y -1474.999000 ]
point [ x -39025.00000 y -1455.000000 ]
point [ x -39025.00000 y -1455.000000 ]
point [ x -39025.00000 y -1455.000000 ]
point [ x -39025.00000 y -1455.000000 ]
point [ x -39025.00000 y -1435.001000 ]
point [ x -39025.00000 y -1420.000000 ]
]
]
]
edge [
source 107
target 286
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23785.00000 y -1484.999000 ]
point [ x 23785.00000 y -1465.000000 ]
point [ x 22750.00000 y -1465.000000 ]
point [ x 22750.00000 y -1385.000000 ]
point [ x 22750.00000 y -1385.000000 ]
point [ x 22750.00000 y -1365.001000 ]
point [ x 22750.00000 y -1350.000000 ]
]
]
]
edge [
source 49
target 287
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1560.000000 ]
point [ x 21525.00000 y -1544.999000 ]
point [ x 21525.00000 y -1525.000000 ]
point [ x 21525.00000 y -1525.000000 ]
point [ x 21525.00000 y -1525.000000 ]
point [ x 21525.00000 y -1525.000000 ]
point [ x 21525.00000 y -1505.001000 ]
point [ x 21525.00000 y -1490.000000 ]
]
]
]
edge [
source 138
target 288
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32375.00000 y -1490.000000 ]
point [ x -32375.00000 y -1474.999000 ]
point [ x -32375.00000 y -1455.000000 ]
point [ x -32375.00000 y -1455.000000 ]
point [ x -32375.00000 y -1455.000000 ]
point [ x -32375.00000 y -1455.000000 ]
point [ x -32375.00000 y -1435.001000 ]
point [ x -32375.00000 y -1420.000000 ]
]
]
]
edge [
source 70
target 289
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22575.00000 y -1420.000000 ]
point [ x 22575.00000 y -1404.999000 ]
point [ x 22575.00000 y -1385.000000 ]
point [ x 22575.00000 y -1385.000000 ]
point [ x 22575.00000 y -1385.000000 ]
point [ x 22575.00000 y -1385.000000 ]
point [ x 22575.00000 y -1365.001000 ]
point [ x 22575.00000 y -1350.000000 ]
]
]
]
edge [
source 281
target 290
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51275.00000 y -1420.000000 ]
point [ x -51275.00000 y -1404.999000 ]
point [ x -51275.00000 y -1385.000000 ]
point [ x -51275.00000 y -1385.000000 ]
point [ x -51275.00000 y -1315.000000 ]
point [ x -51275.00000 y -1315.000000 ]
point [ x -51275.00000 y -1295.001000 ]
point [ x -51275.00000 y -1280.000000 ]
]
]
]
edge [
source 178
target 291
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1560.000000 ]
point [ x 19945.00000 y -1544.999000 ]
point [ x 19945.00000 y -1520.000000 ]
point [ x 19600.00000 y -1520.000000 ]
point [ x 19600.00000 y -1385.000000 ]
point [ x 19600.00000 y -1385.000000 ]
point [ x 19600.00000 y -1365.001000 ]
point [ x 19600.00000 y -1350.000000 ]
]
]
]
edge [
source 133
target 292
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39550.00000 y -1350.000000 ]
point [ x -39550.00000 y -1334.999000 ]
point [ x -39550.00000 y -1315.000000 ]
point [ x -39550.00000 y -1315.000000 ]
point [ x -39550.00000 y -1315.000000 ]
point [ x -39550.00000 y -1315.000000 ]
point [ x -39550.00000 y -1295.001000 ]
point [ x -39550.00000 y -1280.000000 ]
]
]
]
edge [
source 75
target 293
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27820.00000 y -1559.999000 ]
point [ x -27820.00000 y -1530.000000 ]
point [ x -27650.00000 y -1530.000000 ]
point [ x -27650.00000 y -1315.000000 ]
point [ x -27650.00000 y -1315.000000 ]
point [ x -27650.00000 y -1295.001000 ]
point [ x -27650.00000 y -1280.000000 ]
]
]
]
edge [
source 41
target 294
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9625.000000 y -1979.999000 ]
point [ x -9625.000000 y -1960.000000 ]
point [ x -9625.000000 y -1960.000000 ]
point [ x -9625.000000 y -1315.000000 ]
point [ x -9625.000000 y -1315.000000 ]
point [ x -9625.000000 y -1295.001000 ]
point [ x -9625.000000 y -1280.000000 ]
]
]
]
edge [
source 32
target 295
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45850.00000 y -1490.000000 ]
point [ x -45850.00000 y -1474.999000 ]
point [ x -45850.00000 y -1455.000000 ]
point [ x -45850.00000 y -1455.000000 ]
point [ x -45850.00000 y -1455.000000 ]
point [ x -45850.00000 y -1455.000000 ]
point [ x -45850.00000 y -1435.001000 ]
point [ x -45850.00000 y -1420.000000 ]
]
]
]
edge [
source 98
target 296
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33250.00000 y -1635.000000 ]
point [ x -33250.00000 y -1619.999000 ]
point [ x -33250.00000 y -1600.000000 ]
point [ x -33250.00000 y -1600.000000 ]
point [ x -33250.00000 y -1385.000000 ]
point [ x -33250.00000 y -1385.000000 ]
point [ x -33250.00000 y -1365.001000 ]
point [ x -33250.00000 y -1350.000000 ]
]
]
]
edge [
source 205
target 297
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1420.000000 ]
point [ x -5.000000000 y -1404.999000 ]
point [ x -5.000000000 y -1385.000000 ]
point [ x -175.0000000 y -1385.000000 ]
point [ x -175.0000000 y -1385.000000 ]
point [ x -175.0000000 y -1385.000000 ]
point [ x -175.0000000 y -1365.001000 ]
point [ x -175.0000000 y -1350.000000 ]
]
]
]
edge [
source 56
target 298
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21350.00000 y -1560.000000 ]
point [ x -21350.00000 y -1544.999000 ]
point [ x -21350.00000 y -1525.000000 ]
point [ x -21350.00000 y -1525.000000 ]
point [ x -21350.00000 y -1525.000000 ]
point [ x -21350.00000 y -1525.000000 ]
point [ x -21350.00000 y -1505.001000 ]
point [ x -21350.00000 y -1490.000000 ]
]
]
]
edge [
source 3
target 299
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36040.00000 y -2274.999000 ]
point [ x -36040.00000 y -2245.000000 ]
point [ x -35350.00000 y -2245.000000 ]
point [ x -35350.00000 y -1525.000000 ]
point [ x -35350.00000 y -1525.000000 ]
point [ x -35350.00000 y -1505.001000 ]
point [ x -35350.00000 y -1490.000000 ]
]
]
]
edge [
source 93
target 300
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1425.000000 ]
point [ x -52330.00000 y -1409.999000 ]
point [ x -52330.00000 y -1385.000000 ]
point [ x -52675.00000 y -1385.000000 ]
point [ x -52675.00000 y -1385.000000 ]
point [ x -52675.00000 y -1385.000000 ]
point [ x -52675.00000 y -1365.001000 ]
point [ x -52675.00000 y -1350.000000 ]
]
]
]
edge [
source 65
target 301
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5775.000000 y -1565.000000 ]
point [ x 5770.000000 y -1549.999000 ]
point [ x 5770.000000 y -1530.000000 ]
point [ x 5600.000000 y -1530.000000 ]
point [ x 5600.000000 y -1385.000000 ]
point [ x 5600.000000 y -1385.000000 ]
point [ x 5600.000000 y -1365.001000 ]
point [ x 5600.000000 y -1350.000000 ]
]
]
]
edge [
source 95
target 302
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -1490.000000 ]
point [ x -6650.000000 y -1474.999000 ]
point [ x -6650.000000 y -1455.000000 ]
point [ x -6650.000000 y -1455.000000 ]
point [ x -6650.000000 y -1455.000000 ]
point [ x -6650.000000 y -1455.000000 ]
point [ x -6650.000000 y -1435.001000 ]
point [ x -6650.000000 y -1420.000000 ]
]
]
]
edge [
source 216
target 303
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1565.000000 ]
point [ x -50055.00000 y -1549.999000 ]
point [ x -50055.00000 y -1525.000000 ]
point [ x -50750.00000 y -1525.000000 ]
point [ x -50750.00000 y -1455.000000 ]
point [ x -50750.00000 y -1455.000000 ]
point [ x -50750.00000 y -1435.001000 ]
point [ x -50750.00000 y -1420.000000 ]
]
]
]
edge [
source 123
target 304
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -1420.000000 ]
point [ x 11200.00000 y -1404.999000 ]
point [ x 11200.00000 y -1385.000000 ]
point [ x 11200.00000 y -1385.000000 ]
point [ x 11200.00000 y -1385.000000 ]
point [ x 11200.00000 y -1385.000000 ]
point [ x 11200.00000 y -1365.001000 ]
point [ x 11200.00000 y -1350.000000 ]
]
]
]
edge [
source 268
target 305
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27650.00000 y -1490.000000 ]
point [ x 27650.00000 y -1474.999000 ]
point [ x 27650.00000 y -1455.000000 ]
point [ x 27650.00000 y -1455.000000 ]
point [ x 27650.00000 y -1385.000000 ]
point [ x 27650.00000 y -1385.000000 ]
point [ x 27650.00000 y -1365.001000 ]
point [ x 27650.00000 y -1350.000000 ]
]
]
]
edge [
source 119
target 306
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7875.000000 y -1350.000000 ]
point [ x 7875.000000 y -1334.999000 ]
point [ x 7875.000000 y -1315.000000 ]
point [ x 7875.000000 y -1315.000000 ]
point [ x 7875.000000 y -1315.000000 ]
point [ x 7875.000000 y -1315.000000 ]
point [ x 7875.000000 y -1295.001000 ]
point [ x 7875.000000 y -1280.000000 ]
]
]
]
edge [
source 186
target 307
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46200.00000 y -1420.000000 ]
point [ x -46205.00000 y -1404.999000 ]
point [ x -46205.00000 y -1385.000000 ]
point [ x -46550.00000 y -1385.000000 ]
point [ x -46550.00000 y -1385.000000 ]
point [ x -46550.00000 y -1385.000000 ]
point [ x -46550.00000 y -1365.001000 ]
point [ x -46550.00000 y -1350.000000 ]
]
]
]
edge [
source 263
target 308
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18550.00000 y -1420.000000 ]
point [ x -18550.00000 y -1404.999000 ]
point [ x -18550.00000 y -1385.000000 ]
point [ x -18550.00000 y -1385.000000 ]
point [ x -18550.00000 y -1385.000000 ]
point [ x -18550.00000 y -1385.000000 ]
point [ x -18550.00000 y -1365.001000 ]
point [ x -18550.00000 y -1350.000000 ]
]
]
]
edge [
source 202
target 309
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8575.000000 y -1420.000000 ]
point [ x 8570.000000 y -1404.999000 ]
point [ x 8570.000000 y -1385.000000 ]
point [ x 8400.000000 y -1385.000000 ]
point [ x 8400.000000 y -1385.000000 ]
point [ x 8400.000000 y -1385.000000 ]
point [ x 8400.000000 y -1365.001000 ]
point [ x 8400.000000 y -1350.000000 ]
]
]
]
edge [
source 132
target 310
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48650.00000 y -1565.000000 ]
point [ x -48650.00000 y -1549.999000 ]
point [ x -48650.00000 y -1530.000000 ]
point [ x -48650.00000 y -1530.000000 ]
point [ x -48650.00000 y -1315.000000 ]
point [ x -48650.00000 y -1315.000000 ]
point [ x -48650.00000 y -1295.001000 ]
point [ x -48650.00000 y -1280.000000 ]
]
]
]
edge [
source 64
target 311
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37275.00000 y -1350.000000 ]
point [ x -37280.00000 y -1334.999000 ]
point [ x -37280.00000 y -1315.000000 ]
point [ x -37450.00000 y -1315.000000 ]
point [ x -37450.00000 y -1315.000000 ]
point [ x -37450.00000 y -1315.000000 ]
point [ x -37450.00000 y -1295.001000 ]
point [ x -37450.00000 y -1280.000000 ]
]
]
]
edge [
source 62
target 312
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47600.00000 y -1619.999000 ]
point [ x -47600.00000 y -1600.000000 ]
point [ x -47600.00000 y -1600.000000 ]
point [ x -47600.00000 y -1385.000000 ]
point [ x -47600.00000 y -1385.000000 ]
point [ x -47600.00000 y -1365.001000 ]
point [ x -47600.00000 y -1350.000000 ]
]
]
]
edge [
source 246
target 313
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24500.00000 y -1490.000000 ]
point [ x -24505.00000 y -1474.999000 ]
point [ x -24505.00000 y -1455.000000 ]
point [ x -24675.00000 y -1455.000000 ]
point [ x -24675.00000 y -1455.000000 ]
point [ x -24675.00000 y -1455.000000 ]
point [ x -24675.00000 y -1435.001000 ]
point [ x -24675.00000 y -1420.000000 ]
]
]
]
edge [
source 107
target 314
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23790.00000 y -1484.999000 ]
point [ x 23790.00000 y -1460.000000 ]
point [ x 23100.00000 y -1460.000000 ]
point [ x 23100.00000 y -1455.000000 ]
point [ x 23100.00000 y -1455.000000 ]
point [ x 23100.00000 y -1435.001000 ]
point [ x 23100.00000 y -1420.000000 ]
]
]
]
edge [
source 250
target 315
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1490.000000 ]
point [ x -23455.00000 y -1474.999000 ]
point [ x -23455.00000 y -1455.000000 ]
point [ x -23975.00000 y -1455.000000 ]
point [ x -23975.00000 y -1455.000000 ]
point [ x -23975.00000 y -1455.000000 ]
point [ x -23975.00000 y -1435.001000 ]
point [ x -23975.00000 y -1420.000000 ]
]
]
]
edge [
source 288
target 316
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32375.00000 y -1420.000000 ]
point [ x -32380.00000 y -1404.999000 ]
point [ x -32380.00000 y -1385.000000 ]
point [ x -32550.00000 y -1385.000000 ]
point [ x -32550.00000 y -1385.000000 ]
point [ x -32550.00000 y -1385.000000 ]
point [ x -32550.00000 y -1365.001000 ]
point [ x -32550.00000 y -1350.000000 ]
]
]
]
edge [
source 262
target 317
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40250.00000 y -1490.000000 ]
point [ x -40250.00000 y -1474.999000 ]
point [ x -40250.00000 y -1455.000000 ]
point [ x -40250.00000 y -1455.000000 ]
point [ x -40250.00000 y -1455.000000 ]
point [ x -40250.00000 y -1455.000000 ]
point [ x -40250.00000 y -1435.001000 ]
point [ x -40250.00000 y -1420.000000 ]
]
]
]
edge [
source 126
target 318
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1560.000000 ]
point [ x -13300.00000 y -1544.999000 ]
point [ x -13300.00000 y -1525.000000 ]
point [ x -13300.00000 y -1525.000000 ]
point [ x -13300.00000 y -1525.000000 ]
point [ x -13300.00000 y -1525.000000 ]
point [ x -13300.00000 y -1505.001000 ]
point [ x -13300.00000 y -1490.000000 ]
]
]
]
edge [
source 48
target 319
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45325.00000 y -1420.000000 ]
point [ x -45325.00000 y -1404.999000 ]
point [ x -45325.00000 y -1385.000000 ]
point [ x -45325.00000 y -1385.000000 ]
point [ x -45325.00000 y -1315.000000 ]
point [ x -45325.00000 y -1315.000000 ]
point [ x -45325.00000 y -1295.001000 ]
point [ x -45325.00000 y -1280.000000 ]
]
]
]
edge [
source 204
target 320
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -1495.000000 ]
point [ x -3510.000000 y -1479.999000 ]
point [ x -3510.000000 y -1460.000000 ]
point [ x -4375.000000 y -1460.000000 ]
point [ x -4375.000000 y -1385.000000 ]
point [ x -4375.000000 y -1385.000000 ]
point [ x -4375.000000 y -1365.001000 ]
point [ x -4375.000000 y -1350.000000 ]
]
]
]
edge [
source 154
target 321
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 28350.00000 y -1420.000000 ]
point [ x 28350.00000 y -1404.999000 ]
point [ x 28350.00000 y -1385.000000 ]
point [ x 28350.00000 y -1385.000000 ]
point [ x 28350.00000 y -1385.000000 ]
point [ x 28350.00000 y -1385.000000 ]
point [ x 28350.00000 y -1365.001000 ]
point [ x 28350.00000 y -1350.000000 ]
]
]
]
edge [
source 270
target 322
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1560.000000 ]
point [ x 10670.00000 y -1544.999000 ]
point [ x 10670.00000 y -1525.000000 ]
point [ x 10500.00000 y -1525.000000 ]
point [ x 10500.00000 y -1385.000000 ]
point [ x 10500.00000 y -1385.000000 ]
point [ x 10500.00000 y -1365.001000 ]
point [ x 10500.00000 y -1350.000000 ]
]
]
]
edge [
source 303
target 323
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50750.00000 y -1420.000000 ]
point [ x -50750.00000 y -1404.999000 ]
point [ x -50750.00000 y -1385.000000 ]
point [ x -50750.00000 y -1385.000000 ]
point [ x -50750.00000 y -1315.000000 ]
point [ x -50750.00000 y -1315.000000 ]
point [ x -50750.00000 y -1295.001000 ]
point [ x -50750.00000 y -1280.000000 ]
]
]
]
edge [
source 233
target 324
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25025.00000 y -1350.000000 ]
point [ x -25025.00000 y -1334.999000 ]
point [ x -25025.00000 y -1315.000000 ]
point [ x -25025.00000 y -1315.000000 ]
point [ x -25025.00000 y -1315.000000 ]
point [ x -25025.00000 y -1315.000000 ]
point [ x -25025.00000 y -1295.001000 ]
point [ x -25025.00000 y -1280.000000 ]
]
]
]
edge [
source 30
target 325
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44610.00000 y -1544.999000 ]
point [ x -44610.00000 y -1520.000000 ]
point [ x -43925.00000 y -1520.000000 ]
point [ x -43925.00000 y -1385.000000 ]
point [ x -43925.00000 y -1385.000000 ]
point [ x -43925.00000 y -1365.001000 ]
point [ x -43925.00000 y -1350.000000 ]
]
]
]
edge [
source 208
target 326
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56175.00000 y -1420.000000 ]
point [ x -56180.00000 y -1404.999000 ]
point [ x -56180.00000 y -1385.000000 ]
point [ x -56350.00000 y -1385.000000 ]
point [ x -56350.00000 y -1385.000000 ]
point [ x -56350.00000 y -1385.000000 ]
point [ x -56350.00000 y -1365.001000 ]
point [ x -56350.00000 y -1350.000000 ]
]
]
]
edge [
source 113
target 327
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -1495.000000 ]
point [ x 4370.000000 y -1479.999000 ]
point [ x 4370.000000 y -1455.000000 ]
point [ x 4200.000000 y -1455.000000 ]
point [ x 4200.000000 y -1455.000000 ]
point [ x 4200.000000 y -1455.000000 ]
point [ x 4200.000000 y -1435.001000 ]
point [ x 4200.000000 y -1420.000000 ]
]
]
]
edge [
source 22
target 328
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1640.000000 ]
point [ x -49700.00000 y -1624.999000 ]
point [ x -49700.00000 y -1605.000000 ]
point [ x -49700.00000 y -1605.000000 ]
point [ x -49700.00000 y -1455.000000 ]
point [ x -49700.00000 y -1455.000000 ]
point [ x -49700.00000 y -1435.001000 ]
point [ x -49700.00000 y -1420.000000 ]
]
]
]
edge [
source 172
target 329
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1560.000000 ]
point [ x -36405.00000 y -1544.999000 ]
point [ x -36405.00000 y -1525.000000 ]
point [ x -36750.00000 y -1525.000000 ]
point [ x -36750.00000 y -1525.000000 ]
point [ x -36750.00000 y -1525.000000 ]
point [ x -36750.00000 y -1505.001000 ]
point [ x -36750.00000 y -1490.000000 ]
]
]
]
edge [
source 18
target 330
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1770.000000 ]
point [ x 5080.000000 y -1754.999000 ]
point [ x 5080.000000 y -1735.000000 ]
point [ x 7000.000000 y -1735.000000 ]
point [ x 7000.000000 y -1315.000000 ]
point [ x 7000.000000 y -1315.000000 ]
point [ x 7000.000000 y -1295.001000 ]
point [ x 7000.000000 y -1280.000000 ]
]
]
]
edge [
source 75
target 331
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27815.00000 y -1559.999000 ]
point [ x -27815.00000 y -1535.000000 ]
point [ x -27475.00000 y -1535.000000 ]
point [ x -27475.00000 y -1315.000000 ]
point [ x -27475.00000 y -1315.000000 ]
point [ x -27475.00000 y -1295.001000 ]
point [ x -27475.00000 y -1280.000000 ]
]
]
]
edge [
source 98
target 332
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33250.00000 y -1635.000000 ]
point [ x -33245.00000 y -1619.999000 ]
point [ x -33245.00000 y -1600.000000 ]
point [ x -33075.00000 y -1600.000000 ]
point [ x -33075.00000 y -1455.000000 ]
point [ x -33075.00000 y -1455.000000 ]
point [ x -33075.00000 y -1435.001000 ]
point [ x -33075.00000 y -1420.000000 ]
]
]
]
edge [
source 102
target 333
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6650.000000 y -1495.000000 ]
point [ x 6645.000000 y -1479.999000 ]
point [ x 6645.000000 y -1455.000000 ]
point [ x 6475.000000 y -1455.000000 ]
point [ x 6475.000000 y -1455.000000 ]
point [ x 6475.000000 y -1455.000000 ]
point [ x 6475.000000 y -1435.001000 ]
point [ x 6475.000000 y -1420.000000 ]
]
]
]
edge [
source 14
target 334
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37800.00000 y -1420.000000 ]
point [ x -37795.00000 y -1404.999000 ]
point [ x -37795.00000 y -1385.000000 ]
point [ x -37625.00000 y -1385.000000 ]
point [ x -37625.00000 y -1315.000000 ]
point [ x -37625.00000 y -1315.000000 ]
point [ x -37625.00000 y -1295.001000 ]
point [ x -37625.00000 y -1280.000000 ]
]
]
]
edge [
source 41
target 335
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9635.000000 y -1979.999000 ]
point [ x -9635.000000 y -1955.000000 ]
point [ x -14700.00000 y -1955.000000 ]
point [ x -14700.00000 y -1455.000000 ]
point [ x -14700.00000 y -1455.000000 ]
point [ x -14700.00000 y -1435.001000 ]
point [ x -14700.00000 y -1420.000000 ]
]
]
]
edge [
source 261
target 336
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20475.00000 y -1495.000000 ]
point [ x -20485.00000 y -1479.999000 ]
point [ x -20485.00000 y -1460.000000 ]
point [ x -20825.00000 y -1460.000000 ]
point [ x -20825.00000 y -1455.000000 ]
point [ x -20825.00000 y -1455.000000 ]
point [ x -20825.00000 y -1435.001000 ]
point [ x -20825.00000 y -1420.000000 ]
]
]
]
edge [
source 121
target 337
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19425.00000 y -1705.000000 ]
point [ x -19425.00000 y -1689.999000 ]
point [ x -19425.00000 y -1670.000000 ]
point [ x -19425.00000 y -1670.000000 ]
point [ x -19425.00000 y -1315.000000 ]
point [ x -19425.00000 y -1315.000000 ]
point [ x -19425.00000 y -1295.001000 ]
point [ x -19425.00000 y -1280.000000 ]
]
]
]
edge [
source 39
target 338
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12240.00000 y -1479.999000 ]
point [ x 12240.00000 y -1455.000000 ]
point [ x 11900.00000 y -1455.000000 ]
point [ x 11900.00000 y -1455.000000 ]
point [ x 11900.00000 y -1455.000000 ]
point [ x 11900.00000 y -1435.001000 ]
point [ x 11900.00000 y -1420.000000 ]
]
]
]
edge [
source 245
target 339
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11200.00000 y -1420.000000 ]
point [ x -11200.00000 y -1404.999000 ]
point [ x -11200.00000 y -1385.000000 ]
point [ x -11200.00000 y -1385.000000 ]
point [ x -11200.00000 y -1385.000000 ]
point [ x -11200.00000 y -1385.000000 ]
point [ x -11200.00000 y -1365.001000 ]
point [ x -11200.00000 y -1350.000000 ]
]
]
]
edge [
source 7
target 340
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2630.000000 y -1904.999000 ]
point [ x -2630.000000 y -1875.000000 ]
point [ x -2975.000000 y -1875.000000 ]
point [ x -2975.000000 y -1385.000000 ]
point [ x -2975.000000 y -1385.000000 ]
point [ x -2975.000000 y -1365.001000 ]
point [ x -2975.000000 y -1350.000000 ]
]
]
]
edge [
source 126
target 341
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1560.000000 ]
point [ x -13295.00000 y -1544.999000 ]
point [ x -13295.00000 y -1525.000000 ]
point [ x -13125.00000 y -1525.000000 ]
point [ x -13125.00000 y -1385.000000 ]
point [ x -13125.00000 y -1385.000000 ]
point [ x -13125.00000 y -1365.001000 ]
point [ x -13125.00000 y -1350.000000 ]
]
]
]
edge [
source 249
target 342
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29925.00000 y -1350.000000 ]
point [ x -29930.00000 y -1334.999000 ]
point [ x -29930.00000 y -1315.000000 ]
point [ x -30100.00000 y -1315.000000 ]
point [ x -30100.00000 y -1315.000000 ]
point [ x -30100.00000 y -1315.000000 ]
point [ x -30100.00000 y -1295.001000 ]
point [ x -30100.00000 y -1280.000000 ]
]
]
]
edge [
source 60
target 343
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22225.00000 y -1350.000000 ]
point [ x 22220.00000 y -1334.999000 ]
point [ x 22220.00000 y -1315.000000 ]
point [ x 22050.00000 y -1315.000000 ]
point [ x 22050.00000 y -1315.000000 ]
point [ x 22050.00000 y -1315.000000 ]
point [ x 22050.00000 y -1295.001000 ]
point [ x 22050.00000 y -1280.000000 ]
]
]
]
edge [
source 200
target 344
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41825.00000 y -1495.000000 ]
point [ x -41830.00000 y -1479.999000 ]
point [ x -41830.00000 y -1460.000000 ]
point [ x -42175.00000 y -1460.000000 ]
point [ x -42175.00000 y -1460.000000 ]
point [ x -42175.00000 y -1460.000000 ]
point [ x -42175.00000 y -1440.001000 ]
point [ x -42175.00000 y -1425.000000 ]
]
]
]
edge [
source 29
target 345
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1420.000000 ]
point [ x 27125.00000 y -1404.999000 ]
point [ x 27125.00000 y -1385.000000 ]
point [ x 27125.00000 y -1385.000000 ]
point [ x 27125.00000 y -1315.000000 ]
point [ x 27125.00000 y -1315.000000 ]
point [ x 27125.00000 y -1295.001000 ]
point [ x 27125.00000 y -1280.000000 ]
]
]
]
edge [
source 156
target 346
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1350.000000 ]
point [ x -11725.00000 y -1334.999000 ]
point [ x -11725.00000 y -1315.000000 ]
point [ x -11725.00000 y -1315.000000 ]
point [ x -11725.00000 y -1315.000000 ]
point [ x -11725.00000 y -1315.000000 ]
point [ x -11725.00000 y -1295.001000 ]
point [ x -11725.00000 y -1280.000000 ]
]
]
]
edge [
source 43
target 347
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1700.000000 ]
point [ x 24845.00000 y -1684.999000 ]
point [ x 24845.00000 y -1665.000000 ]
point [ x 24500.00000 y -1665.000000 ]
point [ x 24500.00000 y -1525.000000 ]
point [ x 24500.00000 y -1525.000000 ]
point [ x 24500.00000 y -1505.001000 ]
point [ x 24500.00000 y -1490.000000 ]
]
]
]
edge [
source 152
target 348
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17850.00000 y -1490.000000 ]
point [ x -17855.00000 y -1474.999000 ]
point [ x -17855.00000 y -1455.000000 ]
point [ x -18025.00000 y -1455.000000 ]
point [ x -18025.00000 y -1455.000000 ]
point [ x -18025.00000 y -1455.000000 ]
point [ x -18025.00000 y -1435.001000 ]
point [ x -18025.00000 y -1420.000000 ]
]
]
]
edge [
source 9
target 349
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -1705.000000 ]
point [ x -4895.000000 y -1689.999000 ]
point [ x -4895.000000 y -1670.000000 ]
point [ x -4725.000000 y -1670.000000 ]
point [ x -4725.000000 y -1455.000000 ]
point [ x -4725.000000 y -1455.000000 ]
point [ x -4725.000000 y -1435.001000 ]
point [ x -4725.000000 y -1420.000000 ]
]
]
]
edge [
source 74
target 350
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18900.00000 y -1775.000000 ]
point [ x -18905.00000 y -1759.999000 ]
point [ x -18905.00000 y -1735.000000 ]
point [ x -19075.00000 y -1735.000000 ]
point [ x -19075.00000 y -1385.000000 ]
point [ x -19075.00000 y -1385.000000 ]
point [ x -19075.00000 y -1365.001000 ]
point [ x -19075.00000 y -1350.000000 ]
]
]
]
edge [
source 72
target 351
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1775.000000 ]
point [ x -10325.00000 y -1759.999000 ]
point [ x -10325.00000 y -1740.000000 ]
point [ x -10325.00000 y -1740.000000 ]
point [ x -10325.00000 y -1385.000000 ]
point [ x -10325.00000 y -1385.000000 ]
point [ x -10325.00000 y -1365.001000 ]
point [ x -10325.00000 y -1350.000000 ]
]
]
]
edge [
source 0
target 352
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -2370.000000 ]
point [ x 11220.00000 y -2354.999000 ]
point [ x 11220.00000 y -2330.000000 ]
point [ x 16100.00000 y -2330.000000 ]
point [ x 16100.00000 y -1315.000000 ]
point [ x 16100.00000 y -1315.000000 ]
point [ x 16100.00000 y -1295.001000 ]
point [ x 16100.00000 y -1280.000000 ]
]
]
]
edge [
source 336
target 353
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20825.00000 y -1420.000000 ]
point [ x -20830.00000 y -1404.999000 ]
point [ x -20830.00000 y -1385.000000 ]
point [ x -21000.00000 y -1385.000000 ]
point [ x -21000.00000 y -1385.000000 ]
point [ x -21000.00000 y -1385.000000 ]
point [ x -21000.00000 y -1365.001000 ]
point [ x -21000.00000 y -1350.000000 ]
]
]
]
edge [
source 71
target 354
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16975.00000 y -1560.000000 ]
point [ x 16975.00000 y -1544.999000 ]
point [ x 16975.00000 y -1525.000000 ]
point [ x 16975.00000 y -1525.000000 ]
point [ x 16975.00000 y -1385.000000 ]
point [ x 16975.00000 y -1385.000000 ]
point [ x 16975.00000 y -1365.001000 ]
point [ x 16975.00000 y -1350.000000 ]
]
]
]
edge [
source 78
target 355
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51800.00000 y -1495.000000 ]
point [ x -51800.00000 y -1479.999000 ]
point [ x -51800.00000 y -1460.000000 ]
point [ x -51800.00000 y -1460.000000 ]
point [ x -51800.00000 y -1455.000000 ]
point [ x -51800.00000 y -1455.000000 ]
point [ x -51800.00000 y -1435.001000 ]
point [ x -51800.00000 y -1420.000000 ]
]
]
]
edge [
source 40
target 356
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1570.000000 ]
point [ x -41125.00000 y -1554.999000 ]
point [ x -41125.00000 y -1535.000000 ]
point [ x -41125.00000 y -1535.000000 ]
point [ x -41125.00000 y -1460.000000 ]
point [ x -41125.00000 y -1460.000000 ]
point [ x -41125.00000 y -1440.001000 ]
point [ x -41125.00000 y -1425.000000 ]
]
]
]
edge [
source 192
target 357
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56525.00000 y -1350.000000 ]
point [ x -56525.00000 y -1334.999000 ]
point [ x -56525.00000 y -1315.000000 ]
point [ x -56525.00000 y -1315.000000 ]
point [ x -56525.00000 y -1315.000000 ]
point [ x -56525.00000 y -1315.000000 ]
point [ x -56525.00000 y -1295.001000 ]
point [ x -56525.00000 y -1280.000000 ]
]
]
]
edge [
source 146
target 358
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8225.000000 y -1420.000000 ]
point [ x 8225.000000 y -1404.999000 ]
point [ x 8225.000000 y -1385.000000 ]
point [ x 8225.000000 y -1385.000000 ]
point [ x 8225.000000 y -1385.000000 ]
point [ x 8225.000000 y -1385.000000 ]
point [ x 8225.000000 y -1365.001000 ]
point [ x 8225.000000 y -1350.000000 ]
]
]
]
edge [
source 145
target 359
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10325.00000 y -1420.000000 ]
point [ x 10320.00000 y -1404.999000 ]
point [ x 10320.00000 y -1385.000000 ]
point [ x 10150.00000 y -1385.000000 ]
point [ x 10150.00000 y -1385.000000 ]
point [ x 10150.00000 y -1385.000000 ]
point [ x 10150.00000 y -1365.001000 ]
point [ x 10150.00000 y -1350.000000 ]
]
]
]
edge [
source 99
target 360
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22575.00000 y -1420.000000 ]
point [ x -22580.00000 y -1404.999000 ]
point [ x -22580.00000 y -1385.000000 ]
point [ x -22750.00000 y -1385.000000 ]
point [ x -22750.00000 y -1385.000000 ]
point [ x -22750.00000 y -1385.000000 ]
point [ x -22750.00000 y -1365.001000 ]
point [ x -22750.00000 y -1350.000000 ]
]
]
]
edge [
source 356
target 361
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1425.000000 ]
point [ x -41135.00000 y -1409.999000 ]
point [ x -41135.00000 y -1390.000000 ]
point [ x -41475.00000 y -1390.000000 ]
point [ x -41475.00000 y -1385.000000 ]
point [ x -41475.00000 y -1385.000000 ]
point [ x -41475.00000 y -1365.001000 ]
point [ x -41475.00000 y -1350.000000 ]
]
]
]
edge [
source 155
target 362
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39200.00000 y -1420.000000 ]
point [ x -39205.00000 y -1404.999000 ]
point [ x -39205.00000 y -1385.000000 ]
point [ x -39375.00000 y -1385.000000 ]
point [ x -39375.00000 y -1385.000000 ]
point [ x -39375.00000 y -1385.000000 ]
point [ x -39375.00000 y -1365.001000 ]
point [ x -39375.00000 y -1350.000000 ]
]
]
]
edge [
source 275
target 363
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1490.000000 ]
point [ x -26605.00000 y -1474.999000 ]
point [ x -26605.00000 y -1455.000000 ]
point [ x -26950.00000 y -1455.000000 ]
point [ x -26950.00000 y -1455.000000 ]
point [ x -26950.00000 y -1455.000000 ]
point [ x -26950.00000 y -1435.001000 ]
point [ x -26950.00000 y -1420.000000 ]
]
]
]
edge [
source 328
target 364
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1420.000000 ]
point [ x -49700.00000 y -1404.999000 ]
point [ x -49700.00000 y -1385.000000 ]
point [ x -49700.00000 y -1385.000000 ]
point [ x -49700.00000 y -1385.000000 ]
point [ x -49700.00000 y -1385.000000 ]
point [ x -49700.00000 y -1365.001000 ]
point [ x -49700.00000 y -1350.000000 ]
]
]
]
edge [
source 103
target 365
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6125.000000 y -1420.000000 ]
point [ x 6125.000000 y -1404.999000 ]
point [ x 6125.000000 y -1385.000000 ]
point [ x 6125.000000 y -1385.000000 ]
point [ x 6125.000000 y -1315.000000 ]
point [ x 6125.000000 y -1315.000000 ]
point [ x 6125.000000 y -1295.001000 ]
point [ x 6125.000000 y -1280.000000 ]
]
]
]
edge [
source 108
target 366
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25200.00000 y -1350.000000 ]
point [ x 25195.00000 y -1334.999000 ]
point [ x 25195.00000 y -1315.000000 ]
point [ x 25025.00000 y -1315.000000 ]
point [ x 25025.00000 y -1315.000000 ]
point [ x 25025.00000 y -1315.000000 ]
point [ x 25025.00000 y -1295.001000 ]
point [ x 25025.00000 y -1280.000000 ]
]
]
]
edge [
source 255
target 367
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1560.000000 ]
point [ x -5780.000000 y -1544.999000 ]
point [ x -5780.000000 y -1525.000000 ]
point [ x -6125.000000 y -1525.000000 ]
point [ x -6125.000000 y -1525.000000 ]
point [ x -6125.000000 y -1525.000000 ]
point [ x -6125.000000 y -1505.001000 ]
point [ x -6125.000000 y -1490.000000 ]
]
]
]
edge [
source 0
target 368
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -2370.000000 ]
point [ x 11175.00000 y -2354.999000 ]
point [ x 11175.00000 y -2335.000000 ]
point [ x -57575.00000 y -2335.000000 ]
point [ x -57575.00000 y -1385.000000 ]
point [ x -57575.00000 y -1385.000000 ]
point [ x -57575.00000 y -1365.001000 ]
point [ x -57575.00000 y -1350.000000 ]
]
]
]
edge [
source 182
target 369
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1490.000000 ]
point [ x -30455.00000 y -1474.999000 ]
point [ x -30455.00000 y -1455.000000 ]
point [ x -30625.00000 y -1455.000000 ]
point [ x -30625.00000 y -1455.000000 ]
point [ x -30625.00000 y -1455.000000 ]
point [ x -30625.00000 y -1435.001000 ]
point [ x -30625.00000 y -1420.000000 ]
]
]
]
edge [
source 64
target 370
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37275.00000 y -1350.000000 ]
point [ x -37275.00000 y -1334.999000 ]
point [ x -37275.00000 y -1315.000000 ]
point [ x -37275.00000 y -1315.000000 ]
point [ x -37275.00000 y -1315.000000 ]
point [ x -37275.00000 y -1315.000000 ]
point [ x -37275.00000 y -1295.001000 ]
point [ x -37275.00000 y -1280.000000 ]
]
]
]
edge [
source 8
target 371
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38490.00000 y -1694.999000 ]
point [ x -38490.00000 y -1675.000000 ]
point [ x -38150.00000 y -1675.000000 ]
point [ x -38150.00000 y -1315.000000 ]
point [ x -38150.00000 y -1315.000000 ]
point [ x -38150.00000 y -1295.001000 ]
point [ x -38150.00000 y -1280.000000 ]
]
]
]
edge [
source 111
target 372
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -1350.000000 ]
point [ x -36050.00000 y -1334.999000 ]
point [ x -36050.00000 y -1315.000000 ]
point [ x -36050.00000 y -1315.000000 ]
point [ x -36050.00000 y -1315.000000 ]
point [ x -36050.00000 y -1315.000000 ]
point [ x -36050.00000 y -1295.001000 ]
point [ x -36050.00000 y -1280.000000 ]
]
]
]
edge [
source 207
target 373
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15400.00000 y -1420.000000 ]
point [ x -15405.00000 y -1404.999000 ]
point [ x -15405.00000 y -1385.000000 ]
point [ x -15575.00000 y -1385.000000 ]
point [ x -15575.00000 y -1385.000000 ]
point [ x -15575.00000 y -1385.000000 ]
point [ x -15575.00000 y -1365.001000 ]
point [ x -15575.00000 y -1350.000000 ]
]
]
]
edge [
source 8
target 374
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38500.00000 y -1694.999000 ]
point [ x -38500.00000 y -1675.000000 ]
point [ x -38500.00000 y -1675.000000 ]
point [ x -38500.00000 y -1385.000000 ]
point [ x -38500.00000 y -1385.000000 ]
point [ x -38500.00000 y -1365.001000 ]
point [ x -38500.00000 y -1350.000000 ]
]
]
]
edge [
source 265
target 375
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1420.000000 ]
point [ x 9100.000000 y -1404.999000 ]
point [ x 9100.000000 y -1385.000000 ]
point [ x 9100.000000 y -1385.000000 ]
point [ x 9100.000000 y -1385.000000 ]
point [ x 9100.000000 y -1385.000000 ]
point [ x 9100.000000 y -1365.001000 ]
point [ x 9100.000000 y -1350.000000 ]
]
]
]
edge [
source 112
target 376
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4725.000000 y -1565.000000 ]
point [ x 4725.000000 y -1549.999000 ]
point [ x 4725.000000 y -1530.000000 ]
point [ x 4725.000000 y -1530.000000 ]
point [ x 4725.000000 y -1385.000000 ]
point [ x 4725.000000 y -1385.000000 ]
point [ x 4725.000000 y -1365.001000 ]
point [ x 4725.000000 y -1350.000000 ]
]
]
]
edge [
source 67
target 377
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -1420.000000 ]
point [ x 1045.000000 y -1404.999000 ]
point [ x 1045.000000 y -1385.000000 ]
point [ x 875.0000000 y -1385.000000 ]
point [ x 875.0000000 y -1385.000000 ]
point [ x 875.0000000 y -1385.000000 ]
point [ x 875.0000000 y -1365.001000 ]
point [ x 875.0000000 y -1350.000000 ]
]
]
]
edge [
source 31
target 378
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1705.000000 ]
point [ x -22050.00000 y -1689.999000 ]
point [ x -22050.00000 y -1670.000000 ]
point [ x -22050.00000 y -1670.000000 ]
point [ x -22050.00000 y -1525.000000 ]
point [ x -22050.00000 y -1525.000000 ]
point [ x -22050.00000 y -1505.001000 ]
point [ x -22050.00000 y -1490.000000 ]
]
]
]
edge [
source 275
target 379
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1490.000000 ]
point [ x -26600.00000 y -1474.999000 ]
point [ x -26600.00000 y -1455.000000 ]
point [ x -26600.00000 y -1455.000000 ]
point [ x -26600.00000 y -1385.000000 ]
point [ x -26600.00000 y -1385.000000 ]
point [ x -26600.00000 y -1365.001000 ]
point [ x -26600.00000 y -1350.000000 ]
]
]
]
edge [
source 315
target 380
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23975.00000 y -1420.000000 ]
point [ x -23980.00000 y -1404.999000 ]
point [ x -23980.00000 y -1385.000000 ]
point [ x -24150.00000 y -1385.000000 ]
point [ x -24150.00000 y -1385.000000 ]
point [ x -24150.00000 y -1385.000000 ]
point [ x -24150.00000 y -1365.001000 ]
point [ x -24150.00000 y -1350.000000 ]
]
]
]
edge [
source 181
target 381
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13825.00000 y -1350.000000 ]
point [ x -13830.00000 y -1334.999000 ]
point [ x -13830.00000 y -1315.000000 ]
point [ x -14000.00000 y -1315.000000 ]
point [ x -14000.00000 y -1315.000000 ]
point [ x -14000.00000 y -1315.000000 ]
point [ x -14000.00000 y -1295.001000 ]
point [ x -14000.00000 y -1280.000000 ]
]
]
]
edge [
source 335
target 382
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14700.00000 y -1420.000000 ]
point [ x -14705.00000 y -1404.999000 ]
point [ x -14705.00000 y -1385.000000 ]
point [ x -14875.00000 y -1385.000000 ]
point [ x -14875.00000 y -1385.000000 ]
point [ x -14875.00000 y -1385.000000 ]
point [ x -14875.00000 y -1365.001000 ]
point [ x -14875.00000 y -1350.000000 ]
]
]
]
edge [
source 261
target 383
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20475.00000 y -1495.000000 ]
point [ x -20475.00000 y -1479.999000 ]
point [ x -20475.00000 y -1460.000000 ]
point [ x -20475.00000 y -1460.000000 ]
point [ x -20475.00000 y -1315.000000 ]
point [ x -20475.00000 y -1315.000000 ]
point [ x -20475.00000 y -1295.001000 ]
point [ x -20475.00000 y -1280.000000 ]
]
]
]
edge [
source 77
target 384
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39900.00000 y -1560.000000 ]
point [ x -39900.00000 y -1544.999000 ]
point [ x -39900.00000 y -1525.000000 ]
point [ x -39900.00000 y -1525.000000 ]
point [ x -39900.00000 y -1385.000000 ]
point [ x -39900.00000 y -1385.000000 ]
point [ x -39900.00000 y -1365.001000 ]
point [ x -39900.00000 y -1350.000000 ]
]
]
]
edge [
source 11
target 385
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5080.000000 y -1834.999000 ]
point [ x 5080.000000 y -1810.000000 ]
point [ x 7175.000000 y -1810.000000 ]
point [ x 7175.000000 y -1315.000000 ]
point [ x 7175.000000 y -1315.000000 ]
point [ x 7175.000000 y -1295.001000 ]
point [ x 7175.000000 y -1280.000000 ]
]
]
]
edge [
source 58
target 386
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1630.000000 ]
point [ x -525.0000000 y -1614.999000 ]
point [ x -525.0000000 y -1595.000000 ]
point [ x -525.0000000 y -1595.000000 ]
point [ x -525.0000000 y -1455.000000 ]
point [ x -525.0000000 y -1455.000000 ]
point [ x -525.0000000 y -1435.001000 ]
point [ x -525.0000000 y -1420.000000 ]
]
]
]
edge [
source 284
target 387
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1630.000000 ]
point [ x -12255.00000 y -1614.999000 ]
point [ x -12255.00000 y -1595.000000 ]
point [ x -12425.00000 y -1595.000000 ]
point [ x -12425.00000 y -1595.000000 ]
point [ x -12425.00000 y -1595.000000 ]
point [ x -12425.00000 y -1575.001000 ]
point [ x -12425.00000 y -1560.000000 ]
]
]
]
edge [
source 221
target 388
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29575.00000 y -1420.000000 ]
point [ x -29580.00000 y -1404.999000 ]
point [ x -29580.00000 y -1380.000000 ]
point [ x -29750.00000 y -1380.000000 ]
point [ x -29750.00000 y -1315.000000 ]
point [ x -29750.00000 y -1315.000000 ]
point [ x -29750.00000 y -1295.001000 ]
point [ x -29750.00000 y -1280.000000 ]
]
]
]
edge [
source 378
target 389
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1490.000000 ]
point [ x -22050.00000 y -1474.999000 ]
point [ x -22050.00000 y -1455.000000 ]
point [ x -22050.00000 y -1455.000000 ]
point [ x -22050.00000 y -1455.000000 ]
point [ x -22050.00000 y -1455.000000 ]
point [ x -22050.00000 y -1435.001000 ]
point [ x -22050.00000 y -1420.000000 ]
]
]
]
edge [
source 347
target 390
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24500.00000 y -1490.000000 ]
point [ x 24500.00000 y -1474.999000 ]
point [ x 24500.00000 y -1455.000000 ]
point [ x 24500.00000 y -1455.000000 ]
point [ x 24500.00000 y -1315.000000 ]
point [ x 24500.00000 y -1315.000000 ]
point [ x 24500.00000 y -1295.001000 ]
point [ x 24500.00000 y -1280.000000 ]
]
]
]
edge [
source 209
target 391
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1420.000000 ]
point [ x -53550.00000 y -1404.999000 ]
point [ x -53550.00000 y -1385.000000 ]
point [ x -53550.00000 y -1385.000000 ]
point [ x -53550.00000 y -1385.000000 ]
point [ x -53550.00000 y -1385.000000 ]
point [ x -53550.00000 y -1365.001000 ]
point [ x -53550.00000 y -1350.000000 ]
]
]
]
edge [
source 375
target 392
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1350.000000 ]
point [ x 9095.000000 y -1334.999000 ]
point [ x 9095.000000 y -1315.000000 ]
point [ x 8925.000000 y -1315.000000 ]
point [ x 8925.000000 y -1315.000000 ]
point [ x 8925.000000 y -1315.000000 ]
point [ x 8925.000000 y -1295.001000 ]
point [ x 8925.000000 y -1280.000000 ]
]
]
]
edge [
source 37
target 393
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -1560.000000 ]
point [ x -7175.000000 y -1544.999000 ]
point [ x -7175.000000 y -1525.000000 ]
point [ x -7175.000000 y -1525.000000 ]
point [ x -7175.000000 y -1385.000000 ]
point [ x -7175.000000 y -1385.000000 ]
point [ x -7175.000000 y -1365.001000 ]
point [ x -7175.000000 y -1350.000000 ]
]
]
]
edge [
source 348
target 394
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18025.00000 y -1420.000000 ]
point [ x -18025.00000 y -1404.999000 ]
point [ x -18025.00000 y -1385.000000 ]
point [ x -18025.00000 y -1385.000000 ]
point [ x -18025.00000 y -1385.000000 ]
point [ x -18025.00000 y -1385.000000 ]
point [ x -18025.00000 y -1365.001000 ]
point [ x -18025.00000 y -1350.000000 ]
]
]
]
edge [
source 198
target 395
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16800.00000 y -1490.000000 ]
point [ x -16800.00000 y -1474.999000 ]
point [ x -16800.00000 y -1455.000000 ]
point [ x -16800.00000 y -1455.000000 ]
point [ x -16800.00000 y -1455.000000 ]
point [ x -16800.00000 y -1455.000000 ]
point [ x -16800.00000 y -1435.001000 ]
point [ x -16800.00000 y -1420.000000 ]
]
]
]
edge [
source 116
target 396
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -57225.00000 y -1420.000000 ]
point [ x -57225.00000 y -1404.999000 ]
point [ x -57225.00000 y -1385.000000 ]
point [ x -57225.00000 y -1385.000000 ]
point [ x -57225.00000 y -1315.000000 ]
point [ x -57225.00000 y -1315.000000 ]
point [ x -57225.00000 y -1295.001000 ]
point [ x -57225.00000 y -1280.000000 ]
]
]
]
edge [
source 62
target 397
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1635.000000 ]
point [ x -47595.00000 y -1619.999000 ]
point [ x -47595.00000 y -1595.000000 ]
point [ x -47425.00000 y -1595.000000 ]
point [ x -47425.00000 y -1385.000000 ]
point [ x -47425.00000 y -1385.000000 ]
point [ x -47425.00000 y -1365.001000 ]
point [ x -47425.00000 y -1350.000000 ]
]
]
]
edge [
source 253
target 398
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -1420.000000 ]
point [ x -875.0000000 y -1404.999000 ]
point [ x -875.0000000 y -1385.000000 ]
point [ x -875.0000000 y -1385.000000 ]
point [ x -875.0000000 y -1385.000000 ]
point [ x -875.0000000 y -1385.000000 ]
point [ x -875.0000000 y -1365.001000 ]
point [ x -875.0000000 y -1350.000000 ]
]
]
]
edge [
source 75
target 399
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27830.00000 y -1559.999000 ]
point [ x -27830.00000 y -1525.000000 ]
point [ x -28000.00000 y -1525.000000 ]
point [ x -28000.00000 y -1525.000000 ]
point [ x -28000.00000 y -1525.000000 ]
point [ x -28000.00000 y -1505.001000 ]
point [ x -28000.00000 y -1490.000000 ]
]
]
]
edge [
source 340
target 400
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -1350.000000 ]
point [ x -2980.000000 y -1334.999000 ]
point [ x -2980.000000 y -1315.000000 ]
point [ x -3150.000000 y -1315.000000 ]
point [ x -3150.000000 y -1315.000000 ]
point [ x -3150.000000 y -1315.000000 ]
point [ x -3150.000000 y -1295.001000 ]
point [ x -3150.000000 y -1280.000000 ]
]
]
]
edge [
source 317
target 401
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40250.00000 y -1420.000000 ]
point [ x -40250.00000 y -1404.999000 ]
point [ x -40250.00000 y -1385.000000 ]
point [ x -40250.00000 y -1385.000000 ]
point [ x -40250.00000 y -1385.000000 ]
point [ x -40250.00000 y -1385.000000 ]
point [ x -40250.00000 y -1365.001000 ]
point [ x -40250.00000 y -1350.000000 ]
]
]
]
edge [
source 20
target 402
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47075.00000 y -1710.000000 ]
point [ x -47075.00000 y -1694.999000 ]
point [ x -47075.00000 y -1675.000000 ]
point [ x -47075.00000 y -1675.000000 ]
point [ x -47075.00000 y -1315.000000 ]
point [ x -47075.00000 y -1315.000000 ]
point [ x -47075.00000 y -1295.001000 ]
point [ x -47075.00000 y -1280.000000 ]
]
]
]
edge [
source 273
target 403
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -1420.000000 ]
point [ x 2275.000000 y -1404.999000 ]
point [ x 2275.000000 y -1385.000000 ]
point [ x 2275.000000 y -1385.000000 ]
point [ x 2275.000000 y -1385.000000 ]
point [ x 2275.000000 y -1385.000000 ]
point [ x 2275.000000 y -1365.001000 ]
point [ x 2275.000000 y -1350.000000 ]
]
]
]
edge [
source 303
target 404
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50750.00000 y -1420.000000 ]
point [ x -50745.00000 y -1404.999000 ]
point [ x -50745.00000 y -1385.000000 ]
point [ x -50575.00000 y -1385.000000 ]
point [ x -50575.00000 y -1315.000000 ]
point [ x -50575.00000 y -1315.000000 ]
point [ x -50575.00000 y -1295.001000 ]
point [ x -50575.00000 y -1280.000000 ]
]
]
]
edge [
source 184
target 405
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1420.000000 ]
point [ x -25555.00000 y -1404.999000 ]
point [ x -25555.00000 y -1385.000000 ]
point [ x -25725.00000 y -1385.000000 ]
point [ x -25725.00000 y -1385.000000 ]
point [ x -25725.00000 y -1385.000000 ]
point [ x -25725.00000 y -1365.001000 ]
point [ x -25725.00000 y -1350.000000 ]
]
]
]
edge [
source 67
target 406
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -1420.000000 ]
point [ x 1050.000000 y -1404.999000 ]
point [ x 1050.000000 y -1385.000000 ]
point [ x 1050.000000 y -1385.000000 ]
point [ x 1050.000000 y -1385.000000 ]
point [ x 1050.000000 y -1385.000000 ]
point [ x 1050.000000 y -1365.001000 ]
point [ x 1050.000000 y -1350.000000 ]
]
]
]
edge [
source 182
target 407
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1490.000000 ]
point [ x -30450.00000 y -1474.999000 ]
point [ x -30450.00000 y -1455.000000 ]
point [ x -30450.00000 y -1455.000000 ]
point [ x -30450.00000 y -1315.000000 ]
point [ x -30450.00000 y -1315.000000 ]
point [ x -30450.00000 y -1295.001000 ]
point [ x -30450.00000 y -1280.000000 ]
]
]
]
edge [
source 270
target 408
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1560.000000 ]
point [ x 10675.00000 y -1544.999000 ]
point [ x 10675.00000 y -1525.000000 ]
point [ x 10675.00000 y -1525.000000 ]
point [ x 10675.00000 y -1525.000000 ]
point [ x 10675.00000 y -1525.000000 ]
point [ x 10675.00000 y -1505.001000 ]
point [ x 10675.00000 y -1490.000000 ]
]
]
]
edge [
source 30
target 409
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1560.000000 ]
point [ x -44605.00000 y -1544.999000 ]
point [ x -44605.00000 y -1525.000000 ]
point [ x -43750.00000 y -1525.000000 ]
point [ x -43750.00000 y -1315.000000 ]
point [ x -43750.00000 y -1315.000000 ]
point [ x -43750.00000 y -1295.001000 ]
point [ x -43750.00000 y -1280.000000 ]
]
]
]
edge [
source 283
target 410
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2800.000000 y -1420.000000 ]
point [ x 2800.000000 y -1404.999000 ]
point [ x 2800.000000 y -1385.000000 ]
point [ x 2800.000000 y -1385.000000 ]
point [ x 2800.000000 y -1385.000000 ]
point [ x 2800.000000 y -1385.000000 ]
point [ x 2800.000000 y -1365.001000 ]
point [ x 2800.000000 y -1350.000000 ]
]
]
]
edge [
source 65
target 411
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5775.000000 y -1565.000000 ]
point [ x 5775.000000 y -1549.999000 ]
point [ x 5775.000000 y -1530.000000 ]
point [ x 5775.000000 y -1530.000000 ]
point [ x 5775.000000 y -1385.000000 ]
point [ x 5775.000000 y -1385.000000 ]
point [ x 5775.000000 y -1365.001000 ]
point [ x 5775.000000 y -1350.000000 ]
]
]
]
edge [
source 299
target 412
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35350.00000 y -1490.000000 ]
point [ x -35350.00000 y -1474.999000 ]
point [ x -35350.00000 y -1455.000000 ]
point [ x -35350.00000 y -1455.000000 ]
point [ x -35350.00000 y -1455.000000 ]
point [ x -35350.00000 y -1455.000000 ]
point [ x -35350.00000 y -1435.001000 ]
point [ x -35350.00000 y -1420.000000 ]
]
]
]
edge [
source 174
target 413
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1560.000000 ]
point [ x -1575.000000 y -1544.999000 ]
point [ x -1575.000000 y -1525.000000 ]
point [ x -1575.000000 y -1525.000000 ]
point [ x -1575.000000 y -1525.000000 ]
point [ x -1575.000000 y -1525.000000 ]
point [ x -1575.000000 y -1505.001000 ]
point [ x -1575.000000 y -1490.000000 ]
]
]
]
edge [
source 259
target 414
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33425.00000 y -1560.000000 ]
point [ x -33425.00000 y -1544.999000 ]
point [ x -33425.00000 y -1525.000000 ]
point [ x -33425.00000 y -1525.000000 ]
point [ x -33425.00000 y -1385.000000 ]
point [ x -33425.00000 y -1385.000000 ]
point [ x -33425.00000 y -1365.001000 ]
point [ x -33425.00000 y -1350.000000 ]
]
]
]
edge [
source 230
target 415
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32725.00000 y -1420.000000 ]
point [ x -32725.00000 y -1404.999000 ]
point [ x -32725.00000 y -1385.000000 ]
point [ x -32725.00000 y -1385.000000 ]
point [ x -32725.00000 y -1385.000000 ]
point [ x -32725.00000 y -1385.000000 ]
point [ x -32725.00000 y -1365.001000 ]
point [ x -32725.00000 y -1350.000000 ]
]
]
]
edge [
source 369
target 416
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30625.00000 y -1420.000000 ]
point [ x -30630.00000 y -1404.999000 ]
point [ x -30630.00000 y -1385.000000 ]
point [ x -30800.00000 y -1385.000000 ]
point [ x -30800.00000 y -1385.000000 ]
point [ x -30800.00000 y -1385.000000 ]
point [ x -30800.00000 y -1365.001000 ]
point [ x -30800.00000 y -1350.000000 ]
]
]
]
edge [
source 104
target 417
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1560.000000 ]
point [ x 345.0000000 y -1544.999000 ]
point [ x 345.0000000 y -1520.000000 ]
point [ x 175.0000000 y -1520.000000 ]
point [ x 175.0000000 y -1455.000000 ]
point [ x 175.0000000 y -1455.000000 ]
point [ x 175.0000000 y -1435.001000 ]
point [ x 175.0000000 y -1420.000000 ]
]
]
]
edge [
source 170
target 418
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16625.00000 y -1490.000000 ]
point [ x 16620.00000 y -1474.999000 ]
point [ x 16620.00000 y -1455.000000 ]
point [ x 16450.00000 y -1455.000000 ]
point [ x 16450.00000 y -1455.000000 ]
point [ x 16450.00000 y -1455.000000 ]
point [ x 16450.00000 y -1435.001000 ]
point [ x 16450.00000 y -1420.000000 ]
]
]
]
edge [
source 267
target 419
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34650.00000 y -1420.000000 ]
point [ x -34655.00000 y -1404.999000 ]
point [ x -34655.00000 y -1385.000000 ]
point [ x -34825.00000 y -1385.000000 ]
point [ x -34825.00000 y -1385.000000 ]
point [ x -34825.00000 y -1385.000000 ]
point [ x -34825.00000 y -1365.001000 ]
point [ x -34825.00000 y -1350.000000 ]
]
]
]
edge [
source 47
target 420
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9975.000000 y -1490.000000 ]
point [ x 9975.000000 y -1474.999000 ]
point [ x 9975.000000 y -1455.000000 ]
point [ x 9975.000000 y -1455.000000 ]
point [ x 9975.000000 y -1315.000000 ]
point [ x 9975.000000 y -1315.000000 ]
point [ x 9975.000000 y -1295.001000 ]
point [ x 9975.000000 y -1280.000000 ]
]
]
]
edge [
source 3
target 421
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36050.00000 y -2290.000000 ]
point [ x -36035.00000 y -2274.999000 ]
point [ x -36035.00000 y -2250.000000 ]
point [ x -35175.00000 y -2250.000000 ]
point [ x -35175.00000 y -1385.000000 ]
point [ x -35175.00000 y -1385.000000 ]
point [ x -35175.00000 y -1365.001000 ]
point [ x -35175.00000 y -1350.000000 ]
]
]
]
edge [
source 408
target 422
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1490.000000 ]
point [ x 10675.00000 y -1474.999000 ]
point [ x 10675.00000 y -1455.000000 ]
point [ x 10675.00000 y -1455.000000 ]
point [ x 10675.00000 y -1455.000000 ]
point [ x 10675.00000 y -1455.000000 ]
point [ x 10675.00000 y -1435.001000 ]
point [ x 10675.00000 y -1420.000000 ]
]
]
]
edge [
source 251
target 423
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11025.00000 y -1490.000000 ]
point [ x -11025.00000 y -1474.999000 ]
point [ x -11025.00000 y -1455.000000 ]
point [ x -11025.00000 y -1455.000000 ]
point [ x -11025.00000 y -1455.000000 ]
point [ x -11025.00000 y -1455.000000 ]
point [ x -11025.00000 y -1435.001000 ]
point [ x -11025.00000 y -1420.000000 ]
]
]
]
edge [
source 45
target 424
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11725.00000 y -1915.000000 ]
point [ x -11720.00000 y -1899.999000 ]
point [ x -11720.00000 y -1875.000000 ]
point [ x -11550.00000 y -1875.000000 ]
point [ x -11550.00000 y -1385.000000 ]
point [ x -11550.00000 y -1385.000000 ]
point [ x -11550.00000 y -1365.001000 ]
point [ x -11550.00000 y -1350.000000 ]
]
]
]
edge [
source 7
target 425
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2625.000000 y -1904.999000 ]
point [ x -2625.000000 y -1885.000000 ]
point [ x -2625.000000 y -1885.000000 ]
point [ x -2625.000000 y -1385.000000 ]
point [ x -2625.000000 y -1385.000000 ]
point [ x -2625.000000 y -1365.001000 ]
point [ x -2625.000000 y -1350.000000 ]
]
]
]
edge [
source 169
target 426
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1420.000000 ]
point [ x -7880.000000 y -1404.999000 ]
point [ x -7880.000000 y -1385.000000 ]
point [ x -8050.000000 y -1385.000000 ]
point [ x -8050.000000 y -1385.000000 ]
point [ x -8050.000000 y -1385.000000 ]
point [ x -8050.000000 y -1365.001000 ]
point [ x -8050.000000 y -1350.000000 ]
]
]
]
edge [
source 48
target 427
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45325.00000 y -1420.000000 ]
point [ x -45330.00000 y -1404.999000 ]
point [ x -45330.00000 y -1385.000000 ]
point [ x -45500.00000 y -1385.000000 ]
point [ x -45500.00000 y -1385.000000 ]
point [ x -45500.00000 y -1385.000000 ]
point [ x -45500.00000 y -1365.001000 ]
point [ x -45500.00000 y -1350.000000 ]
]
]
]
edge [
source 116
target 428
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -57225.00000 y -1420.000000 ]
point [ x -57230.00000 y -1404.999000 ]
point [ x -57230.00000 y -1385.000000 ]
point [ x -57400.00000 y -1385.000000 ]
point [ x -57400.00000 y -1385.000000 ]
point [ x -57400.00000 y -1385.000000 ]
point [ x -57400.00000 y -1365.001000 ]
point [ x -57400.00000 y -1350.000000 ]
]
]
]
edge [
source 379
target 429
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1350.000000 ]
point [ x -26605.00000 y -1334.999000 ]
point [ x -26605.00000 y -1315.000000 ]
point [ x -26775.00000 y -1315.000000 ]
point [ x -26775.00000 y -1315.000000 ]
point [ x -26775.00000 y -1315.000000 ]
point [ x -26775.00000 y -1295.001000 ]
point [ x -26775.00000 y -1280.000000 ]
]
]
]
edge [
source 135
target 430
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14350.00000 y -1565.000000 ]
point [ x 14345.00000 y -1549.999000 ]
point [ x 14345.00000 y -1525.000000 ]
point [ x 14175.00000 y -1525.000000 ]
point [ x 14175.00000 y -1385.000000 ]
point [ x 14175.00000 y -1385.000000 ]
point [ x 14175.00000 y -1365.001000 ]
point [ x 14175.00000 y -1350.000000 ]
]
]
]
edge [
source 329
target 431
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36750.00000 y -1490.000000 ]
point [ x -36750.00000 y -1474.999000 ]
point [ x -36750.00000 y -1455.000000 ]
point [ x -36750.00000 y -1455.000000 ]
point [ x -36750.00000 y -1315.000000 ]
point [ x -36750.00000 y -1315.000000 ]
point [ x -36750.00000 y -1295.001000 ]
point [ x -36750.00000 y -1280.000000 ]
]
]
]
edge [
source 401
target 432
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40250.00000 y -1350.000000 ]
point [ x -40250.00000 y -1334.999000 ]
point [ x -40250.00000 y -1315.000000 ]
point [ x -40250.00000 y -1315.000000 ]
point [ x -40250.00000 y -1315.000000 ]
point [ x -40250.00000 y -1315.000000 ]
point [ x -40250.00000 y -1295.001000 ]
point [ x -40250.00000 y -1280.000000 ]
]
]
]
edge [
source 318
target 433
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1490.000000 ]
point [ x -13305.00000 y -1474.999000 ]
point [ x -13305.00000 y -1455.000000 ]
point [ x -13650.00000 y -1455.000000 ]
point [ x -13650.00000 y -1385.000000 ]
point [ x -13650.00000 y -1385.000000 ]
point [ x -13650.00000 y -1365.001000 ]
point [ x -13650.00000 y -1350.000000 ]
]
]
]
edge [
source 344
target 434
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42175.00000 y -1425.000000 ]
point [ x -42185.00000 y -1409.999000 ]
point [ x -42185.00000 y -1390.000000 ]
point [ x -42525.00000 y -1390.000000 ]
point [ x -42525.00000 y -1385.000000 ]
point [ x -42525.00000 y -1385.000000 ]
point [ x -42525.00000 y -1365.001000 ]
point [ x -42525.00000 y -1350.000000 ]
]
]
]
edge [
source 125
target 435
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3850.000000 y -1350.000000 ]
point [ x 3850.000000 y -1334.999000 ]
point [ x 3850.000000 y -1315.000000 ]
point [ x 3850.000000 y -1315.000000 ]
point [ x 3850.000000 y -1315.000000 ]
point [ x 3850.000000 y -1315.000000 ]
point [ x 3850.000000 y -1295.001000 ]
point [ x 3850.000000 y -1280.000000 ]
]
]
]
edge [
source 15
target 436
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25550.00000 y -1915.000000 ]
point [ x -25540.00000 y -1899.999000 ]
point [ x -25540.00000 y -1880.000000 ]
point [ x -25200.00000 y -1880.000000 ]
point [ x -25200.00000 y -1455.000000 ]
point [ x -25200.00000 y -1455.000000 ]
point [ x -25200.00000 y -1435.001000 ]
point [ x -25200.00000 y -1420.000000 ]
]
]
]
edge [
source 412
target 437
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35350.00000 y -1420.000000 ]
point [ x -35350.00000 y -1404.999000 ]
point [ x -35350.00000 y -1385.000000 ]
point [ x -35350.00000 y -1385.000000 ]
point [ x -35350.00000 y -1385.000000 ]
point [ x -35350.00000 y -1385.000000 ]
point [ x -35350.00000 y -1365.001000 ]
point [ x -35350.00000 y -1350.000000 ]
]
]
]
edge [
source 336
target 438
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20825.00000 y -1420.000000 ]
point [ x -20825.00000 y -1404.999000 ]
point [ x -20825.00000 y -1385.000000 ]
point [ x -20825.00000 y -1385.000000 ]
point [ x -20825.00000 y -1315.000000 ]
point [ x -20825.00000 y -1315.000000 ]
point [ x -20825.00000 y -1295.001000 ]
point [ x -20825.00000 y -1280.000000 ]
]
]
]
edge [
source 129
target 439
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16280.00000 y -1614.999000 ]
point [ x -16280.00000 y -1585.000000 ]
point [ x -16450.00000 y -1585.000000 ]
point [ x -16450.00000 y -1455.000000 ]
point [ x -16450.00000 y -1455.000000 ]
point [ x -16450.00000 y -1435.001000 ]
point [ x -16450.00000 y -1420.000000 ]
]
]
]
edge [
source 129
target 440
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16275.00000 y -1614.999000 ]
point [ x -16275.00000 y -1595.000000 ]
point [ x -16275.00000 y -1595.000000 ]
point [ x -16275.00000 y -1315.000000 ]
point [ x -16275.00000 y -1315.000000 ]
point [ x -16275.00000 y -1295.001000 ]
point [ x -16275.00000 y -1280.000000 ]
]
]
]
edge [
source 347
target 441
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24500.00000 y -1490.000000 ]
point [ x 24495.00000 y -1474.999000 ]
point [ x 24495.00000 y -1455.000000 ]
point [ x 24325.00000 y -1455.000000 ]
point [ x 24325.00000 y -1455.000000 ]
point [ x 24325.00000 y -1455.000000 ]
point [ x 24325.00000 y -1435.001000 ]
point [ x 24325.00000 y -1420.000000 ]
]
]
]
edge [
source 312
target 442
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47600.00000 y -1350.000000 ]
point [ x -47600.00000 y -1334.999000 ]
point [ x -47600.00000 y -1315.000000 ]
point [ x -47600.00000 y -1315.000000 ]
point [ x -47600.00000 y -1315.000000 ]
point [ x -47600.00000 y -1315.000000 ]
point [ x -47600.00000 y -1295.001000 ]
point [ x -47600.00000 y -1280.000000 ]
]
]
]
edge [
source 163
target 443
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13650.00000 y -1350.000000 ]
point [ x 13650.00000 y -1334.999000 ]
point [ x 13650.00000 y -1315.000000 ]
point [ x 13650.00000 y -1315.000000 ]
point [ x 13650.00000 y -1315.000000 ]
point [ x 13650.00000 y -1315.000000 ]
point [ x 13650.00000 y -1295.001000 ]
point [ x 13650.00000 y -1280.000000 ]
]
]
]
edge [
source 107
target 444
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23795.00000 y -1484.999000 ]
point [ x 23795.00000 y -1455.000000 ]
point [ x 23625.00000 y -1455.000000 ]
point [ x 23625.00000 y -1455.000000 ]
point [ x 23625.00000 y -1455.000000 ]
point [ x 23625.00000 y -1435.001000 ]
point [ x 23625.00000 y -1420.000000 ]
]
]
]
edge [
source 320
target 445
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1350.000000 ]
point [ x -4380.000000 y -1334.999000 ]
point [ x -4380.000000 y -1315.000000 ]
point [ x -4550.000000 y -1315.000000 ]
point [ x -4550.000000 y -1315.000000 ]
point [ x -4550.000000 y -1315.000000 ]
point [ x -4550.000000 y -1295.001000 ]
point [ x -4550.000000 y -1280.000000 ]
]
]
]
edge [
source 284
target 446
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1630.000000 ]
point [ x -12250.00000 y -1614.999000 ]
point [ x -12250.00000 y -1595.000000 ]
point [ x -12250.00000 y -1595.000000 ]
point [ x -12250.00000 y -1315.000000 ]
point [ x -12250.00000 y -1315.000000 ]
point [ x -12250.00000 y -1295.001000 ]
point [ x -12250.00000 y -1280.000000 ]
]
]
]
edge [
source 139
target 447
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13825.00000 y -1495.000000 ]
point [ x 13830.00000 y -1479.999000 ]
point [ x 13830.00000 y -1460.000000 ]
point [ x 14000.00000 y -1460.000000 ]
point [ x 14000.00000 y -1315.000000 ]
point [ x 14000.00000 y -1315.000000 ]
point [ x 14000.00000 y -1295.001000 ]
point [ x 14000.00000 y -1280.000000 ]
]
]
]
edge [
source 94
target 448
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22400.00000 y -1350.000000 ]
point [ x -22400.00000 y -1334.999000 ]
point [ x -22400.00000 y -1315.000000 ]
point [ x -22400.00000 y -1315.000000 ]
point [ x -22400.00000 y -1315.000000 ]
point [ x -22400.00000 y -1315.000000 ]
point [ x -22400.00000 y -1295.001000 ]
point [ x -22400.00000 y -1280.000000 ]
]
]
]
edge [
source 403
target 449
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -1350.000000 ]
point [ x 2270.000000 y -1334.999000 ]
point [ x 2270.000000 y -1315.000000 ]
point [ x 2100.000000 y -1315.000000 ]
point [ x 2100.000000 y -1315.000000 ]
point [ x 2100.000000 y -1315.000000 ]
point [ x 2100.000000 y -1295.001000 ]
point [ x 2100.000000 y -1280.000000 ]
]
]
]
edge [
source 422
target 450
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1420.000000 ]
point [ x 10675.00000 y -1404.999000 ]
point [ x 10675.00000 y -1385.000000 ]
point [ x 10675.00000 y -1385.000000 ]
point [ x 10675.00000 y -1385.000000 ]
point [ x 10675.00000 y -1385.000000 ]
point [ x 10675.00000 y -1365.001000 ]
point [ x 10675.00000 y -1350.000000 ]
]
]
]
edge [
source 68
target 451
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -1560.000000 ]
point [ x 2980.000000 y -1544.999000 ]
point [ x 2980.000000 y -1520.000000 ]
point [ x 3150.000000 y -1520.000000 ]
point [ x 3150.000000 y -1315.000000 ]
point [ x 3150.000000 y -1315.000000 ]
point [ x 3150.000000 y -1295.001000 ]
point [ x 3150.000000 y -1280.000000 ]
]
]
]
edge [
source 237
target 452
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1495.000000 ]
point [ x -49005.00000 y -1479.999000 ]
point [ x -49005.00000 y -1455.000000 ]
point [ x -49175.00000 y -1455.000000 ]
point [ x -49175.00000 y -1385.000000 ]
point [ x -49175.00000 y -1385.000000 ]
point [ x -49175.00000 y -1365.001000 ]
point [ x -49175.00000 y -1350.000000 ]
]
]
]
edge [
source 51
target 453
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 17675.00000 y -1420.000000 ]
point [ x 17680.00000 y -1404.999000 ]
point [ x 17680.00000 y -1385.000000 ]
point [ x 17850.00000 y -1385.000000 ]
point [ x 17850.00000 y -1315.000000 ]
point [ x 17850.00000 y -1315.000000 ]
point [ x 17850.00000 y -1295.001000 ]
point [ x 17850.00000 y -1280.000000 ]
]
]
]
edge [
source 152
target 454
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17850.00000 y -1490.000000 ]
point [ x -17850.00000 y -1474.999000 ]
point [ x -17850.00000 y -1455.000000 ]
point [ x -17850.00000 y -1455.000000 ]
point [ x -17850.00000 y -1315.000000 ]
point [ x -17850.00000 y -1315.000000 ]
point [ x -17850.00000 y -1295.001000 ]
point [ x -17850.00000 y -1280.000000 ]
]
]
]
edge [
source 66
target 455
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1630.000000 ]
point [ x 26080.00000 y -1614.999000 ]
point [ x 26080.00000 y -1595.000000 ]
point [ x 26425.00000 y -1595.000000 ]
point [ x 26425.00000 y -1315.000000 ]
point [ x 26425.00000 y -1315.000000 ]
point [ x 26425.00000 y -1295.001000 ]
point [ x 26425.00000 y -1280.000000 ]
]
]
]
edge [
source 139
target 456
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13825.00000 y -1495.000000 ]
point [ x 13825.00000 y -1479.999000 ]
point [ x 13825.00000 y -1460.000000 ]
point [ x 13825.00000 y -1460.000000 ]
point [ x 13825.00000 y -1455.000000 ]
point [ x 13825.00000 y -1455.000000 ]
point [ x 13825.00000 y -1435.001000 ]
point [ x 13825.00000 y -1420.000000 ]
]
]
]
edge [
source 217
target 457
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38850.00000 y -1560.000000 ]
point [ x -38850.00000 y -1544.999000 ]
point [ x -38850.00000 y -1525.000000 ]
point [ x -38850.00000 y -1525.000000 ]
point [ x -38850.00000 y -1315.000000 ]
point [ x -38850.00000 y -1315.000000 ]
point [ x -38850.00000 y -1295.001000 ]
point [ x -38850.00000 y -1280.000000 ]
]
]
]
edge [
source 26
target 458
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2450.000000 y -1560.000000 ]
point [ x 2450.000000 y -1544.999000 ]
point [ x 2450.000000 y -1525.000000 ]
point [ x 2450.000000 y -1525.000000 ]
point [ x 2450.000000 y -1315.000000 ]
point [ x 2450.000000 y -1315.000000 ]
point [ x 2450.000000 y -1295.001000 ]
point [ x 2450.000000 y -1280.000000 ]
]
]
]
edge [
source 169
target 459
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1420.000000 ]
point [ x -7875.000000 y -1404.999000 ]
point [ x -7875.000000 y -1385.000000 ]
point [ x -7875.000000 y -1385.000000 ]
point [ x -7875.000000 y -1385.000000 ]
point [ x -7875.000000 y -1385.000000 ]
point [ x -7875.000000 y -1365.001000 ]
point [ x -7875.000000 y -1350.000000 ]
]
]
]
edge [
source 248
target 460
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31850.00000 y -1420.000000 ]
point [ x -31855.00000 y -1404.999000 ]
point [ x -31855.00000 y -1385.000000 ]
point [ x -32025.00000 y -1385.000000 ]
point [ x -32025.00000 y -1385.000000 ]
point [ x -32025.00000 y -1385.000000 ]
point [ x -32025.00000 y -1365.001000 ]
point [ x -32025.00000 y -1350.000000 ]
]
]
]
edge [
source 271
target 461
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35525.00000 y -1560.000000 ]
point [ x -35530.00000 y -1544.999000 ]
point [ x -35530.00000 y -1525.000000 ]
point [ x -35700.00000 y -1525.000000 ]
point [ x -35700.00000 y -1525.000000 ]
point [ x -35700.00000 y -1525.000000 ]
point [ x -35700.00000 y -1505.001000 ]
point [ x -35700.00000 y -1490.000000 ]
]
]
]
edge [
source 49
target 462
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1560.000000 ]
point [ x 21530.00000 y -1544.999000 ]
point [ x 21530.00000 y -1525.000000 ]
point [ x 21875.00000 y -1525.000000 ]
point [ x 21875.00000 y -1385.000000 ]
point [ x 21875.00000 y -1385.000000 ]
point [ x 21875.00000 y -1365.001000 ]
point [ x 21875.00000 y -1350.000000 ]
]
]
]
edge [
source 97
target 463
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25375.00000 y -1420.000000 ]
point [ x 25375.00000 y -1404.999000 ]
point [ x 25375.00000 y -1385.000000 ]
point [ x 25375.00000 y -1385.000000 ]
point [ x 25375.00000 y -1385.000000 ]
point [ x 25375.00000 y -1385.000000 ]
point [ x 25375.00000 y -1365.001000 ]
point [ x 25375.00000 y -1350.000000 ]
]
]
]
edge [
source 384
target 464
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39900.00000 y -1350.000000 ]
point [ x -39900.00000 y -1334.999000 ]
point [ x -39900.00000 y -1315.000000 ]
point [ x -39900.00000 y -1315.000000 ]
point [ x -39900.00000 y -1315.000000 ]
point [ x -39900.00000 y -1315.000000 ]
point [ x -39900.00000 y -1295.001000 ]
point [ x -39900.00000 y -1280.000000 ]
]
]
]
edge [
source 414
target 465
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33425.00000 y -1350.000000 ]
point [ x -33425.00000 y -1334.999000 ]
point [ x -33425.00000 y -1315.000000 ]
point [ x -33425.00000 y -1315.000000 ]
point [ x -33425.00000 y -1315.000000 ]
point [ x -33425.00000 y -1315.000000 ]
point [ x -33425.00000 y -1295.001000 ]
point [ x -33425.00000 y -1280.000000 ]
]
]
]
edge [
source 322
target 466
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10500.00000 y -1350.000000 ]
point [ x 10500.00000 y -1334.999000 ]
point [ x 10500.00000 y -1315.000000 ]
point [ x 10500.00000 y -1315.000000 ]
point [ x 10500.00000 y -1315.000000 ]
point [ x 10500.00000 y -1315.000000 ]
point [ x 10500.00000 y -1295.001000 ]
point [ x 10500.00000 y -1280.000000 ]
]
]
]
edge [
source 303
target 467
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50750.00000 y -1420.000000 ]
point [ x -50755.00000 y -1404.999000 ]
point [ x -50755.00000 y -1385.000000 ]
point [ x -50925.00000 y -1385.000000 ]
point [ x -50925.00000 y -1385.000000 ]
point [ x -50925.00000 y -1385.000000 ]
point [ x -50925.00000 y -1365.001000 ]
point [ x -50925.00000 y -1350.000000 ]
]
]
]
edge [
source 20
target 468
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47075.00000 y -1710.000000 ]
point [ x -47070.00000 y -1694.999000 ]
point [ x -47070.00000 y -1675.000000 ]
point [ x -46900.00000 y -1675.000000 ]
point [ x -46900.00000 y -1315.000000 ]
point [ x -46900.00000 y -1315.000000 ]
point [ x -46900.00000 y -1295.001000 ]
point [ x -46900.00000 y -1280.000000 ]
]
]
]
edge [
source 439
target 469
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16450.00000 y -1420.000000 ]
point [ x -16450.00000 y -1404.999000 ]
point [ x -16450.00000 y -1385.000000 ]
point [ x -16450.00000 y -1385.000000 ]
point [ x -16450.00000 y -1315.000000 ]
point [ x -16450.00000 y -1315.000000 ]
point [ x -16450.00000 y -1295.001000 ]
point [ x -16450.00000 y -1280.000000 ]
]
]
]
edge [
source 154
target 470
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 28350.00000 y -1420.000000 ]
point [ x 28345.00000 y -1404.999000 ]
point [ x 28345.00000 y -1385.000000 ]
point [ x 28000.00000 y -1385.000000 ]
point [ x 28000.00000 y -1315.000000 ]
point [ x 28000.00000 y -1315.000000 ]
point [ x 28000.00000 y -1295.001000 ]
point [ x 28000.00000 y -1280.000000 ]
]
]
]
edge [
source 417
target 471
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -1420.000000 ]
point [ x 175.0000000 y -1404.999000 ]
point [ x 175.0000000 y -1385.000000 ]
point [ x 175.0000000 y -1385.000000 ]
point [ x 175.0000000 y -1385.000000 ]
point [ x 175.0000000 y -1385.000000 ]
point [ x 175.0000000 y -1365.001000 ]
point [ x 175.0000000 y -1350.000000 ]
]
]
]
edge [
source 326
target 472
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56350.00000 y -1350.000000 ]
point [ x -56350.00000 y -1334.999000 ]
point [ x -56350.00000 y -1315.000000 ]
point [ x -56350.00000 y -1315.000000 ]
point [ x -56350.00000 y -1315.000000 ]
point [ x -56350.00000 y -1315.000000 ]
point [ x -56350.00000 y -1295.001000 ]
point [ x -56350.00000 y -1280.000000 ]
]
]
]
edge [
source 360
target 473
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22750.00000 y -1350.000000 ]
point [ x -22750.00000 y -1334.999000 ]
point [ x -22750.00000 y -1315.000000 ]
point [ x -22750.00000 y -1315.000000 ]
point [ x -22750.00000 y -1315.000000 ]
point [ x -22750.00000 y -1315.000000 ]
point [ x -22750.00000 y -1295.001000 ]
point [ x -22750.00000 y -1280.000000 ]
]
]
]
edge [
source 171
target 474
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25375.00000 y -1420.000000 ]
point [ x -25375.00000 y -1404.999000 ]
point [ x -25375.00000 y -1385.000000 ]
point [ x -25375.00000 y -1385.000000 ]
point [ x -25375.00000 y -1385.000000 ]
point [ x -25375.00000 y -1385.000000 ]
point [ x -25375.00000 y -1365.001000 ]
point [ x -25375.00000 y -1350.000000 ]
]
]
]
edge [
source 441
target 475
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24325.00000 y -1420.000000 ]
point [ x 24325.00000 y -1404.999000 ]
point [ x 24325.00000 y -1385.000000 ]
point [ x 24325.00000 y -1385.000000 ]
point [ x 24325.00000 y -1385.000000 ]
point [ x 24325.00000 y -1385.000000 ]
point [ x 24325.00000 y -1365.001000 ]
point [ x 24325.00000 y -1350.000000 ]
]
]
]
edge [
source 277
target 476
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53025.00000 y -1420.000000 ]
point [ x -53030.00000 y -1404.999000 ]
point [ x -53030.00000 y -1385.000000 ]
point [ x -53200.00000 y -1385.000000 ]
point [ x -53200.00000 y -1385.000000 ]
point [ x -53200.00000 y -1385.000000 ]
point [ x -53200.00000 y -1365.001000 ]
point [ x -53200.00000 y -1350.000000 ]
]
]
]
edge [
source 58
target 477
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1630.000000 ]
point [ x -520.0000000 y -1614.999000 ]
point [ x -520.0000000 y -1595.000000 ]
point [ x -350.0000000 y -1595.000000 ]
point [ x -350.0000000 y -1315.000000 ]
point [ x -350.0000000 y -1315.000000 ]
point [ x -350.0000000 y -1295.001000 ]
point [ x -350.0000000 y -1280.000000 ]
]
]
]
edge [
source 413
target 478
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1490.000000 ]
point [ x -1575.000000 y -1474.999000 ]
point [ x -1575.000000 y -1455.000000 ]
point [ x -1575.000000 y -1455.000000 ]
point [ x -1575.000000 y -1455.000000 ]
point [ x -1575.000000 y -1455.000000 ]
point [ x -1575.000000 y -1435.001000 ]
point [ x -1575.000000 y -1420.000000 ]
]
]
]
edge [
source 387
target 479
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12425.00000 y -1560.000000 ]
point [ x -12430.00000 y -1544.999000 ]
point [ x -12430.00000 y -1525.000000 ]
point [ x -12775.00000 y -1525.000000 ]
point [ x -12775.00000 y -1525.000000 ]
point [ x -12775.00000 y -1525.000000 ]
point [ x -12775.00000 y -1505.001000 ]
point [ x -12775.00000 y -1490.000000 ]
]
]
]
edge [
source 376
target 480
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4725.000000 y -1350.000000 ]
point [ x 4725.000000 y -1334.999000 ]
point [ x 4725.000000 y -1315.000000 ]
point [ x 4725.000000 y -1315.000000 ]
point [ x 4725.000000 y -1315.000000 ]
point [ x 4725.000000 y -1315.000000 ]
point [ x 4725.000000 y -1295.001000 ]
point [ x 4725.000000 y -1280.000000 ]
]
]
]
edge [
source 380
target 481
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24150.00000 y -1350.000000 ]
point [ x -24155.00000 y -1334.999000 ]
point [ x -24155.00000 y -1315.000000 ]
point [ x -24325.00000 y -1315.000000 ]
point [ x -24325.00000 y -1315.000000 ]
point [ x -24325.00000 y -1315.000000 ]
point [ x -24325.00000 y -1295.001000 ]
point [ x -24325.00000 y -1280.000000 ]
]
]
]
edge [
source 354
target 482
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16975.00000 y -1350.000000 ]
point [ x 16970.00000 y -1334.999000 ]
point [ x 16970.00000 y -1315.000000 ]
point [ x 16800.00000 y -1315.000000 ]
point [ x 16800.00000 y -1315.000000 ]
point [ x 16800.00000 y -1315.000000 ]
point [ x 16800.00000 y -1295.001000 ]
point [ x 16800.00000 y -1280.000000 ]
]
]
]
edge [
source 204
target 483
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -1495.000000 ]
point [ x -3505.000000 y -1479.999000 ]
point [ x -3505.000000 y -1455.000000 ]
point [ x -3850.000000 y -1455.000000 ]
point [ x -3850.000000 y -1455.000000 ]
point [ x -3850.000000 y -1455.000000 ]
point [ x -3850.000000 y -1435.001000 ]
point [ x -3850.000000 y -1420.000000 ]
]
]
]
edge [
source 247
target 484
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55475.00000 y -1420.000000 ]
point [ x -55475.00000 y -1404.999000 ]
point [ x -55475.00000 y -1385.000000 ]
point [ x -55475.00000 y -1385.000000 ]
point [ x -55475.00000 y -1385.000000 ]
point [ x -55475.00000 y -1385.000000 ]
point [ x -55475.00000 y -1365.001000 ]
point [ x -55475.00000 y -1350.000000 ]
]
]
]
edge [
source 105
target 485
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10675.00000 y -1700.000000 ]
point [ x -10675.00000 y -1684.999000 ]
point [ x -10675.00000 y -1665.000000 ]
point [ x -10675.00000 y -1665.000000 ]
point [ x -10675.00000 y -1315.000000 ]
point [ x -10675.00000 y -1315.000000 ]
point [ x -10675.00000 y -1295.001000 ]
point [ x -10675.00000 y -1280.000000 ]
]
]
]
edge [
source 86
target 486
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9110.000000 y -1559.999000 ]
point [ x 9110.000000 y -1535.000000 ]
point [ x 9450.000000 y -1535.000000 ]
point [ x 9450.000000 y -1315.000000 ]
point [ x 9450.000000 y -1315.000000 ]
point [ x 9450.000000 y -1295.001000 ]
point [ x 9450.000000 y -1280.000000 ]
]
]
]
edge [
source 92
target 487
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56875.00000 y -1490.000000 ]
point [ x -56875.00000 y -1474.999000 ]
point [ x -56875.00000 y -1455.000000 ]
point [ x -56875.00000 y -1455.000000 ]
point [ x -56875.00000 y -1315.000000 ]
point [ x -56875.00000 y -1315.000000 ]
point [ x -56875.00000 y -1295.001000 ]
point [ x -56875.00000 y -1280.000000 ]
]
]
]
edge [
source 165
target 488
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53900.00000 y -1355.000000 ]
point [ x -53905.00000 y -1339.999000 ]
point [ x -53905.00000 y -1315.000000 ]
point [ x -54075.00000 y -1315.000000 ]
point [ x -54075.00000 y -1315.000000 ]
point [ x -54075.00000 y -1315.000000 ]
point [ x -54075.00000 y -1295.001000 ]
point [ x -54075.00000 y -1280.000000 ]
]
]
]
edge [
source 29
target 489
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27125.00000 y -1420.000000 ]
point [ x 27120.00000 y -1404.999000 ]
point [ x 27120.00000 y -1385.000000 ]
point [ x 26950.00000 y -1385.000000 ]
point [ x 26950.00000 y -1385.000000 ]
point [ x 26950.00000 y -1385.000000 ]
point [ x 26950.00000 y -1365.001000 ]
point [ x 26950.00000 y -1350.000000 ]
]
]
]
edge [
source 318
target 490
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1490.000000 ]
point [ x -13300.00000 y -1474.999000 ]
point [ x -13300.00000 y -1455.000000 ]
point [ x -13300.00000 y -1455.000000 ]
point [ x -13300.00000 y -1455.000000 ]
point [ x -13300.00000 y -1455.000000 ]
point [ x -13300.00000 y -1435.001000 ]
point [ x -13300.00000 y -1420.000000 ]
]
]
]
edge [
source 361
target 491
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41475.00000 y -1350.000000 ]
point [ x -41475.00000 y -1334.999000 ]
point [ x -41475.00000 y -1315.000000 ]
point [ x -41475.00000 y -1315.000000 ]
point [ x -41475.00000 y -1315.000000 ]
point [ x -41475.00000 y -1315.000000 ]
point [ x -41475.00000 y -1295.001000 ]
point [ x -41475.00000 y -1280.000000 ]
]
]
]
edge [
source 367
target 492
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -1490.000000 ]
point [ x -6130.000000 y -1474.999000 ]
point [ x -6130.000000 y -1455.000000 ]
point [ x -6300.000000 y -1455.000000 ]
point [ x -6300.000000 y -1455.000000 ]
point [ x -6300.000000 y -1455.000000 ]
point [ x -6300.000000 y -1435.001000 ]
point [ x -6300.000000 y -1420.000000 ]
]
]
]
edge [
source 276
target 493
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33600.00000 y -1490.000000 ]
point [ x -33605.00000 y -1474.999000 ]
point [ x -33605.00000 y -1455.000000 ]
point [ x -33775.00000 y -1455.000000 ]
point [ x -33775.00000 y -1385.000000 ]
point [ x -33775.00000 y -1385.000000 ]
point [ x -33775.00000 y -1365.001000 ]
point [ x -33775.00000 y -1350.000000 ]
]
]
]
edge [
source 130
target 494
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17325.00000 y -1560.000000 ]
point [ x -17325.00000 y -1544.999000 ]
point [ x -17325.00000 y -1525.000000 ]
point [ x -17325.00000 y -1525.000000 ]
point [ x -17325.00000 y -1385.000000 ]
point [ x -17325.00000 y -1385.000000 ]
point [ x -17325.00000 y -1365.001000 ]
point [ x -17325.00000 y -1350.000000 ]
]
]
]
edge [
source 0
target 495
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -2370.000000 ]
point [ x 11210.00000 y -2354.999000 ]
point [ x 11210.00000 y -2320.000000 ]
point [ x 15750.00000 y -2320.000000 ]
point [ x 15750.00000 y -1530.000000 ]
point [ x 15750.00000 y -1530.000000 ]
point [ x 15750.00000 y -1510.001000 ]
point [ x 15750.00000 y -1495.000000 ]
]
]
]
edge [
source 305
target 496
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27650.00000 y -1350.000000 ]
point [ x 27645.00000 y -1334.999000 ]
point [ x 27645.00000 y -1315.000000 ]
point [ x 27475.00000 y -1315.000000 ]
point [ x 27475.00000 y -1315.000000 ]
point [ x 27475.00000 y -1315.000000 ]
point [ x 27475.00000 y -1295.001000 ]
point [ x 27475.00000 y -1280.000000 ]
]
]
]
edge [
source 35
target 497
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1775.000000 ]
point [ x 10855.00000 y -1759.999000 ]
point [ x 10855.00000 y -1740.000000 ]
point [ x 11025.00000 y -1740.000000 ]
point [ x 11025.00000 y -1315.000000 ]
point [ x 11025.00000 y -1315.000000 ]
point [ x 11025.00000 y -1295.001000 ]
point [ x 11025.00000 y -1280.000000 ]
]
]
]
edge [
source 67
target 498
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -1420.000000 ]
point [ x 1055.000000 y -1404.999000 ]
point [ x 1055.000000 y -1385.000000 ]
point [ x 1400.000000 y -1385.000000 ]
point [ x 1400.000000 y -1385.000000 ]
point [ x 1400.000000 y -1385.000000 ]
point [ x 1400.000000 y -1365.001000 ]
point [ x 1400.000000 y -1350.000000 ]
]
]
]
edge [
source 351
target 499
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1350.000000 ]
point [ x -10330.00000 y -1334.999000 ]
point [ x -10330.00000 y -1315.000000 ]
point [ x -10500.00000 y -1315.000000 ]
point [ x -10500.00000 y -1315.000000 ]
point [ x -10500.00000 y -1315.000000 ]
point [ x -10500.00000 y -1295.001000 ]
point [ x -10500.00000 y -1280.000000 ]
]
]
]
edge [
source 332
target 500
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33075.00000 y -1420.000000 ]
point [ x -33075.00000 y -1404.999000 ]
point [ x -33075.00000 y -1385.000000 ]
point [ x -33075.00000 y -1385.000000 ]
point [ x -33075.00000 y -1385.000000 ]
point [ x -33075.00000 y -1385.000000 ]
point [ x -33075.00000 y -1365.001000 ]
point [ x -33075.00000 y -1350.000000 ]
]
]
]
edge [
source 149
target 501
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31675.00000 y -1490.000000 ]
point [ x -31675.00000 y -1474.999000 ]
point [ x -31675.00000 y -1455.000000 ]
point [ x -31675.00000 y -1455.000000 ]
point [ x -31675.00000 y -1315.000000 ]
point [ x -31675.00000 y -1315.000000 ]
point [ x -31675.00000 y -1295.001000 ]
point [ x -31675.00000 y -1280.000000 ]
]
]
]
edge [
source 358
target 502
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8225.000000 y -1350.000000 ]
point [ x 8220.000000 y -1334.999000 ]
point [ x 8220.000000 y -1315.000000 ]
point [ x 8050.000000 y -1315.000000 ]
point [ x 8050.000000 y -1315.000000 ]
point [ x 8050.000000 y -1315.000000 ]
point [ x 8050.000000 y -1295.001000 ]
point [ x 8050.000000 y -1280.000000 ]
]
]
]
edge [
source 165
target 503
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53900.00000 y -1355.000000 ]
point [ x -53900.00000 y -1339.999000 ]
point [ x -53900.00000 y -1320.000000 ]
point [ x -53900.00000 y -1320.000000 ]
point [ x -53900.00000 y -1315.000000 ]
point [ x -53900.00000 y -1315.000000 ]
point [ x -53900.00000 y -1295.001000 ]
point [ x -53900.00000 y -1280.000000 ]
]
]
]
edge [
source 147
target 504
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1420.000000 ]
point [ x 5075.000000 y -1404.999000 ]
point [ x 5075.000000 y -1385.000000 ]
point [ x 5075.000000 y -1385.000000 ]
point [ x 5075.000000 y -1385.000000 ]
point [ x 5075.000000 y -1385.000000 ]
point [ x 5075.000000 y -1365.001000 ]
point [ x 5075.000000 y -1350.000000 ]
]
]
]
edge [
source 172
target 505
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1560.000000 ]
point [ x -36400.00000 y -1544.999000 ]
point [ x -36400.00000 y -1525.000000 ]
point [ x -36400.00000 y -1525.000000 ]
point [ x -36400.00000 y -1455.000000 ]
point [ x -36400.00000 y -1455.000000 ]
point [ x -36400.00000 y -1435.001000 ]
point [ x -36400.00000 y -1420.000000 ]
]
]
]
edge [
source 76
target 506
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1630.000000 ]
point [ x 18375.00000 y -1614.999000 ]
point [ x 18375.00000 y -1595.000000 ]
point [ x 18375.00000 y -1595.000000 ]
point [ x 18375.00000 y -1595.000000 ]
point [ x 18375.00000 y -1595.000000 ]
point [ x 18375.00000 y -1575.001000 ]
point [ x 18375.00000 y -1560.000000 ]
]
]
]
edge [
source 222
target 507
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47775.00000 y -1350.000000 ]
point [ x -47780.00000 y -1334.999000 ]
point [ x -47780.00000 y -1315.000000 ]
point [ x -47950.00000 y -1315.000000 ]
point [ x -47950.00000 y -1315.000000 ]
point [ x -47950.00000 y -1315.000000 ]
point [ x -47950.00000 y -1295.001000 ]
point [ x -47950.00000 y -1280.000000 ]
]
]
]
edge [
source 135
target 508
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14350.00000 y -1565.000000 ]
point [ x 14350.00000 y -1549.999000 ]
point [ x 14350.00000 y -1530.000000 ]
point [ x 14350.00000 y -1530.000000 ]
point [ x 14350.00000 y -1385.000000 ]
point [ x 14350.00000 y -1385.000000 ]
point [ x 14350.00000 y -1365.001000 ]
point [ x 14350.00000 y -1350.000000 ]
]
]
]
edge [
source 75
target 509
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27825.00000 y -1575.000000 ]
point [ x -27810.00000 y -1559.999000 ]
point [ x -27810.00000 y -1540.000000 ]
point [ x -27300.00000 y -1540.000000 ]
point [ x -27300.00000 y -1315.000000 ]
point [ x -27300.00000 y -1315.000000 ]
point [ x -27300.00000 y -1295.001000 ]
point [ x -27300.00000 y -1280.000000 ]
]
]
]
edge [
source 367
target 510
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -1490.000000 ]
point [ x -6125.000000 y -1474.999000 ]
point [ x -6125.000000 y -1455.000000 ]
point [ x -6125.000000 y -1455.000000 ]
point [ x -6125.000000 y -1385.000000 ]
point [ x -6125.000000 y -1385.000000 ]
point [ x -6125.000000 y -1365.001000 ]
point [ x -6125.000000 y -1350.000000 ]
]
]
]
edge [
source 50
target 511
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1700.000000 ]
point [ x 20480.00000 y -1684.999000 ]
point [ x 20480.00000 y -1665.000000 ]
point [ x 20825.00000 y -1665.000000 ]
point [ x 20825.00000 y -1315.000000 ]
point [ x 20825.00000 y -1315.000000 ]
point [ x 20825.00000 y -1295.001000 ]
point [ x 20825.00000 y -1280.000000 ]
]
]
]
edge [
source 436
target 512
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25200.00000 y -1420.000000 ]
point [ x -25200.00000 y -1404.999000 ]
point [ x -25200.00000 y -1385.000000 ]
point [ x -25200.00000 y -1385.000000 ]
point [ x -25200.00000 y -1385.000000 ]
point [ x -25200.00000 y -1385.000000 ]
point [ x -25200.00000 y -1365.001000 ]
point [ x -25200.00000 y -1350.000000 ]
]
]
]
edge [
source 426
target 513
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8050.000000 y -1350.000000 ]
point [ x -8055.000000 y -1334.999000 ]
point [ x -8055.000000 y -1315.000000 ]
point [ x -8225.000000 y -1315.000000 ]
point [ x -8225.000000 y -1315.000000 ]
point [ x -8225.000000 y -1315.000000 ]
point [ x -8225.000000 y -1295.001000 ]
point [ x -8225.000000 y -1280.000000 ]
]
]
]
edge [
source 203
target 514
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55125.00000 y -1350.000000 ]
point [ x -55125.00000 y -1334.999000 ]
point [ x -55125.00000 y -1315.000000 ]
point [ x -55125.00000 y -1315.000000 ]
point [ x -55125.00000 y -1315.000000 ]
point [ x -55125.00000 y -1315.000000 ]
point [ x -55125.00000 y -1295.001000 ]
point [ x -55125.00000 y -1280.000000 ]
]
]
]
edge [
source 282
target 515
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25725.00000 y -1350.000000 ]
point [ x 25720.00000 y -1334.999000 ]
point [ x 25720.00000 y -1315.000000 ]
point [ x 25550.00000 y -1315.000000 ]
point [ x 25550.00000 y -1315.000000 ]
point [ x 25550.00000 y -1315.000000 ]
point [ x 25550.00000 y -1295.001000 ]
point [ x 25550.00000 y -1280.000000 ]
]
]
]
edge [
source 492
target 516
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6300.000000 y -1420.000000 ]
point [ x -6305.000000 y -1404.999000 ]
point [ x -6305.000000 y -1385.000000 ]
point [ x -6475.000000 y -1385.000000 ]
point [ x -6475.000000 y -1385.000000 ]
point [ x -6475.000000 y -1385.000000 ]
point [ x -6475.000000 y -1365.001000 ]
point [ x -6475.000000 y -1350.000000 ]
]
]
]
edge [
source 22
target 517
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1640.000000 ]
point [ x -49695.00000 y -1624.999000 ]
point [ x -49695.00000 y -1605.000000 ]
point [ x -49525.00000 y -1605.000000 ]
point [ x -49525.00000 y -1385.000000 ]
point [ x -49525.00000 y -1385.000000 ]
point [ x -49525.00000 y -1365.001000 ]
point [ x -49525.00000 y -1350.000000 ]
]
]
]
edge [
source 474
target 518
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25375.00000 y -1350.000000 ]
point [ x -25375.00000 y -1334.999000 ]
point [ x -25375.00000 y -1315.000000 ]
point [ x -25375.00000 y -1315.000000 ]
point [ x -25375.00000 y -1315.000000 ]
point [ x -25375.00000 y -1315.000000 ]
point [ x -25375.00000 y -1295.001000 ]
point [ x -25375.00000 y -1280.000000 ]
]
]
]
edge [
source 439
target 519
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16450.00000 y -1420.000000 ]
point [ x -16455.00000 y -1404.999000 ]
point [ x -16455.00000 y -1385.000000 ]
point [ x -16625.00000 y -1385.000000 ]
point [ x -16625.00000 y -1385.000000 ]
point [ x -16625.00000 y -1385.000000 ]
point [ x -16625.00000 y -1365.001000 ]
point [ x -16625.00000 y -1350.000000 ]
]
]
]
edge [
source 23
target 520
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1565.000000 ]
point [ x -54770.00000 y -1549.999000 ]
point [ x -54770.00000 y -1530.000000 ]
point [ x -54425.00000 y -1530.000000 ]
point [ x -54425.00000 y -1385.000000 ]
point [ x -54425.00000 y -1385.000000 ]
point [ x -54425.00000 y -1365.001000 ]
point [ x -54425.00000 y -1350.000000 ]
]
]
]
edge [
source 462
target 521
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21875.00000 y -1350.000000 ]
point [ x 21875.00000 y -1334.999000 ]
point [ x 21875.00000 y -1315.000000 ]
point [ x 21875.00000 y -1315.000000 ]
point [ x 21875.00000 y -1315.000000 ]
point [ x 21875.00000 y -1315.000000 ]
point [ x 21875.00000 y -1295.001000 ]
point [ x 21875.00000 y -1280.000000 ]
]
]
]
edge [
source 479
target 522
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1490.000000 ]
point [ x -12775.00000 y -1474.999000 ]
point [ x -12775.00000 y -1455.000000 ]
point [ x -12775.00000 y -1455.000000 ]
point [ x -12775.00000 y -1455.000000 ]
point [ x -12775.00000 y -1455.000000 ]
point [ x -12775.00000 y -1435.001000 ]
point [ x -12775.00000 y -1420.000000 ]
]
]
]
edge [
source 495
target 523
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15750.00000 y -1495.000000 ]
point [ x 15745.00000 y -1479.999000 ]
point [ x 15745.00000 y -1460.000000 ]
point [ x 15400.00000 y -1460.000000 ]
point [ x 15400.00000 y -1460.000000 ]
point [ x 15400.00000 y -1460.000000 ]
point [ x 15400.00000 y -1440.001000 ]
point [ x 15400.00000 y -1425.000000 ]
]
]
]
edge [
source 505
target 524
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1420.000000 ]
point [ x -36405.00000 y -1404.999000 ]
point [ x -36405.00000 y -1385.000000 ]
point [ x -36575.00000 y -1385.000000 ]
point [ x -36575.00000 y -1385.000000 ]
point [ x -36575.00000 y -1385.000000 ]
point [ x -36575.00000 y -1365.001000 ]
point [ x -36575.00000 y -1350.000000 ]
]
]
]
edge [
source 313
target 525
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24675.00000 y -1420.000000 ]
point [ x -24680.00000 y -1404.999000 ]
point [ x -24680.00000 y -1385.000000 ]
point [ x -24850.00000 y -1385.000000 ]
point [ x -24850.00000 y -1385.000000 ]
point [ x -24850.00000 y -1385.000000 ]
point [ x -24850.00000 y -1365.001000 ]
point [ x -24850.00000 y -1350.000000 ]
]
]
]
edge [
source 320
target 526
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1350.000000 ]
point [ x -4375.000000 y -1334.999000 ]
point [ x -4375.000000 y -1315.000000 ]
point [ x -4375.000000 y -1315.000000 ]
point [ x -4375.000000 y -1315.000000 ]
point [ x -4375.000000 y -1315.000000 ]
point [ x -4375.000000 y -1295.001000 ]
point [ x -4375.000000 y -1280.000000 ]
]
]
]
edge [
source 106
target 527
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29050.00000 y -1420.000000 ]
point [ x -29050.00000 y -1404.999000 ]
point [ x -29050.00000 y -1385.000000 ]
point [ x -29050.00000 y -1385.000000 ]
point [ x -29050.00000 y -1385.000000 ]
point [ x -29050.00000 y -1385.000000 ]
point [ x -29050.00000 y -1365.001000 ]
point [ x -29050.00000 y -1350.000000 ]
]
]
]
edge [
source 167
target 528
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43225.00000 y -1350.000000 ]
point [ x -43225.00000 y -1334.999000 ]
point [ x -43225.00000 y -1315.000000 ]
point [ x -43225.00000 y -1315.000000 ]
point [ x -43225.00000 y -1315.000000 ]
point [ x -43225.00000 y -1315.000000 ]
point [ x -43225.00000 y -1295.001000 ]
point [ x -43225.00000 y -1280.000000 ]
]
]
]
edge [
source 374
target 529
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1350.000000 ]
point [ x -38505.00000 y -1334.999000 ]
point [ x -38505.00000 y -1315.000000 ]
point [ x -38675.00000 y -1315.000000 ]
point [ x -38675.00000 y -1315.000000 ]
point [ x -38675.00000 y -1315.000000 ]
point [ x -38675.00000 y -1295.001000 ]
point [ x -38675.00000 y -1280.000000 ]
]
]
]
edge [
source 467
target 530
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50925.00000 y -1350.000000 ]
point [ x -50925.00000 y -1334.999000 ]
point [ x -50925.00000 y -1315.000000 ]
point [ x -50925.00000 y -1315.000000 ]
point [ x -50925.00000 y -1315.000000 ]
point [ x -50925.00000 y -1315.000000 ]
point [ x -50925.00000 y -1295.001000 ]
point [ x -50925.00000 y -1280.000000 ]
]
]
]
edge [
source 295
target 531
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45850.00000 y -1420.000000 ]
point [ x -45850.00000 y -1404.999000 ]
point [ x -45850.00000 y -1385.000000 ]
point [ x -45850.00000 y -1385.000000 ]
point [ x -45850.00000 y -1385.000000 ]
point [ x -45850.00000 y -1385.000000 ]
point [ x -45850.00000 y -1365.001000 ]
point [ x -45850.00000 y -1350.000000 ]
]
]
]
edge [
source 152
target 532
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17850.00000 y -1490.000000 ]
point [ x -17845.00000 y -1474.999000 ]
point [ x -17845.00000 y -1455.000000 ]
point [ x -17675.00000 y -1455.000000 ]
point [ x -17675.00000 y -1315.000000 ]
point [ x -17675.00000 y -1315.000000 ]
point [ x -17675.00000 y -1295.001000 ]
point [ x -17675.00000 y -1280.000000 ]
]
]
]
edge [
source 78
target 533
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51800.00000 y -1495.000000 ]
point [ x -51795.00000 y -1479.999000 ]
point [ x -51795.00000 y -1460.000000 ]
point [ x -51625.00000 y -1460.000000 ]
point [ x -51625.00000 y -1385.000000 ]
point [ x -51625.00000 y -1385.000000 ]
point [ x -51625.00000 y -1365.001000 ]
point [ x -51625.00000 y -1350.000000 ]
]
]
]
edge [
source 14
target 534
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37800.00000 y -1420.000000 ]
point [ x -37805.00000 y -1404.999000 ]
point [ x -37805.00000 y -1385.000000 ]
point [ x -37975.00000 y -1385.000000 ]
point [ x -37975.00000 y -1385.000000 ]
point [ x -37975.00000 y -1385.000000 ]
point [ x -37975.00000 y -1365.001000 ]
point [ x -37975.00000 y -1350.000000 ]
]
]
]
edge [
source 255
target 535
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1560.000000 ]
point [ x -5775.000000 y -1544.999000 ]
point [ x -5775.000000 y -1525.000000 ]
point [ x -5775.000000 y -1525.000000 ]
point [ x -5775.000000 y -1315.000000 ]
point [ x -5775.000000 y -1315.000000 ]
point [ x -5775.000000 y -1295.001000 ]
point [ x -5775.000000 y -1280.000000 ]
]
]
]
edge [
source 216
target 536
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1565.000000 ]
point [ x -50050.00000 y -1549.999000 ]
point [ x -50050.00000 y -1530.000000 ]
point [ x -50050.00000 y -1530.000000 ]
point [ x -50050.00000 y -1525.000000 ]
point [ x -50050.00000 y -1525.000000 ]
point [ x -50050.00000 y -1505.001000 ]
point [ x -50050.00000 y -1490.000000 ]
]
]
]
edge [
source 305
target 537
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27650.00000 y -1350.000000 ]
point [ x 27650.00000 y -1334.999000 ]
point [ x 27650.00000 y -1315.000000 ]
point [ x 27650.00000 y -1315.000000 ]
point [ x 27650.00000 y -1315.000000 ]
point [ x 27650.00000 y -1315.000000 ]
point [ x 27650.00000 y -1295.001000 ]
point [ x 27650.00000 y -1280.000000 ]
]
]
]
edge [
source 257
target 538
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18900.00000 y -1420.000000 ]
point [ x 18900.00000 y -1404.999000 ]
point [ x 18900.00000 y -1385.000000 ]
point [ x 18900.00000 y -1385.000000 ]
point [ x 18900.00000 y -1385.000000 ]
point [ x 18900.00000 y -1385.000000 ]
point [ x 18900.00000 y -1365.001000 ]
point [ x 18900.00000 y -1350.000000 ]
]
]
]
edge [
source 504
target 539
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1350.000000 ]
point [ x 5075.000000 y -1334.999000 ]
point [ x 5075.000000 y -1315.000000 ]
point [ x 5075.000000 y -1315.000000 ]
point [ x 5075.000000 y -1315.000000 ]
point [ x 5075.000000 y -1315.000000 ]
point [ x 5075.000000 y -1295.001000 ]
point [ x 5075.000000 y -1280.000000 ]
]
]
]
edge [
source 379
target 540
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1350.000000 ]
point [ x -26600.00000 y -1334.999000 ]
point [ x -26600.00000 y -1315.000000 ]
point [ x -26600.00000 y -1315.000000 ]
point [ x -26600.00000 y -1315.000000 ]
point [ x -26600.00000 y -1315.000000 ]
point [ x -26600.00000 y -1295.001000 ]
point [ x -26600.00000 y -1280.000000 ]
]
]
]
edge [
source 74
target 541
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18900.00000 y -1775.000000 ]
point [ x -18895.00000 y -1759.999000 ]
point [ x -18895.00000 y -1740.000000 ]
point [ x -18725.00000 y -1740.000000 ]
point [ x -18725.00000 y -1315.000000 ]
point [ x -18725.00000 y -1315.000000 ]
point [ x -18725.00000 y -1295.001000 ]
point [ x -18725.00000 y -1280.000000 ]
]
]
]
edge [
source 506
target 542
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1560.000000 ]
point [ x 18375.00000 y -1544.999000 ]
point [ x 18375.00000 y -1525.000000 ]
point [ x 18375.00000 y -1525.000000 ]
point [ x 18375.00000 y -1525.000000 ]
point [ x 18375.00000 y -1525.000000 ]
point [ x 18375.00000 y -1505.001000 ]
point [ x 18375.00000 y -1490.000000 ]
]
]
]
edge [
source 456
target 543
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13825.00000 y -1420.000000 ]
point [ x 13825.00000 y -1404.999000 ]
point [ x 13825.00000 y -1385.000000 ]
point [ x 13825.00000 y -1385.000000 ]
point [ x 13825.00000 y -1385.000000 ]
point [ x 13825.00000 y -1385.000000 ]
point [ x 13825.00000 y -1365.001000 ]
point [ x 13825.00000 y -1350.000000 ]
]
]
]
edge [
source 47
target 544
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9975.000000 y -1490.000000 ]
point [ x 9970.000000 y -1474.999000 ]
point [ x 9970.000000 y -1455.000000 ]
point [ x 9800.000000 y -1455.000000 ]
point [ x 9800.000000 y -1455.000000 ]
point [ x 9800.000000 y -1455.000000 ]
point [ x 9800.000000 y -1435.001000 ]
point [ x 9800.000000 y -1420.000000 ]
]
]
]
edge [
source 11
target 545
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5070.000000 y -1834.999000 ]
point [ x 5070.000000 y -1805.000000 ]
point [ x 1925.000000 y -1805.000000 ]
point [ x 1925.000000 y -1455.000000 ]
point [ x 1925.000000 y -1455.000000 ]
point [ x 1925.000000 y -1435.001000 ]
point [ x 1925.000000 y -1420.000000 ]
]
]
]
edge [
source 359
target 546
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10150.00000 y -1350.000000 ]
point [ x 10150.00000 y -1334.999000 ]
point [ x 10150.00000 y -1315.000000 ]
point [ x 10150.00000 y -1315.000000 ]
point [ x 10150.00000 y -1315.000000 ]
point [ x 10150.00000 y -1315.000000 ]
point [ x 10150.00000 y -1295.001000 ]
point [ x 10150.00000 y -1280.000000 ]
]
]
]
edge [
source 344
target 547
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42175.00000 y -1425.000000 ]
point [ x -42180.00000 y -1409.999000 ]
point [ x -42180.00000 y -1385.000000 ]
point [ x -42350.00000 y -1385.000000 ]
point [ x -42350.00000 y -1385.000000 ]
point [ x -42350.00000 y -1385.000000 ]
point [ x -42350.00000 y -1365.001000 ]
point [ x -42350.00000 y -1350.000000 ]
]
]
]
edge [
source 291
target 548
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19600.00000 y -1350.000000 ]
point [ x 19595.00000 y -1334.999000 ]
point [ x 19595.00000 y -1315.000000 ]
point [ x 19425.00000 y -1315.000000 ]
point [ x 19425.00000 y -1315.000000 ]
point [ x 19425.00000 y -1315.000000 ]
point [ x 19425.00000 y -1295.001000 ]
point [ x 19425.00000 y -1280.000000 ]
]
]
]
edge [
source 116
target 549
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -57225.00000 y -1420.000000 ]
point [ x -57220.00000 y -1404.999000 ]
point [ x -57220.00000 y -1385.000000 ]
point [ x -57050.00000 y -1385.000000 ]
point [ x -57050.00000 y -1315.000000 ]
point [ x -57050.00000 y -1315.000000 ]
point [ x -57050.00000 y -1295.001000 ]
point [ x -57050.00000 y -1280.000000 ]
]
]
]
edge [
source 298
target 550
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21350.00000 y -1490.000000 ]
point [ x -21350.00000 y -1474.999000 ]
point [ x -21350.00000 y -1455.000000 ]
point [ x -21350.00000 y -1455.000000 ]
point [ x -21350.00000 y -1315.000000 ]
point [ x -21350.00000 y -1315.000000 ]
point [ x -21350.00000 y -1295.001000 ]
point [ x -21350.00000 y -1280.000000 ]
]
]
]
edge [
source 7
target 551
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2620.000000 y -1904.999000 ]
point [ x -2620.000000 y -1875.000000 ]
point [ x -2450.000000 y -1875.000000 ]
point [ x -2450.000000 y -1385.000000 ]
point [ x -2450.000000 y -1385.000000 ]
point [ x -2450.000000 y -1365.001000 ]
point [ x -2450.000000 y -1350.000000 ]
]
]
]
edge [
source 542
target 552
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1490.000000 ]
point [ x 18370.00000 y -1474.999000 ]
point [ x 18370.00000 y -1455.000000 ]
point [ x 18200.00000 y -1455.000000 ]
point [ x 18200.00000 y -1455.000000 ]
point [ x 18200.00000 y -1455.000000 ]
point [ x 18200.00000 y -1435.001000 ]
point [ x 18200.00000 y -1420.000000 ]
]
]
]
edge [
source 207
target 553
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15400.00000 y -1420.000000 ]
point [ x -15400.00000 y -1404.999000 ]
point [ x -15400.00000 y -1385.000000 ]
point [ x -15400.00000 y -1385.000000 ]
point [ x -15400.00000 y -1385.000000 ]
point [ x -15400.00000 y -1385.000000 ]
point [ x -15400.00000 y -1365.001000 ]
point [ x -15400.00000 y -1350.000000 ]
]
]
]
edge [
source 327
target 554
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4200.000000 y -1420.000000 ]
point [ x 4195.000000 y -1404.999000 ]
point [ x 4195.000000 y -1385.000000 ]
point [ x 4025.000000 y -1385.000000 ]
point [ x 4025.000000 y -1385.000000 ]
point [ x 4025.000000 y -1385.000000 ]
point [ x 4025.000000 y -1365.001000 ]
point [ x 4025.000000 y -1350.000000 ]
]
]
]
edge [
source 223
target 555
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34125.00000 y -1490.000000 ]
point [ x -34130.00000 y -1474.999000 ]
point [ x -34130.00000 y -1450.000000 ]
point [ x -34300.00000 y -1450.000000 ]
point [ x -34300.00000 y -1385.000000 ]
point [ x -34300.00000 y -1385.000000 ]
point [ x -34300.00000 y -1365.001000 ]
point [ x -34300.00000 y -1350.000000 ]
]
]
]
edge [
source 421
target 556
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35175.00000 y -1350.000000 ]
point [ x -35175.00000 y -1334.999000 ]
point [ x -35175.00000 y -1315.000000 ]
point [ x -35175.00000 y -1315.000000 ]
point [ x -35175.00000 y -1315.000000 ]
point [ x -35175.00000 y -1315.000000 ]
point [ x -35175.00000 y -1295.001000 ]
point [ x -35175.00000 y -1280.000000 ]
]
]
]
edge [
source 237
target 557
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1495.000000 ]
point [ x -49000.00000 y -1479.999000 ]
point [ x -49000.00000 y -1460.000000 ]
point [ x -49000.00000 y -1460.000000 ]
point [ x -49000.00000 y -1455.000000 ]
point [ x -49000.00000 y -1455.000000 ]
point [ x -49000.00000 y -1435.001000 ]
point [ x -49000.00000 y -1420.000000 ]
]
]
]
edge [
source 268
target 558
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27650.00000 y -1490.000000 ]
point [ x 27645.00000 y -1474.999000 ]
point [ x 27645.00000 y -1455.000000 ]
point [ x 27300.00000 y -1455.000000 ]
point [ x 27300.00000 y -1455.000000 ]
point [ x 27300.00000 y -1455.000000 ]
point [ x 27300.00000 y -1435.001000 ]
point [ x 27300.00000 y -1420.000000 ]
]
]
]
edge [
source 5
target 559
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1700.000000 ]
point [ x -43045.00000 y -1684.999000 ]
point [ x -43045.00000 y -1665.000000 ]
point [ x -42875.00000 y -1665.000000 ]
point [ x -42875.00000 y -1385.000000 ]
point [ x -42875.00000 y -1385.000000 ]
point [ x -42875.00000 y -1365.001000 ]
point [ x -42875.00000 y -1350.000000 ]
]
]
]
edge [
source 44
target 560
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21000.00000 y -1770.000000 ]
point [ x 21000.00000 y -1754.999000 ]
point [ x 21000.00000 y -1735.000000 ]
point [ x 21000.00000 y -1735.000000 ]
point [ x 21000.00000 y -1315.000000 ]
point [ x 21000.00000 y -1315.000000 ]
point [ x 21000.00000 y -1295.001000 ]
point [ x 21000.00000 y -1280.000000 ]
]
]
]
edge [
source 7
target 561
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1920.000000 ]
point [ x -2615.000000 y -1904.999000 ]
point [ x -2615.000000 y -1880.000000 ]
point [ x -2275.000000 y -1880.000000 ]
point [ x -2275.000000 y -1385.000000 ]
point [ x -2275.000000 y -1385.000000 ]
point [ x -2275.000000 y -1365.001000 ]
point [ x -2275.000000 y -1350.000000 ]
]
]
]
edge [
source 113
target 562
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -1495.000000 ]
point [ x 4380.000000 y -1479.999000 ]
point [ x 4380.000000 y -1460.000000 ]
point [ x 4550.000000 y -1460.000000 ]
point [ x 4550.000000 y -1315.000000 ]
point [ x 4550.000000 y -1315.000000 ]
point [ x 4550.000000 y -1295.001000 ]
point [ x 4550.000000 y -1280.000000 ]
]
]
]
edge [
source 216
target 563
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1565.000000 ]
point [ x -50045.00000 y -1549.999000 ]
point [ x -50045.00000 y -1530.000000 ]
point [ x -49875.00000 y -1530.000000 ]
point [ x -49875.00000 y -1385.000000 ]
point [ x -49875.00000 y -1385.000000 ]
point [ x -49875.00000 y -1365.001000 ]
point [ x -49875.00000 y -1350.000000 ]
]
]
]
edge [
source 4
target 564
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12950.00000 y -1565.000000 ]
point [ x 12945.00000 y -1549.999000 ]
point [ x 12945.00000 y -1525.000000 ]
point [ x 12775.00000 y -1525.000000 ]
point [ x 12775.00000 y -1315.000000 ]
point [ x 12775.00000 y -1315.000000 ]
point [ x 12775.00000 y -1295.001000 ]
point [ x 12775.00000 y -1280.000000 ]
]
]
]
edge [
source 170
target 565
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16625.00000 y -1490.000000 ]
point [ x 16625.00000 y -1474.999000 ]
point [ x 16625.00000 y -1455.000000 ]
point [ x 16625.00000 y -1455.000000 ]
point [ x 16625.00000 y -1315.000000 ]
point [ x 16625.00000 y -1315.000000 ]
point [ x 16625.00000 y -1295.001000 ]
point [ x 16625.00000 y -1280.000000 ]
]
]
]
edge [
source 190
target 566
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44275.00000 y -1350.000000 ]
point [ x -44280.00000 y -1334.999000 ]
point [ x -44280.00000 y -1315.000000 ]
point [ x -44450.00000 y -1315.000000 ]
point [ x -44450.00000 y -1315.000000 ]
point [ x -44450.00000 y -1315.000000 ]
point [ x -44450.00000 y -1295.001000 ]
point [ x -44450.00000 y -1280.000000 ]
]
]
]
edge [
source 335
target 567
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14700.00000 y -1420.000000 ]
point [ x -14700.00000 y -1404.999000 ]
point [ x -14700.00000 y -1385.000000 ]
point [ x -14700.00000 y -1385.000000 ]
point [ x -14700.00000 y -1315.000000 ]
point [ x -14700.00000 y -1315.000000 ]
point [ x -14700.00000 y -1295.001000 ]
point [ x -14700.00000 y -1280.000000 ]
]
]
]
edge [
source 174
target 568
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1560.000000 ]
point [ x -1570.000000 y -1544.999000 ]
point [ x -1570.000000 y -1525.000000 ]
point [ x -1225.000000 y -1525.000000 ]
point [ x -1225.000000 y -1525.000000 ]
point [ x -1225.000000 y -1525.000000 ]
point [ x -1225.000000 y -1505.001000 ]
point [ x -1225.000000 y -1490.000000 ]
]
]
]
edge [
source 223
target 569
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34125.00000 y -1490.000000 ]
point [ x -34125.00000 y -1474.999000 ]
point [ x -34125.00000 y -1455.000000 ]
point [ x -34125.00000 y -1455.000000 ]
point [ x -34125.00000 y -1315.000000 ]
point [ x -34125.00000 y -1315.000000 ]
point [ x -34125.00000 y -1295.001000 ]
point [ x -34125.00000 y -1280.000000 ]
]
]
]
edge [
source 287
target 570
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1490.000000 ]
point [ x 21520.00000 y -1474.999000 ]
point [ x 21520.00000 y -1455.000000 ]
point [ x 21350.00000 y -1455.000000 ]
point [ x 21350.00000 y -1455.000000 ]
point [ x 21350.00000 y -1455.000000 ]
point [ x 21350.00000 y -1435.001000 ]
point [ x 21350.00000 y -1420.000000 ]
]
]
]
edge [
source 389
target 571
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1420.000000 ]
point [ x -22055.00000 y -1404.999000 ]
point [ x -22055.00000 y -1385.000000 ]
point [ x -22225.00000 y -1385.000000 ]
point [ x -22225.00000 y -1385.000000 ]
point [ x -22225.00000 y -1385.000000 ]
point [ x -22225.00000 y -1365.001000 ]
point [ x -22225.00000 y -1350.000000 ]
]
]
]
edge [
source 178
target 572
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1560.000000 ]
point [ x 19950.00000 y -1544.999000 ]
point [ x 19950.00000 y -1525.000000 ]
point [ x 19950.00000 y -1525.000000 ]
point [ x 19950.00000 y -1385.000000 ]
point [ x 19950.00000 y -1385.000000 ]
point [ x 19950.00000 y -1365.001000 ]
point [ x 19950.00000 y -1350.000000 ]
]
]
]
edge [
source 341
target 573
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13125.00000 y -1350.000000 ]
point [ x -13125.00000 y -1334.999000 ]
point [ x -13125.00000 y -1315.000000 ]
point [ x -13125.00000 y -1315.000000 ]
point [ x -13125.00000 y -1315.000000 ]
point [ x -13125.00000 y -1315.000000 ]
point [ x -13125.00000 y -1295.001000 ]
point [ x -13125.00000 y -1280.000000 ]
]
]
]
edge [
source 536
target 574
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1490.000000 ]
point [ x -50055.00000 y -1474.999000 ]
point [ x -50055.00000 y -1455.000000 ]
point [ x -50225.00000 y -1455.000000 ]
point [ x -50225.00000 y -1455.000000 ]
point [ x -50225.00000 y -1455.000000 ]
point [ x -50225.00000 y -1435.001000 ]
point [ x -50225.00000 y -1420.000000 ]
]
]
]
edge [
source 178
target 575
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1560.000000 ]
point [ x 19955.00000 y -1544.999000 ]
point [ x 19955.00000 y -1520.000000 ]
point [ x 20125.00000 y -1520.000000 ]
point [ x 20125.00000 y -1315.000000 ]
point [ x 20125.00000 y -1315.000000 ]
point [ x 20125.00000 y -1295.001000 ]
point [ x 20125.00000 y -1280.000000 ]
]
]
]
edge [
source 271
target 576
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35525.00000 y -1560.000000 ]
point [ x -35525.00000 y -1544.999000 ]
point [ x -35525.00000 y -1525.000000 ]
point [ x -35525.00000 y -1525.000000 ]
point [ x -35525.00000 y -1385.000000 ]
point [ x -35525.00000 y -1385.000000 ]
point [ x -35525.00000 y -1365.001000 ]
point [ x -35525.00000 y -1350.000000 ]
]
]
]
edge [
source 505
target 577
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1420.000000 ]
point [ x -36400.00000 y -1404.999000 ]
point [ x -36400.00000 y -1385.000000 ]
point [ x -36400.00000 y -1385.000000 ]
point [ x -36400.00000 y -1385.000000 ]
point [ x -36400.00000 y -1385.000000 ]
point [ x -36400.00000 y -1365.001000 ]
point [ x -36400.00000 y -1350.000000 ]
]
]
]
edge [
source 200
target 578
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41825.00000 y -1495.000000 ]
point [ x -41825.00000 y -1479.999000 ]
point [ x -41825.00000 y -1460.000000 ]
point [ x -41825.00000 y -1460.000000 ]
point [ x -41825.00000 y -1315.000000 ]
point [ x -41825.00000 y -1315.000000 ]
point [ x -41825.00000 y -1295.001000 ]
point [ x -41825.00000 y -1280.000000 ]
]
]
]
edge [
source 206
target 579
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48125.00000 y -1490.000000 ]
point [ x -48125.00000 y -1474.999000 ]
point [ x -48125.00000 y -1455.000000 ]
point [ x -48125.00000 y -1455.000000 ]
point [ x -48125.00000 y -1315.000000 ]
point [ x -48125.00000 y -1315.000000 ]
point [ x -48125.00000 y -1295.001000 ]
point [ x -48125.00000 y -1280.000000 ]
]
]
]
edge [
source 523
target 580
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15400.00000 y -1425.000000 ]
point [ x 15390.00000 y -1409.999000 ]
point [ x 15390.00000 y -1390.000000 ]
point [ x 15050.00000 y -1390.000000 ]
point [ x 15050.00000 y -1385.000000 ]
point [ x 15050.00000 y -1385.000000 ]
point [ x 15050.00000 y -1365.001000 ]
point [ x 15050.00000 y -1350.000000 ]
]
]
]
edge [
source 522
target 581
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1420.000000 ]
point [ x -12775.00000 y -1404.999000 ]
point [ x -12775.00000 y -1385.000000 ]
point [ x -12775.00000 y -1385.000000 ]
point [ x -12775.00000 y -1385.000000 ]
point [ x -12775.00000 y -1385.000000 ]
point [ x -12775.00000 y -1365.001000 ]
point [ x -12775.00000 y -1350.000000 ]
]
]
]
edge [
source 552
target 582
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18200.00000 y -1420.000000 ]
point [ x 18200.00000 y -1404.999000 ]
point [ x 18200.00000 y -1385.000000 ]
point [ x 18200.00000 y -1385.000000 ]
point [ x 18200.00000 y -1315.000000 ]
point [ x 18200.00000 y -1315.000000 ]
point [ x 18200.00000 y -1295.001000 ]
point [ x 18200.00000 y -1280.000000 ]
]
]
]
edge [
source 287
target 583
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1490.000000 ]
point [ x 21525.00000 y -1474.999000 ]
point [ x 21525.00000 y -1455.000000 ]
point [ x 21525.00000 y -1455.000000 ]
point [ x 21525.00000 y -1315.000000 ]
point [ x 21525.00000 y -1315.000000 ]
point [ x 21525.00000 y -1295.001000 ]
point [ x 21525.00000 y -1280.000000 ]
]
]
]
edge [
source 489
target 584
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26950.00000 y -1350.000000 ]
point [ x 26950.00000 y -1334.999000 ]
point [ x 26950.00000 y -1315.000000 ]
point [ x 26950.00000 y -1315.000000 ]
point [ x 26950.00000 y -1315.000000 ]
point [ x 26950.00000 y -1315.000000 ]
point [ x 26950.00000 y -1295.001000 ]
point [ x 26950.00000 y -1280.000000 ]
]
]
]
edge [
source 121
target 585
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19425.00000 y -1705.000000 ]
point [ x -19430.00000 y -1689.999000 ]
point [ x -19430.00000 y -1665.000000 ]
point [ x -19600.00000 y -1665.000000 ]
point [ x -19600.00000 y -1455.000000 ]
point [ x -19600.00000 y -1455.000000 ]
point [ x -19600.00000 y -1435.001000 ]
point [ x -19600.00000 y -1420.000000 ]
]
]
]
edge [
source 40
target 586
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1570.000000 ]
point [ x -41120.00000 y -1554.999000 ]
point [ x -41120.00000 y -1535.000000 ]
point [ x -40775.00000 y -1535.000000 ]
point [ x -40775.00000 y -1315.000000 ]
point [ x -40775.00000 y -1315.000000 ]
point [ x -40775.00000 y -1295.001000 ]
point [ x -40775.00000 y -1280.000000 ]
]
]
]
edge [
source 191
target 587
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14700.00000 y -1420.000000 ]
point [ x 14695.00000 y -1404.999000 ]
point [ x 14695.00000 y -1385.000000 ]
point [ x 14525.00000 y -1385.000000 ]
point [ x 14525.00000 y -1385.000000 ]
point [ x 14525.00000 y -1385.000000 ]
point [ x 14525.00000 y -1365.001000 ]
point [ x 14525.00000 y -1350.000000 ]
]
]
]
edge [
source 329
target 588
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36750.00000 y -1490.000000 ]
point [ x -36755.00000 y -1474.999000 ]
point [ x -36755.00000 y -1455.000000 ]
point [ x -36925.00000 y -1455.000000 ]
point [ x -36925.00000 y -1455.000000 ]
point [ x -36925.00000 y -1455.000000 ]
point [ x -36925.00000 y -1435.001000 ]
point [ x -36925.00000 y -1420.000000 ]
]
]
]
edge [
source 314
target 589
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23100.00000 y -1420.000000 ]
point [ x 23100.00000 y -1404.999000 ]
point [ x 23100.00000 y -1385.000000 ]
point [ x 23100.00000 y -1385.000000 ]
point [ x 23100.00000 y -1385.000000 ]
point [ x 23100.00000 y -1385.000000 ]
point [ x 23100.00000 y -1365.001000 ]
point [ x 23100.00000 y -1350.000000 ]
]
]
]
edge [
source 255
target 590
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5775.000000 y -1560.000000 ]
point [ x -5770.000000 y -1544.999000 ]
point [ x -5770.000000 y -1525.000000 ]
point [ x -5600.000000 y -1525.000000 ]
point [ x -5600.000000 y -1315.000000 ]
point [ x -5600.000000 y -1315.000000 ]
point [ x -5600.000000 y -1295.001000 ]
point [ x -5600.000000 y -1280.000000 ]
]
]
]
edge [
source 220
target 591
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11550.00000 y -1420.000000 ]
point [ x 11545.00000 y -1404.999000 ]
point [ x 11545.00000 y -1385.000000 ]
point [ x 11375.00000 y -1385.000000 ]
point [ x 11375.00000 y -1385.000000 ]
point [ x 11375.00000 y -1385.000000 ]
point [ x 11375.00000 y -1365.001000 ]
point [ x 11375.00000 y -1350.000000 ]
]
]
]
edge [
source 444
target 592
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23625.00000 y -1420.000000 ]
point [ x 23620.00000 y -1404.999000 ]
point [ x 23620.00000 y -1385.000000 ]
point [ x 23275.00000 y -1385.000000 ]
point [ x 23275.00000 y -1385.000000 ]
point [ x 23275.00000 y -1385.000000 ]
point [ x 23275.00000 y -1365.001000 ]
point [ x 23275.00000 y -1350.000000 ]
]
]
]
edge [
source 364
target 593
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49700.00000 y -1350.000000 ]
point [ x -49700.00000 y -1334.999000 ]
point [ x -49700.00000 y -1315.000000 ]
point [ x -49700.00000 y -1315.000000 ]
point [ x -49700.00000 y -1315.000000 ]
point [ x -49700.00000 y -1315.000000 ]
point [ x -49700.00000 y -1295.001000 ]
point [ x -49700.00000 y -1280.000000 ]
]
]
]
edge [
source 335
target 594
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14700.00000 y -1420.000000 ]
point [ x -14695.00000 y -1404.999000 ]
point [ x -14695.00000 y -1385.000000 ]
point [ x -14525.00000 y -1385.000000 ]
point [ x -14525.00000 y -1315.000000 ]
point [ x -14525.00000 y -1315.000000 ]
point [ x -14525.00000 y -1295.001000 ]
point [ x -14525.00000 y -1280.000000 ]
]
]
]
edge [
source 304
target 595
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11200.00000 y -1350.000000 ]
point [ x 11200.00000 y -1334.999000 ]
point [ x 11200.00000 y -1315.000000 ]
point [ x 11200.00000 y -1315.000000 ]
point [ x 11200.00000 y -1315.000000 ]
point [ x 11200.00000 y -1315.000000 ]
point [ x 11200.00000 y -1295.001000 ]
point [ x 11200.00000 y -1280.000000 ]
]
]
]
edge [
source 205
target 596
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1420.000000 ]
point [ x 0.000000000 y -1404.999000 ]
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1385.000000 ]
point [ x 0.000000000 y -1365.001000 ]
point [ x 0.000000000 y -1350.000000 ]
]
]
]
edge [
source 543
target 597
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13825.00000 y -1350.000000 ]
point [ x 13825.00000 y -1334.999000 ]
point [ x 13825.00000 y -1315.000000 ]
point [ x 13825.00000 y -1315.000000 ]
point [ x 13825.00000 y -1315.000000 ]
point [ x 13825.00000 y -1315.000000 ]
point [ x 13825.00000 y -1295.001000 ]
point [ x 13825.00000 y -1280.000000 ]
]
]
]
edge [
source 24
target 598
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1715.000000 ]
point [ x -26245.00000 y -1699.999000 ]
point [ x -26245.00000 y -1675.000000 ]
point [ x -26075.00000 y -1675.000000 ]
point [ x -26075.00000 y -1315.000000 ]
point [ x -26075.00000 y -1315.000000 ]
point [ x -26075.00000 y -1295.001000 ]
point [ x -26075.00000 y -1280.000000 ]
]
]
]
edge [
source 182
target 599
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30450.00000 y -1490.000000 ]
point [ x -30445.00000 y -1474.999000 ]
point [ x -30445.00000 y -1455.000000 ]
point [ x -30275.00000 y -1455.000000 ]
point [ x -30275.00000 y -1315.000000 ]
point [ x -30275.00000 y -1315.000000 ]
point [ x -30275.00000 y -1295.001000 ]
point [ x -30275.00000 y -1280.000000 ]
]
]
]
edge [
source 523
target 600
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15400.00000 y -1425.000000 ]
point [ x 15400.00000 y -1409.999000 ]
point [ x 15400.00000 y -1390.000000 ]
point [ x 15400.00000 y -1390.000000 ]
point [ x 15400.00000 y -1315.000000 ]
point [ x 15400.00000 y -1315.000000 ]
point [ x 15400.00000 y -1295.001000 ]
point [ x 15400.00000 y -1280.000000 ]
]
]
]
edge [
source 369
target 601
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30625.00000 y -1420.000000 ]
point [ x -30625.00000 y -1404.999000 ]
point [ x -30625.00000 y -1385.000000 ]
point [ x -30625.00000 y -1385.000000 ]
point [ x -30625.00000 y -1385.000000 ]
point [ x -30625.00000 y -1385.000000 ]
point [ x -30625.00000 y -1365.001000 ]
point [ x -30625.00000 y -1350.000000 ]
]
]
]
edge [
source 430
target 602
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14175.00000 y -1350.000000 ]
point [ x 14175.00000 y -1334.999000 ]
point [ x 14175.00000 y -1315.000000 ]
point [ x 14175.00000 y -1315.000000 ]
point [ x 14175.00000 y -1315.000000 ]
point [ x 14175.00000 y -1315.000000 ]
point [ x 14175.00000 y -1295.001000 ]
point [ x 14175.00000 y -1280.000000 ]
]
]
]
edge [
source 43
target 603
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1700.000000 ]
point [ x 24850.00000 y -1684.999000 ]
point [ x 24850.00000 y -1665.000000 ]
point [ x 24850.00000 y -1665.000000 ]
point [ x 24850.00000 y -1525.000000 ]
point [ x 24850.00000 y -1525.000000 ]
point [ x 24850.00000 y -1505.001000 ]
point [ x 24850.00000 y -1490.000000 ]
]
]
]
edge [
source 380
target 604
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24150.00000 y -1350.000000 ]
point [ x -24150.00000 y -1334.999000 ]
point [ x -24150.00000 y -1315.000000 ]
point [ x -24150.00000 y -1315.000000 ]
point [ x -24150.00000 y -1315.000000 ]
point [ x -24150.00000 y -1315.000000 ]
point [ x -24150.00000 y -1295.001000 ]
point [ x -24150.00000 y -1280.000000 ]
]
]
]
edge [
source 55
target 605
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1700.000000 ]
point [ x 355.0000000 y -1684.999000 ]
point [ x 355.0000000 y -1665.000000 ]
point [ x 700.0000000 y -1665.000000 ]
point [ x 700.0000000 y -1315.000000 ]
point [ x 700.0000000 y -1315.000000 ]
point [ x 700.0000000 y -1295.001000 ]
point [ x 700.0000000 y -1280.000000 ]
]
]
]
edge [
source 321
target 606
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 28350.00000 y -1350.000000 ]
point [ x 28350.00000 y -1334.999000 ]
point [ x 28350.00000 y -1315.000000 ]
point [ x 28350.00000 y -1315.000000 ]
point [ x 28350.00000 y -1315.000000 ]
point [ x 28350.00000 y -1315.000000 ]
point [ x 28350.00000 y -1295.001000 ]
point [ x 28350.00000 y -1280.000000 ]
]
]
]
edge [
source 478
target 607
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1420.000000 ]
point [ x -1580.000000 y -1404.999000 ]
point [ x -1580.000000 y -1385.000000 ]
point [ x -1750.000000 y -1385.000000 ]
point [ x -1750.000000 y -1385.000000 ]
point [ x -1750.000000 y -1385.000000 ]
point [ x -1750.000000 y -1365.001000 ]
point [ x -1750.000000 y -1350.000000 ]
]
]
]
edge [
source 344
target 608
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42175.00000 y -1425.000000 ]
point [ x -42175.00000 y -1409.999000 ]
point [ x -42175.00000 y -1390.000000 ]
point [ x -42175.00000 y -1390.000000 ]
point [ x -42175.00000 y -1385.000000 ]
point [ x -42175.00000 y -1385.000000 ]
point [ x -42175.00000 y -1365.001000 ]
point [ x -42175.00000 y -1350.000000 ]
]
]
]
edge [
source 544
target 609
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9800.000000 y -1420.000000 ]
point [ x 9800.000000 y -1404.999000 ]
point [ x 9800.000000 y -1385.000000 ]
point [ x 9800.000000 y -1385.000000 ]
point [ x 9800.000000 y -1385.000000 ]
point [ x 9800.000000 y -1385.000000 ]
point [ x 9800.000000 y -1365.001000 ]
point [ x 9800.000000 y -1350.000000 ]
]
]
]
edge [
source 316
target 610
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32550.00000 y -1350.000000 ]
point [ x -32550.00000 y -1334.999000 ]
point [ x -32550.00000 y -1315.000000 ]
point [ x -32550.00000 y -1315.000000 ]
point [ x -32550.00000 y -1315.000000 ]
point [ x -32550.00000 y -1315.000000 ]
point [ x -32550.00000 y -1295.001000 ]
point [ x -32550.00000 y -1280.000000 ]
]
]
]
edge [
source 356
target 611
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1425.000000 ]
point [ x -41125.00000 y -1409.999000 ]
point [ x -41125.00000 y -1390.000000 ]
point [ x -41125.00000 y -1390.000000 ]
point [ x -41125.00000 y -1315.000000 ]
point [ x -41125.00000 y -1315.000000 ]
point [ x -41125.00000 y -1295.001000 ]
point [ x -41125.00000 y -1280.000000 ]
]
]
]
edge [
source 129
target 612
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16270.00000 y -1614.999000 ]
point [ x -16270.00000 y -1590.000000 ]
point [ x -16100.00000 y -1590.000000 ]
point [ x -16100.00000 y -1315.000000 ]
point [ x -16100.00000 y -1315.000000 ]
point [ x -16100.00000 y -1295.001000 ]
point [ x -16100.00000 y -1280.000000 ]
]
]
]
edge [
source 571
target 613
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22225.00000 y -1350.000000 ]
point [ x -22225.00000 y -1334.999000 ]
point [ x -22225.00000 y -1315.000000 ]
point [ x -22225.00000 y -1315.000000 ]
point [ x -22225.00000 y -1315.000000 ]
point [ x -22225.00000 y -1315.000000 ]
point [ x -22225.00000 y -1295.001000 ]
point [ x -22225.00000 y -1280.000000 ]
]
]
]
edge [
source 460
target 614
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32025.00000 y -1350.000000 ]
point [ x -32025.00000 y -1334.999000 ]
point [ x -32025.00000 y -1315.000000 ]
point [ x -32025.00000 y -1315.000000 ]
point [ x -32025.00000 y -1315.000000 ]
point [ x -32025.00000 y -1315.000000 ]
point [ x -32025.00000 y -1295.001000 ]
point [ x -32025.00000 y -1280.000000 ]
]
]
]
edge [
source 281
target 615
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51275.00000 y -1420.000000 ]
point [ x -51270.00000 y -1404.999000 ]
point [ x -51270.00000 y -1385.000000 ]
point [ x -51100.00000 y -1385.000000 ]
point [ x -51100.00000 y -1315.000000 ]
point [ x -51100.00000 y -1315.000000 ]
point [ x -51100.00000 y -1295.001000 ]
point [ x -51100.00000 y -1280.000000 ]
]
]
]
edge [
source 103
target 616
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6125.000000 y -1420.000000 ]
point [ x 6130.000000 y -1404.999000 ]
point [ x 6130.000000 y -1385.000000 ]
point [ x 6300.000000 y -1385.000000 ]
point [ x 6300.000000 y -1315.000000 ]
point [ x 6300.000000 y -1315.000000 ]
point [ x 6300.000000 y -1295.001000 ]
point [ x 6300.000000 y -1280.000000 ]
]
]
]
edge [
source 289
target 617
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22575.00000 y -1350.000000 ]
point [ x 22570.00000 y -1334.999000 ]
point [ x 22570.00000 y -1315.000000 ]
point [ x 22400.00000 y -1315.000000 ]
point [ x 22400.00000 y -1315.000000 ]
point [ x 22400.00000 y -1315.000000 ]
point [ x 22400.00000 y -1295.001000 ]
point [ x 22400.00000 y -1280.000000 ]
]
]
]
edge [
source 568
target 618
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -1490.000000 ]
point [ x -1225.000000 y -1474.999000 ]
point [ x -1225.000000 y -1455.000000 ]
point [ x -1225.000000 y -1455.000000 ]
point [ x -1225.000000 y -1455.000000 ]
point [ x -1225.000000 y -1455.000000 ]
point [ x -1225.000000 y -1435.001000 ]
point [ x -1225.000000 y -1420.000000 ]
]
]
]
edge [
source 262
target 619
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40250.00000 y -1490.000000 ]
point [ x -40245.00000 y -1474.999000 ]
point [ x -40245.00000 y -1455.000000 ]
point [ x -40075.00000 y -1455.000000 ]
point [ x -40075.00000 y -1315.000000 ]
point [ x -40075.00000 y -1315.000000 ]
point [ x -40075.00000 y -1295.001000 ]
point [ x -40075.00000 y -1280.000000 ]
]
]
]
edge [
source 588
target 620
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36925.00000 y -1420.000000 ]
point [ x -36930.00000 y -1404.999000 ]
point [ x -36930.00000 y -1385.000000 ]
point [ x -37100.00000 y -1385.000000 ]
point [ x -37100.00000 y -1385.000000 ]
point [ x -37100.00000 y -1385.000000 ]
point [ x -37100.00000 y -1365.001000 ]
point [ x -37100.00000 y -1350.000000 ]
]
]
]
edge [
source 206
target 621
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48125.00000 y -1490.000000 ]
point [ x -48130.00000 y -1474.999000 ]
point [ x -48130.00000 y -1455.000000 ]
point [ x -48300.00000 y -1455.000000 ]
point [ x -48300.00000 y -1455.000000 ]
point [ x -48300.00000 y -1455.000000 ]
point [ x -48300.00000 y -1435.001000 ]
point [ x -48300.00000 y -1420.000000 ]
]
]
]
edge [
source 609
target 622
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9800.000000 y -1350.000000 ]
point [ x 9800.000000 y -1334.999000 ]
point [ x 9800.000000 y -1315.000000 ]
point [ x 9800.000000 y -1315.000000 ]
point [ x 9800.000000 y -1315.000000 ]
point [ x 9800.000000 y -1315.000000 ]
point [ x 9800.000000 y -1295.001000 ]
point [ x 9800.000000 y -1280.000000 ]
]
]
]
edge [
source 308
target 623
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18550.00000 y -1350.000000 ]
point [ x -18550.00000 y -1334.999000 ]
point [ x -18550.00000 y -1315.000000 ]
point [ x -18550.00000 y -1315.000000 ]
point [ x -18550.00000 y -1315.000000 ]
point [ x -18550.00000 y -1315.000000 ]
point [ x -18550.00000 y -1295.001000 ]
point [ x -18550.00000 y -1280.000000 ]
]
]
]
edge [
source 492
target 624
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6300.000000 y -1420.000000 ]
point [ x -6300.000000 y -1404.999000 ]
point [ x -6300.000000 y -1385.000000 ]
point [ x -6300.000000 y -1385.000000 ]
point [ x -6300.000000 y -1315.000000 ]
point [ x -6300.000000 y -1315.000000 ]
point [ x -6300.000000 y -1295.001000 ]
point [ x -6300.000000 y -1280.000000 ]
]
]
]
edge [
source 114
target 625
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43575.00000 y -1420.000000 ]
point [ x -43575.00000 y -1404.999000 ]
point [ x -43575.00000 y -1385.000000 ]
point [ x -43575.00000 y -1385.000000 ]
point [ x -43575.00000 y -1385.000000 ]
point [ x -43575.00000 y -1385.000000 ]
point [ x -43575.00000 y -1365.001000 ]
point [ x -43575.00000 y -1350.000000 ]
]
]
]
edge [
source 256
target 626
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15925.00000 y -1350.000000 ]
point [ x 15925.00000 y -1334.999000 ]
point [ x 15925.00000 y -1315.000000 ]
point [ x 15925.00000 y -1315.000000 ]
point [ x 15925.00000 y -1315.000000 ]
point [ x 15925.00000 y -1315.000000 ]
point [ x 15925.00000 y -1295.001000 ]
point [ x 15925.00000 y -1280.000000 ]
]
]
]
edge [
source 490
target 627
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1420.000000 ]
point [ x -13305.00000 y -1404.999000 ]
point [ x -13305.00000 y -1385.000000 ]
point [ x -13475.00000 y -1385.000000 ]
point [ x -13475.00000 y -1385.000000 ]
point [ x -13475.00000 y -1385.000000 ]
point [ x -13475.00000 y -1365.001000 ]
point [ x -13475.00000 y -1350.000000 ]
]
]
]
edge [
source 325
target 628
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43925.00000 y -1350.000000 ]
point [ x -43925.00000 y -1334.999000 ]
point [ x -43925.00000 y -1315.000000 ]
point [ x -43925.00000 y -1315.000000 ]
point [ x -43925.00000 y -1315.000000 ]
point [ x -43925.00000 y -1315.000000 ]
point [ x -43925.00000 y -1295.001000 ]
point [ x -43925.00000 y -1280.000000 ]
]
]
]
edge [
source 93
target 629
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1425.000000 ]
point [ x -52325.00000 y -1409.999000 ]
point [ x -52325.00000 y -1390.000000 ]
point [ x -52325.00000 y -1390.000000 ]
point [ x -52325.00000 y -1385.000000 ]
point [ x -52325.00000 y -1385.000000 ]
point [ x -52325.00000 y -1365.001000 ]
point [ x -52325.00000 y -1350.000000 ]
]
]
]
edge [
source 132
target 630
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48650.00000 y -1565.000000 ]
point [ x -48645.00000 y -1549.999000 ]
point [ x -48645.00000 y -1530.000000 ]
point [ x -48475.00000 y -1530.000000 ]
point [ x -48475.00000 y -1315.000000 ]
point [ x -48475.00000 y -1315.000000 ]
point [ x -48475.00000 y -1295.001000 ]
point [ x -48475.00000 y -1280.000000 ]
]
]
]
edge [
source 275
target 631
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26600.00000 y -1490.000000 ]
point [ x -26595.00000 y -1474.999000 ]
point [ x -26595.00000 y -1455.000000 ]
point [ x -26425.00000 y -1455.000000 ]
point [ x -26425.00000 y -1315.000000 ]
point [ x -26425.00000 y -1315.000000 ]
point [ x -26425.00000 y -1295.001000 ]
point [ x -26425.00000 y -1280.000000 ]
]
]
]
edge [
source 461
target 632
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35700.00000 y -1490.000000 ]
point [ x -35700.00000 y -1474.999000 ]
point [ x -35700.00000 y -1455.000000 ]
point [ x -35700.00000 y -1455.000000 ]
point [ x -35700.00000 y -1455.000000 ]
point [ x -35700.00000 y -1455.000000 ]
point [ x -35700.00000 y -1435.001000 ]
point [ x -35700.00000 y -1420.000000 ]
]
]
]
edge [
source 250
target 633
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1490.000000 ]
point [ x -23450.00000 y -1474.999000 ]
point [ x -23450.00000 y -1455.000000 ]
point [ x -23450.00000 y -1455.000000 ]
point [ x -23450.00000 y -1385.000000 ]
point [ x -23450.00000 y -1385.000000 ]
point [ x -23450.00000 y -1365.001000 ]
point [ x -23450.00000 y -1350.000000 ]
]
]
]
edge [
source 113
target 634
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -1495.000000 ]
point [ x 4375.000000 y -1479.999000 ]
point [ x 4375.000000 y -1460.000000 ]
point [ x 4375.000000 y -1460.000000 ]
point [ x 4375.000000 y -1385.000000 ]
point [ x 4375.000000 y -1385.000000 ]
point [ x 4375.000000 y -1365.001000 ]
point [ x 4375.000000 y -1350.000000 ]
]
]
]
edge [
source 368
target 635
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -57575.00000 y -1350.000000 ]
point [ x -57575.00000 y -1334.999000 ]
point [ x -57575.00000 y -1315.000000 ]
point [ x -57575.00000 y -1315.000000 ]
point [ x -57575.00000 y -1315.000000 ]
point [ x -57575.00000 y -1315.000000 ]
point [ x -57575.00000 y -1295.001000 ]
point [ x -57575.00000 y -1280.000000 ]
]
]
]
edge [
source 389
target 636
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1420.000000 ]
point [ x -22050.00000 y -1404.999000 ]
point [ x -22050.00000 y -1385.000000 ]
point [ x -22050.00000 y -1385.000000 ]
point [ x -22050.00000 y -1315.000000 ]
point [ x -22050.00000 y -1315.000000 ]
point [ x -22050.00000 y -1295.001000 ]
point [ x -22050.00000 y -1280.000000 ]
]
]
]
edge [
source 281
target 637
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51275.00000 y -1420.000000 ]
point [ x -51280.00000 y -1404.999000 ]
point [ x -51280.00000 y -1385.000000 ]
point [ x -51450.00000 y -1385.000000 ]
point [ x -51450.00000 y -1385.000000 ]
point [ x -51450.00000 y -1385.000000 ]
point [ x -51450.00000 y -1365.001000 ]
point [ x -51450.00000 y -1350.000000 ]
]
]
]
edge [
source 196
target 638
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -1490.000000 ]
point [ x -4905.000000 y -1474.999000 ]
point [ x -4905.000000 y -1455.000000 ]
point [ x -5075.000000 y -1455.000000 ]
point [ x -5075.000000 y -1455.000000 ]
point [ x -5075.000000 y -1455.000000 ]
point [ x -5075.000000 y -1435.001000 ]
point [ x -5075.000000 y -1420.000000 ]
]
]
]
edge [
source 249
target 639
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29925.00000 y -1350.000000 ]
point [ x -29925.00000 y -1334.999000 ]
point [ x -29925.00000 y -1315.000000 ]
point [ x -29925.00000 y -1315.000000 ]
point [ x -29925.00000 y -1315.000000 ]
point [ x -29925.00000 y -1315.000000 ]
point [ x -29925.00000 y -1295.001000 ]
point [ x -29925.00000 y -1280.000000 ]
]
]
]
edge [
source 155
target 640
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39200.00000 y -1420.000000 ]
point [ x -39200.00000 y -1404.999000 ]
point [ x -39200.00000 y -1385.000000 ]
point [ x -39200.00000 y -1385.000000 ]
point [ x -39200.00000 y -1385.000000 ]
point [ x -39200.00000 y -1385.000000 ]
point [ x -39200.00000 y -1365.001000 ]
point [ x -39200.00000 y -1350.000000 ]
]
]
]
edge [
source 527
target 641
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29050.00000 y -1350.000000 ]
point [ x -29055.00000 y -1334.999000 ]
point [ x -29055.00000 y -1315.000000 ]
point [ x -29225.00000 y -1315.000000 ]
point [ x -29225.00000 y -1315.000000 ]
point [ x -29225.00000 y -1315.000000 ]
point [ x -29225.00000 y -1295.001000 ]
point [ x -29225.00000 y -1280.000000 ]
]
]
]
edge [
source 82
target 642
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42700.00000 y -1350.000000 ]
point [ x -42700.00000 y -1334.999000 ]
point [ x -42700.00000 y -1315.000000 ]
point [ x -42700.00000 y -1315.000000 ]
point [ x -42700.00000 y -1315.000000 ]
point [ x -42700.00000 y -1315.000000 ]
point [ x -42700.00000 y -1295.001000 ]
point [ x -42700.00000 y -1280.000000 ]
]
]
]
edge [
source 629
target 643
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1350.000000 ]
point [ x -52330.00000 y -1334.999000 ]
point [ x -52330.00000 y -1315.000000 ]
point [ x -52500.00000 y -1315.000000 ]
point [ x -52500.00000 y -1315.000000 ]
point [ x -52500.00000 y -1315.000000 ]
point [ x -52500.00000 y -1295.001000 ]
point [ x -52500.00000 y -1280.000000 ]
]
]
]
edge [
source 545
target 644
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1925.000000 y -1420.000000 ]
point [ x 1920.000000 y -1404.999000 ]
point [ x 1920.000000 y -1385.000000 ]
point [ x 1750.000000 y -1385.000000 ]
point [ x 1750.000000 y -1385.000000 ]
point [ x 1750.000000 y -1385.000000 ]
point [ x 1750.000000 y -1365.001000 ]
point [ x 1750.000000 y -1350.000000 ]
]
]
]
edge [
source 313
target 645
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24675.00000 y -1420.000000 ]
point [ x -24675.00000 y -1404.999000 ]
point [ x -24675.00000 y -1385.000000 ]
point [ x -24675.00000 y -1385.000000 ]
point [ x -24675.00000 y -1315.000000 ]
point [ x -24675.00000 y -1315.000000 ]
point [ x -24675.00000 y -1295.001000 ]
point [ x -24675.00000 y -1280.000000 ]
]
]
]
edge [
source 545
target 646
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1925.000000 y -1420.000000 ]
point [ x 1925.000000 y -1404.999000 ]
point [ x 1925.000000 y -1385.000000 ]
point [ x 1925.000000 y -1385.000000 ]
point [ x 1925.000000 y -1315.000000 ]
point [ x 1925.000000 y -1315.000000 ]
point [ x 1925.000000 y -1295.001000 ]
point [ x 1925.000000 y -1280.000000 ]
]
]
]
edge [
source 41
target 647
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9620.000000 y -1979.999000 ]
point [ x -9620.000000 y -1955.000000 ]
point [ x -9450.000000 y -1955.000000 ]
point [ x -9450.000000 y -1315.000000 ]
point [ x -9450.000000 y -1315.000000 ]
point [ x -9450.000000 y -1295.001000 ]
point [ x -9450.000000 y -1280.000000 ]
]
]
]
edge [
source 219
target 648
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28700.00000 y -1350.000000 ]
point [ x -28705.00000 y -1334.999000 ]
point [ x -28705.00000 y -1315.000000 ]
point [ x -28875.00000 y -1315.000000 ]
point [ x -28875.00000 y -1315.000000 ]
point [ x -28875.00000 y -1315.000000 ]
point [ x -28875.00000 y -1295.001000 ]
point [ x -28875.00000 y -1280.000000 ]
]
]
]
edge [
source 287
target 649
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21525.00000 y -1490.000000 ]
point [ x 21530.00000 y -1474.999000 ]
point [ x 21530.00000 y -1455.000000 ]
point [ x 21700.00000 y -1455.000000 ]
point [ x 21700.00000 y -1315.000000 ]
point [ x 21700.00000 y -1315.000000 ]
point [ x 21700.00000 y -1295.001000 ]
point [ x 21700.00000 y -1280.000000 ]
]
]
]
edge [
source 574
target 650
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50225.00000 y -1420.000000 ]
point [ x -50230.00000 y -1404.999000 ]
point [ x -50230.00000 y -1385.000000 ]
point [ x -50400.00000 y -1385.000000 ]
point [ x -50400.00000 y -1385.000000 ]
point [ x -50400.00000 y -1385.000000 ]
point [ x -50400.00000 y -1365.001000 ]
point [ x -50400.00000 y -1350.000000 ]
]
]
]
edge [
source 140
target 651
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1630.000000 ]
point [ x 20475.00000 y -1614.999000 ]
point [ x 20475.00000 y -1595.000000 ]
point [ x 20475.00000 y -1595.000000 ]
point [ x 20475.00000 y -1315.000000 ]
point [ x 20475.00000 y -1315.000000 ]
point [ x 20475.00000 y -1295.001000 ]
point [ x 20475.00000 y -1280.000000 ]
]
]
]
edge [
source 229
target 652
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -1350.000000 ]
point [ x -1930.000000 y -1334.999000 ]
point [ x -1930.000000 y -1315.000000 ]
point [ x -2100.000000 y -1315.000000 ]
point [ x -2100.000000 y -1315.000000 ]
point [ x -2100.000000 y -1315.000000 ]
point [ x -2100.000000 y -1295.001000 ]
point [ x -2100.000000 y -1280.000000 ]
]
]
]
edge [
source 261
target 653
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20475.00000 y -1495.000000 ]
point [ x -20480.00000 y -1479.999000 ]
point [ x -20480.00000 y -1455.000000 ]
point [ x -20650.00000 y -1455.000000 ]
point [ x -20650.00000 y -1455.000000 ]
point [ x -20650.00000 y -1455.000000 ]
point [ x -20650.00000 y -1435.001000 ]
point [ x -20650.00000 y -1420.000000 ]
]
]
]
edge [
source 104
target 654
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1560.000000 ]
point [ x 350.0000000 y -1544.999000 ]
point [ x 350.0000000 y -1525.000000 ]
point [ x 350.0000000 y -1525.000000 ]
point [ x 350.0000000 y -1385.000000 ]
point [ x 350.0000000 y -1385.000000 ]
point [ x 350.0000000 y -1365.001000 ]
point [ x 350.0000000 y -1350.000000 ]
]
]
]
edge [
source 32
target 655
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45850.00000 y -1490.000000 ]
point [ x -45845.00000 y -1474.999000 ]
point [ x -45845.00000 y -1455.000000 ]
point [ x -45675.00000 y -1455.000000 ]
point [ x -45675.00000 y -1315.000000 ]
point [ x -45675.00000 y -1315.000000 ]
point [ x -45675.00000 y -1295.001000 ]
point [ x -45675.00000 y -1280.000000 ]
]
]
]
edge [
source 42
target 656
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1700.000000 ]
point [ x 5080.000000 y -1684.999000 ]
point [ x 5080.000000 y -1660.000000 ]
point [ x 5425.000000 y -1660.000000 ]
point [ x 5425.000000 y -1385.000000 ]
point [ x 5425.000000 y -1385.000000 ]
point [ x 5425.000000 y -1365.001000 ]
point [ x 5425.000000 y -1350.000000 ]
]
]
]
edge [
source 557
target 657
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1420.000000 ]
point [ x -49000.00000 y -1404.999000 ]
point [ x -49000.00000 y -1385.000000 ]
point [ x -49000.00000 y -1385.000000 ]
point [ x -49000.00000 y -1385.000000 ]
point [ x -49000.00000 y -1385.000000 ]
point [ x -49000.00000 y -1365.001000 ]
point [ x -49000.00000 y -1350.000000 ]
]
]
]
edge [
source 302
target 658
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -1420.000000 ]
point [ x -6650.000000 y -1404.999000 ]
point [ x -6650.000000 y -1385.000000 ]
point [ x -6650.000000 y -1385.000000 ]
point [ x -6650.000000 y -1385.000000 ]
point [ x -6650.000000 y -1385.000000 ]
point [ x -6650.000000 y -1365.001000 ]
point [ x -6650.000000 y -1350.000000 ]
]
]
]
edge [
source 297
target 659
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -175.0000000 y -1350.000000 ]
point [ x -175.0000000 y -1334.999000 ]
point [ x -175.0000000 y -1315.000000 ]
point [ x -175.0000000 y -1315.000000 ]
point [ x -175.0000000 y -1315.000000 ]
point [ x -175.0000000 y -1315.000000 ]
point [ x -175.0000000 y -1295.001000 ]
point [ x -175.0000000 y -1280.000000 ]
]
]
]
edge [
source 315
target 660
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23975.00000 y -1420.000000 ]
point [ x -23975.00000 y -1404.999000 ]
point [ x -23975.00000 y -1385.000000 ]
point [ x -23975.00000 y -1385.000000 ]
point [ x -23975.00000 y -1315.000000 ]
point [ x -23975.00000 y -1315.000000 ]
point [ x -23975.00000 y -1295.001000 ]
point [ x -23975.00000 y -1280.000000 ]
]
]
]
edge [
source 656
target 661
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5425.000000 y -1350.000000 ]
point [ x 5420.000000 y -1334.999000 ]
point [ x 5420.000000 y -1315.000000 ]
point [ x 5250.000000 y -1315.000000 ]
point [ x 5250.000000 y -1315.000000 ]
point [ x 5250.000000 y -1315.000000 ]
point [ x 5250.000000 y -1295.001000 ]
point [ x 5250.000000 y -1280.000000 ]
]
]
]
edge [
source 637
target 662
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51450.00000 y -1350.000000 ]
point [ x -51450.00000 y -1334.999000 ]
point [ x -51450.00000 y -1315.000000 ]
point [ x -51450.00000 y -1315.000000 ]
point [ x -51450.00000 y -1315.000000 ]
point [ x -51450.00000 y -1315.000000 ]
point [ x -51450.00000 y -1295.001000 ]
point [ x -51450.00000 y -1280.000000 ]
]
]
]
edge [
source 494
target 663
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17325.00000 y -1350.000000 ]
point [ x -17330.00000 y -1334.999000 ]
point [ x -17330.00000 y -1315.000000 ]
point [ x -17500.00000 y -1315.000000 ]
point [ x -17500.00000 y -1315.000000 ]
point [ x -17500.00000 y -1315.000000 ]
point [ x -17500.00000 y -1295.001000 ]
point [ x -17500.00000 y -1280.000000 ]
]
]
]
edge [
source 229
target 664
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1925.000000 y -1350.000000 ]
point [ x -1925.000000 y -1334.999000 ]
point [ x -1925.000000 y -1315.000000 ]
point [ x -1925.000000 y -1315.000000 ]
point [ x -1925.000000 y -1315.000000 ]
point [ x -1925.000000 y -1315.000000 ]
point [ x -1925.000000 y -1295.001000 ]
point [ x -1925.000000 y -1280.000000 ]
]
]
]
edge [
source 632
target 665
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35700.00000 y -1420.000000 ]
point [ x -35700.00000 y -1404.999000 ]
point [ x -35700.00000 y -1385.000000 ]
point [ x -35700.00000 y -1385.000000 ]
point [ x -35700.00000 y -1315.000000 ]
point [ x -35700.00000 y -1315.000000 ]
point [ x -35700.00000 y -1295.001000 ]
point [ x -35700.00000 y -1280.000000 ]
]
]
]
edge [
source 410
target 666
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2800.000000 y -1350.000000 ]
point [ x 2800.000000 y -1334.999000 ]
point [ x 2800.000000 y -1315.000000 ]
point [ x 2800.000000 y -1315.000000 ]
point [ x 2800.000000 y -1315.000000 ]
point [ x 2800.000000 y -1315.000000 ]
point [ x 2800.000000 y -1295.001000 ]
point [ x 2800.000000 y -1280.000000 ]
]
]
]
edge [
source 656
target 667
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5425.000000 y -1350.000000 ]
point [ x 5425.000000 y -1334.999000 ]
point [ x 5425.000000 y -1315.000000 ]
point [ x 5425.000000 y -1315.000000 ]
point [ x 5425.000000 y -1315.000000 ]
point [ x 5425.000000 y -1315.000000 ]
point [ x 5425.000000 y -1295.001000 ]
point [ x 5425.000000 y -1280.000000 ]
]
]
]
edge [
source 24
target 668
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1715.000000 ]
point [ x -26240.00000 y -1699.999000 ]
point [ x -26240.00000 y -1680.000000 ]
point [ x -25900.00000 y -1680.000000 ]
point [ x -25900.00000 y -1315.000000 ]
point [ x -25900.00000 y -1315.000000 ]
point [ x -25900.00000 y -1295.001000 ]
point [ x -25900.00000 y -1280.000000 ]
]
]
]
edge [
source 387
target 669
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12425.00000 y -1560.000000 ]
point [ x -12425.00000 y -1544.999000 ]
point [ x -12425.00000 y -1525.000000 ]
point [ x -12425.00000 y -1525.000000 ]
point [ x -12425.00000 y -1385.000000 ]
point [ x -12425.00000 y -1385.000000 ]
point [ x -12425.00000 y -1365.001000 ]
point [ x -12425.00000 y -1350.000000 ]
]
]
]
edge [
source 321
target 670
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 28350.00000 y -1350.000000 ]
point [ x 28345.00000 y -1334.999000 ]
point [ x 28345.00000 y -1315.000000 ]
point [ x 28175.00000 y -1315.000000 ]
point [ x 28175.00000 y -1315.000000 ]
point [ x 28175.00000 y -1315.000000 ]
point [ x 28175.00000 y -1295.001000 ]
point [ x 28175.00000 y -1280.000000 ]
]
]
]
edge [
source 86
target 671
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1575.000000 ]
point [ x 9115.000000 y -1559.999000 ]
point [ x 9115.000000 y -1540.000000 ]
point [ x 9625.000000 y -1540.000000 ]
point [ x 9625.000000 y -1315.000000 ]
point [ x 9625.000000 y -1315.000000 ]
point [ x 9625.000000 y -1295.001000 ]
point [ x 9625.000000 y -1280.000000 ]
]
]
]
edge [
source 276
target 672
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33600.00000 y -1490.000000 ]
point [ x -33600.00000 y -1474.999000 ]
point [ x -33600.00000 y -1455.000000 ]
point [ x -33600.00000 y -1455.000000 ]
point [ x -33600.00000 y -1455.000000 ]
point [ x -33600.00000 y -1455.000000 ]
point [ x -33600.00000 y -1435.001000 ]
point [ x -33600.00000 y -1420.000000 ]
]
]
]
edge [
source 183
target 673
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20125.00000 y -1565.000000 ]
point [ x -20125.00000 y -1549.999000 ]
point [ x -20125.00000 y -1530.000000 ]
point [ x -20125.00000 y -1530.000000 ]
point [ x -20125.00000 y -1315.000000 ]
point [ x -20125.00000 y -1315.000000 ]
point [ x -20125.00000 y -1295.001000 ]
point [ x -20125.00000 y -1280.000000 ]
]
]
]
edge [
source 536
target 674
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50050.00000 y -1490.000000 ]
point [ x -50050.00000 y -1474.999000 ]
point [ x -50050.00000 y -1455.000000 ]
point [ x -50050.00000 y -1455.000000 ]
point [ x -50050.00000 y -1315.000000 ]
point [ x -50050.00000 y -1315.000000 ]
point [ x -50050.00000 y -1295.001000 ]
point [ x -50050.00000 y -1280.000000 ]
]
]
]
edge [
source 377
target 675
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 875.0000000 y -1350.000000 ]
point [ x 875.0000000 y -1334.999000 ]
point [ x 875.0000000 y -1315.000000 ]
point [ x 875.0000000 y -1315.000000 ]
point [ x 875.0000000 y -1315.000000 ]
point [ x 875.0000000 y -1315.000000 ]
point [ x 875.0000000 y -1295.001000 ]
point [ x 875.0000000 y -1280.000000 ]
]
]
]
edge [
source 338
target 676
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11900.00000 y -1420.000000 ]
point [ x 11900.00000 y -1404.999000 ]
point [ x 11900.00000 y -1385.000000 ]
point [ x 11900.00000 y -1385.000000 ]
point [ x 11900.00000 y -1385.000000 ]
point [ x 11900.00000 y -1385.000000 ]
point [ x 11900.00000 y -1365.001000 ]
point [ x 11900.00000 y -1350.000000 ]
]
]
]
edge [
source 103
target 677
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6125.000000 y -1420.000000 ]
point [ x 6120.000000 y -1404.999000 ]
point [ x 6120.000000 y -1385.000000 ]
point [ x 5950.000000 y -1385.000000 ]
point [ x 5950.000000 y -1385.000000 ]
point [ x 5950.000000 y -1385.000000 ]
point [ x 5950.000000 y -1365.001000 ]
point [ x 5950.000000 y -1350.000000 ]
]
]
]
edge [
source 307
target 678
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46550.00000 y -1350.000000 ]
point [ x -46550.00000 y -1334.999000 ]
point [ x -46550.00000 y -1315.000000 ]
point [ x -46550.00000 y -1315.000000 ]
point [ x -46550.00000 y -1315.000000 ]
point [ x -46550.00000 y -1315.000000 ]
point [ x -46550.00000 y -1295.001000 ]
point [ x -46550.00000 y -1280.000000 ]
]
]
]
edge [
source 587
target 679
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14525.00000 y -1350.000000 ]
point [ x 14525.00000 y -1334.999000 ]
point [ x 14525.00000 y -1315.000000 ]
point [ x 14525.00000 y -1315.000000 ]
point [ x 14525.00000 y -1315.000000 ]
point [ x 14525.00000 y -1315.000000 ]
point [ x 14525.00000 y -1295.001000 ]
point [ x 14525.00000 y -1280.000000 ]
]
]
]
edge [
source 291
target 680
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19600.00000 y -1350.000000 ]
point [ x 19600.00000 y -1334.999000 ]
point [ x 19600.00000 y -1315.000000 ]
point [ x 19600.00000 y -1315.000000 ]
point [ x 19600.00000 y -1315.000000 ]
point [ x 19600.00000 y -1315.000000 ]
point [ x 19600.00000 y -1295.001000 ]
point [ x 19600.00000 y -1280.000000 ]
]
]
]
edge [
source 289
target 681
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22575.00000 y -1350.000000 ]
point [ x 22575.00000 y -1334.999000 ]
point [ x 22575.00000 y -1315.000000 ]
point [ x 22575.00000 y -1315.000000 ]
point [ x 22575.00000 y -1315.000000 ]
point [ x 22575.00000 y -1315.000000 ]
point [ x 22575.00000 y -1295.001000 ]
point [ x 22575.00000 y -1280.000000 ]
]
]
]
edge [
source 483
target 682
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -1420.000000 ]
point [ x -3855.000000 y -1404.999000 ]
point [ x -3855.000000 y -1385.000000 ]
point [ x -4025.000000 y -1385.000000 ]
point [ x -4025.000000 y -1385.000000 ]
point [ x -4025.000000 y -1385.000000 ]
point [ x -4025.000000 y -1365.001000 ]
point [ x -4025.000000 y -1350.000000 ]
]
]
]
edge [
source 178
target 683
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1560.000000 ]
point [ x 19960.00000 y -1544.999000 ]
point [ x 19960.00000 y -1525.000000 ]
point [ x 20300.00000 y -1525.000000 ]
point [ x 20300.00000 y -1315.000000 ]
point [ x 20300.00000 y -1315.000000 ]
point [ x 20300.00000 y -1295.001000 ]
point [ x 20300.00000 y -1280.000000 ]
]
]
]
edge [
source 363
target 684
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26950.00000 y -1420.000000 ]
point [ x -26950.00000 y -1404.999000 ]
point [ x -26950.00000 y -1385.000000 ]
point [ x -26950.00000 y -1385.000000 ]
point [ x -26950.00000 y -1385.000000 ]
point [ x -26950.00000 y -1385.000000 ]
point [ x -26950.00000 y -1365.001000 ]
point [ x -26950.00000 y -1350.000000 ]
]
]
]
edge [
source 61
target 685
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1420.000000 ]
point [ x -43050.00000 y -1404.999000 ]
point [ x -43050.00000 y -1385.000000 ]
point [ x -43050.00000 y -1385.000000 ]
point [ x -43050.00000 y -1385.000000 ]
point [ x -43050.00000 y -1385.000000 ]
point [ x -43050.00000 y -1365.001000 ]
point [ x -43050.00000 y -1350.000000 ]
]
]
]
edge [
source 145
target 686
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10325.00000 y -1420.000000 ]
point [ x 10325.00000 y -1404.999000 ]
point [ x 10325.00000 y -1385.000000 ]
point [ x 10325.00000 y -1385.000000 ]
point [ x 10325.00000 y -1315.000000 ]
point [ x 10325.00000 y -1315.000000 ]
point [ x 10325.00000 y -1295.001000 ]
point [ x 10325.00000 y -1280.000000 ]
]
]
]
edge [
source 555
target 687
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34300.00000 y -1350.000000 ]
point [ x -34305.00000 y -1334.999000 ]
point [ x -34305.00000 y -1315.000000 ]
point [ x -34475.00000 y -1315.000000 ]
point [ x -34475.00000 y -1315.000000 ]
point [ x -34475.00000 y -1315.000000 ]
point [ x -34475.00000 y -1295.001000 ]
point [ x -34475.00000 y -1280.000000 ]
]
]
]
edge [
source 282
target 688
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25725.00000 y -1350.000000 ]
point [ x 25725.00000 y -1334.999000 ]
point [ x 25725.00000 y -1315.000000 ]
point [ x 25725.00000 y -1315.000000 ]
point [ x 25725.00000 y -1315.000000 ]
point [ x 25725.00000 y -1315.000000 ]
point [ x 25725.00000 y -1295.001000 ]
point [ x 25725.00000 y -1280.000000 ]
]
]
]
edge [
source 555
target 689
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34300.00000 y -1350.000000 ]
point [ x -34300.00000 y -1334.999000 ]
point [ x -34300.00000 y -1315.000000 ]
point [ x -34300.00000 y -1315.000000 ]
point [ x -34300.00000 y -1315.000000 ]
point [ x -34300.00000 y -1315.000000 ]
point [ x -34300.00000 y -1295.001000 ]
point [ x -34300.00000 y -1280.000000 ]
]
]
]
edge [
source 658
target 690
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -1350.000000 ]
point [ x -6655.000000 y -1334.999000 ]
point [ x -6655.000000 y -1315.000000 ]
point [ x -6825.000000 y -1315.000000 ]
point [ x -6825.000000 y -1315.000000 ]
point [ x -6825.000000 y -1315.000000 ]
point [ x -6825.000000 y -1295.001000 ]
point [ x -6825.000000 y -1280.000000 ]
]
]
]
edge [
source 108
target 691
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25200.00000 y -1350.000000 ]
point [ x 25200.00000 y -1334.999000 ]
point [ x 25200.00000 y -1315.000000 ]
point [ x 25200.00000 y -1315.000000 ]
point [ x 25200.00000 y -1315.000000 ]
point [ x 25200.00000 y -1315.000000 ]
point [ x 25200.00000 y -1295.001000 ]
point [ x 25200.00000 y -1280.000000 ]
]
]
]
edge [
source 484
target 692
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55475.00000 y -1350.000000 ]
point [ x -55475.00000 y -1334.999000 ]
point [ x -55475.00000 y -1315.000000 ]
point [ x -55475.00000 y -1315.000000 ]
point [ x -55475.00000 y -1315.000000 ]
point [ x -55475.00000 y -1315.000000 ]
point [ x -55475.00000 y -1295.001000 ]
point [ x -55475.00000 y -1280.000000 ]
]
]
]
edge [
source 186
target 693
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46200.00000 y -1420.000000 ]
point [ x -46195.00000 y -1404.999000 ]
point [ x -46195.00000 y -1385.000000 ]
point [ x -46025.00000 y -1385.000000 ]
point [ x -46025.00000 y -1315.000000 ]
point [ x -46025.00000 y -1315.000000 ]
point [ x -46025.00000 y -1295.001000 ]
point [ x -46025.00000 y -1280.000000 ]
]
]
]
edge [
source 657
target 694
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1350.000000 ]
point [ x -49000.00000 y -1334.999000 ]
point [ x -49000.00000 y -1315.000000 ]
point [ x -49000.00000 y -1315.000000 ]
point [ x -49000.00000 y -1315.000000 ]
point [ x -49000.00000 y -1315.000000 ]
point [ x -49000.00000 y -1295.001000 ]
point [ x -49000.00000 y -1280.000000 ]
]
]
]
edge [
source 320
target 695
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4375.000000 y -1350.000000 ]
point [ x -4370.000000 y -1334.999000 ]
point [ x -4370.000000 y -1315.000000 ]
point [ x -4200.000000 y -1315.000000 ]
point [ x -4200.000000 y -1315.000000 ]
point [ x -4200.000000 y -1315.000000 ]
point [ x -4200.000000 y -1295.001000 ]
point [ x -4200.000000 y -1280.000000 ]
]
]
]
edge [
source 355
target 696
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51800.00000 y -1420.000000 ]
point [ x -51800.00000 y -1404.999000 ]
point [ x -51800.00000 y -1385.000000 ]
point [ x -51800.00000 y -1385.000000 ]
point [ x -51800.00000 y -1315.000000 ]
point [ x -51800.00000 y -1315.000000 ]
point [ x -51800.00000 y -1295.001000 ]
point [ x -51800.00000 y -1280.000000 ]
]
]
]
edge [
source 278
target 697
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49350.00000 y -1350.000000 ]
point [ x -49350.00000 y -1334.999000 ]
point [ x -49350.00000 y -1315.000000 ]
point [ x -49350.00000 y -1315.000000 ]
point [ x -49350.00000 y -1315.000000 ]
point [ x -49350.00000 y -1315.000000 ]
point [ x -49350.00000 y -1295.001000 ]
point [ x -49350.00000 y -1280.000000 ]
]
]
]
edge [
source 202
target 698
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8575.000000 y -1420.000000 ]
point [ x 8575.000000 y -1404.999000 ]
point [ x 8575.000000 y -1385.000000 ]
point [ x 8575.000000 y -1385.000000 ]
point [ x 8575.000000 y -1315.000000 ]
point [ x 8575.000000 y -1315.000000 ]
point [ x 8575.000000 y -1295.001000 ]
point [ x 8575.000000 y -1280.000000 ]
]
]
]
edge [
source 601
target 699
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30625.00000 y -1350.000000 ]
point [ x -30625.00000 y -1334.999000 ]
point [ x -30625.00000 y -1315.000000 ]
point [ x -30625.00000 y -1315.000000 ]
point [ x -30625.00000 y -1315.000000 ]
point [ x -30625.00000 y -1315.000000 ]
point [ x -30625.00000 y -1295.001000 ]
point [ x -30625.00000 y -1280.000000 ]
]
]
]
edge [
source 519
target 700
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16625.00000 y -1350.000000 ]
point [ x -16625.00000 y -1334.999000 ]
point [ x -16625.00000 y -1315.000000 ]
point [ x -16625.00000 y -1315.000000 ]
point [ x -16625.00000 y -1315.000000 ]
point [ x -16625.00000 y -1315.000000 ]
point [ x -16625.00000 y -1295.001000 ]
point [ x -16625.00000 y -1280.000000 ]
]
]
]
edge [
source 644
target 701
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -1350.000000 ]
point [ x 1745.000000 y -1334.999000 ]
point [ x 1745.000000 y -1315.000000 ]
point [ x 1575.000000 y -1315.000000 ]
point [ x 1575.000000 y -1315.000000 ]
point [ x 1575.000000 y -1315.000000 ]
point [ x 1575.000000 y -1295.001000 ]
point [ x 1575.000000 y -1280.000000 ]
]
]
]
edge [
source 406
target 702
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1050.000000 y -1350.000000 ]
point [ x 1050.000000 y -1334.999000 ]
point [ x 1050.000000 y -1315.000000 ]
point [ x 1050.000000 y -1315.000000 ]
point [ x 1050.000000 y -1315.000000 ]
point [ x 1050.000000 y -1315.000000 ]
point [ x 1050.000000 y -1295.001000 ]
point [ x 1050.000000 y -1280.000000 ]
]
]
]
edge [
source 596
target 703
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -1350.000000 ]
point [ x 0.000000000 y -1334.999000 ]
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1315.000000 ]
point [ x 0.000000000 y -1295.001000 ]
point [ x 0.000000000 y -1280.000000 ]
]
]
]
edge [
source 685
target 704
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43050.00000 y -1350.000000 ]
point [ x -43050.00000 y -1334.999000 ]
point [ x -43050.00000 y -1315.000000 ]
point [ x -43050.00000 y -1315.000000 ]
point [ x -43050.00000 y -1315.000000 ]
point [ x -43050.00000 y -1315.000000 ]
point [ x -43050.00000 y -1295.001000 ]
point [ x -43050.00000 y -1280.000000 ]
]
]
]
edge [
source 169
target 705
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1420.000000 ]
point [ x -7870.000000 y -1404.999000 ]
point [ x -7870.000000 y -1385.000000 ]
point [ x -7700.000000 y -1385.000000 ]
point [ x -7700.000000 y -1315.000000 ]
point [ x -7700.000000 y -1315.000000 ]
point [ x -7700.000000 y -1295.001000 ]
point [ x -7700.000000 y -1280.000000 ]
]
]
]
edge [
source 397
target 706
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47425.00000 y -1350.000000 ]
point [ x -47425.00000 y -1334.999000 ]
point [ x -47425.00000 y -1315.000000 ]
point [ x -47425.00000 y -1315.000000 ]
point [ x -47425.00000 y -1315.000000 ]
point [ x -47425.00000 y -1315.000000 ]
point [ x -47425.00000 y -1295.001000 ]
point [ x -47425.00000 y -1280.000000 ]
]
]
]
edge [
source 272
target 707
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40425.00000 y -1350.000000 ]
point [ x -40430.00000 y -1334.999000 ]
point [ x -40430.00000 y -1315.000000 ]
point [ x -40600.00000 y -1315.000000 ]
point [ x -40600.00000 y -1315.000000 ]
point [ x -40600.00000 y -1315.000000 ]
point [ x -40600.00000 y -1295.001000 ]
point [ x -40600.00000 y -1280.000000 ]
]
]
]
edge [
source 382
target 708
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14875.00000 y -1350.000000 ]
point [ x -14875.00000 y -1334.999000 ]
point [ x -14875.00000 y -1315.000000 ]
point [ x -14875.00000 y -1315.000000 ]
point [ x -14875.00000 y -1315.000000 ]
point [ x -14875.00000 y -1315.000000 ]
point [ x -14875.00000 y -1295.001000 ]
point [ x -14875.00000 y -1280.000000 ]
]
]
]
edge [
source 523
target 709
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15400.00000 y -1425.000000 ]
point [ x 15395.00000 y -1409.999000 ]
point [ x 15395.00000 y -1385.000000 ]
point [ x 15225.00000 y -1385.000000 ]
point [ x 15225.00000 y -1385.000000 ]
point [ x 15225.00000 y -1385.000000 ]
point [ x 15225.00000 y -1365.001000 ]
point [ x 15225.00000 y -1350.000000 ]
]
]
]
edge [
source 375
target 710
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 9100.000000 y -1350.000000 ]
point [ x 9100.000000 y -1334.999000 ]
point [ x 9100.000000 y -1315.000000 ]
point [ x 9100.000000 y -1315.000000 ]
point [ x 9100.000000 y -1315.000000 ]
point [ x 9100.000000 y -1315.000000 ]
point [ x 9100.000000 y -1295.001000 ]
point [ x 9100.000000 y -1280.000000 ]
]
]
]
edge [
source 459
target 711
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1350.000000 ]
point [ x -7875.000000 y -1334.999000 ]
point [ x -7875.000000 y -1315.000000 ]
point [ x -7875.000000 y -1315.000000 ]
point [ x -7875.000000 y -1315.000000 ]
point [ x -7875.000000 y -1315.000000 ]
point [ x -7875.000000 y -1295.001000 ]
point [ x -7875.000000 y -1280.000000 ]
]
]
]
edge [
source 21
target 712
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2070.000000 ]
point [ x -9615.000000 y -2054.999000 ]
point [ x -9615.000000 y -2035.000000 ]
point [ x -8925.000000 y -2035.000000 ]
point [ x -8925.000000 y -1315.000000 ]
point [ x -8925.000000 y -1315.000000 ]
point [ x -8925.000000 y -1295.001000 ]
point [ x -8925.000000 y -1280.000000 ]
]
]
]
edge [
source 561
target 713
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2275.000000 y -1350.000000 ]
point [ x -2275.000000 y -1334.999000 ]
point [ x -2275.000000 y -1315.000000 ]
point [ x -2275.000000 y -1315.000000 ]
point [ x -2275.000000 y -1315.000000 ]
point [ x -2275.000000 y -1315.000000 ]
point [ x -2275.000000 y -1295.001000 ]
point [ x -2275.000000 y -1280.000000 ]
]
]
]
edge [
source 684
target 714
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26950.00000 y -1350.000000 ]
point [ x -26950.00000 y -1334.999000 ]
point [ x -26950.00000 y -1315.000000 ]
point [ x -26950.00000 y -1315.000000 ]
point [ x -26950.00000 y -1315.000000 ]
point [ x -26950.00000 y -1315.000000 ]
point [ x -26950.00000 y -1295.001000 ]
point [ x -26950.00000 y -1280.000000 ]
]
]
]
edge [
source 558
target 715
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27300.00000 y -1420.000000 ]
point [ x 27300.00000 y -1404.999000 ]
point [ x 27300.00000 y -1385.000000 ]
point [ x 27300.00000 y -1385.000000 ]
point [ x 27300.00000 y -1385.000000 ]
point [ x 27300.00000 y -1385.000000 ]
point [ x 27300.00000 y -1365.001000 ]
point [ x 27300.00000 y -1350.000000 ]
]
]
]
edge [
source 220
target 716
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11550.00000 y -1420.000000 ]
point [ x 11550.00000 y -1404.999000 ]
point [ x 11550.00000 y -1385.000000 ]
point [ x 11550.00000 y -1385.000000 ]
point [ x 11550.00000 y -1315.000000 ]
point [ x 11550.00000 y -1315.000000 ]
point [ x 11550.00000 y -1295.001000 ]
point [ x 11550.00000 y -1280.000000 ]
]
]
]
edge [
source 552
target 717
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18200.00000 y -1420.000000 ]
point [ x 18195.00000 y -1404.999000 ]
point [ x 18195.00000 y -1385.000000 ]
point [ x 18025.00000 y -1385.000000 ]
point [ x 18025.00000 y -1385.000000 ]
point [ x 18025.00000 y -1385.000000 ]
point [ x 18025.00000 y -1365.001000 ]
point [ x 18025.00000 y -1350.000000 ]
]
]
]
edge [
source 471
target 718
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 175.0000000 y -1350.000000 ]
point [ x 175.0000000 y -1334.999000 ]
point [ x 175.0000000 y -1315.000000 ]
point [ x 175.0000000 y -1315.000000 ]
point [ x 175.0000000 y -1315.000000 ]
point [ x 175.0000000 y -1315.000000 ]
point [ x 175.0000000 y -1295.001000 ]
point [ x 175.0000000 y -1280.000000 ]
]
]
]
edge [
source 301
target 719
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5600.000000 y -1350.000000 ]
point [ x 5600.000000 y -1334.999000 ]
point [ x 5600.000000 y -1315.000000 ]
point [ x 5600.000000 y -1315.000000 ]
point [ x 5600.000000 y -1315.000000 ]
point [ x 5600.000000 y -1315.000000 ]
point [ x 5600.000000 y -1295.001000 ]
point [ x 5600.000000 y -1280.000000 ]
]
]
]
edge [
source 542
target 720
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1490.000000 ]
point [ x 18375.00000 y -1474.999000 ]
point [ x 18375.00000 y -1455.000000 ]
point [ x 18375.00000 y -1455.000000 ]
point [ x 18375.00000 y -1385.000000 ]
point [ x 18375.00000 y -1385.000000 ]
point [ x 18375.00000 y -1365.001000 ]
point [ x 18375.00000 y -1350.000000 ]
]
]
]
edge [
source 286
target 721
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22750.00000 y -1350.000000 ]
point [ x 22750.00000 y -1334.999000 ]
point [ x 22750.00000 y -1315.000000 ]
point [ x 22750.00000 y -1315.000000 ]
point [ x 22750.00000 y -1315.000000 ]
point [ x 22750.00000 y -1315.000000 ]
point [ x 22750.00000 y -1295.001000 ]
point [ x 22750.00000 y -1280.000000 ]
]
]
]
edge [
source 505
target 722
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1420.000000 ]
point [ x -36395.00000 y -1404.999000 ]
point [ x -36395.00000 y -1385.000000 ]
point [ x -36225.00000 y -1385.000000 ]
point [ x -36225.00000 y -1315.000000 ]
point [ x -36225.00000 y -1315.000000 ]
point [ x -36225.00000 y -1295.001000 ]
point [ x -36225.00000 y -1280.000000 ]
]
]
]
edge [
source 534
target 723
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37975.00000 y -1350.000000 ]
point [ x -37975.00000 y -1334.999000 ]
point [ x -37975.00000 y -1315.000000 ]
point [ x -37975.00000 y -1315.000000 ]
point [ x -37975.00000 y -1315.000000 ]
point [ x -37975.00000 y -1315.000000 ]
point [ x -37975.00000 y -1295.001000 ]
point [ x -37975.00000 y -1280.000000 ]
]
]
]
edge [
source 85
target 724
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44800.00000 y -1350.000000 ]
point [ x -44800.00000 y -1334.999000 ]
point [ x -44800.00000 y -1315.000000 ]
point [ x -44800.00000 y -1315.000000 ]
point [ x -44800.00000 y -1315.000000 ]
point [ x -44800.00000 y -1315.000000 ]
point [ x -44800.00000 y -1295.001000 ]
point [ x -44800.00000 y -1280.000000 ]
]
]
]
edge [
source 176
target 725
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56000.00000 y -1495.000000 ]
point [ x -56000.00000 y -1479.999000 ]
point [ x -56000.00000 y -1460.000000 ]
point [ x -56000.00000 y -1460.000000 ]
point [ x -56000.00000 y -1315.000000 ]
point [ x -56000.00000 y -1315.000000 ]
point [ x -56000.00000 y -1295.001000 ]
point [ x -56000.00000 y -1280.000000 ]
]
]
]
edge [
source 102
target 726
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6650.000000 y -1495.000000 ]
point [ x 6655.000000 y -1479.999000 ]
point [ x 6655.000000 y -1460.000000 ]
point [ x 6825.000000 y -1460.000000 ]
point [ x 6825.000000 y -1315.000000 ]
point [ x 6825.000000 y -1315.000000 ]
point [ x 6825.000000 y -1295.001000 ]
point [ x 6825.000000 y -1280.000000 ]
]
]
]
edge [
source 570
target 727
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21350.00000 y -1420.000000 ]
point [ x 21350.00000 y -1404.999000 ]
point [ x 21350.00000 y -1385.000000 ]
point [ x 21350.00000 y -1385.000000 ]
point [ x 21350.00000 y -1385.000000 ]
point [ x 21350.00000 y -1385.000000 ]
point [ x 21350.00000 y -1365.001000 ]
point [ x 21350.00000 y -1350.000000 ]
]
]
]
edge [
source 395
target 728
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16800.00000 y -1420.000000 ]
point [ x -16800.00000 y -1404.999000 ]
point [ x -16800.00000 y -1385.000000 ]
point [ x -16800.00000 y -1385.000000 ]
point [ x -16800.00000 y -1385.000000 ]
point [ x -16800.00000 y -1385.000000 ]
point [ x -16800.00000 y -1365.001000 ]
point [ x -16800.00000 y -1350.000000 ]
]
]
]
edge [
source 621
target 729
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48300.00000 y -1420.000000 ]
point [ x -48300.00000 y -1404.999000 ]
point [ x -48300.00000 y -1385.000000 ]
point [ x -48300.00000 y -1385.000000 ]
point [ x -48300.00000 y -1385.000000 ]
point [ x -48300.00000 y -1385.000000 ]
point [ x -48300.00000 y -1365.001000 ]
point [ x -48300.00000 y -1350.000000 ]
]
]
]
edge [
source 298
target 730
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21350.00000 y -1490.000000 ]
point [ x -21355.00000 y -1474.999000 ]
point [ x -21355.00000 y -1455.000000 ]
point [ x -21525.00000 y -1455.000000 ]
point [ x -21525.00000 y -1455.000000 ]
point [ x -21525.00000 y -1455.000000 ]
point [ x -21525.00000 y -1435.001000 ]
point [ x -21525.00000 y -1420.000000 ]
]
]
]
edge [
source 191
target 731
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14700.00000 y -1420.000000 ]
point [ x 14705.00000 y -1404.999000 ]
point [ x 14705.00000 y -1385.000000 ]
point [ x 14875.00000 y -1385.000000 ]
point [ x 14875.00000 y -1315.000000 ]
point [ x 14875.00000 y -1315.000000 ]
point [ x 14875.00000 y -1295.001000 ]
point [ x 14875.00000 y -1280.000000 ]
]
]
]
edge [
source 128
target 732
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55300.00000 y -1490.000000 ]
point [ x -55300.00000 y -1474.999000 ]
point [ x -55300.00000 y -1455.000000 ]
point [ x -55300.00000 y -1455.000000 ]
point [ x -55300.00000 y -1385.000000 ]
point [ x -55300.00000 y -1385.000000 ]
point [ x -55300.00000 y -1365.001000 ]
point [ x -55300.00000 y -1350.000000 ]
]
]
]
edge [
source 520
target 733
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54425.00000 y -1350.000000 ]
point [ x -54425.00000 y -1334.999000 ]
point [ x -54425.00000 y -1315.000000 ]
point [ x -54425.00000 y -1315.000000 ]
point [ x -54425.00000 y -1315.000000 ]
point [ x -54425.00000 y -1315.000000 ]
point [ x -54425.00000 y -1295.001000 ]
point [ x -54425.00000 y -1280.000000 ]
]
]
]
edge [
source 403
target 734
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2275.000000 y -1350.000000 ]
point [ x 2275.000000 y -1334.999000 ]
point [ x 2275.000000 y -1315.000000 ]
point [ x 2275.000000 y -1315.000000 ]
point [ x 2275.000000 y -1315.000000 ]
point [ x 2275.000000 y -1315.000000 ]
point [ x 2275.000000 y -1295.001000 ]
point [ x 2275.000000 y -1280.000000 ]
]
]
]
edge [
source 533
target 735
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51625.00000 y -1350.000000 ]
point [ x -51625.00000 y -1334.999000 ]
point [ x -51625.00000 y -1315.000000 ]
point [ x -51625.00000 y -1315.000000 ]
point [ x -51625.00000 y -1315.000000 ]
point [ x -51625.00000 y -1315.000000 ]
point [ x -51625.00000 y -1295.001000 ]
point [ x -51625.00000 y -1280.000000 ]
]
]
]
edge [
source 267
target 736
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34650.00000 y -1420.000000 ]
point [ x -34650.00000 y -1404.999000 ]
point [ x -34650.00000 y -1385.000000 ]
point [ x -34650.00000 y -1385.000000 ]
point [ x -34650.00000 y -1315.000000 ]
point [ x -34650.00000 y -1315.000000 ]
point [ x -34650.00000 y -1295.001000 ]
point [ x -34650.00000 y -1280.000000 ]
]
]
]
edge [
source 284
target 737
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1630.000000 ]
point [ x -12245.00000 y -1614.999000 ]
point [ x -12245.00000 y -1595.000000 ]
point [ x -12075.00000 y -1595.000000 ]
point [ x -12075.00000 y -1315.000000 ]
point [ x -12075.00000 y -1315.000000 ]
point [ x -12075.00000 y -1295.001000 ]
point [ x -12075.00000 y -1280.000000 ]
]
]
]
edge [
source 223
target 738
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34125.00000 y -1490.000000 ]
point [ x -34120.00000 y -1474.999000 ]
point [ x -34120.00000 y -1455.000000 ]
point [ x -33950.00000 y -1455.000000 ]
point [ x -33950.00000 y -1315.000000 ]
point [ x -33950.00000 y -1315.000000 ]
point [ x -33950.00000 y -1295.001000 ]
point [ x -33950.00000 y -1280.000000 ]
]
]
]
edge [
source 728
target 739
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16800.00000 y -1350.000000 ]
point [ x -16805.00000 y -1334.999000 ]
point [ x -16805.00000 y -1315.000000 ]
point [ x -16975.00000 y -1315.000000 ]
point [ x -16975.00000 y -1315.000000 ]
point [ x -16975.00000 y -1315.000000 ]
point [ x -16975.00000 y -1295.001000 ]
point [ x -16975.00000 y -1280.000000 ]
]
]
]
edge [
source 415
target 740
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32725.00000 y -1350.000000 ]
point [ x -32730.00000 y -1334.999000 ]
point [ x -32730.00000 y -1315.000000 ]
point [ x -32900.00000 y -1315.000000 ]
point [ x -32900.00000 y -1315.000000 ]
point [ x -32900.00000 y -1315.000000 ]
point [ x -32900.00000 y -1295.001000 ]
point [ x -32900.00000 y -1280.000000 ]
]
]
]
edge [
source 248
target 741
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31850.00000 y -1420.000000 ]
point [ x -31850.00000 y -1404.999000 ]
point [ x -31850.00000 y -1385.000000 ]
point [ x -31850.00000 y -1385.000000 ]
point [ x -31850.00000 y -1315.000000 ]
point [ x -31850.00000 y -1315.000000 ]
point [ x -31850.00000 y -1295.001000 ]
point [ x -31850.00000 y -1280.000000 ]
]
]
]
edge [
source 444
target 742
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23625.00000 y -1420.000000 ]
point [ x 23625.00000 y -1404.999000 ]
point [ x 23625.00000 y -1385.000000 ]
point [ x 23625.00000 y -1385.000000 ]
point [ x 23625.00000 y -1385.000000 ]
point [ x 23625.00000 y -1385.000000 ]
point [ x 23625.00000 y -1365.001000 ]
point [ x 23625.00000 y -1350.000000 ]
]
]
]
edge [
source 620
target 743
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37100.00000 y -1350.000000 ]
point [ x -37100.00000 y -1334.999000 ]
point [ x -37100.00000 y -1315.000000 ]
point [ x -37100.00000 y -1315.000000 ]
point [ x -37100.00000 y -1315.000000 ]
point [ x -37100.00000 y -1315.000000 ]
point [ x -37100.00000 y -1295.001000 ]
point [ x -37100.00000 y -1280.000000 ]
]
]
]
edge [
source 581
target 744
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1350.000000 ]
point [ x -12780.00000 y -1334.999000 ]
point [ x -12780.00000 y -1315.000000 ]
point [ x -12950.00000 y -1315.000000 ]
point [ x -12950.00000 y -1315.000000 ]
point [ x -12950.00000 y -1315.000000 ]
point [ x -12950.00000 y -1295.001000 ]
point [ x -12950.00000 y -1280.000000 ]
]
]
]
edge [
source 538
target 745
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18900.00000 y -1350.000000 ]
point [ x 18900.00000 y -1334.999000 ]
point [ x 18900.00000 y -1315.000000 ]
point [ x 18900.00000 y -1315.000000 ]
point [ x 18900.00000 y -1315.000000 ]
point [ x 18900.00000 y -1315.000000 ]
point [ x 18900.00000 y -1295.001000 ]
point [ x 18900.00000 y -1280.000000 ]
]
]
]
edge [
source 54
target 746
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14175.00000 y -1490.000000 ]
point [ x -14175.00000 y -1474.999000 ]
point [ x -14175.00000 y -1455.000000 ]
point [ x -14175.00000 y -1455.000000 ]
point [ x -14175.00000 y -1455.000000 ]
point [ x -14175.00000 y -1455.000000 ]
point [ x -14175.00000 y -1435.001000 ]
point [ x -14175.00000 y -1420.000000 ]
]
]
]
edge [
source 88
target 747
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1705.000000 ]
point [ x -31320.00000 y -1689.999000 ]
point [ x -31320.00000 y -1665.000000 ]
point [ x -31150.00000 y -1665.000000 ]
point [ x -31150.00000 y -1315.000000 ]
point [ x -31150.00000 y -1315.000000 ]
point [ x -31150.00000 y -1295.001000 ]
point [ x -31150.00000 y -1280.000000 ]
]
]
]
edge [
source 510
target 748
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -1350.000000 ]
point [ x -6125.000000 y -1334.999000 ]
point [ x -6125.000000 y -1315.000000 ]
point [ x -6125.000000 y -1315.000000 ]
point [ x -6125.000000 y -1315.000000 ]
point [ x -6125.000000 y -1315.000000 ]
point [ x -6125.000000 y -1295.001000 ]
point [ x -6125.000000 y -1280.000000 ]
]
]
]
edge [
source 709
target 749
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15225.00000 y -1350.000000 ]
point [ x 15225.00000 y -1334.999000 ]
point [ x 15225.00000 y -1315.000000 ]
point [ x 15225.00000 y -1315.000000 ]
point [ x 15225.00000 y -1315.000000 ]
point [ x 15225.00000 y -1315.000000 ]
point [ x 15225.00000 y -1295.001000 ]
point [ x 15225.00000 y -1280.000000 ]
]
]
]
edge [
source 228
target 750
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44625.00000 y -1350.000000 ]
point [ x -44625.00000 y -1334.999000 ]
point [ x -44625.00000 y -1315.000000 ]
point [ x -44625.00000 y -1315.000000 ]
point [ x -44625.00000 y -1315.000000 ]
point [ x -44625.00000 y -1315.000000 ]
point [ x -44625.00000 y -1295.001000 ]
point [ x -44625.00000 y -1280.000000 ]
]
]
]
edge [
source 180
target 751
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19775.00000 y -1635.000000 ]
point [ x -19775.00000 y -1619.999000 ]
point [ x -19775.00000 y -1600.000000 ]
point [ x -19775.00000 y -1600.000000 ]
point [ x -19775.00000 y -1315.000000 ]
point [ x -19775.00000 y -1315.000000 ]
point [ x -19775.00000 y -1295.001000 ]
point [ x -19775.00000 y -1280.000000 ]
]
]
]
edge [
source 386
target 752
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1420.000000 ]
point [ x -530.0000000 y -1404.999000 ]
point [ x -530.0000000 y -1385.000000 ]
point [ x -700.0000000 y -1385.000000 ]
point [ x -700.0000000 y -1385.000000 ]
point [ x -700.0000000 y -1385.000000 ]
point [ x -700.0000000 y -1365.001000 ]
point [ x -700.0000000 y -1350.000000 ]
]
]
]
edge [
source 222
target 753
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -47775.00000 y -1350.000000 ]
point [ x -47775.00000 y -1334.999000 ]
point [ x -47775.00000 y -1315.000000 ]
point [ x -47775.00000 y -1315.000000 ]
point [ x -47775.00000 y -1315.000000 ]
point [ x -47775.00000 y -1315.000000 ]
point [ x -47775.00000 y -1295.001000 ]
point [ x -47775.00000 y -1280.000000 ]
]
]
]
edge [
source 136
target 754
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1495.000000 ]
point [ x -54770.00000 y -1479.999000 ]
point [ x -54770.00000 y -1460.000000 ]
point [ x -54600.00000 y -1460.000000 ]
point [ x -54600.00000 y -1315.000000 ]
point [ x -54600.00000 y -1315.000000 ]
point [ x -54600.00000 y -1295.001000 ]
point [ x -54600.00000 y -1280.000000 ]
]
]
]
edge [
source 84
target 755
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12250.00000 y -1700.000000 ]
point [ x -12245.00000 y -1684.999000 ]
point [ x -12245.00000 y -1665.000000 ]
point [ x -11900.00000 y -1665.000000 ]
point [ x -11900.00000 y -1315.000000 ]
point [ x -11900.00000 y -1315.000000 ]
point [ x -11900.00000 y -1295.001000 ]
point [ x -11900.00000 y -1280.000000 ]
]
]
]
edge [
source 136
target 756
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54775.00000 y -1495.000000 ]
point [ x -54780.00000 y -1479.999000 ]
point [ x -54780.00000 y -1455.000000 ]
point [ x -54950.00000 y -1455.000000 ]
point [ x -54950.00000 y -1455.000000 ]
point [ x -54950.00000 y -1455.000000 ]
point [ x -54950.00000 y -1435.001000 ]
point [ x -54950.00000 y -1420.000000 ]
]
]
]
edge [
source 517
target 757
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49525.00000 y -1350.000000 ]
point [ x -49525.00000 y -1334.999000 ]
point [ x -49525.00000 y -1315.000000 ]
point [ x -49525.00000 y -1315.000000 ]
point [ x -49525.00000 y -1315.000000 ]
point [ x -49525.00000 y -1315.000000 ]
point [ x -49525.00000 y -1295.001000 ]
point [ x -49525.00000 y -1280.000000 ]
]
]
]
edge [
source 608
target 758
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42175.00000 y -1350.000000 ]
point [ x -42175.00000 y -1334.999000 ]
point [ x -42175.00000 y -1315.000000 ]
point [ x -42175.00000 y -1315.000000 ]
point [ x -42175.00000 y -1315.000000 ]
point [ x -42175.00000 y -1315.000000 ]
point [ x -42175.00000 y -1295.001000 ]
point [ x -42175.00000 y -1280.000000 ]
]
]
]
edge [
source 355
target 759
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51800.00000 y -1420.000000 ]
point [ x -51805.00000 y -1404.999000 ]
point [ x -51805.00000 y -1385.000000 ]
point [ x -51975.00000 y -1385.000000 ]
point [ x -51975.00000 y -1385.000000 ]
point [ x -51975.00000 y -1385.000000 ]
point [ x -51975.00000 y -1365.001000 ]
point [ x -51975.00000 y -1350.000000 ]
]
]
]
edge [
source 437
target 760
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35350.00000 y -1350.000000 ]
point [ x -35350.00000 y -1334.999000 ]
point [ x -35350.00000 y -1315.000000 ]
point [ x -35350.00000 y -1315.000000 ]
point [ x -35350.00000 y -1315.000000 ]
point [ x -35350.00000 y -1315.000000 ]
point [ x -35350.00000 y -1295.001000 ]
point [ x -35350.00000 y -1280.000000 ]
]
]
]
edge [
source 224
target 761
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19075.00000 y -1490.000000 ]
point [ x 19075.00000 y -1474.999000 ]
point [ x 19075.00000 y -1455.000000 ]
point [ x 19075.00000 y -1455.000000 ]
point [ x 19075.00000 y -1455.000000 ]
point [ x 19075.00000 y -1455.000000 ]
point [ x 19075.00000 y -1435.001000 ]
point [ x 19075.00000 y -1420.000000 ]
]
]
]
edge [
source 425
target 762
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1350.000000 ]
point [ x -2630.000000 y -1334.999000 ]
point [ x -2630.000000 y -1315.000000 ]
point [ x -2800.000000 y -1315.000000 ]
point [ x -2800.000000 y -1315.000000 ]
point [ x -2800.000000 y -1315.000000 ]
point [ x -2800.000000 y -1295.001000 ]
point [ x -2800.000000 y -1280.000000 ]
]
]
]
edge [
source 117
target 763
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15225.00000 y -1560.000000 ]
point [ x -15220.00000 y -1544.999000 ]
point [ x -15220.00000 y -1525.000000 ]
point [ x -15050.00000 y -1525.000000 ]
point [ x -15050.00000 y -1315.000000 ]
point [ x -15050.00000 y -1315.000000 ]
point [ x -15050.00000 y -1295.001000 ]
point [ x -15050.00000 y -1280.000000 ]
]
]
]
edge [
source 633
target 764
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1350.000000 ]
point [ x -23455.00000 y -1334.999000 ]
point [ x -23455.00000 y -1315.000000 ]
point [ x -23625.00000 y -1315.000000 ]
point [ x -23625.00000 y -1315.000000 ]
point [ x -23625.00000 y -1315.000000 ]
point [ x -23625.00000 y -1295.001000 ]
point [ x -23625.00000 y -1280.000000 ]
]
]
]
edge [
source 607
target 765
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1750.000000 y -1350.000000 ]
point [ x -1750.000000 y -1334.999000 ]
point [ x -1750.000000 y -1315.000000 ]
point [ x -1750.000000 y -1315.000000 ]
point [ x -1750.000000 y -1315.000000 ]
point [ x -1750.000000 y -1315.000000 ]
point [ x -1750.000000 y -1295.001000 ]
point [ x -1750.000000 y -1280.000000 ]
]
]
]
edge [
source 434
target 766
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42525.00000 y -1350.000000 ]
point [ x -42525.00000 y -1334.999000 ]
point [ x -42525.00000 y -1315.000000 ]
point [ x -42525.00000 y -1315.000000 ]
point [ x -42525.00000 y -1315.000000 ]
point [ x -42525.00000 y -1315.000000 ]
point [ x -42525.00000 y -1295.001000 ]
point [ x -42525.00000 y -1280.000000 ]
]
]
]
edge [
source 285
target 767
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39025.00000 y -1420.000000 ]
point [ x -39025.00000 y -1404.999000 ]
point [ x -39025.00000 y -1385.000000 ]
point [ x -39025.00000 y -1385.000000 ]
point [ x -39025.00000 y -1385.000000 ]
point [ x -39025.00000 y -1385.000000 ]
point [ x -39025.00000 y -1365.001000 ]
point [ x -39025.00000 y -1350.000000 ]
]
]
]
edge [
source 41
target 768
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -1995.000000 ]
point [ x -9615.000000 y -1979.999000 ]
point [ x -9615.000000 y -1960.000000 ]
point [ x -9275.000000 y -1960.000000 ]
point [ x -9275.000000 y -1315.000000 ]
point [ x -9275.000000 y -1315.000000 ]
point [ x -9275.000000 y -1295.001000 ]
point [ x -9275.000000 y -1280.000000 ]
]
]
]
edge [
source 603
target 769
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1490.000000 ]
point [ x 24850.00000 y -1474.999000 ]
point [ x 24850.00000 y -1455.000000 ]
point [ x 24850.00000 y -1455.000000 ]
point [ x 24850.00000 y -1455.000000 ]
point [ x 24850.00000 y -1455.000000 ]
point [ x 24850.00000 y -1435.001000 ]
point [ x 24850.00000 y -1420.000000 ]
]
]
]
edge [
source 11
target 770
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5075.000000 y -1850.000000 ]
point [ x 5085.000000 y -1834.999000 ]
point [ x 5085.000000 y -1815.000000 ]
point [ x 7350.000000 y -1815.000000 ]
point [ x 7350.000000 y -1315.000000 ]
point [ x 7350.000000 y -1315.000000 ]
point [ x 7350.000000 y -1295.001000 ]
point [ x 7350.000000 y -1280.000000 ]
]
]
]
edge [
source 193
target 771
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44100.00000 y -1350.000000 ]
point [ x -44100.00000 y -1334.999000 ]
point [ x -44100.00000 y -1315.000000 ]
point [ x -44100.00000 y -1315.000000 ]
point [ x -44100.00000 y -1315.000000 ]
point [ x -44100.00000 y -1315.000000 ]
point [ x -44100.00000 y -1295.001000 ]
point [ x -44100.00000 y -1280.000000 ]
]
]
]
edge [
source 149
target 772
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31675.00000 y -1490.000000 ]
point [ x -31670.00000 y -1474.999000 ]
point [ x -31670.00000 y -1455.000000 ]
point [ x -31500.00000 y -1455.000000 ]
point [ x -31500.00000 y -1315.000000 ]
point [ x -31500.00000 y -1315.000000 ]
point [ x -31500.00000 y -1295.001000 ]
point [ x -31500.00000 y -1280.000000 ]
]
]
]
edge [
source 720
target 773
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1350.000000 ]
point [ x 18375.00000 y -1334.999000 ]
point [ x 18375.00000 y -1315.000000 ]
point [ x 18375.00000 y -1315.000000 ]
point [ x 18375.00000 y -1315.000000 ]
point [ x 18375.00000 y -1315.000000 ]
point [ x 18375.00000 y -1295.001000 ]
point [ x 18375.00000 y -1280.000000 ]
]
]
]
edge [
source 237
target 774
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49000.00000 y -1495.000000 ]
point [ x -48995.00000 y -1479.999000 ]
point [ x -48995.00000 y -1460.000000 ]
point [ x -48825.00000 y -1460.000000 ]
point [ x -48825.00000 y -1315.000000 ]
point [ x -48825.00000 y -1315.000000 ]
point [ x -48825.00000 y -1295.001000 ]
point [ x -48825.00000 y -1280.000000 ]
]
]
]
edge [
source 196
target 775
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4900.000000 y -1490.000000 ]
point [ x -4900.000000 y -1474.999000 ]
point [ x -4900.000000 y -1455.000000 ]
point [ x -4900.000000 y -1455.000000 ]
point [ x -4900.000000 y -1315.000000 ]
point [ x -4900.000000 y -1315.000000 ]
point [ x -4900.000000 y -1295.001000 ]
point [ x -4900.000000 y -1280.000000 ]
]
]
]
edge [
source 553
target 776
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15400.00000 y -1350.000000 ]
point [ x -15400.00000 y -1334.999000 ]
point [ x -15400.00000 y -1315.000000 ]
point [ x -15400.00000 y -1315.000000 ]
point [ x -15400.00000 y -1315.000000 ]
point [ x -15400.00000 y -1315.000000 ]
point [ x -15400.00000 y -1295.001000 ]
point [ x -15400.00000 y -1280.000000 ]
]
]
]
edge [
source 498
target 777
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -1350.000000 ]
point [ x 1395.000000 y -1334.999000 ]
point [ x 1395.000000 y -1315.000000 ]
point [ x 1225.000000 y -1315.000000 ]
point [ x 1225.000000 y -1315.000000 ]
point [ x 1225.000000 y -1315.000000 ]
point [ x 1225.000000 y -1295.001000 ]
point [ x 1225.000000 y -1280.000000 ]
]
]
]
edge [
source 676
target 778
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11900.00000 y -1350.000000 ]
point [ x 11895.00000 y -1334.999000 ]
point [ x 11895.00000 y -1315.000000 ]
point [ x 11725.00000 y -1315.000000 ]
point [ x 11725.00000 y -1315.000000 ]
point [ x 11725.00000 y -1315.000000 ]
point [ x 11725.00000 y -1295.001000 ]
point [ x 11725.00000 y -1280.000000 ]
]
]
]
edge [
source 399
target 779
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28000.00000 y -1490.000000 ]
point [ x -28000.00000 y -1474.999000 ]
point [ x -28000.00000 y -1455.000000 ]
point [ x -28000.00000 y -1455.000000 ]
point [ x -28000.00000 y -1455.000000 ]
point [ x -28000.00000 y -1455.000000 ]
point [ x -28000.00000 y -1435.001000 ]
point [ x -28000.00000 y -1420.000000 ]
]
]
]
edge [
source 394
target 780
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18025.00000 y -1350.000000 ]
point [ x -18025.00000 y -1334.999000 ]
point [ x -18025.00000 y -1315.000000 ]
point [ x -18025.00000 y -1315.000000 ]
point [ x -18025.00000 y -1315.000000 ]
point [ x -18025.00000 y -1315.000000 ]
point [ x -18025.00000 y -1295.001000 ]
point [ x -18025.00000 y -1280.000000 ]
]
]
]
edge [
source 224
target 781
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19075.00000 y -1490.000000 ]
point [ x 19080.00000 y -1474.999000 ]
point [ x 19080.00000 y -1455.000000 ]
point [ x 19250.00000 y -1455.000000 ]
point [ x 19250.00000 y -1315.000000 ]
point [ x 19250.00000 y -1315.000000 ]
point [ x 19250.00000 y -1295.001000 ]
point [ x 19250.00000 y -1280.000000 ]
]
]
]
edge [
source 254
target 782
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2625.000000 y -1350.000000 ]
point [ x 2625.000000 y -1334.999000 ]
point [ x 2625.000000 y -1315.000000 ]
point [ x 2625.000000 y -1315.000000 ]
point [ x 2625.000000 y -1315.000000 ]
point [ x 2625.000000 y -1315.000000 ]
point [ x 2625.000000 y -1295.001000 ]
point [ x 2625.000000 y -1280.000000 ]
]
]
]
edge [
source 423
target 783
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11025.00000 y -1420.000000 ]
point [ x -11025.00000 y -1404.999000 ]
point [ x -11025.00000 y -1385.000000 ]
point [ x -11025.00000 y -1385.000000 ]
point [ x -11025.00000 y -1385.000000 ]
point [ x -11025.00000 y -1385.000000 ]
point [ x -11025.00000 y -1365.001000 ]
point [ x -11025.00000 y -1350.000000 ]
]
]
]
edge [
source 428
target 784
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -57400.00000 y -1350.000000 ]
point [ x -57400.00000 y -1334.999000 ]
point [ x -57400.00000 y -1315.000000 ]
point [ x -57400.00000 y -1315.000000 ]
point [ x -57400.00000 y -1315.000000 ]
point [ x -57400.00000 y -1315.000000 ]
point [ x -57400.00000 y -1295.001000 ]
point [ x -57400.00000 y -1280.000000 ]
]
]
]
edge [
source 627
target 785
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13475.00000 y -1350.000000 ]
point [ x -13475.00000 y -1334.999000 ]
point [ x -13475.00000 y -1315.000000 ]
point [ x -13475.00000 y -1315.000000 ]
point [ x -13475.00000 y -1315.000000 ]
point [ x -13475.00000 y -1315.000000 ]
point [ x -13475.00000 y -1295.001000 ]
point [ x -13475.00000 y -1280.000000 ]
]
]
]
edge [
source 234
target 786
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14350.00000 y -1350.000000 ]
point [ x -14350.00000 y -1334.999000 ]
point [ x -14350.00000 y -1315.000000 ]
point [ x -14350.00000 y -1315.000000 ]
point [ x -14350.00000 y -1315.000000 ]
point [ x -14350.00000 y -1315.000000 ]
point [ x -14350.00000 y -1295.001000 ]
point [ x -14350.00000 y -1280.000000 ]
]
]
]
edge [
source 386
target 787
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -525.0000000 y -1420.000000 ]
point [ x -525.0000000 y -1404.999000 ]
point [ x -525.0000000 y -1385.000000 ]
point [ x -525.0000000 y -1385.000000 ]
point [ x -525.0000000 y -1315.000000 ]
point [ x -525.0000000 y -1315.000000 ]
point [ x -525.0000000 y -1295.001000 ]
point [ x -525.0000000 y -1280.000000 ]
]
]
]
edge [
source 176
target 788
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56000.00000 y -1495.000000 ]
point [ x -55995.00000 y -1479.999000 ]
point [ x -55995.00000 y -1460.000000 ]
point [ x -55825.00000 y -1460.000000 ]
point [ x -55825.00000 y -1315.000000 ]
point [ x -55825.00000 y -1315.000000 ]
point [ x -55825.00000 y -1295.001000 ]
point [ x -55825.00000 y -1280.000000 ]
]
]
]
edge [
source 572
target 789
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1350.000000 ]
point [ x 19945.00000 y -1334.999000 ]
point [ x 19945.00000 y -1315.000000 ]
point [ x 19775.00000 y -1315.000000 ]
point [ x 19775.00000 y -1315.000000 ]
point [ x 19775.00000 y -1315.000000 ]
point [ x 19775.00000 y -1295.001000 ]
point [ x 19775.00000 y -1280.000000 ]
]
]
]
edge [
source 551
target 790
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2450.000000 y -1350.000000 ]
point [ x -2450.000000 y -1334.999000 ]
point [ x -2450.000000 y -1315.000000 ]
point [ x -2450.000000 y -1315.000000 ]
point [ x -2450.000000 y -1315.000000 ]
point [ x -2450.000000 y -1315.000000 ]
point [ x -2450.000000 y -1295.001000 ]
point [ x -2450.000000 y -1280.000000 ]
]
]
]
edge [
source 752
target 791
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -700.0000000 y -1350.000000 ]
point [ x -700.0000000 y -1334.999000 ]
point [ x -700.0000000 y -1315.000000 ]
point [ x -700.0000000 y -1315.000000 ]
point [ x -700.0000000 y -1315.000000 ]
point [ x -700.0000000 y -1315.000000 ]
point [ x -700.0000000 y -1295.001000 ]
point [ x -700.0000000 y -1280.000000 ]
]
]
]
edge [
source 625
target 792
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43575.00000 y -1350.000000 ]
point [ x -43575.00000 y -1334.999000 ]
point [ x -43575.00000 y -1315.000000 ]
point [ x -43575.00000 y -1315.000000 ]
point [ x -43575.00000 y -1315.000000 ]
point [ x -43575.00000 y -1315.000000 ]
point [ x -43575.00000 y -1295.001000 ]
point [ x -43575.00000 y -1280.000000 ]
]
]
]
edge [
source 783
target 793
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11025.00000 y -1350.000000 ]
point [ x -11025.00000 y -1334.999000 ]
point [ x -11025.00000 y -1315.000000 ]
point [ x -11025.00000 y -1315.000000 ]
point [ x -11025.00000 y -1315.000000 ]
point [ x -11025.00000 y -1315.000000 ]
point [ x -11025.00000 y -1295.001000 ]
point [ x -11025.00000 y -1280.000000 ]
]
]
]
edge [
source 300
target 794
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52675.00000 y -1350.000000 ]
point [ x -52675.00000 y -1334.999000 ]
point [ x -52675.00000 y -1315.000000 ]
point [ x -52675.00000 y -1315.000000 ]
point [ x -52675.00000 y -1315.000000 ]
point [ x -52675.00000 y -1315.000000 ]
point [ x -52675.00000 y -1295.001000 ]
point [ x -52675.00000 y -1280.000000 ]
]
]
]
edge [
source 398
target 795
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -1350.000000 ]
point [ x -880.0000000 y -1334.999000 ]
point [ x -880.0000000 y -1315.000000 ]
point [ x -1050.000000 y -1315.000000 ]
point [ x -1050.000000 y -1315.000000 ]
point [ x -1050.000000 y -1315.000000 ]
point [ x -1050.000000 y -1295.001000 ]
point [ x -1050.000000 y -1280.000000 ]
]
]
]
edge [
source 80
target 796
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44975.00000 y -1350.000000 ]
point [ x -44975.00000 y -1334.999000 ]
point [ x -44975.00000 y -1315.000000 ]
point [ x -44975.00000 y -1315.000000 ]
point [ x -44975.00000 y -1315.000000 ]
point [ x -44975.00000 y -1315.000000 ]
point [ x -44975.00000 y -1295.001000 ]
point [ x -44975.00000 y -1280.000000 ]
]
]
]
edge [
source 296
target 797
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33250.00000 y -1350.000000 ]
point [ x -33250.00000 y -1334.999000 ]
point [ x -33250.00000 y -1315.000000 ]
point [ x -33250.00000 y -1315.000000 ]
point [ x -33250.00000 y -1315.000000 ]
point [ x -33250.00000 y -1315.000000 ]
point [ x -33250.00000 y -1295.001000 ]
point [ x -33250.00000 y -1280.000000 ]
]
]
]
edge [
source 204
target 798
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -1495.000000 ]
point [ x -3500.000000 y -1479.999000 ]
point [ x -3500.000000 y -1460.000000 ]
point [ x -3500.000000 y -1460.000000 ]
point [ x -3500.000000 y -1315.000000 ]
point [ x -3500.000000 y -1315.000000 ]
point [ x -3500.000000 y -1295.001000 ]
point [ x -3500.000000 y -1280.000000 ]
]
]
]
edge [
source 418
target 799
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16450.00000 y -1420.000000 ]
point [ x 16450.00000 y -1404.999000 ]
point [ x 16450.00000 y -1385.000000 ]
point [ x 16450.00000 y -1385.000000 ]
point [ x 16450.00000 y -1385.000000 ]
point [ x 16450.00000 y -1385.000000 ]
point [ x 16450.00000 y -1365.001000 ]
point [ x 16450.00000 y -1350.000000 ]
]
]
]
edge [
source 298
target 800
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21350.00000 y -1490.000000 ]
point [ x -21345.00000 y -1474.999000 ]
point [ x -21345.00000 y -1455.000000 ]
point [ x -21175.00000 y -1455.000000 ]
point [ x -21175.00000 y -1315.000000 ]
point [ x -21175.00000 y -1315.000000 ]
point [ x -21175.00000 y -1295.001000 ]
point [ x -21175.00000 y -1280.000000 ]
]
]
]
edge [
source 219
target 801
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28700.00000 y -1350.000000 ]
point [ x -28700.00000 y -1334.999000 ]
point [ x -28700.00000 y -1315.000000 ]
point [ x -28700.00000 y -1315.000000 ]
point [ x -28700.00000 y -1315.000000 ]
point [ x -28700.00000 y -1315.000000 ]
point [ x -28700.00000 y -1295.001000 ]
point [ x -28700.00000 y -1280.000000 ]
]
]
]
edge [
source 638
target 802
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5075.000000 y -1420.000000 ]
point [ x -5075.000000 y -1404.999000 ]
point [ x -5075.000000 y -1385.000000 ]
point [ x -5075.000000 y -1385.000000 ]
point [ x -5075.000000 y -1385.000000 ]
point [ x -5075.000000 y -1385.000000 ]
point [ x -5075.000000 y -1365.001000 ]
point [ x -5075.000000 y -1350.000000 ]
]
]
]
edge [
source 589
target 803
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23100.00000 y -1350.000000 ]
point [ x 23095.00000 y -1334.999000 ]
point [ x 23095.00000 y -1315.000000 ]
point [ x 22925.00000 y -1315.000000 ]
point [ x 22925.00000 y -1315.000000 ]
point [ x 22925.00000 y -1315.000000 ]
point [ x 22925.00000 y -1295.001000 ]
point [ x 22925.00000 y -1280.000000 ]
]
]
]
edge [
source 89
target 804
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 26075.00000 y -1560.000000 ]
point [ x 26070.00000 y -1544.999000 ]
point [ x 26070.00000 y -1520.000000 ]
point [ x 25900.00000 y -1520.000000 ]
point [ x 25900.00000 y -1385.000000 ]
point [ x 25900.00000 y -1385.000000 ]
point [ x 25900.00000 y -1365.001000 ]
point [ x 25900.00000 y -1350.000000 ]
]
]
]
edge [
source 4
target 805
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12950.00000 y -1565.000000 ]
point [ x 12950.00000 y -1549.999000 ]
point [ x 12950.00000 y -1530.000000 ]
point [ x 12950.00000 y -1530.000000 ]
point [ x 12950.00000 y -1315.000000 ]
point [ x 12950.00000 y -1315.000000 ]
point [ x 12950.00000 y -1295.001000 ]
point [ x 12950.00000 y -1280.000000 ]
]
]
]
edge [
source 353
target 806
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21000.00000 y -1350.000000 ]
point [ x -21000.00000 y -1334.999000 ]
point [ x -21000.00000 y -1315.000000 ]
point [ x -21000.00000 y -1315.000000 ]
point [ x -21000.00000 y -1315.000000 ]
point [ x -21000.00000 y -1315.000000 ]
point [ x -21000.00000 y -1295.001000 ]
point [ x -21000.00000 y -1280.000000 ]
]
]
]
edge [
source 654
target 807
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1350.000000 ]
point [ x 350.0000000 y -1334.999000 ]
point [ x 350.0000000 y -1315.000000 ]
point [ x 350.0000000 y -1315.000000 ]
point [ x 350.0000000 y -1315.000000 ]
point [ x 350.0000000 y -1315.000000 ]
point [ x 350.0000000 y -1295.001000 ]
point [ x 350.0000000 y -1280.000000 ]
]
]
]
edge [
source 10
target 808
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -9625.000000 y -2220.000000 ]
point [ x -9615.000000 y -2204.999000 ]
point [ x -9615.000000 y -2185.000000 ]
point [ x -8575.000000 y -2185.000000 ]
point [ x -8575.000000 y -1315.000000 ]
point [ x -8575.000000 y -1315.000000 ]
point [ x -8575.000000 y -1295.001000 ]
point [ x -8575.000000 y -1280.000000 ]
]
]
]
edge [
source 398
target 809
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -875.0000000 y -1350.000000 ]
point [ x -875.0000000 y -1334.999000 ]
point [ x -875.0000000 y -1315.000000 ]
point [ x -875.0000000 y -1315.000000 ]
point [ x -875.0000000 y -1315.000000 ]
point [ x -875.0000000 y -1315.000000 ]
point [ x -875.0000000 y -1295.001000 ]
point [ x -875.0000000 y -1280.000000 ]
]
]
]
edge [
source 327
target 810
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4200.000000 y -1420.000000 ]
point [ x 4200.000000 y -1404.999000 ]
point [ x 4200.000000 y -1385.000000 ]
point [ x 4200.000000 y -1385.000000 ]
point [ x 4200.000000 y -1315.000000 ]
point [ x 4200.000000 y -1315.000000 ]
point [ x 4200.000000 y -1295.001000 ]
point [ x 4200.000000 y -1280.000000 ]
]
]
]
edge [
source 391
target 811
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1350.000000 ]
point [ x -53550.00000 y -1334.999000 ]
point [ x -53550.00000 y -1315.000000 ]
point [ x -53550.00000 y -1315.000000 ]
point [ x -53550.00000 y -1315.000000 ]
point [ x -53550.00000 y -1315.000000 ]
point [ x -53550.00000 y -1295.001000 ]
point [ x -53550.00000 y -1280.000000 ]
]
]
]
edge [
source 107
target 812
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23805.00000 y -1484.999000 ]
point [ x 23805.00000 y -1460.000000 ]
point [ x 23975.00000 y -1460.000000 ]
point [ x 23975.00000 y -1315.000000 ]
point [ x 23975.00000 y -1315.000000 ]
point [ x 23975.00000 y -1295.001000 ]
point [ x 23975.00000 y -1280.000000 ]
]
]
]
edge [
source 577
target 813
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36400.00000 y -1350.000000 ]
point [ x -36400.00000 y -1334.999000 ]
point [ x -36400.00000 y -1315.000000 ]
point [ x -36400.00000 y -1315.000000 ]
point [ x -36400.00000 y -1315.000000 ]
point [ x -36400.00000 y -1315.000000 ]
point [ x -36400.00000 y -1295.001000 ]
point [ x -36400.00000 y -1280.000000 ]
]
]
]
edge [
source 415
target 814
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32725.00000 y -1350.000000 ]
point [ x -32725.00000 y -1334.999000 ]
point [ x -32725.00000 y -1315.000000 ]
point [ x -32725.00000 y -1315.000000 ]
point [ x -32725.00000 y -1315.000000 ]
point [ x -32725.00000 y -1315.000000 ]
point [ x -32725.00000 y -1295.001000 ]
point [ x -32725.00000 y -1280.000000 ]
]
]
]
edge [
source 315
target 815
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23975.00000 y -1420.000000 ]
point [ x -23970.00000 y -1404.999000 ]
point [ x -23970.00000 y -1385.000000 ]
point [ x -23800.00000 y -1385.000000 ]
point [ x -23800.00000 y -1315.000000 ]
point [ x -23800.00000 y -1315.000000 ]
point [ x -23800.00000 y -1295.001000 ]
point [ x -23800.00000 y -1280.000000 ]
]
]
]
edge [
source 186
target 816
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46200.00000 y -1420.000000 ]
point [ x -46200.00000 y -1404.999000 ]
point [ x -46200.00000 y -1385.000000 ]
point [ x -46200.00000 y -1385.000000 ]
point [ x -46200.00000 y -1385.000000 ]
point [ x -46200.00000 y -1385.000000 ]
point [ x -46200.00000 y -1365.001000 ]
point [ x -46200.00000 y -1350.000000 ]
]
]
]
edge [
source 48
target 817
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45325.00000 y -1420.000000 ]
point [ x -45320.00000 y -1404.999000 ]
point [ x -45320.00000 y -1385.000000 ]
point [ x -45150.00000 y -1385.000000 ]
point [ x -45150.00000 y -1315.000000 ]
point [ x -45150.00000 y -1315.000000 ]
point [ x -45150.00000 y -1295.001000 ]
point [ x -45150.00000 y -1280.000000 ]
]
]
]
edge [
source 34
target 818
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18375.00000 y -1845.000000 ]
point [ x -18375.00000 y -1829.999000 ]
point [ x -18375.00000 y -1810.000000 ]
point [ x -18375.00000 y -1810.000000 ]
point [ x -18375.00000 y -1315.000000 ]
point [ x -18375.00000 y -1315.000000 ]
point [ x -18375.00000 y -1295.001000 ]
point [ x -18375.00000 y -1280.000000 ]
]
]
]
edge [
source 730
target 819
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21525.00000 y -1420.000000 ]
point [ x -21530.00000 y -1404.999000 ]
point [ x -21530.00000 y -1385.000000 ]
point [ x -21700.00000 y -1385.000000 ]
point [ x -21700.00000 y -1385.000000 ]
point [ x -21700.00000 y -1385.000000 ]
point [ x -21700.00000 y -1365.001000 ]
point [ x -21700.00000 y -1350.000000 ]
]
]
]
edge [
source 525
target 820
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24850.00000 y -1350.000000 ]
point [ x -24850.00000 y -1334.999000 ]
point [ x -24850.00000 y -1315.000000 ]
point [ x -24850.00000 y -1315.000000 ]
point [ x -24850.00000 y -1315.000000 ]
point [ x -24850.00000 y -1315.000000 ]
point [ x -24850.00000 y -1295.001000 ]
point [ x -24850.00000 y -1280.000000 ]
]
]
]
edge [
source 112
target 821
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4725.000000 y -1565.000000 ]
point [ x 4730.000000 y -1549.999000 ]
point [ x 4730.000000 y -1530.000000 ]
point [ x 4900.000000 y -1530.000000 ]
point [ x 4900.000000 y -1315.000000 ]
point [ x 4900.000000 y -1315.000000 ]
point [ x 4900.000000 y -1295.001000 ]
point [ x 4900.000000 y -1280.000000 ]
]
]
]
edge [
source 769
target 822
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1420.000000 ]
point [ x 24845.00000 y -1404.999000 ]
point [ x 24845.00000 y -1385.000000 ]
point [ x 24675.00000 y -1385.000000 ]
point [ x 24675.00000 y -1385.000000 ]
point [ x 24675.00000 y -1385.000000 ]
point [ x 24675.00000 y -1365.001000 ]
point [ x 24675.00000 y -1350.000000 ]
]
]
]
edge [
source 350
target 823
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19075.00000 y -1350.000000 ]
point [ x -19075.00000 y -1334.999000 ]
point [ x -19075.00000 y -1315.000000 ]
point [ x -19075.00000 y -1315.000000 ]
point [ x -19075.00000 y -1315.000000 ]
point [ x -19075.00000 y -1315.000000 ]
point [ x -19075.00000 y -1295.001000 ]
point [ x -19075.00000 y -1280.000000 ]
]
]
]
edge [
source 72
target 824
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1775.000000 ]
point [ x -10320.00000 y -1759.999000 ]
point [ x -10320.00000 y -1735.000000 ]
point [ x -10150.00000 y -1735.000000 ]
point [ x -10150.00000 y -1385.000000 ]
point [ x -10150.00000 y -1385.000000 ]
point [ x -10150.00000 y -1365.001000 ]
point [ x -10150.00000 y -1350.000000 ]
]
]
]
edge [
source 618
target 825
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -1420.000000 ]
point [ x -1225.000000 y -1404.999000 ]
point [ x -1225.000000 y -1385.000000 ]
point [ x -1225.000000 y -1385.000000 ]
point [ x -1225.000000 y -1385.000000 ]
point [ x -1225.000000 y -1385.000000 ]
point [ x -1225.000000 y -1365.001000 ]
point [ x -1225.000000 y -1350.000000 ]
]
]
]
edge [
source 825
target 826
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -1350.000000 ]
point [ x -1230.000000 y -1334.999000 ]
point [ x -1230.000000 y -1315.000000 ]
point [ x -1400.000000 y -1315.000000 ]
point [ x -1400.000000 y -1315.000000 ]
point [ x -1400.000000 y -1315.000000 ]
point [ x -1400.000000 y -1295.001000 ]
point [ x -1400.000000 y -1280.000000 ]
]
]
]
edge [
source 761
target 827
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19075.00000 y -1420.000000 ]
point [ x 19075.00000 y -1404.999000 ]
point [ x 19075.00000 y -1385.000000 ]
point [ x 19075.00000 y -1385.000000 ]
point [ x 19075.00000 y -1385.000000 ]
point [ x 19075.00000 y -1385.000000 ]
point [ x 19075.00000 y -1365.001000 ]
point [ x 19075.00000 y -1350.000000 ]
]
]
]
edge [
source 344
target 828
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42175.00000 y -1425.000000 ]
point [ x -42170.00000 y -1409.999000 ]
point [ x -42170.00000 y -1390.000000 ]
point [ x -42000.00000 y -1390.000000 ]
point [ x -42000.00000 y -1315.000000 ]
point [ x -42000.00000 y -1315.000000 ]
point [ x -42000.00000 y -1295.001000 ]
point [ x -42000.00000 y -1280.000000 ]
]
]
]
edge [
source 682
target 829
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4025.000000 y -1350.000000 ]
point [ x -4025.000000 y -1334.999000 ]
point [ x -4025.000000 y -1315.000000 ]
point [ x -4025.000000 y -1315.000000 ]
point [ x -4025.000000 y -1315.000000 ]
point [ x -4025.000000 y -1315.000000 ]
point [ x -4025.000000 y -1295.001000 ]
point [ x -4025.000000 y -1280.000000 ]
]
]
]
edge [
source 240
target 830
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53375.00000 y -1350.000000 ]
point [ x -53375.00000 y -1334.999000 ]
point [ x -53375.00000 y -1315.000000 ]
point [ x -53375.00000 y -1315.000000 ]
point [ x -53375.00000 y -1315.000000 ]
point [ x -53375.00000 y -1315.000000 ]
point [ x -53375.00000 y -1295.001000 ]
point [ x -53375.00000 y -1280.000000 ]
]
]
]
edge [
source 272
target 831
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -40425.00000 y -1350.000000 ]
point [ x -40425.00000 y -1334.999000 ]
point [ x -40425.00000 y -1315.000000 ]
point [ x -40425.00000 y -1315.000000 ]
point [ x -40425.00000 y -1315.000000 ]
point [ x -40425.00000 y -1315.000000 ]
point [ x -40425.00000 y -1295.001000 ]
point [ x -40425.00000 y -1280.000000 ]
]
]
]
edge [
source 221
target 832
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29575.00000 y -1420.000000 ]
point [ x -29575.00000 y -1404.999000 ]
point [ x -29575.00000 y -1385.000000 ]
point [ x -29575.00000 y -1385.000000 ]
point [ x -29575.00000 y -1315.000000 ]
point [ x -29575.00000 y -1315.000000 ]
point [ x -29575.00000 y -1295.001000 ]
point [ x -29575.00000 y -1280.000000 ]
]
]
]
edge [
source 39
target 833
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12255.00000 y -1479.999000 ]
point [ x 12255.00000 y -1455.000000 ]
point [ x 12425.00000 y -1455.000000 ]
point [ x 12425.00000 y -1315.000000 ]
point [ x 12425.00000 y -1315.000000 ]
point [ x 12425.00000 y -1295.001000 ]
point [ x 12425.00000 y -1280.000000 ]
]
]
]
edge [
source 405
target 834
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25725.00000 y -1350.000000 ]
point [ x -25725.00000 y -1334.999000 ]
point [ x -25725.00000 y -1315.000000 ]
point [ x -25725.00000 y -1315.000000 ]
point [ x -25725.00000 y -1315.000000 ]
point [ x -25725.00000 y -1315.000000 ]
point [ x -25725.00000 y -1295.001000 ]
point [ x -25725.00000 y -1280.000000 ]
]
]
]
edge [
source 822
target 835
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24675.00000 y -1350.000000 ]
point [ x 24675.00000 y -1334.999000 ]
point [ x 24675.00000 y -1315.000000 ]
point [ x 24675.00000 y -1315.000000 ]
point [ x 24675.00000 y -1315.000000 ]
point [ x 24675.00000 y -1315.000000 ]
point [ x 24675.00000 y -1295.001000 ]
point [ x 24675.00000 y -1280.000000 ]
]
]
]
edge [
source 576
target 836
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35525.00000 y -1350.000000 ]
point [ x -35525.00000 y -1334.999000 ]
point [ x -35525.00000 y -1315.000000 ]
point [ x -35525.00000 y -1315.000000 ]
point [ x -35525.00000 y -1315.000000 ]
point [ x -35525.00000 y -1315.000000 ]
point [ x -35525.00000 y -1295.001000 ]
point [ x -35525.00000 y -1280.000000 ]
]
]
]
edge [
source 115
target 837
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 7700.000000 y -1350.000000 ]
point [ x 7700.000000 y -1334.999000 ]
point [ x 7700.000000 y -1315.000000 ]
point [ x 7700.000000 y -1315.000000 ]
point [ x 7700.000000 y -1315.000000 ]
point [ x 7700.000000 y -1315.000000 ]
point [ x 7700.000000 y -1295.001000 ]
point [ x 7700.000000 y -1280.000000 ]
]
]
]
edge [
source 676
target 838
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11900.00000 y -1350.000000 ]
point [ x 11900.00000 y -1334.999000 ]
point [ x 11900.00000 y -1315.000000 ]
point [ x 11900.00000 y -1315.000000 ]
point [ x 11900.00000 y -1315.000000 ]
point [ x 11900.00000 y -1315.000000 ]
point [ x 11900.00000 y -1295.001000 ]
point [ x 11900.00000 y -1280.000000 ]
]
]
]
edge [
source 478
target 839
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1420.000000 ]
point [ x -1575.000000 y -1404.999000 ]
point [ x -1575.000000 y -1385.000000 ]
point [ x -1575.000000 y -1385.000000 ]
point [ x -1575.000000 y -1385.000000 ]
point [ x -1575.000000 y -1385.000000 ]
point [ x -1575.000000 y -1365.001000 ]
point [ x -1575.000000 y -1350.000000 ]
]
]
]
edge [
source 427
target 840
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45500.00000 y -1350.000000 ]
point [ x -45500.00000 y -1334.999000 ]
point [ x -45500.00000 y -1315.000000 ]
point [ x -45500.00000 y -1315.000000 ]
point [ x -45500.00000 y -1315.000000 ]
point [ x -45500.00000 y -1315.000000 ]
point [ x -45500.00000 y -1295.001000 ]
point [ x -45500.00000 y -1280.000000 ]
]
]
]
edge [
source 351
target 841
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10325.00000 y -1350.000000 ]
point [ x -10325.00000 y -1334.999000 ]
point [ x -10325.00000 y -1315.000000 ]
point [ x -10325.00000 y -1315.000000 ]
point [ x -10325.00000 y -1315.000000 ]
point [ x -10325.00000 y -1315.000000 ]
point [ x -10325.00000 y -1295.001000 ]
point [ x -10325.00000 y -1280.000000 ]
]
]
]
edge [
source 653
target 842
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20650.00000 y -1420.000000 ]
point [ x -20650.00000 y -1404.999000 ]
point [ x -20650.00000 y -1385.000000 ]
point [ x -20650.00000 y -1385.000000 ]
point [ x -20650.00000 y -1385.000000 ]
point [ x -20650.00000 y -1385.000000 ]
point [ x -20650.00000 y -1365.001000 ]
point [ x -20650.00000 y -1350.000000 ]
]
]
]
edge [
source 512
target 843
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -25200.00000 y -1350.000000 ]
point [ x -25200.00000 y -1334.999000 ]
point [ x -25200.00000 y -1315.000000 ]
point [ x -25200.00000 y -1315.000000 ]
point [ x -25200.00000 y -1315.000000 ]
point [ x -25200.00000 y -1315.000000 ]
point [ x -25200.00000 y -1295.001000 ]
point [ x -25200.00000 y -1280.000000 ]
]
]
]
edge [
source 452
target 844
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49175.00000 y -1350.000000 ]
point [ x -49175.00000 y -1334.999000 ]
point [ x -49175.00000 y -1315.000000 ]
point [ x -49175.00000 y -1315.000000 ]
point [ x -49175.00000 y -1315.000000 ]
point [ x -49175.00000 y -1315.000000 ]
point [ x -49175.00000 y -1295.001000 ]
point [ x -49175.00000 y -1280.000000 ]
]
]
]
edge [
source 141
target 845
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1420.000000 ]
point [ x -26250.00000 y -1404.999000 ]
point [ x -26250.00000 y -1385.000000 ]
point [ x -26250.00000 y -1385.000000 ]
point [ x -26250.00000 y -1385.000000 ]
point [ x -26250.00000 y -1385.000000 ]
point [ x -26250.00000 y -1365.001000 ]
point [ x -26250.00000 y -1350.000000 ]
]
]
]
edge [
source 277
target 846
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53025.00000 y -1420.000000 ]
point [ x -53025.00000 y -1404.999000 ]
point [ x -53025.00000 y -1385.000000 ]
point [ x -53025.00000 y -1385.000000 ]
point [ x -53025.00000 y -1315.000000 ]
point [ x -53025.00000 y -1315.000000 ]
point [ x -53025.00000 y -1295.001000 ]
point [ x -53025.00000 y -1280.000000 ]
]
]
]
edge [
source 356
target 847
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1425.000000 ]
point [ x -41120.00000 y -1409.999000 ]
point [ x -41120.00000 y -1390.000000 ]
point [ x -40950.00000 y -1390.000000 ]
point [ x -40950.00000 y -1315.000000 ]
point [ x -40950.00000 y -1315.000000 ]
point [ x -40950.00000 y -1295.001000 ]
point [ x -40950.00000 y -1280.000000 ]
]
]
]
edge [
source 143
target 848
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21175.00000 y -1420.000000 ]
point [ x 21175.00000 y -1404.999000 ]
point [ x 21175.00000 y -1385.000000 ]
point [ x 21175.00000 y -1385.000000 ]
point [ x 21175.00000 y -1385.000000 ]
point [ x 21175.00000 y -1385.000000 ]
point [ x 21175.00000 y -1365.001000 ]
point [ x 21175.00000 y -1350.000000 ]
]
]
]
edge [
source 362
target 849
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39375.00000 y -1350.000000 ]
point [ x -39375.00000 y -1334.999000 ]
point [ x -39375.00000 y -1315.000000 ]
point [ x -39375.00000 y -1315.000000 ]
point [ x -39375.00000 y -1315.000000 ]
point [ x -39375.00000 y -1315.000000 ]
point [ x -39375.00000 y -1295.001000 ]
point [ x -39375.00000 y -1280.000000 ]
]
]
]
edge [
source 104
target 850
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 350.0000000 y -1560.000000 ]
point [ x 355.0000000 y -1544.999000 ]
point [ x 355.0000000 y -1525.000000 ]
point [ x 525.0000000 y -1525.000000 ]
point [ x 525.0000000 y -1315.000000 ]
point [ x 525.0000000 y -1315.000000 ]
point [ x 525.0000000 y -1295.001000 ]
point [ x 525.0000000 y -1280.000000 ]
]
]
]
edge [
source 767
target 851
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39025.00000 y -1350.000000 ]
point [ x -39025.00000 y -1334.999000 ]
point [ x -39025.00000 y -1315.000000 ]
point [ x -39025.00000 y -1315.000000 ]
point [ x -39025.00000 y -1315.000000 ]
point [ x -39025.00000 y -1315.000000 ]
point [ x -39025.00000 y -1295.001000 ]
point [ x -39025.00000 y -1280.000000 ]
]
]
]
edge [
source 634
target 852
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4375.000000 y -1350.000000 ]
point [ x 4375.000000 y -1334.999000 ]
point [ x 4375.000000 y -1315.000000 ]
point [ x 4375.000000 y -1315.000000 ]
point [ x 4375.000000 y -1315.000000 ]
point [ x 4375.000000 y -1315.000000 ]
point [ x 4375.000000 y -1295.001000 ]
point [ x 4375.000000 y -1280.000000 ]
]
]
]
edge [
source 349
target 853
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4725.000000 y -1420.000000 ]
point [ x -4725.000000 y -1404.999000 ]
point [ x -4725.000000 y -1385.000000 ]
point [ x -4725.000000 y -1385.000000 ]
point [ x -4725.000000 y -1385.000000 ]
point [ x -4725.000000 y -1385.000000 ]
point [ x -4725.000000 y -1365.001000 ]
point [ x -4725.000000 y -1350.000000 ]
]
]
]
edge [
source 853
target 854
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -4725.000000 y -1350.000000 ]
point [ x -4725.000000 y -1334.999000 ]
point [ x -4725.000000 y -1315.000000 ]
point [ x -4725.000000 y -1315.000000 ]
point [ x -4725.000000 y -1315.000000 ]
point [ x -4725.000000 y -1315.000000 ]
point [ x -4725.000000 y -1295.001000 ]
point [ x -4725.000000 y -1280.000000 ]
]
]
]
edge [
source 581
target 855
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1350.000000 ]
point [ x -12775.00000 y -1334.999000 ]
point [ x -12775.00000 y -1315.000000 ]
point [ x -12775.00000 y -1315.000000 ]
point [ x -12775.00000 y -1315.000000 ]
point [ x -12775.00000 y -1315.000000 ]
point [ x -12775.00000 y -1295.001000 ]
point [ x -12775.00000 y -1280.000000 ]
]
]
]
edge [
source 591
target 856
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 11375.00000 y -1350.000000 ]
point [ x 11375.00000 y -1334.999000 ]
point [ x 11375.00000 y -1315.000000 ]
point [ x 11375.00000 y -1315.000000 ]
point [ x 11375.00000 y -1315.000000 ]
point [ x 11375.00000 y -1315.000000 ]
point [ x 11375.00000 y -1295.001000 ]
point [ x 11375.00000 y -1280.000000 ]
]
]
]
edge [
source 373
target 857
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -15575.00000 y -1350.000000 ]
point [ x -15575.00000 y -1334.999000 ]
point [ x -15575.00000 y -1315.000000 ]
point [ x -15575.00000 y -1315.000000 ]
point [ x -15575.00000 y -1315.000000 ]
point [ x -15575.00000 y -1315.000000 ]
point [ x -15575.00000 y -1295.001000 ]
point [ x -15575.00000 y -1280.000000 ]
]
]
]
edge [
source 650
target 858
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50400.00000 y -1350.000000 ]
point [ x -50400.00000 y -1334.999000 ]
point [ x -50400.00000 y -1315.000000 ]
point [ x -50400.00000 y -1315.000000 ]
point [ x -50400.00000 y -1315.000000 ]
point [ x -50400.00000 y -1315.000000 ]
point [ x -50400.00000 y -1295.001000 ]
point [ x -50400.00000 y -1280.000000 ]
]
]
]
edge [
source 419
target 859
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34825.00000 y -1350.000000 ]
point [ x -34830.00000 y -1334.999000 ]
point [ x -34830.00000 y -1315.000000 ]
point [ x -35000.00000 y -1315.000000 ]
point [ x -35000.00000 y -1315.000000 ]
point [ x -35000.00000 y -1315.000000 ]
point [ x -35000.00000 y -1295.001000 ]
point [ x -35000.00000 y -1280.000000 ]
]
]
]
edge [
source 730
target 860
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21525.00000 y -1420.000000 ]
point [ x -21525.00000 y -1404.999000 ]
point [ x -21525.00000 y -1385.000000 ]
point [ x -21525.00000 y -1385.000000 ]
point [ x -21525.00000 y -1315.000000 ]
point [ x -21525.00000 y -1315.000000 ]
point [ x -21525.00000 y -1295.001000 ]
point [ x -21525.00000 y -1280.000000 ]
]
]
]
edge [
source 500
target 861
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33075.00000 y -1350.000000 ]
point [ x -33075.00000 y -1334.999000 ]
point [ x -33075.00000 y -1315.000000 ]
point [ x -33075.00000 y -1315.000000 ]
point [ x -33075.00000 y -1315.000000 ]
point [ x -33075.00000 y -1315.000000 ]
point [ x -33075.00000 y -1295.001000 ]
point [ x -33075.00000 y -1280.000000 ]
]
]
]
edge [
source 542
target 862
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18375.00000 y -1490.000000 ]
point [ x 18380.00000 y -1474.999000 ]
point [ x 18380.00000 y -1455.000000 ]
point [ x 18550.00000 y -1455.000000 ]
point [ x 18550.00000 y -1315.000000 ]
point [ x 18550.00000 y -1315.000000 ]
point [ x 18550.00000 y -1295.001000 ]
point [ x 18550.00000 y -1280.000000 ]
]
]
]
edge [
source 589
target 863
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23100.00000 y -1350.000000 ]
point [ x 23100.00000 y -1334.999000 ]
point [ x 23100.00000 y -1315.000000 ]
point [ x 23100.00000 y -1315.000000 ]
point [ x 23100.00000 y -1315.000000 ]
point [ x 23100.00000 y -1315.000000 ]
point [ x 23100.00000 y -1295.001000 ]
point [ x 23100.00000 y -1280.000000 ]
]
]
]
edge [
source 424
target 864
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11550.00000 y -1350.000000 ]
point [ x -11550.00000 y -1334.999000 ]
point [ x -11550.00000 y -1315.000000 ]
point [ x -11550.00000 y -1315.000000 ]
point [ x -11550.00000 y -1315.000000 ]
point [ x -11550.00000 y -1315.000000 ]
point [ x -11550.00000 y -1295.001000 ]
point [ x -11550.00000 y -1280.000000 ]
]
]
]
edge [
source 574
target 865
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50225.00000 y -1420.000000 ]
point [ x -50225.00000 y -1404.999000 ]
point [ x -50225.00000 y -1385.000000 ]
point [ x -50225.00000 y -1385.000000 ]
point [ x -50225.00000 y -1385.000000 ]
point [ x -50225.00000 y -1385.000000 ]
point [ x -50225.00000 y -1365.001000 ]
point [ x -50225.00000 y -1350.000000 ]
]
]
]
edge [
source 288
target 866
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -32375.00000 y -1420.000000 ]
point [ x -32375.00000 y -1404.999000 ]
point [ x -32375.00000 y -1385.000000 ]
point [ x -32375.00000 y -1385.000000 ]
point [ x -32375.00000 y -1315.000000 ]
point [ x -32375.00000 y -1315.000000 ]
point [ x -32375.00000 y -1295.001000 ]
point [ x -32375.00000 y -1280.000000 ]
]
]
]
edge [
source 450
target 867
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10675.00000 y -1350.000000 ]
point [ x 10675.00000 y -1334.999000 ]
point [ x 10675.00000 y -1315.000000 ]
point [ x 10675.00000 y -1315.000000 ]
point [ x 10675.00000 y -1315.000000 ]
point [ x 10675.00000 y -1315.000000 ]
point [ x 10675.00000 y -1295.001000 ]
point [ x 10675.00000 y -1280.000000 ]
]
]
]
edge [
source 669
target 868
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12425.00000 y -1350.000000 ]
point [ x -12425.00000 y -1334.999000 ]
point [ x -12425.00000 y -1315.000000 ]
point [ x -12425.00000 y -1315.000000 ]
point [ x -12425.00000 y -1315.000000 ]
point [ x -12425.00000 y -1315.000000 ]
point [ x -12425.00000 y -1295.001000 ]
point [ x -12425.00000 y -1280.000000 ]
]
]
]
edge [
source 463
target 869
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25375.00000 y -1350.000000 ]
point [ x 25375.00000 y -1334.999000 ]
point [ x 25375.00000 y -1315.000000 ]
point [ x 25375.00000 y -1315.000000 ]
point [ x 25375.00000 y -1315.000000 ]
point [ x 25375.00000 y -1315.000000 ]
point [ x 25375.00000 y -1295.001000 ]
point [ x 25375.00000 y -1280.000000 ]
]
]
]
edge [
source 309
target 870
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8400.000000 y -1350.000000 ]
point [ x 8400.000000 y -1334.999000 ]
point [ x 8400.000000 y -1315.000000 ]
point [ x 8400.000000 y -1315.000000 ]
point [ x 8400.000000 y -1315.000000 ]
point [ x 8400.000000 y -1315.000000 ]
point [ x 8400.000000 y -1295.001000 ]
point [ x 8400.000000 y -1280.000000 ]
]
]
]
edge [
source 36
target 871
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1840.000000 ]
point [ x 23815.00000 y -1824.999000 ]
point [ x 23815.00000 y -1805.000000 ]
point [ x 26775.00000 y -1805.000000 ]
point [ x 26775.00000 y -1315.000000 ]
point [ x 26775.00000 y -1315.000000 ]
point [ x 26775.00000 y -1295.001000 ]
point [ x 26775.00000 y -1280.000000 ]
]
]
]
edge [
source 732
target 872
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55300.00000 y -1350.000000 ]
point [ x -55300.00000 y -1334.999000 ]
point [ x -55300.00000 y -1315.000000 ]
point [ x -55300.00000 y -1315.000000 ]
point [ x -55300.00000 y -1315.000000 ]
point [ x -55300.00000 y -1315.000000 ]
point [ x -55300.00000 y -1295.001000 ]
point [ x -55300.00000 y -1280.000000 ]
]
]
]
edge [
source 727
target 873
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21350.00000 y -1350.000000 ]
point [ x 21350.00000 y -1334.999000 ]
point [ x 21350.00000 y -1315.000000 ]
point [ x 21350.00000 y -1315.000000 ]
point [ x 21350.00000 y -1315.000000 ]
point [ x 21350.00000 y -1315.000000 ]
point [ x 21350.00000 y -1295.001000 ]
point [ x 21350.00000 y -1280.000000 ]
]
]
]
edge [
source 498
target 874
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1400.000000 y -1350.000000 ]
point [ x 1400.000000 y -1334.999000 ]
point [ x 1400.000000 y -1315.000000 ]
point [ x 1400.000000 y -1315.000000 ]
point [ x 1400.000000 y -1315.000000 ]
point [ x 1400.000000 y -1315.000000 ]
point [ x 1400.000000 y -1295.001000 ]
point [ x 1400.000000 y -1280.000000 ]
]
]
]
edge [
source 161
target 875
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 13475.00000 y -1350.000000 ]
point [ x 13475.00000 y -1334.999000 ]
point [ x 13475.00000 y -1315.000000 ]
point [ x 13475.00000 y -1315.000000 ]
point [ x 13475.00000 y -1315.000000 ]
point [ x 13475.00000 y -1315.000000 ]
point [ x 13475.00000 y -1295.001000 ]
point [ x 13475.00000 y -1280.000000 ]
]
]
]
edge [
source 227
target 876
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28350.00000 y -1350.000000 ]
point [ x -28350.00000 y -1334.999000 ]
point [ x -28350.00000 y -1315.000000 ]
point [ x -28350.00000 y -1315.000000 ]
point [ x -28350.00000 y -1315.000000 ]
point [ x -28350.00000 y -1315.000000 ]
point [ x -28350.00000 y -1295.001000 ]
point [ x -28350.00000 y -1280.000000 ]
]
]
]
edge [
source 585
target 877
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19600.00000 y -1420.000000 ]
point [ x -19600.00000 y -1404.999000 ]
point [ x -19600.00000 y -1385.000000 ]
point [ x -19600.00000 y -1385.000000 ]
point [ x -19600.00000 y -1385.000000 ]
point [ x -19600.00000 y -1385.000000 ]
point [ x -19600.00000 y -1365.001000 ]
point [ x -19600.00000 y -1350.000000 ]
]
]
]
edge [
source 816
target 878
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46200.00000 y -1350.000000 ]
point [ x -46205.00000 y -1334.999000 ]
point [ x -46205.00000 y -1315.000000 ]
point [ x -46375.00000 y -1315.000000 ]
point [ x -46375.00000 y -1315.000000 ]
point [ x -46375.00000 y -1315.000000 ]
point [ x -46375.00000 y -1295.001000 ]
point [ x -46375.00000 y -1280.000000 ]
]
]
]
edge [
source 190
target 879
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -44275.00000 y -1350.000000 ]
point [ x -44275.00000 y -1334.999000 ]
point [ x -44275.00000 y -1315.000000 ]
point [ x -44275.00000 y -1315.000000 ]
point [ x -44275.00000 y -1315.000000 ]
point [ x -44275.00000 y -1315.000000 ]
point [ x -44275.00000 y -1295.001000 ]
point [ x -44275.00000 y -1280.000000 ]
]
]
]
edge [
source 60
target 880
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 22225.00000 y -1350.000000 ]
point [ x 22225.00000 y -1334.999000 ]
point [ x 22225.00000 y -1315.000000 ]
point [ x 22225.00000 y -1315.000000 ]
point [ x 22225.00000 y -1315.000000 ]
point [ x 22225.00000 y -1315.000000 ]
point [ x 22225.00000 y -1295.001000 ]
point [ x 22225.00000 y -1280.000000 ]
]
]
]
edge [
source 644
target 881
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 1750.000000 y -1350.000000 ]
point [ x 1750.000000 y -1334.999000 ]
point [ x 1750.000000 y -1315.000000 ]
point [ x 1750.000000 y -1315.000000 ]
point [ x 1750.000000 y -1315.000000 ]
point [ x 1750.000000 y -1315.000000 ]
point [ x 1750.000000 y -1295.001000 ]
point [ x 1750.000000 y -1280.000000 ]
]
]
]
edge [
source 250
target 882
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1490.000000 ]
point [ x -23445.00000 y -1474.999000 ]
point [ x -23445.00000 y -1455.000000 ]
point [ x -23275.00000 y -1455.000000 ]
point [ x -23275.00000 y -1315.000000 ]
point [ x -23275.00000 y -1315.000000 ]
point [ x -23275.00000 y -1295.001000 ]
point [ x -23275.00000 y -1280.000000 ]
]
]
]
edge [
source 475
target 883
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24325.00000 y -1350.000000 ]
point [ x 24325.00000 y -1334.999000 ]
point [ x 24325.00000 y -1315.000000 ]
point [ x 24325.00000 y -1315.000000 ]
point [ x 24325.00000 y -1315.000000 ]
point [ x 24325.00000 y -1315.000000 ]
point [ x 24325.00000 y -1295.001000 ]
point [ x 24325.00000 y -1280.000000 ]
]
]
]
edge [
source 340
target 884
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2975.000000 y -1350.000000 ]
point [ x -2975.000000 y -1334.999000 ]
point [ x -2975.000000 y -1315.000000 ]
point [ x -2975.000000 y -1315.000000 ]
point [ x -2975.000000 y -1315.000000 ]
point [ x -2975.000000 y -1315.000000 ]
point [ x -2975.000000 y -1295.001000 ]
point [ x -2975.000000 y -1280.000000 ]
]
]
]
edge [
source 728
target 885
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16800.00000 y -1350.000000 ]
point [ x -16800.00000 y -1334.999000 ]
point [ x -16800.00000 y -1315.000000 ]
point [ x -16800.00000 y -1315.000000 ]
point [ x -16800.00000 y -1315.000000 ]
point [ x -16800.00000 y -1315.000000 ]
point [ x -16800.00000 y -1295.001000 ]
point [ x -16800.00000 y -1280.000000 ]
]
]
]
edge [
source 672
target 886
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33600.00000 y -1420.000000 ]
point [ x -33600.00000 y -1404.999000 ]
point [ x -33600.00000 y -1385.000000 ]
point [ x -33600.00000 y -1385.000000 ]
point [ x -33600.00000 y -1385.000000 ]
point [ x -33600.00000 y -1385.000000 ]
point [ x -33600.00000 y -1365.001000 ]
point [ x -33600.00000 y -1350.000000 ]
]
]
]
edge [
source 433
target 887
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13650.00000 y -1350.000000 ]
point [ x -13650.00000 y -1334.999000 ]
point [ x -13650.00000 y -1315.000000 ]
point [ x -13650.00000 y -1315.000000 ]
point [ x -13650.00000 y -1315.000000 ]
point [ x -13650.00000 y -1315.000000 ]
point [ x -13650.00000 y -1295.001000 ]
point [ x -13650.00000 y -1280.000000 ]
]
]
]
edge [
source 799
target 888
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16450.00000 y -1350.000000 ]
point [ x 16445.00000 y -1334.999000 ]
point [ x 16445.00000 y -1315.000000 ]
point [ x 16275.00000 y -1315.000000 ]
point [ x 16275.00000 y -1315.000000 ]
point [ x 16275.00000 y -1315.000000 ]
point [ x 16275.00000 y -1295.001000 ]
point [ x 16275.00000 y -1280.000000 ]
]
]
]
edge [
source 419
target 889
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -34825.00000 y -1350.000000 ]
point [ x -34825.00000 y -1334.999000 ]
point [ x -34825.00000 y -1315.000000 ]
point [ x -34825.00000 y -1315.000000 ]
point [ x -34825.00000 y -1315.000000 ]
point [ x -34825.00000 y -1315.000000 ]
point [ x -34825.00000 y -1295.001000 ]
point [ x -34825.00000 y -1280.000000 ]
]
]
]
edge [
source 34
target 890
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -18375.00000 y -1845.000000 ]
point [ x -18370.00000 y -1829.999000 ]
point [ x -18370.00000 y -1810.000000 ]
point [ x -18200.00000 y -1810.000000 ]
point [ x -18200.00000 y -1315.000000 ]
point [ x -18200.00000 y -1315.000000 ]
point [ x -18200.00000 y -1295.001000 ]
point [ x -18200.00000 y -1280.000000 ]
]
]
]
edge [
source 68
target 891
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 2975.000000 y -1560.000000 ]
point [ x 2985.000000 y -1544.999000 ]
point [ x 2985.000000 y -1525.000000 ]
point [ x 3325.000000 y -1525.000000 ]
point [ x 3325.000000 y -1315.000000 ]
point [ x 3325.000000 y -1315.000000 ]
point [ x 3325.000000 y -1295.001000 ]
point [ x 3325.000000 y -1280.000000 ]
]
]
]
edge [
source 393
target 892
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -1350.000000 ]
point [ x -7180.000000 y -1334.999000 ]
point [ x -7180.000000 y -1315.000000 ]
point [ x -7350.000000 y -1315.000000 ]
point [ x -7350.000000 y -1315.000000 ]
point [ x -7350.000000 y -1315.000000 ]
point [ x -7350.000000 y -1295.001000 ]
point [ x -7350.000000 y -1280.000000 ]
]
]
]
edge [
source 333
target 893
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6475.000000 y -1420.000000 ]
point [ x 6475.000000 y -1404.999000 ]
point [ x 6475.000000 y -1385.000000 ]
point [ x 6475.000000 y -1385.000000 ]
point [ x 6475.000000 y -1385.000000 ]
point [ x 6475.000000 y -1385.000000 ]
point [ x 6475.000000 y -1365.001000 ]
point [ x 6475.000000 y -1350.000000 ]
]
]
]
edge [
source 495
target 894
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15750.00000 y -1495.000000 ]
point [ x 15750.00000 y -1479.999000 ]
point [ x 15750.00000 y -1460.000000 ]
point [ x 15750.00000 y -1460.000000 ]
point [ x 15750.00000 y -1315.000000 ]
point [ x 15750.00000 y -1315.000000 ]
point [ x 15750.00000 y -1295.001000 ]
point [ x 15750.00000 y -1280.000000 ]
]
]
]
edge [
source 531
target 895
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -45850.00000 y -1350.000000 ]
point [ x -45850.00000 y -1334.999000 ]
point [ x -45850.00000 y -1315.000000 ]
point [ x -45850.00000 y -1315.000000 ]
point [ x -45850.00000 y -1315.000000 ]
point [ x -45850.00000 y -1315.000000 ]
point [ x -45850.00000 y -1295.001000 ]
point [ x -45850.00000 y -1280.000000 ]
]
]
]
edge [
source 592
target 896
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23275.00000 y -1350.000000 ]
point [ x 23275.00000 y -1334.999000 ]
point [ x 23275.00000 y -1315.000000 ]
point [ x 23275.00000 y -1315.000000 ]
point [ x 23275.00000 y -1315.000000 ]
point [ x 23275.00000 y -1315.000000 ]
point [ x 23275.00000 y -1295.001000 ]
point [ x 23275.00000 y -1280.000000 ]
]
]
]
edge [
source 572
target 897
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19950.00000 y -1350.000000 ]
point [ x 19950.00000 y -1334.999000 ]
point [ x 19950.00000 y -1315.000000 ]
point [ x 19950.00000 y -1315.000000 ]
point [ x 19950.00000 y -1315.000000 ]
point [ x 19950.00000 y -1315.000000 ]
point [ x 19950.00000 y -1295.001000 ]
point [ x 19950.00000 y -1280.000000 ]
]
]
]
edge [
source 356
target 898
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41125.00000 y -1425.000000 ]
point [ x -41130.00000 y -1409.999000 ]
point [ x -41130.00000 y -1385.000000 ]
point [ x -41300.00000 y -1385.000000 ]
point [ x -41300.00000 y -1385.000000 ]
point [ x -41300.00000 y -1385.000000 ]
point [ x -41300.00000 y -1365.001000 ]
point [ x -41300.00000 y -1350.000000 ]
]
]
]
edge [
source 559
target 899
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42875.00000 y -1350.000000 ]
point [ x -42875.00000 y -1334.999000 ]
point [ x -42875.00000 y -1315.000000 ]
point [ x -42875.00000 y -1315.000000 ]
point [ x -42875.00000 y -1315.000000 ]
point [ x -42875.00000 y -1315.000000 ]
point [ x -42875.00000 y -1295.001000 ]
point [ x -42875.00000 y -1280.000000 ]
]
]
]
edge [
source 629
target 900
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -52325.00000 y -1350.000000 ]
point [ x -52325.00000 y -1334.999000 ]
point [ x -52325.00000 y -1315.000000 ]
point [ x -52325.00000 y -1315.000000 ]
point [ x -52325.00000 y -1315.000000 ]
point [ x -52325.00000 y -1315.000000 ]
point [ x -52325.00000 y -1295.001000 ]
point [ x -52325.00000 y -1280.000000 ]
]
]
]
edge [
source 842
target 901
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20650.00000 y -1350.000000 ]
point [ x -20650.00000 y -1334.999000 ]
point [ x -20650.00000 y -1315.000000 ]
point [ x -20650.00000 y -1315.000000 ]
point [ x -20650.00000 y -1315.000000 ]
point [ x -20650.00000 y -1315.000000 ]
point [ x -20650.00000 y -1295.001000 ]
point [ x -20650.00000 y -1280.000000 ]
]
]
]
edge [
source 640
target 902
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -39200.00000 y -1350.000000 ]
point [ x -39200.00000 y -1334.999000 ]
point [ x -39200.00000 y -1315.000000 ]
point [ x -39200.00000 y -1315.000000 ]
point [ x -39200.00000 y -1315.000000 ]
point [ x -39200.00000 y -1315.000000 ]
point [ x -39200.00000 y -1295.001000 ]
point [ x -39200.00000 y -1280.000000 ]
]
]
]
edge [
source 200
target 903
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41825.00000 y -1495.000000 ]
point [ x -41820.00000 y -1479.999000 ]
point [ x -41820.00000 y -1460.000000 ]
point [ x -41650.00000 y -1460.000000 ]
point [ x -41650.00000 y -1315.000000 ]
point [ x -41650.00000 y -1315.000000 ]
point [ x -41650.00000 y -1295.001000 ]
point [ x -41650.00000 y -1280.000000 ]
]
]
]
edge [
source 554
target 904
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 4025.000000 y -1350.000000 ]
point [ x 4025.000000 y -1334.999000 ]
point [ x 4025.000000 y -1315.000000 ]
point [ x 4025.000000 y -1315.000000 ]
point [ x 4025.000000 y -1315.000000 ]
point [ x 4025.000000 y -1315.000000 ]
point [ x 4025.000000 y -1295.001000 ]
point [ x 4025.000000 y -1280.000000 ]
]
]
]
edge [
source 219
target 905
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28700.00000 y -1350.000000 ]
point [ x -28695.00000 y -1334.999000 ]
point [ x -28695.00000 y -1315.000000 ]
point [ x -28525.00000 y -1315.000000 ]
point [ x -28525.00000 y -1315.000000 ]
point [ x -28525.00000 y -1315.000000 ]
point [ x -28525.00000 y -1295.001000 ]
point [ x -28525.00000 y -1280.000000 ]
]
]
]
edge [
source 547
target 906
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -42350.00000 y -1350.000000 ]
point [ x -42350.00000 y -1334.999000 ]
point [ x -42350.00000 y -1315.000000 ]
point [ x -42350.00000 y -1315.000000 ]
point [ x -42350.00000 y -1315.000000 ]
point [ x -42350.00000 y -1315.000000 ]
point [ x -42350.00000 y -1295.001000 ]
point [ x -42350.00000 y -1280.000000 ]
]
]
]
edge [
source 715
target 907
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 27300.00000 y -1350.000000 ]
point [ x 27300.00000 y -1334.999000 ]
point [ x 27300.00000 y -1315.000000 ]
point [ x 27300.00000 y -1315.000000 ]
point [ x 27300.00000 y -1315.000000 ]
point [ x 27300.00000 y -1315.000000 ]
point [ x 27300.00000 y -1295.001000 ]
point [ x 27300.00000 y -1280.000000 ]
]
]
]
edge [
source 28
target 908
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -43575.00000 y -1630.000000 ]
point [ x -43570.00000 y -1614.999000 ]
point [ x -43570.00000 y -1595.000000 ]
point [ x -43400.00000 y -1595.000000 ]
point [ x -43400.00000 y -1315.000000 ]
point [ x -43400.00000 y -1315.000000 ]
point [ x -43400.00000 y -1295.001000 ]
point [ x -43400.00000 y -1280.000000 ]
]
]
]
edge [
source 877
target 909
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19600.00000 y -1350.000000 ]
point [ x -19600.00000 y -1334.999000 ]
point [ x -19600.00000 y -1315.000000 ]
point [ x -19600.00000 y -1315.000000 ]
point [ x -19600.00000 y -1315.000000 ]
point [ x -19600.00000 y -1315.000000 ]
point [ x -19600.00000 y -1295.001000 ]
point [ x -19600.00000 y -1280.000000 ]
]
]
]
edge [
source 221
target 910
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29575.00000 y -1420.000000 ]
point [ x -29570.00000 y -1404.999000 ]
point [ x -29570.00000 y -1385.000000 ]
point [ x -29400.00000 y -1385.000000 ]
point [ x -29400.00000 y -1315.000000 ]
point [ x -29400.00000 y -1315.000000 ]
point [ x -29400.00000 y -1295.001000 ]
point [ x -29400.00000 y -1280.000000 ]
]
]
]
edge [
source 129
target 911
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -16275.00000 y -1630.000000 ]
point [ x -16265.00000 y -1614.999000 ]
point [ x -16265.00000 y -1595.000000 ]
point [ x -15925.00000 y -1595.000000 ]
point [ x -15925.00000 y -1315.000000 ]
point [ x -15925.00000 y -1315.000000 ]
point [ x -15925.00000 y -1295.001000 ]
point [ x -15925.00000 y -1280.000000 ]
]
]
]
edge [
source 633
target 912
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1350.000000 ]
point [ x -23450.00000 y -1334.999000 ]
point [ x -23450.00000 y -1315.000000 ]
point [ x -23450.00000 y -1315.000000 ]
point [ x -23450.00000 y -1315.000000 ]
point [ x -23450.00000 y -1315.000000 ]
point [ x -23450.00000 y -1295.001000 ]
point [ x -23450.00000 y -1280.000000 ]
]
]
]
edge [
source 581
target 913
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -12775.00000 y -1350.000000 ]
point [ x -12770.00000 y -1334.999000 ]
point [ x -12770.00000 y -1315.000000 ]
point [ x -12600.00000 y -1315.000000 ]
point [ x -12600.00000 y -1315.000000 ]
point [ x -12600.00000 y -1315.000000 ]
point [ x -12600.00000 y -1295.001000 ]
point [ x -12600.00000 y -1280.000000 ]
]
]
]
edge [
source 717
target 914
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18025.00000 y -1350.000000 ]
point [ x 18025.00000 y -1334.999000 ]
point [ x 18025.00000 y -1315.000000 ]
point [ x 18025.00000 y -1315.000000 ]
point [ x 18025.00000 y -1315.000000 ]
point [ x 18025.00000 y -1315.000000 ]
point [ x 18025.00000 y -1295.001000 ]
point [ x 18025.00000 y -1280.000000 ]
]
]
]
edge [
source 756
target 915
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54950.00000 y -1420.000000 ]
point [ x -54950.00000 y -1404.999000 ]
point [ x -54950.00000 y -1385.000000 ]
point [ x -54950.00000 y -1385.000000 ]
point [ x -54950.00000 y -1385.000000 ]
point [ x -54950.00000 y -1385.000000 ]
point [ x -54950.00000 y -1365.001000 ]
point [ x -54950.00000 y -1350.000000 ]
]
]
]
edge [
source 181
target 916
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13825.00000 y -1350.000000 ]
point [ x -13825.00000 y -1334.999000 ]
point [ x -13825.00000 y -1315.000000 ]
point [ x -13825.00000 y -1315.000000 ]
point [ x -13825.00000 y -1315.000000 ]
point [ x -13825.00000 y -1315.000000 ]
point [ x -13825.00000 y -1295.001000 ]
point [ x -13825.00000 y -1280.000000 ]
]
]
]
edge [
source 677
target 917
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5950.000000 y -1350.000000 ]
point [ x 5950.000000 y -1334.999000 ]
point [ x 5950.000000 y -1315.000000 ]
point [ x 5950.000000 y -1315.000000 ]
point [ x 5950.000000 y -1315.000000 ]
point [ x 5950.000000 y -1315.000000 ]
point [ x 5950.000000 y -1295.001000 ]
point [ x 5950.000000 y -1280.000000 ]
]
]
]
edge [
source 658
target 918
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6650.000000 y -1350.000000 ]
point [ x -6650.000000 y -1334.999000 ]
point [ x -6650.000000 y -1315.000000 ]
point [ x -6650.000000 y -1315.000000 ]
point [ x -6650.000000 y -1315.000000 ]
point [ x -6650.000000 y -1315.000000 ]
point [ x -6650.000000 y -1295.001000 ]
point [ x -6650.000000 y -1280.000000 ]
]
]
]
edge [
source 187
target 919
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 10850.00000 y -1700.000000 ]
point [ x 10850.00000 y -1684.999000 ]
point [ x 10850.00000 y -1665.000000 ]
point [ x 10850.00000 y -1665.000000 ]
point [ x 10850.00000 y -1315.000000 ]
point [ x 10850.00000 y -1315.000000 ]
point [ x 10850.00000 y -1295.001000 ]
point [ x 10850.00000 y -1280.000000 ]
]
]
]
edge [
source 494
target 920
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17325.00000 y -1350.000000 ]
point [ x -17325.00000 y -1334.999000 ]
point [ x -17325.00000 y -1315.000000 ]
point [ x -17325.00000 y -1315.000000 ]
point [ x -17325.00000 y -1315.000000 ]
point [ x -17325.00000 y -1315.000000 ]
point [ x -17325.00000 y -1295.001000 ]
point [ x -17325.00000 y -1280.000000 ]
]
]
]
edge [
source 165
target 921
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53900.00000 y -1355.000000 ]
point [ x -53895.00000 y -1339.999000 ]
point [ x -53895.00000 y -1320.000000 ]
point [ x -53725.00000 y -1320.000000 ]
point [ x -53725.00000 y -1315.000000 ]
point [ x -53725.00000 y -1315.000000 ]
point [ x -53725.00000 y -1295.001000 ]
point [ x -53725.00000 y -1280.000000 ]
]
]
]
edge [
source 742
target 922
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23625.00000 y -1350.000000 ]
point [ x 23620.00000 y -1334.999000 ]
point [ x 23620.00000 y -1315.000000 ]
point [ x 23450.00000 y -1315.000000 ]
point [ x 23450.00000 y -1315.000000 ]
point [ x 23450.00000 y -1315.000000 ]
point [ x 23450.00000 y -1295.001000 ]
point [ x 23450.00000 y -1280.000000 ]
]
]
]
edge [
source 14
target 923
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37800.00000 y -1420.000000 ]
point [ x -37800.00000 y -1404.999000 ]
point [ x -37800.00000 y -1385.000000 ]
point [ x -37800.00000 y -1385.000000 ]
point [ x -37800.00000 y -1385.000000 ]
point [ x -37800.00000 y -1385.000000 ]
point [ x -37800.00000 y -1365.001000 ]
point [ x -37800.00000 y -1350.000000 ]
]
]
]
edge [
source 236
target 924
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10850.00000 y -1560.000000 ]
point [ x -10850.00000 y -1544.999000 ]
point [ x -10850.00000 y -1525.000000 ]
point [ x -10850.00000 y -1525.000000 ]
point [ x -10850.00000 y -1315.000000 ]
point [ x -10850.00000 y -1315.000000 ]
point [ x -10850.00000 y -1295.001000 ]
point [ x -10850.00000 y -1280.000000 ]
]
]
]
edge [
source 416
target 925
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -30800.00000 y -1350.000000 ]
point [ x -30800.00000 y -1334.999000 ]
point [ x -30800.00000 y -1315.000000 ]
point [ x -30800.00000 y -1315.000000 ]
point [ x -30800.00000 y -1315.000000 ]
point [ x -30800.00000 y -1315.000000 ]
point [ x -30800.00000 y -1295.001000 ]
point [ x -30800.00000 y -1280.000000 ]
]
]
]
edge [
source 358
target 926
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8225.000000 y -1350.000000 ]
point [ x 8225.000000 y -1334.999000 ]
point [ x 8225.000000 y -1315.000000 ]
point [ x 8225.000000 y -1315.000000 ]
point [ x 8225.000000 y -1315.000000 ]
point [ x 8225.000000 y -1315.000000 ]
point [ x 8225.000000 y -1295.001000 ]
point [ x 8225.000000 y -1280.000000 ]
]
]
]
edge [
source 769
target 927
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 24850.00000 y -1420.000000 ]
point [ x 24850.00000 y -1404.999000 ]
point [ x 24850.00000 y -1385.000000 ]
point [ x 24850.00000 y -1385.000000 ]
point [ x 24850.00000 y -1315.000000 ]
point [ x 24850.00000 y -1315.000000 ]
point [ x 24850.00000 y -1295.001000 ]
point [ x 24850.00000 y -1280.000000 ]
]
]
]
edge [
source 208
target 928
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -56175.00000 y -1420.000000 ]
point [ x -56175.00000 y -1404.999000 ]
point [ x -56175.00000 y -1385.000000 ]
point [ x -56175.00000 y -1385.000000 ]
point [ x -56175.00000 y -1315.000000 ]
point [ x -56175.00000 y -1315.000000 ]
point [ x -56175.00000 y -1295.001000 ]
point [ x -56175.00000 y -1280.000000 ]
]
]
]
edge [
source 107
target 929
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23800.00000 y -1500.000000 ]
point [ x 23810.00000 y -1484.999000 ]
point [ x 23810.00000 y -1465.000000 ]
point [ x 24150.00000 y -1465.000000 ]
point [ x 24150.00000 y -1315.000000 ]
point [ x 24150.00000 y -1315.000000 ]
point [ x 24150.00000 y -1295.001000 ]
point [ x 24150.00000 y -1280.000000 ]
]
]
]
edge [
source 779
target 930
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28000.00000 y -1420.000000 ]
point [ x -28005.00000 y -1404.999000 ]
point [ x -28005.00000 y -1385.000000 ]
point [ x -28175.00000 y -1385.000000 ]
point [ x -28175.00000 y -1385.000000 ]
point [ x -28175.00000 y -1385.000000 ]
point [ x -28175.00000 y -1365.001000 ]
point [ x -28175.00000 y -1350.000000 ]
]
]
]
edge [
source 930
target 931
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28175.00000 y -1350.000000 ]
point [ x -28175.00000 y -1334.999000 ]
point [ x -28175.00000 y -1315.000000 ]
point [ x -28175.00000 y -1315.000000 ]
point [ x -28175.00000 y -1315.000000 ]
point [ x -28175.00000 y -1315.000000 ]
point [ x -28175.00000 y -1295.001000 ]
point [ x -28175.00000 y -1280.000000 ]
]
]
]
edge [
source 632
target 932
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35700.00000 y -1420.000000 ]
point [ x -35705.00000 y -1404.999000 ]
point [ x -35705.00000 y -1385.000000 ]
point [ x -35875.00000 y -1385.000000 ]
point [ x -35875.00000 y -1385.000000 ]
point [ x -35875.00000 y -1385.000000 ]
point [ x -35875.00000 y -1365.001000 ]
point [ x -35875.00000 y -1350.000000 ]
]
]
]
edge [
source 779
target 933
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -28000.00000 y -1420.000000 ]
point [ x -28000.00000 y -1404.999000 ]
point [ x -28000.00000 y -1385.000000 ]
point [ x -28000.00000 y -1385.000000 ]
point [ x -28000.00000 y -1315.000000 ]
point [ x -28000.00000 y -1315.000000 ]
point [ x -28000.00000 y -1295.001000 ]
point [ x -28000.00000 y -1280.000000 ]
]
]
]
edge [
source 588
target 934
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36925.00000 y -1420.000000 ]
point [ x -36925.00000 y -1404.999000 ]
point [ x -36925.00000 y -1385.000000 ]
point [ x -36925.00000 y -1385.000000 ]
point [ x -36925.00000 y -1315.000000 ]
point [ x -36925.00000 y -1315.000000 ]
point [ x -36925.00000 y -1295.001000 ]
point [ x -36925.00000 y -1280.000000 ]
]
]
]
edge [
source 759
target 935
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -51975.00000 y -1350.000000 ]
point [ x -51975.00000 y -1334.999000 ]
point [ x -51975.00000 y -1315.000000 ]
point [ x -51975.00000 y -1315.000000 ]
point [ x -51975.00000 y -1315.000000 ]
point [ x -51975.00000 y -1315.000000 ]
point [ x -51975.00000 y -1295.001000 ]
point [ x -51975.00000 y -1280.000000 ]
]
]
]
edge [
source 202
target 936
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 8575.000000 y -1420.000000 ]
point [ x 8580.000000 y -1404.999000 ]
point [ x 8580.000000 y -1385.000000 ]
point [ x 8750.000000 y -1385.000000 ]
point [ x 8750.000000 y -1315.000000 ]
point [ x 8750.000000 y -1315.000000 ]
point [ x 8750.000000 y -1295.001000 ]
point [ x 8750.000000 y -1280.000000 ]
]
]
]
edge [
source 915
target 937
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -54950.00000 y -1350.000000 ]
point [ x -54950.00000 y -1334.999000 ]
point [ x -54950.00000 y -1315.000000 ]
point [ x -54950.00000 y -1315.000000 ]
point [ x -54950.00000 y -1315.000000 ]
point [ x -54950.00000 y -1315.000000 ]
point [ x -54950.00000 y -1295.001000 ]
point [ x -54950.00000 y -1280.000000 ]
]
]
]
edge [
source 848
target 938
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 21175.00000 y -1350.000000 ]
point [ x 21175.00000 y -1334.999000 ]
point [ x 21175.00000 y -1315.000000 ]
point [ x 21175.00000 y -1315.000000 ]
point [ x 21175.00000 y -1315.000000 ]
point [ x 21175.00000 y -1315.000000 ]
point [ x 21175.00000 y -1295.001000 ]
point [ x 21175.00000 y -1280.000000 ]
]
]
]
edge [
source 508
target 939
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 14350.00000 y -1350.000000 ]
point [ x 14350.00000 y -1334.999000 ]
point [ x 14350.00000 y -1315.000000 ]
point [ x 14350.00000 y -1315.000000 ]
point [ x 14350.00000 y -1315.000000 ]
point [ x 14350.00000 y -1315.000000 ]
point [ x 14350.00000 y -1295.001000 ]
point [ x 14350.00000 y -1280.000000 ]
]
]
]
edge [
source 819
target 940
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -21700.00000 y -1350.000000 ]
point [ x -21700.00000 y -1334.999000 ]
point [ x -21700.00000 y -1315.000000 ]
point [ x -21700.00000 y -1315.000000 ]
point [ x -21700.00000 y -1315.000000 ]
point [ x -21700.00000 y -1315.000000 ]
point [ x -21700.00000 y -1295.001000 ]
point [ x -21700.00000 y -1280.000000 ]
]
]
]
edge [
source 524
target 941
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -36575.00000 y -1350.000000 ]
point [ x -36575.00000 y -1334.999000 ]
point [ x -36575.00000 y -1315.000000 ]
point [ x -36575.00000 y -1315.000000 ]
point [ x -36575.00000 y -1315.000000 ]
point [ x -36575.00000 y -1315.000000 ]
point [ x -36575.00000 y -1295.001000 ]
point [ x -36575.00000 y -1280.000000 ]
]
]
]
edge [
source 183
target 942
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20125.00000 y -1565.000000 ]
point [ x -20120.00000 y -1549.999000 ]
point [ x -20120.00000 y -1530.000000 ]
point [ x -19950.00000 y -1530.000000 ]
point [ x -19950.00000 y -1315.000000 ]
point [ x -19950.00000 y -1315.000000 ]
point [ x -19950.00000 y -1295.001000 ]
point [ x -19950.00000 y -1280.000000 ]
]
]
]
edge [
source 121
target 943
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -19425.00000 y -1705.000000 ]
point [ x -19420.00000 y -1689.999000 ]
point [ x -19420.00000 y -1670.000000 ]
point [ x -19250.00000 y -1670.000000 ]
point [ x -19250.00000 y -1315.000000 ]
point [ x -19250.00000 y -1315.000000 ]
point [ x -19250.00000 y -1295.001000 ]
point [ x -19250.00000 y -1280.000000 ]
]
]
]
edge [
source 426
target 944
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -8050.000000 y -1350.000000 ]
point [ x -8050.000000 y -1334.999000 ]
point [ x -8050.000000 y -1315.000000 ]
point [ x -8050.000000 y -1315.000000 ]
point [ x -8050.000000 y -1315.000000 ]
point [ x -8050.000000 y -1315.000000 ]
point [ x -8050.000000 y -1295.001000 ]
point [ x -8050.000000 y -1280.000000 ]
]
]
]
edge [
source 932
target 945
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -35875.00000 y -1350.000000 ]
point [ x -35875.00000 y -1334.999000 ]
point [ x -35875.00000 y -1315.000000 ]
point [ x -35875.00000 y -1315.000000 ]
point [ x -35875.00000 y -1315.000000 ]
point [ x -35875.00000 y -1315.000000 ]
point [ x -35875.00000 y -1295.001000 ]
point [ x -35875.00000 y -1280.000000 ]
]
]
]
edge [
source 483
target 946
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -1420.000000 ]
point [ x -3850.000000 y -1404.999000 ]
point [ x -3850.000000 y -1385.000000 ]
point [ x -3850.000000 y -1385.000000 ]
point [ x -3850.000000 y -1315.000000 ]
point [ x -3850.000000 y -1315.000000 ]
point [ x -3850.000000 y -1295.001000 ]
point [ x -3850.000000 y -1280.000000 ]
]
]
]
edge [
source 490
target 947
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -13300.00000 y -1420.000000 ]
point [ x -13300.00000 y -1404.999000 ]
point [ x -13300.00000 y -1385.000000 ]
point [ x -13300.00000 y -1385.000000 ]
point [ x -13300.00000 y -1315.000000 ]
point [ x -13300.00000 y -1315.000000 ]
point [ x -13300.00000 y -1295.001000 ]
point [ x -13300.00000 y -1280.000000 ]
]
]
]
edge [
source 425
target 948
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -2625.000000 y -1350.000000 ]
point [ x -2625.000000 y -1334.999000 ]
point [ x -2625.000000 y -1315.000000 ]
point [ x -2625.000000 y -1315.000000 ]
point [ x -2625.000000 y -1315.000000 ]
point [ x -2625.000000 y -1315.000000 ]
point [ x -2625.000000 y -1295.001000 ]
point [ x -2625.000000 y -1280.000000 ]
]
]
]
edge [
source 52
target 949
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 3500.000000 y -1630.000000 ]
point [ x 3500.000000 y -1614.999000 ]
point [ x 3500.000000 y -1595.000000 ]
point [ x 3500.000000 y -1595.000000 ]
point [ x 3500.000000 y -1315.000000 ]
point [ x 3500.000000 y -1315.000000 ]
point [ x 3500.000000 y -1295.001000 ]
point [ x 3500.000000 y -1280.000000 ]
]
]
]
edge [
source 354
target 950
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16975.00000 y -1350.000000 ]
point [ x 16975.00000 y -1334.999000 ]
point [ x 16975.00000 y -1315.000000 ]
point [ x 16975.00000 y -1315.000000 ]
point [ x 16975.00000 y -1315.000000 ]
point [ x 16975.00000 y -1315.000000 ]
point [ x 16975.00000 y -1295.001000 ]
point [ x 16975.00000 y -1280.000000 ]
]
]
]
edge [
source 886
target 951
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33600.00000 y -1350.000000 ]
point [ x -33600.00000 y -1334.999000 ]
point [ x -33600.00000 y -1315.000000 ]
point [ x -33600.00000 y -1315.000000 ]
point [ x -33600.00000 y -1315.000000 ]
point [ x -33600.00000 y -1315.000000 ]
point [ x -33600.00000 y -1295.001000 ]
point [ x -33600.00000 y -1280.000000 ]
]
]
]
edge [
source 580
target 952
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15050.00000 y -1350.000000 ]
point [ x 15050.00000 y -1334.999000 ]
point [ x 15050.00000 y -1315.000000 ]
point [ x 15050.00000 y -1315.000000 ]
point [ x 15050.00000 y -1315.000000 ]
point [ x 15050.00000 y -1315.000000 ]
point [ x 15050.00000 y -1295.001000 ]
point [ x 15050.00000 y -1280.000000 ]
]
]
]
edge [
source 804
target 953
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 25900.00000 y -1350.000000 ]
point [ x 25900.00000 y -1334.999000 ]
point [ x 25900.00000 y -1315.000000 ]
point [ x 25900.00000 y -1315.000000 ]
point [ x 25900.00000 y -1315.000000 ]
point [ x 25900.00000 y -1315.000000 ]
point [ x 25900.00000 y -1295.001000 ]
point [ x 25900.00000 y -1280.000000 ]
]
]
]
edge [
source 802
target 954
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -5075.000000 y -1350.000000 ]
point [ x -5075.000000 y -1334.999000 ]
point [ x -5075.000000 y -1315.000000 ]
point [ x -5075.000000 y -1315.000000 ]
point [ x -5075.000000 y -1315.000000 ]
point [ x -5075.000000 y -1315.000000 ]
point [ x -5075.000000 y -1295.001000 ]
point [ x -5075.000000 y -1280.000000 ]
]
]
]
edge [
source 39
target 955
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12250.00000 y -1495.000000 ]
point [ x 12260.00000 y -1479.999000 ]
point [ x 12260.00000 y -1460.000000 ]
point [ x 12600.00000 y -1460.000000 ]
point [ x 12600.00000 y -1315.000000 ]
point [ x 12600.00000 y -1315.000000 ]
point [ x 12600.00000 y -1295.001000 ]
point [ x 12600.00000 y -1280.000000 ]
]
]
]
edge [
source 893
target 956
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 6475.000000 y -1350.000000 ]
point [ x 6475.000000 y -1334.999000 ]
point [ x 6475.000000 y -1315.000000 ]
point [ x 6475.000000 y -1315.000000 ]
point [ x 6475.000000 y -1315.000000 ]
point [ x 6475.000000 y -1315.000000 ]
point [ x 6475.000000 y -1295.001000 ]
point [ x 6475.000000 y -1280.000000 ]
]
]
]
edge [
source 824
target 957
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -10150.00000 y -1350.000000 ]
point [ x -10150.00000 y -1334.999000 ]
point [ x -10150.00000 y -1315.000000 ]
point [ x -10150.00000 y -1315.000000 ]
point [ x -10150.00000 y -1315.000000 ]
point [ x -10150.00000 y -1315.000000 ]
point [ x -10150.00000 y -1295.001000 ]
point [ x -10150.00000 y -1280.000000 ]
]
]
]
edge [
source 523
target 958
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 15400.00000 y -1425.000000 ]
point [ x 15405.00000 y -1409.999000 ]
point [ x 15405.00000 y -1390.000000 ]
point [ x 15575.00000 y -1390.000000 ]
point [ x 15575.00000 y -1315.000000 ]
point [ x 15575.00000 y -1315.000000 ]
point [ x 15575.00000 y -1295.001000 ]
point [ x 15575.00000 y -1280.000000 ]
]
]
]
edge [
source 215
target 959
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -17150.00000 y -1350.000000 ]
point [ x -17150.00000 y -1334.999000 ]
point [ x -17150.00000 y -1315.000000 ]
point [ x -17150.00000 y -1315.000000 ]
point [ x -17150.00000 y -1315.000000 ]
point [ x -17150.00000 y -1315.000000 ]
point [ x -17150.00000 y -1295.001000 ]
point [ x -17150.00000 y -1280.000000 ]
]
]
]
edge [
source 246
target 960
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -24500.00000 y -1490.000000 ]
point [ x -24500.00000 y -1474.999000 ]
point [ x -24500.00000 y -1455.000000 ]
point [ x -24500.00000 y -1455.000000 ]
point [ x -24500.00000 y -1315.000000 ]
point [ x -24500.00000 y -1315.000000 ]
point [ x -24500.00000 y -1295.001000 ]
point [ x -24500.00000 y -1280.000000 ]
]
]
]
edge [
source 6
target 961
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53550.00000 y -1855.000000 ]
point [ x -53545.00000 y -1839.999000 ]
point [ x -53545.00000 y -1820.000000 ]
point [ x -46725.00000 y -1820.000000 ]
point [ x -46725.00000 y -1315.000000 ]
point [ x -46725.00000 y -1315.000000 ]
point [ x -46725.00000 y -1295.001000 ]
point [ x -46725.00000 y -1280.000000 ]
]
]
]
edge [
source 742
target 962
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 23625.00000 y -1350.000000 ]
point [ x 23625.00000 y -1334.999000 ]
point [ x 23625.00000 y -1315.000000 ]
point [ x 23625.00000 y -1315.000000 ]
point [ x 23625.00000 y -1315.000000 ]
point [ x 23625.00000 y -1315.000000 ]
point [ x 23625.00000 y -1295.001000 ]
point [ x 23625.00000 y -1280.000000 ]
]
]
]
edge [
source 827
target 963
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 19075.00000 y -1350.000000 ]
point [ x 19075.00000 y -1334.999000 ]
point [ x 19075.00000 y -1315.000000 ]
point [ x 19075.00000 y -1315.000000 ]
point [ x 19075.00000 y -1315.000000 ]
point [ x 19075.00000 y -1315.000000 ]
point [ x 19075.00000 y -1295.001000 ]
point [ x 19075.00000 y -1280.000000 ]
]
]
]
edge [
source 898
target 964
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -41300.00000 y -1350.000000 ]
point [ x -41300.00000 y -1334.999000 ]
point [ x -41300.00000 y -1315.000000 ]
point [ x -41300.00000 y -1315.000000 ]
point [ x -41300.00000 y -1315.000000 ]
point [ x -41300.00000 y -1315.000000 ]
point [ x -41300.00000 y -1295.001000 ]
point [ x -41300.00000 y -1280.000000 ]
]
]
]
edge [
source 799
target 965
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 16450.00000 y -1350.000000 ]
point [ x 16450.00000 y -1334.999000 ]
point [ x 16450.00000 y -1315.000000 ]
point [ x 16450.00000 y -1315.000000 ]
point [ x 16450.00000 y -1315.000000 ]
point [ x 16450.00000 y -1315.000000 ]
point [ x 16450.00000 y -1295.001000 ]
point [ x 16450.00000 y -1280.000000 ]
]
]
]
edge [
source 8
target 966
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1710.000000 ]
point [ x -38495.00000 y -1694.999000 ]
point [ x -38495.00000 y -1670.000000 ]
point [ x -38325.00000 y -1670.000000 ]
point [ x -38325.00000 y -1385.000000 ]
point [ x -38325.00000 y -1385.000000 ]
point [ x -38325.00000 y -1365.001000 ]
point [ x -38325.00000 y -1350.000000 ]
]
]
]
edge [
source 845
target 967
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -26250.00000 y -1350.000000 ]
point [ x -26250.00000 y -1334.999000 ]
point [ x -26250.00000 y -1315.000000 ]
point [ x -26250.00000 y -1315.000000 ]
point [ x -26250.00000 y -1315.000000 ]
point [ x -26250.00000 y -1315.000000 ]
point [ x -26250.00000 y -1295.001000 ]
point [ x -26250.00000 y -1280.000000 ]
]
]
]
edge [
source 31
target 968
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22050.00000 y -1705.000000 ]
point [ x -22045.00000 y -1689.999000 ]
point [ x -22045.00000 y -1670.000000 ]
point [ x -21875.00000 y -1670.000000 ]
point [ x -21875.00000 y -1315.000000 ]
point [ x -21875.00000 y -1315.000000 ]
point [ x -21875.00000 y -1295.001000 ]
point [ x -21875.00000 y -1280.000000 ]
]
]
]
edge [
source 746
target 969
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14175.00000 y -1420.000000 ]
point [ x -14175.00000 y -1404.999000 ]
point [ x -14175.00000 y -1385.000000 ]
point [ x -14175.00000 y -1385.000000 ]
point [ x -14175.00000 y -1385.000000 ]
point [ x -14175.00000 y -1385.000000 ]
point [ x -14175.00000 y -1365.001000 ]
point [ x -14175.00000 y -1350.000000 ]
]
]
]
edge [
source 367
target 970
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6125.000000 y -1490.000000 ]
point [ x -6120.000000 y -1474.999000 ]
point [ x -6120.000000 y -1455.000000 ]
point [ x -5950.000000 y -1455.000000 ]
point [ x -5950.000000 y -1315.000000 ]
point [ x -5950.000000 y -1315.000000 ]
point [ x -5950.000000 y -1295.001000 ]
point [ x -5950.000000 y -1280.000000 ]
]
]
]
edge [
source 839
target 971
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1575.000000 y -1350.000000 ]
point [ x -1575.000000 y -1334.999000 ]
point [ x -1575.000000 y -1315.000000 ]
point [ x -1575.000000 y -1315.000000 ]
point [ x -1575.000000 y -1315.000000 ]
point [ x -1575.000000 y -1315.000000 ]
point [ x -1575.000000 y -1295.001000 ]
point [ x -1575.000000 y -1280.000000 ]
]
]
]
edge [
source 239
target 972
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -55650.00000 y -1350.000000 ]
point [ x -55650.00000 y -1334.999000 ]
point [ x -55650.00000 y -1315.000000 ]
point [ x -55650.00000 y -1315.000000 ]
point [ x -55650.00000 y -1315.000000 ]
point [ x -55650.00000 y -1315.000000 ]
point [ x -55650.00000 y -1295.001000 ]
point [ x -55650.00000 y -1280.000000 ]
]
]
]
edge [
source 109
target 973
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7875.000000 y -1490.000000 ]
point [ x -7870.000000 y -1474.999000 ]
point [ x -7870.000000 y -1455.000000 ]
point [ x -7525.000000 y -1455.000000 ]
point [ x -7525.000000 y -1315.000000 ]
point [ x -7525.000000 y -1315.000000 ]
point [ x -7525.000000 y -1295.001000 ]
point [ x -7525.000000 y -1280.000000 ]
]
]
]
edge [
source 88
target 974
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -31325.00000 y -1705.000000 ]
point [ x -31315.00000 y -1689.999000 ]
point [ x -31315.00000 y -1670.000000 ]
point [ x -30975.00000 y -1670.000000 ]
point [ x -30975.00000 y -1315.000000 ]
point [ x -30975.00000 y -1315.000000 ]
point [ x -30975.00000 y -1295.001000 ]
point [ x -30975.00000 y -1280.000000 ]
]
]
]
edge [
source 261
target 975
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -20475.00000 y -1495.000000 ]
point [ x -20470.00000 y -1479.999000 ]
point [ x -20470.00000 y -1460.000000 ]
point [ x -20300.00000 y -1460.000000 ]
point [ x -20300.00000 y -1315.000000 ]
point [ x -20300.00000 y -1315.000000 ]
point [ x -20300.00000 y -1295.001000 ]
point [ x -20300.00000 y -1280.000000 ]
]
]
]
edge [
source 393
target 976
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -7175.000000 y -1350.000000 ]
point [ x -7175.000000 y -1334.999000 ]
point [ x -7175.000000 y -1315.000000 ]
point [ x -7175.000000 y -1315.000000 ]
point [ x -7175.000000 y -1315.000000 ]
point [ x -7175.000000 y -1315.000000 ]
point [ x -7175.000000 y -1295.001000 ]
point [ x -7175.000000 y -1280.000000 ]
]
]
]
edge [
source 73
target 977
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -23450.00000 y -1565.000000 ]
point [ x -23440.00000 y -1549.999000 ]
point [ x -23440.00000 y -1530.000000 ]
point [ x -22925.00000 y -1530.000000 ]
point [ x -22925.00000 y -1315.000000 ]
point [ x -22925.00000 y -1315.000000 ]
point [ x -22925.00000 y -1295.001000 ]
point [ x -22925.00000 y -1280.000000 ]
]
]
]
edge [
source 140
target 978
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 20475.00000 y -1630.000000 ]
point [ x 20480.00000 y -1614.999000 ]
point [ x 20480.00000 y -1595.000000 ]
point [ x 20650.00000 y -1595.000000 ]
point [ x 20650.00000 y -1315.000000 ]
point [ x 20650.00000 y -1315.000000 ]
point [ x 20650.00000 y -1295.001000 ]
point [ x 20650.00000 y -1280.000000 ]
]
]
]
edge [
source 816
target 979
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -46200.00000 y -1350.000000 ]
point [ x -46200.00000 y -1334.999000 ]
point [ x -46200.00000 y -1315.000000 ]
point [ x -46200.00000 y -1315.000000 ]
point [ x -46200.00000 y -1315.000000 ]
point [ x -46200.00000 y -1315.000000 ]
point [ x -46200.00000 y -1295.001000 ]
point [ x -46200.00000 y -1280.000000 ]
]
]
]
edge [
source 729
target 980
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -48300.00000 y -1350.000000 ]
point [ x -48300.00000 y -1334.999000 ]
point [ x -48300.00000 y -1315.000000 ]
point [ x -48300.00000 y -1315.000000 ]
point [ x -48300.00000 y -1315.000000 ]
point [ x -48300.00000 y -1315.000000 ]
point [ x -48300.00000 y -1295.001000 ]
point [ x -48300.00000 y -1280.000000 ]
]
]
]
edge [
source 516
target 981
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -6475.000000 y -1350.000000 ]
point [ x -6475.000000 y -1334.999000 ]
point [ x -6475.000000 y -1315.000000 ]
point [ x -6475.000000 y -1315.000000 ]
point [ x -6475.000000 y -1315.000000 ]
point [ x -6475.000000 y -1315.000000 ]
point [ x -6475.000000 y -1295.001000 ]
point [ x -6475.000000 y -1280.000000 ]
]
]
]
edge [
source 339
target 982
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -11200.00000 y -1350.000000 ]
point [ x -11200.00000 y -1334.999000 ]
point [ x -11200.00000 y -1315.000000 ]
point [ x -11200.00000 y -1315.000000 ]
point [ x -11200.00000 y -1315.000000 ]
point [ x -11200.00000 y -1315.000000 ]
point [ x -11200.00000 y -1295.001000 ]
point [ x -11200.00000 y -1280.000000 ]
]
]
]
edge [
source 204
target 983
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3500.000000 y -1495.000000 ]
point [ x -3495.000000 y -1479.999000 ]
point [ x -3495.000000 y -1460.000000 ]
point [ x -3325.000000 y -1460.000000 ]
point [ x -3325.000000 y -1315.000000 ]
point [ x -3325.000000 y -1315.000000 ]
point [ x -3325.000000 y -1295.001000 ]
point [ x -3325.000000 y -1280.000000 ]
]
]
]
edge [
source 411
target 984
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 5775.000000 y -1350.000000 ]
point [ x 5775.000000 y -1334.999000 ]
point [ x 5775.000000 y -1315.000000 ]
point [ x 5775.000000 y -1315.000000 ]
point [ x 5775.000000 y -1315.000000 ]
point [ x 5775.000000 y -1315.000000 ]
point [ x 5775.000000 y -1295.001000 ]
point [ x 5775.000000 y -1280.000000 ]
]
]
]
edge [
source 476
target 985
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -53200.00000 y -1350.000000 ]
point [ x -53200.00000 y -1334.999000 ]
point [ x -53200.00000 y -1315.000000 ]
point [ x -53200.00000 y -1315.000000 ]
point [ x -53200.00000 y -1315.000000 ]
point [ x -53200.00000 y -1315.000000 ]
point [ x -53200.00000 y -1295.001000 ]
point [ x -53200.00000 y -1280.000000 ]
]
]
]
edge [
source 493
target 986
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -33775.00000 y -1350.000000 ]
point [ x -33775.00000 y -1334.999000 ]
point [ x -33775.00000 y -1315.000000 ]
point [ x -33775.00000 y -1315.000000 ]
point [ x -33775.00000 y -1315.000000 ]
point [ x -33775.00000 y -1315.000000 ]
point [ x -33775.00000 y -1295.001000 ]
point [ x -33775.00000 y -1280.000000 ]
]
]
]
edge [
source 825
target 987
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -1225.000000 y -1350.000000 ]
point [ x -1225.000000 y -1334.999000 ]
point [ x -1225.000000 y -1315.000000 ]
point [ x -1225.000000 y -1315.000000 ]
point [ x -1225.000000 y -1315.000000 ]
point [ x -1225.000000 y -1315.000000 ]
point [ x -1225.000000 y -1295.001000 ]
point [ x -1225.000000 y -1280.000000 ]
]
]
]
edge [
source 63
target 988
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -27125.00000 y -1645.000000 ]
point [ x -27125.00000 y -1629.999000 ]
point [ x -27125.00000 y -1610.000000 ]
point [ x -27125.00000 y -1610.000000 ]
point [ x -27125.00000 y -1315.000000 ]
point [ x -27125.00000 y -1315.000000 ]
point [ x -27125.00000 y -1295.001000 ]
point [ x -27125.00000 y -1280.000000 ]
]
]
]
edge [
source 280
target 989
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 18725.00000 y -1350.000000 ]
point [ x 18725.00000 y -1334.999000 ]
point [ x 18725.00000 y -1315.000000 ]
point [ x 18725.00000 y -1315.000000 ]
point [ x 18725.00000 y -1315.000000 ]
point [ x 18725.00000 y -1315.000000 ]
point [ x 18725.00000 y -1295.001000 ]
point [ x 18725.00000 y -1280.000000 ]
]
]
]
edge [
source 865
target 990
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -50225.00000 y -1350.000000 ]
point [ x -50225.00000 y -1334.999000 ]
point [ x -50225.00000 y -1315.000000 ]
point [ x -50225.00000 y -1315.000000 ]
point [ x -50225.00000 y -1315.000000 ]
point [ x -50225.00000 y -1315.000000 ]
point [ x -50225.00000 y -1295.001000 ]
point [ x -50225.00000 y -1280.000000 ]
]
]
]
edge [
source 563
target 991
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -49875.00000 y -1350.000000 ]
point [ x -49875.00000 y -1334.999000 ]
point [ x -49875.00000 y -1315.000000 ]
point [ x -49875.00000 y -1315.000000 ]
point [ x -49875.00000 y -1315.000000 ]
point [ x -49875.00000 y -1315.000000 ]
point [ x -49875.00000 y -1295.001000 ]
point [ x -49875.00000 y -1280.000000 ]
]
]
]
edge [
source 483
target 992
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -3850.000000 y -1420.000000 ]
point [ x -3845.000000 y -1404.999000 ]
point [ x -3845.000000 y -1385.000000 ]
point [ x -3675.000000 y -1385.000000 ]
point [ x -3675.000000 y -1315.000000 ]
point [ x -3675.000000 y -1315.000000 ]
point [ x -3675.000000 y -1295.001000 ]
point [ x -3675.000000 y -1280.000000 ]
]
]
]
edge [
source 966
target 993
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38325.00000 y -1350.000000 ]
point [ x -38325.00000 y -1334.999000 ]
point [ x -38325.00000 y -1315.000000 ]
point [ x -38325.00000 y -1315.000000 ]
point [ x -38325.00000 y -1315.000000 ]
point [ x -38325.00000 y -1315.000000 ]
point [ x -38325.00000 y -1295.001000 ]
point [ x -38325.00000 y -1280.000000 ]
]
]
]
edge [
source 969
target 994
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -14175.00000 y -1350.000000 ]
point [ x -14175.00000 y -1334.999000 ]
point [ x -14175.00000 y -1315.000000 ]
point [ x -14175.00000 y -1315.000000 ]
point [ x -14175.00000 y -1315.000000 ]
point [ x -14175.00000 y -1315.000000 ]
point [ x -14175.00000 y -1295.001000 ]
point [ x -14175.00000 y -1280.000000 ]
]
]
]
edge [
source 99
target 995
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -22575.00000 y -1420.000000 ]
point [ x -22575.00000 y -1404.999000 ]
point [ x -22575.00000 y -1385.000000 ]
point [ x -22575.00000 y -1385.000000 ]
point [ x -22575.00000 y -1315.000000 ]
point [ x -22575.00000 y -1315.000000 ]
point [ x -22575.00000 y -1295.001000 ]
point [ x -22575.00000 y -1280.000000 ]
]
]
]
edge [
source 527
target 996
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -29050.00000 y -1350.000000 ]
point [ x -29050.00000 y -1334.999000 ]
point [ x -29050.00000 y -1315.000000 ]
point [ x -29050.00000 y -1315.000000 ]
point [ x -29050.00000 y -1315.000000 ]
point [ x -29050.00000 y -1315.000000 ]
point [ x -29050.00000 y -1295.001000 ]
point [ x -29050.00000 y -1280.000000 ]
]
]
]
edge [
source 923
target 997
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -37800.00000 y -1350.000000 ]
point [ x -37800.00000 y -1334.999000 ]
point [ x -37800.00000 y -1315.000000 ]
point [ x -37800.00000 y -1315.000000 ]
point [ x -37800.00000 y -1315.000000 ]
point [ x -37800.00000 y -1315.000000 ]
point [ x -37800.00000 y -1295.001000 ]
point [ x -37800.00000 y -1280.000000 ]
]
]
]
edge [
source 374
target 998
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x -38500.00000 y -1350.000000 ]
point [ x -38500.00000 y -1334.999000 ]
point [ x -38500.00000 y -1315.000000 ]
point [ x -38500.00000 y -1315.000000 ]
point [ x -38500.00000 y -1315.000000 ]
point [ x -38500.00000 y -1315.000000 ]
point [ x -38500.00000 y -1295.001000 ]
point [ x -38500.00000 y -1280.000000 ]
]
]
]
edge [
source 4
target 999
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 12950.00000 y -1565.000000 ]
point [ x 12955.00000 y -1549.999000 ]
point [ x 12955.00000 y -1530.000000 ]
point [ x 13125.00000 y -1530.000000 ]
point [ x 13125.00000 y -1315.000000 ]
point [ x 13125.00000 y -1315.000000 ]
point [ x 13125.00000 y -1295.001000 ]
point [ x 13125.00000 y -1280.000000 ]
]
]
]
]
