# The Windows program through pipes, with no console: exact output bytes and
# exit status for each case. Standard input and output are in text mode there:
# CR LF comes in as a line feed, a byte 0x1A ends the input, and each line
# feed goes out as CR LF.

string(ASCII 26 ctrl_z)

# The texts and the line limit as the program names them; each line feed goes
# out as CR LF.
file(READ "${TEXTOS}" textos)
foreach(nome pergunta cpf_ok cpf_invalido)
  if(NOT textos MATCHES "${nome}\\[\\] = \"([^\"]*)\"")
    message(FATAL_ERROR "no text ${nome} in ${TEXTOS}")
  endif()
  string(REPLACE "\\n" "\r\n" texto "${CMAKE_MATCH_1}")
  string(REPLACE "\\t" "\t" ${nome} "${texto}")
endforeach()
set(P "${pergunta}")
set(OK "${cpf_ok}")
set(NAO "${cpf_invalido}")
string(REGEX MATCH "max_linha = ([0-9]+)" _ "${textos}")
math(EXPR n_brancos "${CMAKE_MATCH_1} - 14")  # the longest line: blanks and a number
string(REPEAT " " ${n_brancos} brancos)

set(falhas 0)

# Runs the program on `entrada` and compares what it wrote, byte for byte,
# and its status.
function(caso nome entrada saida status)
  set(arquivo_entrada "${PASTA}/entrada.txt")
  set(arquivo_saida "${PASTA}/saida.txt")
  file(WRITE "${arquivo_entrada}" "${entrada}")
  # OUTPUT_FILE keeps the carriage returns that OUTPUT_VARIABLE would drop.
  execute_process(COMMAND ${EMULADOR} ${PROGRAMA}
                  INPUT_FILE "${arquivo_entrada}" OUTPUT_FILE "${arquivo_saida}"
                  ERROR_VARIABLE erros RESULT_VARIABLE resultado TIMEOUT 30)
  file(READ "${arquivo_saida}" obtido HEX)
  string(HEX "${saida}" esperado)
  if(NOT obtido STREQUAL esperado OR NOT resultado STREQUAL status)
    message(SEND_ERROR "${nome}:\n  expected status ${status}, output ${esperado}\n"
                       "  got status ${resultado}, output ${obtido}\n  stderr: ${erros}")
  else()
    message(STATUS "ok: ${nome}")
  endif()
endfunction()

caso("invalid then valid, CR LF" "123.456.789-00\r\n123.456.789-09\r\n" "${P}${NAO}${P}${OK}" 0)
caso("invalid then valid, LF" "123.456.789-00\n123.456.789-09\n" "${P}${NAO}${P}${OK}" 0)
caso("no console: ends at once after the verdict" "123.456.789-09\r\n" "${P}${OK}" 0)
caso("last line without a line end" "123.456.789-09" "${P}${OK}" 0)
caso("empty input" "" "${P}" 1)
caso("input ends before a valid number" "123.456.789-00\r\n" "${P}${NAO}${P}" 1)
caso("0x1A ends the input; nothing after it is judged"
     "123.456.789-00\r\n${ctrl_z}123.456.789-09\r\n" "${P}${NAO}${P}" 1)
caso("0x1A within a line" "123.456.789-09${ctrl_z}\r\n123.456.789-09\r\n" "${P}${OK}" 0)
caso("stray carriage returns" "\r1\r23.456.789-09\r\r\n" "${P}${OK}" 0)
caso("longest line judged" "${brancos}123.456.789-09\r\n" "${P}${OK}" 0)
caso("one character more: refused whole"
     " ${brancos}123.456.789-09\r\n123.456.789-09\r\n" "${P}${NAO}${P}${OK}" 0)
