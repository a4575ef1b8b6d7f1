# Installs the build into a scratch prefix and runs the installed tavilent
# from a folder of its own, where no text lies: it must find the texts it
# shows in the install.
#
#   cmake -DTAVI_BUILD=<build dir> -DTAVI_SCRATCH=<dir> -DTAVI_DATA=<data dir>
#         -P install.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${TAVI_SCRATCH})
set(prefix ${TAVI_SCRATCH}/prefix)
set(work ${TAVI_SCRATCH}/elsewhere)
file(MAKE_DIRECTORY ${work})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${TAVI_BUILD} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed (${rc}):\n${out}${err}")
endif()
foreach(f bin/tavilent bin/drumlex share/tavilent/Gnu_Warr.txt share/tavilent/Gnu_Cond.txt
          share/tavilent/Gnu_Cont.txt)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "the install has no ${f}")
  endif()
endforeach()

# Each option shows every line of its text, then ends the run.
foreach(shown "-w;Gnu_Warr.txt" "-c;Gnu_Cond.txt" "-cx;Gnu_Cont.txt")
  list(GET shown 0 option)
  list(GET shown 1 text)
  execute_process(COMMAND ${prefix}/bin/tavilent basin ${option} WORKING_DIRECTORY ${work}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "tavilent basin ${option} ended with ${rc}:\n${out}${err}")
  endif()
  file(STRINGS ${TAVI_DATA}/${text} lines)
  foreach(line IN LISTS lines)
    string(FIND "${out}" "${line}" at)
    if(at LESS 0)
      message(FATAL_ERROR "tavilent basin ${option} did not show \"${line}\" of ${text}:\n${out}")
    endif()
  endforeach()
  if(NOT out MATCHES "Stop 0\n$")
    message(FATAL_ERROR "tavilent basin ${option} did not end with Stop 0:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${TAVI_SCRATCH})
