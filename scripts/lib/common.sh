# Shared by the scripts: where things are, and the packages they need.

set -euo pipefail

ROOT=$(readlink -f "$(dirname "${BASH_SOURCE[0]}")/../..")
JOBS=${ZUP_JOBS:-$(nproc)}

# What is slow to make and the same for every checkout: the Wine set-up and the emulated machine.
export ZUP_CACHE=${ZUP_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zupimport}
export PYTHONDONTWRITEBYTECODE=1

# Debian's own, which sees the python3-* packages; the first one on PATH may not.
PYTHON=/usr/bin/python3

BUILD_PACKAGES=(g++ g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix libz-mingw-w64-dev cmake ninja-build googletest
    python3)
WINE_PACKAGES=(wine wine64 wine64-preloader xvfb fonts-wine fonts-nanum locales openssl python3)
LINT_PACKAGES=(clang-format clang-tidy python3)
# Gnumeric writes Excel 95, LibreOffice through UNO encrypted .xls, msoffcrypto-tool decrypts what we read, Chromium
# draws the tables of web pages, and webencodings lists the labels of the encodings that browsers know.
PEER_PACKAGES=(python3-xlrd python3-xlwt python3-openpyxl python3-olefile libreoffice-calc-nogui gnumeric python3-uno
    python3-msoffcrypto-tool chromium python3-webencodings)
BENCH_PACKAGES=(gcc libfreexl-dev) # FreeXL, a peer of the .xls read, built natively into the build folder
NPM_PACKAGES=(nodejs npm)          # npm installs SheetJS, a peer of the benchmarks alone, into the build folder
ARTWORK_PACKAGES=(python3-pil fonts-nanum)
FUZZ_PACKAGES=(clang libclang-rt-dev zlib1g-dev libssl-dev)

say() { printf '== %s\n' "$*" >&2; }

die() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# need_packages NAME...: installs those that are missing.
need_packages() {
    local installed name missing=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for name; do
        [[ $'\n'$installed == *$'\n'"$name installed"* ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update -qq >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# make_once FOLDER FUNCTION: calls FUNCTION FOLDER unless an earlier call has finished. Others wait meanwhile.
make_once() {
    local folder=$1 make=$2
    [[ -e $folder/.complete ]] && return
    mkdir -p "${folder%/*}"
    {
        flock 9
        [[ -e $folder/.complete ]] && return
        rm -rf "$folder"
        mkdir "$folder"
        "$make" "$folder" 9>&-
        touch "$folder/.complete"
    } 9>"$folder.lock"
}

# The C++ files of the project, committed or not.
source_files() {
    (cd "$ROOT" && find api runtime framework base ui module spreadsheet standins tests bench -name '*.cpp' -o -name '*.h' | sort)
}
