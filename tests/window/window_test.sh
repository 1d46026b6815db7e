#!/bin/bash
# window_test.sh CASE GAME: starts the real game.
set -u
game=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log=$scratch/log
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    echo "$1"
    cat "$log"
    exit 1
}

refuses() { # part of the message, command
    "${@:2}" --data "$scratch/data" >"$log" 2>&1 && fail "the game did not fail"
    [[ $(wc -l <"$log") == 1 ]] && grep -q "$1" "$log" || fail "expected one line about \"$1\""
}

needs_a_display() {
    refuses "no display" env -u DISPLAY "$game"
}

needs_its_content() {
    mkdir "$scratch/bin"
    cp "$game" "$scratch/bin/game"
    refuses "content is missing" "$scratch/bin/game"
}

runs_once_per_data_folder() {
    local first=$scratch/first.log
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data "$scratch/data" --verbose >"$first" 2>&1 &
    pid=$!
    trap 'kill -9 $pid 2>/dev/null; rm -rf "$scratch"' EXIT
    until grep -qs "^Scene" "$first"; do
        kill -0 $pid 2>/dev/null || log=$first fail "the first copy did not start"
        sleep 0.1
    done
    refuses "already running" env -u DISPLAY "$game"

    # A copy that was killed leaves no claim behind, so the next gets as far as looking for a display.
    kill -9 $pid
    wait $pid 2>/dev/null
    needs_a_display
}

opens_and_quits() {
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" on_a_display "$game"
}

on_a_display() {
    # A setting of the wrong kind is warned about even with no sound device to take it.
    mkdir -p "$scratch/data"
    echo '{"outputGain": "loud"}' >"$scratch/data/settings.json"
    # The graphics driver keeps memory of its own to the end; leaks are looked for in the runs without a window.
    ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=none "$game" --data "$scratch/data" --verbose >"$log" 2>&1 &
    local pid=$!
    until grep -qs "^Scene Title" "$log"; do
        if ! kill -0 $pid 2>/dev/null || grep -q "^error" "$log" || ((SECONDS > 240)); then
            kill $pid 2>/dev/null
            fail "the game did not reach its title"
        fi
        sleep 0.1
    done
    eval "$(xdotool search --name '^TuneGala$' getwindowgeometry --shell)"
    kill $pid
    wait $pid || fail "the game did not quit cleanly"
    ((${WIDTH:-0} < ${HEIGHT:-0} && HEIGHT <= 768)) || fail "there was no upright window that fits the display"
    grep -q "^error" "$log" && fail "an error was logged"
    [[ $(grep -c "runs silently" "$log") == 1 ]] || fail "the missing sound device was not mentioned exactly once"
    grep -q '"outputGain" is "loud"' "$log" || fail "the outputGain of the wrong kind was not mentioned"
}

"$1"
