#!/usr/bin/env bash
# scripts/run-online.sh <build folder> <services data folder> <app data folder> [lumeno options...]
# Starts lumeno_services (127.0.0.1 only), runs lumeno against them with the options the services
# wrote, and stops the services when the app quits (or when this script is interrupted).
set -euo pipefail

build=$1
services_data=$2
app_data=$3
shift 3

services=$build/services/local/lumeno_services
app=$build/app/lumeno
mkdir -p "$services_data" "$app_data"
# The services write the options file anew once they listen (on the ports of their last start):
# waiting for it waits for them.
rm -f "$services_data/lumeno.args"

"$services" --data "$services_data" &
services_pid=$!
stop_services() {
  if kill -0 "$services_pid" 2>/dev/null; then
    kill -TERM "$services_pid" 2>/dev/null || true
    wait "$services_pid" 2>/dev/null || true
  fi
}
trap stop_services EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The services write their options once every server listens (packing the content the first
# time takes a while).
until [ -s "$services_data/lumeno.args" ]; do
  if ! kill -0 "$services_pid" 2>/dev/null; then
    echo "run-online: lumeno_services stopped before it was ready" >&2
    exit 1
  fi
  sleep 0.2
done

read -r -a service_options < "$services_data/lumeno.args"
status=0
"$app" --data "$app_data" "${service_options[@]}" "$@" || status=$?
echo "run-online: the app quit ($status); stopping the services"
exit "$status"
