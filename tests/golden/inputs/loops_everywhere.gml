graph [
  directed 1
  node [ id 0 label "source" graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 label "inner" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "sink" graphics [ w 40.0 h 30.0 ] ]
  node [ id 3 label "only a loop" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 0 ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 1 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 2 ]
  edge [ source 3 target 3 ]
]
