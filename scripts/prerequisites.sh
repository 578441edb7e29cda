# The Debian packages that the build, the tests and the linters need. Sourced by ./dev.

build_packages=(cmake ninja-build ccache g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix googletest
    python3 librsvg2-bin imagemagick fonts-wqy-microhei wine wine64 wine32:i386 xvfb xauth xcompmgr
    # 32-bit Wine only recommends its X libraries; without libxi6 it cannot confine the cursor.
    libxi6:i386 libxrender1:i386 libxcursor1:i386 libxrandr2:i386 libxfixes3:i386 libxinerama1:i386
    libxcomposite1:i386 libxxf86vm1:i386)
lint_packages=(clang-format-19 clang-tidy-19)

# Installs those of the named packages that are missing.
need_packages() {
    command -v dpkg-query >/dev/null || return 0 # not Debian: the tools are the user's to provide
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed ${package%:*}" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing Debian packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    if [[ ${missing[*]} == *:i386* ]]; then
        say "enabling the i386 architecture, for 32-bit Wine"
        "${sudo[@]}" dpkg --add-architecture i386
    fi
    local apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}
