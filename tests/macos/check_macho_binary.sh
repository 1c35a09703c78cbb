#!/usr/bin/env bash
# check_macho_binary.sh LIBRARY VERSION TOOL_DIR...
# Reads the universal macOS library as dyld would and fails unless it holds an x86_64 slice for
# macOS 10.13 and an arm64 slice for macOS 11, each exporting exactly the names listed (with the
# platform's underscore), holding no fused multiply-add outside the portable build's fused variant (__TEXT,__fused), binding from /usr/lib/libSystem.B.dylib
# nothing but cos, sin and dyld's lazy binder (the portable build, QUORVANE_TRIG=portable in the
# environment: the lazy binder alone), and naming itself @rpath/libquorvane_extension.MAJOR.dylib at version VERSION; and
# the arm64 slice carries an ad-hoc code signature whose page hashes match its pages. The llvm
# tools (llvm-lipo, llvm-nm, llvm-objdump) are looked up on PATH, in their versioned names too.
set -euo pipefail
library=$1
version=$2
major=${version%%.*}
tool() { command -v "$1-14" || command -v "$1"; }
lipo=$(tool llvm-lipo) nm=$(tool llvm-nm) objdump=$(tool llvm-objdump)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$library: $*" >&2; exit 1; }

archs=$("$lipo" -archs "$library" | xargs)
[ "$archs" = "x86_64 arm64" ] || fail "has the slices '$archs', not 'x86_64 arm64'"

# The names the library exports, the list's (QUORVANE_EXPORTS in the environment), with the
# platform's underscore.
expected_exports=$(printf '_%s\n' ${QUORVANE_EXPORTS:?the names the library exports} | sort)
# (The portable build, QUORVANE_TRIG=portable, computes its own cos and sin.)
if [ "${QUORVANE_TRIG:-runtime}" = portable ]; then bound=""; else bound="_cos _sin"; fi
expected_undefined=$(printf '%s\n' $bound dyld_stub_binder | sort)

# A big-endian 32-bit word of file $1 at offset $2.
word() { od -An -tx1 -j "$2" -N 4 "$1" | tr -d ' \n' | { read -r hex; echo $((16#$hex)); }; }
byte() { od -An -tu1 -j "$2" -N 1 "$1" | tr -d ' \n'; }

for arch in x86_64 arm64; do
    slice=$work/$arch.dylib
    "$lipo" "$library" -thin "$arch" -output "$slice"
    exports=$("$nm" -gU "$slice" | awk '{print $3}' | sort)
    [ "$exports" = "$expected_exports" ] || fail "$arch exports:"$'\n'"$exports"
    undefined=$("$nm" -u "$slice" | sort)
    [ "$undefined" = "$expected_undefined" ] || fail "$arch needs:"$'\n'"$undefined"
    # (but in the fused variant's own section, __TEXT,__fused, of the portable build)
    fused=$("$objdump" -d --no-show-raw-insn "$slice" | awk '/^Disassembly of section /{fused = ($4 ~ /^__TEXT,__fused:/)} !fused' | grep -E -o '\s(fn?m(add|sub)|fml[as]|vfn?m(add|sub)[0-9a-z]*)\s' | head -1 || true)
    [ -z "$fused" ] || fail "$arch holds a fused multiply-add outside the fused variant:$fused"
    headers=$("$objdump" --macho --private-headers "$slice")
    used=$(awk '$1 == "cmd" {dylib = ($2 ~ /DYLIB$/ && $2 != "LC_ID_DYLIB")} dylib && $1 == "name" {print $2}' <<<"$headers")
    [ "$used" = /usr/lib/libSystem.B.dylib ] || fail "$arch loads: $used"
    # Every bind, lazy or not, of one of those symbols from libSystem.
    binds=$("$objdump" --macho --bind --lazy-bind "$slice" | awk '$1 ~ /^__/ {print $(NF-1), $NF}' | sort -u)
    while read -r dylib symbol; do
        [ -n "$dylib" ] || continue
        [ "$dylib" = libSystem ] && [[ " $bound dyld_stub_binder " == *" $symbol "* ]] \
            || fail "$arch binds $symbol from $dylib"
    done <<<"$binds"
    grep -A3 'cmd LC_ID_DYLIB' <<<"$headers" | grep -q "name @rpath/libquorvane_extension.$major.dylib " \
        || fail "$arch is not named @rpath/libquorvane_extension.$major.dylib"
    grep -A5 'cmd LC_ID_DYLIB' <<<"$headers" | grep -q "current version $version\$" \
        || fail "$arch is not at version $version"
    if [ "$arch" = x86_64 ]; then
        grep -A3 'cmd LC_VERSION_MIN_MACOSX' <<<"$headers" | grep -q 'version 10.13$' || fail "$arch is not for macOS 10.13"
    else
        grep -A6 'cmd LC_BUILD_VERSION' <<<"$headers" | grep -q 'minos 11.0$' || fail "$arch is not for macOS 11.0"
    fi
done

# The arm64 code signature: a superblob whose code directory (slot 0) holds one SHA-256 hash per
# page of the file up to its code limit, flagged ad hoc.
slice=$work/arm64.dylib
signature=$("$objdump" --macho --private-headers "$slice" | grep -A3 'cmd LC_CODE_SIGNATURE' | awk '$1 == "dataoff" {print $2}')
[ -n "$signature" ] || fail "arm64 has no code signature"
[ "$(word "$slice" "$signature")" = $((16#fade0cc0)) ] || fail "arm64's code signature is not a superblob"
count=$(word "$slice" $((signature + 8)))
directory=
for ((i = 0; i < count; i++)); do
    if [ "$(word "$slice" $((signature + 12 + 8 * i)))" = 0 ]; then
        directory=$((signature + $(word "$slice" $((signature + 16 + 8 * i)))))
    fi
done
[ -n "$directory" ] && [ "$(word "$slice" "$directory")" = $((16#fade0c02)) ] || fail "arm64's signature has no code directory"
flags=$(word "$slice" $((directory + 12)))
(( flags & 2 )) || fail "arm64's signature is not ad hoc"
hashes=$((directory + $(word "$slice" $((directory + 16)))))
slots=$(word "$slice" $((directory + 28)))
limit=$(word "$slice" $((directory + 32)))
[ "$(byte "$slice" $((directory + 36)))" = 32 ] && [ "$(byte "$slice" $((directory + 37)))" = 2 ] || fail "arm64's pages are not hashed with SHA-256"
page=$((1 << $(byte "$slice" $((directory + 39)))))
[ $(( (limit + page - 1) / page )) = "$slots" ] || fail "arm64's signature has $slots pages for $limit bytes"
for ((i = 0; i < slots; i++)); do
    length=$(( limit - i * page < page ? limit - i * page : page ))
    # (one block read and written whole, so that no end of the pipe closes early)
    actual=$(dd if="$slice" bs="$page" skip="$i" count=1 status=none | head -c "$length" | sha256sum | cut -d' ' -f1)
    recorded=$(od -An -tx1 -j $((hashes + 32 * i)) -N 32 "$slice" | tr -d ' \n')
    [ "$actual" = "$recorded" ] || fail "arm64's page $i does not match its hash in the code signature"
done
echo "$library: x86_64 (macOS 10.13) and arm64 (macOS 11) slices, each with the exports listed and only cos," \
    "sin and dyld_stub_binder from libSystem, named @rpath/libquorvane_extension.$major.dylib $version;" \
    "arm64 signed ad hoc, $slots pages of $page bytes matching"
