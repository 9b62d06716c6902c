# Shared by scripts/fuzz and scripts/fuzz-check (sourced, not run): builds the
# libFuzzer targets of the file readers with clang into build/fuzz, and how a
# finding is told.

fuzz_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
fuzz_build="$fuzz_root/build/fuzz"

# The environment every target runs in, and that a finding replays in. A fixed
# hash seed for Qt, so that no run's order of a hash decides what it explores;
# the leak checker's options set here too, as they change the course of a run
# and would otherwise come from the caller (scripts/test sets its own).
fuzz_env=(ASAN_OPTIONS=abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 QT_HASH_SEED=0
  "LSAN_OPTIONS=suppressions=$fuzz_root/scripts/lsan.supp:use_tls=0")
export "${fuzz_env[@]}"

# Builds every target (quiet, the log's errors when it fails). Without clang
# nothing is fuzzed and the caller stops with success.
fuzz_build_targets() {
  "$fuzz_root/scripts/bootstrap"
  if ! command -v clang++ >/dev/null; then
    echo "fuzz: clang++ is not installed, nothing fuzzed"
    exit 0
  fi
  mkdir -p "$fuzz_build"
  if ! { cmake -S "$fuzz_root" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
           -DBRAMIL_FUZZ=ON -DBRAMIL_TESTS=OFF &&
         cmake --build "$fuzz_build" -j "${BRAMIL_JOBS:-$(nproc)}" --target fuzz_targets; } >"$fuzz_build/build.log" 2>&1; then
    echo "fuzz: the fuzz targets do not build:"
    grep -E 'error|FAILED' -A3 "$fuzz_build/build.log" | head -40 || tail -40 "$fuzz_build/build.log"
    exit 1
  fi
}

# The targets, "name findings-folder" a line (the folder relative to the
# sources), optionally only those named.
fuzz_targets() {
  if [ $# -eq 0 ]; then
    cat "$fuzz_build/fuzz/targets.txt"
    return
  fi
  local name
  for name in "$@"; do
    grep -E "^$name " "$fuzz_build/fuzz/targets.txt" || { echo "fuzz: no target $name" >&2; return 1; }
  done
}

# A path as the commands print it: relative to the sources where it lies in them.
fuzz_shown() {
  case "$1" in
    "$fuzz_root"/*) echo "${1#"$fuzz_root"/}" ;;
    *) echo "$1" ;;
  esac
}

# Tells a finding of target $1 (its log $2, the input that found it $3, the
# folder of the target's findings $4): what failed, the command that replays
# it from the sources' folder, and where to keep it once its fault is mended.
fuzz_tell_finding() {
  local name="$1" log="$2" input="$3" findings="$4"
  echo "fuzz: $name FOUND A FAULT, see $(fuzz_shown "$log")"
  grep -E 'fuzz finding|ERROR|SUMMARY|Deadly signal|timeout|out-of-memory' "$log" | head -5 | sed 's/^/  /' || true
  if [ -n "$input" ]; then
    echo "  replay: ${fuzz_env[*]} build/fuzz/fuzz/$name $(fuzz_shown "$input")"
    echo "  keep it with the mend: cp $(fuzz_shown "$input") $findings/"
  fi
}
