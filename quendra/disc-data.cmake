# Gives a disc folder the host build's data files (SOURCE, a Data folder) when it is not the folder
# that the host build writes them into; files that are already the same stay as they are.
get_filename_component(source "${SOURCE}" REALPATH)
get_filename_component(target "${TARGET}" REALPATH)
if(source STREQUAL target)
  return()
endif()
foreach(name VelmorI.tbo VelmorDat.tbo VelmorEC.tbo VelmorSrt.tbo)
  if(NOT EXISTS "${source}/${name}")
    message(STATUS "The sample disc's data file ${source}/${name} is missing: build the host tree first")
    continue()
  endif()
  file(MAKE_DIRECTORY "${target}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}/${name}" "${target}/${name}"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not copy ${name} into ${target}")
  endif()
endforeach()
