#!/bin/bash
# Stopped from outside, a long run ends soon, as a quit would, and leaves a save that loads: in its last life and in
# one that a restart is still to follow, told alone or with its whole group.
drive=$1
saves=$(dirname "$(readlink -f "$0")")/../saves
status=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

stops() { # name, script, and "group" to tell the whole process group
    local data=$scratch/$1 pid
    mkdir "$data"
    printf '%b\n' "$2" >"$data.txt"
    setsid "$drive" --data "$data" --save "$saves/tutorial_done.json" "$data.txt" >"$data.log" 2>&1 &
    pid=$!
    sleep 10
    if [[ ${3:-} == group ]]; then kill -TERM -- -$pid; else kill -TERM $pid; fi
    # Both lives, when a restart is still to come.
    for _ in $(seq 300); do
        kill -0 -- -$pid 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 -- -$pid 2>/dev/null; then
        echo "$1: still running 30 s after SIGTERM"
        kill -KILL -- -$pid
        status=1
    fi
    wait $pid
    local code=$?
    if ((code != 143)) || ! grep -q 'stopped by' "$data.log"; then
        echo "$1: ended with $code, not as stopped by SIGTERM:"
        tail -5 "$data.log"
        status=1
    fi
    # The monkey may move the calendar on, and a new day takes back the daily reward: the first opening stays.
    if ! echo 'expect save /_playerInfoData/FirstOpenTime 2026.02.20' | "$drive" --data "$data" - >"$data.check" 2>&1; then
        echo "$1: the save it left does not load:"
        cat "$data.check"
        status=1
    fi
}

stops last-life 'monkey 1000000'
stops before-a-restart 'monkey 1000000\nrestart\nwait 1'
stops whole-group 'monkey 1000000\nrestart\nwait 1' group
exit $status
