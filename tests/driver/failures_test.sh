#!/bin/bash
# A journey is worth something only if the driver fails when it should, and says where.
drive=$1
status=0

fails() { # script, part of the message
    local output
    if output=$(printf '%b' "$1" | "$drive" - 2>&1) || [[ $output != *"$2"* ]]; then
        printf 'expected "%s" from:\n%b\nbut got: %s\n' "$2" "$1" "$output"
        status=1
    fi
}

fails '# a comment\nwiggle' '-:2: wiggle: no such word'
fails 'wait soon' '"soon" is not a number'
fails 'wait 0 0' 'too many arguments'
fails 'tap NoSuchNode' 'there is no active node "NoSuchNode"'
fails 'expect sound Btn_Click' 'not heard'
fails 'expect error Never logged' 'no error containing "Never logged"'
fails 'background\nback' '-:2: back: the game is in the background'
fails 'background\nuntil scene Nowhere' 'not so after 300 s'
fails 'until scene Lobby within 1' 'after the player acted, not within 1 s'
fails 'expect quit\nrestart' '-:1: expect quit: the game is still running'
fails 'restart\nexpect quit' '-:2: expect quit'
fails 'until shown TutorialLayer/Dialog\nexpect says TutorialLayer/Dialog NO_SUCH_KEY' 'it shows "Skip"'

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A title with no room for its one long word is broken inside it.
sources=$(cd "$(dirname "$0")/../.." && pwd)
sed 's/,Twinkle Little Star,/,Twinklelittlestarhowiwonderwhatyouare,/' "$sources/content/tables/MusicInfo.csv" \
    >"$scratch/MusicInfo.csv"
fails "# drive: --save $sources/tests/saves/tutorial_done.json --table $scratch/MusicInfo.csv
until pressable Songs\ntap Songs\nuntil pressable Song1/Play\nwait 0.5\nexpect whole" \
    'Song1/View/Title "Twinklelittlestarhowiwonderwhatyouare" breaks inside a word'

# Away from its content it says so once, before it tries anything.
mkdir "$scratch/bin"
cp "$drive" "$scratch/bin/drive"
output=$(echo 'wait 1' | "$scratch/bin/drive" - 2>&1)
if (($? == 0)) || [[ $output != "the content is missing from $scratch/assets" ]]; then
    printf 'expected one line about the missing content, but got: %s\n' "$output"
    status=1
fi
exit $status
