# Lists every file of the written data folder as an input of its stamp, so
# that the build writes the folder again once any of them is gone.
# Usage: cmake -DDATA=folder -DSTAMP=stamp -DDEPFILE=file -P data_depfile.cmake
file(GLOB_RECURSE written LIST_DIRECTORIES false ${DATA}/*)
list(REMOVE_ITEM written ${STAMP})
list(SORT written)
set(rule "${STAMP}:")
foreach(path ${written})
  string(REPLACE " " "\\ " path "${path}")
  string(APPEND rule " \\\n  ${path}")
endforeach()
file(WRITE ${DEPFILE} "${rule}\n")
