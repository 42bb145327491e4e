#!/usr/bin/env bash
# Runs `dev example` from another folder, as a user would, and lets jq judge the files.
set -euo pipefail
dev=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
trap 'echo "Failed at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$folder"

# fails_with TEXT ARGUMENT...
fails_with() {
    local errors
    ! errors=$("$dev" example "${@:2}" 2>&1) && [[ $errors == *"$1"* ]]
}

tour=$("$dev" example)
[[ $tour == *'"speed": 1450'*'"speed": 1800'*'cannot be found or opened'* ]]

original='{"a":1, "zero":-0, "long":0.10000000000000001, "one":[0.1], "text":"\"\u00e9\ud83d\ude00\n"}'
echo "$original" >mine.json
"$dev" example mine.json | jq -e ". == $original"
fails_with 'Member "b"' mine.json a=2 b=null
fails_with 'Member "a"' mine.json a=1e999
fails_with 'NAME=VALUE' mine.json a
fails_with "'#' or '&'" 'mine.json#1.json' a=2
[[ $(<mine.json) == "$original" ]]

"$dev" example mine.json a=2.5 'b=x=y z' c=[1,2] d=false
jq -e ". == $original + {a: 2.5, b: \"x=y z\", c: [1, 2], d: false}" mine.json
[[ $(jq .zero mine.json) == -0 ]]

fails_with 'cannot be found or opened' missing.json a=1
fails_with 'No adapter supports' notes.txt
[[ $(ls) == mine.json ]]
