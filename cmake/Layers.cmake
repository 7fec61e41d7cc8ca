set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <fmt/core.h> <nlohmann/json_fwd.hpp>)

# A static library of the sources in FOLDERS. Its include path holds links to those folders and nothing else, so a
# layer sees only itself and the layers that it links: an include against the arrow does not compile.
function(kneedown_layer name)
    cmake_parse_arguments(LAYER "" "EXCLUDE;ONLY" "FOLDERS" ${ARGN})
    set(links ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${links})
    set(sources)
    foreach(folder ${LAYER_FOLDERS})
        cmake_path(GET folder FILENAME leaf)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${links}/${leaf} SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${LAYER_EXCLUDE})
    endif()
    if(LAYER_ONLY)
        list(FILTER sources INCLUDE REGEX ${LAYER_ONLY})
    endif()
    if(NOT sources)
        file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
        set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${links})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()

# A program that needs the game's assets beside it.
function(kneedown_program name)
    add_executable(${name} ${ARGN})
    add_dependencies(${name} assets)
endfunction()
