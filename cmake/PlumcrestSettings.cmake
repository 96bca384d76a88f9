# Build settings: addresses the app talks to, validated here so a bad value fails at configure time.
set(PLUMCREST_BACKEND_URL "embedded" CACHE STRING
    "Backend base address: 'embedded' (in-process backend) or https://HOST[:PORT]/functions/v1")
set(PLUMCREST_SITE_URL "https://plumcrest.app" CACHE STRING "Product web site (home page, no path)")
set(PLUMCREST_GOOGLE_HOST "calendar.google.com" CACHE STRING "Google Calendar host")
set(PLUMCREST_OUTLOOK_HOST "outlook.live.com" CACHE STRING "Outlook on the web host")
set(PLUMCREST_YAHOO_HOST "calendar.yahoo.com" CACHE STRING "Yahoo Calendar host")
set(PLUMCREST_APP_ID "app.plumcrest.Plumcrest" CACHE STRING
    "Reverse-DNS application id: the desktop entry, icons, metainfo and autostart entry are named by it")

set(_host_re "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
set(_loopback_re "(localhost|127\\.[0-9]+\\.[0-9]+\\.[0-9]+|\\[::1\\])")

if(NOT PLUMCREST_BACKEND_URL STREQUAL "embedded")
  if(PLUMCREST_BACKEND_URL MATCHES "^https://(${_host_re}|\\[[0-9A-Fa-f:]+\\])(:[0-9]+)?/functions/v1$")
  elseif(PLUMCREST_BACKEND_URL MATCHES "^http://${_loopback_re}(:[0-9]+)?/functions/v1$")
  else()
    message(FATAL_ERROR "PLUMCREST_BACKEND_URL='${PLUMCREST_BACKEND_URL}' is not valid: use 'embedded' or "
                        "https://HOST[:PORT]/functions/v1 (http:// only for a loopback host).")
  endif()
endif()

if(NOT PLUMCREST_SITE_URL MATCHES "^https?://${_host_re}(:[0-9]+)?$")
  message(FATAL_ERROR "PLUMCREST_SITE_URL='${PLUMCREST_SITE_URL}' is not valid: use https://HOST with no path.")
endif()

foreach(_var PLUMCREST_GOOGLE_HOST PLUMCREST_OUTLOOK_HOST PLUMCREST_YAHOO_HOST)
  if(NOT ${_var} MATCHES "^${_host_re}(:[0-9]+)?$")
    message(FATAL_ERROR "${_var}='${${_var}}' is not a host name.")
  endif()
endforeach()

# The desktop entry specification's rule for a D-Bus well-known name: at least two elements of
# letters, digits and '_', none starting with a digit.
if(NOT PLUMCREST_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "PLUMCREST_APP_ID='${PLUMCREST_APP_ID}' is not a reverse-DNS id such as app.plumcrest.Plumcrest.")
endif()
