# Signs the Windows packages, run by CPack: before packing, the program in the folder being packed
# (CPACK_PRE_BUILD_SCRIPTS), so that the ZIP and the installer carry it signed; after, the
# installer itself (CPACK_POST_BUILD_SCRIPTS, which know CPACK_PACKAGE_FILES). Authenticode,
# SHA-256, with osslsigncode.
#
# The certificate comes from the environment, never from the repository:
#   RQN_SIGN_PKCS12         the PKCS#12 file (.p12 or .pfx) with the key and its certificate
#   RQN_SIGN_PASSWORD       its password
#   RQN_SIGN_TIMESTAMP_URL  a timestamp server (RFC 3161), where one is to be used
# Without RQN_SIGN_PKCS12 nothing is signed, and the build says so and goes on.
#
# Run as a script of its own (cmake -DRQN_SIGN_FILE=FILE -P sign.cmake), it signs FILE alone: the
# Windows Installer package, which CPack does not make.
set(pkcs12 "$ENV{RQN_SIGN_PKCS12}")
if(pkcs12 STREQUAL "")
  if(DEFINED CPACK_PACKAGE_FILES OR DEFINED RQN_SIGN_FILE)
    message(STATUS "The Windows packages are NOT signed: set RQN_SIGN_PKCS12 and "
                   "RQN_SIGN_PASSWORD to sign them (scripts/build-windows says how).")
  endif()
  return()
endif()
if(NOT EXISTS "${pkcs12}")
  message(FATAL_ERROR "RQN_SIGN_PKCS12 names ${pkcs12}, which does not exist.")
endif()
find_program(RQN_OSSLSIGNCODE osslsigncode)
if(NOT RQN_OSSLSIGNCODE)
  message(FATAL_ERROR "osslsigncode is not installed (scripts/install-deps --windows installs it).")
endif()

# The password goes to osslsigncode in a file only this user can read, never on its command
# line, where any process could see it.
string(RANDOM LENGTH 12 nonce)
if(DEFINED RQN_SIGN_FILE)
  get_filename_component(secret_parent "${RQN_SIGN_FILE}" DIRECTORY)
else()
  set(secret_parent "${CPACK_TOPLEVEL_DIRECTORY}")
endif()
set(secret_dir "${secret_parent}/sign-${nonce}")
file(MAKE_DIRECTORY "${secret_dir}")
file(CHMOD "${secret_dir}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(WRITE "${secret_dir}/password" "$ENV{RQN_SIGN_PASSWORD}")
file(CHMOD "${secret_dir}/password" PERMISSIONS OWNER_READ OWNER_WRITE)

function(rqn_sign file)
  set(timestamp)
  if(NOT "$ENV{RQN_SIGN_TIMESTAMP_URL}" STREQUAL "")
    set(timestamp -ts "$ENV{RQN_SIGN_TIMESTAMP_URL}")
  endif()
  execute_process(
    COMMAND "${RQN_OSSLSIGNCODE}" sign -pkcs12 "${pkcs12}" -readpass "${secret_dir}/password"
            -h sha256 -n "RQN+ Product Info" ${timestamp} -in "${file}" -out "${file}.signed"
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    file(REMOVE_RECURSE "${secret_dir}")
    message(FATAL_ERROR "Signing ${file} failed:\n${out}")
  endif()
  file(RENAME "${file}.signed" "${file}")
  message(STATUS "Signed ${file}")
endfunction()

if(DEFINED RQN_SIGN_FILE)
  rqn_sign("${RQN_SIGN_FILE}")
elseif(DEFINED CPACK_PACKAGE_FILES)
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.(exe|msi)$")
      rqn_sign("${package}")
    endif()
  endforeach()
else()
  # The window and its console twin.
  foreach(program rqn-product-info.exe rqn-product-info.com)
    rqn_sign("${CPACK_TEMPORARY_INSTALL_DIRECTORY}/${program}")
  endforeach()
endif()
file(REMOVE_RECURSE "${secret_dir}")
