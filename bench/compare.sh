#!/usr/bin/env bash
# Builds two revisions of the programs and compares, byte for byte, every
# file they write: the 60-year simulation (-sim, results and standard
# reports) of both synthetic basins of basin.h, and every example: the data
# check and the simulation of each response file, the reports of the
# simulated example and every drumlex scenario; with -d, the daily
# simulation (-sim: the daily result files and the daily summaries) of the
# daily data set of the first basin too.  Only the lines that carry the
# run's date, clock time or elapsed time may differ.
#
#   bench/compare.sh [-y years] [-d years] [-k] [-j jobs] [-c cache] REV_A REV_B
#
# A revision is anything git names (a branch, a commit, HEAD~1), or "." for
# the working tree as it stands.  Both revisions run on the same data: the
# basins are written by the basin writer of REV_B, the examples taken from
# REV_B's tree.  -y writes that many years of each basin instead of 60;
# -d adds the daily basin with that many years (none without it: each
# daily year takes some 3 s a side);
# -k keeps the scratch directory; -c keeps the builds in the directory
# cache, one a commit (and one of the working tree, built again as it
# changes), to be used again by later comparisons.  Ends with 0 when every output is the
# same, 1 when one differs (the differing files are listed), 2 on a
# failed build.
set -euo pipefail

years=60
dyears=0
keep=0
jobs=4
cache=
while getopts "y:d:kj:c:" opt; do
    case $opt in
    y) years=$OPTARG ;;
    d) dyears=$OPTARG ;;
    k) keep=1 ;;
    j) jobs=$OPTARG ;;
    c) cache=$(mkdir -p "$OPTARG" && cd "$OPTARG" && pwd) ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -ne 2 ]; then
    echo "usage: $0 [-y years] [-d years] [-k] [-j jobs] [-c cache] REV_A REV_B" >&2
    exit 2
fi

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavi_compare.XXXXXX")
if [ "$keep" = 0 ]; then trap 'rm -rf "$scratch"' EXIT; else echo "scratch: $scratch"; fi

# The sources of a revision into <dir>/src (the files keep their times, so
# a kept build of the working tree builds again only what changed).
sources() {
    local rev=$1 dir=$2
    mkdir -p "$dir/src"
    if [ "$rev" = "." ]; then
        (cd "$repo" && git ls-files -co --exclude-standard -z | xargs -0 tar -cf - 2>/dev/null) |
            tar -xf - -C "$dir/src"
    else
        git -C "$repo" archive "$(git -C "$repo" rev-parse --verify "$rev^{commit}")" | tar -xf - -C "$dir/src"
    fi
}

# The programs of a revision, built without index checks; the basin
# writer too when asked.
build() {
    local dir=$1 bench=$2
    local targets=(tavilent drumlex)
    [ "$bench" = 1 ] && targets+=(tavi_basin)
    if ! { cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVI_CHECKED=OFF \
        -DTAVI_TESTS=OFF -DTAVI_BENCH="$([ "$bench" = 1 ] && echo ON || echo OFF)" &&
        cmake --build "$dir/build" -j "$jobs" --target "${targets[@]}"; } >"$dir/build.log" 2>&1; then
        echo "the build in $dir failed; see $dir/build.log" >&2
        keep=1
        exit 2
    fi
}

# Where each side is built: the scratch directory, or its place in the
# cache.
declare -A home
for side in a b; do
    rev=$1
    [ $side = b ] && rev=$2
    home[$side]="$scratch/$side"
    if [ -n "$cache" ]; then
        if [ "$rev" = "." ]; then home[$side]="$cache/worktree"
        else home[$side]="$cache/$(git -C "$repo" rev-parse --verify "$rev^{commit}")"; fi
    fi
    dir=${home[$side]}
    bench=$([ $side = b ] && echo 1 || echo 0)
    if [ "$rev" != "." ] && [ -x "$dir/build/bin/tavilent" ] && { [ $bench = 0 ] || [ -x "$dir/build/bin/tavi_basin" ]; }; then
        echo "built already: $rev"
        continue
    fi
    echo "building $rev"
    sources "$rev" "$dir"
    build "$dir" "$bench"
done

# The data: both basins and the examples, one copy for each side.
data="$scratch/data"
mkdir -p "$data"
"${home[b]}/build/bin/tavi_basin" "$data/basin1" basin 18 "$years" >/dev/null
"${home[b]}/build/bin/tavi_basin" --second "$data/basin2" basin 34 "$years" >/dev/null
if [ "$dyears" -gt 0 ]; then "${home[b]}/build/bin/tavi_basin" "$data/basind" basind 18 "$dyears" 2 >/dev/null; fi
cp -r "${home[b]}/src/examples" "$data/examples"

# Runs one command of a program in a fresh copy of a data directory; the
# exit code goes into the file "exit" beside the outputs.
run() {
    local side=$1 from=$2 to=$3 prog=$4
    shift 4
    local out="$scratch/$side/out/$to"
    mkdir -p "$(dirname "$out")"
    rm -rf "$out"
    cp -r "$from" "$out"
    local code=0
    (cd "$out" && "${home[$side]}/build/bin/$prog" "$@" >screen.txt 2>&1 </dev/null) || code=$?
    echo "$code" >"$out/exit"
}

for side in a b; do
    echo "running side $side"
    for k in 1 2; do run $side "$data/basin$k" "basin$k" tavilent basin -sim; done
    if [ "$dyears" -gt 0 ]; then run $side "$data/basind" basind tavilent basind -sim; fi
    for ex in "$data"/examples/*/; do
        name=$(basename "$ex")
        for rsp in "$ex"*.rsp; do
            [ -e "$rsp" ] || continue
            base=$(basename "$rsp" .rsp)
            run $side "$ex" "$name/$base-check" tavilent "$base" -check
            run $side "$ex" "$name/$base-sim" tavilent "$base" -sim
            # The reports read the results of the simulation just made.
            for rep in -xst -xwb -xnm -xbn -xrx; do
                run $side "$scratch/$side/out/$name/$base-sim" "$name/$base-report$rep" tavilent "$base" -report "$rep"
            done
        done
        for rcu in "$ex"*.rcu; do
            [ -e "$rcu" ] || continue
            base=$(basename "$rcu" .rcu)
            run $side "$ex" "$name/$base-cu" drumlex "$base"
        done
    done
done

# The lines of a run's date, clock time and elapsed time are left out of a
# text comparison; any other difference counts.
strip() {
    grep -a -v -E '[0-9 ]?[0-9]:[0-9 ]?[0-9]:[0-9 ]?[0-9]|[0-9]+/[0-9]+/[0-9]+ +[0-9]+:[0-9]+| seconds(/year)?$| minutes(/year)?$' "$1" || true
}

status=0
count=0
while IFS= read -r -d '' fa; do
    rel=${fa#"$scratch/a/out/"}
    fb="$scratch/b/out/$rel"
    count=$((count + 1))
    if [ ! -e "$fb" ]; then
        echo "only in $1: $rel"
        status=1
    elif ! cmp -s "$fa" "$fb"; then
        if ! cmp -s <(strip "$fa") <(strip "$fb"); then
            echo "differs: $rel"
            status=1
        fi
    fi
done < <(find "$scratch/a/out" -type f -print0 | sort -z)
while IFS= read -r -d '' fb; do
    rel=${fb#"$scratch/b/out/"}
    [ -e "$scratch/a/out/$rel" ] || {
        echo "only in $2: $rel"
        status=1
    }
done < <(find "$scratch/b/out" -type f -print0 | sort -z)

if [ $status = 0 ]; then
    echo "all $count files the same (but dates and times) in $1 and $2"
else
    keep=1
    echo "scratch kept: $scratch"
    trap - EXIT
fi
exit $status
