graph [
node [ id 0 label "a \"quoted\" label with a \\ backslash" graphics [ fill "q\"uote" line "back\\slash" ] ]
node [ id 1 label "a label
# with a comment line inside
over lines" ]
node [ id 2 label "                                                                                                                                                                                                        #" ]
node [ id 3 weight 99 data [ nested [ deeper [ 1 2 ] ] ] ]
edge [ source 0 target 3 unknown "x" ]
]
