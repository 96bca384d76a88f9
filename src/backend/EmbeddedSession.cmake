# The in-process backend; a library of its own so only the app links the server code.
plumcrest_library(plumcrest_backend_embedded
  SOURCES EmbeddedSession.cpp
  DEPENDS plumcrest_backend plumcrest_server Qt6::Core QCoro6::Core)
