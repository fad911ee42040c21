# One step of the install tests, named by ETAPA:
#   instala              cmake --install of this build into PASTA/raiz
#   instalado_pkgconfig  usa_cpf.c compiled with what pkg-config says of it
#   instalado_cmake      usa_cpf.c built by a C project, find_package(confere_digitos 1)
#   subprojeto           the same project with these sources as a subdirectory
#   paginas_man          every installed man page through man(1), which must not warn
#                        and must find it by its name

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

# The program's answers must be those worked out by hand from the rules.
function(confere programa)
  roda(${programa})
  file(READ ${FONTES}/usa_cpf.esperado esperado)
  if(NOT saida STREQUAL esperado)
    message(FATAL_ERROR "${programa} printed:\n${saida}instead of:\n${esperado}")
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
  # header and library, and the SQLite module; the dialogue stays inside.
  string(TOLOWER "${CONFIG}" config)
  set(cmake ${LIBDIR}/cmake/confere_digitos/confere_digitos)
  set(esperados
      ${BINDIR}/confere_digitos
      ${BINDIR}/confere_lote
      ${INCLUDEDIR}/confere_digitos/cnpj.h
      ${INCLUDEDIR}/confere_digitos/cpf.h
      ${INCLUDEDIR}/confere_digitos/diagnostico.h
      ${INCLUDEDIR}/confere_digitos/documento.h
      ${LIBDIR}/libconfere_digitos.a
      ${cmake}Config.cmake
      ${cmake}ConfigVersion.cmake
      ${cmake}Targets.cmake
      ${cmake}Targets-${config}.cmake
      ${LIBDIR}/pkgconfig/confere_digitos.pc
      ${MANDIR}/man1/confere_digitos.1
      ${MANDIR}/pt_BR/man1/confere_digitos.1
      ${MANDIR}/man1/confere_lote.1
      ${MANDIR}/pt_BR/man1/confere_lote.1
      ${MANDIR}/man3/confere_digitos.3
      ${MANDIR}/pt_BR/man3/confere_digitos.3
      ${MANDIR}/man3/confere_cnpj.3
      ${MANDIR}/pt_BR/man3/confere_cnpj.3
      ${MANDIR}/man3/confere_documento.3
      ${MANDIR}/pt_BR/man3/confere_documento.3
      ${MANDIR}/man3/confere_ie.3
      ${MANDIR}/pt_BR/man3/confere_ie.3
      ${MANDIR}/man7/confere_digitos.7
      ${MANDIR}/pt_BR/man7/confere_digitos.7
      ${DOCDIR}/LICENSE
      ${DOCDIR}/NEWS.md)
  if(SQLITE)
    list(APPEND esperados ${LIBDIR}/sqlite3/confere_digitos.so)
  endif()
  if(PYTHON)
    cmake_path(REPLACE_FILENAME PYTHON confere_digitos.pyi OUTPUT_VARIABLE stub)
    list(APPEND esperados ${PYTHON} ${stub})
  endif()
  # The check's page by the name of each other function too.
  foreach(pasta man3 pt_BR/man3)
    foreach(funcao calcula_digitos compacta_cpf formata_cpf diagnostica_cpf mascara_cpf gera_cpf
                   regiao_cpf diagnostica_cnpj calcula_digitos_cnpj compacta_cnpj formata_cnpj
                   gera_cnpj tipo_documento documento_chamado nome_do_documento
                   diagnostica_documento compacta_documento formata_documento
                   calcula_digitos_documento gera_documento tipos_validos repoe_zeros
                   repoe_zeros_real diagnostica_repondo_zeros
                   diagnostica_ie documento_da_uf)
      list(APPEND esperados ${MANDIR}/${pasta}/${funcao}.3)
    endforeach()
  endforeach()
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
  # The header must be plain ISO C, back to C89.
  roda(${CC} ${flags} -std=c89 -pedantic-errors ${FONTES}/usa_cpf.c ${pc}
       -o ${PASTA}/usa_cpf_pkgconfig)
  confere(${PASTA}/usa_cpf_pkgconfig)

elseif(ETAPA STREQUAL "instalado_cmake")
  consumidor(${PASTA}/cmake -DCMAKE_PREFIX_PATH=${raiz} -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF)

elseif(ETAPA STREQUAL "subprojeto")
  consumidor(${PASTA}/subprojeto -DCONFERE_FONTES=${PROJETO} -DCMAKE_CXX_COMPILER=${CXX}
             "-DCMAKE_CXX_FLAGS=${FLAGS}")

elseif(ETAPA STREQUAL "paginas_man")
  # Each page read as man reads it, from the top of its language's tree, where
  # a `.so` line finds the page it names: no warning, and `man` finds it by its
  # name and shows that same text, which names it.
  set(ENV{LC_ALL} C.UTF-8)
  set(topo ${raiz}/${MANDIR})
  file(GLOB_RECURSE paginas RELATIVE ${topo} ${topo}/*)
  foreach(pagina IN LISTS paginas)
    # [language/]manN/name.N
    string(REGEX MATCH "^(.*/|)man([^/]+)/(.+)\\.[^.]+$" _ ${pagina})
    set(arvore ${topo}/${CMAKE_MATCH_1})
    set(secao ${CMAKE_MATCH_2})
    set(nome ${CMAKE_MATCH_3})
    execute_process(COMMAND ${MAN} --warnings -l ${topo}/${pagina} WORKING_DIRECTORY ${arvore}
                    RESULT_VARIABLE r OUTPUT_VARIABLE texto ERROR_VARIABLE avisos)
    if(NOT r EQUAL 0 OR NOT avisos STREQUAL "")
      message(FATAL_ERROR "man --warnings -l ${pagina} (status ${r}):\n${avisos}")
    endif()
    roda(${MAN} -M ${arvore} ${secao} ${nome})
    if(NOT saida STREQUAL texto OR NOT texto MATCHES "${nome}")
      message(FATAL_ERROR "man -M ${arvore} ${secao} ${nome} does not show ${pagina}:\n${saida}")
    endif()
  endforeach()

else()
  message(FATAL_ERROR "no such step: '${ETAPA}'")
endif()
