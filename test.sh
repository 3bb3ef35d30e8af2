#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test under a virtual X server with a private HOME.
set -euo pipefail
cd "$(dirname "$0")"
top=$(pwd)

scripts/install-deps

build="$top/build/test"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUOREL_SANITIZE=ON
cmake --build "$build" -j "$(nproc)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/data"

export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/data"
export FONTCONFIG_FILE="$top/resources/fonts.conf"
export GDK_BACKEND=x11
# Mesa's shader-cache thread, started in the fresh home above, can still be running when
# the leak checker stops the process at exit, and the checker then crashes.
export MESA_SHADER_CACHE_DISABLE=true
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cd "$build"
status=0
# Tests that send real input through the X server, follow its focus or hold its pointer
# (their suites end in "RealInputTest") run one at a time on a server of their own:
# side by side, one test's click, key or grab lands in another's window. So do the
# worksheet's copy and paste suites and the viewer's suites that copy to, paste from or
# read the state of the server's clipboard: side by side, another test's copy replaces it. So does the launch screenshot, which
# pictures the whole screen: side by side, other tests' windows lie over the one it checks.
# So does the text-frame editor, whose colour picker takes the server's focus and gives it
# back: side by side, another test's window can take it in between. So do the viewer's tool
# buttons, whose selectors are read back from the screen where other tests' windows may lie.
serial='RealInputTest\.|^(CopyTest|PasteTest|PagePictureTest|EditCommandsTest|MenuStateTest|PolygonConversionTest|SelectedObjectCommandsTest|ToolButtonsTest)\.|^StartupTest\.ScreenshotRun|^RichTextFrameEditorTest\.'
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --output-on-failure -j "$(nproc)" --timeout 300 -E "$serial" || status=$?
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --output-on-failure --timeout 300 -R "$serial" || status=$?
exit "$status"
