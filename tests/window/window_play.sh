#!/usr/bin/env bash
# The real-window test: the desktop game in a virtual X display (Xvfb), played with the mouse
# through xdotool, a screenshot of each screen written with scrot.
#
#   tests/window/window_play.sh GAME FIXTURES OUTDIR FLOW
#
# GAME is the petchain executable, FIXTURES a resource folder searched first (its levels 1 and 2
# are won by one chain along the bottom row), OUTDIR where the screenshots and the game's log go.
# FLOW is what is played: "full" (title, map, level 1 through its start dialog, the win, the
# map's unlock of level 2 and its start dialog, and level 2 started from it) or "lose" (level 1
# of tests/fixtures/window-lose, one move and out of reach: out of moves, coins bought, three
# more moves, out of moves again, give up; and Back on every dialog on the way, see lose_flow).
# Exits 77 (ctest: skipped) with a message when Xvfb, xdotool or scrot is missing.
set -euo pipefail

game=$1 fixtures=$2 out=$3 flow=$4
case "$flow" in full | lose) ;; *) echo "window test: FLOW is full or lose"; exit 2 ;; esac
for tool in Xvfb xdotool scrot; do
  if ! command -v "$tool" >/dev/null; then
    echo "window test skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
mkdir -p "$out"
rm -f "$out"/*.png "$out"/game-attempt-*.log

# The design is 720 x 1280 points; the window is 540 x 960 pixels, so one point is 0.75 pixels.
readonly W=540 H=960
data=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  local status=$?
  set +e
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$data"
  exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number: tests running side by side (or stale
# locks of killed servers) never hand two servers the same display.
Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -nolisten tcp 3>"$data/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "window test: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
display=":$(head -n 1 "$data/display")"
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "window test: Xvfb did not start on $display"; exit 1; }

# Why a start failed: how the game ended (or that it ran on without a window), whether the
# display still answers, and the end of the game's log, kept as game-attempt-N.log.
report_failed_start() {
  local attempt=$1 ended=$2 status=$3
  cp "$out/game.log" "$out/game-attempt-$attempt.log"
  echo "window test: start $attempt of 3: the game's window did not show"
  if [ "$ended" = yes ]; then
    echo "  the game ended with exit status $status"
  else
    echo "  the game ran for 20 s without a window and was stopped"
  fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "  Xvfb has ended; the end of its log:"
    tail -n 10 "$out/xvfb.log" | sed 's/^/    /'
  elif xdotool getdisplaygeometry >/dev/null 2>&1; then
    echo "  the display $DISPLAY answers"
  else
    echo "  the display $DISPLAY does not answer"
  fi
  echo "  the end of the game's log ($out/game-attempt-$attempt.log):"
  if [ -s "$out/game.log" ]; then tail -n 25 "$out/game.log" | sed 's/^/    /'; else echo "    (empty)"; fi
}

# Starts the game on a fresh data folder and waits for its window; sets game_pid and window.
# A loaded machine can refuse the game its first connection to a server that has just started
# ("no display found"): a start whose window does not show is reported and tried again, three
# starts in all. The game's exit status is read with `|| status=$?`: under `set -e` a bare
# `wait` for a failed game would end the script before the next start.
start_game() {
  local attempt ended status
  for attempt in 1 2 3; do
    rm -rf "$data/progress" && mkdir -p "$data/progress"
    SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/progress" --resources "$fixtures" --windowed ${W}x${H} \
      >"$out/game.log" 2>&1 &
    game_pid=$!
    window=""
    for _ in $(seq 200); do
      window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
      [ -n "$window" ] && return 0
      kill -0 "$game_pid" 2>/dev/null || break
      sleep 0.1
    done
    ended=yes
    if kill -0 "$game_pid" 2>/dev/null; then
      ended=no
      kill "$game_pid" 2>/dev/null || true
    fi
    status=0
    wait "$game_pid" || status=$?
    game_pid=""
    report_failed_start "$attempt" "$ended" "$status"
    sleep 1
  done
  echo "window test: the game's window did not show in 3 starts"
  exit 1
}
start_game
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# Design point (x, y up from the bottom) to screen pixels.
px() { echo $((X + $1 * WIDTH / 720)); }
py() { echo $((Y + (1280 - $1) * HEIGHT / 1280)); }
tap() {
  xdotool mousemove "$(px "$1")" "$(py "$2")" sleep 0.05 mousedown 1 sleep 0.1 mouseup 1
}
# drag X1 Y1 X2 Y2 ...: presses at the first point and moves through the others in small steps.
drag() {
  local x=$1 y=$2
  shift 2
  xdotool mousemove "$(px "$x")" "$(py "$y")" sleep 0.05 mousedown 1 sleep 0.1
  while [ $# -ge 2 ]; do
    local tx=$1 ty=$2
    shift 2
    for step in 1 2 3 4 5; do
      xdotool mousemove "$(px $((x + (tx - x) * step / 5)))" "$(py $((y + (ty - y) * step / 5)))" sleep 0.03
    done
    x=$tx y=$ty
  done
  xdotool sleep 0.1 mouseup 1
}
shot() { scrot --overwrite --autoselect "$X,$Y,$WIDTH,$HEIGHT" "$out/$1.png"; }
alive() { kill -0 "$game_pid" 2>/dev/null || { echo "window test: the game ended at $1"; cat "$out/game.log"; exit 1; }; }
# Waits until the game's analytics say `event` (of level `level`) happened.
await_event() {
  local event=$1 level=$2
  for _ in $(seq 150); do
    grep -q "\"event\":\"$event\".*\"value\":$level}" "$data/progress/analytics.jsonl" 2>/dev/null && return 0
    alive "$event"
    sleep 0.1
  done
  echo "window test: no \"$event\" of level $level within 15 s"
  cat "$out/game.log"
  exit 1
}

# --- the lose flow's steps ---

back() { xdotool key Escape; }
# How many analytics lines say `event` of level `level` (0 when there is no file yet).
event_count() { grep -c "\"event\":\"$1\".*\"value\":$2}" "$data/progress/analytics.jsonl" 2>/dev/null || true; }
# Waits until `event` of `level` has happened `count` times in all.
await_count() {
  local event=$1 level=$2 count=$3
  for _ in $(seq 150); do
    [ "$(event_count "$event" "$level")" -ge "$count" ] && return 0
    alive "$event $count"
    sleep 0.1
  done
  echo "window test: \"$event\" of level $level did not happen $count times within 15 s"
  cat "$out/game.log"
  exit 1
}
# Fails when `event` of `level` has happened more than `count` times.
expect_count() {
  local n
  n=$(event_count "$1" "$2")
  [ "$n" -le "$3" ] || { echo "window test: \"$1\" of level $2 happened $n times (at most $3 expected) at $4"; exit 1; }
}
# How many lines of the game's log say exactly `line`.
log_count() { grep -cxF "$1" "$out/game.log" || true; }
# The bottom row of the all-green fixture: one chain, one move.
chain_bottom_row() { drag 60 240 160 240 260 240; }

# Level 1's start dialog from the map (its button on page 1), then Back: the dialog closes and
# the map stays, so the next tap on level 1 opens the dialog again.
start_dialog_back() {
  tap 510 200
  sleep 1
  shot "$1-start-dialog"
  back
  sleep 1
  alive "Back on the start dialog"
  shot "$1-start-dialog-back"
}

# Start, and Back during the banner: the level does not start and the map stays.
banner_back() {
  tap 510 200
  sleep 1
  tap 360 310
  sleep 0.5
  shot "$1-banner"
  back
  sleep 3  # the banner would have started the level by now
  alive "Back on the banner"
  expect_count into_level 1 "$2" "Back on the banner"
}

lose_flow() {
  # Title: the settings dialog, and Back closes it; the game stays (Back on the title quits).
  sleep 2
  shot 01-title
  tap 650 205
  sleep 1
  shot 02-title-settings
  back
  sleep 1
  alive "Back on the title's settings"
  tap 360 576
  sleep 2
  shot 03-map
  start_dialog_back 04
  banner_back 05 0

  # Level 1 started; the pause dialog, and Back on it leaves for the map.
  tap 510 200
  sleep 1
  tap 360 310
  await_count into_level 1 1
  sleep 3
  tap 680 1225  # pause (the right end of the right panel)
  sleep 1
  shot 06-pause
  back
  sleep 2
  alive "Back on the pause dialog"
  shot 07-map-after-pause

  # Started again, the one move spent: out of moves.
  tap 510 200
  sleep 1
  tap 360 310
  await_count into_level 1 2
  sleep 3
  shot 08-play
  chain_bottom_row
  await_count fail_level 1 1
  sleep 1.5
  shot 09-lose
  # Back on the lose dialog does nothing: it stays, its buy button still answers.
  local exits
  exits=$(log_count 'popup on exit.')
  back
  sleep 1
  [ "$(log_count 'popup on exit.')" = "$exits" ] || { echo "window test: Back closed the lose dialog"; exit 1; }
  tap 360 740  # +3 moves, with no coins: the coin shop over the dialog
  sleep 1
  shot 10-coin-shop
  back  # closes the shop half a second later; the lose dialog is back
  sleep 1.5
  tap 360 740
  sleep 1
  tap 550 875  # the first pack: the desktop store approves, 140 coins
  for _ in $(seq 50); do grep -q '"result":"approved"' "$data/progress/analytics.jsonl" 2>/dev/null && break; sleep 0.1; done
  grep -q '"purchase":"com.dovra.pet.coins1".*"result":"approved"' "$data/progress/analytics.jsonl" ||
    { echo "window test: no approved purchase of the first pack"; cat "$out/game.log"; exit 1; }
  sleep 2  # the celebration
  shot 11-coins-bought
  tap 610 1030  # the shop's close button
  sleep 1
  shot 12-lose-with-coins
  tap 360 740  # +3 moves for 70 of the 140 coins
  sleep 2.5  # the moves fly to the counter
  shot 13-three-more-moves
  expect_count fail_level 1 1 "the bought moves"
  for _ in 1 2 3; do
    chain_bottom_row
    sleep 2.5
  done
  await_count fail_level 1 2
  sleep 1.5
  shot 14-lose-again

  # Give up: the map with level 1's start dialog; Back closes it, Back on the map leads to the
  # title, Back on the title closes the game.
  tap 360 545
  sleep 2
  shot 15-give-up-start-dialog
  back
  sleep 1
  alive "Back on the start dialog after giving up"
  shot 16-map
  back
  sleep 1.5
  alive "Back on the map"
  shot 17-title
  back
  for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game_pid" 2>/dev/null; then echo "window test: Back on the title did not close the game"; exit 1; fi
  # Its exit status is not asked: under the sanitizers, system libraries' leaks at exit set it.
  wait "$game_pid" || true
  game_pid=""
  grep -qF "Back on the title: closing the game" "$out/game.log" ||
    { echo "window test: the game ended, but not by Back on the title"; cat "$out/game.log"; exit 1; }
}

case "$flow" in
  lose) lose_flow ;;
  full)  # title, map, level 1 through its start dialog, the win, the map's unlock of level 2
    # Title: Play (w/2, 0.45 x the 1280-point background).
    sleep 2
    shot 1-title
    tap 360 576
    sleep 2
    # The map of a fresh player: level 1's button (page 1, table position 430,960 -> 510,200).
    shot 2-map
    tap 510 200
    sleep 1
    shot 3-start-dialog
    tap 360 310  # start (0, -330 from the centre)
    sleep 0.8
    shot 4-banner
    await_event into_level 1
    sleep 3  # the board settles and takes input
    shot 5-play
    # The bottom row is green: one chain of three wins level 1.
    drag 60 240 160 240 260 240
    await_event win_level 1
    sleep 4  # the win dialog counts the score and drops its buttons in
    shot 6-win
    tap 530 310  # next level (cx + 170, cy - 330)
    sleep 0.6  # the map: the marker glides from level 1 to level 2 as level 2 opens
    shot 7-unlock
    sleep 2
    shot 8-level2-start-dialog
    tap 360 310
    await_event into_level 2
    ;;
esac
# The game closes as a player would close it, writing its frame report to its log.
kill "$game_pid" && wait "$game_pid" && game_pid="" && grep "frame report" "$out/game.log"
echo "window test: passed; screenshots in $out"
