# Shared by scripts/run and scripts/test: installs what a fresh Debian 12
# machine lacks, and builds. Works as root and for a user with sudo rights;
# when started through sudo, it builds and runs as the user who called it.

packages=(
    cmake make g++ qt6-base-dev   # build
    fonts-liberation2             # the read-out's bold serif face
    libgtest-dev libbenchmark-dev # tests and benchmarks
    xvfb xdotool x11-apps         # end-to-end test: X server, keys, screenshots (xwd)
    x11-xserver-utils             # xrdb: the end-to-end test's desktop scale
    x11-utils                     # xprop: the package test reads the window's class
    dpkg-dev                      # dpkg-shlibdeps: the Debian package's library Depends
    desktop-file-utils appstream  # tests: validators of the desktop entry and the metainfo
    strace dbus-daemon            # no-I/O test: traces the program on a session bus of its own
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Installing packages needs root: run this as root or install sudo." >&2
        exit 1
    fi
}

# Started through sudo: keep the build tree and the program the user's own.
as_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        sudo -u "$SUDO_USER" --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,CI "$@"
    else
        "$@"
    fi
}

install_missing_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure <build folder> [cmake options...]
configure() {
    local folder=$1
    shift
    as_user cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# compile <build folder> [cmake --build options...]
compile() {
    local folder=$1
    shift
    as_user cmake --build "$folder" --parallel "$(nproc)" "$@"
}
