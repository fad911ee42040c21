# clang-tidy and cppcheck on the sources that only the Windows build compiles.
file(GLOB mingw_gcc LIST_DIRECTORIES true /usr/lib/gcc/x86_64-w64-mingw32/*-posix)
if(NOT mingw_gcc)
  message(FATAL_ERROR "linting the Windows sources needs g++-mingw-w64-x86-64-posix")
endif()
list(GET mingw_gcc 0 mingw_gcc)
set(programa ${PROJECT_SOURCE_DIR}/programas/confere_digitos)
set(testes ${PROJECT_SOURCE_DIR}/tests/confere_digitos)
set(fontes_windows ${programa}/console_windows.cpp ${PROJECT_SOURCE_DIR}/es/es_windows.cpp
                   ${PROJECT_SOURCE_DIR}/programas/confere_lote/arquivo_windows.cpp
                   ${programa}/tecla_windows.cpp ${testes}/windows/dialogo_windows_test.cpp
                   ${testes}/windows/textos_windows.cpp)
set(pastas_windows -I${programa} -I${PROJECT_SOURCE_DIR}/es -I${PROJECT_SOURCE_DIR}/documentos -I${PROJECT_SOURCE_DIR}/documentos/interno -I${testes})
# The test's programs are named by the build; any name will do here.
set(programas_windows -DPROGRAMA="" -DPROGRAMA_PEQUENO="")
add_custom_target(
  lint_windows ALL
  COMMAND ${CMAKE_CXX_CLANG_TIDY} ${fontes_windows} --
          --target=x86_64-w64-mingw32 -std=c++17 -nostdinc++
          -isystem ${mingw_gcc}/include/c++
          -isystem ${mingw_gcc}/include/c++/x86_64-w64-mingw32
          -isystem /usr/src/googletest/googletest/include
          ${pastas_windows} ${programas_windows}
  COMMAND ${CMAKE_CXX_CPPCHECK} --library=windows -D_WIN32 ${pastas_windows}
          ${programas_windows} ${fontes_windows}
  COMMENT "clang-tidy and cppcheck on the Windows sources"
  VERBATIM)
