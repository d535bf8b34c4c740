#!/bin/sh
# The build's compiler launcher (cmake/ArvendoBuildSpeed.cmake):
#   compile.sh BASE_DIR CCACHE|- COMPILER ARGS...
# Runs the compile through ccache (unless "-") with paths hashed relative
# to BASE_DIR, the folder holding the clone, so that another clone of the
# same tree hits the cache; and when a merged (unity) source fails, says
# which files it merges and how to tell a name clash from a plain error.
base=$1
ccache=$2
shift 2
if [ "$ccache" = - ]; then
    "$@"
else
    CCACHE_BASEDIR=$base CCACHE_NOHASHDIR=1 \
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
        "$ccache" "$@"
fi
status=$?
[ "$status" -eq 0 ] && exit 0
for arg in "$@"; do
    case $arg in
    *unity_*_cxx.cxx)
        {
            echo "note: $arg is a unity source: it compiles these files as one, in one scope:"
            sed -n 's/^#include "\(.*\)"$/note:     \1/p' "$arg"
            echo "note: an error that names two of them (redefinition, conflicting declaration, ambiguous"
            echo "note: call) is a clash of file-local names: rename one of them (docs/build.md, Unity builds)."
        } >&2
        ;;
    esac
done
exit "$status"
