# The translation man/po/LINGUA.po as it is, then as po4a's update leaves it
# in a copy (in PASTA): msgfmt must count every entry translated and none
# fuzzy or untranslated, and find nothing wrong in it.

function(confere po como)
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${po}
                  RESULT_VARIABLE r OUTPUT_VARIABLE s ERROR_VARIABLE s)
  if(NOT r EQUAL 0 OR NOT s MATCHES "^[0-9]+ translated messages?\\.\n$")
    message(FATAL_ERROR "man/po/${LINGUA}.po ${como}:\n${s}"
                        "Translate each entry whose msgstr is empty, and mend each fuzzy one "
                        "and take its `fuzzy` flag off (HACKING says how).")
  endif()
endfunction()

set(po ${FONTES}/man/po/${LINGUA}.po)
confere(${po} "as it is")

# po4a takes the translation from PASTA, where it looks first, and the
# English pages from the sources; it writes the copy back there.
file(REMOVE_RECURSE ${PASTA})
file(COPY ${po} DESTINATION ${PASTA}/man/po)
execute_process(COMMAND ${PO4A} --force --no-translations --srcdir ${FONTES} --destdir ${PASTA}
                        ${FONTES}/man/po4a.cfg
                WORKING_DIRECTORY ${PASTA} RESULT_VARIABLE r OUTPUT_VARIABLE s ERROR_VARIABLE s)
if(NOT r EQUAL 0)
  message(FATAL_ERROR "po4a failed (${r}):\n${s}")
endif()
confere(${PASTA}/man/po/${LINGUA}.po
        "brought up to date against the English pages (`po4a --no-translations man/po4a.cfg`)")
