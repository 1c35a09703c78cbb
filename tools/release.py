#!/usr/bin/env python3
"""Makes a release: every release archive of both builds and the npm package in one folder,
release/<version>/, with SHA256SUMS and the CHANGELOG.

    python3 tools/release.py            runs .ci/test first (every workflow: build, test, package)
    python3 tools/release.py --built    takes the archives of workflows already run in build/

The version is the project's (CMakeLists.txt); CHANGELOG.md must have an entry for it. Each archive
is written again with its entries sorted, one fixed time (the commit's, or SOURCE_DATE_EPOCH) and
owner, and gzip's header without a time, so that two clean clones of one commit give the same
bytes and the same SHA256SUMS; the entries' contents are the builds' own, which are reproducible
themselves (the tests' binary.reproducible).
"""
import argparse
import gzip
import hashlib
import io
import os
import re
import subprocess
import sys
import tarfile
import time
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def fail(message):
    sys.exit("release: " + message)


def project_version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        match = re.search(r"project\(\s*quorvane_extension\s+VERSION\s+([0-9.]+)", f.read())
    if not match:
        fail("no project version in CMakeLists.txt")
    return match.group(1)


def changelog_with_entry(version):
    """CHANGELOG.md, which must have an entry for the version."""
    with open(os.path.join(ROOT, "CHANGELOG.md"), encoding="utf-8") as f:
        text = f.read()
    if not re.search(r"^## " + re.escape(version) + r"\b", text, re.M):
        fail(f"CHANGELOG.md has no entry for {version}: add one ('## {version}') first")
    return text


def release_time():
    if "SOURCE_DATE_EPOCH" in os.environ:
        return int(os.environ["SOURCE_DATE_EPOCH"])
    out = subprocess.run(["git", "log", "-1", "--format=%ct"], cwd=ROOT, capture_output=True, text=True)
    if out.returncode != 0 or not out.stdout.strip():
        fail("no commit to date the release by (or set SOURCE_DATE_EPOCH)")
    return int(out.stdout.strip())


def built_archives(version):
    """The archives the workflows wrote at the top of each build folder, by file name."""
    names = re.compile(r"^(quorvane_extension-" + re.escape(version) + r"-.+\.(zip|tar\.gz)|quorvane-extension-"
                       + re.escape(version) + r"\.tgz)$")
    found = {}
    build = os.path.join(ROOT, "build")
    for folder in sorted(os.listdir(build)) if os.path.isdir(build) else []:
        path = os.path.join(build, folder)
        for name in sorted(os.listdir(path)) if os.path.isdir(path) else []:
            if not names.match(name):
                continue
            file = os.path.join(path, name)
            if name in found and digest(found[name]) != digest(file):
                fail(f"two different {name}: {found[name]} and {file}")
            found.setdefault(name, file)
    return found


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def normalized_tar(source, target, when):
    with tarfile.open(source, "r:gz") as tar:
        members = sorted(tar.getmembers(), key=lambda m: m.name)
        contents = {m.name: tar.extractfile(m).read() for m in members if m.isfile()}
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.PAX_FORMAT) as out:
        for m in members:
            info = tarfile.TarInfo(m.name)
            info.type, info.linkname = m.type, m.linkname
            info.mode = m.mode & 0o7777
            info.mtime, info.uid, info.gid, info.uname, info.gname = when, 0, 0, "", ""
            data = contents.get(m.name)
            info.size = len(data) if data is not None else 0
            out.addfile(info, io.BytesIO(data) if data is not None else None)
    with open(target, "wb") as f, gzip.GzipFile(filename="", mode="wb", fileobj=f, mtime=0, compresslevel=9) as z:
        z.write(raw.getvalue())


def normalized_zip(source, target, when):
    stamp = time.gmtime(max(when, 315532800))[:6]  # zip times start in 1980
    with zipfile.ZipFile(source) as z, zipfile.ZipFile(target, "w") as out:
        for info in sorted(z.infolist(), key=lambda i: i.filename):
            entry = zipfile.ZipInfo(info.filename, date_time=stamp)
            entry.create_system = 3
            entry.external_attr = info.external_attr & 0xFFFF0000 or (0o644 << 16)
            entry.compress_type = zipfile.ZIP_STORED if info.is_dir() else zipfile.ZIP_DEFLATED
            out.writestr(entry, b"" if info.is_dir() else z.read(info), compresslevel=9)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--built", action="store_true", help="take the archives already in build/")
    args = parser.parse_args()
    version = project_version()
    changelog = changelog_with_entry(version)
    if not args.built:
        subprocess.run(["bash", os.path.join(ROOT, ".ci", "test")], cwd=ROOT, check=True)
    # (the Android zips, of the four ABIs' builds, made here as their tests make them)
    staging = os.path.join(ROOT, "build", "release-android")
    for kind in ("", "-portable"):
        subprocess.run(["cmake", f"-DSOURCE_DIR={ROOT}", f"-DOUT={staging}", f"-DVERSION={version}", f"-DKIND={kind}",
                        "-P", os.path.join(ROOT, "cmake", "scripts", "android_release.cmake")], check=True)
    archives = built_archives(version)
    needed = ("-linux-x86_64.tar.gz", "-linux-x86_64-portable.tar.gz", "-windows-x86.zip", "-windows-x86-portable.zip",
              "-android.zip", "-android-portable.zip", "-ios.zip", f"quorvane-extension-{version}.tgz")
    for suffix in needed:
        if not any(name.endswith(suffix) for name in archives):
            fail(f"no archive ending in {suffix} under build/: run the workflows first (without --built)")
    when = release_time()
    out_dir = os.path.join(ROOT, "release", version)
    os.makedirs(out_dir, exist_ok=True)
    for name in os.listdir(out_dir):
        os.remove(os.path.join(out_dir, name))
    for name, source in sorted(archives.items()):
        target = os.path.join(out_dir, name)
        (normalized_zip if name.endswith(".zip") else normalized_tar)(source, target, when)
    with open(os.path.join(out_dir, "CHANGELOG.md"), "w", encoding="utf-8") as f:
        f.write(changelog)
    lines = [f"{digest(os.path.join(out_dir, name))}  {name}\n" for name in sorted(os.listdir(out_dir))]
    with open(os.path.join(out_dir, "SHA256SUMS"), "w", encoding="utf-8") as f:
        f.writelines(lines)
    print(f"release/{version}: {len(archives)} archives, CHANGELOG.md and SHA256SUMS")
    for line in lines:
        print("  " + line.rstrip())


if __name__ == "__main__":
    main()
