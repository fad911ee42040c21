# One step of the install tests, named by ETAPA:
#   instala              cmake --install of this build into PASTA/raiz
#   instalado_pkgconfig  usa_cpf.c compiled with what pkg-config says of it
#   instalado_cmake      usa_cpf.c built by a C project, find_package(confere_digitos 1)
#   subprojeto           the same project with these sources as a subdirectory
#   paginas_man          every man page through man(1), which must not warn

set(raiz ${PASTA}/raiz)

# Runs a command, fails with its output if it fails, and leaves the output
# in `saida`.
function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE r OUTPUT_VARIABLE s ERROR_VARIABLE s)
  if(NOT r EQUAL 0)
    list(JOIN ARGN " " comando)
    message(FATAL_ERROR "${comando}\nfailed (${r}):\n${s}")
  endif()
  set(saida "${s}" PARENT_SCOPE)
endfunction()

# The program must judge both numbers right: 1 for the valid, 0 for the other.
function(confere programa)
  roda(${programa})
  if(NOT saida STREQUAL "1 0\n")
    message(FATAL_ERROR "${programa} printed '${saida}' instead of '1 0'")
  endif()
endfunction()

# A C project of its own, in a fresh build folder.
function(consumidor pasta)
  file(REMOVE_RECURSE ${pasta})
  roda(${CMAKE_COMMAND} -S ${FONTES}/consumidor -B ${pasta} -G ${GERADOR}
       -DCMAKE_MAKE_PROGRAM=${MAKE} -DCMAKE_C_COMPILER=${CC} "-DCMAKE_C_FLAGS=${FLAGS}" ${ARGN})
  roda(${CMAKE_COMMAND} --build ${pasta})
  confere(${pasta}/usa_cpf)
endfunction()

if(ETAPA STREQUAL "instala")
  file(REMOVE_RECURSE ${raiz})
  roda(${CMAKE_COMMAND} --install ${BINARIOS} --prefix ${raiz})
  # This and nothing else: the man pages plain, and of the check only its
  # header and library; the dialogue stays inside.
  string(TOLOWER "${CONFIG}" config)
  set(cmake ${LIBDIR}/cmake/confere_digitos/confere_digitos)
  set(esperados
      ${BINDIR}/confere_digitos
      ${INCLUDEDIR}/confere_digitos/cpf.h
      ${LIBDIR}/libconfere_digitos.a
      ${cmake}Config.cmake
      ${cmake}ConfigVersion.cmake
      ${cmake}Targets.cmake
      ${cmake}Targets-${config}.cmake
      ${LIBDIR}/pkgconfig/confere_digitos.pc
      ${MANDIR}/man1/confere_digitos.1
      ${MANDIR}/pt_BR/man1/confere_digitos.1
      ${MANDIR}/man3/confere_digitos.3
      ${MANDIR}/pt_BR/man3/confere_digitos.3
      ${DOCDIR}/LICENSE
      ${DOCDIR}/NEWS.md)
  file(GLOB_RECURSE instalados RELATIVE ${raiz} ${raiz}/*)
  list(SORT instalados)
  list(SORT esperados)
  if(NOT instalados STREQUAL esperados)
    list(JOIN instalados "\n  " i)
    list(JOIN esperados "\n  " e)
    message(FATAL_ERROR "installed:\n  ${i}\ninstead of:\n  ${e}")
  endif()

elseif(ETAPA STREQUAL "instalado_pkgconfig")
  # The installed tree's .pc alone, not the system's.
  set(ENV{PKG_CONFIG_LIBDIR} ${raiz}/${LIBDIR}/pkgconfig)
  roda(${PKG_CONFIG} --modversion confere_digitos)
  if(NOT saida STREQUAL "${VERSAO}\n")
    message(FATAL_ERROR "pkg-config gives version '${saida}' instead of '${VERSAO}'")
  endif()
  roda(${PKG_CONFIG} --cflags --libs confere_digitos)
  separate_arguments(pc UNIX_COMMAND "${saida}")
  separate_arguments(flags UNIX_COMMAND "${FLAGS}")
  # The header must be plain ISO C.
  roda(${CC} ${flags} -std=c99 -pedantic-errors ${FONTES}/usa_cpf.c ${pc}
       -o ${PASTA}/usa_cpf_pkgconfig)
  confere(${PASTA}/usa_cpf_pkgconfig)

elseif(ETAPA STREQUAL "instalado_cmake")
  consumidor(${PASTA}/cmake -DCMAKE_PREFIX_PATH=${raiz} -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF)

elseif(ETAPA STREQUAL "subprojeto")
  consumidor(${PASTA}/subprojeto -DCONFERE_FONTES=${PROJETO} -DCMAKE_CXX_COMPILER=${CXX}
             "-DCMAKE_CXX_FLAGS=${FLAGS}")

elseif(ETAPA STREQUAL "paginas_man")
  set(ENV{LC_ALL} C.UTF-8)
  foreach(pagina man/confere_digitos.1 man/pt_BR/confere_digitos.1 man/confere_digitos.3
                 man/pt_BR/confere_digitos.3)
    execute_process(COMMAND ${MAN} --warnings -l ${PROJETO}/${pagina} RESULT_VARIABLE r
                    OUTPUT_QUIET ERROR_VARIABLE avisos)
    if(NOT r EQUAL 0 OR NOT avisos STREQUAL "")
      message(FATAL_ERROR "man --warnings -l ${pagina} (status ${r}):\n${avisos}")
    endif()
  endforeach()

else()
  message(FATAL_ERROR "no such step: '${ETAPA}'")
endif()
