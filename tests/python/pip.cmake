# `pip install .` as a Python user runs it, without a package index: a copy of
# the sources that the build needs, a virtual environment over Debian's
# python3 and its setuptools and wheel, and the module it installs, which
# must pass the module's tests too.
set(fonte ${PASTA}/fonte)
set(venv ${PASTA}/venv)
file(REMOVE_RECURSE ${fonte} ${venv})
file(MAKE_DIRECTORY ${fonte}/extensoes)
file(COPY ${PROJETO}/setup.py ${PROJETO}/pyproject.toml ${PROJETO}/CMakeLists.txt ${PROJETO}/documentos
     DESTINATION ${fonte})
file(COPY ${PROJETO}/extensoes/python DESTINATION ${fonte}/extensoes)

function(roda)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE r OUTPUT_VARIABLE s ERROR_VARIABLE s
                  WORKING_DIRECTORY ${PASTA})
  if(NOT r EQUAL 0)
    list(JOIN ARGN " " comando)
    message(FATAL_ERROR "${comando}\nfailed (${r}):\n${s}")
  endif()
  set(saida "${s}" PARENT_SCOPE)
endfunction()

roda(${PYTHON3} -m venv --system-site-packages ${venv})
roda(${venv}/bin/python -m pip install --no-index --no-build-isolation ${fonte})
# Lines, not `;`, which would split the argument: it is a CMake list.
roda(${venv}/bin/python -c "import confere_digitos as c\nprint(c.__file__)\nprint(c.confere_cnpj('12.ABC.345/01DE-35'), c.diagnostica_cpf(1234567890), c.confere_cpf_coluna(['123.456.789-09', None, float('nan')]))")
# The module of the environment, not of the sources nor of the system.
if(NOT saida MATCHES "^${venv}/lib/python[0-9.]+/site-packages/confere_digitos\\.[^\n]*\n")
  message(FATAL_ERROR "the module was not imported from the environment:\n${saida}")
endif()
if(NOT saida MATCHES "\nTrue valido \\[True, False, False\\]\n$")
  message(FATAL_ERROR "the installed module answered:\n${saida}")
endif()
roda(${venv}/bin/python -m pytest -q -p no:cacheprovider --capture=sys ${TESTES})
message("${saida}")
