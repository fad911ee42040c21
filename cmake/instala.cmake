# What `cmake --install` lays down, in two components: `programa` (the program)
# and `dev` (the check for other programs), which the Debian packages are made
# of (pacotes.cmake), and `direto` for what only `cmake --install` lays down,
# the packages having it in their own form.

# Directories 755 under a umask that would leave them writable by others
# (the packages' own are set 755 whatever the umask: pacotes.cmake).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The man pages of each component, in English and in Portuguese; pacotes.cmake
# lays them down gzipped in that component's package.
set(paginas_programa man/confere_digitos.1 man/pt_BR/confere_digitos.1)
set(paginas_dev man/confere_digitos.3 man/pt_BR/confere_digitos.3)

# Where a man page goes: man/[language/]name.N to MANDIR/[language/]manN.
function(destino_da_pagina pagina destino)
  string(REGEX REPLACE "^man/(.*/|)[^/]+\\.([1-9])$" "\\1man\\2" pasta ${pagina})
  set(${destino} ${CMAKE_INSTALL_MANDIR}/${pasta} PARENT_SCOPE)
endfunction()

# ---- The program ----

install(TARGETS confere_digitos RUNTIME COMPONENT programa)
install(FILES LICENSE NEWS.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT direto)

# ---- The check, for other programs ----

set(pasta_cmake ${CMAKE_INSTALL_LIBDIR}/cmake/confere_digitos)
install(TARGETS confere_digitos_cpf EXPORT confere_digitos ARCHIVE COMPONENT dev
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

# ---- The man pages, plain ----

foreach(pagina IN LISTS paginas_programa paginas_dev)
  destino_da_pagina(${pagina} destino)
  install(FILES ${pagina} DESTINATION ${destino} COMPONENT direto)
endforeach()
