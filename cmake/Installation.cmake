# Installation into one program directory (for example /opt/tamu): the
# program and its tools, the delivered data beside them as the program
# expects it, and a desktop entry with an icon below share/. An ordinary
# user cannot write there, so the program then works in its per-user
# directory and copies the delivered data there on the first start.

include(GNUInstallDirs)

set(TAMU_PROGRAMME tamu tamu-sql tmu tamu-paradox tamu-bericht)
foreach(programm IN LISTS TAMU_PROGRAMME)
    if(TARGET ${programm})
        # The libraries come from the system; the run path that the word
        # library sets for LibreOffice's own libraries stays as linked.
        set_target_properties(${programm} PROPERTIES SKIP_BUILD_RPATH ON INSTALL_RPATH "")
        install(TARGETS ${programm} RUNTIME DESTINATION .)
    endif()
endforeach()

# The delivered tables and settings as the build made them, without what a
# run of the program in the build folder may have left there.
install(DIRECTORY ${TAMU_BIN_DIR}/StDaten ${TAMU_BIN_DIR}/PrgDaten DESTINATION .
    PATTERN "Duzer.ini" EXCLUDE
    PATTERN "*.lck" EXCLUDE
    PATTERN "*-journal" EXCLUDE
    PATTERN "Paradox-Original" EXCLUDE)
# The pristine copies of the templates lie beside the program.
install(CODE "
    file(GLOB tamu_vorlagen \"${TAMU_BIN_DIR}/Vorlage*.do_\")
    if(tamu_vorlagen)
        file(INSTALL \${tamu_vorlagen} DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
    endif()
")

install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/tamu.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The desktop entry names the program by its installed path, which is only
# known when installing (cmake --install --prefix, or the package's prefix).
install(CODE "
    set(TAMU_PROGRAMM \"\${CMAKE_INSTALL_PREFIX}/tamu\")
    set(TAMU_SYMBOL \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps/tamu.svg\")
    configure_file(\"${CMAKE_SOURCE_DIR}/data/desktop/tamu.desktop.in\"
        \"${CMAKE_BINARY_DIR}/tamu.desktop\" @ONLY)
    file(INSTALL \"${CMAKE_BINARY_DIR}/tamu.desktop\"
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")

# The Debian package: everything under /opt/tamu; the package's scripts make
# the desktop entry, the icon and the command known to the system.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Tamu")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Logopädische Befundberichte")
set(CPACK_PACKAGE_DESCRIPTION
    "Befundberichte und Therapieberichte für logopädische Praxen: Befunde, Patienten und Ärzte, Dokumente über LibreOffice, Ausdruck von Brief und Formular 14, Sicherung.")
set(CPACK_PACKAGING_INSTALL_PREFIX /opt/tamu)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tamu <tamu@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS /usr/lib/libreoffice/program)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libreoffice-writer, fonts-liberation, qt6-translations-l10n")
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/postinst.in ${CMAKE_BINARY_DIR}/debian/postinst @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/prerm.in ${CMAKE_BINARY_DIR}/debian/prerm @ONLY)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/debian/postinst ${CMAKE_BINARY_DIR}/debian/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
