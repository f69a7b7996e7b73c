#!/usr/bin/env bash
# Every source is as clang-format would leave it.
set -euo pipefail
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P 4 -n 50 clang-format-19 --dry-run -Werror
