# Fills the help's command-line page with what `quire-press --help` prints under a Russian
# locale, so that the page lists exactly the options the program takes and cannot fall
# behind them. Run as: cmake -DPROGRAM= -DTEMPLATE= -DOUTPUT= -P
set(place "<!-- the command line's own help goes here as the help is built -->")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=ru_RU.UTF-8 "${PROGRAM}" --help
  OUTPUT_VARIABLE help
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${failed}")
endif()
string(REPLACE "&" "&amp;" help "${help}")
string(REPLACE "<" "&lt;" help "${help}")
string(REPLACE ">" "&gt;" help "${help}")
file(READ "${TEMPLATE}" page)
string(FIND "${page}" "${place}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${TEMPLATE} has no place for the help")
endif()
string(REPLACE "${place}" "${help}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
