# find_package(confere_digitos 1) gives the target confere_digitos::cpf.
include(${CMAKE_CURRENT_LIST_DIR}/confere_digitosTargets.cmake)
