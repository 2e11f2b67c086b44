graph [
node [ id -3 graphics [ x 10 y -10.5 w 1.0e2 h 2.5E-1 lineWidth -0.0 ] ]
node [ id 2147483647 graphics [ x 1.0e10 y -1e-10 ] ]
edge [ source -3 target 2147483647 graphics [ Line [ point [ x 0.5 y 0.25 ] ] ] ]
]
