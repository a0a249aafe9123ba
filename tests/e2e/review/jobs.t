The output is the same bytes for every number of jobs. The tree: 400 files in 20
directories, of very different sizes (from an empty file to 200 literal lines),
some without a procedure part, and a named path that does not exist in the middle.

  $ awk 'BEGIN {
  >   for (f = 0; f < 400; f++) {
  >     dir = sprintf("tree/d%02d", f % 20); system("mkdir -p " dir)
  >     name = sprintf("%s/P%03d.cbl", dir, f)
  >     printf "" > name
  >     if (f % 7 != 0) print "       PROCEDURE DIVISION." > name
  >     n = (f * 7919) % 201; if (f % 50 == 0) n = 0
  >     for (i = 1; i <= n; i++)
  >       printf "           MOVE %d TO W(%d). DISPLAY \"F%d L%d\".\n", i, f, f, i > name
  >     close(name)
  >   }
  > }'
  $ ls tree/*/* | wc -l | tr -d ' '
  400

  $ for format in text json; do
  >   "$LITSCAN" -R -j1 --format=$format tree/d0* nothere tree/d1* > $format.1 2> err.1
  >   echo "$format -j1: exit $?"
  >   for jobs in 2 7 64 100000; do
  >     "$LITSCAN" -R -j$jobs --format=$format tree/d0* nothere tree/d1* > $format.$jobs 2> err.$jobs
  >     echo "$format -j$jobs: exit $?"
  >     cmp $format.1 $format.$jobs && cmp err.1 err.$jobs
  >   done
  >   "$LITSCAN" -R --format=$format tree/d0* nothere tree/d1* 2>/dev/null | cmp - $format.1
  > done
  text -j1: exit 2
  text -j2: exit 2
  text -j7: exit 2
  text -j64: exit 2
  text -j100000: exit 2
  json -j1: exit 2
  json -j2: exit 2
  json -j7: exit 2
  json -j64: exit 2
  json -j100000: exit 2
  $ cat err.1
  litscan: nothere: No such file or directory
  $ tail -1 json.1
  {"type":"summary","files":400,"findings":\d+,"lines":\d+,"baseline":0,"suppressed":0,"without_procedure_division":58,"errors":1,"config":null,"diff":null} (re)

The files come in path order, each file's findings by line.

  $ cut -d: -f1 text.1 | uniq | head -3
  tree/d00/P020.cbl
  tree/d00/P040.cbl
  tree/d00/P060.cbl
  $ cut -d: -f1 text.1 | uniq | sort -c && cut -d: -f1 text.1 | uniq | sort | uniq -d
  $ wc -l < text.1 | tr -d ' '
  \d+ (re)
