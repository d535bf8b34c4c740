#!/usr/bin/env bash
# Sets everything up, then starts Nodeweave on the bundled sample document.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# Nodeweave opens the bundled sample on its first node.
sample="$PWD/build/share/arvendo/Esempi/Benvenuto/Benvenuto.dmt"
if [ -x build/bin/nodeweave ]; then
    exec build/bin/nodeweave "$sample" "$@"
fi
echo "Build complete. Nodeweave is not part of this build yet; it would start: build/bin/nodeweave $sample"
