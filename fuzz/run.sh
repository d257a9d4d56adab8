#!/usr/bin/env bash
# make fuzz: builds the link's libFuzzer target with clang in build-fuzz/ (apart from the main
# build), writes the codec's seeds and fuzzes for FUZZ_SECONDS (default 60). Fails on any finding;
# the input that failed is left in build-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
out="${FUZZ_BUILD:-build-fuzz}"

bash scripts/install-deps.sh clang libclang-rt-14-dev

cmake -S fuzz -B "$out" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" -j "${JOBS:-$(nproc)}"

rm -rf "$out/seeds"
mkdir -p "$out/seeds" "$out/corpus"
"$out/make_fuzz_seeds" "$out/seeds"

"$out/fuzz_link" -max_total_time="$seconds" -max_len=4096 -dict=fuzz/link.dict \
    -print_final_stats=1 -artifact_prefix="$out/" "$out/corpus" "$out/seeds"
