#!/usr/bin/env bash
# run-under-wine.sh WINE PREFIX PROGRAM [ARGS...]
# Runs a Windows program of the build under Wine, in the build's own prefix.
#
# A new Wine process costs seconds unless a wineserver is already up for the prefix, so the first
# call starts a persistent one and boots the prefix; later calls cost a few hundredths of a second.
# Both are started detached, with their standard streams on /dev/null: Wine's service processes
# outlive the call, and had they inherited CTest's or Ninja's pipes, those would wait on them
# forever. The server ends by itself five minutes after the last program ends;
# `WINEPREFIX=PREFIX wineserver -k` ends it at once.
set -euo pipefail
wine=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=${WINEDEBUG:--all}
# No prompts to download Mono or Gecko: the programs here need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY

mkdir -p "$WINEPREFIX"
{
    flock 9
    server_pid=$WINEPREFIX/.wineserver.pid
    # A server that has ended, even one not yet reaped, has no command line.
    if ! grep -qs wineserver "/proc/$(cat "$server_pid" 2>/dev/null || echo none)/cmdline"; then
        setsid wineserver -f -p300 </dev/null >/dev/null 2>&1 9>&- &
        echo $! >"$server_pid"
        setsid "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || true
    fi
} 9>>"$WINEPREFIX/.lock"

exec "$wine" "$@"
