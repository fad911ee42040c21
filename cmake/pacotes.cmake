# The Debian packages, made by CPack of the install rules' components
# (instala.cmake): `confere-digitos` of `programa`, `libconfere-digitos-dev` of
# `dev`, `libsqlite3-mod-confere-digitos` of `sqlite` when the extension is
# built, and `postgresql-15-confere-digitos` of `postgresql`, Debian's name
# for a server's extension, when that one is. A package needs its man pages
# gzipped and its own Debian changelog
# and copyright in the package's doc folder: those rules are EXCLUDE_FROM_ALL,
# so that only CPack, which installs component by component, lays them down.

set(pacote_programa confere-digitos)
set(pacote_dev libconfere-digitos-dev)
set(pacote_sqlite libsqlite3-mod-confere-digitos)
set(componentes programa dev)
if(TARGET confere_digitos_sqlite)
  list(APPEND componentes sqlite)
endif()
# The Python module's, by Debian's name for a python3 module.
set(pacote_python python3-confere-digitos)
if(TARGET confere_digitos_python)
  list(APPEND componentes python)
endif()
if(TARGET confere_digitos_pg)
  set(pacote_postgresql postgresql-${CONFERE_PG_VERSAO}-confere-digitos)
  list(APPEND componentes postgresql)
endif()

# Debian's changelog says which version the packages are, and who makes them:
# it must agree with the project's version.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog)
list(GET changelog 0 topo)
if(NOT topo MATCHES "^${pacote_programa} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "debian/changelog does not start at version ${PROJECT_VERSION}: ${topo}")
endif()
list(FILTER changelog INCLUDE REGEX "^ -- ")
list(GET changelog 0 assinatura)
string(REGEX REPLACE "^ -- (.*>).*" "\\1" mantenedor "${assinatura}")

# gzip -n: no name and no time stamp, so that the same page gives the same bytes.
foreach(componente IN LISTS componentes)
  foreach(pagina IN LISTS man_${componente})
    arquivo_da_pagina(${pagina} arquivo)
    set(gz ${PROJECT_BINARY_DIR}/man/${pagina}.gz)
    add_custom_command(
      OUTPUT ${gz}
      COMMAND gzip -9nc ${arquivo} > ${gz}
      DEPENDS ${arquivo}
      VERBATIM)
    list(APPEND gzipados ${gz})
    destino_da_pagina(${pagina} destino)
    install(FILES ${gz} DESTINATION ${destino} COMPONENT ${componente} EXCLUDE_FROM_ALL)
    # The page's other names as links beside it, the form Debian prefers to
    # `.so` pages; installed as links.
    cmake_path(GET gz FILENAME nome_gz)
    cmake_path(GET gz PARENT_PATH pasta)
    cmake_path(GET pagina FILENAME nome)
    file(MAKE_DIRECTORY ${pasta})
    foreach(apelido IN LISTS apelidos_${nome})
      file(CREATE_LINK ${nome_gz} ${pasta}/${apelido}.gz SYMBOLIC)
      install(FILES ${pasta}/${apelido}.gz DESTINATION ${destino} COMPONENT ${componente}
              EXCLUDE_FROM_ALL)
    endforeach()
  endforeach()
endforeach()

set(changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/debian/changelog
          ${PROJECT_BINARY_DIR}/debian/changelog
  COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/debian/changelog
  DEPENDS debian/changelog
  VERBATIM)
add_custom_target(gzipados ALL DEPENDS ${gzipados} ${changelog_gz})
if(TARGET paginas_traduzidas)
  add_dependencies(gzipados paginas_traduzidas)
endif()

foreach(componente IN LISTS componentes)
  install(FILES debian/copyright ${changelog_gz}
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${pacote_${componente}}
          COMPONENT ${componente} EXCLUDE_FROM_ALL)
endforeach()

# The dialogue program is built with the presets' -D_FORTIFY_SOURCE=2, but
# no call of it has a size the compiler knows (its messages are written as
# they are, its copies go into buffers its caller gives), so none becomes a
# checked call, which lintian takes for no fortification at all.
set(sobrescritas_programa ${PROJECT_BINARY_DIR}/debian/${pacote_programa})
file(CONFIGURE OUTPUT ${sobrescritas_programa} CONTENT "\
# Built with -D_FORTIFY_SOURCE=2; no call has a size known when compiled.
${pacote_programa}: hardening-no-fortify-functions [usr/bin/confere_digitos]
")
install(FILES ${sobrescritas_programa} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
        COMPONENT programa EXCLUDE_FROM_ALL)

# The extension's module lives where the server looks for modules,
# /usr/lib/postgresql/15/lib, as every extension's package has it: its
# repeated `lib` is the server's, not ours to change.
if(TARGET confere_digitos_pg)
  set(sobrescritas ${PROJECT_BINARY_DIR}/debian/${pacote_postgresql})
  file(CONFIGURE OUTPUT ${sobrescritas} CONTENT "\
# The server's folder for modules, where every extension's package puts its own.
${pacote_postgresql}: repeated-path-segment lib [usr/lib/postgresql/${CONFERE_PG_VERSAO}/lib/]
")
  install(FILES ${sobrescritas} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          COMPONENT postgresql EXCLUDE_FROM_ALL)
endif()

# ---- The packages ----

set(CPACK_PACKAGE_NAME ${pacote_programa})
set(CPACK_PACKAGE_VENDOR "The confere_digitos authors")
set(CPACK_PACKAGE_CONTACT "${mantenedor}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${componentes})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Before packing: the commit's time, directories 755, stripped as Debian
# strips; after: the members' modes whatever the umask.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/prepara_pacote.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/acerta_deb.cmake)
set(CPACK_CONFERE_FONTES ${PROJECT_SOURCE_DIR})
set(CPACK_CONFERE_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_PACKAGE_SOURCE ${pacote_programa})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_PROGRAMA_PACKAGE_NAME ${pacote_programa})
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENT_PROGRAMA_DESCRIPTION
    "checks Brazilian CPF numbers at the console
Asks for a CPF number (in Portuguese), reads one line, checks the two
modulo-11 check digits and says whether the number is valid, until a valid
number has been typed; then waits for one key at the terminal. Punctuation
and labels around the eleven digits are ignored. The exit status tells
scripts whether a valid number was read.
.
confere_lote checks every number of files, or of one column of CSV files,
as the kinds of number named with --tipo (cpf, the default, cnpj, or a
list of them), and writes each invalid one with its file, line and reason
(too few or too many characters, all equal, a check digit wrong),
plainly or as JSON Lines, optionally masked. Its memory stays the same
whatever the size of the files and of their lines.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${pacote_dev})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "check of Brazilian document numbers (CPF, CNPJ) for C and C++ programs
The library confere_digitos tells whether a text holds a valid number of a
kind it knows: a person's CPF, a company's CNPJ (alphanumeric numbers
included), whatever punctuation stands around it. Its kinds are rows of one
table: confere_documento, diagnostica_documento, compacta_documento,
formata_documento, calcula_digitos_documento and gera_documento take a kind
by its constant or its name, beside each kind's own functions
(confere_digitos and confere_cnpj among them). They keep no state and need
no heap. One rule reads numbers that a spreadsheet stored as numbers,
their leading zeros lost. This package has the headers, a static library,
a CMake package (confere_digitos::documentos, also confere_digitos::cpf),
a pkg-config file and the manual pages confere_digitos(3) and
confere_cnpj(3), under each function's name.")

set(CPACK_DEBIAN_SQLITE_PACKAGE_NAME ${pacote_sqlite})
set(CPACK_DEBIAN_SQLITE_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_SQLITE_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_SQLITE_PACKAGE_ENHANCES libsqlite3-0)
set(CPACK_COMPONENT_SQLITE_DESCRIPTION
    "SQLite extension that checks Brazilian document numbers (CPF, CNPJ)
Loaded into SQLite by its path (in the sqlite3 shell: .load
${CMAKE_INSTALL_FULL_LIBDIR}/sqlite3/confere_digitos), it adds
the functions of confere_digitos(3) and confere_cnpj(3) to SQL:
confere_digitos(x) and confere_cnpj(x) tell whether a text holds a valid
CPF or CNPJ, diagnostica_cpf(x) and diagnostica_cnpj(x) why not, the rest
write a number bare, punctuated or masked, give check digits or make valid
numbers for tests, and confere_documento(kind, x) and its kin take the kind
by name. All are deterministic and innocuous, so they may stand in CHECK
constraints, generated columns and indexes. A number stored as an INTEGER,
or as a whole REAL, is read with its leading zeros.")

set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_NAME ${pacote_postgresql})
set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_SECTION database)
set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_POSTGRESQL_PACKAGE_DEPENDS postgresql-${CONFERE_PG_VERSAO})
set(CPACK_COMPONENT_POSTGRESQL_DESCRIPTION
    "check of Brazilian CPF and CNPJ numbers for PostgreSQL, types cpf and cnpj
The extension confere_digitos (CREATE EXTENSION confere_digitos) offers the
check of CPF and CNPJ numbers as SQL functions on text: confere_digitos and
confere_cnpj, which tell whether a text holds a valid number,
diagnostica_cpf and diagnostica_cnpj, which tell why not, tipo_documento,
the functions that write a number bare or punctuated, gera_cpf and
gera_cnpj, which make valid numbers for tests, and confere_documento(kind,
x) and its kin, which take the kind by name. Its types cpf and cnpj, the
latter alphanumeric numbers included, keep a valid number in 8 bytes,
passed by value, read it in any usual form, take it from any character
column on assignment, and have btree and hash operator classes and min and
max, so that they serve as primary keys, hash partition keys and in joins.
Databases made at an earlier version are updated with ALTER EXTENSION.
The manual page is confere_digitos(7).")

# Built for one Python, 3.X: its package depends on that one, as Debian's own
# extensions' do.
if(TARGET confere_digitos_python)
  string(REGEX REPLACE "^([0-9]+)\\.([0-9]+)$" "\\2" menor ${CONFERE_PYTHON_VERSAO})
  math(EXPR proxima "${menor} + 1")
  string(REGEX REPLACE "\\.[0-9]+$" ".${proxima}" python_seguinte ${CONFERE_PYTHON_VERSAO})
endif()
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME ${pacote_python})
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (<< ${python_seguinte}), python3 (>= ${CONFERE_PYTHON_VERSAO}~)")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
    "check of Brazilian CPF and CNPJ numbers for Python and pandas
The module confere_digitos, written in C, offers the check of the C library
confere_digitos(3) to Python: confere_cpf(x) and confere_cnpj(x) tell
whether a value holds a valid CPF or CNPJ (alphanumeric CNPJs included),
diagnostica_cpf(x) and diagnostica_cnpj(x) why not, and compacta_*,
formata_*, mascara_cpf, calcula_digitos*, regiao_cpf, tipo_documento,
gera_cpf and gera_cnpj the rest; confere(kind, x) and its kin take the
kind by name. Values may be texts, bytes, integers that
lost their leading zeros, or missing (None, NaN). confere_cpf_coluna and
its kin check a whole column (a list, a numpy array, a pandas Series) in
one call, a million values in a fraction of a second:
.
 df['cpf_ok'] = confere_digitos.confere_cpf_coluna(df['cpf'])")

include(CPack)

# ---- The source archive ----

# confere_digitos-<version>.tar.gz beside the packages, for those who build
# without git: what the last commit holds, nothing of build/. git archive
# gives each file its mode in git (644 or 755, not git's default 664 or 775)
# and the commit's time, so that the archive is the same bytes wherever and
# whenever it is made.
option(CONFERE_ARQUIVO_FONTE "Make the source archive of the last commit" OFF)
if(CONFERE_ARQUIVO_FONTE)
  find_package(Git)
  if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    set(nome ${PROJECT_NAME}-${PROJECT_VERSION})
    add_custom_target(
      arquivo_fonte ALL
      COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c tar.umask=022 archive --format=tar.gz
              --prefix=${nome}/ -o ${PROJECT_BINARY_DIR}/${nome}.tar.gz HEAD
      COMMENT "Source archive ${nome}.tar.gz of the last commit"
      VERBATIM)
  else()
    # Built from such an archive: there is no commit to make it of.
    message(STATUS "No git work tree: no source archive")
  endif()
endif()
