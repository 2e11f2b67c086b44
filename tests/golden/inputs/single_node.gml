graph [
  directed 1
  node [ id 1 label "alone" graphics [ x 0.0 y 0.0 w 40.0 h 30.0 ] ]
]
