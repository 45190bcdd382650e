# The installed layout (bin/, share/orvane/dict, desktop entry, icon, manual page, licence
# texts) and the Debian package that cpack builds from it.

if(ORVANE_BUILD_UI)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvane.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
# Our licence, and that of the bundled en_US dictionary where the system has it.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${ORVANE_DOC_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${ORVANE_DOC_DIR} RENAME copyright)
set(ORVANE_DICT_LICENSE /usr/share/doc/hunspell-en-us/copyright CACHE FILEPATH
    "Licence text of the en_US dictionary")
if(EXISTS ${ORVANE_DICT_LICENSE})
  install(FILES ${ORVANE_DICT_LICENSE} DESTINATION ${ORVANE_DOC_DIR}
          RENAME LICENSE.en_US-dictionary)
endif()

set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "The Orvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TabOrder and spelling checker for C++Builder projects")
set(CPACK_PACKAGE_DESCRIPTION "Checks the TabOrder in form files (.dfm) and the spelling of \
form texts, comments and string literals of C++Builder / Delphi VCL projects.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvane developers <orvane@users.noreply.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Linked libraries (Qt 6, PCRE2, utf8proc, ...) are found by dpkg-shlibdeps; Hunspell is
# opened at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libhunspell-1.7-0 | libhunspell-1.6-0")
include(CPack)
