# Every recording is synthesised by a small program of its own, so it is made again only when that program changes.
find_program(FLITE flite REQUIRED)
file(GLOB synthesiser_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assets/sounds/*.cpp)
add_executable(kneedown-sounds ${synthesiser_sources} ${CMAKE_SOURCE_DIR}/src/platform/audio/Wav.cpp)
target_include_directories(kneedown-sounds PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools/assets)

add_custom_command(
    OUTPUT ${GENERATED_DIR}/sounds/done
    COMMAND kneedown-sounds ${GENERATED_DIR}/sounds ${FLITE}
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/sounds/done
    DEPENDS kneedown-sounds
    COMMENT "Synthesising the sounds")
list(APPEND GENERATED_ASSETS ${GENERATED_DIR}/sounds/done)
