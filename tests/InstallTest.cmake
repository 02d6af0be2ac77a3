# Installs the build into an empty prefix and runs the installed program from there.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE installed
                OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${installed})")
endif()
execute_process(COMMAND ${PREFIX}/bin/outpost --version RESULT_VARIABLE ran OUTPUT_VARIABLE said)
file(REMOVE_RECURSE ${PREFIX})
if(NOT ran EQUAL 0 OR NOT said MATCHES "^outpost [0-9]+\\.[0-9]+\\.[0-9]+ \\(")
  message(FATAL_ERROR "the installed program answered --version with status ${ran}: ${said}")
endif()
