#!/usr/bin/env bash
# Builds the formula compilers' fuzz target with clang (libFuzzer + AddressSanitizer +
# UBSan) in build-fuzz/ and runs it on build-fuzz/corpus, seeded from fuzz/seeds.
# Arguments go to libFuzzer; without any it runs for ten minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

# clang and its fuzzer runtime are needed only here, so only this script installs them.
if ! command -v clang++ >/dev/null || ! compgen -G "/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev
fi

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DZIZ_FUZZ=ON -DZIZ_SANITIZE=ON -DZIZ_BUILD_TESTS=OFF -DZIZ_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_compiler

mkdir -p build-fuzz/corpus
args=("$@")
[ ${#args[@]} -eq 0 ] && args=(-max_total_time=600)
exec build-fuzz/fuzz/fuzz_compiler build-fuzz/corpus fuzz/seeds -dict=fuzz/formula.dict -timeout=5 "${args[@]}"
