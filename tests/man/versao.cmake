# Every page's .TH names the project's version: a page left at an older one
# fails here. The Portuguese pages take their .TH line from these.
file(GLOB paginas ${FONTES}/man/*.[1-9])
if(NOT paginas)
  message(FATAL_ERROR "no man pages in ${FONTES}/man")
endif()
foreach(pagina IN LISTS paginas)
  file(STRINGS ${pagina} th REGEX "^\\.TH ")
  if(NOT th MATCHES "\"confere_digitos ([^\"]*)\"")
    message(SEND_ERROR "${pagina}: no \"confere_digitos VERSION\" in its .TH line: ${th}")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSAO)
    message(SEND_ERROR "${pagina}: .TH at ${CMAKE_MATCH_1}, the project at ${VERSAO}")
  endif()
endforeach()
