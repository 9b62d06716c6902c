# Copies SRC to DST only when DST does not exist yet: a file the user
# changes in the program folder is never overwritten by a build.
# cmake -DSRC=<file> -DDST=<file> -P CopyIfMissing.cmake
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
