# Plays one scenario script in a fresh working folder: cmake -DDRIVE=...
# -DSCRIPT=... -DWORK=... [-DMODEL_DRIVE=...] -P RunScenario.cmake.
#
# With MODEL_DRIVE (the run through the Qt front end), the script is also
# played by the model driver in a folder of its own, both write the event
# procedures they run (-P) into their folders, and the two lists must be the
# same: the test fails at the first script line where they part, naming it
# and showing what each ran for it. It also fails when the model driver's run
# fails, or when a list is missing, or empty for a script that plays a line
# (the program's start alone runs procedures, so a list is never rightly
# empty; a script of comments and blank lines may leave it so). Both folders
# are removed first, lists included: no list of an earlier run is read.

# The script's line `n` (from 1), as it stands.
function(script_line path n out)
  file(READ ${path} text)
  set(i 1)
  while(i LESS n)
    string(FIND "${text}" "\n" nl)
    if(nl EQUAL -1)
      set(text "")
      break()
    endif()
    math(EXPR nl "${nl} + 1")
    string(SUBSTRING "${text}" ${nl} -1 text)
    math(EXPR i "${i} + 1")
  endwhile()
  string(FIND "${text}" "\n" nl)
  if(NOT nl EQUAL -1)
    string(SUBSTRING "${text}" 0 ${nl} text)
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The script line a procedure list's entry at `at` is tagged with ("" at the
# end of the list).
function(tag_at text at out)
  string(SUBSTRING "${text}" ${at} -1 rest)
  if(rest MATCHES "^([0-9]+)\t")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Every procedure of the list tagged with script line `n`, one an indented line.
function(procedures_of text n out)
  string(REGEX MATCHALL "(^|\n)${n}\t[^\n]*" found "${text}")
  set(shown "")
  foreach(p IN LISTS found)
    string(REGEX REPLACE "^\n?[0-9]+\t" "" p "${p}")
    string(APPEND shown "    ${p}\n")
  endforeach()
  if(shown STREQUAL "")
    set(shown "    (none)\n")
  endif()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# Sets `difference` when the two procedure lists differ: the first script
# line where they do, and what each ran for it.
function(compare_procedures model qt)
  set(difference "" PARENT_SCOPE)
  file(READ ${model} a)
  file(READ ${qt} b)
  if(a STREQUAL b)
    return()
  endif()
  # The longest common beginning, by halves.
  string(LENGTH "${a}" la)
  string(LENGTH "${b}" lb)
  set(lo 0)
  set(hi ${la})
  if(lb LESS la)
    set(hi ${lb})
  endif()
  while(lo LESS hi)
    math(EXPR mid "(${lo} + ${hi} + 1) / 2")
    string(SUBSTRING "${a}" 0 ${mid} pa)
    string(SUBSTRING "${b}" 0 ${mid} pb)
    if(pa STREQUAL pb)
      set(lo ${mid})
    else()
      math(EXPR hi "${mid} - 1")
    endif()
  endwhile()
  # The entry where they part begins after the last line break before it.
  string(SUBSTRING "${a}" 0 ${lo} same)
  string(FIND "${same}" "\n" nl REVERSE)
  math(EXPR start "${nl} + 1")
  tag_at("${a}" ${start} ta)
  tag_at("${b}" ${start} tb)
  if(ta STREQUAL "" OR (NOT tb STREQUAL "" AND tb LESS ta))
    set(ta ${tb})
  endif()
  if(ta EQUAL 0)
    set(line "(the program's start)")
  else()
    script_line(${SCRIPT} ${ta} line)
  endif()
  procedures_of("${a}" ${ta} ran_model)
  procedures_of("${b}" ${ta} ran_qt)
  string(CONCAT text "the procedures differ from the model driver's at line ${ta}: ${line}\n"
    "  the model driver ran:\n${ran_model}  the Qt player ran:\n${ran_qt}"
    "(all of them: ${model} and ${qt})\n")
  set(difference "${text}" PARENT_SCOPE)
endfunction()

# Sets `fault` when a driver's list of procedures is missing, or empty while
# the script has a line to play (one that is neither blank nor a comment).
function(check_procedures list who)
  set(fault "" PARENT_SCOPE)
  if(NOT EXISTS ${list})
    set(fault "${who} wrote no list of procedures (${list} is missing)\n" PARENT_SCOPE)
    return()
  endif()
  file(SIZE ${list} size)
  if(size EQUAL 0)
    file(STRINGS ${SCRIPT} played REGEX "^[ \t]*[^ \t\r#]")
    if(played)
      set(fault "${who} ran no procedures (${list} is empty)\n" PARENT_SCOPE)
    endif()
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(difference "")
if(MODEL_DRIVE)
  set(model_work ${WORK}.model)
  file(REMOVE_RECURSE ${model_work})
  file(MAKE_DIRECTORY ${model_work})
  # Inside the folders just made: nothing of an earlier run is there.
  set(model_list ${model_work}/procedures.txt)
  set(qt_list ${WORK}/procedures.txt)
  execute_process(COMMAND ${MODEL_DRIVE} -C ${model_work} -P ${model_list} ${SCRIPT}
    RESULT_VARIABLE model_rc OUTPUT_VARIABLE model_out ERROR_VARIABLE model_err)
  file(WRITE ${model_work}/transcript.txt "${model_out}")
  if(NOT model_rc EQUAL 0)
    message(FATAL_ERROR "the model driver's run failed (exit ${model_rc}):\n${model_out}\n${model_err}")
  endif()
  execute_process(COMMAND ${DRIVE} -C ${WORK} -P ${qt_list} ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${WORK}/transcript.txt "${out}")
  check_procedures(${model_list} "the model driver")
  set(difference "${fault}")
  check_procedures(${qt_list} "the Qt player")
  string(APPEND difference "${fault}")
  if(difference STREQUAL "")
    compare_procedures(${model_list} ${qt_list})
  endif()
else()
  execute_process(COMMAND ${DRIVE} -C ${WORK} ${SCRIPT}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  file(WRITE ${WORK}/transcript.txt "${out}")
endif()
if(difference)
  message(FATAL_ERROR "${difference}scenario played (exit ${rc}):\n${out}\n${err}")
endif()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed (exit ${rc}):\n${out}\n${err}")
endif()
