# ./dev lint and ./dev format. Sourced by ./dev.

# Prints the given files, or else all C++ files, relative to the repository and each ended by a null.
list_sources() {
    if (($#)); then
        realpath -z --relative-to="$root" "$@"
    else
        find "$root" \( -path "$root/build" -o -name '.?*' ! -path "$root" \) -prune -o \
            \( -name '*.cpp' -o -name '*.h' -o -name '*.inl' \) -printf '%P\0'
    fi
}

# The build's own command lines are of no use here: they name GCC's precompiled headers.
tidy_one() {
    local file=$1 module report
    case $file in
    core/heap/*) module=tavlon ;;
    core/*) module=$(cut -d/ -f2 <<<"$file") ;;
    wskinlib/* | wndlib/* | imdragmgr/*) module=quillet ;;
    *) module=host ;;
    esac
    local library=/usr/lib/gcc/x86_64-w64-mingw32/12-posix/include/c++
    report=$(clang-tidy-19 --quiet "$file" -- --target=x86_64-w64-mingw32 -std=c++20 -w -nostdinc++ \
        -isystem $library -isystem $library/x86_64-w64-mingw32 \
        -I. -Iinc -Iinc_core -Iwskinlib -Iexamples/gallery -I"$(cut -d/ -f1,2 <<<"$file")" -D"${module^^}_BUILD" -DQUILLET_CHECKED \
        -DUNICODE -D_UNICODE -DNOMINMAX -DWIN32_LEAN_AND_MEAN -D_WIN32_WINNT=0x0601 2>&1) && return
    grep -E ': (error|warning): ' <<<"${report//$PWD\//}" || echo "$file: $report"
    return 1
}

command_lint() {
    need_packages "${lint_packages[@]}"
    local files file tidied=() status=0
    mapfile -d '' files < <(list_sources "$@")
    cd "$root"
    printf '%s\0' "${files[@]}" | xargs -0 -n 20 -P "$jobs" clang-format-19 --dry-run --Werror || status=1
    for file in inc/wskinlib/*.h; do
        [[ $file == */quillet.h ]] || grep -qF "\"${file#inc/}\"" inc/wskinlib/quillet.h ||
            { echo "$file: missing from quillet.h" && status=1; }
    done
    scripts/command-tables.py | diff -u docs/script-commands.md - || status=1
    scripts/preset-tables.py | diff -u docs/presets.md - || status=1
    scripts/check-links.py . || status=1

    # Headers are checked through the sources that include them. Tests are left out: their macros take minutes.
    for file in "${files[@]}"; do
        [[ $file == *.cpp && $file != tests/* ]] && tidied+=("$file")
    done
    say "running clang-tidy on ${#tidied[@]} files"
    export -f tidy_one
    printf '%s\n' "${tidied[@]}" | xargs -r -n 1 -P "$jobs" bash -c 'tidy_one "$1"' - | awk '!seen[$0]++' || status=1
    ((status == 0)) || die "lint failed (./dev format mends the formatting)"
    echo "lint passed"
}

command_format() {
    need_packages "${lint_packages[@]}"
    list_sources "$@" | (cd "$root" && xargs -0 -n 20 -P "$jobs" clang-format-19 -i)
    "$root/scripts/command-tables.py" >"$root/docs/script-commands.md"
    "$root/scripts/preset-tables.py" >"$root/docs/presets.md"
}
