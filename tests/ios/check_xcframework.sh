#!/usr/bin/env bash
# check_xcframework.sh XCFRAMEWORK ZIP
# Reads the XCFramework as Xcode would and fails unless its Info.plist says XFWK, format 1.0, and
# describes exactly the two libraries it holds: ios-arm64 (arm64, for devices) and
# ios-arm64_x86_64-simulator (arm64 and x86_64, variant simulator), each a libquorvane_extension.a
# beside Headers/quorvane_extension.h; unless every object of every slice carries LC_BUILD_VERSION
# for its platform (iOS 12 on devices, the simulator from iOS 14 on arm64 and iOS 12 on x86_64)
# and makes exactly the names listed external, leaving nothing undefined across its archive but
# _cos and _sin (nothing in the portable build, QUORVANE_TRIG=portable in the environment), and holds
# no fused multiply-add outside the portable build's fused variant; and unless the release ZIP holds the XCFramework, the README and the license. The
# llvm tools are looked up on PATH, in their versioned names too.
set -euo pipefail
framework=$1
zip=$2
# (The portable build, QUORVANE_TRIG=portable, computes its own cos and sin.)
if [ "${QUORVANE_TRIG:-runtime}" = portable ]; then bound=""; else bound="_cos _sin"; fi
tool() { command -v "$1-14" || command -v "$1"; }
lipo=$(tool llvm-lipo) nm=$(tool llvm-nm) objdump=$(tool llvm-objdump)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$framework: $*" >&2; exit 1; }
# The architectures of an archive: a universal one's from lipo, a single one's from its objects'
# Mach-O headers (llvm-lipo 14 cannot read a single archive).
archs_of() {
    if [ "$(od -An -tx1 -N4 "$1" | tr -d ' ')" = cafebabe ]; then
        "$lipo" -archs "$1" | xargs -n1 | sort | xargs
    else
        "$objdump" --macho --private-headers "$1" | awk '/^ *MH_MAGIC/ {print tolower($2)}' | sort -u | xargs
    fi
}

plist=$framework/Info.plist
[ -f "$plist" ] || fail "has no Info.plist"
# The value that follows a key, for keys that hold one string.
value_after() { awk -v key="<key>$1</key>" 'found {gsub(/^[ \t]*<string>|<\/string>[ \t]*$/, ""); print; exit} index($0, key) {found = 1}' "$2"; }
[ "$(value_after CFBundlePackageType "$plist")" = XFWK ] || fail "is not of package type XFWK"
[ "$(value_after XCFrameworkFormatVersion "$plist")" = 1.0 ] || fail "is not of format 1.0"
# Each library's dict as one line: identifier path headers platform variant architectures.
libraries=$(awk '
    /<key>AvailableLibraries<\/key>/ {inside = 1; next}
    inside && /^\t\t<dict>/ {id = path = headers = platform = variant = archs = ""}
    inside && /<key>/ {gsub(/^[ \t]*<key>|<\/key>[ \t]*$/, ""); key = $0; next}
    inside && /<string>/ {gsub(/^[ \t]*<string>|<\/string>[ \t]*$/, "");
        if (key == "LibraryIdentifier") id = $0; else if (key == "LibraryPath") path = $0;
        else if (key == "HeadersPath") headers = $0; else if (key == "SupportedPlatform") platform = $0;
        else if (key == "SupportedPlatformVariant") variant = $0; else if (key == "SupportedArchitectures") archs = archs $0 ",";}
    inside && /^\t\t<\/dict>/ {print id, path, headers, platform, (variant == "" ? "-" : variant), archs}
    inside && /^\t<\/array>/ {inside = 0}' "$plist" | sort)
expected="ios-arm64 libquorvane_extension.a Headers ios - arm64,
ios-arm64_x86_64-simulator libquorvane_extension.a Headers ios simulator arm64,x86_64,"
[ "$libraries" = "$expected" ] || fail "describes the libraries"$'\n'"$libraries"
[ "$(find "$framework" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | xargs)" = \
    "ios-arm64 ios-arm64_x86_64-simulator" ] || fail "holds other folders than the two libraries'"

# The names the library exports, the list's (QUORVANE_EXPORTS in the environment), with the
# platform's underscore.
expected_exports=$(printf '_%s\n' ${QUORVANE_EXPORTS:?the names the library exports} | sort)
checked=
while read -r id path headers platform variant archs; do
    library=$framework/$id/$path
    [ -f "$framework/$id/$headers/quorvane_extension.h" ] || fail "$id has no $headers/quorvane_extension.h"
    [ "$(archs_of "$library")" = "$(tr ',' '\n' <<<"$archs" | sort | xargs)" ] \
        || fail "$id/$path holds $(archs_of "$library"), not $archs"
    for arch in ${archs//,/ }; do
        thin=$work/$id-$arch.a
        if [ "$(archs_of "$library")" = "$arch" ]; then cp "$library" "$thin"; else "$lipo" "$library" -thin "$arch" -output "$thin"; fi
        case $variant-$arch in
            --arm64) want="ios 12.0" ;;
            simulator-arm64) want="iossimulator 14.0" ;;
            *) want="iossimulator 12.0" ;;
        esac
        members=$("$objdump" --macho --private-headers "$thin" | grep -c '^.*\.a(.*\.o):$' || true)
        versions=$("$objdump" --macho --private-headers "$thin" | awk '$1 == "platform" {p = $2} $1 == "minos" {print p, $2}')
        [ "$members" -gt 0 ] && [ "$(grep -c . <<<"$versions")" = "$members" ] \
            || fail "$id $arch: $members objects, but LC_BUILD_VERSION in: $versions"
        [ "$(sort -u <<<"$versions")" = "$want" ] || fail "$id $arch is built for '$(sort -u <<<"$versions" | xargs)', not $want"
        symbols=$("$nm" -m "$thin")
        exports=$(grep -v "(undefined)" <<<"$symbols" | grep -E '\) external ' | awk '{print $NF}' | sort)
        [ "$exports" = "$expected_exports" ] || fail "$id $arch makes external:"$'\n'"$exports"
        defined=$(grep -v '(undefined)' <<<"$symbols" | grep -E 'external' | awk '{print $NF}' | sort -u)
        undefined=$(grep '(undefined)' <<<"$symbols" | awk '{print $NF}' | sort -u | comm -23 - <(echo "$defined") | xargs)
        [ "$undefined" = "$bound" ] || fail "$id $arch leaves undefined: $undefined"
        # (but in the fused variant's own section, __TEXT,__fused, of the portable build)
        fused=$("$objdump" -d --no-show-raw-insn "$thin" | awk '/^Disassembly of section /{fused = ($4 ~ /^__TEXT,__fused:/)} !fused' | grep -E -o '\s(fn?m(add|sub)|fml[as]|vfn?m(add|sub)[0-9a-z]*)\s' | head -1 || true)
        [ -z "$fused" ] || fail "$id $arch holds a fused multiply-add outside the fused variant:$fused"
        checked+=" $id/$arch ($want)"
    done
done <<<"$libraries"

entries=$(cmake -E tar tf "$zip" | grep -v '/$' | sort | xargs)
[ "$entries" = "LICENSE README.md quorvane_extension.xcframework/Info.plist quorvane_extension.xcframework/ios-arm64/Headers/quorvane_extension.h quorvane_extension.xcframework/ios-arm64/libquorvane_extension.a quorvane_extension.xcframework/ios-arm64_x86_64-simulator/Headers/quorvane_extension.h quorvane_extension.xcframework/ios-arm64_x86_64-simulator/libquorvane_extension.a" ] \
    || fail "$zip holds: $entries"
echo "$framework: Info.plist matches its two libraries;$checked: each object built for its platform, the" \
    "exports listed alone external, only '$bound' undefined, no fused multiply-add; $zip holds it with README.md and LICENSE"
