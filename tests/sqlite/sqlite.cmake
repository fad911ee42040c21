# The extension as installed, in the real sqlite3 shell: ${ROTEIRO}.sql run
# on :memory: with the module loaded by its path without the entry point's
# name (SQLite derives it from the file's name) and ${CASOS} imported as
# casos. Its standard output must be ${ROTEIRO}.esperado, its errors
# ${ROTEIRO}.erros, and its status 1, for the errors.
execute_process(
  COMMAND ${SQLITE3} -batch :memory: -cmd ".load ${MODULO}" -cmd ".import --csv ${FONTES}/${CASOS} casos"
  INPUT_FILE ${FONTES}/${ROTEIRO}.sql
  RESULT_VARIABLE status
  OUTPUT_VARIABLE saida
  ERROR_VARIABLE erros)
file(READ ${FONTES}/${ROTEIRO}.esperado saida_esperada)
file(READ ${FONTES}/${ROTEIRO}.erros erros_esperados)
if(NOT saida STREQUAL saida_esperada)
  message(FATAL_ERROR "sqlite3 wrote:\n${saida}instead of:\n${saida_esperada}\n(errors:\n${erros})")
endif()
if(NOT erros STREQUAL erros_esperados)
  message(FATAL_ERROR "sqlite3's errors:\n${erros}instead of:\n${erros_esperados}")
endif()
if(NOT status EQUAL 1)
  message(FATAL_ERROR "sqlite3 ended with status ${status}, not 1")
endif()
