#!/bin/bash
# `tree` is how a journey's author finds the names to use: the scene, then each visible text and each pressable node,
# with its place on the screen.
# A new player's lobby opens on the tutorial's first words.
output=$(printf 'until scene Lobby\nuntil pressable TutorialTap\ntree\n' | "$1" - 2>&1)
status=$?
lines() { grep -cE "$1" <<<"$output"; }
if ((status != 0)) || [[ $(head -1 <<<"$output") != "scene Lobby" ]] ||
    (($(lines '^  text +[0-9]+, *[0-9]+  [^ ]+/Label  "[^"]+"$') < 2)) ||
    (($(lines '^  press +[0-9]+, *[0-9]+  [^ ]+/TutorialTap$') != 1)); then
    printf 'tree in the lobby printed:\n%s\n' "$output"
    exit 1
fi
