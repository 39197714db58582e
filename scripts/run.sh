#!/usr/bin/env bash
# Sets up, builds and runs the main job: the in-memory host builds every item of the component.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/ddhost" dump "$@"
