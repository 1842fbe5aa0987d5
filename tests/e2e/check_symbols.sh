#!/usr/bin/env bash
# The plug-in exports the five entry points and nothing else of ours, takes the
# SDK, OpenGL and X11 from the host process, and links OpenAL, libcurl and GLU.
set -u
lib=$1
fail=0
defined=$(nm -D --defined-only "$lib" | awk '$2 ~ /^[TtWwDdBbRrVvi]$/ {print $3}' | sort)
expected=$(printf '%s\n' XPluginDisable XPluginEnable XPluginReceiveMessage XPluginStart XPluginStop | sort)
if [ "$defined" != "$expected" ]; then
  echo "exported symbols differ from the five entry points:"; diff <(echo "$expected") <(echo "$defined"); fail=1
fi
undefined=$(nm -D --undefined-only "$lib" | awk '{print $2}')
if echo "$undefined" | grep -q 'ZYR'; then
  echo "our own code is left undefined:"; echo "$undefined" | grep 'ZYR' | head; fail=1
fi
for sym in XPLMDebugString XPLMFindDataRef XPLMRegisterFlightLoopCallback; do
  echo "$undefined" | grep -qx "$sym" || { echo "$sym should come from the host"; fail=1; }
done
needed=$(readelf -d "$lib" | awk '/NEEDED/ {gsub(/[\[\]]/, "", $5); print $5}')
for lib_name in libopenal libcurl libGLU; do
  echo "$needed" | grep -q "^$lib_name" || { echo "$lib_name is not linked"; fail=1; }
done
for lib_name in libGL.so libGLX libOSMesa libX11 libXPLM; do
  echo "$needed" | grep -q "^$lib_name" && { echo "$lib_name must come from the host process"; fail=1; }
done
[ $fail -eq 0 ] && echo "symbols ok"
exit $fail
