# The layers of src/: each folder includes, and links, only itself and the
# folders before it in this order.  drumlex's cumodel stands on io alone,
# in folders of its own with an order of their own: cumodel/<folder> uses
# io, itself and the cumodel folders before it, and its library is
# tavi_cumodel_<folder>.
# The tests of tests/<folder>/ keep to the order of their folder too, and
# every one may use the test helpers of tests/testkit, which stand on io
# alone; tests/layers (this check) and tests/data (fixtures) are no tests.
#
#   cmake -DTAVI_SRC=<src dir> [-DTAVI_TESTS=<tests dir>] [-DTAVI_EXPECT=<file>]
#         -P layers.cmake
#
# Without TAVI_EXPECT it fails on any fault and lists them.  With it, the
# faults found must be exactly the lines of that file (the check's own test,
# on a small tree with known faults).  Faults in the tests are named
# tests/<path>.
cmake_minimum_required(VERSION 3.25)

set(order io common frame oprinput input river rights oprules results reports simulate baseflow app)
set(cumodel_order data frame readers methods budget summaries program)

# The folder of a path: its first folder, and below cumodel its first two
# ("cumodel/methods"); empty for a file outside the folders.
function(folder_of path out)
  string(REGEX MATCH "^[^/]+/" first "${path}")
  if(first STREQUAL "cumodel/")
    string(REGEX MATCH "^cumodel/[^/]+/" first "${path}")
  endif()
  string(REGEX REPLACE "/$" "" first "${first}")
  set(${out} "${first}" PARENT_SCOPE)
endfunction()

# The entries of the list after `out` up to and including `name`; empty
# when `name` is not among them.
function(upto name out)
  list(FIND ARGN ${name} i)
  set(below "")
  if(i GREATER_EQUAL 0)
    math(EXPR n "${i} + 1")
    list(SUBLIST ARGN 0 ${n} below)
  endif()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The folders a folder may use, itself included; empty for a folder that is
# not in the order.
function(usable folder out)
  if(folder MATCHES "^cumodel/([^/]+)$")
    upto(${CMAKE_MATCH_1} below ${cumodel_order})
    if(below)
      list(TRANSFORM below PREPEND "cumodel/")
      set(below io ${below})
    endif()
  else()
    upto(${folder} below ${order})
  endif()
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The folders a test folder may use, itself included.
function(usable_in_tests folder out)
  if(folder STREQUAL "testkit")
    set(${out} io testkit PARENT_SCOPE)
    return()
  endif()
  usable(${folder} allowed)
  if(allowed)
    list(APPEND allowed testkit)
  endif()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

set(faults "")
set(checked 0)

# The includes of every source file below root, each named prefix + its
# path there.  A quoted include is looked for beside the file first, then
# from the include roots, as the compiler does; the folder of what it finds
# (folder_of) is the folder it uses.  rule names the function that gives the
# folders a folder may use; the folders of skip are not looked at.
function(check_includes root prefix rule skip)
  set(found ${faults})
  set(n ${checked})
  file(GLOB_RECURSE sources RELATIVE ${root} ${root}/*.h ${root}/*.cpp)
  list(SORT sources)
  foreach(f IN LISTS sources)
    string(REGEX MATCH "^[^/]+" top "${f}")
    if(NOT top STREQUAL f AND top IN_LIST skip)
      continue()
    endif()
    math(EXPR n "${n} + 1")
    folder_of("${f}" own)
    if(NOT own)
      list(APPEND found "${prefix}${f}: lies outside the folders")
      continue()
    endif()
    cmake_language(CALL ${rule} ${own} allowed)
    if(NOT allowed)
      list(APPEND found "${prefix}${f}: folder ${own} is not in the order of layers")
      continue()
    endif()
    get_filename_component(dir "${f}" DIRECTORY)
    file(STRINGS ${root}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
      if(EXISTS ${root}/${dir}/${inc})
        cmake_path(SET path NORMALIZE "${dir}/${inc}")
      else()
        cmake_path(SET path NORMALIZE "${inc}")
      endif()
      folder_of("${path}" used)
      if(NOT used OR used STREQUAL "..")
        list(APPEND found "${prefix}${f}: includes \"${inc}\", outside the folders")
        continue()
      endif()
      list(FIND allowed ${used} ok)
      cmake_language(CALL ${rule} ${used} known)
      if(ok LESS 0 AND (known OR EXISTS ${root}/${used} OR EXISTS ${TAVI_SRC}/${used}))
        list(APPEND found "${prefix}${f}: includes \"${inc}\", but ${used} is not below ${own}")
      endif()
    endforeach()
  endforeach()
  set(faults ${found} PARENT_SCOPE)
  set(checked ${n} PARENT_SCOPE)
endfunction()

check_includes(${TAVI_SRC} "" usable "")

# The libraries each folder links: tavi_<folder> names in its CMakeLists.txt,
# apart from its own; tavi_cumodel_<folder> is the library of
# cumodel/<folder>, and cumodel/CMakeLists.txt itself links nothing.
file(GLOB lists RELATIVE ${TAVI_SRC} ${TAVI_SRC}/*/CMakeLists.txt ${TAVI_SRC}/cumodel/*/CMakeLists.txt)
list(SORT lists)
foreach(f IN LISTS lists)
  get_filename_component(own "${f}" DIRECTORY)
  usable(${own} allowed)
  file(READ ${TAVI_SRC}/${f} text)
  string(REGEX REPLACE "#[^\n]*" "" text "${text}")
  # tavi_layer(<folder> USES a b ...) names the folders bare.
  string(REGEX MATCHALL "tavi_layer\\([^)]*\\)" calls "${text}")
  set(used "")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "[() \t\n]+" ";" words "${call}")
    set(take OFF)
    foreach(w IN LISTS words)
      if(w STREQUAL "USES")
        set(take ON)
      elseif(w MATCHES "^[A-Z]+$")
        set(take OFF)
      elseif(take)
        list(APPEND used ${w})
      endif()
    endforeach()
  endforeach()
  string(REGEX MATCHALL "tavi_[a-z_]+" names "${text}")
  list(TRANSFORM names REPLACE "^tavi_" "")
  list(REMOVE_ITEM names layer)
  list(APPEND used ${names})
  list(REMOVE_DUPLICATES used)
  foreach(u IN LISTS used)
    string(REGEX REPLACE "^cumodel_" "cumodel/" folder "${u}")
    list(FIND allowed ${folder} ok)
    if(ok LESS 0)
      list(APPEND faults "${f}: links tavi_${u}, but ${folder} is not below ${own}")
    endif()
  endforeach()
endforeach()

if(DEFINED TAVI_TESTS)
  check_includes(${TAVI_TESTS} "tests/" usable_in_tests "layers;data")
endif()

if(DEFINED TAVI_EXPECT)
  file(STRINGS ${TAVI_EXPECT} expected)
  if(NOT faults STREQUAL expected)
    list(JOIN faults "\n  " found)
    list(JOIN expected "\n  " wanted)
    message(FATAL_ERROR "The layer check found:\n  ${found}\nwhere it should find:\n  ${wanted}")
  endif()
  list(LENGTH faults n)
  message(STATUS "The layer check finds the ${n} known faults")
elseif(faults)
  list(JOIN faults "\n  " found)
  list(JOIN order " < " layers)
  list(JOIN cumodel_order " < " culayers)
  message(FATAL_ERROR "Includes or links that point up the layers (${layers}; cumodel on io: ${culayers}; "
    "the tests' testkit on io, under every test folder):\n  ${found}")
else()
  message(STATUS "${checked} source and test files include only the folders below them")
endif()
