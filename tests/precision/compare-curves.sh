#!/usr/bin/env bash
# Runs two builds of veltrano-curve on the same table of runs and demands the same output, byte
# for byte, and the same exit status:
#   compare-curves.sh [--random N] [--seed S] REFERENCE... -- CANDIDATE...
# REFERENCE and CANDIDATE are commands, each of one or more words (e.g. node and a script). The
# table: the ten examples (also with other radii and speeds), paths with every radius, with and
# without limb darkening, several speeds, start points outside the view, the columns in units
# (--units, --vsini) and their refusals, and N random paths.
set -uo pipefail

random=0
seed=14
while [[ $# -gt 0 && $1 == --* && $1 != -- ]]; do
    case $1 in
    --random) random=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
reference=()
while [[ $# -gt 0 && $1 != -- ]]; do reference+=("$1"); shift; done
shift
candidate=("$@")
if [[ ${#reference[@]} -eq 0 || ${#candidate[@]} -eq 0 ]]; then
    echo "usage: $0 [--random N] [--seed S] REFERENCE... -- CANDIDATE..." >&2
    exit 2
fi

runs=()
# The examples, by the names the program itself lists (a reference older than --list-examples
# leaves it to the candidate).
mapfile -t examples < <("${reference[@]}" --list-examples 2>/dev/null || "${candidate[@]}" --list-examples)
if [[ ${#examples[@]} -ne 10 ]]; then
    echo "expected ten examples from --list-examples, found ${#examples[@]}" >&2
    exit 1
fi
for e in "${examples[@]}"; do
    runs+=("--example|$e")
    runs+=("--example|$e|--radius|10")
    runs+=("--example|$e|--speed|30|--radius|15")
    runs+=("--example|$e|--units")
    runs+=("--example|$e|--units|--vsini|3,7|--radius|12")
done
# The columns in units on paths: every v sin i form, both pictures, speeds; and what is refused.
runs+=("--path|25|280|411|60|--units|--vsini|10" "--path|30|150|500|400|--limb|--units|--vsini|0.5"
    "--path|0|260|520|262|--speed|70|--units|--vsini|999.99" "--path|500|500|0|0|--units|--vsini|18,54"
    "--path|900|260|-100|250|--limb|--units|--vsini|1000" "--path|25|280|411|60|--units"
    "--path|25|280|411|60|--vsini|10" "--example|XO-4b|--units|--vsini|0" "--example|XO-4b|--units|--vsini|1e3")
# The start-up path and paths through the star, every radius, both pictures, several speeds.
for r in 10 11 12 13 14 15 16 17 18 19 20; do
    runs+=("--path|25|280|411|60|--radius|$r")
    runs+=("--path|30|150|500|400|--radius|$r|--limb")
done
for p in 0 10 30 50 70 90 100; do
    runs+=("--path|0|260|520|262|--speed|$p")
    runs+=("--path|260|0|262|520|--speed|$p|--limb")
done
# Start points outside the view, long paths, a path that never enters it, a step back at once.
runs+=("--path|-200|-150|600|700" "--path|900|260|-100|250|--limb" "--path|260|-500|270|1000"
    "--path|-10000|-10000|10000|10000" "--path|10000|-3|-10000|5|--speed|70"
    "--path|0|0|520|520|--radius|10" "--path|520|520|0|0|--limb|--speed|0"
    "--path|-50|-50|-60|-40" "--path|521|260|522|260" "--path|260|260|261|260")
RANDOM=$seed
for ((i = 0; i < random; i++)); do
    run="--path|$((RANDOM % 1120 - 300))|$((RANDOM % 1120 - 300))|$((RANDOM % 1120 - 300))|$((RANDOM % 1120 - 300))|--radius|$((RANDOM % 11 + 10))"
    ((RANDOM % 2)) && run+="|--limb"
    ((RANDOM % 3 == 0)) && run+="|--speed|$((RANDOM % 101))"
    ((RANDOM % 2)) && run+="|--units|--vsini|$((RANDOM % 300)).$((RANDOM % 100))"
    runs+=("$run")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Two lanes side by side, one per core of the CI machine: lane L takes runs L, L + 2, ...
lane() {
    local first=$1 differ=0 referenceNs=0 candidateNs=0 i refStatus candStatus t0 t1 t2
    local dir="$work/$first"
    mkdir -p "$dir"
    for ((i = first; i < ${#runs[@]}; i += 2)); do
        IFS='|' read -r -a args <<<"${runs[i]}"
        t0=$(date +%s%N)
        "${reference[@]}" "${args[@]}" >"$dir/ref" 2>"$dir/ref.err"
        refStatus=$?
        t1=$(date +%s%N)
        "${candidate[@]}" "${args[@]}" >"$dir/cand" 2>"$dir/cand.err"
        candStatus=$?
        t2=$(date +%s%N)
        referenceNs=$((referenceNs + t1 - t0))
        candidateNs=$((candidateNs + t2 - t1))
        if [[ $refStatus -ne $candStatus ]] || ! cmp -s "$dir/ref" "$dir/cand" ||
            ! cmp -s "$dir/ref.err" "$dir/cand.err"; then
            echo "differs: ${args[*]} (status $refStatus against $candStatus)"
            diff "$dir/ref" "$dir/cand" | head -5
            differ=$((differ + 1))
        fi
    done
    echo "$differ $referenceNs $candidateNs" >"$dir/sums"
}
lane 0 &
lane 1 &
wait
read -r d0 r0 c0 <"$work/0/sums"
read -r d1 r1 c1 <"$work/1/sums"
differ=$((d0 + d1))
n=${#runs[@]}
echo "$n runs compared (two at a time), $differ differ; per run: reference" \
    "$(((r0 + r1) / n / 1000000)) ms, candidate $(((c0 + c1) / n / 1000000)) ms"
[[ $differ -eq 0 ]]
