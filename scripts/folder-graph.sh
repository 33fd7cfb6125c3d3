#!/usr/bin/env bash
# Prints the include graph of the game's layer folders (the FOLDER of every vexium_game_layer in
# CMakeLists.txt) and the groups of folders that include each other in a cycle; exits 1 when there
# is one. A file belongs to the deepest layer folder that holds it, and so does a header it includes.
#
#     bash scripts/folder-graph.sh          # the graph, then the cycles (none, when all is well)
set -euo pipefail
cd "$(dirname "$0")/.."

folders=$(sed -n 's/^ *vexium_game_layer([^)]*FOLDER \([^ )]*\).*/\1/p' CMakeLists.txt)
if [ -z "$folders" ]; then
    echo "folder-graph: no vexium_game_layer in CMakeLists.txt" >&2
    exit 2
fi

# One line per include between layer folders: "file include".
includes=$(git ls-files -- $folders | grep -E '\.(h|cpp)$' |
    xargs grep -H '^#include "' | sed -E 's/^([^:]*):#include "([^"]*)".*/\1 \2/')

printf '%s\n' "$includes" | awk -v folders="$folders" '
function unit(path,    i, best) {
    best = ""
    for (i = 1; i <= n; i++) {
        if (index(path, dirs[i] "/") == 1 && length(dirs[i]) > length(best)) {
            best = dirs[i]
        }
    }
    return best
}
# Tarjan: the strongly connected groups of the folder graph.
function visit(v,    w, k, group, size) {
    index_of[v] = lowlink[v] = ++counter
    stack[++top] = v
    on_stack[v] = 1
    for (k = 1; k <= degree[v]; k++) {
        w = next_of[v, k]
        if (!(w in index_of)) {
            visit(w)
            if (lowlink[w] < lowlink[v]) lowlink[v] = lowlink[w]
        } else if (on_stack[w] && index_of[w] < lowlink[v]) {
            lowlink[v] = index_of[w]
        }
    }
    if (lowlink[v] == index_of[v]) {
        group = ""
        size = 0
        do {
            w = stack[top--]
            on_stack[w] = 0
            group = w (size++ ? " " : "") group
        } while (w != v)
        if (size > 1) cycles[++ncycles] = sorted_words(group)
    }
}
function sorted_words(text,    words, count, i, j, w, out) {
    count = split(text, words, " ")
    for (i = 2; i <= count; i++) {
        w = words[i]
        for (j = i - 1; j >= 1 && words[j] > w; j--) words[j + 1] = words[j]
        words[j + 1] = w
    }
    out = words[1]
    for (i = 2; i <= count; i++) out = out " " words[i]
    return out
}
BEGIN { n = split(folders, dirs, /[ \n]+/) }
{
    from = unit($1)
    to = unit($2)
    if (from != "" && to != "" && from != to) edges[from " -> " to]++
}
END {
    count = 0
    for (e in edges) sorted[++count] = e
    for (i = 2; i <= count; i++) {
        e = sorted[i]
        for (j = i - 1; j >= 1 && sorted[j] > e; j--) sorted[j + 1] = sorted[j]
        sorted[j + 1] = e
    }
    print "game folders include (includes):"
    for (i = 1; i <= count; i++) {
        split(sorted[i], ends, " -> ")
        printf "  %s (%d)\n", sorted[i], edges[sorted[i]]
        next_of[ends[1], ++degree[ends[1]]] = ends[2]
    }
    for (i = 1; i <= n; i++) if (!(dirs[i] in index_of)) visit(dirs[i])
    if (ncycles == 0) {
        print "cycles: none"
        exit 0
    }
    print "cycles (folders that include each other):"
    for (i = 1; i <= ncycles; i++) print "  " cycles[i]
    exit 1
}'
