#!/bin/sh
# keep_user_files.sh <old program folder> <new program folder>
# Older versions ran the program inside the build folder, so the pictures and
# videos attached to questions and the learned words lay there. Copies them
# beside the installed program, where no file of the same name is yet; the
# old folder is left as it was. run.sh runs it once, before the first install.
set -eu
old="$1"
new="$2"
[ -d "$old" ] || exit 0
for folder in Pictures Video; do
    [ -d "$old/$folder" ] || continue
    mkdir -p "$new/$folder"
    for file in "$old/$folder"/* "$old/$folder"/.[!.]*; do
        [ -f "$file" ] || continue
        target="$new/$folder/$(basename "$file")"
        [ -e "$target" ] || cp -p "$file" "$target"
    done
done
words="base dictionary/MagicSpeller user dict"
if [ -f "$old/$words" ] && [ ! -e "$new/$words" ]; then
    mkdir -p "$new/base dictionary"
    cp -p "$old/$words" "$new/$words"
fi
