# Installation and packaging: `cmake --install` lays out a desktop application (program, the
# window's images, desktop entry, AppStream metainfo, hicolor icons, manual page, changelog), and
# CPack turns the same tree into a .deb (`cpack -G DEB` or the `package` target).

include(GNUInstallDirs)

set(SEALWRIGHT_APP_ID org.tarnvale.Sealwright)
# AppStream's component id, lower case as AppStream asks; its launchable names the desktop entry.
set(SEALWRIGHT_COMPONENT_ID org.tarnvale.sealwright)
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS sealwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (CPack, or `cmake --install --strip`) also drops the compilers' .comment
# section, as Debian's dh_strip does: it holds only their version strings.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sealwright\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The program looks for its images (as window/images/image_files.h names them) and translations
# in ../share/sealwright/res beside its executable.
install(FILES ${SEALWRIGHT_IMAGE_FILES} ${SEALWRIGHT_TRANSLATION_FILES}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sealwright/res)
# The strength hint's common words, a separate work under its own licence that the program
# reads as data, with that licence beside it: in ../share/sealwright/words beside the executable.
install(FILES ${SEALWRIGHT_COMMON_WORDS} ${PROJECT_SOURCE_DIR}/strength/words/COPYING
        DESTINATION ${CMAKE_INSTALL_DATADIR}/sealwright/words)
install(FILES ${packaging_dir}/${SEALWRIGHT_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/${SEALWRIGHT_COMPONENT_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${packaging_dir}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
# The copyright file: the program's licence, then the sources and licences of the word list that
# the package installs beside it (strength/words/COPYING).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE program_licence)
file(READ ${PROJECT_SOURCE_DIR}/strength/words/COPYING word_list_licences)
file(WRITE ${PROJECT_BINARY_DIR}/copyright "${program_licence}\n\n${word_list_licences}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
             ${PROJECT_SOURCE_DIR}/strength/words/COPYING)
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The manual page and the Debian changelog, compressed as Debian installs them: gzip -9 for the
# smallest file, -n for no name or time stamp inside, so that the same source gives the same bytes.
find_program(SEALWRIGHT_GZIP gzip REQUIRED)
set(docs_dir ${PROJECT_BINARY_DIR}/docs)
set(compressed_docs)
foreach(doc sealwright.1 changelog.Debian)
  if(doc STREQUAL changelog.Debian)
    set(source ${packaging_dir}/debian/changelog)
  else()
    set(source ${packaging_dir}/${doc})
  endif()
  add_custom_command(OUTPUT ${docs_dir}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${docs_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${docs_dir}/${doc}
    COMMAND ${SEALWRIGHT_GZIP} -9nf ${docs_dir}/${doc}
    DEPENDS ${source}
    COMMENT "Compressing ${doc}"
    VERBATIM)
  list(APPEND compressed_docs ${docs_dir}/${doc}.gz)
endforeach()
add_custom_target(sealwright_docs ALL DEPENDS ${compressed_docs})
install(FILES ${docs_dir}/sealwright.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog's latest entry must name the version that the package gets.
file(STRINGS ${packaging_dir}/debian/changelog changelog_head LIMIT_COUNT 1)
set(debian_release 1)
set(package_version ${PROJECT_VERSION}-${debian_release})
if(NOT changelog_head MATCHES "^sealwright \\(${package_version}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog: the latest entry is not for ${package_version}: "
                      "${changelog_head}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${packaging_dir}/debian/changelog)

# A reproducible package: every time stamp in the .deb is SOURCE_DATE_EPOCH. When the
# environment doesn't set it, it is the date of the changelog's latest entry, so that two builds
# of one commit give the same bytes wherever and whenever they are made.
file(STRINGS ${packaging_dir}/debian/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT changelog_trailer MATCHES "^ -- .+>  (.+)$")
  message(FATAL_ERROR "packaging/debian/changelog: no date in the latest entry's trailer line")
endif()
execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s OUTPUT_VARIABLE changelog_epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(cpack_project_config ${PROJECT_BINARY_DIR}/packaging/cpack-project-config.cmake)
file(CONFIGURE OUTPUT ${cpack_project_config} @ONLY CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} @changelog_epoch@)
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${cpack_project_config})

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
set(CPACK_DEBIAN_PACKAGE_RELEASE ${debian_release})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libcrypto is loaded when the first key or token needs it, not linked, so the shared-library
# scan can't see it: the package that holds it on the build machine (libssl3 on Debian 12,
# libssl3t64 on Debian 13) is named here.
get_filename_component(libcrypto_file "${OPENSSL_CRYPTO_LIBRARY}" REALPATH)
execute_process(COMMAND dpkg-query --search "${libcrypto_file}"
                OUTPUT_VARIABLE libcrypto_owner RESULT_VARIABLE libcrypto_owner_status
                ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
if(libcrypto_owner_status EQUAL 0 AND libcrypto_owner MATCHES "^([a-z0-9.+-]+)(:[a-z0-9-]+)?: ")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1} (>= 3.0.0)")
else()
  message(WARNING "no Debian package holds ${libcrypto_file}: the package won't depend on it")
endif()
# Qt's Wayland plugin: without it, a Wayland desktop runs the program through XWayland. Qt's
# own translations: without them, the standard buttons (OK, Cancel) stay English in a window
# that is otherwise in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
# CPack puts the summary on the first line and indents the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Sealwright is a small desktop program that seals one line of text into a
Fernet token, which can be copied and passed on, and opens such tokens again.
The key is derived from a personal word and kept in the file crypter.key in
the working directory.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${packaging_dir}/debian/postinst
                                       ${packaging_dir}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Lintian's overrides belong in the package only: CPack runs this script in its staging tree,
# a plain `cmake --install` does not. file(INSTALL) puts the staging tree (DESTDIR) in front.
set(lintian_overrides_script ${PROJECT_BINARY_DIR}/packaging/install-lintian-overrides.cmake)
file(CONFIGURE OUTPUT ${lintian_overrides_script} @ONLY CONTENT [[
file(INSTALL "@packaging_dir@/debian/lintian-overrides"
     DESTINATION "@CPACK_PACKAGING_INSTALL_PREFIX@/share/lintian/overrides"
     RENAME sealwright FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
]])
set(CPACK_INSTALL_SCRIPTS ${lintian_overrides_script})

include(CPack)
