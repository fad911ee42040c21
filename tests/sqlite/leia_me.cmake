# README.md's SQLite section as a person runs it: each ```sql block in the
# real sqlite3 shell, in a folder holding the ```csv block before it as the
# file it names, the .load line's path made the installed module's (the one
# change); what it prints must be the ```text block after it, with no error.
file(READ ${LEIA_ME} texto)
string(FIND "${texto}" "## The check in SQLite" inicio)
string(FIND "${texto}" "## In PostgreSQL" fim)
math(EXPR tamanho "${fim} - ${inicio}")
string(SUBSTRING "${texto}" ${inicio} ${tamanho} resto)
file(REMOVE_RECURSE ${PASTA})
file(MAKE_DIRECTORY ${PASTA})
set(roteiros 0)
while(resto MATCHES "```([a-z]+)\n([^`]*)```(.*)")
  set(lingua "${CMAKE_MATCH_1}")
  set(bloco "${CMAKE_MATCH_2}")
  set(resto "${CMAKE_MATCH_3}")
  if(lingua STREQUAL "csv")
    # The file the text names just before the block.
    file(WRITE ${PASTA}/clientes.csv "${bloco}")
  elseif(lingua STREQUAL "sql")
    string(REGEX REPLACE "^\\.load [^\n]*" ".load ${MODULO}" roteiro "${bloco}")
  elseif(lingua STREQUAL "text")
    file(WRITE ${PASTA}/roteiro.sql "${roteiro}")
    execute_process(
      COMMAND ${SQLITE3} -batch -bail :memory:
      INPUT_FILE ${PASTA}/roteiro.sql
      WORKING_DIRECTORY ${PASTA}
      RESULT_VARIABLE status
      OUTPUT_VARIABLE saida
      ERROR_VARIABLE erros)
    if(NOT status EQUAL 0 OR NOT erros STREQUAL "" OR NOT saida STREQUAL bloco)
      message(FATAL_ERROR "README.md's\n${roteiro}gave (status ${status}):\n${saida}${erros}instead of:\n${bloco}")
    endif()
    math(EXPR roteiros "${roteiros} + 1")
  endif()
endwhile()
# The table with an INTEGER, and the .import recipe.
if(NOT roteiros EQUAL 2)
  message(FATAL_ERROR "README.md's SQLite section has ${roteiros} examples with their output, not 2")
endif()
