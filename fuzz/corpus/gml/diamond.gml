graph [
  directed 1
  node [ id 1 label "top" graphics [ x 0.0 y 0.0 w 40.0 h 30.0 type "rectangle" fill "#FFFF00" line "#000000" ] ]
  node [ id 2 label "left" graphics [ w 40.0 h 30.0 type "oval" pattern 5 stipple 2 lineWidth 2.5 ] ]
  node [ id 3 label "right" ]
  node [ id 4 label "bottom" graphics [ w 20.0 h 20.0 ] ]
  edge [ source 1 target 2 graphics [ fill "#FF0000" stipple 3 lineWidth 0.1 ] ]
  edge [ source 1 target 3 ]
  edge [ source 2 target 4 graphics [ Line [ point [ x 1.0 y 2.0 ] point [ x 1.0 y 5.5 ] ] ] ]
  edge [ source 3 target 4 ]
]
