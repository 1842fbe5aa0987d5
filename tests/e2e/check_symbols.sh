#!/usr/bin/env bash
# What the plug-in needs of a user's machine: it exports the five entry points and
# nothing else, takes the SDK, OpenGL and X11 from the host process, links OpenAL and
# GLU, and opens libcurl itself at run time. Of OpenGL it names to the loader only what a GL
# library promises to export, 1.2 and ARB_multitexture, as the GL header declares them
# (ZYR_GL_HEADER, by default the system's); newer functions it takes by address. With
# "shipping" (builds without sanitizers): lodepng is built in and libstdc++ and libgcc are
# linked statically.
#   check_symbols.sh LIB [shipping]
set -u
lib=$1
shipping=${2:-}
gl_header=${ZYR_GL_HEADER:-/usr/include/GL/gl.h}
fail=0
defined=$(readelf --dyn-syms -W "$lib" | awk '$7 != "UND" && $5 != "LOCAL" && ($4 == "FUNC" || $4 == "OBJECT" || $4 == "IFUNC") {sub(/@.*/, "", $8); print $8}' | sort -u)
expected=$(printf '%s\n' XPluginDisable XPluginEnable XPluginReceiveMessage XPluginStart XPluginStop | sort)
if [ "$defined" != "$expected" ]; then
  echo "exported symbols differ from the five entry points:"; diff <(echo "$expected") <(echo "$defined"); fail=1
fi
undefined=$(objdump -T "$lib" | awk '/\*UND\*/ {print $NF}')
if echo "$undefined" | grep -q 'ZYR'; then
  echo "our own code is left undefined:"; echo "$undefined" | grep 'ZYR' | head; fail=1
fi
for sym in XPLMDebugString XPLMFindDataRef XPLMRegisterFlightLoopCallback; do
  echo "$undefined" | grep -qx "$sym" || { echo "$sym should come from the host"; fail=1; }
done
if echo "$undefined" | grep -q '^curl_'; then
  echo "libcurl is called directly:"; echo "$undefined" | grep '^curl_' | head; fail=1
fi
# The header's sections: up to OpenGL 1.3, then 1.3, then ARB_multitexture, then the rest.
promised=$(awk '/^ \* OpenGL 1\.3/ {part = 1} /^ \* GL_ARB_multitexture/ {part = 2}
  /^#endif \/\* GL_ARB_multitexture/ {part = 3}
  /^GLAPI/ && (part == 0 || part == 2) && match($0, /gl[A-Z][A-Za-z0-9_]*/) {print substr($0, RSTART, RLENGTH)}' \
  "$gl_header" | sort -u)
if ! echo "$promised" | grep -qx glInterleavedArrays || ! echo "$promised" | grep -qx glClientActiveTextureARB ||
  echo "$promised" | grep -qx glClientActiveTexture; then
  echo "cannot tell GL 1.2's and ARB_multitexture's functions from $gl_header"; fail=1
fi
newer=$(echo "$undefined" | grep '^gl[A-Z]' | sort -u | comm -23 - <(echo "$promised"))
if [ -n "$newer" ]; then
  echo "GL functions beyond 1.2 and ARB_multitexture taken from the process's exports:" $newer; fail=1
fi
needed=$(readelf -d "$lib" | awk '/NEEDED/ {gsub(/[\[\]]/, "", $5); print $5}')
for lib_name in libopenal libGLU; do
  echo "$needed" | grep -q "^$lib_name" || { echo "$lib_name is not linked"; fail=1; }
done
for lib_name in libGL.so libGLX libOSMesa libX11 libXPLM libcurl; do
  echo "$needed" | grep -q "^$lib_name" && { echo "$lib_name must not be linked"; fail=1; }
done
if [ "$shipping" = shipping ]; then
  for lib_name in liblodepng libstdc++ libgcc_s; do
    echo "$needed" | grep -q "^$lib_name" && { echo "$lib_name must not be needed"; fail=1; }
  done
  versions=$(objdump -T "$lib" | grep -o '\(GLIBCXX\|CXXABI\)_[0-9.]*' | sort -u)
  [ -n "$versions" ] && { echo "needs symbol versions of a shared libstdc++:" $versions; fail=1; }
fi
[ $fail -eq 0 ] && echo "symbols ok"
exit $fail
