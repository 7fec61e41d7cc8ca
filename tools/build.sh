# Shared by ./play, ./check, .ci/run and tools/arm64, which source it from the project's root.

# Whether PACKAGE is installed for this machine's processor, or for the one that a name such as gcc:arm64 gives. Once
# a library is installed for two, dpkg-query answers for both.
is_installed() {
    local name=${1%%:*} wanted=${1#*:} architecture status
    [[ $1 == *:* ]] || wanted=$(dpkg --print-architecture)
    while read -r architecture status; do
        [[ $status == installed && ($architecture == "$wanted" || $architecture == all) ]] && return 0
    done < <(dpkg-query -W -f='${Architecture} ${db:Status-Status}\n' "$name" 2>/dev/null)
    return 1
}

# Installs those of the packages in packages.txt and in the arguments that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in $(<packages.txt) "$@"; do
        is_installed "$package" || missing+=("$package")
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
    enabled() { [[ $(head -1 "$formats/qemu-aarch64" 2>/dev/null) == enabled ]]; }
    [[ -e $formats/status ]] || "${sudo[@]}" mount -t binfmt_misc binfmt_misc "$formats" || true
    if ! enabled; then
        # Inside a container qemu's package leaves its format out of the database, so it is imported here first.
        "${sudo[@]}" update-binfmts --import qemu-aarch64 2>/dev/null || true
        "${sudo[@]}" update-binfmts --enable qemu-aarch64 || true
    fi
    enabled && return
    echo "The kernel cannot start arm64 programs: as root, mount binfmt_misc on $formats and run" \
        "update-binfmts --import qemu-aarch64, then update-binfmts --enable qemu-aarch64" >&2
    return 1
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
