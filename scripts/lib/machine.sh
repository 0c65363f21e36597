# The emulated machine: Debian's kernel and 32-bit packages on a disk image, with the project's folder shared into it.

# A change to how the machine or its Wine prefix is made gives a new one.
MACHINE=$ZUP_CACHE/machine-$(cat "$ROOT"/scripts/{lib/machine.sh,lib/wine.sh,machine/*} | sha1sum | cut -c-8)
MACHINE_TIME_LIMIT=45m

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

need_machine() {
    need_packages "${HOST_PACKAGES[@]}"
    make_once "$MACHINE" make_machine
}

# run_machine DISK_OPTION COMMAND...: boots, runs the command and powers off. scripts/machine/init is the other half.
run_machine() (
    local disk_option=$1 job
    shift
    job=$(mktemp -d)
    trap 'rm -rf "$job"' EXIT
    printf '%s' "$ROOT" >"$job/project"
    {
        declare -p ZUP_SCREENSHOTS 2>/dev/null || true
        printf 'cd %q && exec' "$ROOT"
        printf ' %q' "$@"
    } >"$job/command"

    timeout --foreground "$MACHINE_TIME_LIMIT" qemu-system-x86_64 -accel tcg,thread=multi -cpu Westmere -smp "$JOBS" -m 6144 \
        -nodefaults -nic none -display none -serial stdio -no-reboot \
        -kernel "$MACHINE/kernel" -initrd "$MACHINE/initrd" -append 'console=ttyS0 loglevel=0 panic=-1 mitigations=off' \
        -drive "file=$MACHINE/disk,format=raw,if=virtio,cache=unsafe,$disk_option" \
        -virtfs "local,path=$ROOT,mount_tag=project,security_model=none" \
        -virtfs "local,path=$job,mount_tag=job,security_model=none" </dev/null ||
        die "the emulated machine failed, or did not finish within $MACHINE_TIME_LIMIT"
    [[ -s $job/status ]] || die "the emulated machine stopped before the command ended"
    exit "$(<"$job/status")"
)
