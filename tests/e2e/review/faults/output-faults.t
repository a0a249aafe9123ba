-o FILE under faults: a break in the middle of a large tree, a file-size limit, a
full file system and a directory that may not be written to. Each ends with its
status and message, FILE is as it was, and no temporary file is left behind.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ mkdir tree && for n in $(seq 10 29); do program tree/G$n.cbl 3000; done
  $ echo old > out.txt

A break in the middle of the tree. The run is made to stand still there: after the
first half of the tree comes a missing path, whose message the test waits for
(what came before it is in the temporary file by then), and then a fifo that no
one writes to, whose open blocks until the break comes.

  $ mkdir half && mv tree/G1* half/ && mkfifo stuck.cbl && mkfifo messages
  $ "$LITSCAN" -R half nothere stuck.cbl tree -o out.txt 2>messages & pid=$!
  $ { read -r line; echo "$line"
  >   [ -s .out.txt.litscan-$pid.tmp ] && echo "the temporary file holds the first half"
  >   kill -INT "$pid"; cat; } <messages
  litscan: nothere: No such file or directory
  the temporary file holds the first half
  $ wait "$pid"; echo "exit $?"
  exit 64
  $ cat out.txt; ls -A | grep -c '\.litscan-[0-9]*\.tmp$'
  old
  0
  [1]
  $ rm stuck.cbl messages

A file-size limit: the write that passes it fails with "File too large" rather
than killing the run (SIGXFSZ is ignored). The limit is litscan's alone, in a
subshell; its messages go through a pipe.

  $ (ulimit -f 64; "$LITSCAN" -R --format=json tree -o out.txt 2>&1; echo "exit $?") | cat
  litscan: out.txt: File too large
  exit 2
  $ cat out.txt; ls -A | grep -c '\.litscan-[0-9]*\.tmp$'
  old
  0
  [1]

A directory that may not be written to: the temporary file cannot be created, so
the run stops before it scans anything. Root passes every permission check, so
as root the run is made as the user nobody, in a folder that user may read but not
write; otherwise the folder's mode alone refuses.

  $ work=$PWD SHARED=$(mktemp -d /tmp/litscan-output-XXXXXX) && chmod 755 "$SHARED"
  $ cp "$LITSCAN" "$SHARED/litscan" && cp tree/G20.cbl "$SHARED/" && mkdir "$SHARED/ro"
  $ echo old > "$SHARED/ro/out.txt" && chmod 755 "$SHARED/ro" "$SHARED/litscan"
  $ if [ "$(id -u)" = 0 ]; then as="setpriv --reuid=nobody --regid=nogroup --clear-groups";
  > else as=""; chmod 555 "$SHARED/ro"; fi
  $ cd "$SHARED" && $as ./litscan -R G20.cbl nothere -o ro/out.txt; echo "exit $?"
  litscan: ro/out.txt: Permission denied
  exit 2
  $ cat ro/out.txt; ls -A ro
  old
  out.txt
  $ cd "$work" && chmod 755 "$SHARED/ro" && rm -rf "$SHARED"

A file system that really fills (ENOSPC): a 64 KiB tmpfs in a private mount
namespace. Where such a mount is not allowed (it needs root and mount
namespaces) the case is skipped.

  $ mkdir small
  $ unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small' 2>/dev/null ||
  > { echo "skipped: no private tmpfs mount here (needs root and mount namespaces)"; exit 80; }
  $ unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs small && echo old > small/out.txt &&
  >   "$LITSCAN" -R tree -o small/out.txt 2>&1; echo "exit $?"; cat small/out.txt; ls -A small'
  litscan: small/out.txt: No space left on device
  exit 2
  old
  out.txt
