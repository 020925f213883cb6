# Shared by ./run and ./test: installs what is missing, then configures and builds.
# Sourced, not run; expects BUILD_DIR to be set.

PACKAGES="cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgl-dev libcups2-dev dpkg-dev fonts-liberation desktop-file-utils lintian"

missing_packages() {
    local missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

install_missing() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages:$missing"
        echo "Install them with:"
        echo "  sudo apt-get install -y$missing"
        exit 1
    fi
    echo "Installing:$missing"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
}

# The number of jobs for the build and the tests: BT_JOBS when set, else
# every core.
job_count() {
    if [ -n "${BT_JOBS:-}" ]; then
        case "$BT_JOBS" in
            '' | *[!0-9]* | 0)
                echo "BT_JOBS is \"$BT_JOBS\", not a number of jobs" >&2
                exit 1
                ;;
        esac
        echo "$BT_JOBS"
    else
        nproc 2>/dev/null || echo 2
    fi
}

build() {
    local jobs
    jobs=$(job_count)
    if [ ! -f "$BUILD_DIR/build.ninja" ]; then
        cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release
    fi
    cmake --build "$BUILD_DIR" --parallel "$jobs" "$@"
}

# The layer check (tst_layers), built and run before the program: it reads
# the sources alone and links nothing of them. An include that breaks a
# layer would stop the build with the compiler's "No such file or
# directory", and a missing include hidden by the file batched before it
# would not stop it at all; here the first is told with its file, its line
# and the rule, the second with its file, the name it uses and the header,
# and nothing more is built.
check_layers() {
    build --target tst_layers
    if ! LC_ALL=C.UTF-8 "$BUILD_DIR/tst_layers" -silent; then
        echo "The layer check failed (above): mend the sources it names, then run ./test again." >&2
        exit 1
    fi
}

# The folders of the test processes, build/test-processes/<program>.<pid>:
# each process removes its own as it ends, and those of processes that ended
# without a word (killed) as it starts; a run of every test starts with none.
clear_test_processes() {
    rm -rf -- "$BUILD_DIR/test-processes"
}
