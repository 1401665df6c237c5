# Installation and packaging: `cmake --install` lays out a desktop application (program, the
# window's images, desktop entry, AppStream metainfo, hicolor icons), and CPack turns the same
# tree into a .deb (`cpack -G DEB` or the `package` target).

include(GNUInstallDirs)

set(SEALWRIGHT_APP_ID org.tarnvale.Sealwright)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS sealwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The program looks for its images in ../share/sealwright/res beside its executable.
install(FILES ${PROJECT_SOURCE_DIR}/res/icon.ico ${PROJECT_SOURCE_DIR}/res/logo.png
              ${PROJECT_SOURCE_DIR}/res/icon.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sealwright/res)
install(FILES ${packaging_dir}/${SEALWRIGHT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${SEALWRIGHT_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging_dir}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/sealwright
        RENAME copyright)

# Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sealwright)
set(CPACK_PACKAGE_VENDOR Tarnvale)
set(CPACK_PACKAGE_CONTACT "Tarnvale <sealwright@tarnvale.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turns a line of text into an encrypted token and back")
set(CPACK_PACKAGE_HOMEPAGE_URL https://tarnvale.org/sealwright)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tarnvale <sealwright@tarnvale.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary on the first line and indents the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sealwright is a small desktop program that seals one line of text into a
Fernet token, which can be copied and passed on, and opens such tokens again.
The key is derived from a personal word and kept in the file crypter.key in
the working directory.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_dir}/debian/postinst
                                       ${packaging_dir}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
