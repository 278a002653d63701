# Puts the dictionary on the disc as Velmor.exe, read-only (the mark of a copy that runs from the
# disc), replacing what stands there when it differs.
if(EXISTS "${TARGET}")
  file(SHA256 "${TARGET}" old)
  file(SHA256 "${SOURCE}" new)
  if(old STREQUAL new)
    return()
  endif()
  file(REMOVE "${TARGET}")
endif()
get_filename_component(dir "${TARGET}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
file(COPY_FILE "${SOURCE}" "${TARGET}")
file(CHMOD "${TARGET}" PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
