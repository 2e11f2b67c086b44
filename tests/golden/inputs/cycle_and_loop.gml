graph [
  directed 1
  node [ id 0 label "a" graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 label "b" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "c" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 0 ]
  edge [ source 1 target 1 ]
  edge [ source 1 target 2 ]
]
