#!/usr/bin/env bash
# Every ELF file under FOLDER (a build tree, an installation) has run paths without an empty
# element. The loader reads an empty element (a leading, trailing or doubled colon) as the current
# folder, from which a program would then load a stranger's libhwlink.so. Names every file that has
# one; fails too when no run path is found at all, as in a folder that holds no program.
#
#   runpaths.sh FOLDER
set -euo pipefail
folder=$1

# run_paths FILE: the file's RUNPATH and RPATH values, one a line, as readelf shows them.
run_paths() {
    readelf -d "$1" 2>/dev/null | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'
}

checked=0
faults=()
while IFS= read -r -d '' file; do
    magic=
    LC_ALL=C read -r -n 4 magic <"$file" || true
    [ "$magic" = $'\x7fELF' ] || continue
    while IFS= read -r value; do
        checked=$((checked + 1))
        [[ ! "$value" =~ (^|:)(:|$) ]] || faults+=("$file: [$value]")
    done < <(run_paths "$file")
done < <(find "$folder" -type f -print0)

[ "$checked" -gt 0 ] || { echo "no ELF file under $folder has a run path"; exit 1; }
[ "${#faults[@]}" = 0 ] || {
    echo "run paths with an empty element, which the loader reads as the current folder:"
    printf '  %s\n' "${faults[@]}"
    exit 1
}
echo "the $checked run paths under $folder have no empty element"
