# Sourced by ./play and ./check: makes sure that the packages are there, and builds.

# Installs whatever packages.txt lists and the system lacks.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -Ev '^(#|$)' packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        check_without_apt
        return
    fi

    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in "${wanted[@]}"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

check_without_apt() {
    local missing=() name
    for name in clang++-19 cmake ninja mold pkg-config protoc; do
        command -v "$name" >/dev/null || missing+=("$name")
    done
    for name in $(grep -Ev '^(#|$)' buildtools/cmake/libraries.txt); do
        pkg-config --exists "$name" 2>/dev/null || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    echo "There is no apt here. Please install: ${missing[*]} (packages.txt has the full list, by Debian's names)" >&2
    exit 1
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
