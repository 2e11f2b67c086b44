graph [
  directed 0
  node [ id 5 label "five" graphics [ w 40.0 h 30.0 ] ]
  node [ id 7 label "seven" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 7 target 6 ]
  edge [ source 5 target 7 ]
]
