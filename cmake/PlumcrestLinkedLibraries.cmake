# The libraries the programs link, with their licences (SPDX identifiers). The packages'
# copyright files and the About dialog are made from this one list: a library a program starts
# to link is added here, or the package test fails. PACKAGES names the packages whose programs
# link it (app, server); SONAMES are globs of the shared objects it comes as.
plumcrest_linked_library(NAME "Qt 6" LICENSE "LGPL-3.0-only" PACKAGES app SONAMES "libQt6*")
plumcrest_linked_library(NAME "QCoro" LICENSE "MIT" PACKAGES app SONAMES "libQCoro6*")
plumcrest_linked_library(NAME "Boost" LICENSE "BSL-1.0" PACKAGES app server SONAMES "libboost_*")
plumcrest_linked_library(NAME "ICU" LICENSE "Unicode-DFS-2016" PACKAGES app server SONAMES "libicu*")
plumcrest_linked_library(NAME "OpenSSL" LICENSE "Apache-2.0" PACKAGES app server SONAMES "libcrypto.so.*" "libssl.so.*")
plumcrest_linked_library(NAME "SQLite" LICENSE "blessing" PACKAGES app server SONAMES "libsqlite3.so.*")
plumcrest_linked_library(NAME "libpq" LICENSE "PostgreSQL" PACKAGES server SONAMES "libpq.so.*")
plumcrest_linked_library(NAME "jemalloc" LICENSE "BSD-2-Clause" PACKAGES server SONAMES "libjemalloc.so.*")
plumcrest_linked_library(NAME "libsystemd" LICENSE "LGPL-2.1-or-later" PACKAGES server SONAMES "libsystemd.so.*")
plumcrest_linked_library(NAME "libX11, libXtst" LICENSE "MIT AND X11" PACKAGES app SONAMES "libX11.so.*" "libXtst.so.*")
plumcrest_linked_library(NAME "libxcb" LICENSE "MIT" PACKAGES app SONAMES "libxcb.so.*" "libxcb-*")
plumcrest_linked_library(NAME "libxkbcommon" LICENSE "MIT" PACKAGES app SONAMES "libxkbcommon*")
plumcrest_linked_library(NAME "wayland-client" LICENSE "MIT" PACKAGES app SONAMES "libwayland-client.so.*")
plumcrest_linked_library(NAME "Evolution Data Server" LICENSE "LGPL-2.0-only OR LGPL-3.0-only" PACKAGES app
                         SONAMES "libecal-*" "libedataserver-*")
plumcrest_linked_library(NAME "libical" LICENSE "LGPL-2.1-only OR MPL-2.0" PACKAGES app SONAMES "libical*")
plumcrest_linked_library(NAME "GLib" LICENSE "LGPL-2.1-or-later" PACKAGES app
                         SONAMES "libglib-2.0.so.*" "libgio-2.0.so.*" "libgobject-2.0.so.*")
