# The programs look for their files beside themselves: in assets/, a link to the source folder, and in generated/,
# which the steps in cmake/assets/ fill. Each step appends what it writes to GENERATED_ASSETS.
set(GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(GENERATED_ASSETS)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${GENERATED_DIR})

file(GLOB steps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cmake/assets/*.cmake)
foreach(step ${steps})
    include(${step})
endforeach()

add_custom_target(assets ALL DEPENDS ${GENERATED_ASSETS})
