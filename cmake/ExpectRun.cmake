# cmake -DCOMMAND="prog;args..." -DEXIT_CODE=<n> [-DERROR_MATCHES=<regex>] [-DOUTPUT_LACKS=<regex>] -P ExpectRun.cmake
# Runs a program for a test and checks its exit code exactly (a crash is never a pass), what it
# wrote to stderr, and what its stdout must not hold.
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code ${code}, expected ${EXIT_CODE}\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(DEFINED ERROR_MATCHES AND NOT err MATCHES "${ERROR_MATCHES}")
  message(FATAL_ERROR "stderr does not match '${ERROR_MATCHES}':\n${err}")
endif()
if(DEFINED OUTPUT_LACKS AND out MATCHES "${OUTPUT_LACKS}")
  message(FATAL_ERROR "stdout matches '${OUTPUT_LACKS}':\n${out}")
endif()
