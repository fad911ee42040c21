# Runs the Windows build of confere_lote under EMULADOR on files made in
# PASTA; every output compared byte for byte.
# A byte 0x1A, which would end the file in text mode, is one more non-digit.
string(ASCII 26 ctrl_z)
file(WRITE ${PASTA}/crlf.txt "123.456.789-00\r\n12345678909\r\n${ctrl_z}111.111.111-11\r\n1\r")
file(WRITE ${PASTA}/clientes.csv
     "nome,cpf\r\n\"Silva, Ana\",\"123.456.789-00\"\r\n\"Rua\r\nB\",12345678909\r\nC,\"1\"\"2\"\r\n")

# Excel's "CSV UTF-8" (a byte order mark, CR LF) and a lone CR; Excel's "Unicode Text" (UTF-16LE after its mark, tabs, CR LF).
string(ASCII 239 187 191 bom)
file(WRITE ${PASTA}/excel.csv "${bom}nome,cpf\r\n\"Silva, Ana\",123.456.789-00\r\nBia,12A\rCeu,12345678909\r\n")
execute_process(COMMAND printf "\\377\\376n\\0\\t\\0c\\0\\r\\0\\n\\0A\\0\\t\\0001\\0\\r\\0\\n\\0"
                OUTPUT_FILE ${PASTA}/unicode.txt)

set(falhas 0)
# confere(STATUS SAIDA ARGUMENTO...): standard input from /dev/null, or Wine
# would open a console. The output is compared in hexadecimal: execute_process
# and file(READ) would give its CR LF as LF.
function(confere status_previsto saida_prevista)
  execute_process(COMMAND ${EMULADOR} ${PROGRAMA} ${ARGN} WORKING_DIRECTORY ${PASTA}
                  INPUT_FILE /dev/null OUTPUT_FILE ${PASTA}/saida ERROR_VARIABLE erros
                  RESULT_VARIABLE status)
  file(READ ${PASTA}/saida saida HEX)
  string(HEX "${saida_prevista}" prevista)
  if(NOT status EQUAL status_previsto OR NOT saida STREQUAL prevista OR NOT erros STREQUAL "")
    message(SEND_ERROR "confere_lote ${ARGN}: status ${status}, expected ${status_previsto}\n"
                       "output, in hexadecimal: ${saida}\nexpected: ${prevista}\nerrors: [${erros}]")
  endif()
endfunction()

confere(1 "crlf.txt:1: segundo_digito: 123.456.789-00\r\ncrlf.txt:3: digitos_iguais: ${ctrl_z}111.111.111-11\r\ncrlf.txt:4: poucos_digitos: 1\r\n"
        crlf.txt)
confere(1 "{\"arquivo\":\"clientes.csv\",\"linha\":2,\"motivo\":\"segundo_digito\",\"texto\":\"123.456.789-00\"}\r\n{\"arquivo\":\"clientes.csv\",\"linha\":5,\"motivo\":\"poucos_digitos\",\"texto\":\"1\\\"2\"}\r\n"
        --campo 2 --cabecalho --json clientes.csv)
confere(1 "clientes.csv:2: segundo_digito: ***.456.789-**\r\nclientes.csv:4: valido: ***456789**\r\nclientes.csv:5: poucos_digitos: *\"*\r\n"
        --campo=2 --cabecalho --todos --mascara clientes.csv)
confere(0 "" --separador , --campo 2 -)
confere(1 "excel.csv:2: segundo_digito: 123.456.789-00\r\nexcel.csv:3: poucos_digitos: 12A\r\n"
        --campo 2 --cabecalho excel.csv)
confere(1 "unicode.txt:2: poucos_digitos: 1\r\n" --campo 2 "--separador=	" --cabecalho unicode.txt)
