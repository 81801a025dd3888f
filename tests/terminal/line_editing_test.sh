#!/usr/bin/env bash
# End-to-end test of the terminal front end: runs the built program in detached tmux sessions,
# types keys into it and reads the screen back with capture-pane.
#   usage: line_editing_test.sh [emulator and its options] path/to/tarvex
# (a cross build passes the emulator that runs its programs). Exits 77 (skipped) when tmux is not
# installed.
set -euo pipefail

what="the terminal test"
term=screen
capture=""
columns=100
rows=60
# shellcheck source=tests/terminal/tmux_harness.sh
source "$(dirname "$0")/tmux_harness.sh"

last_line_is() { [ "$(screen | sed '/^$/d' | tail -n 1)" = "$1" ]; }
line_count_is() { [ "$(screen | grep -cxF -- "$1")" -eq "$2" ]; }
shows_line() { screen | grep -qxF -- "$1"; }

# --- Line editing: both sides on the terminal.
prepare edit ""
go
wait_until "no command prompt after the banner" last_line_is "Tarvex>"

# A misspelled command word still selects its command.
tmx send-keys -t edit hxlp Enter
wait_until "hxlp did not list the commands" line_count_is "All commands have no parameters" 1
wait_until "no prompt after the listing" last_line_is "Tarvex>"

# The up arrow recalls the line typed before; Enter runs it again.
tmx send-keys -t edit Up
wait_until "the up arrow did not recall hxlp" last_line_is "Tarvex>hxlp"
tmx send-keys -t edit Enter
wait_until "the recalled line did not run" line_count_is "All commands have no parameters" 2

# Tab completes a command word; Ctrl-C abandons the line and gives a fresh prompt.
tmx send-keys -t edit ohm Tab
wait_until "tab did not complete ohm" last_line_is "Tarvex>ohmslaw"
tmx send-keys -t edit C-c
wait_until "Ctrl-C did not give a fresh prompt" last_line_is "Tarvex>"
shows_line "Tarvex>ohmslaw" || fail "the abandoned line left the screen"

# Tab where several words go on lists them.
tmx send-keys -t edit v Tab
wait_until "tab did not list vd and vreg" shows_line "vd  vreg"
wait_until "the line did not come back under the list" last_line_is "Tarvex>v"
tmx send-keys -t edit C-c
wait_until "Ctrl-C did not give a fresh prompt after the list" last_line_is "Tarvex>"

# Ctrl-D on a line that is not empty deletes the character under the cursor.
tmx send-keys -t edit helpx Left C-d
wait_until "Ctrl-D did not delete the character under the cursor" last_line_is "Tarvex>help"
tmx send-keys -t edit C-c
wait_until "Ctrl-C did not give a fresh prompt after the deletion" last_line_is "Tarvex>"

# Inside a dialogue, Ctrl-C returns to the command prompt and Ctrl-D answers blank.
if printf 'ohmslaw\n' | (cd "$work" && "${program[@]}") | grep -qF "Enter Voltage:"; then
  tmx send-keys -t edit ohmslaw Enter
  wait_until "ohmslaw did not ask for the voltage" last_line_is "Enter Voltage:"
  tmx send-keys -t edit 12
  # Ctrl-C discards the keys the program has not read yet: let it read them first.
  wait_until "the answer did not show" last_line_is "Enter Voltage:12"
  tmx send-keys -t edit C-c
  wait_until "Ctrl-C did not leave the dialogue" last_line_is "Tarvex>"
  shows_line "Enter Voltage:12" || fail "the abandoned answer left the screen"
  shows_line "Enter Current:" && fail "the dialogue went on after Ctrl-C"

  tmx send-keys -t edit ohmslaw Enter
  wait_until "ohmslaw did not ask for the voltage again" last_line_is "Enter Voltage:"
  tmx send-keys -t edit C-d
  wait_until "Ctrl-D did not answer the voltage blank" last_line_is "Enter Current:"
  tmx send-keys -t edit 20m Enter
  wait_until "no resistance question" last_line_is "Enter Resistance:"
  tmx send-keys -t edit 600 Enter
  wait_until "no power line" shows_line "Power:240.000m"
  wait_until "no prompt after the dialogue" last_line_is "Tarvex>"
else
  echo "NOTE: ohmslaw asks nothing in this build; the keys inside a dialogue were not tried"
fi

# Ctrl-D on an empty command line ends the program like EXIT, and leaves no mark after the
# prompt.
tmx send-keys -t edit C-d
wait_until "Ctrl-D did not end the program with status 0" ended_with_status_0
screen | grep -qF -- "^D" && fail "Ctrl-D left ^D on the screen"

# --- Not a terminal on one side: exactly the output of a piped run.
script=$'hxlp\nohmslaw\n12\n20m\nvd\n12\n\n10k\n10k\nexit\n'
printf '%s' "$script" | (cd "$work" && "${program[@]}") >"$work/expected"

# Standard output to a file, the keys typed on the terminal.
prepare to_file '>to_file'
go
type_lines "$script"
wait_until "the program writing to a file did not end with status 0" ended_with_status_0
same_bytes "$work/expected" "$work/to_file" "output to a file differs from the piped run"

# Standard input from a pipe, the output on the terminal, recorded as the terminal got it.
printf '%s' "$script" >"$work/input"
prepare from_pipe '<input'
tmx pipe-pane -t from_pipe -o "cat >'$work/raw'"
go
wait_until "the program reading a pipe did not end with status 0" ended_with_status_0
# The terminal turns each line end into CR LF; nothing else may differ, no escape sequence.
expected_size=$(($(wc -c <"$work/expected") + $(wc -l <"$work/expected")))
wait_until "the recording of the terminal output is incomplete" \
  test "$(wc -c <"$work/raw" 2>/dev/null || echo 0)" -ge "$expected_size"
tr -d '\r' <"$work/raw" >"$work/raw_lf"
same_bytes "$work/expected" "$work/raw_lf" "output on the terminal differs from the piped run"

echo "Terminal test passed."
