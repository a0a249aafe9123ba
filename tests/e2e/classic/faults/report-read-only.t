The report's name is an existing read-only file: fatal error 021, exit status 32,
and the file is left as it was. Root passes every permission check, so the run is
made as the user nobody, in a folder that user may write to, on a file that user
owns: the file's mode is the only thing that refuses.

  $ . "$SOURCE_ROOT/tests/e2e/support/helpers.sh"
  $ needs_root
  $ as_nobody_setup
  $ mkdir "$SHARED/work" && chmod 777 "$SHARED/work" && cd "$SHARED/work"
  $ program RO1.CBL 2
  $ printf 'kept\r\n' >RO.QRX && chown nobody RO.QRX && chmod 444 RO.QRX

  $ $NOBODY "$NOBODY_LITSCAN" 'RO*.CBL' >out 2>err; echo "exit $?"
  exit 32
  $ cat err
  \r (esc)
  Run time error number: 021 \r (esc)
  $ cat RO.QRX
  kept\r (esc)

With the file writable for its owner the same run succeeds and replaces it.

  $ chmod 644 RO.QRX
  $ $NOBODY "$NOBODY_LITSCAN" 'RO*.CBL' >out 2>err; echo "exit $?"
  exit 0
  $ check_report RO.QRX
  whole: 7 records

  $ cd / && rm -rf "$SHARED"
