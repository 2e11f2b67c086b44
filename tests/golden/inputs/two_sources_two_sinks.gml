graph [
  directed 1
  node [ id 0 label "s1" graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 label "s2" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "m" graphics [ w 40.0 h 30.0 ] ]
  node [ id 3 label "t1" graphics [ w 40.0 h 30.0 ] ]
  node [ id 4 label "t2" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 2 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 3 ]
  edge [ source 2 target 4 ]
  edge [ source 0 target 4 ]
  edge [ source 1 target 3 ]
]
