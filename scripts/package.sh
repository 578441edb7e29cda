# ./dev package. Sourced by ./dev.

command_package() {
    compile product zip
    local zip=("$root"/build/product/quillet-*.zip)
    say "the package is ${zip[-1]}"
    [[ ${1:-} != --try ]] || try_package "${zip[-1]}"
}

# Waits up to two minutes for a command to succeed.
eventually() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.5
    done
}

# That point of the screen is blue only if hello's button has found its picture.
shows_its_button() {
    [[ $(import -window root -crop 1x1+310+305 -format '%[fx:b > 0.7 && r < 0.3]' info:) == 1 ]]
}

# Does what a new user would: unpacks the zip elsewhere, builds hello against it, sees its window and closes it.
try_package() {
    need_packages xdotool
    local folder hello
    folder=$(mktemp -d)
    (cd "$folder" && cmake -E tar xf "$1" && mv quillet-* quillet)
    cmake -S "$folder/quillet/examples/hello" -B "$folder/build" -G Ninja --log-level=WARNING \
        -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_CXX_COMPILER=i686-w64-mingw32-g++-posix \
        -DCMAKE_PREFIX_PATH="$folder/quillet" >&2
    cmake --build "$folder/build" >&2

    builds=(product)
    choose_runnable_builds
    start_wine private
    timeout 240 "$root/scripts/wine32" "$folder/build/hello.exe" 9>&- &
    hello=$!
    eventually shows_its_button || die "hello did not show its button; it is in $folder"
    xdotool mousemove 505 215 sleep 1 click 1 # its close button
    wait $hello || die "hello did not end cleanly; it is in $folder"
    rm -rf "$folder"
    say "hello builds against the package, and runs"
}
