# Photographs the circuits into generated/circuit-pictures/, with the game's own renderer and no display.
add_executable(photograph-circuits tools/assets/PhotographCircuits.cpp)
target_link_libraries(photograph-circuits PRIVATE content)

# A cross build runs the program under its emulator, which CMake adds by itself only to a command that names a target
# first. The pictures depend on what they show, not on the program, which is linked anew after any change to the game.
file(GLOB scenery CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/circuits/*.json
     ${CMAKE_SOURCE_DIR}/src/content/circuits/scenery/*
     ${CMAKE_SOURCE_DIR}/src/content/circuits/CentreLine.* ${CMAKE_SOURCE_DIR}/src/content/circuits/Circuit.*)
set(stamp ${GENERATED_DIR}/circuit-pictures/stamp)
add_custom_command(OUTPUT ${stamp}
    DEPENDS ${scenery} ${CMAKE_SOURCE_DIR}/tools/assets/PhotographCircuits.cpp
            ${GENERATED_DIR}/fonts/display.ttf ${GENERATED_DIR}/fonts/icons.ttf
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_PROPERTY:photograph-circuits,CROSSCOMPILING_EMULATOR>
            $<TARGET_FILE:photograph-circuits> ${GENERATED_DIR}/circuit-pictures
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    COMMENT "Photographing the circuits"
    COMMAND_EXPAND_LISTS)
list(APPEND GENERATED_ASSETS ${stamp})
