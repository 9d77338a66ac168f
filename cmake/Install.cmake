# Installation in FHS places and the Debian package. The game finds its data at run time from the
# executable's folder (`../share/resortera`), so nothing here is compiled into the binary.
include(GNUInstallDirs)
set(RESORTERA_INSTALL_BINDIR "games" CACHE STRING "Where the game binary goes, under the prefix")
set(RESORTERA_DATADIR "${CMAKE_INSTALL_DATAROOTDIR}/resortera")

install(TARGETS resortera RUNTIME DESTINATION ${RESORTERA_INSTALL_BINDIR})
install(DIRECTORY assets content DESTINATION ${RESORTERA_DATADIR})

# Desktop integration: icons drawn from the game's own character art at the sizes desktops ask for.
set(icon_layers "${CMAKE_SOURCE_DIR}/assets/sprites/personajes/0_cuerpo.svg+${CMAKE_SOURCE_DIR}/assets/sprites/personajes/0_ojos_idle.svg")
set(icon_outputs)
foreach(size 16 24 32 48 64 128 256 512)
  set(png "${CMAKE_BINARY_DIR}/icons/${size}x${size}/resortera.png")
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND resortera-svgsheet icon ${size} ${png} ${icon_layers}
    DEPENDS resortera-svgsheet ${CMAKE_SOURCE_DIR}/assets/sprites/personajes/0_cuerpo.svg
            ${CMAKE_SOURCE_DIR}/assets/sprites/personajes/0_ojos_idle.svg
    VERBATIM)
  list(APPEND icon_outputs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page comes from --help; Debian wants it and the changelog compressed.
set(man "${CMAKE_BINARY_DIR}/packaging/resortera.6")
add_custom_command(OUTPUT ${man}.gz
  COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:resortera> -DVERSION=${PROJECT_VERSION} -DOUT=${man}
          -P ${CMAKE_SOURCE_DIR}/packaging/make-manpage.cmake
  COMMAND gzip -9nf ${man}
  DEPENDS resortera ${CMAKE_SOURCE_DIR}/packaging/make-manpage.cmake
  VERBATIM)

# The project is not published, so there is no public address to give: the package names whoever builds
# it, as Debian's own tools do (DEBFULLNAME and DEBEMAIL, read at each configure), else the building
# account at this machine's name.
set(RESORTERA_MAINTAINER "" CACHE STRING "The package's maintainer, \"Name <address>\" (empty: from DEBFULLNAME/DEBEMAIL)")
if(RESORTERA_MAINTAINER)
  set(maintainer "${RESORTERA_MAINTAINER}")
elseif(DEFINED ENV{DEBEMAIL})
  set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  cmake_host_system_information(RESULT build_host QUERY FQDN)
  execute_process(COMMAND id -un OUTPUT_VARIABLE build_user OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(maintainer "${build_user} <${build_user}@${build_host}>")
endif()
configure_file(packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/packaging/changelog
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog
  VERBATIM)
# The Spanish page beside it, in man/es/ where man finds it for a Spanish locale.
set(man_es "${CMAKE_BINARY_DIR}/packaging/es/resortera.6")
add_custom_command(OUTPUT ${man_es}.gz
  COMMAND ${CMAKE_COMMAND} -DBINARY=$<TARGET_FILE:resortera> -DVERSION=${PROJECT_VERSION} -DOUT=${man_es}
          -DLANGUAGE=es -P ${CMAKE_SOURCE_DIR}/packaging/make-manpage.cmake
  COMMAND gzip -9nf ${man_es}
  DEPENDS resortera ${CMAKE_SOURCE_DIR}/packaging/make-manpage.cmake
  VERBATIM)
add_custom_target(resortera_desktop_files ALL DEPENDS ${icon_outputs} ${man}.gz ${man_es}.gz
                  ${CMAKE_BINARY_DIR}/packaging/changelog.gz)

configure_file(packaging/org.resortera.Resortera.metainfo.xml
  ${CMAKE_BINARY_DIR}/packaging/org.resortera.Resortera.metainfo.xml @ONLY)
install(FILES packaging/resortera.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/org.resortera.Resortera.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${man_es}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man6)
# The documents --help and the manual page name, beside the licence.
install(FILES packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz README.md docs/script.md docs/solver.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME resortera)
set(CPACK_PACKAGE_VENDOR "The Resortera developers")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics slingshot game")
set(CPACK_PACKAGE_DESCRIPTION "Drag the slingshot and launch characters with special abilities at
structures of breakable blocks held by joints, with enemies, balloons and
explosive tanks among them. Two games share the play, each with its own maps,
records, battle pass, missions, powers shop and upgrades.
.
The game is not published; this package was built from its sources, and its
documentation is in /usr/share/doc/resortera.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The UI font is read from the system at run time, so shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
