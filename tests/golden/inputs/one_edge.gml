graph [
  directed 1
  node [ id 0 label "source" graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 label "target" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 1 ]
]
