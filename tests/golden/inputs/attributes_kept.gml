Creator "hand-made"
graph [
  directed 1
  node [ id 10 label "a \"quoted\" name with a \\ backslash"
    graphics [ x 5.0 y 7.0 w 50.0 h 35.0 type "oval" fill "#FFCC00" line "#000080" pattern 9 stipple 2 lineWidth 2.5 ] ]
  node [ id 11 label "a long label that goes on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on and on"
    graphics [ w 40.0 h 30.0 type "rectangle" fill "red" ] ]
  node [ id 12 graphics [ w 30.0 h 60.0 stipple 4 ] ]
  edge [ source 10 target 11 graphics [ fill "#00FF00" stipple 3 lineWidth 0.1 Line [ point [ x 1.0 y 1.0 ] point [ x 2.0 y 2.0 ] ] ] ]
  edge [ source 10 target 12 weight 7 ]
  edge [ source 12 target 11 graphics [ fill "back\\slash" ] ]
]
