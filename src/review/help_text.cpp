/*
 * Keeps the program's two fixed texts as string literals and hands out views of them. Nothing is
 * built or allocated at run time, so neither function can fail, and the views stay valid for the
 * whole run. The help text is written out by hand and takes nothing from the code that reads the
 * options: a new option, a changed default or another exit status has to be entered here as well.
 * Only the version is filled in from elsewhere, by the preprocessor.
 */
#include "review/help_text.h"

#include "common/version.h"

namespace litscan::review {

// One raw string literal, so line breaks, quotes and backslashes are shown just as they stand, and
// indenting the lines to suit the function would indent the output. The literal ends at the first
// ")" with a double quote right after it. The text has the two the other way round, in ("*>
// litscan: ignore"), which is harmless; a text that needs them in the ending order needs a
// delimiter too, as in R"x(...)x".
std::string_view help_text() {
  // The text starts right behind the opening parenthesis, so that no empty line comes first, and
  // the closing one stands on a line of its own, so that the output ends with a line end. Option
  // descriptions begin in column 26 and their further lines two columns later.
  // "--files0-from=FILE" ends in column 24 and just fits; "--whole-file[=GLOB]" ends in column 25,
  // which leaves no blank, so its description starts on the next line.
  return R"(Usage: litscan GROUP
       litscan '(OPTIONS)' GROUP
       litscan /?
  or:  litscan -R [OPTION]... [PATH]...

The classic run scans the COBOL files of one file group, a path whose last part
may hold the wildcards * and ?, into one report named after the group:
'SRC/AA*.CBL' gives SRC/AA.QRX. Run options may come first in parentheses, such
as '(+Q)'. "/?", or no argument at all, shows its usage screen.

Any argument that begins with "-" (-R will do) makes a review run, and so does
a first argument that names a directory; a first argument "/?" or "(" makes a
classic run whatever follows. A review run walks each PATH, a directory
recursively or a file ("." when none is given), and reports every hard-coded
literal of the procedure part with its line and column.

Review options:
  -R, --recursive        review the given paths (a review run always does)
  -f, --format=FMT       text (the default), json, csv, sarif, github,
                           gitlab or checkstyle
  -o, --output=FILE      write the output to FILE, which is replaced only once
                           the output is complete; - is standard output
      --include=GLOB     take the files that match GLOB; may be repeated, the
                           first replacing the default set *.cbl, *.cob,
                           *.cobol and *.cpy
      --exclude=GLOB     leave out the files and directories that match GLOB,
                           named ones too; may be repeated
      --hidden           also take names that begin with "."
  -L, --follow           follow the symbolic links met in a walk, which are
                           otherwise passed over (never on an untrusted tree)
      --allow-empty      warn, instead of failing, when no file is scanned
      --root=DIR         the project's root, instead of the nearest directory
                           from here up that holds .litscan.toml or .git
      --source-format=F  fixed (the default) or free
      --whole-file[=GLOB]
                         read every line as procedure text (procedure
                           copybooks); with GLOB, only in the files that match
                           it; may be repeated
      --decimal-point=P  period (the default), or comma to read every file as if
                           it declared DECIMAL-POINT IS COMMA
      --skip=LIST        leave out literals in these contexts: subscript, exec
      --ignore=LIST      leave out these literal values, comma-separated
      --baseline=FILE    leave out the findings of FILE, an earlier json or
                           sarif output of litscan
      --no-baseline      read no baseline, not even the config file's
      --config=FILE      read the options of FILE instead of .litscan.toml at
                           the project's root
      --no-config        read no config file
      --diff=REV         report only the findings on lines added since the
                           merge base of REV and HEAD, as git sees them
      --diff-file=FILE   report only the findings on lines that the unified
                           diff FILE adds; - is standard input
      --files-from=FILE  take the paths from FILE, one a line; - is standard
                           input
      --files0-from=FILE take the paths from FILE, separated by NUL bytes
      --exit-zero        exit with 0 even when literals are reported
  -j, --jobs=N           scan up to N files at once (by default, one per processor)
      --stats            end with a summary line on standard error
      --color=WHEN       auto (the default), always or never
      --encoding=NAME    decode the sources from NAME with iconv; by default a
                           line is UTF-8 when it is valid UTF-8, else ISO-8859-1
  -h, --help             show this help and exit
  -V, --version          show the version and exit

A GLOB without "/", or with one only at its end, matches the base name; any
other matches the path from the project's root, "*" stopping at "/" and "**/"
standing for any folders. A GLOB that ends in "/" matches directories only.
Fingerprints and sarif use the paths from the root, so "src", "./src" and a run
from inside src give the same ones.

A comment "litscan: ignore REASON" suppresses the literals of the next line
with code, or of its own line when it follows code ("*> litscan: ignore");
"litscan: ignore-next-line" always takes the next one. Suppressed literals are
counted by json and --stats, and written only by sarif.

Examples:
  litscan src                                  review a tree
  litscan src -f json --exit-zero -o literals.json
                                               make a baseline
  litscan src --baseline=literals.json         report only what is not in it
  litscan src --diff=origin/main               report only on the lines added
                                                 since origin/main

Exit status of a review run: 0 when no literal is reported, 1 when one is, 2
after a usage error, a path that cannot be read, no file to scan (unless
--allow-empty) or an output that cannot be written, 64 after a break.
)";
}

std::string_view version_text() {
  // Adjacent literals are joined at compile time, so LITSCAN_VERSION must be a macro that expands
  // to a string literal: "1.2" would give "litscan 1.2" and the line end. A number or a variable
  // there would not compile.
  return "litscan " LITSCAN_VERSION "\n";
}

}  // namespace litscan::review
