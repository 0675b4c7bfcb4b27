#!/usr/bin/env bash
# Runs every built fuzz target for a short while on its committed corpus, so that the targets
# keep building and a crash on a known input shows up in CI.
#   scripts/fuzz-smoke.sh [seconds per target, default 15]
# Expects `make fuzz` to have built build/fuzz. New inputs go to a scratch folder, never into
# fuzz/corpus; a crash leaves its input there and names it.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-15}"
targets=(build/fuzz/fuzz/*_fuzz)
if [ ! -x "${targets[0]}" ]; then
  echo "fuzz-smoke: no fuzz targets in build/fuzz/fuzz (run make fuzz)" >&2
  exit 1
fi

scratch="$(mktemp -d "${TMPDIR:-/tmp}/lumeno-fuzz-smoke.XXXXXX")"
failed=()
for target in "${targets[@]}"; do
  name="$(basename "$target" _fuzz)"
  corpus="fuzz/corpus/${name,,}"
  if [ ! -d "$corpus" ]; then
    echo "fuzz-smoke: $name has no corpus folder $corpus" >&2
    failed+=("$name")
    continue
  fi
  mkdir -p "$scratch/$name/new"
  echo "== $name (${seconds}s)"
  # One worker, a time-out per input (generous: a busy machine stalls) and memory caps: a hang,
  # or an input that makes the code take far more memory than it holds, is a finding.
  if ! "$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 \
      -artifact_prefix="$scratch/$name/" "$scratch/$name/new" "$corpus" >"$scratch/$name/log" 2>&1; then
    tail -n 40 "$scratch/$name/log" >&2
    failed+=("$name")
  else
    grep -E "^stat::number_of_executed_units" "$scratch/$name/log" || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz-smoke: failed: ${failed[*]} (inputs and logs in $scratch)" >&2
  exit 1
fi
rm -rf "$scratch"
echo "fuzz-smoke: every target ran clean"
