#!/usr/bin/env bash
# Configures and builds one flavour: scripts/build.sh [release|sanitize]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-release}
case "$flavour" in
    release) dir="$root/build/release"; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    sanitize) dir="$root/build/sanitize"; opts=(-DCMAKE_BUILD_TYPE=Debug -DPELMORA_SANITIZE=ON -DPELMORA_BENCHMARKS=OFF) ;;
    *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
ninja -C "$dir"
