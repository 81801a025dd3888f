# What the terminal tests share, sourced by each with its own arguments ([emulator and its
# options] path/to/tarvex; a cross build passes the emulator that runs its programs): the program
# run in detached tmux sessions of a server of their own, keys typed into them, their screens read
# back. The test sets before sourcing it:
#   what       what the test checks, for the skip message
#   term       the terminal tmux emulates (TERM inside it)
#   capture    options of capture-pane beyond -p (-e: the colours too)
#   columns, rows   the size of each session's window
# Exits 77 (skipped) when tmux is not installed.

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed (apt-get install tmux); $what did not run"
  exit 77
fi

[ $# -ge 1 ] || { echo "usage: $0 [emulator and its options] path/to/tarvex" >&2; exit 2; }
# The command that runs the program, its path made absolute: the sessions run in $work.
program=("${@:1:$#-1}" "$(realpath "${!#}")")
work=$(mktemp -d)
session=""

# A server of its own, with its socket in the work directory, which goes with it.
tmx() { tmux -S "$work/socket" -f "$work/tmux.conf" "$@"; }
# The sessions' shells end a moment after the server does, and one may still write its status
# file into $work while it is being removed: the removal is tried again until it holds.
cleanup() {
  tmx kill-server >/dev/null 2>&1 || true
  for ((i = 0; i < 50; i++)); do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.1
  done
  rm -rf "$work"
}
trap cleanup EXIT

# tmux starts each pane's command with the user's shell, which may be one that refuses to run
# anything (/bin/false, nologin, as a CI user may have): the sessions use /bin/sh.
cat >"$work/tmux.conf" <<CONF
set -g default-shell /bin/sh
set -g remain-on-exit on
set -g default-terminal $term
set -g history-limit 5000
CONF

# shellcheck disable=SC2086 # $capture is a list of options
screen() { tmx capture-pane -p $capture -t "$session"; }
fail() {
  echo "FAIL: $1"
  echo "--- screen of session '$session' (control characters shown as ^ and M-):"
  screen | cat -v || true
  echo "--- exit status of the program: $(cat "$work/$session.status" 2>/dev/null || echo 'none recorded')"
  exit 1
}
# Polls until the check passes; a slow machine only makes it wait longer, up to 20 seconds.
wait_until() {
  local what=$1
  shift
  for ((i = 0; i < 400; i++)); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  fail "$what"
}
ended_with_status_0() { [ "$(cat "$work/$session.status" 2>/dev/null)" = 0 ]; }

# Starts a session whose shell runs the program with the given redirections (and, before it, the
# given shell commands, such as settings of the environment) once the file $work/<name>.go exists,
# and records the program's exit status in $work/<name>.status (the exit status that tmux keeps
# for a dead pane is not reliable). The shell survives a Ctrl-C; the program gets its own.
#   usage: prepare <name> <redirections> [<shell commands>]
prepare() {
  session=$1
  cat >"$work/$session.sh" <<SH
#!/bin/sh
trap : INT
while [ ! -e "$work/$session.go" ]; do sleep 0.05; done
${3:-}
$(printf '%q ' "${program[@]}")$2
echo \$? >"$work/$session.status"
SH
  chmod +x "$work/$session.sh"
  tmx new-session -d -s "$session" -x "$columns" -y "$rows" -c "$work" "$work/$session.sh"
}
go() { touch "$work/$session.go"; }

# Types each line of a script into the current session, each followed by Enter.
type_lines() {
  local line
  while IFS= read -r line; do
    tmx send-keys -t "$session" -l -- "$line"
    tmx send-keys -t "$session" Enter
  done <<<"${1%$'\n'}"
}

# Fails unless two files hold the same bytes, showing where they differ.
same_bytes() {
  cmp -s "$1" "$2" || {
    diff <(od -c "$1") <(od -c "$2") || true
    fail "$3"
  }
}
