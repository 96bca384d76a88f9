# Installation layout and the two Debian packages, plumcrest (the app) and plumcrest-server.
include(GNUInstallDirs)

set(_data "${PROJECT_SOURCE_DIR}/data")
set(_out "${PROJECT_BINARY_DIR}/packaging")
set(_doc "${CMAKE_INSTALL_DATADIR}/doc")
file(MAKE_DIRECTORY "${_out}")

# The changelog's newest entry gives the release's date, so the metainfo and the manual pages
# never disagree with it, and it must be the version being built.
file(STRINGS "${_data}/debian/changelog" _changelog)
list(GET _changelog 0 _head)
if(NOT _head MATCHES "^plumcrest \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/debian/changelog does not start with a 'plumcrest (VERSION)' entry")
elseif(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/debian/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()
foreach(_line IN LISTS _changelog)
  if(_line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    set(_day ${CMAKE_MATCH_1})
    set(_year ${CMAKE_MATCH_3})
    set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND _months "${CMAKE_MATCH_2}" _month)
    math(EXPR _month "${_month} + 1")
    break()
  endif()
endforeach()
if(NOT DEFINED _day)
  message(FATAL_ERROR "data/debian/changelog's newest entry has no trailer line with a date")
endif()
string(LENGTH "${_day}" _day_length)
if(_day_length EQUAL 1)
  set(_day "0${_day}")
endif()
if(_month LESS 10)
  set(_month "0${_month}")
endif()
set(PLUMCREST_RELEASE_DATE "${_year}-${_month}-${_day}")

# Compressed as Debian wants them: best compression, no name or time stamp in the header.
function(plumcrest_gzip source target)
  add_custom_command(OUTPUT "${target}" COMMAND gzip -9nc "${source}" > "${target}"
                     DEPENDS "${source}" VERBATIM)
endfunction()

# The app.
set(_pngs "")
if(PLUMCREST_BUILD_APP)
configure_file("${_data}/app.plumcrest.Plumcrest.desktop.in" "${_out}/${PLUMCREST_APP_ID}.desktop" @ONLY)
configure_file("${_data}/app.plumcrest.Plumcrest.metainfo.xml.in" "${_out}/${PLUMCREST_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_out}/${PLUMCREST_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
install(FILES "${_out}/${PLUMCREST_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

# The PNG sizes of the hicolor theme are rendered from the SVG, so there is one drawing to keep.
find_program(PLUMCREST_RSVG_CONVERT rsvg-convert REQUIRED)
set(_icons "${_data}/icons")
foreach(_size 16 22 24 32 48 64 128 256)
  set(_png "${_out}/icons/${_size}x${_size}/${PLUMCREST_APP_ID}.png")
  add_custom_command(OUTPUT "${_png}"
                     COMMAND "${CMAKE_COMMAND}" -E make_directory "${_out}/icons/${_size}x${_size}"
                     COMMAND "${PLUMCREST_RSVG_CONVERT}" -w ${_size} -h ${_size} -o "${_png}"
                             "${_icons}/app.plumcrest.Plumcrest.svg"
                     DEPENDS "${_icons}/app.plumcrest.Plumcrest.svg" VERBATIM)
  list(APPEND _pngs "${_png}")
  install(FILES "${_png}" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps COMPONENT app)
endforeach()
install(FILES "${_icons}/app.plumcrest.Plumcrest.svg" RENAME "${PLUMCREST_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)
install(FILES "${_icons}/app.plumcrest.Plumcrest-symbolic.svg" RENAME "${PLUMCREST_APP_ID}-symbolic.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/symbolic/apps COMPONENT app)
endif()

# Manual pages, the changelog and the copyright files of both packages.
set(_compressed "")
foreach(_page plumcrest.1 plumcrest-server.8)
  configure_file("${PROJECT_SOURCE_DIR}/man/${_page}" "${_out}/man/${_page}" @ONLY)
  plumcrest_gzip("${_out}/man/${_page}" "${_out}/man/${_page}.gz")
  list(APPEND _compressed "${_out}/man/${_page}.gz")
endforeach()
if(PLUMCREST_BUILD_APP)
  install(FILES "${_out}/man/plumcrest.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
endif()
install(FILES "${_out}/man/plumcrest-server.8.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man8 COMPONENT server)
plumcrest_gzip("${_data}/debian/changelog" "${_out}/changelog.gz")
list(APPEND _compressed "${_out}/changelog.gz")
add_custom_target(plumcrest_package_files ALL DEPENDS ${_pngs} ${_compressed})

foreach(_component app server)
  string(TOUPPER ${_component} _upper)
  set(PLUMCREST_LINKED_COMMENT "")
  foreach(_item IN LISTS PLUMCREST_LINKED_${_upper})
    string(REPLACE "|" ": " _item "${_item}")
    string(APPEND PLUMCREST_LINKED_COMMENT " ${_item}\n")
  endforeach()
  string(STRIP "${PLUMCREST_LINKED_COMMENT}" PLUMCREST_LINKED_COMMENT)
  set(PLUMCREST_LINKED_COMMENT " ${PLUMCREST_LINKED_COMMENT}")
  set(_package plumcrest)
  if(_component STREQUAL server)
    set(_package plumcrest-server)
  endif()
  configure_file("${_data}/debian/copyright.in" "${_out}/${_package}/copyright" @ONLY)
  list(JOIN PLUMCREST_SONAMES_${_upper} "\n" _sonames)
  file(WRITE "${_out}/${_package}/sonames" "${_sonames}\n")
  install(FILES "${_out}/${_package}/copyright" "${_out}/changelog.gz" DESTINATION ${_doc}/${_package}
          COMPONENT ${_component})
endforeach()

# The server.
install(FILES "${_data}/plumcrest-server.service" DESTINATION lib/systemd/system COMPONENT server)
install(FILES "${_data}/plumcrest-server.default" RENAME plumcrest-server DESTINATION /etc/default COMPONENT server)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plumcrest)
set(CPACK_PACKAGE_VENDOR "Plumcrest")
set(CPACK_PACKAGE_CONTACT "Plumcrest developers <developers@plumcrest.app>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PLUMCREST_SITE_URL}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_APP_PACKAGE_NAME plumcrest)
set(CPACK_DEBIAN_APP_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_COMPONENT_APP_DESCRIPTION "turns highlighted text into calendar events
A tray application: highlight text in any application and press the
shortcut, and a panel opens with the event filled in, ready for the local
calendar or a Google, Outlook or Yahoo draft. The plumcrest command converts
text from scripts and terminals.")
set(CPACK_DEBIAN_SERVER_PACKAGE_NAME plumcrest-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_COMPONENT_SERVER_DESCRIPTION "Plumcrest backend over HTTPS
Serves the text-to-event conversion of Plumcrest to its apps, for hosted
or team deployments, with an SQLite or PostgreSQL store and a hardened
systemd unit. The service is not enabled on installation.")
# Each description starts with its package's own synopsis. CPack would put one summary before
# both unless it is CPack's own default, which it leaves out.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
# Maintainer scripts as dh_installsystemd writes them for a unit the package neither enables nor
# starts, and the conffile list.
set(_scripts "${_data}/debian/plumcrest-server")
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    "${_scripts}/postinst;${_scripts}/prerm;${_scripts}/postrm;${_scripts}/conffiles")
# A build without the app packages the server alone.
if(PLUMCREST_BUILD_APP)
  set(CPACK_COMPONENTS_ALL app server)
else()
  set(CPACK_COMPONENTS_ALL server)
endif()
include(CPack)
