# Settings every target of the project links.
option(ONDREVO_WERROR "Treat compiler warnings as errors" ON)

add_library(ondrevo_common INTERFACE)
target_compile_features(ondrevo_common INTERFACE cxx_std_20)
target_compile_options(ondrevo_common INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
if(ONDREVO_WERROR)
  target_compile_options(ondrevo_common INTERFACE -Werror)
endif()
target_compile_definitions(ondrevo_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_URL_CAST_FROM_STRING
  QT_USE_QSTRINGBUILDER
  ONDREVO_VERSION="${PROJECT_VERSION}")
if(ONDREVO_SANITIZE)
  target_compile_options(ondrevo_common INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(ondrevo_common INTERFACE -fsanitize=address,undefined)
endif()
