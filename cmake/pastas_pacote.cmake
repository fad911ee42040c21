# Run by CPack on the staging tree, before it packs: every directory 755.
# CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS only asks for 755 when a
# directory is made, and the umask of whoever builds still takes bits off.
file(CHMOD_RECURSE ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY_PERMISSIONS
     OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
