#!/bin/bash
# play_test.sh GAME, on an X display: goes from the lobby into a song with real mouse and key events.
# It acts on what the game's console reports. The song runs a frame at a time, so a slow machine cannot miss a note.
set -u
readonly lane_keys=(- d f j k) notes_each=4 patience=800
scratch=$(mktemp -d)
log=$scratch/log
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

fail() {
    printf '%s\nlast seen:\n%s\n' "$1" "${seen:-}"
    cat "$log"
    exit 1
}

mkdir "$scratch/data"
echo '{"debugConsole": true}' >"$scratch/data/settings.json"
mkfifo "$scratch/commands" "$scratch/answers"
# The graphics driver keeps memory of its own to the end; leaks are looked for in the runs without a window.
ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy "$1" --data "$scratch/data" --verbose \
    <"$scratch/commands" >"$scratch/answers" 2>"$log" &
pid=$!
trap 'kill -9 $pid 2>/dev/null; rm -rf "$scratch"' EXIT
trap 'fail "the game has gone"' PIPE
exec {commands}>"$scratch/commands" {answers}<"$scratch/answers"

# Reads the game's report into $seen, after a frame if time is being stepped.
look() {
    ((SECONDS < patience)) || fail "it took too long"
    [[ ${stepped:-} ]] && echo "step 40" >&$commands
    echo "look 1" >&$commands
    seen=
    local line
    while read -r -t $patience -u $answers line; do
        [[ $line == "seen 1" ]] && return
        seen+=$line$'\n'
    done
    fail "the game does not answer"
}

# Whether the latest report has a line that matches; its groups go to BASH_REMATCH.
shows() {
    local pattern=$'\n'$1$'\n'
    [[ $'\n'$seen =~ $pattern ]]
}

shows_button() {
    shows "button ([0-9]+) ([0-9]+) [^"$'\n'"]*/$1"
}

await() {
    look
    until "$@"; do look; done
}

point_at() { # x, y from the lower left corner
    xdotool mousemove --window "$WINDOW" "$1" $((HEIGHT - $2))
}

# Waits until it has stopped moving.
click() {
    local place= before=none
    until [[ $place == "$before" ]]; do
        await shows_button "$1"
        before=$place place="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    done
    point_at $place
    xdotool click 1
}

strike() { # how many are hit by then; with the mouse or a key
    await shows "note ([0-9]+) ([0-9]+) ([1-4])"
    local key=${lane_keys[BASH_REMATCH[3]]}
    if [[ $2 == mouse ]]; then
        point_at "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
        xdotool click 1
    else
        xdotool key "$key"
    fi
    for _ in {1..20}; do
        look
        shows "hits $1" && return
    done
    fail "note $1 was not hit with the $2"
}

# Taps the tutorial's words away until its copy of a button is there to press.
follow_tutorial_to() {
    until shows_button "Highlights/$1"; do
        shows_button TutorialTap && click TutorialTap
        for _ in {1..15}; do look; done
    done
    click "Highlights/$1"
}

# A new player meets the tutorial first, and goes into the first song by its copy of the play button.
await shows_button TutorialTap
eval "$(xdotool search --name '^TuneGala$' getwindowgeometry --shell)"
stepped=yes
follow_tutorial_to Play
stepped=
echo "step 0" >&$commands
await shows_button TutorialTap

stepped=yes
follow_tutorial_to TouchToPlay
for ((hits = 1; hits <= 2 * notes_each; hits += 2)); do
    strike $hits mouse
    strike $((hits + 1)) key
done

kill $pid
wait $pid || fail "the game did not quit cleanly"
! grep -q "^error" "$log" || fail "an error was logged"
