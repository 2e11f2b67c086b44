graph [
  directed 1
  node [ id 0 graphics [ x 100.0 y 100.0 w 40.0 h 30.0 ] ]
  node [ id 1 graphics [ x 300.0 y 400.0 w 40.0 h 30.0 ] ]
  node [ id 2 graphics [ x 500.0 y 700.0 w 40.0 h 30.0 ] ]
  edge [ source 0 target 1 graphics [ Line [ point [ x 100.0 y 100.0 ] point [ x 200.0 y 250.0 ] point [ x 300.0 y 400.0 ] ] ] ]
  edge [ source 1 target 2 graphics [ Line [ point [ x 7.5 y 8.25 ] ] ] ]
  edge [ source 2 target 0 ]
]
