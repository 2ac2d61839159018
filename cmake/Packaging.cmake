# What `cmake --install` puts where, and the Debian package CPack makes of it.
include(GNUInstallDirs)

# The turnout marker images that output routes name as KVX\objs\turnout*.gif; they belong in the
# simulator's Railway/Object folder, under KVX/objs.
install(FILES
  ${CMAKE_SOURCE_DIR}/data/markers/turnout.gif ${CMAKE_SOURCE_DIR}/data/markers/turnout2.gif
  ${CMAKE_SOURCE_DIR}/data/markers/turnout3.gif ${CMAKE_SOURCE_DIR}/data/markers/turnout4.gif
  DESTINATION ${CMAKE_INSTALL_DATADIR}/korvex/Object/KVX/objs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VENDOR "Korvex")
set(CPACK_PACKAGE_CONTACT "Korvex developers <korvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prepares BVE train simulator routes with random starting options")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
