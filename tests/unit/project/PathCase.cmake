# Fails when two paths of the source tree differ only by the case of their letters: such a tree
# cannot be checked out on a case-insensitive file system. Run as
#   cmake -DROOT=<source dir> -P PathCase.cmake
# It reads the tracked paths from git when the tree is a checkout, else every file below ROOT.
if(NOT ROOT)
  message(FATAL_ERROR "ROOT is not set")
endif()

find_package(Git QUIET)
set(paths "")
if(GIT_FOUND AND EXISTS "${ROOT}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${ROOT}" ls-files
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(status EQUAL 0)
    string(REPLACE "\n" ";" paths "${listed}")
  endif()
endif()
if(NOT paths)
  file(GLOB_RECURSE paths RELATIVE "${ROOT}" "${ROOT}/src/*" "${ROOT}/tests/*" "${ROOT}/resources/*"
       "${ROOT}/bench/*" "${ROOT}/scripts/*")
endif()

# Every folder on the way counts too: "Src/a" and "src/b" clash as well.
set(all "")
foreach(path IN LISTS paths)
  if(path STREQUAL "")
    continue()
  endif()
  set(part "${path}")
  while(NOT part STREQUAL "" AND NOT part STREQUAL ".")
    list(APPEND all "${part}")
    get_filename_component(part "${part}" DIRECTORY)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES all)

set(seen "")
set(clashes "")
foreach(path IN LISTS all)
  string(TOLOWER "${path}" folded)
  list(FIND seen "${folded}" at)
  if(at GREATER -1)
    list(APPEND clashes "${path}")
  else()
    list(APPEND seen "${folded}")
  endif()
endforeach()

if(clashes)
  list(JOIN clashes "\n  " text)
  message(FATAL_ERROR "Paths that differ from another only by case:\n  ${text}")
endif()
list(LENGTH all count)
message(STATUS "${count} paths, none differing from another only by case")
