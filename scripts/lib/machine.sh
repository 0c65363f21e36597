# The emulated machine: Debian's kernel and 32-bit packages on a disk image, with the project's folder shared into it.


HOST_PACKAGES=(qemu-system-x86 e2fsprogs cpio locales python3)
# The end-to-end tests have their files read by xlrd and openpyxl there too.
GUEST_PACKAGES=(wine32 wine32-preloader libgnutls30 libxrender1 xvfb fonts-wine fonts-nanum python3 python3-xlrd
    python3-openpyxl openssl cmake libc-bin bash dash coreutils findutils grep sed util-linux)
# In the order in which they must be loaded.
KERNEL_MODULES=(virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci virtio_blk crc32c_generic crc16
    mbcache jbd2 ext4 netfs fscache 9pnet 9pnet_virtio 9p)

# private_apt FOLDER ARCHITECTURE PROGRAM ARGUMENT...: apt on a state of its own, in which nothing is installed.
private_apt() {
    local state=$1 architecture=$2 program=$3
    shift 3
    mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
    touch "$state/status"
    "$program" -o APT::Architecture="$architecture" -o APT::Architectures="$architecture" -o APT::Sandbox::User="$(id -un)" \
        -o Dir::State::Lists="$state/lists" -o Dir::State::status="$state/status" -o Dir::Cache="$state/cache" \
        -o Debug::NoLocking=1 -o APT::Install-Recommends=0 "$@"
}

# unpack FOLDER PACKAGE_FILE...
unpack() {
    local folder=$1
    shift
    mkdir -p "$folder"
    printf '%s\0' "$@" | xargs -0 -P "$JOBS" -I{} dpkg-deb -x {} "$folder"
}

# make_boot_files WORK: the kernel, and an initial disk that loads its drivers.
make_boot_files() {
    local work=$1 kernel module
    private_apt "$work/apt64" amd64 apt-get -qq update
    kernel=$(private_apt "$work/apt64" amd64 apt-cache depends linux-image-amd64 | sed -n 's/^ *Depends: //p')
    (cd "$work" && private_apt "$work/apt64" amd64 apt-get -qq download "$kernel" busybox-static)
    unpack "$work/boot" "$work"/*.deb

    cp "$work"/boot/boot/vmlinuz-* "$MACHINE/kernel"
    mkdir "$work/initrd"
    cp "$work/boot/bin/busybox" "$ROOT/scripts/machine/init" "$work/initrd"
    for module in "${KERNEL_MODULES[@]}"; do
        cp "$(find "$work/boot" -name "$module.ko")" "$work/initrd"
        echo "$module.ko" >>"$work/initrd/modules"
    done
    (cd "$work/initrd" && find . | cpio --quiet -o -H newc) >"$MACHINE/initrd"
}

# make_disk WORK: the packages are only unpacked, so what their install scripts would do is done here.
make_disk() {
    local work=$1 tree=$1/tree
    private_apt "$work/apt32" i386 apt-get -qq update
    private_apt "$work/apt32" i386 apt-get -qq -y --download-only install "${GUEST_PACKAGES[@]}" >/dev/null
    unpack "$tree" "$work"/apt32/cache/archives/*.deb

    mkdir -p "$tree"/{dev,proc,root,tmp,job}
    ln -sf dash "$tree/bin/sh"
    echo 'root:x:0:0::/root:/bin/bash' >"$tree/etc/passwd"
    echo '127.0.0.1 localhost machine' >"$tree/etc/hosts"
    cp -r /usr/share/i18n "$tree/usr/share"
    gunzip -f "$tree/usr/share/i18n/charmaps/UTF-8.gz"
    "$PYTHON" -m compileall -qq -j "$JOBS" -s "$tree" "$tree"/usr/lib/python3.* || true

    # Wine loads its zlib only when the file is marked as one of its own.
    local zlib=$tree/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
    cp --remove-destination "$tree/usr/i686-w64-mingw32/lib/zlib1.dll" "$zlib"
    printf 'Wine builtin DLL' | dd of="$zlib" bs=32 seek=2 count=1 conv=notrunc,sync status=none

    /sbin/mke2fs -q -t ext4 -O ^has_journal -d "$tree" "$MACHINE/disk" 6G >/dev/null
}

make_machine() {
    say "Making the emulated machine (once)"
    find "$ZUP_CACHE" -maxdepth 1 -name 'machine-*' ! -path "$MACHINE*" -exec rm -rf {} +
    mkdir "$MACHINE/work"
    make_boot_files "$MACHINE/work"
    make_disk "$MACHINE/work"
    rm -rf "$MACHINE/work"
    # The first run is kept: it makes the Wine prefix and the server's certificates.
    run_machine snapshot=off bash -c 'ldconfig && scripts/with-server scripts/wine cmd /c exit' ||
        die "Wine does not start on the machine"
}

# A change to how the machine or its Wine prefix is made gives a new one.
MACHINE=$ZUP_CACHE/machine-$({
    declare -p HOST_PACKAGES GUEST_PACKAGES KERNEL_MODULES
    declare -f private_apt unpack make_boot_files make_disk make_machine
    cat "$ROOT"/scripts/{lib/wine.sh,machine/*}
} | sha1sum | cut -c-8)

need_machine() {
    need_packages "${HOST_PACKAGES[@]}"
    make_once "$MACHINE" make_machine
}

# How long each sign of life may be awaited, in seconds. The machine reaches its command in 3 s alone and in 15 s
# beside a busy loop on every core; while the command runs, its pulse comes every 5 s. Beside those loops the slowest
# test takes 8 min, the whole test run too, and ctest prints a line at each test's end; one that hangs is ended by
# ctest's own time-out.
MACHINE_START_LIMIT=90
MACHINE_PULSE_LIMIT=60
MACHINE_QUIET_LIMIT=900
MACHINE_TIME_LIMIT=2700
# The machine's CPUs are threads on the host. On a busy host one may wait for its turn while holding a lock that the
# others spin on, which fewer CPUs make less likely.
EMULATED_CPUS=${ZUP_EMULATED_CPUS:-$JOBS}
MACHINE_ADVICE="try it on a quieter host, or give the machine fewer CPUs: ZUP_EMULATED_CPUS=$((EMULATED_CPUS > 3 ? EMULATED_CPUS / 3 : 1)) scripts/${0##*/} ..."

# run_machine DISK_OPTION COMMAND...: boots, runs the command and powers off. scripts/machine/init is the other half.
# A machine that does not start is started once more; one that stops answering is stopped, and the stage named.
run_machine() (
    local disk_option=$1 job attempt
    shift
    job=$(mktemp -d)
    trap 'stop_machine; rm -rf "$job"' EXIT
    printf '%s' "$ROOT" >"$job/project"
    {
        declare -p ZUP_SCREENSHOTS 2>/dev/null || true
        printf 'cd %q && exec' "$ROOT"
        printf ' %q' "$@"
    } >"$job/command"

    for attempt in 1 2; do
        boot_machine "$disk_option" "$job" && break
        ((attempt == 1)) || die "the emulated machine did not start, twice; $MACHINE_ADVICE"
        say "Starting the emulated machine once more"
    done
    [[ -s $job/status ]] || die "the emulated machine stopped before the command ended$(kernel_said "$job")"
    exit "$(<"$job/status")"
)

# boot_machine DISK_OPTION JOB: runs the machine until it powers off, passing on the command's output. Fails if the
# machine does not reach the command in time, and dies if it stops answering later.
boot_machine() {
    local disk_option=$1 job=$2 stage=boot reached now pulse quiet
    : >"$job/output"
    : >"$job/pulse"
    rm -f "$job/grant"
    qemu-system-x86_64 -accel tcg,thread=multi -cpu Westmere -smp "$EMULATED_CPUS" -m 6144 \
        -nodefaults -nic none -display none -no-reboot -serial "file:$job/output" -serial "file:$job/pulse" \
        -kernel "$MACHINE/kernel" -initrd "$MACHINE/initrd" \
        -append "console=ttyS1 loglevel=6 panic=-1 mitigations=off${ZUP_EMULATED_HANG:+ ZUP_HANG=$ZUP_EMULATED_HANG}" \
        -drive "file=$MACHINE/disk,format=raw,if=virtio,cache=unsafe,$disk_option" \
        -virtfs "local,path=$ROOT,mount_tag=project,security_model=none" \
        -virtfs "local,path=$job,mount_tag=job,security_model=none" </dev/null 2>"$job/qemu.log" &
    MACHINE_PROCESS=$!
    tail -f -n +1 --pid="$MACHINE_PROCESS" "$job/output" &
    OUTPUT_PROCESS=$!
    local started=$SECONDS measured=$SECONDS granted share warned=false
    while sleep 1 && kill -0 "$MACHINE_PROCESS" 2>/dev/null; do
        reached=$(sed -n 's/^zup-stage \([a-z]*\).*/\1/p' "$job/pulse" | tail -1)
        [[ -z $reached || $reached == "$stage" ]] || stage=$reached
        now=$(date +%s)
        pulse=$((now - $(stat -c %Y "$job/pulse")))
        quiet=$((now - $(stat -c %Y "$job/output")))
        case $stage in
        boot | init | disk | shares)
            if ((SECONDS - started > MACHINE_START_LIMIT)); then
                say "The emulated machine stopped answering while $(stage_name "$stage")$(kernel_said "$job")"
                stop_machine
                return 1
            fi
            ;;
        command)
            ((pulse <= MACHINE_PULSE_LIMIT)) ||
                die "the emulated machine stopped answering while the command ran: no sign of life for $pulse s$(kernel_said "$job"); $MACHINE_ADVICE"
            ((quiet <= MACHINE_QUIET_LIMIT)) ||
                die "the command on the emulated machine printed nothing for $((quiet / 60)) min, though the machine still answers$(kernel_said "$job"); $MACHINE_ADVICE"
            # A host too busy to give the machine one CPU, when it asks for many, is named at once.
            if ! $warned && ((SECONDS - measured >= 60)); then
                if read -r granted share < <(host_grant "$job" $((SECONDS - measured))) && ((granted < 10 && share < 25)); then
                    say "The host gives the emulated machine $((granted / 10)).$((granted % 10)) CPUs, in $share % of the time it asks for them; the command will be slow; a quieter host would help"
                    warned=true
                fi
                measured=$SECONDS
            fi
            ;;
        esac
        ((SECONDS - started <= MACHINE_TIME_LIMIT)) ||
            die "the emulated machine did not finish within $((MACHINE_TIME_LIMIT / 60)) min; $MACHINE_ADVICE"
    done
    wait "$MACHINE_PROCESS" || die "the emulated machine failed: $(cat "$job/qemu.log")$(kernel_said "$job")"
    wait "$OUTPUT_PROCESS" || true
    MACHINE_PROCESS='' OUTPUT_PROCESS=''
}

# host_grant JOB SECONDS: since the last call, how many CPUs the host gave the machine, in tenths, and in what
# percentage of the time its threads were ready to run. Alone the test run gets 13 CPUs of 15, in 95 % of that time;
# beside a busy loop on every core 4 CPUs in 30 %, and for a minute 1.6 in 48 %. Where the host shares out its time
# by session, the machine beside busy processes of other sessions gets less than one CPU, in 5 to 16 % of the time,
# whatever its count, and the test run has not ended its first test after 5 min.
host_grant() {
    local now before
    now=$(awk '{ ticks = $14 + $15 } END { printf "%.0f ", ticks }' "/proc/$MACHINE_PROCESS/stat" &&
        cat /proc/"$MACHINE_PROCESS"/task/*/schedstat | awk '{ run += $1; wait += $2 } END { printf "%.0f %.0f", run, wait }') ||
        return 1
    before=$(cat "$1/grant" 2>/dev/null) || true
    echo "$now" >"$1/grant"
    [[ $before ]] && awk -v now="$now" -v before="$before" -v seconds="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN {
        split(now, n); split(before, b); ticks = n[1] - b[1]; run = n[2] - b[2]; wait = n[3] - b[3]
        if (run <= 0 || wait < 0) exit 1
        printf "%d %d\n", 10 * ticks / hz / seconds, 100 * run / (run + wait) }'
}

# stage_name STAGE: what the machine was doing at a stage its init names.
stage_name() {
    case $1 in
    boot) echo "booting its kernel" ;;
    init) echo "mounting its disk" ;;
    disk) echo "mounting the shared folders" ;;
    shares) echo "starting the command" ;;
    command) echo "the command ran" ;;
    *) echo "powering off" ;;
    esac
}

# kernel_said JOB: what the machine's kernel said since the last stage its init reached, if anything.
kernel_said() {
    local said
    said=$(awk '/^zup-stage / { n = 0; next } !/^zup-/ { line[n++ % 15] = $0 }
        END { for (i = n > 15 ? n - 15 : 0; i < n; i++) print line[i % 15] }' "$1/pulse") || true
    [[ -z $said ]] || printf '; its kernel said:\n%s\n' "$said"
}

# A machine stuck in its own main loop does not end at a polite signal.
stop_machine() {
    local insist
    if [[ ${MACHINE_PROCESS:-} ]]; then
        kill "$MACHINE_PROCESS" 2>/dev/null || true
        (sleep 10 && kill -KILL "$MACHINE_PROCESS" 2>/dev/null) &
        insist=$!
        wait "$MACHINE_PROCESS" 2>/dev/null || true
        kill "$insist" 2>/dev/null || true
    fi
    if [[ ${OUTPUT_PROCESS:-} ]]; then
        kill "$OUTPUT_PROCESS" 2>/dev/null || true
        wait "$OUTPUT_PROCESS" 2>/dev/null || true
    fi
    MACHINE_PROCESS='' OUTPUT_PROCESS=''
}
