Creator "ogdf::GraphAttributes::writeGML"
graph [
directed 1
node [
id 0
label "0"
graphics [
x 0.000000000
y -2605.000000
w 40.00000000
h 30.00000000
fill ""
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
x 43225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 43050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 42000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 41825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 41650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 41475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 41300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 41125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 40075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 39025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 38850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 38675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 38500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 38325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 38150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 37100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 36050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 35000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 34825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 34650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 34475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 34300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 34125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 33075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 32025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 31850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 31675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 31500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 31325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 31150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 30100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 29050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 28000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 27125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 26075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 25025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 24150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 23100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 22050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 21000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 20125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 19075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 18025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 17150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 16100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 15050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 14000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 13125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 12075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 11025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 10150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9975.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9800.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9625.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9450.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9275.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 9100.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8925.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8750.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8575.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8400.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8225.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 8050.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7875.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7700.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7525.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7350.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7175.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 7000.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6825.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6650.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6475.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6300.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 6125.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5950.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5775.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5600.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5425.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5250.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 5075.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4900.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4725.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4550.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4375.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4200.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 4025.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3850.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3675.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3500.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3325.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 3150.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2975.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2800.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2625.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2450.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2275.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 2100.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1925.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1750.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1575.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1400.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1225.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 1050.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 875.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 700.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 525.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 350.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 175.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 0.000000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -175.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -350.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -525.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -700.0000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1050.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1225.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1400.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1575.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1750.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -1925.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2100.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2275.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2450.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2625.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2800.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -2975.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -3150.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -3325.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -3500.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -3675.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -3850.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4025.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4200.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4375.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4550.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4725.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -4900.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5075.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5250.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5425.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5600.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5775.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -5950.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6125.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6300.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6475.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6650.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -6825.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7000.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7175.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7350.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7525.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7700.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -7875.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8050.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8225.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8400.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8575.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8750.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -8925.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9100.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9275.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9450.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9625.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9800.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -9975.000000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -10850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -11900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -12950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -13825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -14875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -15925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -16975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -17850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -18900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -19950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -20825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -21875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -22925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -23975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -24150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -24325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -24500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -24675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -24850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -25900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -26950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -27825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -28875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -29925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -30975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -31850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -32900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -33950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -34125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -34300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -34475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -34650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -34825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -35875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36750.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -36925.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37100.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37275.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37450.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37625.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37800.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -37975.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38150.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38325.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38500.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38675.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -38850.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39025.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39200.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39375.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39550.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39725.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -39900.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40075.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40250.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40425.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40600.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40775.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -40950.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41125.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41300.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41475.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41650.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -41825.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42000.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42175.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42350.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42525.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42700.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -42875.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43050.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43225.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x -43575.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 43400.00000
y -1295.000000
w 40.00000000
h 30.00000000
fill ""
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
x 43575.00000
y -1295.000000
w 40.00000000
h 30.00000000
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1235.000000 y -2589.999000 ]
point [ x 1235.000000 y -2560.000000 ]
point [ x 43225.00000 y -2560.000000 ]
point [ x 43225.00000 y -1330.000000 ]
point [ x 43225.00000 y -1330.000000 ]
point [ x 43225.00000 y -1310.001000 ]
point [ x 43225.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1230.000000 y -2589.999000 ]
point [ x 1230.000000 y -2555.000000 ]
point [ x 43050.00000 y -2555.000000 ]
point [ x 43050.00000 y -1330.000000 ]
point [ x 43050.00000 y -1330.000000 ]
point [ x 43050.00000 y -1310.001000 ]
point [ x 43050.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1225.000000 y -2589.999000 ]
point [ x 1225.000000 y -2550.000000 ]
point [ x 42875.00000 y -2550.000000 ]
point [ x 42875.00000 y -1330.000000 ]
point [ x 42875.00000 y -1330.000000 ]
point [ x 42875.00000 y -1310.001000 ]
point [ x 42875.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1220.000000 y -2589.999000 ]
point [ x 1220.000000 y -2545.000000 ]
point [ x 42700.00000 y -2545.000000 ]
point [ x 42700.00000 y -1330.000000 ]
point [ x 42700.00000 y -1330.000000 ]
point [ x 42700.00000 y -1310.001000 ]
point [ x 42700.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1215.000000 y -2589.999000 ]
point [ x 1215.000000 y -2540.000000 ]
point [ x 42525.00000 y -2540.000000 ]
point [ x 42525.00000 y -1330.000000 ]
point [ x 42525.00000 y -1330.000000 ]
point [ x 42525.00000 y -1310.001000 ]
point [ x 42525.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1210.000000 y -2589.999000 ]
point [ x 1210.000000 y -2535.000000 ]
point [ x 42350.00000 y -2535.000000 ]
point [ x 42350.00000 y -1330.000000 ]
point [ x 42350.00000 y -1330.000000 ]
point [ x 42350.00000 y -1310.001000 ]
point [ x 42350.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1205.000000 y -2589.999000 ]
point [ x 1205.000000 y -2530.000000 ]
point [ x 42175.00000 y -2530.000000 ]
point [ x 42175.00000 y -1330.000000 ]
point [ x 42175.00000 y -1330.000000 ]
point [ x 42175.00000 y -1310.001000 ]
point [ x 42175.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1200.000000 y -2589.999000 ]
point [ x 1200.000000 y -2525.000000 ]
point [ x 42000.00000 y -2525.000000 ]
point [ x 42000.00000 y -1330.000000 ]
point [ x 42000.00000 y -1330.000000 ]
point [ x 42000.00000 y -1310.001000 ]
point [ x 42000.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1195.000000 y -2589.999000 ]
point [ x 1195.000000 y -2520.000000 ]
point [ x 41825.00000 y -2520.000000 ]
point [ x 41825.00000 y -1330.000000 ]
point [ x 41825.00000 y -1330.000000 ]
point [ x 41825.00000 y -1310.001000 ]
point [ x 41825.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1190.000000 y -2589.999000 ]
point [ x 1190.000000 y -2515.000000 ]
point [ x 41650.00000 y -2515.000000 ]
point [ x 41650.00000 y -1330.000000 ]
point [ x 41650.00000 y -1330.000000 ]
point [ x 41650.00000 y -1310.001000 ]
point [ x 41650.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1185.000000 y -2589.999000 ]
point [ x 1185.000000 y -2510.000000 ]
point [ x 41475.00000 y -2510.000000 ]
point [ x 41475.00000 y -1330.000000 ]
point [ x 41475.00000 y -1330.000000 ]
point [ x 41475.00000 y -1310.001000 ]
point [ x 41475.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1180.000000 y -2589.999000 ]
point [ x 1180.000000 y -2505.000000 ]
point [ x 41300.00000 y -2505.000000 ]
point [ x 41300.00000 y -1330.000000 ]
point [ x 41300.00000 y -1330.000000 ]
point [ x 41300.00000 y -1310.001000 ]
point [ x 41300.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1175.000000 y -2589.999000 ]
point [ x 1175.000000 y -2500.000000 ]
point [ x 41125.00000 y -2500.000000 ]
point [ x 41125.00000 y -1330.000000 ]
point [ x 41125.00000 y -1330.000000 ]
point [ x 41125.00000 y -1310.001000 ]
point [ x 41125.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1170.000000 y -2589.999000 ]
point [ x 1170.000000 y -2495.000000 ]
point [ x 40950.00000 y -2495.000000 ]
point [ x 40950.00000 y -1330.000000 ]
point [ x 40950.00000 y -1330.000000 ]
point [ x 40950.00000 y -1310.001000 ]
point [ x 40950.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1165.000000 y -2589.999000 ]
point [ x 1165.000000 y -2490.000000 ]
point [ x 40775.00000 y -2490.000000 ]
point [ x 40775.00000 y -1330.000000 ]
point [ x 40775.00000 y -1330.000000 ]
point [ x 40775.00000 y -1310.001000 ]
point [ x 40775.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1160.000000 y -2589.999000 ]
point [ x 1160.000000 y -2485.000000 ]
point [ x 40600.00000 y -2485.000000 ]
point [ x 40600.00000 y -1330.000000 ]
point [ x 40600.00000 y -1330.000000 ]
point [ x 40600.00000 y -1310.001000 ]
point [ x 40600.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1155.000000 y -2589.999000 ]
point [ x 1155.000000 y -2480.000000 ]
point [ x 40425.00000 y -2480.000000 ]
point [ x 40425.00000 y -1330.000000 ]
point [ x 40425.00000 y -1330.000000 ]
point [ x 40425.00000 y -1310.001000 ]
point [ x 40425.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1150.000000 y -2589.999000 ]
point [ x 1150.000000 y -2475.000000 ]
point [ x 40250.00000 y -2475.000000 ]
point [ x 40250.00000 y -1330.000000 ]
point [ x 40250.00000 y -1330.000000 ]
point [ x 40250.00000 y -1310.001000 ]
point [ x 40250.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1145.000000 y -2589.999000 ]
point [ x 1145.000000 y -2470.000000 ]
point [ x 40075.00000 y -2470.000000 ]
point [ x 40075.00000 y -1330.000000 ]
point [ x 40075.00000 y -1330.000000 ]
point [ x 40075.00000 y -1310.001000 ]
point [ x 40075.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1140.000000 y -2589.999000 ]
point [ x 1140.000000 y -2465.000000 ]
point [ x 39900.00000 y -2465.000000 ]
point [ x 39900.00000 y -1330.000000 ]
point [ x 39900.00000 y -1330.000000 ]
point [ x 39900.00000 y -1310.001000 ]
point [ x 39900.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1135.000000 y -2589.999000 ]
point [ x 1135.000000 y -2460.000000 ]
point [ x 39725.00000 y -2460.000000 ]
point [ x 39725.00000 y -1330.000000 ]
point [ x 39725.00000 y -1330.000000 ]
point [ x 39725.00000 y -1310.001000 ]
point [ x 39725.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1130.000000 y -2589.999000 ]
point [ x 1130.000000 y -2455.000000 ]
point [ x 39550.00000 y -2455.000000 ]
point [ x 39550.00000 y -1330.000000 ]
point [ x 39550.00000 y -1330.000000 ]
point [ x 39550.00000 y -1310.001000 ]
point [ x 39550.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1125.000000 y -2589.999000 ]
point [ x 1125.000000 y -2450.000000 ]
point [ x 39375.00000 y -2450.000000 ]
point [ x 39375.00000 y -1330.000000 ]
point [ x 39375.00000 y -1330.000000 ]
point [ x 39375.00000 y -1310.001000 ]
point [ x 39375.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1120.000000 y -2589.999000 ]
point [ x 1120.000000 y -2445.000000 ]
point [ x 39200.00000 y -2445.000000 ]
point [ x 39200.00000 y -1330.000000 ]
point [ x 39200.00000 y -1330.000000 ]
point [ x 39200.00000 y -1310.001000 ]
point [ x 39200.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1115.000000 y -2589.999000 ]
point [ x 1115.000000 y -2440.000000 ]
point [ x 39025.00000 y -2440.000000 ]
point [ x 39025.00000 y -1330.000000 ]
point [ x 39025.00000 y -1330.000000 ]
point [ x 39025.00000 y -1310.001000 ]
point [ x 39025.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1110.000000 y -2589.999000 ]
point [ x 1110.000000 y -2435.000000 ]
point [ x 38850.00000 y -2435.000000 ]
point [ x 38850.00000 y -1330.000000 ]
point [ x 38850.00000 y -1330.000000 ]
point [ x 38850.00000 y -1310.001000 ]
point [ x 38850.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1105.000000 y -2589.999000 ]
point [ x 1105.000000 y -2430.000000 ]
point [ x 38675.00000 y -2430.000000 ]
point [ x 38675.00000 y -1330.000000 ]
point [ x 38675.00000 y -1330.000000 ]
point [ x 38675.00000 y -1310.001000 ]
point [ x 38675.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1100.000000 y -2589.999000 ]
point [ x 1100.000000 y -2425.000000 ]
point [ x 38500.00000 y -2425.000000 ]
point [ x 38500.00000 y -1330.000000 ]
point [ x 38500.00000 y -1330.000000 ]
point [ x 38500.00000 y -1310.001000 ]
point [ x 38500.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1095.000000 y -2589.999000 ]
point [ x 1095.000000 y -2420.000000 ]
point [ x 38325.00000 y -2420.000000 ]
point [ x 38325.00000 y -1330.000000 ]
point [ x 38325.00000 y -1330.000000 ]
point [ x 38325.00000 y -1310.001000 ]
point [ x 38325.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1090.000000 y -2589.999000 ]
point [ x 1090.000000 y -2415.000000 ]
point [ x 38150.00000 y -2415.000000 ]
point [ x 38150.00000 y -1330.000000 ]
point [ x 38150.00000 y -1330.000000 ]
point [ x 38150.00000 y -1310.001000 ]
point [ x 38150.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1085.000000 y -2589.999000 ]
point [ x 1085.000000 y -2410.000000 ]
point [ x 37975.00000 y -2410.000000 ]
point [ x 37975.00000 y -1330.000000 ]
point [ x 37975.00000 y -1330.000000 ]
point [ x 37975.00000 y -1310.001000 ]
point [ x 37975.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1080.000000 y -2589.999000 ]
point [ x 1080.000000 y -2405.000000 ]
point [ x 37800.00000 y -2405.000000 ]
point [ x 37800.00000 y -1330.000000 ]
point [ x 37800.00000 y -1330.000000 ]
point [ x 37800.00000 y -1310.001000 ]
point [ x 37800.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1075.000000 y -2589.999000 ]
point [ x 1075.000000 y -2400.000000 ]
point [ x 37625.00000 y -2400.000000 ]
point [ x 37625.00000 y -1330.000000 ]
point [ x 37625.00000 y -1330.000000 ]
point [ x 37625.00000 y -1310.001000 ]
point [ x 37625.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1070.000000 y -2589.999000 ]
point [ x 1070.000000 y -2395.000000 ]
point [ x 37450.00000 y -2395.000000 ]
point [ x 37450.00000 y -1330.000000 ]
point [ x 37450.00000 y -1330.000000 ]
point [ x 37450.00000 y -1310.001000 ]
point [ x 37450.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1065.000000 y -2589.999000 ]
point [ x 1065.000000 y -2390.000000 ]
point [ x 37275.00000 y -2390.000000 ]
point [ x 37275.00000 y -1330.000000 ]
point [ x 37275.00000 y -1330.000000 ]
point [ x 37275.00000 y -1310.001000 ]
point [ x 37275.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1060.000000 y -2589.999000 ]
point [ x 1060.000000 y -2385.000000 ]
point [ x 37100.00000 y -2385.000000 ]
point [ x 37100.00000 y -1330.000000 ]
point [ x 37100.00000 y -1330.000000 ]
point [ x 37100.00000 y -1310.001000 ]
point [ x 37100.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1055.000000 y -2589.999000 ]
point [ x 1055.000000 y -2380.000000 ]
point [ x 36925.00000 y -2380.000000 ]
point [ x 36925.00000 y -1330.000000 ]
point [ x 36925.00000 y -1330.000000 ]
point [ x 36925.00000 y -1310.001000 ]
point [ x 36925.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1050.000000 y -2589.999000 ]
point [ x 1050.000000 y -2375.000000 ]
point [ x 36750.00000 y -2375.000000 ]
point [ x 36750.00000 y -1330.000000 ]
point [ x 36750.00000 y -1330.000000 ]
point [ x 36750.00000 y -1310.001000 ]
point [ x 36750.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1045.000000 y -2589.999000 ]
point [ x 1045.000000 y -2370.000000 ]
point [ x 36575.00000 y -2370.000000 ]
point [ x 36575.00000 y -1330.000000 ]
point [ x 36575.00000 y -1330.000000 ]
point [ x 36575.00000 y -1310.001000 ]
point [ x 36575.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1040.000000 y -2589.999000 ]
point [ x 1040.000000 y -2365.000000 ]
point [ x 36400.00000 y -2365.000000 ]
point [ x 36400.00000 y -1330.000000 ]
point [ x 36400.00000 y -1330.000000 ]
point [ x 36400.00000 y -1310.001000 ]
point [ x 36400.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1035.000000 y -2589.999000 ]
point [ x 1035.000000 y -2360.000000 ]
point [ x 36225.00000 y -2360.000000 ]
point [ x 36225.00000 y -1330.000000 ]
point [ x 36225.00000 y -1330.000000 ]
point [ x 36225.00000 y -1310.001000 ]
point [ x 36225.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1030.000000 y -2589.999000 ]
point [ x 1030.000000 y -2355.000000 ]
point [ x 36050.00000 y -2355.000000 ]
point [ x 36050.00000 y -1330.000000 ]
point [ x 36050.00000 y -1330.000000 ]
point [ x 36050.00000 y -1310.001000 ]
point [ x 36050.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1025.000000 y -2589.999000 ]
point [ x 1025.000000 y -2350.000000 ]
point [ x 35875.00000 y -2350.000000 ]
point [ x 35875.00000 y -1330.000000 ]
point [ x 35875.00000 y -1330.000000 ]
point [ x 35875.00000 y -1310.001000 ]
point [ x 35875.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1020.000000 y -2589.999000 ]
point [ x 1020.000000 y -2345.000000 ]
point [ x 35700.00000 y -2345.000000 ]
point [ x 35700.00000 y -1330.000000 ]
point [ x 35700.00000 y -1330.000000 ]
point [ x 35700.00000 y -1310.001000 ]
point [ x 35700.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1015.000000 y -2589.999000 ]
point [ x 1015.000000 y -2340.000000 ]
point [ x 35525.00000 y -2340.000000 ]
point [ x 35525.00000 y -1330.000000 ]
point [ x 35525.00000 y -1330.000000 ]
point [ x 35525.00000 y -1310.001000 ]
point [ x 35525.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1010.000000 y -2589.999000 ]
point [ x 1010.000000 y -2335.000000 ]
point [ x 35350.00000 y -2335.000000 ]
point [ x 35350.00000 y -1330.000000 ]
point [ x 35350.00000 y -1330.000000 ]
point [ x 35350.00000 y -1310.001000 ]
point [ x 35350.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1005.000000 y -2589.999000 ]
point [ x 1005.000000 y -2330.000000 ]
point [ x 35175.00000 y -2330.000000 ]
point [ x 35175.00000 y -1330.000000 ]
point [ x 35175.00000 y -1330.000000 ]
point [ x 35175.00000 y -1310.001000 ]
point [ x 35175.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 1000.000000 y -2589.999000 ]
point [ x 1000.000000 y -2325.000000 ]
point [ x 35000.00000 y -2325.000000 ]
point [ x 35000.00000 y -1330.000000 ]
point [ x 35000.00000 y -1330.000000 ]
point [ x 35000.00000 y -1310.001000 ]
point [ x 35000.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 995.0000000 y -2589.999000 ]
point [ x 995.0000000 y -2320.000000 ]
point [ x 34825.00000 y -2320.000000 ]
point [ x 34825.00000 y -1330.000000 ]
point [ x 34825.00000 y -1330.000000 ]
point [ x 34825.00000 y -1310.001000 ]
point [ x 34825.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 990.0000000 y -2589.999000 ]
point [ x 990.0000000 y -2315.000000 ]
point [ x 34650.00000 y -2315.000000 ]
point [ x 34650.00000 y -1330.000000 ]
point [ x 34650.00000 y -1330.000000 ]
point [ x 34650.00000 y -1310.001000 ]
point [ x 34650.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 985.0000000 y -2589.999000 ]
point [ x 985.0000000 y -2310.000000 ]
point [ x 34475.00000 y -2310.000000 ]
point [ x 34475.00000 y -1330.000000 ]
point [ x 34475.00000 y -1330.000000 ]
point [ x 34475.00000 y -1310.001000 ]
point [ x 34475.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 980.0000000 y -2589.999000 ]
point [ x 980.0000000 y -2305.000000 ]
point [ x 34300.00000 y -2305.000000 ]
point [ x 34300.00000 y -1330.000000 ]
point [ x 34300.00000 y -1330.000000 ]
point [ x 34300.00000 y -1310.001000 ]
point [ x 34300.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 975.0000000 y -2589.999000 ]
point [ x 975.0000000 y -2300.000000 ]
point [ x 34125.00000 y -2300.000000 ]
point [ x 34125.00000 y -1330.000000 ]
point [ x 34125.00000 y -1330.000000 ]
point [ x 34125.00000 y -1310.001000 ]
point [ x 34125.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 970.0000000 y -2589.999000 ]
point [ x 970.0000000 y -2295.000000 ]
point [ x 33950.00000 y -2295.000000 ]
point [ x 33950.00000 y -1330.000000 ]
point [ x 33950.00000 y -1330.000000 ]
point [ x 33950.00000 y -1310.001000 ]
point [ x 33950.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 965.0000000 y -2589.999000 ]
point [ x 965.0000000 y -2290.000000 ]
point [ x 33775.00000 y -2290.000000 ]
point [ x 33775.00000 y -1330.000000 ]
point [ x 33775.00000 y -1330.000000 ]
point [ x 33775.00000 y -1310.001000 ]
point [ x 33775.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 960.0000000 y -2589.999000 ]
point [ x 960.0000000 y -2285.000000 ]
point [ x 33600.00000 y -2285.000000 ]
point [ x 33600.00000 y -1330.000000 ]
point [ x 33600.00000 y -1330.000000 ]
point [ x 33600.00000 y -1310.001000 ]
point [ x 33600.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 955.0000000 y -2589.999000 ]
point [ x 955.0000000 y -2280.000000 ]
point [ x 33425.00000 y -2280.000000 ]
point [ x 33425.00000 y -1330.000000 ]
point [ x 33425.00000 y -1330.000000 ]
point [ x 33425.00000 y -1310.001000 ]
point [ x 33425.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 950.0000000 y -2589.999000 ]
point [ x 950.0000000 y -2275.000000 ]
point [ x 33250.00000 y -2275.000000 ]
point [ x 33250.00000 y -1330.000000 ]
point [ x 33250.00000 y -1330.000000 ]
point [ x 33250.00000 y -1310.001000 ]
point [ x 33250.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 945.0000000 y -2589.999000 ]
point [ x 945.0000000 y -2270.000000 ]
point [ x 33075.00000 y -2270.000000 ]
point [ x 33075.00000 y -1330.000000 ]
point [ x 33075.00000 y -1330.000000 ]
point [ x 33075.00000 y -1310.001000 ]
point [ x 33075.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 940.0000000 y -2589.999000 ]
point [ x 940.0000000 y -2265.000000 ]
point [ x 32900.00000 y -2265.000000 ]
point [ x 32900.00000 y -1330.000000 ]
point [ x 32900.00000 y -1330.000000 ]
point [ x 32900.00000 y -1310.001000 ]
point [ x 32900.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 935.0000000 y -2589.999000 ]
point [ x 935.0000000 y -2260.000000 ]
point [ x 32725.00000 y -2260.000000 ]
point [ x 32725.00000 y -1330.000000 ]
point [ x 32725.00000 y -1330.000000 ]
point [ x 32725.00000 y -1310.001000 ]
point [ x 32725.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 930.0000000 y -2589.999000 ]
point [ x 930.0000000 y -2255.000000 ]
point [ x 32550.00000 y -2255.000000 ]
point [ x 32550.00000 y -1330.000000 ]
point [ x 32550.00000 y -1330.000000 ]
point [ x 32550.00000 y -1310.001000 ]
point [ x 32550.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 925.0000000 y -2589.999000 ]
point [ x 925.0000000 y -2250.000000 ]
point [ x 32375.00000 y -2250.000000 ]
point [ x 32375.00000 y -1330.000000 ]
point [ x 32375.00000 y -1330.000000 ]
point [ x 32375.00000 y -1310.001000 ]
point [ x 32375.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 920.0000000 y -2589.999000 ]
point [ x 920.0000000 y -2245.000000 ]
point [ x 32200.00000 y -2245.000000 ]
point [ x 32200.00000 y -1330.000000 ]
point [ x 32200.00000 y -1330.000000 ]
point [ x 32200.00000 y -1310.001000 ]
point [ x 32200.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 915.0000000 y -2589.999000 ]
point [ x 915.0000000 y -2240.000000 ]
point [ x 32025.00000 y -2240.000000 ]
point [ x 32025.00000 y -1330.000000 ]
point [ x 32025.00000 y -1330.000000 ]
point [ x 32025.00000 y -1310.001000 ]
point [ x 32025.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 910.0000000 y -2589.999000 ]
point [ x 910.0000000 y -2235.000000 ]
point [ x 31850.00000 y -2235.000000 ]
point [ x 31850.00000 y -1330.000000 ]
point [ x 31850.00000 y -1330.000000 ]
point [ x 31850.00000 y -1310.001000 ]
point [ x 31850.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 905.0000000 y -2589.999000 ]
point [ x 905.0000000 y -2230.000000 ]
point [ x 31675.00000 y -2230.000000 ]
point [ x 31675.00000 y -1330.000000 ]
point [ x 31675.00000 y -1330.000000 ]
point [ x 31675.00000 y -1310.001000 ]
point [ x 31675.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 900.0000000 y -2589.999000 ]
point [ x 900.0000000 y -2225.000000 ]
point [ x 31500.00000 y -2225.000000 ]
point [ x 31500.00000 y -1330.000000 ]
point [ x 31500.00000 y -1330.000000 ]
point [ x 31500.00000 y -1310.001000 ]
point [ x 31500.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 895.0000000 y -2589.999000 ]
point [ x 895.0000000 y -2220.000000 ]
point [ x 31325.00000 y -2220.000000 ]
point [ x 31325.00000 y -1330.000000 ]
point [ x 31325.00000 y -1330.000000 ]
point [ x 31325.00000 y -1310.001000 ]
point [ x 31325.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 890.0000000 y -2589.999000 ]
point [ x 890.0000000 y -2215.000000 ]
point [ x 31150.00000 y -2215.000000 ]
point [ x 31150.00000 y -1330.000000 ]
point [ x 31150.00000 y -1330.000000 ]
point [ x 31150.00000 y -1310.001000 ]
point [ x 31150.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 885.0000000 y -2589.999000 ]
point [ x 885.0000000 y -2210.000000 ]
point [ x 30975.00000 y -2210.000000 ]
point [ x 30975.00000 y -1330.000000 ]
point [ x 30975.00000 y -1330.000000 ]
point [ x 30975.00000 y -1310.001000 ]
point [ x 30975.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 880.0000000 y -2589.999000 ]
point [ x 880.0000000 y -2205.000000 ]
point [ x 30800.00000 y -2205.000000 ]
point [ x 30800.00000 y -1330.000000 ]
point [ x 30800.00000 y -1330.000000 ]
point [ x 30800.00000 y -1310.001000 ]
point [ x 30800.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 875.0000000 y -2589.999000 ]
point [ x 875.0000000 y -2200.000000 ]
point [ x 30625.00000 y -2200.000000 ]
point [ x 30625.00000 y -1330.000000 ]
point [ x 30625.00000 y -1330.000000 ]
point [ x 30625.00000 y -1310.001000 ]
point [ x 30625.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 870.0000000 y -2589.999000 ]
point [ x 870.0000000 y -2195.000000 ]
point [ x 30450.00000 y -2195.000000 ]
point [ x 30450.00000 y -1330.000000 ]
point [ x 30450.00000 y -1330.000000 ]
point [ x 30450.00000 y -1310.001000 ]
point [ x 30450.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 865.0000000 y -2589.999000 ]
point [ x 865.0000000 y -2190.000000 ]
point [ x 30275.00000 y -2190.000000 ]
point [ x 30275.00000 y -1330.000000 ]
point [ x 30275.00000 y -1330.000000 ]
point [ x 30275.00000 y -1310.001000 ]
point [ x 30275.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 860.0000000 y -2589.999000 ]
point [ x 860.0000000 y -2185.000000 ]
point [ x 30100.00000 y -2185.000000 ]
point [ x 30100.00000 y -1330.000000 ]
point [ x 30100.00000 y -1330.000000 ]
point [ x 30100.00000 y -1310.001000 ]
point [ x 30100.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 855.0000000 y -2589.999000 ]
point [ x 855.0000000 y -2180.000000 ]
point [ x 29925.00000 y -2180.000000 ]
point [ x 29925.00000 y -1330.000000 ]
point [ x 29925.00000 y -1330.000000 ]
point [ x 29925.00000 y -1310.001000 ]
point [ x 29925.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 850.0000000 y -2589.999000 ]
point [ x 850.0000000 y -2175.000000 ]
point [ x 29750.00000 y -2175.000000 ]
point [ x 29750.00000 y -1330.000000 ]
point [ x 29750.00000 y -1330.000000 ]
point [ x 29750.00000 y -1310.001000 ]
point [ x 29750.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 845.0000000 y -2589.999000 ]
point [ x 845.0000000 y -2170.000000 ]
point [ x 29575.00000 y -2170.000000 ]
point [ x 29575.00000 y -1330.000000 ]
point [ x 29575.00000 y -1330.000000 ]
point [ x 29575.00000 y -1310.001000 ]
point [ x 29575.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 840.0000000 y -2589.999000 ]
point [ x 840.0000000 y -2165.000000 ]
point [ x 29400.00000 y -2165.000000 ]
point [ x 29400.00000 y -1330.000000 ]
point [ x 29400.00000 y -1330.000000 ]
point [ x 29400.00000 y -1310.001000 ]
point [ x 29400.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 835.0000000 y -2589.999000 ]
point [ x 835.0000000 y -2160.000000 ]
point [ x 29225.00000 y -2160.000000 ]
point [ x 29225.00000 y -1330.000000 ]
point [ x 29225.00000 y -1330.000000 ]
point [ x 29225.00000 y -1310.001000 ]
point [ x 29225.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 830.0000000 y -2589.999000 ]
point [ x 830.0000000 y -2155.000000 ]
point [ x 29050.00000 y -2155.000000 ]
point [ x 29050.00000 y -1330.000000 ]
point [ x 29050.00000 y -1330.000000 ]
point [ x 29050.00000 y -1310.001000 ]
point [ x 29050.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 825.0000000 y -2589.999000 ]
point [ x 825.0000000 y -2150.000000 ]
point [ x 28875.00000 y -2150.000000 ]
point [ x 28875.00000 y -1330.000000 ]
point [ x 28875.00000 y -1330.000000 ]
point [ x 28875.00000 y -1310.001000 ]
point [ x 28875.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 820.0000000 y -2589.999000 ]
point [ x 820.0000000 y -2145.000000 ]
point [ x 28700.00000 y -2145.000000 ]
point [ x 28700.00000 y -1330.000000 ]
point [ x 28700.00000 y -1330.000000 ]
point [ x 28700.00000 y -1310.001000 ]
point [ x 28700.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 815.0000000 y -2589.999000 ]
point [ x 815.0000000 y -2140.000000 ]
point [ x 28525.00000 y -2140.000000 ]
point [ x 28525.00000 y -1330.000000 ]
point [ x 28525.00000 y -1330.000000 ]
point [ x 28525.00000 y -1310.001000 ]
point [ x 28525.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 810.0000000 y -2589.999000 ]
point [ x 810.0000000 y -2135.000000 ]
point [ x 28350.00000 y -2135.000000 ]
point [ x 28350.00000 y -1330.000000 ]
point [ x 28350.00000 y -1330.000000 ]
point [ x 28350.00000 y -1310.001000 ]
point [ x 28350.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 805.0000000 y -2589.999000 ]
point [ x 805.0000000 y -2130.000000 ]
point [ x 28175.00000 y -2130.000000 ]
point [ x 28175.00000 y -1330.000000 ]
point [ x 28175.00000 y -1330.000000 ]
point [ x 28175.00000 y -1310.001000 ]
point [ x 28175.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 800.0000000 y -2589.999000 ]
point [ x 800.0000000 y -2125.000000 ]
point [ x 28000.00000 y -2125.000000 ]
point [ x 28000.00000 y -1330.000000 ]
point [ x 28000.00000 y -1330.000000 ]
point [ x 28000.00000 y -1310.001000 ]
point [ x 28000.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 795.0000000 y -2589.999000 ]
point [ x 795.0000000 y -2120.000000 ]
point [ x 27825.00000 y -2120.000000 ]
point [ x 27825.00000 y -1330.000000 ]
point [ x 27825.00000 y -1330.000000 ]
point [ x 27825.00000 y -1310.001000 ]
point [ x 27825.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 790.0000000 y -2589.999000 ]
point [ x 790.0000000 y -2115.000000 ]
point [ x 27650.00000 y -2115.000000 ]
point [ x 27650.00000 y -1330.000000 ]
point [ x 27650.00000 y -1330.000000 ]
point [ x 27650.00000 y -1310.001000 ]
point [ x 27650.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 785.0000000 y -2589.999000 ]
point [ x 785.0000000 y -2110.000000 ]
point [ x 27475.00000 y -2110.000000 ]
point [ x 27475.00000 y -1330.000000 ]
point [ x 27475.00000 y -1330.000000 ]
point [ x 27475.00000 y -1310.001000 ]
point [ x 27475.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 780.0000000 y -2589.999000 ]
point [ x 780.0000000 y -2105.000000 ]
point [ x 27300.00000 y -2105.000000 ]
point [ x 27300.00000 y -1330.000000 ]
point [ x 27300.00000 y -1330.000000 ]
point [ x 27300.00000 y -1310.001000 ]
point [ x 27300.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 775.0000000 y -2589.999000 ]
point [ x 775.0000000 y -2100.000000 ]
point [ x 27125.00000 y -2100.000000 ]
point [ x 27125.00000 y -1330.000000 ]
point [ x 27125.00000 y -1330.000000 ]
point [ x 27125.00000 y -1310.001000 ]
point [ x 27125.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 770.0000000 y -2589.999000 ]
point [ x 770.0000000 y -2095.000000 ]
point [ x 26950.00000 y -2095.000000 ]
point [ x 26950.00000 y -1330.000000 ]
point [ x 26950.00000 y -1330.000000 ]
point [ x 26950.00000 y -1310.001000 ]
point [ x 26950.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 765.0000000 y -2589.999000 ]
point [ x 765.0000000 y -2090.000000 ]
point [ x 26775.00000 y -2090.000000 ]
point [ x 26775.00000 y -1330.000000 ]
point [ x 26775.00000 y -1330.000000 ]
point [ x 26775.00000 y -1310.001000 ]
point [ x 26775.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 760.0000000 y -2589.999000 ]
point [ x 760.0000000 y -2085.000000 ]
point [ x 26600.00000 y -2085.000000 ]
point [ x 26600.00000 y -1330.000000 ]
point [ x 26600.00000 y -1330.000000 ]
point [ x 26600.00000 y -1310.001000 ]
point [ x 26600.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 755.0000000 y -2589.999000 ]
point [ x 755.0000000 y -2080.000000 ]
point [ x 26425.00000 y -2080.000000 ]
point [ x 26425.00000 y -1330.000000 ]
point [ x 26425.00000 y -1330.000000 ]
point [ x 26425.00000 y -1310.001000 ]
point [ x 26425.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 750.0000000 y -2589.999000 ]
point [ x 750.0000000 y -2075.000000 ]
point [ x 26250.00000 y -2075.000000 ]
point [ x 26250.00000 y -1330.000000 ]
point [ x 26250.00000 y -1330.000000 ]
point [ x 26250.00000 y -1310.001000 ]
point [ x 26250.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 745.0000000 y -2589.999000 ]
point [ x 745.0000000 y -2070.000000 ]
point [ x 26075.00000 y -2070.000000 ]
point [ x 26075.00000 y -1330.000000 ]
point [ x 26075.00000 y -1330.000000 ]
point [ x 26075.00000 y -1310.001000 ]
point [ x 26075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 100
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 740.0000000 y -2589.999000 ]
point [ x 740.0000000 y -2065.000000 ]
point [ x 25900.00000 y -2065.000000 ]
point [ x 25900.00000 y -1330.000000 ]
point [ x 25900.00000 y -1330.000000 ]
point [ x 25900.00000 y -1310.001000 ]
point [ x 25900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 101
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 735.0000000 y -2589.999000 ]
point [ x 735.0000000 y -2060.000000 ]
point [ x 25725.00000 y -2060.000000 ]
point [ x 25725.00000 y -1330.000000 ]
point [ x 25725.00000 y -1330.000000 ]
point [ x 25725.00000 y -1310.001000 ]
point [ x 25725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 102
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 730.0000000 y -2589.999000 ]
point [ x 730.0000000 y -2055.000000 ]
point [ x 25550.00000 y -2055.000000 ]
point [ x 25550.00000 y -1330.000000 ]
point [ x 25550.00000 y -1330.000000 ]
point [ x 25550.00000 y -1310.001000 ]
point [ x 25550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 103
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 725.0000000 y -2589.999000 ]
point [ x 725.0000000 y -2050.000000 ]
point [ x 25375.00000 y -2050.000000 ]
point [ x 25375.00000 y -1330.000000 ]
point [ x 25375.00000 y -1330.000000 ]
point [ x 25375.00000 y -1310.001000 ]
point [ x 25375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 104
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 720.0000000 y -2589.999000 ]
point [ x 720.0000000 y -2045.000000 ]
point [ x 25200.00000 y -2045.000000 ]
point [ x 25200.00000 y -1330.000000 ]
point [ x 25200.00000 y -1330.000000 ]
point [ x 25200.00000 y -1310.001000 ]
point [ x 25200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 105
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 715.0000000 y -2589.999000 ]
point [ x 715.0000000 y -2040.000000 ]
point [ x 25025.00000 y -2040.000000 ]
point [ x 25025.00000 y -1330.000000 ]
point [ x 25025.00000 y -1330.000000 ]
point [ x 25025.00000 y -1310.001000 ]
point [ x 25025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 106
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 710.0000000 y -2589.999000 ]
point [ x 710.0000000 y -2035.000000 ]
point [ x 24850.00000 y -2035.000000 ]
point [ x 24850.00000 y -1330.000000 ]
point [ x 24850.00000 y -1330.000000 ]
point [ x 24850.00000 y -1310.001000 ]
point [ x 24850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 107
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 705.0000000 y -2589.999000 ]
point [ x 705.0000000 y -2030.000000 ]
point [ x 24675.00000 y -2030.000000 ]
point [ x 24675.00000 y -1330.000000 ]
point [ x 24675.00000 y -1330.000000 ]
point [ x 24675.00000 y -1310.001000 ]
point [ x 24675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 108
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 700.0000000 y -2589.999000 ]
point [ x 700.0000000 y -2025.000000 ]
point [ x 24500.00000 y -2025.000000 ]
point [ x 24500.00000 y -1330.000000 ]
point [ x 24500.00000 y -1330.000000 ]
point [ x 24500.00000 y -1310.001000 ]
point [ x 24500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 109
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 695.0000000 y -2589.999000 ]
point [ x 695.0000000 y -2020.000000 ]
point [ x 24325.00000 y -2020.000000 ]
point [ x 24325.00000 y -1330.000000 ]
point [ x 24325.00000 y -1330.000000 ]
point [ x 24325.00000 y -1310.001000 ]
point [ x 24325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 110
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 690.0000000 y -2589.999000 ]
point [ x 690.0000000 y -2015.000000 ]
point [ x 24150.00000 y -2015.000000 ]
point [ x 24150.00000 y -1330.000000 ]
point [ x 24150.00000 y -1330.000000 ]
point [ x 24150.00000 y -1310.001000 ]
point [ x 24150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 111
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 685.0000000 y -2589.999000 ]
point [ x 685.0000000 y -2010.000000 ]
point [ x 23975.00000 y -2010.000000 ]
point [ x 23975.00000 y -1330.000000 ]
point [ x 23975.00000 y -1330.000000 ]
point [ x 23975.00000 y -1310.001000 ]
point [ x 23975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 112
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 680.0000000 y -2589.999000 ]
point [ x 680.0000000 y -2005.000000 ]
point [ x 23800.00000 y -2005.000000 ]
point [ x 23800.00000 y -1330.000000 ]
point [ x 23800.00000 y -1330.000000 ]
point [ x 23800.00000 y -1310.001000 ]
point [ x 23800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 113
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 675.0000000 y -2589.999000 ]
point [ x 675.0000000 y -2000.000000 ]
point [ x 23625.00000 y -2000.000000 ]
point [ x 23625.00000 y -1330.000000 ]
point [ x 23625.00000 y -1330.000000 ]
point [ x 23625.00000 y -1310.001000 ]
point [ x 23625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 114
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 670.0000000 y -2589.999000 ]
point [ x 670.0000000 y -1995.000000 ]
point [ x 23450.00000 y -1995.000000 ]
point [ x 23450.00000 y -1330.000000 ]
point [ x 23450.00000 y -1330.000000 ]
point [ x 23450.00000 y -1310.001000 ]
point [ x 23450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 115
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 665.0000000 y -2589.999000 ]
point [ x 665.0000000 y -1990.000000 ]
point [ x 23275.00000 y -1990.000000 ]
point [ x 23275.00000 y -1330.000000 ]
point [ x 23275.00000 y -1330.000000 ]
point [ x 23275.00000 y -1310.001000 ]
point [ x 23275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 116
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 660.0000000 y -2589.999000 ]
point [ x 660.0000000 y -1985.000000 ]
point [ x 23100.00000 y -1985.000000 ]
point [ x 23100.00000 y -1330.000000 ]
point [ x 23100.00000 y -1330.000000 ]
point [ x 23100.00000 y -1310.001000 ]
point [ x 23100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 117
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 655.0000000 y -2589.999000 ]
point [ x 655.0000000 y -1980.000000 ]
point [ x 22925.00000 y -1980.000000 ]
point [ x 22925.00000 y -1330.000000 ]
point [ x 22925.00000 y -1330.000000 ]
point [ x 22925.00000 y -1310.001000 ]
point [ x 22925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 118
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 650.0000000 y -2589.999000 ]
point [ x 650.0000000 y -1975.000000 ]
point [ x 22750.00000 y -1975.000000 ]
point [ x 22750.00000 y -1330.000000 ]
point [ x 22750.00000 y -1330.000000 ]
point [ x 22750.00000 y -1310.001000 ]
point [ x 22750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 119
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 645.0000000 y -2589.999000 ]
point [ x 645.0000000 y -1970.000000 ]
point [ x 22575.00000 y -1970.000000 ]
point [ x 22575.00000 y -1330.000000 ]
point [ x 22575.00000 y -1330.000000 ]
point [ x 22575.00000 y -1310.001000 ]
point [ x 22575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 120
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 640.0000000 y -2589.999000 ]
point [ x 640.0000000 y -1965.000000 ]
point [ x 22400.00000 y -1965.000000 ]
point [ x 22400.00000 y -1330.000000 ]
point [ x 22400.00000 y -1330.000000 ]
point [ x 22400.00000 y -1310.001000 ]
point [ x 22400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 121
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 635.0000000 y -2589.999000 ]
point [ x 635.0000000 y -1960.000000 ]
point [ x 22225.00000 y -1960.000000 ]
point [ x 22225.00000 y -1330.000000 ]
point [ x 22225.00000 y -1330.000000 ]
point [ x 22225.00000 y -1310.001000 ]
point [ x 22225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 122
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 630.0000000 y -2589.999000 ]
point [ x 630.0000000 y -1955.000000 ]
point [ x 22050.00000 y -1955.000000 ]
point [ x 22050.00000 y -1330.000000 ]
point [ x 22050.00000 y -1330.000000 ]
point [ x 22050.00000 y -1310.001000 ]
point [ x 22050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 123
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 625.0000000 y -2589.999000 ]
point [ x 625.0000000 y -1950.000000 ]
point [ x 21875.00000 y -1950.000000 ]
point [ x 21875.00000 y -1330.000000 ]
point [ x 21875.00000 y -1330.000000 ]
point [ x 21875.00000 y -1310.001000 ]
point [ x 21875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 124
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 620.0000000 y -2589.999000 ]
point [ x 620.0000000 y -1945.000000 ]
point [ x 21700.00000 y -1945.000000 ]
point [ x 21700.00000 y -1330.000000 ]
point [ x 21700.00000 y -1330.000000 ]
point [ x 21700.00000 y -1310.001000 ]
point [ x 21700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 125
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 615.0000000 y -2589.999000 ]
point [ x 615.0000000 y -1940.000000 ]
point [ x 21525.00000 y -1940.000000 ]
point [ x 21525.00000 y -1330.000000 ]
point [ x 21525.00000 y -1330.000000 ]
point [ x 21525.00000 y -1310.001000 ]
point [ x 21525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 126
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 610.0000000 y -2589.999000 ]
point [ x 610.0000000 y -1935.000000 ]
point [ x 21350.00000 y -1935.000000 ]
point [ x 21350.00000 y -1330.000000 ]
point [ x 21350.00000 y -1330.000000 ]
point [ x 21350.00000 y -1310.001000 ]
point [ x 21350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 127
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 605.0000000 y -2589.999000 ]
point [ x 605.0000000 y -1930.000000 ]
point [ x 21175.00000 y -1930.000000 ]
point [ x 21175.00000 y -1330.000000 ]
point [ x 21175.00000 y -1330.000000 ]
point [ x 21175.00000 y -1310.001000 ]
point [ x 21175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 128
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 600.0000000 y -2589.999000 ]
point [ x 600.0000000 y -1925.000000 ]
point [ x 21000.00000 y -1925.000000 ]
point [ x 21000.00000 y -1330.000000 ]
point [ x 21000.00000 y -1330.000000 ]
point [ x 21000.00000 y -1310.001000 ]
point [ x 21000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 129
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 595.0000000 y -2589.999000 ]
point [ x 595.0000000 y -1920.000000 ]
point [ x 20825.00000 y -1920.000000 ]
point [ x 20825.00000 y -1330.000000 ]
point [ x 20825.00000 y -1330.000000 ]
point [ x 20825.00000 y -1310.001000 ]
point [ x 20825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 130
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 590.0000000 y -2589.999000 ]
point [ x 590.0000000 y -1915.000000 ]
point [ x 20650.00000 y -1915.000000 ]
point [ x 20650.00000 y -1330.000000 ]
point [ x 20650.00000 y -1330.000000 ]
point [ x 20650.00000 y -1310.001000 ]
point [ x 20650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 131
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 585.0000000 y -2589.999000 ]
point [ x 585.0000000 y -1910.000000 ]
point [ x 20475.00000 y -1910.000000 ]
point [ x 20475.00000 y -1330.000000 ]
point [ x 20475.00000 y -1330.000000 ]
point [ x 20475.00000 y -1310.001000 ]
point [ x 20475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 132
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 580.0000000 y -2589.999000 ]
point [ x 580.0000000 y -1905.000000 ]
point [ x 20300.00000 y -1905.000000 ]
point [ x 20300.00000 y -1330.000000 ]
point [ x 20300.00000 y -1330.000000 ]
point [ x 20300.00000 y -1310.001000 ]
point [ x 20300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 133
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 575.0000000 y -2589.999000 ]
point [ x 575.0000000 y -1900.000000 ]
point [ x 20125.00000 y -1900.000000 ]
point [ x 20125.00000 y -1330.000000 ]
point [ x 20125.00000 y -1330.000000 ]
point [ x 20125.00000 y -1310.001000 ]
point [ x 20125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 134
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 570.0000000 y -2589.999000 ]
point [ x 570.0000000 y -1895.000000 ]
point [ x 19950.00000 y -1895.000000 ]
point [ x 19950.00000 y -1330.000000 ]
point [ x 19950.00000 y -1330.000000 ]
point [ x 19950.00000 y -1310.001000 ]
point [ x 19950.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x 565.0000000 y -2589.999000 ]
point [ x 565.0000000 y -1890.000000 ]
point [ x 19775.00000 y -1890.000000 ]
point [ x 19775.00000 y -1330.000000 ]
point [ x 19775.00000 y -1330.000000 ]
point [ x 19775.00000 y -1310.001000 ]
point [ x 19775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 136
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 560.0000000 y -2589.999000 ]
point [ x 560.0000000 y -1885.000000 ]
point [ x 19600.00000 y -1885.000000 ]
point [ x 19600.00000 y -1330.000000 ]
point [ x 19600.00000 y -1330.000000 ]
point [ x 19600.00000 y -1310.001000 ]
point [ x 19600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 137
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 555.0000000 y -2589.999000 ]
point [ x 555.0000000 y -1880.000000 ]
point [ x 19425.00000 y -1880.000000 ]
point [ x 19425.00000 y -1330.000000 ]
point [ x 19425.00000 y -1330.000000 ]
point [ x 19425.00000 y -1310.001000 ]
point [ x 19425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 138
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 550.0000000 y -2589.999000 ]
point [ x 550.0000000 y -1875.000000 ]
point [ x 19250.00000 y -1875.000000 ]
point [ x 19250.00000 y -1330.000000 ]
point [ x 19250.00000 y -1330.000000 ]
point [ x 19250.00000 y -1310.001000 ]
point [ x 19250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 139
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 545.0000000 y -2589.999000 ]
point [ x 545.0000000 y -1870.000000 ]
point [ x 19075.00000 y -1870.000000 ]
point [ x 19075.00000 y -1330.000000 ]
point [ x 19075.00000 y -1330.000000 ]
point [ x 19075.00000 y -1310.001000 ]
point [ x 19075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 140
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 540.0000000 y -2589.999000 ]
point [ x 540.0000000 y -1865.000000 ]
point [ x 18900.00000 y -1865.000000 ]
point [ x 18900.00000 y -1330.000000 ]
point [ x 18900.00000 y -1330.000000 ]
point [ x 18900.00000 y -1310.001000 ]
point [ x 18900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 141
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 535.0000000 y -2589.999000 ]
point [ x 535.0000000 y -1860.000000 ]
point [ x 18725.00000 y -1860.000000 ]
point [ x 18725.00000 y -1330.000000 ]
point [ x 18725.00000 y -1330.000000 ]
point [ x 18725.00000 y -1310.001000 ]
point [ x 18725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 142
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 530.0000000 y -2589.999000 ]
point [ x 530.0000000 y -1855.000000 ]
point [ x 18550.00000 y -1855.000000 ]
point [ x 18550.00000 y -1330.000000 ]
point [ x 18550.00000 y -1330.000000 ]
point [ x 18550.00000 y -1310.001000 ]
point [ x 18550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 143
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 525.0000000 y -2589.999000 ]
point [ x 525.0000000 y -1850.000000 ]
point [ x 18375.00000 y -1850.000000 ]
point [ x 18375.00000 y -1330.000000 ]
point [ x 18375.00000 y -1330.000000 ]
point [ x 18375.00000 y -1310.001000 ]
point [ x 18375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 144
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 520.0000000 y -2589.999000 ]
point [ x 520.0000000 y -1845.000000 ]
point [ x 18200.00000 y -1845.000000 ]
point [ x 18200.00000 y -1330.000000 ]
point [ x 18200.00000 y -1330.000000 ]
point [ x 18200.00000 y -1310.001000 ]
point [ x 18200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 145
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 515.0000000 y -2589.999000 ]
point [ x 515.0000000 y -1840.000000 ]
point [ x 18025.00000 y -1840.000000 ]
point [ x 18025.00000 y -1330.000000 ]
point [ x 18025.00000 y -1330.000000 ]
point [ x 18025.00000 y -1310.001000 ]
point [ x 18025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 146
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 510.0000000 y -2589.999000 ]
point [ x 510.0000000 y -1835.000000 ]
point [ x 17850.00000 y -1835.000000 ]
point [ x 17850.00000 y -1330.000000 ]
point [ x 17850.00000 y -1330.000000 ]
point [ x 17850.00000 y -1310.001000 ]
point [ x 17850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 147
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 505.0000000 y -2589.999000 ]
point [ x 505.0000000 y -1830.000000 ]
point [ x 17675.00000 y -1830.000000 ]
point [ x 17675.00000 y -1330.000000 ]
point [ x 17675.00000 y -1330.000000 ]
point [ x 17675.00000 y -1310.001000 ]
point [ x 17675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 148
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 500.0000000 y -2589.999000 ]
point [ x 500.0000000 y -1825.000000 ]
point [ x 17500.00000 y -1825.000000 ]
point [ x 17500.00000 y -1330.000000 ]
point [ x 17500.00000 y -1330.000000 ]
point [ x 17500.00000 y -1310.001000 ]
point [ x 17500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 149
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 495.0000000 y -2589.999000 ]
point [ x 495.0000000 y -1820.000000 ]
point [ x 17325.00000 y -1820.000000 ]
point [ x 17325.00000 y -1330.000000 ]
point [ x 17325.00000 y -1330.000000 ]
point [ x 17325.00000 y -1310.001000 ]
point [ x 17325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 150
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 490.0000000 y -2589.999000 ]
point [ x 490.0000000 y -1815.000000 ]
point [ x 17150.00000 y -1815.000000 ]
point [ x 17150.00000 y -1330.000000 ]
point [ x 17150.00000 y -1330.000000 ]
point [ x 17150.00000 y -1310.001000 ]
point [ x 17150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 151
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 485.0000000 y -2589.999000 ]
point [ x 485.0000000 y -1810.000000 ]
point [ x 16975.00000 y -1810.000000 ]
point [ x 16975.00000 y -1330.000000 ]
point [ x 16975.00000 y -1330.000000 ]
point [ x 16975.00000 y -1310.001000 ]
point [ x 16975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 152
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 480.0000000 y -2589.999000 ]
point [ x 480.0000000 y -1805.000000 ]
point [ x 16800.00000 y -1805.000000 ]
point [ x 16800.00000 y -1330.000000 ]
point [ x 16800.00000 y -1330.000000 ]
point [ x 16800.00000 y -1310.001000 ]
point [ x 16800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 153
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 475.0000000 y -2589.999000 ]
point [ x 475.0000000 y -1800.000000 ]
point [ x 16625.00000 y -1800.000000 ]
point [ x 16625.00000 y -1330.000000 ]
point [ x 16625.00000 y -1330.000000 ]
point [ x 16625.00000 y -1310.001000 ]
point [ x 16625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 154
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 470.0000000 y -2589.999000 ]
point [ x 470.0000000 y -1795.000000 ]
point [ x 16450.00000 y -1795.000000 ]
point [ x 16450.00000 y -1330.000000 ]
point [ x 16450.00000 y -1330.000000 ]
point [ x 16450.00000 y -1310.001000 ]
point [ x 16450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 155
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 465.0000000 y -2589.999000 ]
point [ x 465.0000000 y -1790.000000 ]
point [ x 16275.00000 y -1790.000000 ]
point [ x 16275.00000 y -1330.000000 ]
point [ x 16275.00000 y -1330.000000 ]
point [ x 16275.00000 y -1310.001000 ]
point [ x 16275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 156
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 460.0000000 y -2589.999000 ]
point [ x 460.0000000 y -1785.000000 ]
point [ x 16100.00000 y -1785.000000 ]
point [ x 16100.00000 y -1330.000000 ]
point [ x 16100.00000 y -1330.000000 ]
point [ x 16100.00000 y -1310.001000 ]
point [ x 16100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 157
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 455.0000000 y -2589.999000 ]
point [ x 455.0000000 y -1780.000000 ]
point [ x 15925.00000 y -1780.000000 ]
point [ x 15925.00000 y -1330.000000 ]
point [ x 15925.00000 y -1330.000000 ]
point [ x 15925.00000 y -1310.001000 ]
point [ x 15925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 158
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 450.0000000 y -2589.999000 ]
point [ x 450.0000000 y -1775.000000 ]
point [ x 15750.00000 y -1775.000000 ]
point [ x 15750.00000 y -1330.000000 ]
point [ x 15750.00000 y -1330.000000 ]
point [ x 15750.00000 y -1310.001000 ]
point [ x 15750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 159
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 445.0000000 y -2589.999000 ]
point [ x 445.0000000 y -1770.000000 ]
point [ x 15575.00000 y -1770.000000 ]
point [ x 15575.00000 y -1330.000000 ]
point [ x 15575.00000 y -1330.000000 ]
point [ x 15575.00000 y -1310.001000 ]
point [ x 15575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 160
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 440.0000000 y -2589.999000 ]
point [ x 440.0000000 y -1765.000000 ]
point [ x 15400.00000 y -1765.000000 ]
point [ x 15400.00000 y -1330.000000 ]
point [ x 15400.00000 y -1330.000000 ]
point [ x 15400.00000 y -1310.001000 ]
point [ x 15400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 161
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 435.0000000 y -2589.999000 ]
point [ x 435.0000000 y -1760.000000 ]
point [ x 15225.00000 y -1760.000000 ]
point [ x 15225.00000 y -1330.000000 ]
point [ x 15225.00000 y -1330.000000 ]
point [ x 15225.00000 y -1310.001000 ]
point [ x 15225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 162
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 430.0000000 y -2589.999000 ]
point [ x 430.0000000 y -1755.000000 ]
point [ x 15050.00000 y -1755.000000 ]
point [ x 15050.00000 y -1330.000000 ]
point [ x 15050.00000 y -1330.000000 ]
point [ x 15050.00000 y -1310.001000 ]
point [ x 15050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 163
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 425.0000000 y -2589.999000 ]
point [ x 425.0000000 y -1750.000000 ]
point [ x 14875.00000 y -1750.000000 ]
point [ x 14875.00000 y -1330.000000 ]
point [ x 14875.00000 y -1330.000000 ]
point [ x 14875.00000 y -1310.001000 ]
point [ x 14875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 164
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 420.0000000 y -2589.999000 ]
point [ x 420.0000000 y -1745.000000 ]
point [ x 14700.00000 y -1745.000000 ]
point [ x 14700.00000 y -1330.000000 ]
point [ x 14700.00000 y -1330.000000 ]
point [ x 14700.00000 y -1310.001000 ]
point [ x 14700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 165
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 415.0000000 y -2589.999000 ]
point [ x 415.0000000 y -1740.000000 ]
point [ x 14525.00000 y -1740.000000 ]
point [ x 14525.00000 y -1330.000000 ]
point [ x 14525.00000 y -1330.000000 ]
point [ x 14525.00000 y -1310.001000 ]
point [ x 14525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 166
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 410.0000000 y -2589.999000 ]
point [ x 410.0000000 y -1735.000000 ]
point [ x 14350.00000 y -1735.000000 ]
point [ x 14350.00000 y -1330.000000 ]
point [ x 14350.00000 y -1330.000000 ]
point [ x 14350.00000 y -1310.001000 ]
point [ x 14350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 167
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 405.0000000 y -2589.999000 ]
point [ x 405.0000000 y -1730.000000 ]
point [ x 14175.00000 y -1730.000000 ]
point [ x 14175.00000 y -1330.000000 ]
point [ x 14175.00000 y -1330.000000 ]
point [ x 14175.00000 y -1310.001000 ]
point [ x 14175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 168
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 400.0000000 y -2589.999000 ]
point [ x 400.0000000 y -1725.000000 ]
point [ x 14000.00000 y -1725.000000 ]
point [ x 14000.00000 y -1330.000000 ]
point [ x 14000.00000 y -1330.000000 ]
point [ x 14000.00000 y -1310.001000 ]
point [ x 14000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 169
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 395.0000000 y -2589.999000 ]
point [ x 395.0000000 y -1720.000000 ]
point [ x 13825.00000 y -1720.000000 ]
point [ x 13825.00000 y -1330.000000 ]
point [ x 13825.00000 y -1330.000000 ]
point [ x 13825.00000 y -1310.001000 ]
point [ x 13825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 170
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 390.0000000 y -2589.999000 ]
point [ x 390.0000000 y -1715.000000 ]
point [ x 13650.00000 y -1715.000000 ]
point [ x 13650.00000 y -1330.000000 ]
point [ x 13650.00000 y -1330.000000 ]
point [ x 13650.00000 y -1310.001000 ]
point [ x 13650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 171
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 385.0000000 y -2589.999000 ]
point [ x 385.0000000 y -1710.000000 ]
point [ x 13475.00000 y -1710.000000 ]
point [ x 13475.00000 y -1330.000000 ]
point [ x 13475.00000 y -1330.000000 ]
point [ x 13475.00000 y -1310.001000 ]
point [ x 13475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 172
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 380.0000000 y -2589.999000 ]
point [ x 380.0000000 y -1705.000000 ]
point [ x 13300.00000 y -1705.000000 ]
point [ x 13300.00000 y -1330.000000 ]
point [ x 13300.00000 y -1330.000000 ]
point [ x 13300.00000 y -1310.001000 ]
point [ x 13300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 173
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 375.0000000 y -2589.999000 ]
point [ x 375.0000000 y -1700.000000 ]
point [ x 13125.00000 y -1700.000000 ]
point [ x 13125.00000 y -1330.000000 ]
point [ x 13125.00000 y -1330.000000 ]
point [ x 13125.00000 y -1310.001000 ]
point [ x 13125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 174
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 370.0000000 y -2589.999000 ]
point [ x 370.0000000 y -1695.000000 ]
point [ x 12950.00000 y -1695.000000 ]
point [ x 12950.00000 y -1330.000000 ]
point [ x 12950.00000 y -1330.000000 ]
point [ x 12950.00000 y -1310.001000 ]
point [ x 12950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 175
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 365.0000000 y -2589.999000 ]
point [ x 365.0000000 y -1690.000000 ]
point [ x 12775.00000 y -1690.000000 ]
point [ x 12775.00000 y -1330.000000 ]
point [ x 12775.00000 y -1330.000000 ]
point [ x 12775.00000 y -1310.001000 ]
point [ x 12775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 176
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 360.0000000 y -2589.999000 ]
point [ x 360.0000000 y -1685.000000 ]
point [ x 12600.00000 y -1685.000000 ]
point [ x 12600.00000 y -1330.000000 ]
point [ x 12600.00000 y -1330.000000 ]
point [ x 12600.00000 y -1310.001000 ]
point [ x 12600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 177
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 355.0000000 y -2589.999000 ]
point [ x 355.0000000 y -1680.000000 ]
point [ x 12425.00000 y -1680.000000 ]
point [ x 12425.00000 y -1330.000000 ]
point [ x 12425.00000 y -1330.000000 ]
point [ x 12425.00000 y -1310.001000 ]
point [ x 12425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 178
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 350.0000000 y -2589.999000 ]
point [ x 350.0000000 y -1675.000000 ]
point [ x 12250.00000 y -1675.000000 ]
point [ x 12250.00000 y -1330.000000 ]
point [ x 12250.00000 y -1330.000000 ]
point [ x 12250.00000 y -1310.001000 ]
point [ x 12250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 179
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 345.0000000 y -2589.999000 ]
point [ x 345.0000000 y -1670.000000 ]
point [ x 12075.00000 y -1670.000000 ]
point [ x 12075.00000 y -1330.000000 ]
point [ x 12075.00000 y -1330.000000 ]
point [ x 12075.00000 y -1310.001000 ]
point [ x 12075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 180
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 340.0000000 y -2589.999000 ]
point [ x 340.0000000 y -1665.000000 ]
point [ x 11900.00000 y -1665.000000 ]
point [ x 11900.00000 y -1330.000000 ]
point [ x 11900.00000 y -1330.000000 ]
point [ x 11900.00000 y -1310.001000 ]
point [ x 11900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 181
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 335.0000000 y -2589.999000 ]
point [ x 335.0000000 y -1660.000000 ]
point [ x 11725.00000 y -1660.000000 ]
point [ x 11725.00000 y -1330.000000 ]
point [ x 11725.00000 y -1330.000000 ]
point [ x 11725.00000 y -1310.001000 ]
point [ x 11725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 182
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 330.0000000 y -2589.999000 ]
point [ x 330.0000000 y -1655.000000 ]
point [ x 11550.00000 y -1655.000000 ]
point [ x 11550.00000 y -1330.000000 ]
point [ x 11550.00000 y -1330.000000 ]
point [ x 11550.00000 y -1310.001000 ]
point [ x 11550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 183
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 325.0000000 y -2589.999000 ]
point [ x 325.0000000 y -1650.000000 ]
point [ x 11375.00000 y -1650.000000 ]
point [ x 11375.00000 y -1330.000000 ]
point [ x 11375.00000 y -1330.000000 ]
point [ x 11375.00000 y -1310.001000 ]
point [ x 11375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 184
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 320.0000000 y -2589.999000 ]
point [ x 320.0000000 y -1645.000000 ]
point [ x 11200.00000 y -1645.000000 ]
point [ x 11200.00000 y -1330.000000 ]
point [ x 11200.00000 y -1330.000000 ]
point [ x 11200.00000 y -1310.001000 ]
point [ x 11200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 185
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 315.0000000 y -2589.999000 ]
point [ x 315.0000000 y -1640.000000 ]
point [ x 11025.00000 y -1640.000000 ]
point [ x 11025.00000 y -1330.000000 ]
point [ x 11025.00000 y -1330.000000 ]
point [ x 11025.00000 y -1310.001000 ]
point [ x 11025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 186
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 310.0000000 y -2589.999000 ]
point [ x 310.0000000 y -1635.000000 ]
point [ x 10850.00000 y -1635.000000 ]
point [ x 10850.00000 y -1330.000000 ]
point [ x 10850.00000 y -1330.000000 ]
point [ x 10850.00000 y -1310.001000 ]
point [ x 10850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 187
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 305.0000000 y -2589.999000 ]
point [ x 305.0000000 y -1630.000000 ]
point [ x 10675.00000 y -1630.000000 ]
point [ x 10675.00000 y -1330.000000 ]
point [ x 10675.00000 y -1330.000000 ]
point [ x 10675.00000 y -1310.001000 ]
point [ x 10675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 188
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 300.0000000 y -2589.999000 ]
point [ x 300.0000000 y -1625.000000 ]
point [ x 10500.00000 y -1625.000000 ]
point [ x 10500.00000 y -1330.000000 ]
point [ x 10500.00000 y -1330.000000 ]
point [ x 10500.00000 y -1310.001000 ]
point [ x 10500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 189
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 295.0000000 y -2589.999000 ]
point [ x 295.0000000 y -1620.000000 ]
point [ x 10325.00000 y -1620.000000 ]
point [ x 10325.00000 y -1330.000000 ]
point [ x 10325.00000 y -1330.000000 ]
point [ x 10325.00000 y -1310.001000 ]
point [ x 10325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 190
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 290.0000000 y -2589.999000 ]
point [ x 290.0000000 y -1615.000000 ]
point [ x 10150.00000 y -1615.000000 ]
point [ x 10150.00000 y -1330.000000 ]
point [ x 10150.00000 y -1330.000000 ]
point [ x 10150.00000 y -1310.001000 ]
point [ x 10150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 191
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 285.0000000 y -2589.999000 ]
point [ x 285.0000000 y -1610.000000 ]
point [ x 9975.000000 y -1610.000000 ]
point [ x 9975.000000 y -1330.000000 ]
point [ x 9975.000000 y -1330.000000 ]
point [ x 9975.000000 y -1310.001000 ]
point [ x 9975.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 192
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 280.0000000 y -2589.999000 ]
point [ x 280.0000000 y -1605.000000 ]
point [ x 9800.000000 y -1605.000000 ]
point [ x 9800.000000 y -1330.000000 ]
point [ x 9800.000000 y -1330.000000 ]
point [ x 9800.000000 y -1310.001000 ]
point [ x 9800.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 193
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 275.0000000 y -2589.999000 ]
point [ x 275.0000000 y -1600.000000 ]
point [ x 9625.000000 y -1600.000000 ]
point [ x 9625.000000 y -1330.000000 ]
point [ x 9625.000000 y -1330.000000 ]
point [ x 9625.000000 y -1310.001000 ]
point [ x 9625.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 194
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 270.0000000 y -2589.999000 ]
point [ x 270.0000000 y -1595.000000 ]
point [ x 9450.000000 y -1595.000000 ]
point [ x 9450.000000 y -1330.000000 ]
point [ x 9450.000000 y -1330.000000 ]
point [ x 9450.000000 y -1310.001000 ]
point [ x 9450.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 195
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 265.0000000 y -2589.999000 ]
point [ x 265.0000000 y -1590.000000 ]
point [ x 9275.000000 y -1590.000000 ]
point [ x 9275.000000 y -1330.000000 ]
point [ x 9275.000000 y -1330.000000 ]
point [ x 9275.000000 y -1310.001000 ]
point [ x 9275.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 196
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 260.0000000 y -2589.999000 ]
point [ x 260.0000000 y -1585.000000 ]
point [ x 9100.000000 y -1585.000000 ]
point [ x 9100.000000 y -1330.000000 ]
point [ x 9100.000000 y -1330.000000 ]
point [ x 9100.000000 y -1310.001000 ]
point [ x 9100.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 197
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 255.0000000 y -2589.999000 ]
point [ x 255.0000000 y -1580.000000 ]
point [ x 8925.000000 y -1580.000000 ]
point [ x 8925.000000 y -1330.000000 ]
point [ x 8925.000000 y -1330.000000 ]
point [ x 8925.000000 y -1310.001000 ]
point [ x 8925.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 198
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 250.0000000 y -2589.999000 ]
point [ x 250.0000000 y -1575.000000 ]
point [ x 8750.000000 y -1575.000000 ]
point [ x 8750.000000 y -1330.000000 ]
point [ x 8750.000000 y -1330.000000 ]
point [ x 8750.000000 y -1310.001000 ]
point [ x 8750.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 199
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 245.0000000 y -2589.999000 ]
point [ x 245.0000000 y -1570.000000 ]
point [ x 8575.000000 y -1570.000000 ]
point [ x 8575.000000 y -1330.000000 ]
point [ x 8575.000000 y -1330.000000 ]
point [ x 8575.000000 y -1310.001000 ]
point [ x 8575.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 200
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 240.0000000 y -2589.999000 ]
point [ x 240.0000000 y -1565.000000 ]
point [ x 8400.000000 y -1565.000000 ]
point [ x 8400.000000 y -1330.000000 ]
point [ x 8400.000000 y -1330.000000 ]
point [ x 8400.000000 y -1310.001000 ]
point [ x 8400.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 201
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 235.0000000 y -2589.999000 ]
point [ x 235.0000000 y -1560.000000 ]
point [ x 8225.000000 y -1560.000000 ]
point [ x 8225.000000 y -1330.000000 ]
point [ x 8225.000000 y -1330.000000 ]
point [ x 8225.000000 y -1310.001000 ]
point [ x 8225.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 202
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 230.0000000 y -2589.999000 ]
point [ x 230.0000000 y -1555.000000 ]
point [ x 8050.000000 y -1555.000000 ]
point [ x 8050.000000 y -1330.000000 ]
point [ x 8050.000000 y -1330.000000 ]
point [ x 8050.000000 y -1310.001000 ]
point [ x 8050.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 203
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 225.0000000 y -2589.999000 ]
point [ x 225.0000000 y -1550.000000 ]
point [ x 7875.000000 y -1550.000000 ]
point [ x 7875.000000 y -1330.000000 ]
point [ x 7875.000000 y -1330.000000 ]
point [ x 7875.000000 y -1310.001000 ]
point [ x 7875.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 204
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 220.0000000 y -2589.999000 ]
point [ x 220.0000000 y -1545.000000 ]
point [ x 7700.000000 y -1545.000000 ]
point [ x 7700.000000 y -1330.000000 ]
point [ x 7700.000000 y -1330.000000 ]
point [ x 7700.000000 y -1310.001000 ]
point [ x 7700.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 205
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 215.0000000 y -2589.999000 ]
point [ x 215.0000000 y -1540.000000 ]
point [ x 7525.000000 y -1540.000000 ]
point [ x 7525.000000 y -1330.000000 ]
point [ x 7525.000000 y -1330.000000 ]
point [ x 7525.000000 y -1310.001000 ]
point [ x 7525.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 206
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 210.0000000 y -2589.999000 ]
point [ x 210.0000000 y -1535.000000 ]
point [ x 7350.000000 y -1535.000000 ]
point [ x 7350.000000 y -1330.000000 ]
point [ x 7350.000000 y -1330.000000 ]
point [ x 7350.000000 y -1310.001000 ]
point [ x 7350.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 207
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 205.0000000 y -2589.999000 ]
point [ x 205.0000000 y -1530.000000 ]
point [ x 7175.000000 y -1530.000000 ]
point [ x 7175.000000 y -1330.000000 ]
point [ x 7175.000000 y -1330.000000 ]
point [ x 7175.000000 y -1310.001000 ]
point [ x 7175.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 208
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 200.0000000 y -2589.999000 ]
point [ x 200.0000000 y -1525.000000 ]
point [ x 7000.000000 y -1525.000000 ]
point [ x 7000.000000 y -1330.000000 ]
point [ x 7000.000000 y -1330.000000 ]
point [ x 7000.000000 y -1310.001000 ]
point [ x 7000.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 209
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 195.0000000 y -2589.999000 ]
point [ x 195.0000000 y -1520.000000 ]
point [ x 6825.000000 y -1520.000000 ]
point [ x 6825.000000 y -1330.000000 ]
point [ x 6825.000000 y -1330.000000 ]
point [ x 6825.000000 y -1310.001000 ]
point [ x 6825.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 210
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 190.0000000 y -2589.999000 ]
point [ x 190.0000000 y -1515.000000 ]
point [ x 6650.000000 y -1515.000000 ]
point [ x 6650.000000 y -1330.000000 ]
point [ x 6650.000000 y -1330.000000 ]
point [ x 6650.000000 y -1310.001000 ]
point [ x 6650.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 211
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 185.0000000 y -2589.999000 ]
point [ x 185.0000000 y -1510.000000 ]
point [ x 6475.000000 y -1510.000000 ]
point [ x 6475.000000 y -1330.000000 ]
point [ x 6475.000000 y -1330.000000 ]
point [ x 6475.000000 y -1310.001000 ]
point [ x 6475.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 212
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 180.0000000 y -2589.999000 ]
point [ x 180.0000000 y -1505.000000 ]
point [ x 6300.000000 y -1505.000000 ]
point [ x 6300.000000 y -1330.000000 ]
point [ x 6300.000000 y -1330.000000 ]
point [ x 6300.000000 y -1310.001000 ]
point [ x 6300.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 213
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 175.0000000 y -2589.999000 ]
point [ x 175.0000000 y -1500.000000 ]
point [ x 6125.000000 y -1500.000000 ]
point [ x 6125.000000 y -1330.000000 ]
point [ x 6125.000000 y -1330.000000 ]
point [ x 6125.000000 y -1310.001000 ]
point [ x 6125.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 214
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 170.0000000 y -2589.999000 ]
point [ x 170.0000000 y -1495.000000 ]
point [ x 5950.000000 y -1495.000000 ]
point [ x 5950.000000 y -1330.000000 ]
point [ x 5950.000000 y -1330.000000 ]
point [ x 5950.000000 y -1310.001000 ]
point [ x 5950.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 215
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 165.0000000 y -2589.999000 ]
point [ x 165.0000000 y -1490.000000 ]
point [ x 5775.000000 y -1490.000000 ]
point [ x 5775.000000 y -1330.000000 ]
point [ x 5775.000000 y -1330.000000 ]
point [ x 5775.000000 y -1310.001000 ]
point [ x 5775.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 216
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 160.0000000 y -2589.999000 ]
point [ x 160.0000000 y -1485.000000 ]
point [ x 5600.000000 y -1485.000000 ]
point [ x 5600.000000 y -1330.000000 ]
point [ x 5600.000000 y -1330.000000 ]
point [ x 5600.000000 y -1310.001000 ]
point [ x 5600.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 217
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 155.0000000 y -2589.999000 ]
point [ x 155.0000000 y -1480.000000 ]
point [ x 5425.000000 y -1480.000000 ]
point [ x 5425.000000 y -1330.000000 ]
point [ x 5425.000000 y -1330.000000 ]
point [ x 5425.000000 y -1310.001000 ]
point [ x 5425.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 218
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 150.0000000 y -2589.999000 ]
point [ x 150.0000000 y -1475.000000 ]
point [ x 5250.000000 y -1475.000000 ]
point [ x 5250.000000 y -1330.000000 ]
point [ x 5250.000000 y -1330.000000 ]
point [ x 5250.000000 y -1310.001000 ]
point [ x 5250.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 219
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 145.0000000 y -2589.999000 ]
point [ x 145.0000000 y -1470.000000 ]
point [ x 5075.000000 y -1470.000000 ]
point [ x 5075.000000 y -1330.000000 ]
point [ x 5075.000000 y -1330.000000 ]
point [ x 5075.000000 y -1310.001000 ]
point [ x 5075.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 220
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 140.0000000 y -2589.999000 ]
point [ x 140.0000000 y -1465.000000 ]
point [ x 4900.000000 y -1465.000000 ]
point [ x 4900.000000 y -1330.000000 ]
point [ x 4900.000000 y -1330.000000 ]
point [ x 4900.000000 y -1310.001000 ]
point [ x 4900.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 221
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 135.0000000 y -2589.999000 ]
point [ x 135.0000000 y -1460.000000 ]
point [ x 4725.000000 y -1460.000000 ]
point [ x 4725.000000 y -1330.000000 ]
point [ x 4725.000000 y -1330.000000 ]
point [ x 4725.000000 y -1310.001000 ]
point [ x 4725.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 222
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 130.0000000 y -2589.999000 ]
point [ x 130.0000000 y -1455.000000 ]
point [ x 4550.000000 y -1455.000000 ]
point [ x 4550.000000 y -1330.000000 ]
point [ x 4550.000000 y -1330.000000 ]
point [ x 4550.000000 y -1310.001000 ]
point [ x 4550.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 223
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 125.0000000 y -2589.999000 ]
point [ x 125.0000000 y -1450.000000 ]
point [ x 4375.000000 y -1450.000000 ]
point [ x 4375.000000 y -1330.000000 ]
point [ x 4375.000000 y -1330.000000 ]
point [ x 4375.000000 y -1310.001000 ]
point [ x 4375.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 224
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 120.0000000 y -2589.999000 ]
point [ x 120.0000000 y -1445.000000 ]
point [ x 4200.000000 y -1445.000000 ]
point [ x 4200.000000 y -1330.000000 ]
point [ x 4200.000000 y -1330.000000 ]
point [ x 4200.000000 y -1310.001000 ]
point [ x 4200.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 225
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 115.0000000 y -2589.999000 ]
point [ x 115.0000000 y -1440.000000 ]
point [ x 4025.000000 y -1440.000000 ]
point [ x 4025.000000 y -1330.000000 ]
point [ x 4025.000000 y -1330.000000 ]
point [ x 4025.000000 y -1310.001000 ]
point [ x 4025.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 226
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 110.0000000 y -2589.999000 ]
point [ x 110.0000000 y -1435.000000 ]
point [ x 3850.000000 y -1435.000000 ]
point [ x 3850.000000 y -1330.000000 ]
point [ x 3850.000000 y -1330.000000 ]
point [ x 3850.000000 y -1310.001000 ]
point [ x 3850.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 227
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 105.0000000 y -2589.999000 ]
point [ x 105.0000000 y -1430.000000 ]
point [ x 3675.000000 y -1430.000000 ]
point [ x 3675.000000 y -1330.000000 ]
point [ x 3675.000000 y -1330.000000 ]
point [ x 3675.000000 y -1310.001000 ]
point [ x 3675.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 228
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 100.0000000 y -2589.999000 ]
point [ x 100.0000000 y -1425.000000 ]
point [ x 3500.000000 y -1425.000000 ]
point [ x 3500.000000 y -1330.000000 ]
point [ x 3500.000000 y -1330.000000 ]
point [ x 3500.000000 y -1310.001000 ]
point [ x 3500.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 229
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 95.00000000 y -2589.999000 ]
point [ x 95.00000000 y -1420.000000 ]
point [ x 3325.000000 y -1420.000000 ]
point [ x 3325.000000 y -1330.000000 ]
point [ x 3325.000000 y -1330.000000 ]
point [ x 3325.000000 y -1310.001000 ]
point [ x 3325.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 230
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 90.00000000 y -2589.999000 ]
point [ x 90.00000000 y -1415.000000 ]
point [ x 3150.000000 y -1415.000000 ]
point [ x 3150.000000 y -1330.000000 ]
point [ x 3150.000000 y -1330.000000 ]
point [ x 3150.000000 y -1310.001000 ]
point [ x 3150.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 231
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 85.00000000 y -2589.999000 ]
point [ x 85.00000000 y -1410.000000 ]
point [ x 2975.000000 y -1410.000000 ]
point [ x 2975.000000 y -1330.000000 ]
point [ x 2975.000000 y -1330.000000 ]
point [ x 2975.000000 y -1310.001000 ]
point [ x 2975.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 232
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 80.00000000 y -2589.999000 ]
point [ x 80.00000000 y -1405.000000 ]
point [ x 2800.000000 y -1405.000000 ]
point [ x 2800.000000 y -1330.000000 ]
point [ x 2800.000000 y -1330.000000 ]
point [ x 2800.000000 y -1310.001000 ]
point [ x 2800.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 233
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 75.00000000 y -2589.999000 ]
point [ x 75.00000000 y -1400.000000 ]
point [ x 2625.000000 y -1400.000000 ]
point [ x 2625.000000 y -1330.000000 ]
point [ x 2625.000000 y -1330.000000 ]
point [ x 2625.000000 y -1310.001000 ]
point [ x 2625.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 234
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 70.00000000 y -2589.999000 ]
point [ x 70.00000000 y -1395.000000 ]
point [ x 2450.000000 y -1395.000000 ]
point [ x 2450.000000 y -1330.000000 ]
point [ x 2450.000000 y -1330.000000 ]
point [ x 2450.000000 y -1310.001000 ]
point [ x 2450.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 235
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 65.00000000 y -2589.999000 ]
point [ x 65.00000000 y -1390.000000 ]
point [ x 2275.000000 y -1390.000000 ]
point [ x 2275.000000 y -1330.000000 ]
point [ x 2275.000000 y -1330.000000 ]
point [ x 2275.000000 y -1310.001000 ]
point [ x 2275.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 236
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 60.00000000 y -2589.999000 ]
point [ x 60.00000000 y -1385.000000 ]
point [ x 2100.000000 y -1385.000000 ]
point [ x 2100.000000 y -1330.000000 ]
point [ x 2100.000000 y -1330.000000 ]
point [ x 2100.000000 y -1310.001000 ]
point [ x 2100.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 237
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 55.00000000 y -2589.999000 ]
point [ x 55.00000000 y -1380.000000 ]
point [ x 1925.000000 y -1380.000000 ]
point [ x 1925.000000 y -1330.000000 ]
point [ x 1925.000000 y -1330.000000 ]
point [ x 1925.000000 y -1310.001000 ]
point [ x 1925.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 238
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 50.00000000 y -2589.999000 ]
point [ x 50.00000000 y -1375.000000 ]
point [ x 1750.000000 y -1375.000000 ]
point [ x 1750.000000 y -1330.000000 ]
point [ x 1750.000000 y -1330.000000 ]
point [ x 1750.000000 y -1310.001000 ]
point [ x 1750.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 239
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 45.00000000 y -2589.999000 ]
point [ x 45.00000000 y -1370.000000 ]
point [ x 1575.000000 y -1370.000000 ]
point [ x 1575.000000 y -1330.000000 ]
point [ x 1575.000000 y -1330.000000 ]
point [ x 1575.000000 y -1310.001000 ]
point [ x 1575.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 240
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 40.00000000 y -2589.999000 ]
point [ x 40.00000000 y -1365.000000 ]
point [ x 1400.000000 y -1365.000000 ]
point [ x 1400.000000 y -1330.000000 ]
point [ x 1400.000000 y -1330.000000 ]
point [ x 1400.000000 y -1310.001000 ]
point [ x 1400.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 241
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 35.00000000 y -2589.999000 ]
point [ x 35.00000000 y -1360.000000 ]
point [ x 1225.000000 y -1360.000000 ]
point [ x 1225.000000 y -1330.000000 ]
point [ x 1225.000000 y -1330.000000 ]
point [ x 1225.000000 y -1310.001000 ]
point [ x 1225.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 242
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 30.00000000 y -2589.999000 ]
point [ x 30.00000000 y -1355.000000 ]
point [ x 1050.000000 y -1355.000000 ]
point [ x 1050.000000 y -1330.000000 ]
point [ x 1050.000000 y -1330.000000 ]
point [ x 1050.000000 y -1310.001000 ]
point [ x 1050.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 243
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 25.00000000 y -2589.999000 ]
point [ x 25.00000000 y -1350.000000 ]
point [ x 875.0000000 y -1350.000000 ]
point [ x 875.0000000 y -1330.000000 ]
point [ x 875.0000000 y -1330.000000 ]
point [ x 875.0000000 y -1310.001000 ]
point [ x 875.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 244
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 20.00000000 y -2589.999000 ]
point [ x 20.00000000 y -1345.000000 ]
point [ x 700.0000000 y -1345.000000 ]
point [ x 700.0000000 y -1330.000000 ]
point [ x 700.0000000 y -1330.000000 ]
point [ x 700.0000000 y -1310.001000 ]
point [ x 700.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 245
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 15.00000000 y -2589.999000 ]
point [ x 15.00000000 y -1340.000000 ]
point [ x 525.0000000 y -1340.000000 ]
point [ x 525.0000000 y -1330.000000 ]
point [ x 525.0000000 y -1330.000000 ]
point [ x 525.0000000 y -1310.001000 ]
point [ x 525.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 246
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 10.00000000 y -2589.999000 ]
point [ x 10.00000000 y -1335.000000 ]
point [ x 350.0000000 y -1335.000000 ]
point [ x 350.0000000 y -1330.000000 ]
point [ x 350.0000000 y -1330.000000 ]
point [ x 350.0000000 y -1310.001000 ]
point [ x 350.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 247
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 5.000000000 y -2589.999000 ]
point [ x 5.000000000 y -1330.000000 ]
point [ x 175.0000000 y -1330.000000 ]
point [ x 175.0000000 y -1330.000000 ]
point [ x 175.0000000 y -1330.000000 ]
point [ x 175.0000000 y -1310.001000 ]
point [ x 175.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 248
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 0.000000000 y -2589.999000 ]
point [ x 0.000000000 y -2570.000000 ]
point [ x 0.000000000 y -2570.000000 ]
point [ x 0.000000000 y -1330.000000 ]
point [ x 0.000000000 y -1330.000000 ]
point [ x 0.000000000 y -1310.001000 ]
point [ x 0.000000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 249
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -5.000000000 y -2589.999000 ]
point [ x -5.000000000 y -1330.000000 ]
point [ x -175.0000000 y -1330.000000 ]
point [ x -175.0000000 y -1330.000000 ]
point [ x -175.0000000 y -1330.000000 ]
point [ x -175.0000000 y -1310.001000 ]
point [ x -175.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 250
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -10.00000000 y -2589.999000 ]
point [ x -10.00000000 y -1335.000000 ]
point [ x -350.0000000 y -1335.000000 ]
point [ x -350.0000000 y -1330.000000 ]
point [ x -350.0000000 y -1330.000000 ]
point [ x -350.0000000 y -1310.001000 ]
point [ x -350.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 251
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -15.00000000 y -2589.999000 ]
point [ x -15.00000000 y -1340.000000 ]
point [ x -525.0000000 y -1340.000000 ]
point [ x -525.0000000 y -1330.000000 ]
point [ x -525.0000000 y -1330.000000 ]
point [ x -525.0000000 y -1310.001000 ]
point [ x -525.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 252
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -20.00000000 y -2589.999000 ]
point [ x -20.00000000 y -1345.000000 ]
point [ x -700.0000000 y -1345.000000 ]
point [ x -700.0000000 y -1330.000000 ]
point [ x -700.0000000 y -1330.000000 ]
point [ x -700.0000000 y -1310.001000 ]
point [ x -700.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 253
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -25.00000000 y -2589.999000 ]
point [ x -25.00000000 y -1350.000000 ]
point [ x -875.0000000 y -1350.000000 ]
point [ x -875.0000000 y -1330.000000 ]
point [ x -875.0000000 y -1330.000000 ]
point [ x -875.0000000 y -1310.001000 ]
point [ x -875.0000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 254
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -30.00000000 y -2589.999000 ]
point [ x -30.00000000 y -1355.000000 ]
point [ x -1050.000000 y -1355.000000 ]
point [ x -1050.000000 y -1330.000000 ]
point [ x -1050.000000 y -1330.000000 ]
point [ x -1050.000000 y -1310.001000 ]
point [ x -1050.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 255
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -35.00000000 y -2589.999000 ]
point [ x -35.00000000 y -1360.000000 ]
point [ x -1225.000000 y -1360.000000 ]
point [ x -1225.000000 y -1330.000000 ]
point [ x -1225.000000 y -1330.000000 ]
point [ x -1225.000000 y -1310.001000 ]
point [ x -1225.000000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x -40.00000000 y -2589.999000 ]
point [ x -40.00000000 y -1365.000000 ]
point [ x -1400.000000 y -1365.000000 ]
point [ x -1400.000000 y -1330.000000 ]
point [ x -1400.000000 y -1330.000000 ]
point [ x -1400.000000 y -1310.001000 ]
point [ x -1400.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 257
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -45.00000000 y -2589.999000 ]
point [ x -45.00000000 y -1370.000000 ]
point [ x -1575.000000 y -1370.000000 ]
point [ x -1575.000000 y -1330.000000 ]
point [ x -1575.000000 y -1330.000000 ]
point [ x -1575.000000 y -1310.001000 ]
point [ x -1575.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 258
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -50.00000000 y -2589.999000 ]
point [ x -50.00000000 y -1375.000000 ]
point [ x -1750.000000 y -1375.000000 ]
point [ x -1750.000000 y -1330.000000 ]
point [ x -1750.000000 y -1330.000000 ]
point [ x -1750.000000 y -1310.001000 ]
point [ x -1750.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 259
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -55.00000000 y -2589.999000 ]
point [ x -55.00000000 y -1380.000000 ]
point [ x -1925.000000 y -1380.000000 ]
point [ x -1925.000000 y -1330.000000 ]
point [ x -1925.000000 y -1330.000000 ]
point [ x -1925.000000 y -1310.001000 ]
point [ x -1925.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 260
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -60.00000000 y -2589.999000 ]
point [ x -60.00000000 y -1385.000000 ]
point [ x -2100.000000 y -1385.000000 ]
point [ x -2100.000000 y -1330.000000 ]
point [ x -2100.000000 y -1330.000000 ]
point [ x -2100.000000 y -1310.001000 ]
point [ x -2100.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 261
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -65.00000000 y -2589.999000 ]
point [ x -65.00000000 y -1390.000000 ]
point [ x -2275.000000 y -1390.000000 ]
point [ x -2275.000000 y -1330.000000 ]
point [ x -2275.000000 y -1330.000000 ]
point [ x -2275.000000 y -1310.001000 ]
point [ x -2275.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 262
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -70.00000000 y -2589.999000 ]
point [ x -70.00000000 y -1395.000000 ]
point [ x -2450.000000 y -1395.000000 ]
point [ x -2450.000000 y -1330.000000 ]
point [ x -2450.000000 y -1330.000000 ]
point [ x -2450.000000 y -1310.001000 ]
point [ x -2450.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 263
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -75.00000000 y -2589.999000 ]
point [ x -75.00000000 y -1400.000000 ]
point [ x -2625.000000 y -1400.000000 ]
point [ x -2625.000000 y -1330.000000 ]
point [ x -2625.000000 y -1330.000000 ]
point [ x -2625.000000 y -1310.001000 ]
point [ x -2625.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 264
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -80.00000000 y -2589.999000 ]
point [ x -80.00000000 y -1405.000000 ]
point [ x -2800.000000 y -1405.000000 ]
point [ x -2800.000000 y -1330.000000 ]
point [ x -2800.000000 y -1330.000000 ]
point [ x -2800.000000 y -1310.001000 ]
point [ x -2800.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 265
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -85.00000000 y -2589.999000 ]
point [ x -85.00000000 y -1410.000000 ]
point [ x -2975.000000 y -1410.000000 ]
point [ x -2975.000000 y -1330.000000 ]
point [ x -2975.000000 y -1330.000000 ]
point [ x -2975.000000 y -1310.001000 ]
point [ x -2975.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 266
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -90.00000000 y -2589.999000 ]
point [ x -90.00000000 y -1415.000000 ]
point [ x -3150.000000 y -1415.000000 ]
point [ x -3150.000000 y -1330.000000 ]
point [ x -3150.000000 y -1330.000000 ]
point [ x -3150.000000 y -1310.001000 ]
point [ x -3150.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 267
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -95.00000000 y -2589.999000 ]
point [ x -95.00000000 y -1420.000000 ]
point [ x -3325.000000 y -1420.000000 ]
point [ x -3325.000000 y -1330.000000 ]
point [ x -3325.000000 y -1330.000000 ]
point [ x -3325.000000 y -1310.001000 ]
point [ x -3325.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 268
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -100.0000000 y -2589.999000 ]
point [ x -100.0000000 y -1425.000000 ]
point [ x -3500.000000 y -1425.000000 ]
point [ x -3500.000000 y -1330.000000 ]
point [ x -3500.000000 y -1330.000000 ]
point [ x -3500.000000 y -1310.001000 ]
point [ x -3500.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 269
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -105.0000000 y -2589.999000 ]
point [ x -105.0000000 y -1430.000000 ]
point [ x -3675.000000 y -1430.000000 ]
point [ x -3675.000000 y -1330.000000 ]
point [ x -3675.000000 y -1330.000000 ]
point [ x -3675.000000 y -1310.001000 ]
point [ x -3675.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 270
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -110.0000000 y -2589.999000 ]
point [ x -110.0000000 y -1435.000000 ]
point [ x -3850.000000 y -1435.000000 ]
point [ x -3850.000000 y -1330.000000 ]
point [ x -3850.000000 y -1330.000000 ]
point [ x -3850.000000 y -1310.001000 ]
point [ x -3850.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 271
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -115.0000000 y -2589.999000 ]
point [ x -115.0000000 y -1440.000000 ]
point [ x -4025.000000 y -1440.000000 ]
point [ x -4025.000000 y -1330.000000 ]
point [ x -4025.000000 y -1330.000000 ]
point [ x -4025.000000 y -1310.001000 ]
point [ x -4025.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 272
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -120.0000000 y -2589.999000 ]
point [ x -120.0000000 y -1445.000000 ]
point [ x -4200.000000 y -1445.000000 ]
point [ x -4200.000000 y -1330.000000 ]
point [ x -4200.000000 y -1330.000000 ]
point [ x -4200.000000 y -1310.001000 ]
point [ x -4200.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 273
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -125.0000000 y -2589.999000 ]
point [ x -125.0000000 y -1450.000000 ]
point [ x -4375.000000 y -1450.000000 ]
point [ x -4375.000000 y -1330.000000 ]
point [ x -4375.000000 y -1330.000000 ]
point [ x -4375.000000 y -1310.001000 ]
point [ x -4375.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 274
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -130.0000000 y -2589.999000 ]
point [ x -130.0000000 y -1455.000000 ]
point [ x -4550.000000 y -1455.000000 ]
point [ x -4550.000000 y -1330.000000 ]
point [ x -4550.000000 y -1330.000000 ]
point [ x -4550.000000 y -1310.001000 ]
point [ x -4550.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 275
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -135.0000000 y -2589.999000 ]
point [ x -135.0000000 y -1460.000000 ]
point [ x -4725.000000 y -1460.000000 ]
point [ x -4725.000000 y -1330.000000 ]
point [ x -4725.000000 y -1330.000000 ]
point [ x -4725.000000 y -1310.001000 ]
point [ x -4725.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 276
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -140.0000000 y -2589.999000 ]
point [ x -140.0000000 y -1465.000000 ]
point [ x -4900.000000 y -1465.000000 ]
point [ x -4900.000000 y -1330.000000 ]
point [ x -4900.000000 y -1330.000000 ]
point [ x -4900.000000 y -1310.001000 ]
point [ x -4900.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 277
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -145.0000000 y -2589.999000 ]
point [ x -145.0000000 y -1470.000000 ]
point [ x -5075.000000 y -1470.000000 ]
point [ x -5075.000000 y -1330.000000 ]
point [ x -5075.000000 y -1330.000000 ]
point [ x -5075.000000 y -1310.001000 ]
point [ x -5075.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 278
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -150.0000000 y -2589.999000 ]
point [ x -150.0000000 y -1475.000000 ]
point [ x -5250.000000 y -1475.000000 ]
point [ x -5250.000000 y -1330.000000 ]
point [ x -5250.000000 y -1330.000000 ]
point [ x -5250.000000 y -1310.001000 ]
point [ x -5250.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 279
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -155.0000000 y -2589.999000 ]
point [ x -155.0000000 y -1480.000000 ]
point [ x -5425.000000 y -1480.000000 ]
point [ x -5425.000000 y -1330.000000 ]
point [ x -5425.000000 y -1330.000000 ]
point [ x -5425.000000 y -1310.001000 ]
point [ x -5425.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 280
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -160.0000000 y -2589.999000 ]
point [ x -160.0000000 y -1485.000000 ]
point [ x -5600.000000 y -1485.000000 ]
point [ x -5600.000000 y -1330.000000 ]
point [ x -5600.000000 y -1330.000000 ]
point [ x -5600.000000 y -1310.001000 ]
point [ x -5600.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 281
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -165.0000000 y -2589.999000 ]
point [ x -165.0000000 y -1490.000000 ]
point [ x -5775.000000 y -1490.000000 ]
point [ x -5775.000000 y -1330.000000 ]
point [ x -5775.000000 y -1330.000000 ]
point [ x -5775.000000 y -1310.001000 ]
point [ x -5775.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 282
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -170.0000000 y -2589.999000 ]
point [ x -170.0000000 y -1495.000000 ]
point [ x -5950.000000 y -1495.000000 ]
point [ x -5950.000000 y -1330.000000 ]
point [ x -5950.000000 y -1330.000000 ]
point [ x -5950.000000 y -1310.001000 ]
point [ x -5950.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 283
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -175.0000000 y -2589.999000 ]
point [ x -175.0000000 y -1500.000000 ]
point [ x -6125.000000 y -1500.000000 ]
point [ x -6125.000000 y -1330.000000 ]
point [ x -6125.000000 y -1330.000000 ]
point [ x -6125.000000 y -1310.001000 ]
point [ x -6125.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 284
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -180.0000000 y -2589.999000 ]
point [ x -180.0000000 y -1505.000000 ]
point [ x -6300.000000 y -1505.000000 ]
point [ x -6300.000000 y -1330.000000 ]
point [ x -6300.000000 y -1330.000000 ]
point [ x -6300.000000 y -1310.001000 ]
point [ x -6300.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 285
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -185.0000000 y -2589.999000 ]
point [ x -185.0000000 y -1510.000000 ]
point [ x -6475.000000 y -1510.000000 ]
point [ x -6475.000000 y -1330.000000 ]
point [ x -6475.000000 y -1330.000000 ]
point [ x -6475.000000 y -1310.001000 ]
point [ x -6475.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 286
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -190.0000000 y -2589.999000 ]
point [ x -190.0000000 y -1515.000000 ]
point [ x -6650.000000 y -1515.000000 ]
point [ x -6650.000000 y -1330.000000 ]
point [ x -6650.000000 y -1330.000000 ]
point [ x -6650.000000 y -1310.001000 ]
point [ x -6650.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 287
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -195.0000000 y -2589.999000 ]
point [ x -195.0000000 y -1520.000000 ]
point [ x -6825.000000 y -1520.000000 ]
point [ x -6825.000000 y -1330.000000 ]
point [ x -6825.000000 y -1330.000000 ]
point [ x -6825.000000 y -1310.001000 ]
point [ x -6825.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 288
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -200.0000000 y -2589.999000 ]
point [ x -200.0000000 y -1525.000000 ]
point [ x -7000.000000 y -1525.000000 ]
point [ x -7000.000000 y -1330.000000 ]
point [ x -7000.000000 y -1330.000000 ]
point [ x -7000.000000 y -1310.001000 ]
point [ x -7000.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 289
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -205.0000000 y -2589.999000 ]
point [ x -205.0000000 y -1530.000000 ]
point [ x -7175.000000 y -1530.000000 ]
point [ x -7175.000000 y -1330.000000 ]
point [ x -7175.000000 y -1330.000000 ]
point [ x -7175.000000 y -1310.001000 ]
point [ x -7175.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 290
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -210.0000000 y -2589.999000 ]
point [ x -210.0000000 y -1535.000000 ]
point [ x -7350.000000 y -1535.000000 ]
point [ x -7350.000000 y -1330.000000 ]
point [ x -7350.000000 y -1330.000000 ]
point [ x -7350.000000 y -1310.001000 ]
point [ x -7350.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 291
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -215.0000000 y -2589.999000 ]
point [ x -215.0000000 y -1540.000000 ]
point [ x -7525.000000 y -1540.000000 ]
point [ x -7525.000000 y -1330.000000 ]
point [ x -7525.000000 y -1330.000000 ]
point [ x -7525.000000 y -1310.001000 ]
point [ x -7525.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 292
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -220.0000000 y -2589.999000 ]
point [ x -220.0000000 y -1545.000000 ]
point [ x -7700.000000 y -1545.000000 ]
point [ x -7700.000000 y -1330.000000 ]
point [ x -7700.000000 y -1330.000000 ]
point [ x -7700.000000 y -1310.001000 ]
point [ x -7700.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 293
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -225.0000000 y -2589.999000 ]
point [ x -225.0000000 y -1550.000000 ]
point [ x -7875.000000 y -1550.000000 ]
point [ x -7875.000000 y -1330.000000 ]
point [ x -7875.000000 y -1330.000000 ]
point [ x -7875.000000 y -1310.001000 ]
point [ x -7875.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 294
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -230.0000000 y -2589.999000 ]
point [ x -230.0000000 y -1555.000000 ]
point [ x -8050.000000 y -1555.000000 ]
point [ x -8050.000000 y -1330.000000 ]
point [ x -8050.000000 y -1330.000000 ]
point [ x -8050.000000 y -1310.001000 ]
point [ x -8050.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 295
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -235.0000000 y -2589.999000 ]
point [ x -235.0000000 y -1560.000000 ]
point [ x -8225.000000 y -1560.000000 ]
point [ x -8225.000000 y -1330.000000 ]
point [ x -8225.000000 y -1330.000000 ]
point [ x -8225.000000 y -1310.001000 ]
point [ x -8225.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 296
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -240.0000000 y -2589.999000 ]
point [ x -240.0000000 y -1565.000000 ]
point [ x -8400.000000 y -1565.000000 ]
point [ x -8400.000000 y -1330.000000 ]
point [ x -8400.000000 y -1330.000000 ]
point [ x -8400.000000 y -1310.001000 ]
point [ x -8400.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 297
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -245.0000000 y -2589.999000 ]
point [ x -245.0000000 y -1570.000000 ]
point [ x -8575.000000 y -1570.000000 ]
point [ x -8575.000000 y -1330.000000 ]
point [ x -8575.000000 y -1330.000000 ]
point [ x -8575.000000 y -1310.001000 ]
point [ x -8575.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 298
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -250.0000000 y -2589.999000 ]
point [ x -250.0000000 y -1575.000000 ]
point [ x -8750.000000 y -1575.000000 ]
point [ x -8750.000000 y -1330.000000 ]
point [ x -8750.000000 y -1330.000000 ]
point [ x -8750.000000 y -1310.001000 ]
point [ x -8750.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 299
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -255.0000000 y -2589.999000 ]
point [ x -255.0000000 y -1580.000000 ]
point [ x -8925.000000 y -1580.000000 ]
point [ x -8925.000000 y -1330.000000 ]
point [ x -8925.000000 y -1330.000000 ]
point [ x -8925.000000 y -1310.001000 ]
point [ x -8925.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 300
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -260.0000000 y -2589.999000 ]
point [ x -260.0000000 y -1585.000000 ]
point [ x -9100.000000 y -1585.000000 ]
point [ x -9100.000000 y -1330.000000 ]
point [ x -9100.000000 y -1330.000000 ]
point [ x -9100.000000 y -1310.001000 ]
point [ x -9100.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 301
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -265.0000000 y -2589.999000 ]
point [ x -265.0000000 y -1590.000000 ]
point [ x -9275.000000 y -1590.000000 ]
point [ x -9275.000000 y -1330.000000 ]
point [ x -9275.000000 y -1330.000000 ]
point [ x -9275.000000 y -1310.001000 ]
point [ x -9275.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 302
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -270.0000000 y -2589.999000 ]
point [ x -270.0000000 y -1595.000000 ]
point [ x -9450.000000 y -1595.000000 ]
point [ x -9450.000000 y -1330.000000 ]
point [ x -9450.000000 y -1330.000000 ]
point [ x -9450.000000 y -1310.001000 ]
point [ x -9450.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 303
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -275.0000000 y -2589.999000 ]
point [ x -275.0000000 y -1600.000000 ]
point [ x -9625.000000 y -1600.000000 ]
point [ x -9625.000000 y -1330.000000 ]
point [ x -9625.000000 y -1330.000000 ]
point [ x -9625.000000 y -1310.001000 ]
point [ x -9625.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 304
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -280.0000000 y -2589.999000 ]
point [ x -280.0000000 y -1605.000000 ]
point [ x -9800.000000 y -1605.000000 ]
point [ x -9800.000000 y -1330.000000 ]
point [ x -9800.000000 y -1330.000000 ]
point [ x -9800.000000 y -1310.001000 ]
point [ x -9800.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 305
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -285.0000000 y -2589.999000 ]
point [ x -285.0000000 y -1610.000000 ]
point [ x -9975.000000 y -1610.000000 ]
point [ x -9975.000000 y -1330.000000 ]
point [ x -9975.000000 y -1330.000000 ]
point [ x -9975.000000 y -1310.001000 ]
point [ x -9975.000000 y -1295.000000 ]
]
]
]
edge [
source 0
target 306
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -290.0000000 y -2589.999000 ]
point [ x -290.0000000 y -1615.000000 ]
point [ x -10150.00000 y -1615.000000 ]
point [ x -10150.00000 y -1330.000000 ]
point [ x -10150.00000 y -1330.000000 ]
point [ x -10150.00000 y -1310.001000 ]
point [ x -10150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 307
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -295.0000000 y -2589.999000 ]
point [ x -295.0000000 y -1620.000000 ]
point [ x -10325.00000 y -1620.000000 ]
point [ x -10325.00000 y -1330.000000 ]
point [ x -10325.00000 y -1330.000000 ]
point [ x -10325.00000 y -1310.001000 ]
point [ x -10325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 308
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -300.0000000 y -2589.999000 ]
point [ x -300.0000000 y -1625.000000 ]
point [ x -10500.00000 y -1625.000000 ]
point [ x -10500.00000 y -1330.000000 ]
point [ x -10500.00000 y -1330.000000 ]
point [ x -10500.00000 y -1310.001000 ]
point [ x -10500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 309
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -305.0000000 y -2589.999000 ]
point [ x -305.0000000 y -1630.000000 ]
point [ x -10675.00000 y -1630.000000 ]
point [ x -10675.00000 y -1330.000000 ]
point [ x -10675.00000 y -1330.000000 ]
point [ x -10675.00000 y -1310.001000 ]
point [ x -10675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 310
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -310.0000000 y -2589.999000 ]
point [ x -310.0000000 y -1635.000000 ]
point [ x -10850.00000 y -1635.000000 ]
point [ x -10850.00000 y -1330.000000 ]
point [ x -10850.00000 y -1330.000000 ]
point [ x -10850.00000 y -1310.001000 ]
point [ x -10850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 311
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -315.0000000 y -2589.999000 ]
point [ x -315.0000000 y -1640.000000 ]
point [ x -11025.00000 y -1640.000000 ]
point [ x -11025.00000 y -1330.000000 ]
point [ x -11025.00000 y -1330.000000 ]
point [ x -11025.00000 y -1310.001000 ]
point [ x -11025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 312
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -320.0000000 y -2589.999000 ]
point [ x -320.0000000 y -1645.000000 ]
point [ x -11200.00000 y -1645.000000 ]
point [ x -11200.00000 y -1330.000000 ]
point [ x -11200.00000 y -1330.000000 ]
point [ x -11200.00000 y -1310.001000 ]
point [ x -11200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 313
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -325.0000000 y -2589.999000 ]
point [ x -325.0000000 y -1650.000000 ]
point [ x -11375.00000 y -1650.000000 ]
point [ x -11375.00000 y -1330.000000 ]
point [ x -11375.00000 y -1330.000000 ]
point [ x -11375.00000 y -1310.001000 ]
point [ x -11375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 314
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -330.0000000 y -2589.999000 ]
point [ x -330.0000000 y -1655.000000 ]
point [ x -11550.00000 y -1655.000000 ]
point [ x -11550.00000 y -1330.000000 ]
point [ x -11550.00000 y -1330.000000 ]
point [ x -11550.00000 y -1310.001000 ]
point [ x -11550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 315
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -335.0000000 y -2589.999000 ]
point [ x -335.0000000 y -1660.000000 ]
point [ x -11725.00000 y -1660.000000 ]
point [ x -11725.00000 y -1330.000000 ]
point [ x -11725.00000 y -1330.000000 ]
point [ x -11725.00000 y -1310.001000 ]
point [ x -11725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 316
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -340.0000000 y -2589.999000 ]
point [ x -340.0000000 y -1665.000000 ]
point [ x -11900.00000 y -1665.000000 ]
point [ x -11900.00000 y -1330.000000 ]
point [ x -11900.00000 y -1330.000000 ]
point [ x -11900.00000 y -1310.001000 ]
point [ x -11900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 317
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -345.0000000 y -2589.999000 ]
point [ x -345.0000000 y -1670.000000 ]
point [ x -12075.00000 y -1670.000000 ]
point [ x -12075.00000 y -1330.000000 ]
point [ x -12075.00000 y -1330.000000 ]
point [ x -12075.00000 y -1310.001000 ]
point [ x -12075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 318
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -350.0000000 y -2589.999000 ]
point [ x -350.0000000 y -1675.000000 ]
point [ x -12250.00000 y -1675.000000 ]
point [ x -12250.00000 y -1330.000000 ]
point [ x -12250.00000 y -1330.000000 ]
point [ x -12250.00000 y -1310.001000 ]
point [ x -12250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 319
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -355.0000000 y -2589.999000 ]
point [ x -355.0000000 y -1680.000000 ]
point [ x -12425.00000 y -1680.000000 ]
point [ x -12425.00000 y -1330.000000 ]
point [ x -12425.00000 y -1330.000000 ]
point [ x -12425.00000 y -1310.001000 ]
point [ x -12425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 320
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -360.0000000 y -2589.999000 ]
point [ x -360.0000000 y -1685.000000 ]
point [ x -12600.00000 y -1685.000000 ]
point [ x -12600.00000 y -1330.000000 ]
point [ x -12600.00000 y -1330.000000 ]
point [ x -12600.00000 y -1310.001000 ]
point [ x -12600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 321
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -365.0000000 y -2589.999000 ]
point [ x -365.0000000 y -1690.000000 ]
point [ x -12775.00000 y -1690.000000 ]
point [ x -12775.00000 y -1330.000000 ]
point [ x -12775.00000 y -1330.000000 ]
point [ x -12775.00000 y -1310.001000 ]
point [ x -12775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 322
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -370.0000000 y -2589.999000 ]
point [ x -370.0000000 y -1695.000000 ]
point [ x -12950.00000 y -1695.000000 ]
point [ x -12950.00000 y -1330.000000 ]
point [ x -12950.00000 y -1330.000000 ]
point [ x -12950.00000 y -1310.001000 ]
point [ x -12950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 323
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -375.0000000 y -2589.999000 ]
point [ x -375.0000000 y -1700.000000 ]
point [ x -13125.00000 y -1700.000000 ]
point [ x -13125.00000 y -1330.000000 ]
point [ x -13125.00000 y -1330.000000 ]
point [ x -13125.00000 y -1310.001000 ]
point [ x -13125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 324
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -380.0000000 y -2589.999000 ]
point [ x -380.0000000 y -1705.000000 ]
point [ x -13300.00000 y -1705.000000 ]
point [ x -13300.00000 y -1330.000000 ]
point [ x -13300.00000 y -1330.000000 ]
point [ x -13300.00000 y -1310.001000 ]
point [ x -13300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 325
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -385.0000000 y -2589.999000 ]
point [ x -385.0000000 y -1710.000000 ]
point [ x -13475.00000 y -1710.000000 ]
point [ x -13475.00000 y -1330.000000 ]
point [ x -13475.00000 y -1330.000000 ]
point [ x -13475.00000 y -1310.001000 ]
point [ x -13475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 326
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -390.0000000 y -2589.999000 ]
point [ x -390.0000000 y -1715.000000 ]
point [ x -13650.00000 y -1715.000000 ]
point [ x -13650.00000 y -1330.000000 ]
point [ x -13650.00000 y -1330.000000 ]
point [ x -13650.00000 y -1310.001000 ]
point [ x -13650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 327
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -395.0000000 y -2589.999000 ]
point [ x -395.0000000 y -1720.000000 ]
point [ x -13825.00000 y -1720.000000 ]
point [ x -13825.00000 y -1330.000000 ]
point [ x -13825.00000 y -1330.000000 ]
point [ x -13825.00000 y -1310.001000 ]
point [ x -13825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 328
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -400.0000000 y -2589.999000 ]
point [ x -400.0000000 y -1725.000000 ]
point [ x -14000.00000 y -1725.000000 ]
point [ x -14000.00000 y -1330.000000 ]
point [ x -14000.00000 y -1330.000000 ]
point [ x -14000.00000 y -1310.001000 ]
point [ x -14000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 329
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -405.0000000 y -2589.999000 ]
point [ x -405.0000000 y -1730.000000 ]
point [ x -14175.00000 y -1730.000000 ]
point [ x -14175.00000 y -1330.000000 ]
point [ x -14175.00000 y -1330.000000 ]
point [ x -14175.00000 y -1310.001000 ]
point [ x -14175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 330
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -410.0000000 y -2589.999000 ]
point [ x -410.0000000 y -1735.000000 ]
point [ x -14350.00000 y -1735.000000 ]
point [ x -14350.00000 y -1330.000000 ]
point [ x -14350.00000 y -1330.000000 ]
point [ x -14350.00000 y -1310.001000 ]
point [ x -14350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 331
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -415.0000000 y -2589.999000 ]
point [ x -415.0000000 y -1740.000000 ]
point [ x -14525.00000 y -1740.000000 ]
point [ x -14525.00000 y -1330.000000 ]
point [ x -14525.00000 y -1330.000000 ]
point [ x -14525.00000 y -1310.001000 ]
point [ x -14525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 332
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -420.0000000 y -2589.999000 ]
point [ x -420.0000000 y -1745.000000 ]
point [ x -14700.00000 y -1745.000000 ]
point [ x -14700.00000 y -1330.000000 ]
point [ x -14700.00000 y -1330.000000 ]
point [ x -14700.00000 y -1310.001000 ]
point [ x -14700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 333
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -425.0000000 y -2589.999000 ]
point [ x -425.0000000 y -1750.000000 ]
point [ x -14875.00000 y -1750.000000 ]
point [ x -14875.00000 y -1330.000000 ]
point [ x -14875.00000 y -1330.000000 ]
point [ x -14875.00000 y -1310.001000 ]
point [ x -14875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 334
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -430.0000000 y -2589.999000 ]
point [ x -430.0000000 y -1755.000000 ]
point [ x -15050.00000 y -1755.000000 ]
point [ x -15050.00000 y -1330.000000 ]
point [ x -15050.00000 y -1330.000000 ]
point [ x -15050.00000 y -1310.001000 ]
point [ x -15050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 335
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -435.0000000 y -2589.999000 ]
point [ x -435.0000000 y -1760.000000 ]
point [ x -15225.00000 y -1760.000000 ]
point [ x -15225.00000 y -1330.000000 ]
point [ x -15225.00000 y -1330.000000 ]
point [ x -15225.00000 y -1310.001000 ]
point [ x -15225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 336
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -440.0000000 y -2589.999000 ]
point [ x -440.0000000 y -1765.000000 ]
point [ x -15400.00000 y -1765.000000 ]
point [ x -15400.00000 y -1330.000000 ]
point [ x -15400.00000 y -1330.000000 ]
point [ x -15400.00000 y -1310.001000 ]
point [ x -15400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 337
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -445.0000000 y -2589.999000 ]
point [ x -445.0000000 y -1770.000000 ]
point [ x -15575.00000 y -1770.000000 ]
point [ x -15575.00000 y -1330.000000 ]
point [ x -15575.00000 y -1330.000000 ]
point [ x -15575.00000 y -1310.001000 ]
point [ x -15575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 338
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -450.0000000 y -2589.999000 ]
point [ x -450.0000000 y -1775.000000 ]
point [ x -15750.00000 y -1775.000000 ]
point [ x -15750.00000 y -1330.000000 ]
point [ x -15750.00000 y -1330.000000 ]
point [ x -15750.00000 y -1310.001000 ]
point [ x -15750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 339
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -455.0000000 y -2589.999000 ]
point [ x -455.0000000 y -1780.000000 ]
point [ x -15925.00000 y -1780.000000 ]
point [ x -15925.00000 y -1330.000000 ]
point [ x -15925.00000 y -1330.000000 ]
point [ x -15925.00000 y -1310.001000 ]
point [ x -15925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 340
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -460.0000000 y -2589.999000 ]
point [ x -460.0000000 y -1785.000000 ]
point [ x -16100.00000 y -1785.000000 ]
point [ x -16100.00000 y -1330.000000 ]
point [ x -16100.00000 y -1330.000000 ]
point [ x -16100.00000 y -1310.001000 ]
point [ x -16100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 341
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -465.0000000 y -2589.999000 ]
point [ x -465.0000000 y -1790.000000 ]
point [ x -16275.00000 y -1790.000000 ]
point [ x -16275.00000 y -1330.000000 ]
point [ x -16275.00000 y -1330.000000 ]
point [ x -16275.00000 y -1310.001000 ]
point [ x -16275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 342
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -470.0000000 y -2589.999000 ]
point [ x -470.0000000 y -1795.000000 ]
point [ x -16450.00000 y -1795.000000 ]
point [ x -16450.00000 y -1330.000000 ]
point [ x -16450.00000 y -1330.000000 ]
point [ x -16450.00000 y -1310.001000 ]
point [ x -16450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 343
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -475.0000000 y -2589.999000 ]
point [ x -475.0000000 y -1800.000000 ]
point [ x -16625.00000 y -1800.000000 ]
point [ x -16625.00000 y -1330.000000 ]
point [ x -16625.00000 y -1330.000000 ]
point [ x -16625.00000 y -1310.001000 ]
point [ x -16625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 344
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -480.0000000 y -2589.999000 ]
point [ x -480.0000000 y -1805.000000 ]
point [ x -16800.00000 y -1805.000000 ]
point [ x -16800.00000 y -1330.000000 ]
point [ x -16800.00000 y -1330.000000 ]
point [ x -16800.00000 y -1310.001000 ]
point [ x -16800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 345
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -485.0000000 y -2589.999000 ]
point [ x -485.0000000 y -1810.000000 ]
point [ x -16975.00000 y -1810.000000 ]
point [ x -16975.00000 y -1330.000000 ]
point [ x -16975.00000 y -1330.000000 ]
point [ x -16975.00000 y -1310.001000 ]
point [ x -16975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 346
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -490.0000000 y -2589.999000 ]
point [ x -490.0000000 y -1815.000000 ]
point [ x -17150.00000 y -1815.000000 ]
point [ x -17150.00000 y -1330.000000 ]
point [ x -17150.00000 y -1330.000000 ]
point [ x -17150.00000 y -1310.001000 ]
point [ x -17150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 347
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -495.0000000 y -2589.999000 ]
point [ x -495.0000000 y -1820.000000 ]
point [ x -17325.00000 y -1820.000000 ]
point [ x -17325.00000 y -1330.000000 ]
point [ x -17325.00000 y -1330.000000 ]
point [ x -17325.00000 y -1310.001000 ]
point [ x -17325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 348
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -500.0000000 y -2589.999000 ]
point [ x -500.0000000 y -1825.000000 ]
point [ x -17500.00000 y -1825.000000 ]
point [ x -17500.00000 y -1330.000000 ]
point [ x -17500.00000 y -1330.000000 ]
point [ x -17500.00000 y -1310.001000 ]
point [ x -17500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 349
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -505.0000000 y -2589.999000 ]
point [ x -505.0000000 y -1830.000000 ]
point [ x -17675.00000 y -1830.000000 ]
point [ x -17675.00000 y -1330.000000 ]
point [ x -17675.00000 y -1330.000000 ]
point [ x -17675.00000 y -1310.001000 ]
point [ x -17675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 350
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -510.0000000 y -2589.999000 ]
point [ x -510.0000000 y -1835.000000 ]
point [ x -17850.00000 y -1835.000000 ]
point [ x -17850.00000 y -1330.000000 ]
point [ x -17850.00000 y -1330.000000 ]
point [ x -17850.00000 y -1310.001000 ]
point [ x -17850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 351
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -515.0000000 y -2589.999000 ]
point [ x -515.0000000 y -1840.000000 ]
point [ x -18025.00000 y -1840.000000 ]
point [ x -18025.00000 y -1330.000000 ]
point [ x -18025.00000 y -1330.000000 ]
point [ x -18025.00000 y -1310.001000 ]
point [ x -18025.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x -520.0000000 y -2589.999000 ]
point [ x -520.0000000 y -1845.000000 ]
point [ x -18200.00000 y -1845.000000 ]
point [ x -18200.00000 y -1330.000000 ]
point [ x -18200.00000 y -1330.000000 ]
point [ x -18200.00000 y -1310.001000 ]
point [ x -18200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 353
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -525.0000000 y -2589.999000 ]
point [ x -525.0000000 y -1850.000000 ]
point [ x -18375.00000 y -1850.000000 ]
point [ x -18375.00000 y -1330.000000 ]
point [ x -18375.00000 y -1330.000000 ]
point [ x -18375.00000 y -1310.001000 ]
point [ x -18375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 354
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -530.0000000 y -2589.999000 ]
point [ x -530.0000000 y -1855.000000 ]
point [ x -18550.00000 y -1855.000000 ]
point [ x -18550.00000 y -1330.000000 ]
point [ x -18550.00000 y -1330.000000 ]
point [ x -18550.00000 y -1310.001000 ]
point [ x -18550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 355
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -535.0000000 y -2589.999000 ]
point [ x -535.0000000 y -1860.000000 ]
point [ x -18725.00000 y -1860.000000 ]
point [ x -18725.00000 y -1330.000000 ]
point [ x -18725.00000 y -1330.000000 ]
point [ x -18725.00000 y -1310.001000 ]
point [ x -18725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 356
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -540.0000000 y -2589.999000 ]
point [ x -540.0000000 y -1865.000000 ]
point [ x -18900.00000 y -1865.000000 ]
point [ x -18900.00000 y -1330.000000 ]
point [ x -18900.00000 y -1330.000000 ]
point [ x -18900.00000 y -1310.001000 ]
point [ x -18900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 357
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -545.0000000 y -2589.999000 ]
point [ x -545.0000000 y -1870.000000 ]
point [ x -19075.00000 y -1870.000000 ]
point [ x -19075.00000 y -1330.000000 ]
point [ x -19075.00000 y -1330.000000 ]
point [ x -19075.00000 y -1310.001000 ]
point [ x -19075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 358
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -550.0000000 y -2589.999000 ]
point [ x -550.0000000 y -1875.000000 ]
point [ x -19250.00000 y -1875.000000 ]
point [ x -19250.00000 y -1330.000000 ]
point [ x -19250.00000 y -1330.000000 ]
point [ x -19250.00000 y -1310.001000 ]
point [ x -19250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 359
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -555.0000000 y -2589.999000 ]
point [ x -555.0000000 y -1880.000000 ]
point [ x -19425.00000 y -1880.000000 ]
point [ x -19425.00000 y -1330.000000 ]
point [ x -19425.00000 y -1330.000000 ]
point [ x -19425.00000 y -1310.001000 ]
point [ x -19425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 360
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -560.0000000 y -2589.999000 ]
point [ x -560.0000000 y -1885.000000 ]
point [ x -19600.00000 y -1885.000000 ]
point [ x -19600.00000 y -1330.000000 ]
point [ x -19600.00000 y -1330.000000 ]
point [ x -19600.00000 y -1310.001000 ]
point [ x -19600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 361
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -565.0000000 y -2589.999000 ]
point [ x -565.0000000 y -1890.000000 ]
point [ x -19775.00000 y -1890.000000 ]
point [ x -19775.00000 y -1330.000000 ]
point [ x -19775.00000 y -1330.000000 ]
point [ x -19775.00000 y -1310.001000 ]
point [ x -19775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 362
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -570.0000000 y -2589.999000 ]
point [ x -570.0000000 y -1895.000000 ]
point [ x -19950.00000 y -1895.000000 ]
point [ x -19950.00000 y -1330.000000 ]
point [ x -19950.00000 y -1330.000000 ]
point [ x -19950.00000 y -1310.001000 ]
point [ x -19950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 363
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -575.0000000 y -2589.999000 ]
point [ x -575.0000000 y -1900.000000 ]
point [ x -20125.00000 y -1900.000000 ]
point [ x -20125.00000 y -1330.000000 ]
point [ x -20125.00000 y -1330.000000 ]
point [ x -20125.00000 y -1310.001000 ]
point [ x -20125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 364
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -580.0000000 y -2589.999000 ]
point [ x -580.0000000 y -1905.000000 ]
point [ x -20300.00000 y -1905.000000 ]
point [ x -20300.00000 y -1330.000000 ]
point [ x -20300.00000 y -1330.000000 ]
point [ x -20300.00000 y -1310.001000 ]
point [ x -20300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 365
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -585.0000000 y -2589.999000 ]
point [ x -585.0000000 y -1910.000000 ]
point [ x -20475.00000 y -1910.000000 ]
point [ x -20475.00000 y -1330.000000 ]
point [ x -20475.00000 y -1330.000000 ]
point [ x -20475.00000 y -1310.001000 ]
point [ x -20475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 366
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -590.0000000 y -2589.999000 ]
point [ x -590.0000000 y -1915.000000 ]
point [ x -20650.00000 y -1915.000000 ]
point [ x -20650.00000 y -1330.000000 ]
point [ x -20650.00000 y -1330.000000 ]
point [ x -20650.00000 y -1310.001000 ]
point [ x -20650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 367
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -595.0000000 y -2589.999000 ]
point [ x -595.0000000 y -1920.000000 ]
point [ x -20825.00000 y -1920.000000 ]
point [ x -20825.00000 y -1330.000000 ]
point [ x -20825.00000 y -1330.000000 ]
point [ x -20825.00000 y -1310.001000 ]
point [ x -20825.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x -600.0000000 y -2589.999000 ]
point [ x -600.0000000 y -1925.000000 ]
point [ x -21000.00000 y -1925.000000 ]
point [ x -21000.00000 y -1330.000000 ]
point [ x -21000.00000 y -1330.000000 ]
point [ x -21000.00000 y -1310.001000 ]
point [ x -21000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 369
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -605.0000000 y -2589.999000 ]
point [ x -605.0000000 y -1930.000000 ]
point [ x -21175.00000 y -1930.000000 ]
point [ x -21175.00000 y -1330.000000 ]
point [ x -21175.00000 y -1330.000000 ]
point [ x -21175.00000 y -1310.001000 ]
point [ x -21175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 370
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -610.0000000 y -2589.999000 ]
point [ x -610.0000000 y -1935.000000 ]
point [ x -21350.00000 y -1935.000000 ]
point [ x -21350.00000 y -1330.000000 ]
point [ x -21350.00000 y -1330.000000 ]
point [ x -21350.00000 y -1310.001000 ]
point [ x -21350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 371
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -615.0000000 y -2589.999000 ]
point [ x -615.0000000 y -1940.000000 ]
point [ x -21525.00000 y -1940.000000 ]
point [ x -21525.00000 y -1330.000000 ]
point [ x -21525.00000 y -1330.000000 ]
point [ x -21525.00000 y -1310.001000 ]
point [ x -21525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 372
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -620.0000000 y -2589.999000 ]
point [ x -620.0000000 y -1945.000000 ]
point [ x -21700.00000 y -1945.000000 ]
point [ x -21700.00000 y -1330.000000 ]
point [ x -21700.00000 y -1330.000000 ]
point [ x -21700.00000 y -1310.001000 ]
point [ x -21700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 373
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -625.0000000 y -2589.999000 ]
point [ x -625.0000000 y -1950.000000 ]
point [ x -21875.00000 y -1950.000000 ]
point [ x -21875.00000 y -1330.000000 ]
point [ x -21875.00000 y -1330.000000 ]
point [ x -21875.00000 y -1310.001000 ]
point [ x -21875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 374
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -630.0000000 y -2589.999000 ]
point [ x -630.0000000 y -1955.000000 ]
point [ x -22050.00000 y -1955.000000 ]
point [ x -22050.00000 y -1330.000000 ]
point [ x -22050.00000 y -1330.000000 ]
point [ x -22050.00000 y -1310.001000 ]
point [ x -22050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 375
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -635.0000000 y -2589.999000 ]
point [ x -635.0000000 y -1960.000000 ]
point [ x -22225.00000 y -1960.000000 ]
point [ x -22225.00000 y -1330.000000 ]
point [ x -22225.00000 y -1330.000000 ]
point [ x -22225.00000 y -1310.001000 ]
point [ x -22225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 376
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -640.0000000 y -2589.999000 ]
point [ x -640.0000000 y -1965.000000 ]
point [ x -22400.00000 y -1965.000000 ]
point [ x -22400.00000 y -1330.000000 ]
point [ x -22400.00000 y -1330.000000 ]
point [ x -22400.00000 y -1310.001000 ]
point [ x -22400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 377
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -645.0000000 y -2589.999000 ]
point [ x -645.0000000 y -1970.000000 ]
point [ x -22575.00000 y -1970.000000 ]
point [ x -22575.00000 y -1330.000000 ]
point [ x -22575.00000 y -1330.000000 ]
point [ x -22575.00000 y -1310.001000 ]
point [ x -22575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 378
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -650.0000000 y -2589.999000 ]
point [ x -650.0000000 y -1975.000000 ]
point [ x -22750.00000 y -1975.000000 ]
point [ x -22750.00000 y -1330.000000 ]
point [ x -22750.00000 y -1330.000000 ]
point [ x -22750.00000 y -1310.001000 ]
point [ x -22750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 379
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -655.0000000 y -2589.999000 ]
point [ x -655.0000000 y -1980.000000 ]
point [ x -22925.00000 y -1980.000000 ]
point [ x -22925.00000 y -1330.000000 ]
point [ x -22925.00000 y -1330.000000 ]
point [ x -22925.00000 y -1310.001000 ]
point [ x -22925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 380
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -660.0000000 y -2589.999000 ]
point [ x -660.0000000 y -1985.000000 ]
point [ x -23100.00000 y -1985.000000 ]
point [ x -23100.00000 y -1330.000000 ]
point [ x -23100.00000 y -1330.000000 ]
point [ x -23100.00000 y -1310.001000 ]
point [ x -23100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 381
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -665.0000000 y -2589.999000 ]
point [ x -665.0000000 y -1990.000000 ]
point [ x -23275.00000 y -1990.000000 ]
point [ x -23275.00000 y -1330.000000 ]
point [ x -23275.00000 y -1330.000000 ]
point [ x -23275.00000 y -1310.001000 ]
point [ x -23275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 382
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -670.0000000 y -2589.999000 ]
point [ x -670.0000000 y -1995.000000 ]
point [ x -23450.00000 y -1995.000000 ]
point [ x -23450.00000 y -1330.000000 ]
point [ x -23450.00000 y -1330.000000 ]
point [ x -23450.00000 y -1310.001000 ]
point [ x -23450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 383
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -675.0000000 y -2589.999000 ]
point [ x -675.0000000 y -2000.000000 ]
point [ x -23625.00000 y -2000.000000 ]
point [ x -23625.00000 y -1330.000000 ]
point [ x -23625.00000 y -1330.000000 ]
point [ x -23625.00000 y -1310.001000 ]
point [ x -23625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 384
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -680.0000000 y -2589.999000 ]
point [ x -680.0000000 y -2005.000000 ]
point [ x -23800.00000 y -2005.000000 ]
point [ x -23800.00000 y -1330.000000 ]
point [ x -23800.00000 y -1330.000000 ]
point [ x -23800.00000 y -1310.001000 ]
point [ x -23800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 385
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -685.0000000 y -2589.999000 ]
point [ x -685.0000000 y -2010.000000 ]
point [ x -23975.00000 y -2010.000000 ]
point [ x -23975.00000 y -1330.000000 ]
point [ x -23975.00000 y -1330.000000 ]
point [ x -23975.00000 y -1310.001000 ]
point [ x -23975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 386
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -690.0000000 y -2589.999000 ]
point [ x -690.0000000 y -2015.000000 ]
point [ x -24150.00000 y -2015.000000 ]
point [ x -24150.00000 y -1330.000000 ]
point [ x -24150.00000 y -1330.000000 ]
point [ x -24150.00000 y -1310.001000 ]
point [ x -24150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 387
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -695.0000000 y -2589.999000 ]
point [ x -695.0000000 y -2020.000000 ]
point [ x -24325.00000 y -2020.000000 ]
point [ x -24325.00000 y -1330.000000 ]
point [ x -24325.00000 y -1330.000000 ]
point [ x -24325.00000 y -1310.001000 ]
point [ x -24325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 388
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -700.0000000 y -2589.999000 ]
point [ x -700.0000000 y -2025.000000 ]
point [ x -24500.00000 y -2025.000000 ]
point [ x -24500.00000 y -1330.000000 ]
point [ x -24500.00000 y -1330.000000 ]
point [ x -24500.00000 y -1310.001000 ]
point [ x -24500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 389
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -705.0000000 y -2589.999000 ]
point [ x -705.0000000 y -2030.000000 ]
point [ x -24675.00000 y -2030.000000 ]
point [ x -24675.00000 y -1330.000000 ]
point [ x -24675.00000 y -1330.000000 ]
point [ x -24675.00000 y -1310.001000 ]
point [ x -24675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 390
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -710.0000000 y -2589.999000 ]
point [ x -710.0000000 y -2035.000000 ]
point [ x -24850.00000 y -2035.000000 ]
point [ x -24850.00000 y -1330.000000 ]
point [ x -24850.00000 y -1330.000000 ]
point [ x -24850.00000 y -1310.001000 ]
point [ x -24850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 391
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -715.0000000 y -2589.999000 ]
point [ x -715.0000000 y -2040.000000 ]
point [ x -25025.00000 y -2040.000000 ]
point [ x -25025.00000 y -1330.000000 ]
point [ x -25025.00000 y -1330.000000 ]
point [ x -25025.00000 y -1310.001000 ]
point [ x -25025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 392
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -720.0000000 y -2589.999000 ]
point [ x -720.0000000 y -2045.000000 ]
point [ x -25200.00000 y -2045.000000 ]
point [ x -25200.00000 y -1330.000000 ]
point [ x -25200.00000 y -1330.000000 ]
point [ x -25200.00000 y -1310.001000 ]
point [ x -25200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 393
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -725.0000000 y -2589.999000 ]
point [ x -725.0000000 y -2050.000000 ]
point [ x -25375.00000 y -2050.000000 ]
point [ x -25375.00000 y -1330.000000 ]
point [ x -25375.00000 y -1330.000000 ]
point [ x -25375.00000 y -1310.001000 ]
point [ x -25375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 394
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -730.0000000 y -2589.999000 ]
point [ x -730.0000000 y -2055.000000 ]
point [ x -25550.00000 y -2055.000000 ]
point [ x -25550.00000 y -1330.000000 ]
point [ x -25550.00000 y -1330.000000 ]
point [ x -25550.00000 y -1310.001000 ]
point [ x -25550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 395
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -735.0000000 y -2589.999000 ]
point [ x -735.0000000 y -2060.000000 ]
point [ x -25725.00000 y -2060.000000 ]
point [ x -25725.00000 y -1330.000000 ]
point [ x -25725.00000 y -1330.000000 ]
point [ x -25725.00000 y -1310.001000 ]
point [ x -25725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 396
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -740.0000000 y -2589.999000 ]
point [ x -740.0000000 y -2065.000000 ]
point [ x -25900.00000 y -2065.000000 ]
point [ x -25900.00000 y -1330.000000 ]
point [ x -25900.00000 y -1330.000000 ]
point [ x -25900.00000 y -1310.001000 ]
point [ x -25900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 397
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -745.0000000 y -2589.999000 ]
point [ x -745.0000000 y -2070.000000 ]
point [ x -26075.00000 y -2070.000000 ]
point [ x -26075.00000 y -1330.000000 ]
point [ x -26075.00000 y -1330.000000 ]
point [ x -26075.00000 y -1310.001000 ]
point [ x -26075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 398
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -750.0000000 y -2589.999000 ]
point [ x -750.0000000 y -2075.000000 ]
point [ x -26250.00000 y -2075.000000 ]
point [ x -26250.00000 y -1330.000000 ]
point [ x -26250.00000 y -1330.000000 ]
point [ x -26250.00000 y -1310.001000 ]
point [ x -26250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 399
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -755.0000000 y -2589.999000 ]
point [ x -755.0000000 y -2080.000000 ]
point [ x -26425.00000 y -2080.000000 ]
point [ x -26425.00000 y -1330.000000 ]
point [ x -26425.00000 y -1330.000000 ]
point [ x -26425.00000 y -1310.001000 ]
point [ x -26425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 400
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -760.0000000 y -2589.999000 ]
point [ x -760.0000000 y -2085.000000 ]
point [ x -26600.00000 y -2085.000000 ]
point [ x -26600.00000 y -1330.000000 ]
point [ x -26600.00000 y -1330.000000 ]
point [ x -26600.00000 y -1310.001000 ]
point [ x -26600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 401
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -765.0000000 y -2589.999000 ]
point [ x -765.0000000 y -2090.000000 ]
point [ x -26775.00000 y -2090.000000 ]
point [ x -26775.00000 y -1330.000000 ]
point [ x -26775.00000 y -1330.000000 ]
point [ x -26775.00000 y -1310.001000 ]
point [ x -26775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 402
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -770.0000000 y -2589.999000 ]
point [ x -770.0000000 y -2095.000000 ]
point [ x -26950.00000 y -2095.000000 ]
point [ x -26950.00000 y -1330.000000 ]
point [ x -26950.00000 y -1330.000000 ]
point [ x -26950.00000 y -1310.001000 ]
point [ x -26950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 403
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -775.0000000 y -2589.999000 ]
point [ x -775.0000000 y -2100.000000 ]
point [ x -27125.00000 y -2100.000000 ]
point [ x -27125.00000 y -1330.000000 ]
point [ x -27125.00000 y -1330.000000 ]
point [ x -27125.00000 y -1310.001000 ]
point [ x -27125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 404
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -780.0000000 y -2589.999000 ]
point [ x -780.0000000 y -2105.000000 ]
point [ x -27300.00000 y -2105.000000 ]
point [ x -27300.00000 y -1330.000000 ]
point [ x -27300.00000 y -1330.000000 ]
point [ x -27300.00000 y -1310.001000 ]
point [ x -27300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 405
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -785.0000000 y -2589.999000 ]
point [ x -785.0000000 y -2110.000000 ]
point [ x -27475.00000 y -2110.000000 ]
point [ x -27475.00000 y -1330.000000 ]
point [ x -27475.00000 y -1330.000000 ]
point [ x -27475.00000 y -1310.001000 ]
point [ x -27475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 406
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -790.0000000 y -2589.999000 ]
point [ x -790.0000000 y -2115.000000 ]
point [ x -27650.00000 y -2115.000000 ]
point [ x -27650.00000 y -1330.000000 ]
point [ x -27650.00000 y -1330.000000 ]
point [ x -27650.00000 y -1310.001000 ]
point [ x -27650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 407
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -795.0000000 y -2589.999000 ]
point [ x -795.0000000 y -2120.000000 ]
point [ x -27825.00000 y -2120.000000 ]
point [ x -27825.00000 y -1330.000000 ]
point [ x -27825.00000 y -1330.000000 ]
point [ x -27825.00000 y -1310.001000 ]
point [ x -27825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 408
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -800.0000000 y -2589.999000 ]
point [ x -800.0000000 y -2125.000000 ]
point [ x -28000.00000 y -2125.000000 ]
point [ x -28000.00000 y -1330.000000 ]
point [ x -28000.00000 y -1330.000000 ]
point [ x -28000.00000 y -1310.001000 ]
point [ x -28000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 409
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -805.0000000 y -2589.999000 ]
point [ x -805.0000000 y -2130.000000 ]
point [ x -28175.00000 y -2130.000000 ]
point [ x -28175.00000 y -1330.000000 ]
point [ x -28175.00000 y -1330.000000 ]
point [ x -28175.00000 y -1310.001000 ]
point [ x -28175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 410
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -810.0000000 y -2589.999000 ]
point [ x -810.0000000 y -2135.000000 ]
point [ x -28350.00000 y -2135.000000 ]
point [ x -28350.00000 y -1330.000000 ]
point [ x -28350.00000 y -1330.000000 ]
point [ x -28350.00000 y -1310.001000 ]
point [ x -28350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 411
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -815.0000000 y -2589.999000 ]
point [ x -815.0000000 y -2140.000000 ]
point [ x -28525.00000 y -2140.000000 ]
point [ x -28525.00000 y -1330.000000 ]
point [ x -28525.00000 y -1330.000000 ]
point [ x -28525.00000 y -1310.001000 ]
point [ x -28525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 412
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -820.0000000 y -2589.999000 ]
point [ x -820.0000000 y -2145.000000 ]
point [ x -28700.00000 y -2145.000000 ]
point [ x -28700.00000 y -1330.000000 ]
point [ x -28700.00000 y -1330.000000 ]
point [ x -28700.00000 y -1310.001000 ]
point [ x -28700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 413
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -825.0000000 y -2589.999000 ]
point [ x -825.0000000 y -2150.000000 ]
point [ x -28875.00000 y -2150.000000 ]
point [ x -28875.00000 y -1330.000000 ]
point [ x -28875.00000 y -1330.000000 ]
point [ x -28875.00000 y -1310.001000 ]
point [ x -28875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 414
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -830.0000000 y -2589.999000 ]
point [ x -830.0000000 y -2155.000000 ]
point [ x -29050.00000 y -2155.000000 ]
point [ x -29050.00000 y -1330.000000 ]
point [ x -29050.00000 y -1330.000000 ]
point [ x -29050.00000 y -1310.001000 ]
point [ x -29050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 415
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -835.0000000 y -2589.999000 ]
point [ x -835.0000000 y -2160.000000 ]
point [ x -29225.00000 y -2160.000000 ]
point [ x -29225.00000 y -1330.000000 ]
point [ x -29225.00000 y -1330.000000 ]
point [ x -29225.00000 y -1310.001000 ]
point [ x -29225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 416
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -840.0000000 y -2589.999000 ]
point [ x -840.0000000 y -2165.000000 ]
point [ x -29400.00000 y -2165.000000 ]
point [ x -29400.00000 y -1330.000000 ]
point [ x -29400.00000 y -1330.000000 ]
point [ x -29400.00000 y -1310.001000 ]
point [ x -29400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 417
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -845.0000000 y -2589.999000 ]
point [ x -845.0000000 y -2170.000000 ]
point [ x -29575.00000 y -2170.000000 ]
point [ x -29575.00000 y -1330.000000 ]
point [ x -29575.00000 y -1330.000000 ]
point [ x -29575.00000 y -1310.001000 ]
point [ x -29575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 418
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -850.0000000 y -2589.999000 ]
point [ x -850.0000000 y -2175.000000 ]
point [ x -29750.00000 y -2175.000000 ]
point [ x -29750.00000 y -1330.000000 ]
point [ x -29750.00000 y -1330.000000 ]
point [ x -29750.00000 y -1310.001000 ]
point [ x -29750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 419
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -855.0000000 y -2589.999000 ]
point [ x -855.0000000 y -2180.000000 ]
point [ x -29925.00000 y -2180.000000 ]
point [ x -29925.00000 y -1330.000000 ]
point [ x -29925.00000 y -1330.000000 ]
point [ x -29925.00000 y -1310.001000 ]
point [ x -29925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 420
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -860.0000000 y -2589.999000 ]
point [ x -860.0000000 y -2185.000000 ]
point [ x -30100.00000 y -2185.000000 ]
point [ x -30100.00000 y -1330.000000 ]
point [ x -30100.00000 y -1330.000000 ]
point [ x -30100.00000 y -1310.001000 ]
point [ x -30100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 421
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -865.0000000 y -2589.999000 ]
point [ x -865.0000000 y -2190.000000 ]
point [ x -30275.00000 y -2190.000000 ]
point [ x -30275.00000 y -1330.000000 ]
point [ x -30275.00000 y -1330.000000 ]
point [ x -30275.00000 y -1310.001000 ]
point [ x -30275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 422
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -870.0000000 y -2589.999000 ]
point [ x -870.0000000 y -2195.000000 ]
point [ x -30450.00000 y -2195.000000 ]
point [ x -30450.00000 y -1330.000000 ]
point [ x -30450.00000 y -1330.000000 ]
point [ x -30450.00000 y -1310.001000 ]
point [ x -30450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 423
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -875.0000000 y -2589.999000 ]
point [ x -875.0000000 y -2200.000000 ]
point [ x -30625.00000 y -2200.000000 ]
point [ x -30625.00000 y -1330.000000 ]
point [ x -30625.00000 y -1330.000000 ]
point [ x -30625.00000 y -1310.001000 ]
point [ x -30625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 424
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -880.0000000 y -2589.999000 ]
point [ x -880.0000000 y -2205.000000 ]
point [ x -30800.00000 y -2205.000000 ]
point [ x -30800.00000 y -1330.000000 ]
point [ x -30800.00000 y -1330.000000 ]
point [ x -30800.00000 y -1310.001000 ]
point [ x -30800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 425
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -885.0000000 y -2589.999000 ]
point [ x -885.0000000 y -2210.000000 ]
point [ x -30975.00000 y -2210.000000 ]
point [ x -30975.00000 y -1330.000000 ]
point [ x -30975.00000 y -1330.000000 ]
point [ x -30975.00000 y -1310.001000 ]
point [ x -30975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 426
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -890.0000000 y -2589.999000 ]
point [ x -890.0000000 y -2215.000000 ]
point [ x -31150.00000 y -2215.000000 ]
point [ x -31150.00000 y -1330.000000 ]
point [ x -31150.00000 y -1330.000000 ]
point [ x -31150.00000 y -1310.001000 ]
point [ x -31150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 427
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -895.0000000 y -2589.999000 ]
point [ x -895.0000000 y -2220.000000 ]
point [ x -31325.00000 y -2220.000000 ]
point [ x -31325.00000 y -1330.000000 ]
point [ x -31325.00000 y -1330.000000 ]
point [ x -31325.00000 y -1310.001000 ]
point [ x -31325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 428
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -900.0000000 y -2589.999000 ]
point [ x -900.0000000 y -2225.000000 ]
point [ x -31500.00000 y -2225.000000 ]
point [ x -31500.00000 y -1330.000000 ]
point [ x -31500.00000 y -1330.000000 ]
point [ x -31500.00000 y -1310.001000 ]
point [ x -31500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 429
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -905.0000000 y -2589.999000 ]
point [ x -905.0000000 y -2230.000000 ]
point [ x -31675.00000 y -2230.000000 ]
point [ x -31675.00000 y -1330.000000 ]
point [ x -31675.00000 y -1330.000000 ]
point [ x -31675.00000 y -1310.001000 ]
point [ x -31675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 430
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -910.0000000 y -2589.999000 ]
point [ x -910.0000000 y -2235.000000 ]
point [ x -31850.00000 y -2235.000000 ]
point [ x -31850.00000 y -1330.000000 ]
point [ x -31850.00000 y -1330.000000 ]
point [ x -31850.00000 y -1310.001000 ]
point [ x -31850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 431
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -915.0000000 y -2589.999000 ]
point [ x -915.0000000 y -2240.000000 ]
point [ x -32025.00000 y -2240.000000 ]
point [ x -32025.00000 y -1330.000000 ]
point [ x -32025.00000 y -1330.000000 ]
point [ x -32025.00000 y -1310.001000 ]
point [ x -32025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 432
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -920.0000000 y -2589.999000 ]
point [ x -920.0000000 y -2245.000000 ]
point [ x -32200.00000 y -2245.000000 ]
point [ x -32200.00000 y -1330.000000 ]
point [ x -32200.00000 y -1330.000000 ]
point [ x -32200.00000 y -1310.001000 ]
point [ x -32200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 433
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -925.0000000 y -2589.999000 ]
point [ x -925.0000000 y -2250.000000 ]
point [ x -32375.00000 y -2250.000000 ]
point [ x -32375.00000 y -1330.000000 ]
point [ x -32375.00000 y -1330.000000 ]
point [ x -32375.00000 y -1310.001000 ]
point [ x -32375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 434
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -930.0000000 y -2589.999000 ]
point [ x -930.0000000 y -2255.000000 ]
point [ x -32550.00000 y -2255.000000 ]
point [ x -32550.00000 y -1330.000000 ]
point [ x -32550.00000 y -1330.000000 ]
point [ x -32550.00000 y -1310.001000 ]
point [ x -32550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 435
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -935.0000000 y -2589.999000 ]
point [ x -935.0000000 y -2260.000000 ]
point [ x -32725.00000 y -2260.000000 ]
point [ x -32725.00000 y -1330.000000 ]
point [ x -32725.00000 y -1330.000000 ]
point [ x -32725.00000 y -1310.001000 ]
point [ x -32725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 436
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -940.0000000 y -2589.999000 ]
point [ x -940.0000000 y -2265.000000 ]
point [ x -32900.00000 y -2265.000000 ]
point [ x -32900.00000 y -1330.000000 ]
point [ x -32900.00000 y -1330.000000 ]
point [ x -32900.00000 y -1310.001000 ]
point [ x -32900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 437
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -945.0000000 y -2589.999000 ]
point [ x -945.0000000 y -2270.000000 ]
point [ x -33075.00000 y -2270.000000 ]
point [ x -33075.00000 y -1330.000000 ]
point [ x -33075.00000 y -1330.000000 ]
point [ x -33075.00000 y -1310.001000 ]
point [ x -33075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 438
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -950.0000000 y -2589.999000 ]
point [ x -950.0000000 y -2275.000000 ]
point [ x -33250.00000 y -2275.000000 ]
point [ x -33250.00000 y -1330.000000 ]
point [ x -33250.00000 y -1330.000000 ]
point [ x -33250.00000 y -1310.001000 ]
point [ x -33250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 439
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -955.0000000 y -2589.999000 ]
point [ x -955.0000000 y -2280.000000 ]
point [ x -33425.00000 y -2280.000000 ]
point [ x -33425.00000 y -1330.000000 ]
point [ x -33425.00000 y -1330.000000 ]
point [ x -33425.00000 y -1310.001000 ]
point [ x -33425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 440
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -960.0000000 y -2589.999000 ]
point [ x -960.0000000 y -2285.000000 ]
point [ x -33600.00000 y -2285.000000 ]
point [ x -33600.00000 y -1330.000000 ]
point [ x -33600.00000 y -1330.000000 ]
point [ x -33600.00000 y -1310.001000 ]
point [ x -33600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 441
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -965.0000000 y -2589.999000 ]
point [ x -965.0000000 y -2290.000000 ]
point [ x -33775.00000 y -2290.000000 ]
point [ x -33775.00000 y -1330.000000 ]
point [ x -33775.00000 y -1330.000000 ]
point [ x -33775.00000 y -1310.001000 ]
point [ x -33775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 442
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -970.0000000 y -2589.999000 ]
point [ x -970.0000000 y -2295.000000 ]
point [ x -33950.00000 y -2295.000000 ]
point [ x -33950.00000 y -1330.000000 ]
point [ x -33950.00000 y -1330.000000 ]
point [ x -33950.00000 y -1310.001000 ]
point [ x -33950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 443
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -975.0000000 y -2589.999000 ]
point [ x -975.0000000 y -2300.000000 ]
point [ x -34125.00000 y -2300.000000 ]
point [ x -34125.00000 y -1330.000000 ]
point [ x -34125.00000 y -1330.000000 ]
point [ x -34125.00000 y -1310.001000 ]
point [ x -34125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 444
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -980.0000000 y -2589.999000 ]
point [ x -980.0000000 y -2305.000000 ]
point [ x -34300.00000 y -2305.000000 ]
point [ x -34300.00000 y -1330.000000 ]
point [ x -34300.00000 y -1330.000000 ]
point [ x -34300.00000 y -1310.001000 ]
point [ x -34300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 445
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -985.0000000 y -2589.999000 ]
point [ x -985.0000000 y -2310.000000 ]
point [ x -34475.00000 y -2310.000000 ]
point [ x -34475.00000 y -1330.000000 ]
point [ x -34475.00000 y -1330.000000 ]
point [ x -34475.00000 y -1310.001000 ]
point [ x -34475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 446
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -990.0000000 y -2589.999000 ]
point [ x -990.0000000 y -2315.000000 ]
point [ x -34650.00000 y -2315.000000 ]
point [ x -34650.00000 y -1330.000000 ]
point [ x -34650.00000 y -1330.000000 ]
point [ x -34650.00000 y -1310.001000 ]
point [ x -34650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 447
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -995.0000000 y -2589.999000 ]
point [ x -995.0000000 y -2320.000000 ]
point [ x -34825.00000 y -2320.000000 ]
point [ x -34825.00000 y -1330.000000 ]
point [ x -34825.00000 y -1330.000000 ]
point [ x -34825.00000 y -1310.001000 ]
point [ x -34825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 448
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1000.000000 y -2589.999000 ]
point [ x -1000.000000 y -2325.000000 ]
point [ x -35000.00000 y -2325.000000 ]
point [ x -35000.00000 y -1330.000000 ]
point [ x -35000.00000 y -1330.000000 ]
point [ x -35000.00000 y -1310.001000 ]
point [ x -35000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 449
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1005.000000 y -2589.999000 ]
point [ x -1005.000000 y -2330.000000 ]
point [ x -35175.00000 y -2330.000000 ]
point [ x -35175.00000 y -1330.000000 ]
point [ x -35175.00000 y -1330.000000 ]
point [ x -35175.00000 y -1310.001000 ]
point [ x -35175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 450
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1010.000000 y -2589.999000 ]
point [ x -1010.000000 y -2335.000000 ]
point [ x -35350.00000 y -2335.000000 ]
point [ x -35350.00000 y -1330.000000 ]
point [ x -35350.00000 y -1330.000000 ]
point [ x -35350.00000 y -1310.001000 ]
point [ x -35350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 451
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1015.000000 y -2589.999000 ]
point [ x -1015.000000 y -2340.000000 ]
point [ x -35525.00000 y -2340.000000 ]
point [ x -35525.00000 y -1330.000000 ]
point [ x -35525.00000 y -1330.000000 ]
point [ x -35525.00000 y -1310.001000 ]
point [ x -35525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 452
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1020.000000 y -2589.999000 ]
point [ x -1020.000000 y -2345.000000 ]
point [ x -35700.00000 y -2345.000000 ]
point [ x -35700.00000 y -1330.000000 ]
point [ x -35700.00000 y -1330.000000 ]
point [ x -35700.00000 y -1310.001000 ]
point [ x -35700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 453
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1025.000000 y -2589.999000 ]
point [ x -1025.000000 y -2350.000000 ]
point [ x -35875.00000 y -2350.000000 ]
point [ x -35875.00000 y -1330.000000 ]
point [ x -35875.00000 y -1330.000000 ]
point [ x -35875.00000 y -1310.001000 ]
point [ x -35875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 454
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1030.000000 y -2589.999000 ]
point [ x -1030.000000 y -2355.000000 ]
point [ x -36050.00000 y -2355.000000 ]
point [ x -36050.00000 y -1330.000000 ]
point [ x -36050.00000 y -1330.000000 ]
point [ x -36050.00000 y -1310.001000 ]
point [ x -36050.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 455
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1035.000000 y -2589.999000 ]
point [ x -1035.000000 y -2360.000000 ]
point [ x -36225.00000 y -2360.000000 ]
point [ x -36225.00000 y -1330.000000 ]
point [ x -36225.00000 y -1330.000000 ]
point [ x -36225.00000 y -1310.001000 ]
point [ x -36225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 456
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1040.000000 y -2589.999000 ]
point [ x -1040.000000 y -2365.000000 ]
point [ x -36400.00000 y -2365.000000 ]
point [ x -36400.00000 y -1330.000000 ]
point [ x -36400.00000 y -1330.000000 ]
point [ x -36400.00000 y -1310.001000 ]
point [ x -36400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 457
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1045.000000 y -2589.999000 ]
point [ x -1045.000000 y -2370.000000 ]
point [ x -36575.00000 y -2370.000000 ]
point [ x -36575.00000 y -1330.000000 ]
point [ x -36575.00000 y -1330.000000 ]
point [ x -36575.00000 y -1310.001000 ]
point [ x -36575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 458
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1050.000000 y -2589.999000 ]
point [ x -1050.000000 y -2375.000000 ]
point [ x -36750.00000 y -2375.000000 ]
point [ x -36750.00000 y -1330.000000 ]
point [ x -36750.00000 y -1330.000000 ]
point [ x -36750.00000 y -1310.001000 ]
point [ x -36750.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 459
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1055.000000 y -2589.999000 ]
point [ x -1055.000000 y -2380.000000 ]
point [ x -36925.00000 y -2380.000000 ]
point [ x -36925.00000 y -1330.000000 ]
point [ x -36925.00000 y -1330.000000 ]
point [ x -36925.00000 y -1310.001000 ]
point [ x -36925.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 460
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1060.000000 y -2589.999000 ]
point [ x -1060.000000 y -2385.000000 ]
point [ x -37100.00000 y -2385.000000 ]
point [ x -37100.00000 y -1330.000000 ]
point [ x -37100.00000 y -1330.000000 ]
point [ x -37100.00000 y -1310.001000 ]
point [ x -37100.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 461
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1065.000000 y -2589.999000 ]
point [ x -1065.000000 y -2390.000000 ]
point [ x -37275.00000 y -2390.000000 ]
point [ x -37275.00000 y -1330.000000 ]
point [ x -37275.00000 y -1330.000000 ]
point [ x -37275.00000 y -1310.001000 ]
point [ x -37275.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 462
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1070.000000 y -2589.999000 ]
point [ x -1070.000000 y -2395.000000 ]
point [ x -37450.00000 y -2395.000000 ]
point [ x -37450.00000 y -1330.000000 ]
point [ x -37450.00000 y -1330.000000 ]
point [ x -37450.00000 y -1310.001000 ]
point [ x -37450.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 463
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1075.000000 y -2589.999000 ]
point [ x -1075.000000 y -2400.000000 ]
point [ x -37625.00000 y -2400.000000 ]
point [ x -37625.00000 y -1330.000000 ]
point [ x -37625.00000 y -1330.000000 ]
point [ x -37625.00000 y -1310.001000 ]
point [ x -37625.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 464
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1080.000000 y -2589.999000 ]
point [ x -1080.000000 y -2405.000000 ]
point [ x -37800.00000 y -2405.000000 ]
point [ x -37800.00000 y -1330.000000 ]
point [ x -37800.00000 y -1330.000000 ]
point [ x -37800.00000 y -1310.001000 ]
point [ x -37800.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 465
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1085.000000 y -2589.999000 ]
point [ x -1085.000000 y -2410.000000 ]
point [ x -37975.00000 y -2410.000000 ]
point [ x -37975.00000 y -1330.000000 ]
point [ x -37975.00000 y -1330.000000 ]
point [ x -37975.00000 y -1310.001000 ]
point [ x -37975.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 466
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1090.000000 y -2589.999000 ]
point [ x -1090.000000 y -2415.000000 ]
point [ x -38150.00000 y -2415.000000 ]
point [ x -38150.00000 y -1330.000000 ]
point [ x -38150.00000 y -1330.000000 ]
point [ x -38150.00000 y -1310.001000 ]
point [ x -38150.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 467
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1095.000000 y -2589.999000 ]
point [ x -1095.000000 y -2420.000000 ]
point [ x -38325.00000 y -2420.000000 ]
point [ x -38325.00000 y -1330.000000 ]
point [ x -38325.00000 y -1330.000000 ]
point [ x -38325.00000 y -1310.001000 ]
point [ x -38325.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 468
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1100.000000 y -2589.999000 ]
point [ x -1100.000000 y -2425.000000 ]
point [ x -38500.00000 y -2425.000000 ]
point [ x -38500.00000 y -1330.000000 ]
point [ x -38500.00000 y -1330.000000 ]
point [ x -38500.00000 y -1310.001000 ]
point [ x -38500.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 469
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1105.000000 y -2589.999000 ]
point [ x -1105.000000 y -2430.000000 ]
point [ x -38675.00000 y -2430.000000 ]
point [ x -38675.00000 y -1330.000000 ]
point [ x -38675.00000 y -1330.000000 ]
point [ x -38675.00000 y -1310.001000 ]
point [ x -38675.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 470
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1110.000000 y -2589.999000 ]
point [ x -1110.000000 y -2435.000000 ]
point [ x -38850.00000 y -2435.000000 ]
point [ x -38850.00000 y -1330.000000 ]
point [ x -38850.00000 y -1330.000000 ]
point [ x -38850.00000 y -1310.001000 ]
point [ x -38850.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 471
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1115.000000 y -2589.999000 ]
point [ x -1115.000000 y -2440.000000 ]
point [ x -39025.00000 y -2440.000000 ]
point [ x -39025.00000 y -1330.000000 ]
point [ x -39025.00000 y -1330.000000 ]
point [ x -39025.00000 y -1310.001000 ]
point [ x -39025.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 472
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1120.000000 y -2589.999000 ]
point [ x -1120.000000 y -2445.000000 ]
point [ x -39200.00000 y -2445.000000 ]
point [ x -39200.00000 y -1330.000000 ]
point [ x -39200.00000 y -1330.000000 ]
point [ x -39200.00000 y -1310.001000 ]
point [ x -39200.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 473
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1125.000000 y -2589.999000 ]
point [ x -1125.000000 y -2450.000000 ]
point [ x -39375.00000 y -2450.000000 ]
point [ x -39375.00000 y -1330.000000 ]
point [ x -39375.00000 y -1330.000000 ]
point [ x -39375.00000 y -1310.001000 ]
point [ x -39375.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 474
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1130.000000 y -2589.999000 ]
point [ x -1130.000000 y -2455.000000 ]
point [ x -39550.00000 y -2455.000000 ]
point [ x -39550.00000 y -1330.000000 ]
point [ x -39550.00000 y -1330.000000 ]
point [ x -39550.00000 y -1310.001000 ]
point [ x -39550.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 475
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1135.000000 y -2589.999000 ]
point [ x -1135.000000 y -2460.000000 ]
point [ x -39725.00000 y -2460.000000 ]
point [ x -39725.00000 y -1330.000000 ]
point [ x -39725.00000 y -1330.000000 ]
point [ x -39725.00000 y -1310.001000 ]
point [ x -39725.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 476
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1140.000000 y -2589.999000 ]
point [ x -1140.000000 y -2465.000000 ]
point [ x -39900.00000 y -2465.000000 ]
point [ x -39900.00000 y -1330.000000 ]
point [ x -39900.00000 y -1330.000000 ]
point [ x -39900.00000 y -1310.001000 ]
point [ x -39900.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 477
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1145.000000 y -2589.999000 ]
point [ x -1145.000000 y -2470.000000 ]
point [ x -40075.00000 y -2470.000000 ]
point [ x -40075.00000 y -1330.000000 ]
point [ x -40075.00000 y -1330.000000 ]
point [ x -40075.00000 y -1310.001000 ]
point [ x -40075.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 478
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1150.000000 y -2589.999000 ]
point [ x -1150.000000 y -2475.000000 ]
point [ x -40250.00000 y -2475.000000 ]
point [ x -40250.00000 y -1330.000000 ]
point [ x -40250.00000 y -1330.000000 ]
point [ x -40250.00000 y -1310.001000 ]
point [ x -40250.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 479
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1155.000000 y -2589.999000 ]
point [ x -1155.000000 y -2480.000000 ]
point [ x -40425.00000 y -2480.000000 ]
point [ x -40425.00000 y -1330.000000 ]
point [ x -40425.00000 y -1330.000000 ]
point [ x -40425.00000 y -1310.001000 ]
point [ x -40425.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 480
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1160.000000 y -2589.999000 ]
point [ x -1160.000000 y -2485.000000 ]
point [ x -40600.00000 y -2485.000000 ]
point [ x -40600.00000 y -1330.000000 ]
point [ x -40600.00000 y -1330.000000 ]
point [ x -40600.00000 y -1310.001000 ]
point [ x -40600.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 481
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1165.000000 y -2589.999000 ]
point [ x -1165.000000 y -2490.000000 ]
point [ x -40775.00000 y -2490.000000 ]
point [ x -40775.00000 y -1330.000000 ]
point [ x -40775.00000 y -1330.000000 ]
point [ x -40775.00000 y -1310.001000 ]
point [ x -40775.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 482
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1170.000000 y -2589.999000 ]
point [ x -1170.000000 y -2495.000000 ]
point [ x -40950.00000 y -2495.000000 ]
point [ x -40950.00000 y -1330.000000 ]
point [ x -40950.00000 y -1330.000000 ]
point [ x -40950.00000 y -1310.001000 ]
point [ x -40950.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 483
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1175.000000 y -2589.999000 ]
point [ x -1175.000000 y -2500.000000 ]
point [ x -41125.00000 y -2500.000000 ]
point [ x -41125.00000 y -1330.000000 ]
point [ x -41125.00000 y -1330.000000 ]
point [ x -41125.00000 y -1310.001000 ]
point [ x -41125.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 484
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1180.000000 y -2589.999000 ]
point [ x -1180.000000 y -2505.000000 ]
point [ x -41300.00000 y -2505.000000 ]
point [ x -41300.00000 y -1330.000000 ]
point [ x -41300.00000 y -1330.000000 ]
point [ x -41300.00000 y -1310.001000 ]
point [ x -41300.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 485
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1185.000000 y -2589.999000 ]
point [ x -1185.000000 y -2510.000000 ]
point [ x -41475.00000 y -2510.000000 ]
point [ x -41475.00000 y -1330.000000 ]
point [ x -41475.00000 y -1330.000000 ]
point [ x -41475.00000 y -1310.001000 ]
point [ x -41475.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 486
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1190.000000 y -2589.999000 ]
point [ x -1190.000000 y -2515.000000 ]
point [ x -41650.00000 y -2515.000000 ]
point [ x -41650.00000 y -1330.000000 ]
point [ x -41650.00000 y -1330.000000 ]
point [ x -41650.00000 y -1310.001000 ]
point [ x -41650.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 487
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1195.000000 y -2589.999000 ]
point [ x -1195.000000 y -2520.000000 ]
point [ x -41825.00000 y -2520.000000 ]
point [ x -41825.00000 y -1330.000000 ]
point [ x -41825.00000 y -1330.000000 ]
point [ x -41825.00000 y -1310.001000 ]
point [ x -41825.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 488
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1200.000000 y -2589.999000 ]
point [ x -1200.000000 y -2525.000000 ]
point [ x -42000.00000 y -2525.000000 ]
point [ x -42000.00000 y -1330.000000 ]
point [ x -42000.00000 y -1330.000000 ]
point [ x -42000.00000 y -1310.001000 ]
point [ x -42000.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 489
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1205.000000 y -2589.999000 ]
point [ x -1205.000000 y -2530.000000 ]
point [ x -42175.00000 y -2530.000000 ]
point [ x -42175.00000 y -1330.000000 ]
point [ x -42175.00000 y -1330.000000 ]
point [ x -42175.00000 y -1310.001000 ]
point [ x -42175.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 490
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1210.000000 y -2589.999000 ]
point [ x -1210.000000 y -2535.000000 ]
point [ x -42350.00000 y -2535.000000 ]
point [ x -42350.00000 y -1330.000000 ]
point [ x -42350.00000 y -1330.000000 ]
point [ x -42350.00000 y -1310.001000 ]
point [ x -42350.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 491
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1215.000000 y -2589.999000 ]
point [ x -1215.000000 y -2540.000000 ]
point [ x -42525.00000 y -2540.000000 ]
point [ x -42525.00000 y -1330.000000 ]
point [ x -42525.00000 y -1330.000000 ]
point [ x -42525.00000 y -1310.001000 ]
point [ x -42525.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 492
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1220.000000 y -2589.999000 ]
point [ x -1220.000000 y -2545.000000 ]
point [ x -42700.00000 y -2545.000000 ]
point [ x -42700.00000 y -1330.000000 ]
point [ x -42700.00000 y -1330.000000 ]
point [ x -42700.00000 y -1310.001000 ]
point [ x -42700.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 493
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1225.000000 y -2589.999000 ]
point [ x -1225.000000 y -2550.000000 ]
point [ x -42875.00000 y -2550.000000 ]
point [ x -42875.00000 y -1330.000000 ]
point [ x -42875.00000 y -1330.000000 ]
point [ x -42875.00000 y -1310.001000 ]
point [ x -42875.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 494
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1230.000000 y -2589.999000 ]
point [ x -1230.000000 y -2555.000000 ]
point [ x -43050.00000 y -2555.000000 ]
point [ x -43050.00000 y -1330.000000 ]
point [ x -43050.00000 y -1330.000000 ]
point [ x -43050.00000 y -1310.001000 ]
point [ x -43050.00000 y -1295.000000 ]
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
point [ x 0.000000000 y -2605.000000 ]
point [ x -1235.000000 y -2589.999000 ]
point [ x -1235.000000 y -2560.000000 ]
point [ x -43225.00000 y -2560.000000 ]
point [ x -43225.00000 y -1330.000000 ]
point [ x -43225.00000 y -1330.000000 ]
point [ x -43225.00000 y -1310.001000 ]
point [ x -43225.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 496
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1240.000000 y -2589.999000 ]
point [ x -1240.000000 y -2565.000000 ]
point [ x -43400.00000 y -2565.000000 ]
point [ x -43400.00000 y -1330.000000 ]
point [ x -43400.00000 y -1330.000000 ]
point [ x -43400.00000 y -1310.001000 ]
point [ x -43400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 497
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x -1245.000000 y -2589.999000 ]
point [ x -1245.000000 y -2570.000000 ]
point [ x -43575.00000 y -2570.000000 ]
point [ x -43575.00000 y -1330.000000 ]
point [ x -43575.00000 y -1330.000000 ]
point [ x -43575.00000 y -1310.001000 ]
point [ x -43575.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 498
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 1240.000000 y -2589.999000 ]
point [ x 1240.000000 y -2565.000000 ]
point [ x 43400.00000 y -2565.000000 ]
point [ x 43400.00000 y -1330.000000 ]
point [ x 43400.00000 y -1330.000000 ]
point [ x 43400.00000 y -1310.001000 ]
point [ x 43400.00000 y -1295.000000 ]
]
]
]
edge [
source 0
target 499
graphics [
type "line"
arrow "last"
stipple 1
lineWidth 1.000000000
Line [
point [ x 0.000000000 y -2605.000000 ]
point [ x 1245.000000 y -2589.999000 ]
point [ x 1245.000000 y -2570.000000 ]
point [ x 43575.00000 y -2570.000000 ]
point [ x 43575.00000 y -1330.000000 ]
point [ x 43575.00000 y -1330.000000 ]
point [ x 43575.00000 y -1310.001000 ]
point [ x 43575.00000 y -1295.000000 ]
]
]
]
]
