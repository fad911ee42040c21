# Run by CPack on the packages it has made. A .deb is an ar archive whose
# members CPack first writes as files, with the modes that the umask of
# whoever builds leaves them, and whose headers then carry those modes: 600
# under umask 077. Here each member's mode becomes 644, what dpkg-deb writes.

set(modo "100644  ")  # the header's field: 8 bytes, octal, padded with blanks
set(arquivo_modo ${CPACK_TOPLEVEL_DIRECTORY}/modo_ar)
file(WRITE ${arquivo_modo} "${modo}")
foreach(pacote ${CPACK_PACKAGE_FILES})
  file(SIZE ${pacote} tamanho)
  set(cabecalho 8)  # past "!<arch>\n"
  while(cabecalho LESS tamanho)
    # A member's header: name 16, time 12, owner 6, group 6, mode 8, size 10,
    # end 2; then its bytes, padded to an even length.
    file(READ ${pacote} campos OFFSET ${cabecalho} LIMIT 60)
    string(SUBSTRING "${campos}" 40 8 atual)
    string(SUBSTRING "${campos}" 48 10 bytes)
    string(STRIP "${bytes}" bytes)
    if(NOT atual STREQUAL modo)
      math(EXPR posicao "${cabecalho} + 40")
      execute_process(COMMAND dd of=${pacote} bs=1 seek=${posicao} count=8 conv=notrunc status=none
                      INPUT_FILE ${arquivo_modo} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    math(EXPR cabecalho "${cabecalho} + 60 + ${bytes} + ${bytes} % 2")
  endwhile()
endforeach()
