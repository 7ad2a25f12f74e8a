# Debian packages: the tool, and the simulated drive as a package of its own.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rqn-product-info)
set(CPACK_PACKAGE_VENDOR "RQN+ service tools")
set(CPACK_PACKAGE_CONTACT "RQN+ service tools <service@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Service tool that reads an RQN+ drive's product information")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tool drivesim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)

set(CPACK_DEBIAN_TOOL_PACKAGE_NAME rqn-product-info)
# The window needs a platform plugin and the fonts it substitutes for Courier New and MS Sans Serif.
set(CPACK_DEBIAN_TOOL_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_COMPONENT_TOOL_DESCRIPTION
    "Reads an RQN+ drive's power rating, frame, language, frequency and brake switch over a serial port.")

set(CPACK_DEBIAN_DRIVESIM_PACKAGE_NAME rqn-drive-sim)
set(CPACK_COMPONENT_DRIVESIM_DESCRIPTION
    "A simulated RQN+ drive on a pseudo-terminal, for trying and testing the tool without hardware.")

include(CPack)
