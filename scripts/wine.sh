# The Wine prefix and the X display that built programs run on. Sourced by ./dev.

export WINEPREFIX=$root/build/wine
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
export WINEDEBUG=${WINEDEBUG:--all,err+module}
export LC_ALL=C.UTF-8 # Wine cannot open files with Chinese names otherwise

prefix_template=${XDG_CACHE_HOME:-$HOME/.cache}/quillet/wine-1
started_pids=()

can_run_32_bit() {
    /usr/lib/wine/wine --version &>/dev/null
}

# Debian's `wine` always starts the 32-bit loader, which some kernels refuse.
wine() {
    /usr/lib/wine/wine64 "$@"
}
export WINELOADER=/usr/lib/wine/wine64

# A new prefix is slow to make and large, so it is made once for each user.
make_prefix_template() (
    mkdir -p "${prefix_template%/*}"
    exec 8>"$prefix_template.lock"
    flock 8
    [[ -d $prefix_template ]] && return
    say "making a Wine prefix in $prefix_template (once, about half a minute)"
    export WINEPREFIX=$prefix_template.new DISPLAY= WINEDEBUG=-all
    rm -rf "$WINEPREFIX"
    {
        wine wineboot --init
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 宋体 /d 'WenQuanYi Micro Hei' /f
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
        wineserver -w
    } &>"$prefix_template.log" 8>&- || die "Wine could not make a prefix; see $prefix_template.log"
    mv "$WINEPREFIX" "$prefix_template"
)

# The checkout's prefix shares the template's files through hard links, all but the registry.
make_prefix() {
    [[ -d $WINEPREFIX ]] && return
    make_prefix_template
    local new=$WINEPREFIX.new
    rm -rf "$new"
    cp -al "$prefix_template" "$new" 2>/dev/null || { rm -rf "$new" && cp -a "$prefix_template" "$new"; }
    cp --remove-destination "$prefix_template"/{*.reg,.update-timestamp} "$new"
    mv "$new" "$WINEPREFIX"
}

# Wine leaves this half of a prefix empty where it cannot run its own 32-bit installer.
add_32_bit_system() {
    local system=$WINEPREFIX/drive_c/windows/syswow64 done=$WINEPREFIX/has-32-bit-system classes
    [[ -e $done ]] && return
    mkdir -p "$system"
    ln -sf /usr/lib/i386-linux-gnu/wine/i386-windows/* "$system"
    # The COM classes, among them the picture decoders, are the same as for 64 bits.
    classes=$(awk -v RS= -v ORS='\n\n' '/^\[Software..Classes..CLSID/' "$WINEPREFIX/system.reg" |
        sed 's/^\[Software..Classes../&Wow6432Node\\\\/')
    printf '\n%s\n' "$classes" >>"$WINEPREFIX/system.reg"
    touch "$done"
}

start_in_background() {
    "$@" &>>"$root/build/display.log" </dev/null 9>&- &
    started_pids+=($!)
}

start_private_display() {
    local number_file=$root/build/display.number
    : >"$number_file"
    start_in_background Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp -noreset 3>"$number_file"
    until [[ -s $number_file ]]; do
        kill -0 "${started_pids[-1]}" 2>/dev/null || die "Xvfb did not start; see build/display.log"
        sleep 0.02
    done
    export DISPLAY=:$(<"$number_file")
}

choose_graphics_driver() {
    local registry=$WINEPREFIX/user.reg
    grep -q '^"Graphics"=' "$registry" || printf '\n%s\n' '[Software\\Wine\\Drivers]' '"Graphics"=""' >>"$registry"
    sed -i "s/^\"Graphics\"=.*/\"Graphics\"=\"$1\"/" "$registry"
}

stop_wine() {
    wineserver -k 9 2>/dev/null || true
    ((${#started_pids[@]} == 0)) || kill "${started_pids[@]}" 2>/dev/null || true
    wait
}

# Starts Wine until this script ends. $1 is where windows go:
#   private     a display of this checkout's own
#   composited  the same with a compositor, without which translucent windows do not show
#   user        the user's display
#   none        nowhere, so that no event of a display server disturbs a run that has to replay
start_wine() {
    # The cursor and the focus belong to a display, so a checkout runs one thing at a time.
    exec 9>"$root/build/wine.lock"
    flock -n 9 || { say "waiting for another run in this checkout" && flock 9; }
    make_prefix
    [[ -z ${QUILLET_EMULATE_32_BIT:-} ]] || add_32_bit_system
    trap stop_wine EXIT
    trap 'exit 130' INT TERM HUP
    : >"$root/build/display.log"
    [[ $1 == user || $1 == none ]] || start_private_display
    [[ $1 != composited ]] || start_in_background xcompmgr

    # Without a window manager Wine itself activates, moves and sizes windows: at once, and
    # driven by simulated input, which a window manager would not see.
    local managed=N
    [[ $1 == user ]] && managed=Y
    sed -i "s/^\"Managed\"=.*/\"Managed\"=\"$managed\"/" "$WINEPREFIX/user.reg"
    choose_graphics_driver "$([[ $1 == none ]] && echo null || echo x11)"

    # Wine's own processes start here, so that they do not inherit a program's output and hold it open.
    wineserver -p60 &>>"$root/build/display.log" </dev/null 9>&- || true
    wine cmd /c exit &>>"$root/build/display.log" </dev/null 9>&-
}
