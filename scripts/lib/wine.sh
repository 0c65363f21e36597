# The Korean Wine set-up. A template prefix is made once; every run gets a throw-away copy of it.

# The emulated machine, which runs the 32-bit build, sets this to 32.
WINE_BITS=${ZUP_WINE_BITS:-64}
WINE=/usr/lib/wine/wine${WINE_BITS/32/}

export WINESERVER=/usr/lib/wine/wineserver$WINE_BITS WINEARCH=win$WINE_BITS
# No downloads, no menu entries, and a crash ends the program instead of waiting in a dialog.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'

# Wine takes its code page, 949, from the locale.
in_korean() { LOCPATH=$WINE_SETUP/locale LC_ALL=ko_KR.UTF-8 "$@"; }

# start_display FOLDER: starts an X server of our own and points DISPLAY at it.
start_display() {
    local number
    mkfifo "$1/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$1/display" >"$1/display.log" 2>&1 &
    DISPLAY_PROCESS=$!
    read -r number <"$1/display" || die "Xvfb did not start: $(cat "$1/display.log")"
    rm "$1/display"
    export DISPLAY=:$number
}

# Ends every process of the prefix in use, and the display if it is ours.
stop_wine() {
    if [[ -d ${WINEPREFIX:-} ]]; then
        "$WINESERVER" -k 2>/dev/null || true
        "$WINESERVER" -w 2>/dev/null || true
    fi
    if [[ ${DISPLAY_PROCESS:-} ]]; then
        kill "$DISPLAY_PROCESS" 2>/dev/null || true
        wait "$DISPLAY_PROCESS" 2>/dev/null || true
    fi
}

make_wine_setup() (
    say "Preparing Wine (once)"
    export WINEPREFIX=$1/prefix TMPDIR=$1 WINEDEBUG=-all
    trap stop_wine EXIT
    mkdir "$1/locale"
    localedef -i ko_KR -f UTF-8 "$1/locale/ko_KR.UTF-8"
    start_display "$1"
    in_korean "$WINE" wineboot --init >"$1/wineboot.log" 2>&1
    # Debian's Wine does not find its own symbol font, and would draw caption buttons as empty boxes.
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    local face
    for face in '맑은 고딕' 'Malgun Gothic' '굴림' '굴림체' '돋움' Gulim; do
        in_korean "$WINE" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$face" /d NanumGothic /f >/dev/null
    done
    # Our displays have no window manager to draw captions, and Wine would wait two seconds for it at every window.
    in_korean "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null
    in_korean "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
    in_korean "$WINE" reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\RunServices' /f >/dev/null
    "$WINESERVER" -w
    echo disable >"$WINEPREFIX/.update-timestamp"
)

# A change to how it is made gives a new one.
WINE_SETUP=$ZUP_CACHE/wine$WINE_BITS-$(declare -f make_wine_setup | sha1sum | cut -c-8)

need_wine_setup() {
    [[ $WINE_BITS == 32 ]] || need_packages "${WINE_PACKAGES[@]}"
    make_once "$WINE_SETUP" make_wine_setup
}

# copy_prefix FOLDER: a prefix with a registry and user folders of its own, sharing the template's Windows folder.
copy_prefix() {
    local template=$WINE_SETUP/prefix
    mkdir -p "$1/dosdevices" "$1/drive_c/users"
    cp "$template"/*.reg "$template/.update-timestamp" "$1"
    (cd "$template/drive_c" && find users ProgramData \( -type d -o -type l \) -print0) |
        (cd "$1/drive_c" && xargs -0 mkdir -p)
    ln -s "$template/drive_c/windows" "$template/drive_c/Program Files" "$1/drive_c"
    ln -s ../drive_c "$1/dosdevices/c:"
    ln -s / "$1/dosdevices/z:"
}

# trust_certificate PREFIX DER_FILE: enters a certificate into the Root store of a prefix that is not running yet.
trust_certificate() {
    local digest size
    digest=$(sha1sum <"$2" | cut -c-40)
    size=$(stat -c %s "$2")
    # A stored certificate is a list of properties (id, 1, length, bytes): 3 is its SHA-1 digest and 0x20 its encoding.
    printf '\n[Software\\\\Microsoft\\\\SystemCertificates\\\\Root\\\\Certificates\\\\%s]\n"Blob"=hex:%s\n' "${digest^^}" \
        "$(printf '030000000100000014000000%s2000000001000000%02x%02x0000%s' "$digest" $((size % 256)) $((size / 256)) \
            "$(od -An -v -tx1 "$2" | tr -d ' \n')" | sed 's/../&,/g; s/,$//')" >>"$1/system.reg"
}

# use_window_manager PREFIX: for a prefix that is to show on a real desktop, and is not running yet.
use_window_manager() {
    printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Managed"="Y"\n"Decorated"="Y"\n' >>"$1/user.reg"
}
