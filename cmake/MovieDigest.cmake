# cmake -DMOVIE=path/to/name.movie -DLIST=path/to/movies.sha256 -P MovieDigest.cmake
# Records the movie's SHA-256 digest in the digest list LIST as the line
# "<digest in lower-case hex>  <the movie's path from the list's folder>", in place of the
# movie's earlier line. Builds of several movies at once take turns through a lock, and
# the list is replaced whole, so that a game reading it meanwhile sees one whole list.
file(SHA256 ${MOVIE} digest)
get_filename_component(root ${LIST} DIRECTORY)
file(RELATIVE_PATH name ${root} ${MOVIE})
file(LOCK ${LIST}.lock GUARD PROCESS)
set(lines "")
if(EXISTS ${LIST})
  file(STRINGS ${LIST} recorded)
  foreach(line IN LISTS recorded)
    string(LENGTH "${line}" length)
    if(length GREATER 66)
      string(SUBSTRING "${line}" 66 -1 listed)
      if(NOT listed STREQUAL name)
        string(APPEND lines "${line}\n")
      endif()
    endif()
  endforeach()
endif()
string(APPEND lines "${digest}  ${name}\n")
file(WRITE ${LIST}.tmp "${lines}")
file(RENAME ${LIST}.tmp ${LIST})
