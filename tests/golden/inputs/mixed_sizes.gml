graph [
  directed 1
  node [ id 0 graphics [ w 135.0 h 80.0 ] ]
  node [ id 1 graphics [ w 10.0 h 5.0 ] ]
  node [ id 2 graphics [ w 100.0 h 0.5 ] ]
  node [ id 3 graphics [ w 20.0 h 120.0 ] ]
  node [ id 4 graphics [ w 0.0 h 0.0 ] ]
  edge [ source 0 target 1 ]
  edge [ source 0 target 2 ]
  edge [ source 1 target 3 ]
  edge [ source 2 target 3 ]
  edge [ source 0 target 3 ]
  edge [ source 3 target 4 ]
]
