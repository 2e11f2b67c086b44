# The program's sources, shared by the main build and the fuzz build.
#   GRIDWEAVER_CORE_SOURCES  every stage and helper, without the entry point
#                            and without the trace switches
#   GRIDWEAVER_TRACE_SOURCE  the trace switches, compiled once per setting
#   GRIDWEAVER_MAIN_SOURCE   the entry point
get_filename_component(GRIDWEAVER_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(GLOB GRIDWEAVER_CORE_SOURCES CONFIGURE_DEPENDS
     ${GRIDWEAVER_ROOT}/src/pipeline/*.cpp ${GRIDWEAVER_ROOT}/src/ColumnBasedLayouter/*.cpp)
set(GRIDWEAVER_TRACE_SOURCE ${GRIDWEAVER_ROOT}/src/pipeline/TraceSwitches.cpp)
set(GRIDWEAVER_MAIN_SOURCE ${GRIDWEAVER_ROOT}/src/pipeline/main.cpp)
list(REMOVE_ITEM GRIDWEAVER_CORE_SOURCES ${GRIDWEAVER_MAIN_SOURCE} ${GRIDWEAVER_TRACE_SOURCE})
set(GRIDWEAVER_INCLUDE_DIRS ${GRIDWEAVER_ROOT}/src ${GRIDWEAVER_ROOT}/src/pipeline
    ${GRIDWEAVER_ROOT}/src/ColumnBasedLayouter)
