# Each folder of the program is a layer: a static library that links only the layers below it,
# app -> ui -> conversion -> spelling -> core. Its headers are reached as "<folder>/<file>.h"
# through an include folder of its own that holds nothing but a link to it, so a layer sees the
# headers of the layers it links and no others: an include that points upward does not build.
# The test support that the tests and the fuzz targets share, header-only, is reached the same way.
function(tutarix_layer target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()
