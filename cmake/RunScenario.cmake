# Plays one scenario script in a fresh working folder.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DRIVE} -C ${WORK} ${SCRIPT}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK}/transcript.txt "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed (exit ${rc}):\n${out}\n${err}")
endif()
