# What `cmake --install` puts where, and the package CPack makes of it: a Debian package, or for
# Windows a zip file to unpack anywhere.
include(GNUInstallDirs)

set(korvex_markers
  ${CMAKE_SOURCE_DIR}/data/markers/turnout.gif ${CMAKE_SOURCE_DIR}/data/markers/turnout2.gif
  ${CMAKE_SOURCE_DIR}/data/markers/turnout3.gif ${CMAKE_SOURCE_DIR}/data/markers/turnout4.gif)

# The turnout marker images that output routes name as KVX\objs\turnout*.gif; they belong in the
# simulator's Railway/Object folder, under KVX/objs. The zip holds them in that layout, to be
# copied into the simulator's folder; the programs sit at its top with a README.txt.
if(WIN32)
  set(KORVEX_INSTALL_BINDIR .)
  install(FILES ${korvex_markers} DESTINATION Railway/Object/KVX/objs)
  configure_file(${CMAKE_SOURCE_DIR}/data/windows/README.txt ${CMAKE_BINARY_DIR}/README.txt
                 @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_STRIP_FILES TRUE)
  set(CPACK_PACKAGE_FILE_NAME korvex-${PROJECT_VERSION}-win64)
else()
  set(KORVEX_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR})
  install(FILES ${korvex_markers} DESTINATION ${CMAKE_INSTALL_DATADIR}/korvex/Object/KVX/objs)
  set(CPACK_GENERATOR DEB)
endif()

set(CPACK_PACKAGE_NAME korvex)
set(CPACK_PACKAGE_VENDOR "Korvex")
set(CPACK_PACKAGE_CONTACT "Korvex developers <korvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prepares BVE train simulator routes with random starting options")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
include(CPack)
