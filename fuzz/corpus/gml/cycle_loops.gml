# a two-cycle, a self-loop, parallel edges and an endpoint-only node
Creator "hand-made"
graph [
directed 0
node [ id 5 ]
node [ id 7 label "seven" ]
edge [ source 5 target 7 ]
edge [ source 7 target 5 ]
edge [ source 7 target 7 ]
edge [ source 5 target 7 ]
edge [ source 7 target 6 ]
]
