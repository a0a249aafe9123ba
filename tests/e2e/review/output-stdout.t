-o - is standard output, not a file named "-". So is a FILE that is standard
output's own file, such as /proc/self/fd/1 or a symbolic link to it: the output
goes to standard output, the link stays a link, and colour and control pictures
follow standard output as without -o.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && program tree/A.cbl 2
  $ "$LITSCAN" -R tree > expected; echo "exit $?"
  exit 1
  $ ln -s /proc/self/fd/1 out-link
  $ for file in - /proc/self/fd/1 out-link; do
  >   "$LITSCAN" -R tree -o $file > got; echo "$file: exit $?"; cmp got expected
  > done
  -: exit 1
  /proc/self/fd/1: exit 1
  out-link: exit 1
  $ ls -A; readlink out-link
  expected
  got
  out-link
  tree
  /proc/self/fd/1

Through a pipe too, and after the other options.

  $ "$LITSCAN" -R -f json tree -o out-link | grep -c '"type":"finding"'
  2

On a terminal the default colours the output and shows control characters as
pictures, with -o - and with the link as without -o.

  $ printf '       PROCEDURE DIVISION.\n           DISPLAY "A\033B".\n' > tree/CTL.cbl
  $ for o in "" "-o -" "-o out-link"; do
  >   script -qec "\"$LITSCAN\" -R tree/CTL.cbl $o" /dev/null < /dev/null | cat -v
  > done
  ^[[35mtree/CTL.cbl^[[0m:^[[32m2^[[0m:^[[32m20^[[0m: string ^[[1;31m"AM-bM-^PM-^[B"^[[0m^M
  ^[[35mtree/CTL.cbl^[[0m:^[[32m2^[[0m:^[[32m20^[[0m: string ^[[1;31m"AM-bM-^PM-^[B"^[[0m^M
  ^[[35mtree/CTL.cbl^[[0m:^[[32m2^[[0m:^[[32m20^[[0m: string ^[[1;31m"AM-bM-^PM-^[B"^[[0m^M
