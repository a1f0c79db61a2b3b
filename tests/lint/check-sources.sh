#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The house rules that a compiler does not check: the core stays free of the toolkit, imports run
# one way between the rooms, and every C++ source is in the repository's format.
set -uo pipefail
cd "$1"
fail=0
if grep -rnE "#include <Q" model/ controller/; then
    echo "model/ and controller/ must not include Qt"
    fail=1
fi
# Imports run one way: the core uses nothing above it, the controller only the core, veltrano-curve
# only the core; the front ends and the picture generator use the controller and the core, never
# one another.
rooms() {
    local room=$1 allowed=$2
    if grep -rnE '#include "[a-z_]+/' "$room" | grep -vE "#include \"($room|$allowed)/"; then
        echo "$room/ may include only $room/ and $allowed/"
        fail=1
    fi
}
rooms model model
rooms controller model
rooms cli model
rooms main 'controller|model'
rooms web 'controller|model'
rooms tools 'controller|model'
if ! clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h' 2>/dev/null || find . -name '*.cpp' -o -name '*.h'); then
    echo "run: make format"
    fail=1
fi
exit $fail
