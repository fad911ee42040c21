# Run by CPack on the staging tree, before it packs: what Debian's own tools
# would do there, so that the packages are the same bytes whoever makes them.

# Every file and directory gets the time of the last commit (a packager's
# SOURCE_DATE_EPOCH wins), not that of the build. From a source archive,
# which has no commit, the time of its files, which git archive set to the
# commit's.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  if(EXISTS ${CPACK_CONFERE_FONTES}/.git)
    execute_process(COMMAND git -C ${CPACK_CONFERE_FONTES} log -1 --format=%ct
                    OUTPUT_VARIABLE epoca OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(TIMESTAMP ${CPACK_CONFERE_FONTES}/debian/changelog epoca %s UTC)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoca})
endif()

# Every directory 755. CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS only asks
# for 755 when a directory is made, and the umask of whoever builds still
# takes bits off.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Stripped as dh_strip strips: the program of its symbols, the static library
# of debug information; both of the compiler's .comment and of .note, which
# name the compiler and nothing a user needs.
file(GLOB_RECURSE arquivos ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(arquivo ${arquivos})
  file(READ ${arquivo} inicio LIMIT 8 HEX)
  if(inicio MATCHES "^7f454c46")  # ELF
    set(como)
  elseif(inicio STREQUAL "213c617263683e0a")  # !<arch>
    set(como --strip-debug --enable-deterministic-archives)
  else()
    continue()
  endif()
  execute_process(COMMAND ${CPACK_CONFERE_STRIP} ${como} --remove-section=.comment
                          --remove-section=.note ${arquivo} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
