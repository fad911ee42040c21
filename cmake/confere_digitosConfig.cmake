# find_package(confere_digitos 1) gives the target confere_digitos::documentos,
# and confere_digitos::cpf, its name when it held the CPF alone.
include(${CMAKE_CURRENT_LIST_DIR}/confere_digitosTargets.cmake)
if(NOT TARGET confere_digitos::cpf)
  add_library(confere_digitos::cpf ALIAS confere_digitos::documentos)
endif()
