#!/usr/bin/env bash
# The colour code's legend on a terminal: in colour where the terminal takes colours, plain with
# NO_COLOR set or TERM=dumb, and byte for byte the piped output when standard output is a file.
# Runs the built program in detached tmux sessions and reads their screens with their colours
# (capture-pane -e).
#   usage: colors_test.sh [emulator and its options] path/to/tarvex
# Exits 77 (skipped) when tmux is not installed.
set -euo pipefail

what="the colour test"
# A terminal of 256 colours; the screen read with its colours.
term=screen-256color
capture=-e
columns=150
rows=40
# shellcheck source=tests/terminal/tmux_harness.sh
source "$(dirname "$0")/tmux_harness.sh"

shows_text() { screen | grep -qF -- "$1"; }

# Runs the program in a session of its own with the given environment and redirections, and
# types the colour code's dialogue.
run() {
  prepare "$1" "$3" "$2"
  go
  wait_until "no command prompt" shows_text "Tarvex>"
  tmx send-keys -t "$session" rcode Enter
  wait_until "rcode did not ask for the code" shows_text "Enter 4 or 5 band color code:"
  tmx send-keys -t "$session" 472A Enter
  wait_until "no tolerance line" shows_text "Tolerance: 5%"
}

esc=$'\e'
legend="0=Black,1=Brown,2=Red,3=Orange,4=Yellow,5=Green,6=Blue,7=Violet,8=Gray,9=White,A=Gold,B=Silver,"

# On a colour terminal every name has its colour: yellow's swatch (226) behind "Yellow", gold's
# (178) behind "Gold", and the legend's text is unchanged between the sequences.
run colored "TERM=screen-256color; export TERM; unset NO_COLOR;" ""
legend_line=$(screen | grep -F "Black")
[[ $legend_line == *"${esc}["*"226m"Yellow* ]] || fail "Yellow is not on its yellow swatch"
[[ $legend_line == *"${esc}["*"178m"Gold* ]] || fail "Gold is not on its gold swatch"
[ "$(printf '%s' "$legend_line" | sed "s/${esc}\[[0-9;]*[mK]//g")" = "$legend" ] ||
  fail "the coloured legend's text differs from the plain one"
[ "$(printf '%s' "$legend_line" | grep -o "${esc}\[[0-9;]*[0-9]m[A-Z]" | wc -l)" -ge 12 ] ||
  fail "not every colour name starts with a colour"

# NO_COLOR set, or a dumb terminal: not one sequence on the screen.
run no_color "TERM=screen-256color NO_COLOR=1; export TERM NO_COLOR;" ""
screen | grep -qF "$esc" && fail "colours with NO_COLOR=1"
shows_text "$legend" || fail "the legend with NO_COLOR=1 differs"
run dumb "TERM=dumb; export TERM; unset NO_COLOR;" ""
screen | grep -qF "$esc" && fail "colours with TERM=dumb"

# Output to a file from a colour terminal: byte for byte the piped run.
script=$'rcode\n472A\nastable\n1k\n10k\n10u\nmono\nt\n\n10k\n100u\nexit\n'
printf '%s' "$script" | (cd "$work" && TERM=screen-256color "${program[@]}") >"$work/piped"
grep -qF "$esc" "$work/piped" && fail "colours in a pipe"
prepare to_file '>to_file' "TERM=screen-256color; export TERM; unset NO_COLOR"
go
type_lines "$script"
wait_until "the program writing to a file did not end with status 0" ended_with_status_0
same_bytes "$work/piped" "$work/to_file" "output to a file from a colour terminal differs from the piped run"

echo "Colour test passed."
