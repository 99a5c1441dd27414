#!/bin/sh
# Makes the links fixture of the files tests, which a Windows program cannot
# make under Wine (its symbolic links are not made): in DIR, made afresh,
#   A Folder With A Long Name/The File Of The Test.text      "the file"
#   A Folder With A Long Name/Another File Of The Test.text  "another file"
#   Second Folder Of The Test/The File Of The Test.text      "the second folder's file"
#   folder link          -> A Folder With A Long Name
#   file link.text       -> A Folder With A Long Name/The File Of The Test.text
#   hard link.text          the same file as The File Of The Test.text
#   dangling link.text   -> A Folder With A Long Name/Not Written Yet.text (no file)
#   dangling clash.text  -> A Folder With A Long Name/Not Clashed Yet.text (no file)
#   output link.csv      -> output target.csv
#   output target.csv       "before"
#   dangling output.csv  -> no output yet.csv (no file)
# The outputs' tests write through the last three; the others stay as made.
# A dangling link, or any name of no file, is seen by creating the file for
# a moment, which another process sees as a file: each test that looks at one
# has one of its own, and no test looks at the names the links lead to.
#   usage: makelinks.sh DIR
set -eu
[ $# -eq 1 ] || { echo "usage: makelinks.sh DIR" >&2; exit 2; }
rm -rf "$1"
mkdir -p "$1/A Folder With A Long Name" "$1/Second Folder Of The Test"
cd "$1"
printf 'the file' >"A Folder With A Long Name/The File Of The Test.text"
printf 'another file' >"A Folder With A Long Name/Another File Of The Test.text"
printf "the second folder's file" >"Second Folder Of The Test/The File Of The Test.text"
ln -s "A Folder With A Long Name" "folder link"
ln -s "A Folder With A Long Name/The File Of The Test.text" "file link.text"
ln "A Folder With A Long Name/The File Of The Test.text" "hard link.text"
ln -s "A Folder With A Long Name/Not Written Yet.text" "dangling link.text"
ln -s "A Folder With A Long Name/Not Clashed Yet.text" "dangling clash.text"
printf 'before' >"output target.csv"
ln -s "output target.csv" "output link.csv"
ln -s "no output yet.csv" "dangling output.csv"
