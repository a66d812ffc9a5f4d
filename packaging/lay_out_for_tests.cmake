# Lays out this build afresh for the tests that look at it: its install under /usr in a
# scratch root, or the Debian package CPack makes of it.
#   cmake -DBUILD_DIR=... -DOUTPUT=... -DWHAT=install|package -P lay_out_for_tests.cmake
file(REMOVE_RECURSE ${OUTPUT})
if(WHAT STREQUAL "install")
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${OUTPUT} ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
elseif(WHAT STREQUAL "package")
  execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
else()
  message(FATAL_ERROR "WHAT is install or package, not '${WHAT}'")
endif()
