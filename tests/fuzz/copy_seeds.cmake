# Copies every file of one kind (by extension) from the data folder into a
# seed folder: cmake -DDATA=... -DEXT=... -DOUT=... -P copy_seeds.cmake
file(GLOB_RECURSE files ${DATA}/*.${EXT})
file(REMOVE_RECURSE ${OUT})
file(COPY ${files} DESTINATION ${OUT})
