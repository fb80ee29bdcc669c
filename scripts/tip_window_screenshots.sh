#!/bin/bash
# Pictures of every part of the tip-creation window at its default size, taken under a
# virtual display, to check by eye that no control overlaps another or is cut off.
# Usage: scripts/tip_window_screenshots.sh [output folder]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
mkdir -p "$out"
cmake --build build -j 2 --target test_tipwindow
KV_SCREENSHOTS="$out" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
    build/test_tipwindow --gtest_filter=TipWindowTest.EveryPartButtonArrangesItsAreasAndViews:TipWindowInfoTest.WideLayoutAndBack
echo "Pictures in $out"
