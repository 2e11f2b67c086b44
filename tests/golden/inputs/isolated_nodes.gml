graph [
  node [ id 1 label "a" graphics [ w 40.0 h 30.0 ] ]
  node [ id 2 label "b" graphics [ w 40.0 h 20.0 ] ]
  node [ id 3 label "c" graphics [ w 40.0 h 10.0 ] ]
]
