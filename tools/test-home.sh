#!/bin/sh
# Runs a test program with a home and data home of its own (HOME, XDG_DATA_HOME), removed
# afterwards, so that tests which reach the app's default folders (data, pictures) never share
# them nor touch the user's.
home=$(mktemp -d "${TMPDIR:-/tmp}/lumeno-test-home.XXXXXX") || exit 1
HOME="$home" XDG_DATA_HOME="$home/.local/share" "$@"
status=$?
rm -rf "$home"
exit $status
