# Whether the PostgreSQL extension (extensoes/postgresql) is built and tested.
# CONFERE_POSTGRESQL: AUTO, the default, builds it where the server's
# pg_config and headers are (postgresql-server-dev-15) and otherwise has its
# tests skipped, saying why; ON requires it, and fails here without them (CI
# sets it, through the environment variable of the same name, which gives the
# default); OFF leaves it out.
if(DEFINED ENV{CONFERE_POSTGRESQL})
  set(padrao $ENV{CONFERE_POSTGRESQL})
else()
  set(padrao AUTO)
endif()
set(CONFERE_POSTGRESQL ${padrao} CACHE STRING "Build the PostgreSQL extension: AUTO, ON or OFF")
set_property(CACHE CONFERE_POSTGRESQL PROPERTY STRINGS AUTO ON OFF)

# Why the extension is not built, empty when it is.
set(confere_pg_sem "")
string(TOUPPER "${CMAKE_BUILD_TYPE}" tipo)
if(CONFERE_POSTGRESQL STREQUAL "OFF")
  set(confere_pg_sem "CONFERE_POSTGRESQL is OFF")
elseif(WIN32)
  set(confere_pg_sem "not built for Windows")
elseif(CMAKE_CROSSCOMPILING)
  set(confere_pg_sem "cross-built: this machine's server cannot load the module")
elseif("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tipo}}" MATCHES "-fsanitize")
  set(confere_pg_sem "built with the sanitizers, whose runtime the server does not load")
else()
  find_program(CONFERE_PG_CONFIG pg_config DOC "The server's pg_config")
  if(NOT CONFERE_PG_CONFIG)
    set(confere_pg_sem "no pg_config (postgresql-server-dev-15 is not installed)")
  else()
    execute_process(COMMAND ${CONFERE_PG_CONFIG} --includedir-server
                    OUTPUT_VARIABLE CONFERE_PG_INCLUDEDIR_SERVER OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT EXISTS "${CONFERE_PG_INCLUDEDIR_SERVER}/postgres.h")
      set(confere_pg_sem "no server headers (postgresql-server-dev-15 is not installed)")
    endif()
  endif()
endif()

if(confere_pg_sem STREQUAL "")
  message(STATUS "PostgreSQL extension: built, with ${CONFERE_PG_CONFIG}")
  add_subdirectory(extensoes/postgresql)
elseif(CONFERE_POSTGRESQL STREQUAL "ON")
  message(FATAL_ERROR "CONFERE_POSTGRESQL is ON, but the extension cannot be built: ${confere_pg_sem}")
else()
  message(STATUS "PostgreSQL extension: not built, ${confere_pg_sem}")
endif()
