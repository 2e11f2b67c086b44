graph [
  directed 1
  node [ id 0 graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 0 ]
]
