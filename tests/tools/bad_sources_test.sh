#!/bin/bash
# bad_sources_test.sh BIN_DIR CMAKE ABC_SCRIPT SOUND_FONT: every builder fails on a bad source, and says which and why.
bin=$1 cmake=$2 abc_script=$3 sound_font=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
status=0

refuses() { # file, its text, part of the reason, command
    local output
    mkdir -p "$(dirname "$1")"
    printf '%b' "$2" >"$1"
    if output=$("${@:4}" 2>&1) || [[ $output != *"$1"*"$3"* || -e out ]]; then
        printf 'expected a failure that names %s and "%s", and no output; got: %s\n' "$1" "$3" "$output"
        status=1
    fi
    rm -rf out
}

refuses torn.svg '<svg><g></svg>' 'line 1: ' "$bin/build_art" texture out torn.svg
refuses Lost.json '{"atlas": "None", "parts": {"a": {"picture": "gone"}}, "animations": {}}' 'gone' \
    "$bin/build_skeleton" Lost.json . out
refuses en/twice.tsv 'SAME_KEY\tOne\nSAME_KEY\tTwo\n' 'SAME_KEY' "$bin/build_text" out en/twice.tsv
refuses odd.sounds 'sound NoSuchEffect length=1 peak=0.1\n' 'line 1: no effect is called NoSuchEffect' \
    "$bin/build_effects" odd.sounds "$sound_font" . out
refuses short.abc 'X:1\nT:Short\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n' 'time units' \
    "$cmake" -DABC2MIDI=abc2midi -DABC=short.abc -DMIDI="$scratch/out" -P "$abc_script"
exit $status
