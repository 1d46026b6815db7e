#!/bin/bash
# Whatever the order in which a floor's finished objects are placed, each "Tap to place!" of those left waiting stands
# near its own object or is tied to it clear of the others, on the standard screen, a tall one and a wide one. What the
# floor shows depends only on which are placed, so each set of them is placed in a save of its own.
# Each label's words also stand clear of its own sign, in whatever language is given.
# usage: labels_in_every_order.sh [--language NAME] DRIVE SAVE TOWER FLOOR FLOOR_NODE LOOK1 ... LOOK6
set -u
language=()
if [[ $1 == --language ]]; then
    language=(--language "$2")
    shift 2
fi
export LANGUAGE_OPTION="${language[*]}"
export drive=$1 save=$2 tower=$3 floor=$4 node=$5 LOOKS="${*:6}"
scratch=$(mktemp -d)
export scratch
trap 'rm -rf "$scratch"' EXIT

placed_in() { # the set as a mask of orders, one bit each
    local placed=$1 dir=$scratch/$1 script expects="" first="" looks
    read -ra looks <<<"$LOOKS"
    mkdir -p "$dir"
    cp "$save" "$dir/save.json"
    for k in 1 2 3 4 5 6; do
        if ((placed >> (k - 1) & 1)); then
            # Placed, its bonus taken: nothing of it waits.
            sed -E -i "s/(\"ParentIndex\": $tower, \"FloorIndex\": $floor, \"Order\": $k, \"IsUnLock\": true, \"SelectType\": [0-9]+, \"State\": )1(, \"time\": \"[^\"]*\", \"IsWaitSupport\": false, \"IsGetCompleteReward\": false, \"IsGetBonusReward\": )false/\13\2true/" "$dir/save.json"
        else
            first=${first:-$node/Slot$k/Badges/Time}
            expects+="expect near $node/Slot$k/Badges $node/Slot$k/Look_${looks[k - 1]} 40 $node/Ties/Tie$k"$'\n'
            expects+="expect apart $node/Slot$k/Badges/Time $node/Slot$k/Badges/State"$'\n'
        fi
    done
    expects+="expect apart Badges/Time Badges/Time"$'\n'"expect all clear"$'\n'
    script="# drive: --save $dir/save.json --now 2026-03-01T15:00:00"$'\n'"until scene Lobby"$'\n'
    script+="until pressable $first"$'\n'"until pressable Songs"$'\n'"wait 1"$'\n'
    for size in "720 1280" "720 1600" "960 1280"; do script+="screen $size"$'\n'"wait 1"$'\n'"$expects"; done
    if ! out=$(cd "$dir" && printf '%s' "$script" | "$drive" $LANGUAGE_OPTION --data "$dir/data" - 2>&1); then
        printf 'placed %s:\n%s\n' "$(for k in 1 2 3 4 5 6; do ((placed >> (k - 1) & 1)) && printf '%s ' "${looks[k - 1]}"; done)" \
            "${out##*$'\n'}"
        return 1
    fi
}
export -f placed_in

# Every set but the whole floor, which celebrates instead.
seq 0 62 | xargs -P "${JOBS:-3}" -I{} bash -c 'placed_in {}'
