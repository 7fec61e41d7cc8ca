# Builds for 64-bit ARM, the phones' processor, with Debian's cross compiler and the arm64 builds of the libraries
# (tools/build.sh installs both). The programs run under qemu-user, the build-time ones and the tests included:
#   cmake -S . -B build-arm64 -G Ninja --toolchain cmake/Arm64Toolchain.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries sit beside the machine's own in the multiarch folders of /usr, so that is the root to search.
set(CMAKE_FIND_ROOT_PATH /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# By default qemu-user lays the program out in its own address space, where a mapping asked for beside one already taken
# can land terabytes away. The shaders that Mesa compiles reach their data through ADRP, which spans 4 GiB either way,
# so one of them then reads a page that is not there. Confined to 4 GiB, as close as a phone's kernel keeps them,
# every mapping is in reach. The programs that a test starts inherit the setting.
find_program(QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env QEMU_RESERVED_VA=4G ${QEMU_AARCH64})
