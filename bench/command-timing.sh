# shellcheck shell=bash
# Sourced by the benchmark scripts, which build what they time in
# build/bench and most of which time one of the programs against another
# command on the same files. Needs $repo, the repository's root.
# shellcheck disable=SC2154  # $repo is set by the script that sources this

# Configures build/bench (Release) and builds the targets given there.
#   build_for_bench <target>...
build_for_bench() {
  cmake -S "$repo" -B "$repo/build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null || return
  cmake --build "$repo/build/bench" -j"$(($(nproc) < 8 ? $(nproc) : 8))" --target "$@" >/dev/null
}

# The program to time, on stdout: the path given, or else the target built
# in Release into build/bench, where it lands at $repo/build/bench/<built>.
# Either way it builds the timer, bench_turns, there.
#   program_to_time <target> <built> [path]
program_to_time() {
  local target=$1 built=$2
  if [[ $# -ge 3 ]]; then
    build_for_bench bench_turns || return
    realpath "$3"
  else
    build_for_bench "$target" bench_turns || return
    echo "$repo/build/bench/$built"
  fi
}

# Prints the median seconds of each command, one a line, in the order given.
# The commands run in turns, started directly, without a shell; each reads
# and writes /dev/null unless --stdin or --stdout says otherwise.
#   time_commands <runs> [--stdin FILE] [--stdout FILE] PROGRAM [ARGUMENT]... [:: ...]
time_commands() {
  "$repo/build/bench/bench/timing/bench_turns" "$@"
}
