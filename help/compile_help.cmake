# Compiles the help: recodes each UTF-8 source into windows-1251, the code page that CHM
# viewers read a Russian help in (its contents tree carries no charset of its own), then runs
# chmcmd on the copies. A file filled in by the build (FILLED_DIR) is taken in place of its source.
# Run as: cmake -DSOURCE_DIR= -DFILLED_DIR= -DWORK_DIR= -DOUTPUT= -DFILES= -DCHMCMD= -DICONV= -P
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

foreach(name IN LISTS FILES)
  if(EXISTS "${FILLED_DIR}/${name}")
    file(READ "${FILLED_DIR}/${name}" text)
  else()
    file(READ "${SOURCE_DIR}/${name}" text)
  endif()
  string(REPLACE "charset=utf-8" "charset=windows-1251" text "${text}")
  file(WRITE "${WORK_DIR}/${name}.utf8" "${text}")
  execute_process(
    COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1251 "${WORK_DIR}/${name}.utf8"
    OUTPUT_FILE "${WORK_DIR}/${name}"
    ERROR_VARIABLE problem
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "help/${name} holds a character that windows-1251 lacks (use an entity): ${problem}")
  endif()
  file(REMOVE "${WORK_DIR}/${name}.utf8")
endforeach()

execute_process(
  COMMAND "${CHMCMD}" help.hhp
  WORKING_DIRECTORY "${WORK_DIR}"
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report
  RESULT_VARIABLE failed)
# chmcmd warns about a missing file and still writes a broken help, so a warning fails too.
if(failed OR report MATCHES "Warning|Error|exception")
  message(FATAL_ERROR "chmcmd could not compile the help:\n${report}")
endif()
file(COPY_FILE "${WORK_DIR}/help.chm" "${OUTPUT}")
