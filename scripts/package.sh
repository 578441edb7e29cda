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

# build_against FOLDER SOURCE BUILD: builds the project in SOURCE against the package unpacked in FOLDER/quillet.
build_against() {
    cmake -S "$2" -B "$3" -G Ninja --log-level=WARNING -DCMAKE_SYSTEM_NAME=Windows \
        -DCMAKE_CXX_COMPILER=i686-w64-mingw32-g++-posix -DCMAKE_PREFIX_PATH="$1/quillet" >&2
    cmake --build "$3"
}

# built_as_the_guide_shows FOLDER: hello's program builds with the lines that the package's guide gives for linking.
built_as_the_guide_shows() {
    local project=$1/guide
    "$root/scripts/guide-snippets.py" "$1/quillet/docs/host-guide.md" "$project" ||
        die "the package's guide has a code block without a name"
    printf '%s\n' 'cmake_minimum_required(VERSION 3.25)' 'project(hello CXX)' >"$project/CMakeLists.txt"
    cat "$project/guide/linking.cmake" >>"$project/CMakeLists.txt"
    cp "$1/quillet/examples/hello/main.cpp" "$project"
    build_against "$1" "$project" "$project/build" >&2 || die "hello does not build as the guide links it; see $project"
}

# refused_when_linked FOLDER OPTIONS PROBLEM: hello's program, linked with OPTIONS in place of what the guide says, does
# not build, and the build says PROBLEM and how to link it; nothing that could be started is left, and building again
# fails again.
refused_when_linked() {
    local host=$1/host${2// /}
    mkdir "$host"
    cat >"$host/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(host CXX)
find_package(quillet 1 REQUIRED)
add_executable(host WIN32 ../quillet/examples/hello/main.cpp)
target_link_libraries(host PRIVATE quillet::quillet)
target_link_options(host PRIVATE -municode $2)
quillet_copy_runtime(host)
END
    ! build_against "$1" "$host" "$host/build" >"$host/build.log" 2>&1 ||
        die "a host linked with '$2' was built; it is in $host"
    local said
    said=$(tr -s ' \n' ' ' <"$host/build.log") # CMake wraps the message
    [[ $said == *"host.exe $3"*"Link it with -static-libstdc++ -shared-libgcc"* ]] ||
        die "a host linked with '$2' was refused without saying why; see $host/build.log"
    [[ ! -e $host/build/host.exe ]] || die "a host linked with '$2' was refused, but left in $host/build"
    ! cmake --build "$host/build" >>"$host/build.log" 2>&1 ||
        die "a host linked with '$2' was refused, and then built by a second run; see $host/build.log"
}

# Does what a new user would: unpacks the zip elsewhere, builds hello and the gallery against it, sees hello's window
# and closes it. Also sees the package refuse a program linked so that it would end at its first throw, or would not
# start.
try_package() {
    need_packages xdotool
    local folder hello shots
    folder=$(mktemp -d)
    (cd "$folder" && cmake -E tar xf "$1" && mv quillet-* quillet)
    "$root/scripts/check-links.py" "$folder/quillet" || die "the package's pages link to files that it does not hold"
    build_against "$folder" "$folder/quillet/examples/hello" "$folder/build" >&2
    build_against "$folder" "$folder/quillet/examples/gallery" "$folder/gallery" >&2
    [[ -e $folder/gallery/image/gallery/slider_thumb.png ]] || die "the gallery was built without its pictures"
    built_as_the_guide_shows "$folder"
    refused_when_linked "$folder" -static "does not import libgcc_s_dw2-1.dll: it has an unwinder of its own"
    refused_when_linked "$folder" "" "imports libstdc++-6.dll, which the package does not ship"
    say "the package refuses a host linked with -static, or without -static-libstdc++"

    builds=(product)
    choose_runnable_builds
    start_wine private
    timeout 240 "$root/scripts/wine32" "$folder/build/hello.exe" 9>&- &
    hello=$!
    eventually shows_its_button || die "hello did not show its button; it is in $folder"
    xdotool mousemove 505 215 sleep 1 click 1 # its close button
    wait $hello || die "hello did not end cleanly; it is in $folder"
    # The page whose pictures are the gallery's own, toured with real input.
    shots=$folder/shots
    mkdir "$shots"
    timeout 240 "$root/scripts/wine32" "$folder/gallery/gallery.exe" --shots "Z:${shots//\//\\}" ranges 9>&- ||
        die "the gallery built against the package did not tour its Ranges page; it is in $folder"
    [[ -e $shots/ranges.png ]] || die "the gallery built against the package saved no screenshot; it is in $folder"
    rm -rf "$folder"
    say "hello and the gallery build against the package, and run"
}
