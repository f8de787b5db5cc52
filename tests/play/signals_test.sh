#!/usr/bin/env bash
# ./play with a stand-in for the game beside the real sandbox: each of TERM, HUP and INT reaches the game while the
# sandbox still runs, and the sandbox ends once the game has.
set -euo pipefail
sandbox=$(realpath "${1:?usage: signals_test.sh VYR_SANDBOX}")
source_root=$(realpath "$(dirname "$0")/../..")
patience_seconds=60
# A loopback address of this test's own, as the other tests take, so that a sandbox that runs beside it is not joined.
address=127.$((1 + ($$ >> 16))).$((($$ >> 8) & 255)).$(($$ & 255))
export VYR_SANDBOX_ADDRESS=$address

is_sandbox_up() { (: <>"/dev/tcp/$address/22000") 2>/dev/null; }

root=$(mktemp -d)
groups=()
# Whatever a faulty ./play leaves behind is in its process group.
cleanup() {
  for group in "${groups[@]}"; do kill -- -"$group" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT
fail() {
  echo "$1"
  cat "$root/game.log" 2>/dev/null || true
  exit 1
}

mkdir -p "$root/scripts" "$root/build/release/bin"
cp "$source_root/play" "$root/"
printf '#!/bin/sh\n' >"$root/scripts/build"
ln -s "$sandbox" "$root/build/release/bin/vyr-sandbox"
cat >"$root/build/release/bin/vyr" <<EOF
#!/usr/bin/env bash
for signal in TERM HUP INT; do
  trap "(: <>/dev/tcp/$address/22000) 2>/dev/null && echo \"\$signal with the sandbox\" >>$root/game.log; exit 0" \$signal
done
echo started >>$root/game.log
while :; do sleep 0.05; done
EOF
chmod +x "$root/scripts/build" "$root/build/release/bin/vyr"
export HOME=$root XDG_DATA_HOME=$root/data

# As from a terminal, where ./play does not start with the interrupt ignored.
set -m
for signal in TERM HUP INT; do
  rm -f "$root/game.log"
  "$root/play" >"$root/play.out" 2>&1 &
  play=$!
  groups+=("$play")
  deadline=$((SECONDS + patience_seconds))
  until grep -qs started "$root/game.log"; do
    kill -0 "$play" 2>/dev/null || fail "./play ended before the game started: $(cat "$root/play.out")"
    ((SECONDS < deadline)) || fail "the game did not start"
    sleep 0.05
  done
  kill -"$signal" "$play"
  wait "$play" || true
  grep -qs "$signal with the sandbox" "$root/game.log" || fail "the game did not get $signal while the sandbox ran"
  ! is_sandbox_up || fail "the sandbox runs on after $signal"
done
echo "ok"
