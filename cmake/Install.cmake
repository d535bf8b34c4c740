# Installation and the Debian package. `cmake --install build --prefix P`
# lays the suite out as it runs from the build tree: programs in P/bin, the
# suite's data in P/share/arvendo (the default InstallPath), and the desktop
# files, MIME types and icons where a Linux desktop looks for them.

include(GNUInstallDirs)

# The suite's programs, as each joins the build; a program's desktop file
# is installed only with the program itself.
set(ARVENDO_PROGRAMS nodeweave vedrova gridcraft scribewell packsmith)
set(ARVENDO_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)
set(ARVENDO_BUILT_PROGRAMS)
foreach(program IN LISTS ARVENDO_PROGRAMS)
    if(TARGET ${program})
        list(APPEND ARVENDO_BUILT_PROGRAMS ${program})
        install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
        install(FILES ${ARVENDO_DESKTOP_DIR}/arvendo-${program}.desktop
                DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    endif()
endforeach()
if(TARGET arvendo-send)
    install(TARGETS arvendo-send RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/share/ DESTINATION ${CMAKE_INSTALL_DATADIR}/arvendo
        PATTERN README.md EXCLUDE)
install(FILES ${ARVENDO_DESKTOP_DIR}/arvendo-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME arvendo.xml)
file(GLOB ARVENDO_ICONS ${ARVENDO_DESKTOP_DIR}/icons/*.svg)
install(FILES ${ARVENDO_ICONS} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The Debian package depends on the shared libraries the programs link
# (found by dpkg-shlibdeps) and on the run-time packages marked "# deb" in
# packages.txt: plug-ins and data that nothing links but the programs load.
file(STRINGS ${CMAKE_SOURCE_DIR}/packages.txt package_lines REGEX "#[ \t]*deb[ \t]*$")
set(runtime_packages)
foreach(line IN LISTS package_lines)
    string(REGEX REPLACE "[ \t]*#.*$" "" package "${line}")
    string(STRIP "${package}" package)
    if(package)
        list(APPEND runtime_packages ${package})
    endif()
endforeach()
list(JOIN runtime_packages ", " ARVENDO_DEB_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arvendo)
set(CPACK_PACKAGE_VENDOR "Arvendo")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Suite per creare, leggere e distribuire documenti multimediali interattivi")
set(CPACK_PACKAGE_DESCRIPTION "Nodeweave crea documenti ipermediali fatti di nodi, finestre, pulsanti e collegamenti e li mostra come li vedranno i lettori; Scribewell scrive i testi formattati che i documenti mostrano.")
set(CPACK_PACKAGE_CONTACT "Arvendo <sviluppo@arvendo.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ARVENDO_DEB_DEPENDS}")
include(CPack)
