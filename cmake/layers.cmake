# The folders of src/ as libraries, each linking only the folders it may use.
#
#   litscan_layer(FOLDER [NO_IO] SOURCES file.cpp ... USES folder ...)
#
# makes the static library litscan_<FOLDER with _ for /> from FOLDER's sources and
# links it with the libraries of the folders it USES. A folder may include its own
# headers, those of the folders it USES, and what those may include in turn; a
# NO_IO folder includes no system header that does I/O. The table of every folder
# is written to layers.txt in the build folder, where the include check of
# tests/layering reads the same rule the build states.

# The library of a folder: common gives litscan_common, review/lex litscan_review_lex.
function(litscan_layer_target folder out)
  string(REPLACE "/" "_" name "litscan_${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# Adds FOLDER's line to the table: the folders it USES, and "no-io" for NO_IO.
function(litscan_layer_rule folder)
  cmake_parse_arguments(PARSE_ARGV 1 rule "NO_IO" "" "USES")
  if(rule_NO_IO)
    list(APPEND rule_USES no-io)
  endif()
  list(JOIN rule_USES " " uses)
  set_property(GLOBAL APPEND PROPERTY LITSCAN_LAYER_TABLE "${folder}: ${uses}")
endfunction()

function(litscan_layer folder)
  cmake_parse_arguments(PARSE_ARGV 1 layer "NO_IO" "" "SOURCES;USES")
  litscan_layer_target(${folder} target)
  list(TRANSFORM layer_SOURCES PREPEND ${folder}/)
  add_library(${target} STATIC ${layer_SOURCES})
  foreach(used IN LISTS layer_USES)
    litscan_layer_target(${used} used_target)
    target_link_libraries(${target} PUBLIC ${used_target})
  endforeach()
  if(layer_NO_IO)
    litscan_layer_rule(${folder} NO_IO USES ${layer_USES})
  else()
    litscan_layer_rule(${folder} USES ${layer_USES})
  endif()
endfunction()

# Writes the table of litscan_layer and litscan_layer_rule calls: one line per folder, "FOLDER: USES...".
function(litscan_write_layer_table file)
  get_property(table GLOBAL PROPERTY LITSCAN_LAYER_TABLE)
  list(JOIN table "\n" text)
  file(WRITE ${file} "${text}\n")
endfunction()
