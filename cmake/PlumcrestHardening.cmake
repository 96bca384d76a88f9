# Debian's hardening flags (fortify, stack protector, relro and now; GCC builds PIE by default), as
# dpkg-buildflags gives them, so the packages are built the way Debian builds its own.
option(PLUMCREST_DEBIAN_BUILDFLAGS "Compile and link with the flags of dpkg-buildflags, hardening included" OFF)
if(PLUMCREST_DEBIAN_BUILDFLAGS)
  find_program(PLUMCREST_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  function(plumcrest_dpkg_buildflag name out)
    # Run in the source folder so that -ffile-prefix-map keeps build paths out of the binaries.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            "${PLUMCREST_DPKG_BUILDFLAGS}" --get ${name}
                    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${flags}" PARENT_SCOPE)
  endfunction()
  plumcrest_dpkg_buildflag(CPPFLAGS _cppflags)
  plumcrest_dpkg_buildflag(CXXFLAGS _cxxflags)
  plumcrest_dpkg_buildflag(LDFLAGS _ldflags)
  # The build type's own optimisation level comes later on the command line and wins over -O2.
  string(APPEND CMAKE_CXX_FLAGS " ${_cppflags} ${_cxxflags}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${_ldflags}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${_ldflags}")
endif()
