# What `cmake --install` lays down, in components: `programa` (the programs),
# `dev` (the check for other programs) and `sqlite` (the SQLite extension,
# when it is built), `python` (the Python module, when it is built), which
# the Debian packages are made of (pacotes.cmake),
# and `direto` for what only `cmake --install` lays down, the packages having
# it in their own form. The PostgreSQL extension's component, `postgresql`,
# is installed only when asked for (extensoes/postgresql).

# Directories 755 under a umask that would leave them writable by others
# (the packages' own are set 755 whatever the umask: pacotes.cmake).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The man pages of each component, in English in man/; po4a makes each in the
# other languages into the build tree's man/<language>/ (man/CMakeLists.txt).
# pacotes.cmake lays them down gzipped in that component's package.
set(paginas_programa confere_digitos.1 confere_lote.1)
set(paginas_dev confere_digitos.3 confere_cnpj.3 confere_documento.3 confere_ie.3)
# The PostgreSQL extension's page: plain, installed with the rest; in the
# package, with the extension.
set(paginas_postgresql confere_digitos.7)
# Each dev page's other names, one for each other function of its header, so
# that `man formata_cpf` finds it in either language: plain, pages that read
# it (below); in the package, links to it (pacotes.cmake).
set(apelidos_confere_digitos.3 calcula_digitos.3 compacta_cpf.3 formata_cpf.3 diagnostica_cpf.3
                               mascara_cpf.3 gera_cpf.3 regiao_cpf.3)
set(apelidos_confere_cnpj.3 diagnostica_cnpj.3 calcula_digitos_cnpj.3 compacta_cnpj.3 formata_cnpj.3
                            gera_cnpj.3 tipo_documento.3)
set(apelidos_confere_documento.3
    documento_chamado.3 nome_do_documento.3 diagnostica_documento.3
    compacta_documento.3 formata_documento.3 calcula_digitos_documento.3 gera_documento.3
    tipos_validos.3 repoe_zeros.3 repoe_zeros_real.3 diagnostica_repondo_zeros.3)
set(apelidos_confere_ie.3 diagnostica_ie.3 documento_da_uf.3)

# Each component's pages as [language/]name.N, every language of each.
foreach(componente programa dev postgresql)
  set(man_${componente})
  foreach(pagina IN LISTS paginas_${componente})
    if(linguas_man AND NOT pagina IN_LIST paginas_traduzidas)
      message(FATAL_ERROR "man/${pagina} has no line in man/po4a.cfg, so no translation")
    endif()
    list(APPEND man_${componente} ${pagina})
    foreach(lingua IN LISTS linguas_man)
      list(APPEND man_${componente} ${lingua}/${pagina})
    endforeach()
  endforeach()
endforeach()

# A page's file: the English in the sources, the others made in the build.
function(arquivo_da_pagina pagina arquivo)
  if(pagina MATCHES "/")
    set(${arquivo} ${PROJECT_BINARY_DIR}/man/${pagina} PARENT_SCOPE)
  else()
    set(${arquivo} ${PROJECT_SOURCE_DIR}/man/${pagina} PARENT_SCOPE)
  endif()
endfunction()

# Where a page goes: [language/]name.N to MANDIR/[language/]manN.
function(destino_da_pagina pagina destino)
  string(REGEX REPLACE "^(.*/|)[^/]+\\.([1-9])$" "\\1man\\2" pasta ${pagina})
  set(${destino} ${CMAKE_INSTALL_MANDIR}/${pasta} PARENT_SCOPE)
endfunction()

# ---- The program ----

install(TARGETS confere_digitos confere_lote RUNTIME COMPONENT programa)
install(FILES LICENSE NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT direto)

# ---- The check, for other programs ----

set(pasta_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/confere_digitos)
install(TARGETS confere_digitos_documentos EXPORT confere_digitos ARCHIVE COMPONENT dev
        FILE_SET HEADERS COMPONENT dev)
install(EXPORT confere_digitos NAMESPACE confere_digitos:: DESTINATION ${pasta_cmake}
        FILE confere_digitosTargets.cmake COMPONENT dev)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(confere_digitosConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES cmake/confere_digitosConfig.cmake
              ${PROJECT_BINARY_DIR}/confere_digitosConfigVersion.cmake
        DESTINATION ${pasta_cmake} COMPONENT dev)

# pkg-config's file names the prefix of the install itself (`--prefix`, or
# /usr in the packages), known only when it runs.
install(
  CODE "
    set(versao ${PROJECT_VERSION})
    set(includedir ${CMAKE_INSTALL_INCLUDEDIR})
    set(libdir ${CMAKE_INSTALL_LIBDIR})
    cmake_path(ABSOLUTE_PATH includedir BASE_DIRECTORY \${CMAKE_INSTALL_PREFIX})
    cmake_path(ABSOLUTE_PATH libdir BASE_DIRECTORY \${CMAKE_INSTALL_PREFIX})
    configure_file(${PROJECT_SOURCE_DIR}/cmake/confere_digitos.pc.in
                   ${PROJECT_BINARY_DIR}/confere_digitos.pc @ONLY)"
  COMPONENT dev)
install(FILES ${PROJECT_BINARY_DIR}/confere_digitos.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# ---- The SQLite extension ----

# A module that SQLite loads by its path, never linked against: in a folder
# of the library folder, not in the library folder itself, where the dynamic
# loader and Debian's tools would take it for a shared library of its own,
# with a SONAME, its version and its symbols.
if(TARGET confere_digitos_sqlite)
  install(TARGETS confere_digitos_sqlite LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/sqlite3
                                                 COMPONENT sqlite)
endif()

# ---- The Python module ----

# Where Debian's python3 looks, by the prefix of the install itself (known
# only when it runs): under /usr, Debian's own packages' folder (CPack's
# staging prefix ends in /usr too); under /usr/local, python3.X/dist-packages;
# under any other (a virtual environment, ~/.local), python3.X/site-packages.
# Files 644, as Debian installs a Python extension.
if(TARGET confere_digitos_python)
  install(
    CODE "
    if(CMAKE_INSTALL_PREFIX MATCHES \"/usr\$\")
      set(pasta lib/python3/dist-packages)
    elseif(CMAKE_INSTALL_PREFIX MATCHES \"/usr/local\$\")
      set(pasta lib/python${CONFERE_PYTHON_VERSAO}/dist-packages)
    else()
      set(pasta lib/python${CONFERE_PYTHON_VERSAO}/site-packages)
    endif()
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/\${pasta}\" TYPE FILE
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
         FILES \"$<TARGET_FILE:confere_digitos_python>\"
               \"${PROJECT_SOURCE_DIR}/extensoes/python/confere_digitos.pyi\")"
    COMPONENT python)
endif()

# ---- The man pages, plain ----

foreach(componente programa dev postgresql)
  foreach(pagina IN LISTS man_${componente})
    arquivo_da_pagina(${pagina} arquivo)
    destino_da_pagina(${pagina} destino)
    install(FILES ${arquivo} DESTINATION ${destino} COMPONENT direto)
    # `.so` names the page from the top of its language's tree: man3/name.3.
    cmake_path(GET destino FILENAME secao)
    cmake_path(GET pagina FILENAME nome)
    cmake_path(GET pagina PARENT_PATH lingua)
    foreach(apelido IN LISTS apelidos_${nome})
      cmake_path(APPEND PROJECT_BINARY_DIR man ${lingua} ${apelido} OUTPUT_VARIABLE so)
      file(CONFIGURE OUTPUT ${so} CONTENT ".so ${secao}/${nome}\n")
      install(FILES ${so} DESTINATION ${destino} COMPONENT direto)
    endforeach()
  endforeach()
endforeach()
