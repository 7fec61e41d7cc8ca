# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Installs those of the packages in packages.txt and in the arguments that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(<packages.txt) "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The same for a build for arm64: the cross compiler, qemu and the arm64 builds of the libraries (packages-arm64.txt).
# An arm64 library must be of the same version as the machine's own, so apt may bring those up to date as well.
install_arm64_packages() {
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    dpkg --print-foreign-architectures | grep -qx arm64 || "${sudo[@]}" dpkg --add-architecture arm64
    install_packages $(<packages-arm64.txt)
}

# Has the kernel start arm64 programs under qemu, as it does for the tests' own children: the driver, the game, and
# the test program itself again for a death test.
register_arm64_emulator() {
    local sudo=() formats=/proc/sys/fs/binfmt_misc
    ((EUID == 0)) || sudo=(sudo)
    [[ -e $formats/status ]] || "${sudo[@]}" mount -t binfmt_misc binfmt_misc "$formats"
    [[ -e $formats/qemu-aarch64 ]] || "${sudo[@]}" update-binfmts --enable qemu-aarch64
}

# build FOLDER TARGET [CMAKE OPTION...]; with --toolchain FILE among the options, for the processor that it names
build() {
    local folder=$1 target=$2 compiler=(-DCMAKE_CXX_COMPILER=g++)
    shift 2
    if [[ " $* " == *" --toolchain "* ]]; then compiler=(); fi
    [[ -f $folder/build.ninja ]] || cmake -S . -B "$folder" -G Ninja "${compiler[@]}" "$@"
    cmake --build "$folder" --target "$target" --parallel "$(nproc)"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}
