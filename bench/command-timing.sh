# shellcheck shell=bash
# Sourced by the benchmark scripts, which time one of the programs against
# `cat` of the same files. Needs $repo, the repository's root.
# shellcheck disable=SC2154  # $repo is set by the script that sources this

# The program to time, on stdout: the path given, or else the target built
# in Release into build/bench, where it lands at $repo/build/bench/<built>.
#   program_to_time <target> <built> [path]
program_to_time() {
  local target=$1 built=$2
  if [[ $# -ge 3 ]]; then
    realpath "$3"
    return
  fi
  cmake -S "$repo" -B "$repo/build/bench" -DCMAKE_BUILD_TYPE=Release >/dev/null || return
  cmake --build "$repo/build/bench" -j"$(($(nproc) < 8 ? $(nproc) : 8))" --target "$target" >/dev/null || return
  echo "$repo/build/bench/$built"
}

# hyperfine (Debian's `hyperfine` package), installed with apt-get only when
# it is missing; without it time_two_commands times repeated runs itself.
ensure_hyperfine() {
  source "$repo/scripts/ensure-packages.sh"
  ensure_packages hyperfine >/dev/null 2>&1 || echo "hyperfine could not be installed: timing repeated runs instead"
}

# Prints the mean seconds of each of the two commands, one a line; hyperfine's
# report goes to stderr. Each command runs once untimed first, to warm the cache.
#   time_two_commands <runs> <name> <command> <name> <command>
time_two_commands() {
  local runs=$1 first_name=$2 first=$3 second_name=$4 second=$5
  if command -v hyperfine >/dev/null; then
    hyperfine --warmup 2 --runs "$runs" --export-json times.json -n "$first_name" "$first" \
      -n "$second_name" "$second" >&2
    grep -o '"mean": *[0-9.eE+-]*' times.json | sed 's/.*: *//'
  else
    local command start end total i
    for command in "$first" "$second"; do
      eval "$command"
      total=0
      for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        eval "$command"
        end=$(date +%s%N)
        total=$((total + end - start))
      done
      awk -v ns="$total" -v n="$runs" 'BEGIN { printf "%.6f\n", ns / n / 1e9 }'
    done
  fi
}
