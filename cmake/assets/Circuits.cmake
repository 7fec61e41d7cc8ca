# Photographs the circuits into generated/circuit-pictures/, with the game's own renderer and no display.
add_executable(photograph-circuits tools/assets/PhotographCircuits.cpp)
target_link_libraries(photograph-circuits PRIVATE content)

# A cross build runs the program under its emulator, which CMake adds by itself only to a command that names a target
# first. The pictures depend on what they show, not on the program, which is linked anew after any change to the game.
file(GLOB scenery CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/circuits/*.json
     ${CMAKE_SOURCE_DIR}/src/content/circuits/scenery/*
     ${CMAKE_SOURCE_DIR}/src/content/circuits/CentreLine.* ${CMAKE_SOURCE_DIR}/src/content/circuits/Circuit.*)
set(stamp ${GENERATED_DIR}/circuit-pictures/stamp)
# The pictures are the same on every processor. Drawing them under an emulator can take from a minute to an hour, as
# the host allows, so a cross build may copy those of a native build of the same sources instead.
set(KNEEDOWN_CIRCUIT_PICTURES "" CACHE PATH "circuit-pictures folder of a native build, for a cross build to copy")
if(CMAKE_CROSSCOMPILING AND KNEEDOWN_CIRCUIT_PICTURES)
    add_custom_command(OUTPUT ${stamp}
        DEPENDS ${KNEEDOWN_CIRCUIT_PICTURES}/stamp
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${KNEEDOWN_CIRCUIT_PICTURES} ${GENERATED_DIR}/circuit-pictures
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Copying the native build's pictures of the circuits")
else()
    add_custom_command(OUTPUT ${stamp}
        DEPENDS ${scenery} ${CMAKE_SOURCE_DIR}/tools/assets/PhotographCircuits.cpp
                ${GENERATED_DIR}/fonts/display.ttf ${GENERATED_DIR}/fonts/icons.ttf
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_PROPERTY:photograph-circuits,CROSSCOMPILING_EMULATOR>
                $<TARGET_FILE:photograph-circuits> ${GENERATED_DIR}/circuit-pictures
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        COMMENT "Photographing the circuits"
        COMMAND_EXPAND_LISTS)
endif()
list(APPEND GENERATED_ASSETS ${stamp})
