# A diamond: a above b and c, both above d.
graph [
  directed 1
  node [ id 1 label "a" graphics [ w 60.0 h 30.0 ] ]
  node [ id 2 label "b" graphics [ w 60.0 h 30.0 ] ]
  node [ id 3 label "c" graphics [ w 60.0 h 30.0 ] ]
  node [ id 4 label "d" graphics [ w 60.0 h 30.0 ] ]
  edge [ source 1 target 2 ]
  edge [ source 1 target 3 ]
  edge [ source 2 target 4 ]
  edge [ source 3 target 4 ]
]
