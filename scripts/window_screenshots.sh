#!/bin/bash
# Pictures of every window of the program as a user sees it: each registered window, every
# part of the tip-creation window, the dialogs and message boxes, taken under a virtual display
# with a window manager at 1280x800 and at 1920x1080, to check by eye that every window fits
# the screen and nothing is cut off or overlaps.
# Usage: scripts/window_screenshots.sh [output folder]   (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-build/screenshots}")"
bash scripts/install-deps
cmake --build build -j 2 --target test_app test_tipwindow
for size in 1280x800 1920x1080; do
    mkdir -p "$out/$size"
    KV_SCREENSHOTS="$out/$size" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
        if command -v openbox >/dev/null; then openbox & wm=$!; sleep 1; fi
        build/test_app --gtest_filter="WindowAudit.*" || true
        build/test_tipwindow --gtest_filter=TipWindowTest.EveryPartButtonArrangesItsAreasAndViews:TipWindowInfoTest.WideLayoutAndBack || true
        if [ -n "${wm:-}" ]; then kill "$wm"; fi'
done
echo "Pictures in $out"
