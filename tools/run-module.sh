#!/usr/bin/env bash
# Starts the module against the simulated switch (see README).
set -euo pipefail
build=${1:-build}
if [ ! -x "$build/kxt5110-module" ]; then
  echo "run-module: $build/kxt5110-module is not built yet" >&2
  exit 1
fi
exec "$build/kxt5110-module" "${@:2}"
