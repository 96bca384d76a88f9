# The libraries the programs link, with their licences (SPDX identifiers). The packages'
# copyright files and the About dialog are made from this one list: a library a program starts
# to link is added here. PACKAGES names the packages whose programs link it: app, server.
plumcrest_linked_library(NAME "Qt 6" LICENSE "LGPL-3.0-only" PACKAGES app)
plumcrest_linked_library(NAME "QCoro" LICENSE "MIT" PACKAGES app)
plumcrest_linked_library(NAME "Boost" LICENSE "BSL-1.0" PACKAGES app server)
plumcrest_linked_library(NAME "ICU" LICENSE "Unicode-DFS-2016" PACKAGES app server)
plumcrest_linked_library(NAME "OpenSSL" LICENSE "Apache-2.0" PACKAGES app server)
plumcrest_linked_library(NAME "SQLite" LICENSE "blessing" PACKAGES app server)
plumcrest_linked_library(NAME "libpq" LICENSE "PostgreSQL" PACKAGES server)
plumcrest_linked_library(NAME "jemalloc" LICENSE "BSD-2-Clause" PACKAGES server)
plumcrest_linked_library(NAME "libX11, libXtst" LICENSE "MIT AND X11" PACKAGES app)
plumcrest_linked_library(NAME "libxcb" LICENSE "MIT" PACKAGES app)
