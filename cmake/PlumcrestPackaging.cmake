# Installation layout and the two Debian packages, plumcrest (the app) and plumcrest-server.
include(GNUInstallDirs)

install(FILES data/plumcrest.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES data/plumcrest.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)
configure_file(man/plumcrest.1 "${PROJECT_BINARY_DIR}/man/plumcrest.1" @ONLY)
configure_file(man/plumcrest-server.8 "${PROJECT_BINARY_DIR}/man/plumcrest-server.8" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/man/plumcrest.1" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
install(FILES "${PROJECT_BINARY_DIR}/man/plumcrest-server.8" DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT server)
install(FILES data/plumcrest-server.service DESTINATION lib/systemd/system COMPONENT server)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumcrest)
set(CPACK_PACKAGE_VENDOR "Plumcrest")
set(CPACK_PACKAGE_CONTACT "Plumcrest developers <developers@plumcrest.app>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_APP_PACKAGE_NAME plumcrest)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_COMPONENT_APP_DESCRIPTION "Turns highlighted text into calendar events
 A tray application: highlight text in any application, press the shortcut, and a panel opens
 with the event filled in, ready for the local calendar or a Google, Outlook or Yahoo draft.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME plumcrest-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "Plumcrest backend over HTTPS
 Serves the text-to-event conversion of Plumcrest for hosted or team deployments, with an SQLite
 or PostgreSQL store and a hardened systemd unit.")
set(CPACK_COMPONENTS_ALL app server)
include(CPack)
