#!/bin/sh
# quit-on-signal.sh <lumeno> <data folder> <INT|TERM> <options...>
# Starts the app, sends it the signal once it shows the mode choice, and checks that it quit in
# order: exit code 0, the quit named, and the files a quit saves listed.
set -u
app=$1 data=$2 signal=$3
shift 3
out=$data.out
# The last run's output goes too: the wait below must not find its mode choice.
rm -rf "$data" "$out"
"$app" --data "$data" "$@" >"$out" 2>&1 &
pid=$!
tries=0
until grep -q "scene: ModeSelectScene" "$out"; do
  tries=$((tries + 1))
  if [ $tries -gt 600 ] || ! kill -0 $pid 2>/dev/null; then
    echo "never reached the mode choice:"; cat "$out"; kill -KILL $pid 2>/dev/null; exit 1
  fi
  sleep 0.1
done
kill -"$signal" $pid
wait $pid
code=$?
cat "$out"
[ $code -eq 0 ] || { echo "exit code $code after SIG$signal"; exit 1; }
grep -q "^quit: SIG$signal$" "$out" || { echo "the quit was not named"; exit 1; }
grep -q "^saved: .*preferences" "$out" || { echo "the preferences were not saved"; exit 1; }
