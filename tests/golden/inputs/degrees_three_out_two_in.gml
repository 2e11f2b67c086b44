graph [
  directed 1
  node [ id 0 label "p" graphics [ w 40.0 h 30.0 ] ]
  node [ id 1 label "q" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "hub" graphics [ w 60.0 h 40.0 ] ]
  node [ id 3 label "x" graphics [ w 40.0 h 30.0 ] ]
  node [ id 4 label "y" graphics [ w 40.0 h 30.0 ] ]
  node [ id 5 label "z" graphics [ w 40.0 h 30.0 ] ]
  edge [ source 0 target 2 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 3 ]
  edge [ source 2 target 4 ]
  edge [ source 2 target 5 ]
]
