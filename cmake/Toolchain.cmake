set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Designated initialisers may leave fields at their defaults.
add_compile_options(-g1 -Wall -Wextra -Wno-missing-field-initializers -Werror)
# g++ 12 sees overlaps and overruns inside std::string and std::vector that are not there.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                    -Wno-maybe-uninitialized)
# Vectors and quaternions start as zero and identity; the standard containers check their indexes.
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
# That gives the vectors a copy constructor, though copying them costs no more than before.
add_compile_options(-Wno-range-loop-construct -Wno-class-memaccess)
# A multiply and an add stay two roundings on every processor. Fused, as g++ does by default wherever the processor
# has the instruction, cross(v, v) is no longer 0 and a seeded race rides differently on a phone.
add_compile_options(-ffp-contract=off)

if(KNEEDOWN_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    if(CMAKE_CROSSCOMPILING)
        # A cross g++ looks for ld.mold only in its own folders, not on the path: -B adds one that holds it.
        file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/linker)
        file(CREATE_LINK ${MOLD} ${CMAKE_BINARY_DIR}/linker/ld.mold SYMBOLIC)
        add_link_options(-B${CMAKE_BINARY_DIR}/linker)
    endif()
endif()

if(KNEEDOWN_SANITIZE)
    add_library(sanitizer-defaults OBJECT tools/SanitizerDefaults.cpp)
    link_libraries(sanitizer-defaults)
endif()
