# Shared by scripts/run, scripts/test and scripts/package: installs what a fresh Debian 12
# machine lacks, and builds. Works as root and for a user with sudo rights;
# when started through sudo, it builds and runs as the user who called it.

# What each command needs on a fresh Debian 12 machine. scripts/package
# builds only; scripts/run also starts the program; scripts/web builds the
# web page; scripts/test runs every test, the page's in a browser too;
# scripts/release builds the package and the page and packs the web app.
build_packages=(
    cmake make g++ qt6-base-dev   # build
    qt6-speech-dev                # the voice: Qt TextToSpeech
    qt6-declarative-dev           # ... whose header needs QtQmlIntegration, which Debian does not pull in
    dpkg-dev                      # dpkg-shlibdeps: the Debian package's library Depends
    gettext                       # the catalogues (po/): msgcmp, msgfmt
)
# To run, what the Debian package depends on and recommends: listed once,
# with the reasons, in data/packages, where CMake reads them too.
mapfile -t run_packages < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' \
    "$(dirname "${BASH_SOURCE[0]}")"/../data/packages/{depends,recommends}.txt)
web_packages=(
    cmake make emscripten         # the page: emcmake, and emcc with its node tools
    zopfli                        # ... packed as small as deflate goes (scripts/pack_page.py)
    gettext                       # the catalogues (po/): msgcmp, msgfmt
)
release_packages=(
    python3                       # the web app's zip, the same bytes wherever it is made
)
test_packages=(
    libgtest-dev libbenchmark-dev # tests and benchmarks
    xvfb xdotool x11-apps         # end-to-end tests: X server, keys, screenshots (xwd)
    x11-xserver-utils             # xrdb: the end-to-end tests' desktop scale
    x11-utils                     # xprop: the package and start-up tests read the window's class and icon
    desktop-file-utils appstream  # tests: validators of the desktop entry and the metainfo
    strace dbus-daemon            # no-I/O test: traces the program on a session bus of its own
    openbox                       # a window manager: keyboard focus and clicks as on a desktop
    xclip                         # picture test: reads the picture the program copied, as image/png
    qt6-gtk-platformtheme         # look test: a dark desktop theme that Qt applies
    orca at-spi2-core             # accessibility test: a screen reader on a real accessibility bus
    gir1.2-atspi-2.0 python3-gi   # ... read from Debian's Python
    chromium chromium-driver      # web test: the page in a real browser, headless,
    python3-selenium              # ... driven through WebDriver
    firefox-esr                   # web test in Firefox: headless, driven over WebDriver BiDi
    python3-websockets            # ... from Debian's Python
    webkit2gtk-driver             # web test in WebKit: WebKitWebDriver, and MiniBrowser with it
    python3-psutil                # benchmarks: the CPU time, wake-ups and memory of what they measure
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

# install_missing_packages PACKAGE...
install_missing_packages() {
    local missing=() package
    for package in "$@"; do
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

# build_package <build folder>: the program alone, without the tests and
# benchmarks, and its Debian package in <build folder>/package.
build_package() {
    configure "$1" -DSKRZEVID_BUILD_TESTS=OFF
    compile "$1"
    # Only this build's package may be left for skrzevid_*.deb to match.
    rm -f "$1"/package/skrzevid_*.deb
    as_user cpack --config "$1/CPackConfig.cmake" -B "$1/package"
}

# build_web <build folder>: the web page, compiled with emscripten. emcc runs
# its JavaScript tools with node, which must find Debian's node modules even
# where the node on the PATH is not Debian's.
build_web() {
    as_user env NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B "$1"
    as_user env NODE_PATH=/usr/share/nodejs cmake --build "$1" --parallel "$(nproc)"
}
