graph [
  directed 1
  node [ id 1 label "top" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "left" graphics [ w 40.0 h 30.0 ] ]
  node [ id 3 label "right" graphics [ w 40.0 h 30.0 ] ]
  node [ id 4 label "bottom" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 1 target 2 ]
  edge [ source 1 target 3 ]
  edge [ source 2 target 4 ]
  edge [ source 3 target 4 ]
]
