# Packs resource folders into a zip laid out like an Android package's assets: every file under
# "assets/", a later folder's file replacing an earlier one's.
#   cmake -DOUT=x.zip "-DFOLDERS=authored|generated|fixture" -P AssetsZip.cmake
if(NOT OUT OR NOT FOLDERS)
  message(FATAL_ERROR "AssetsZip: OUT and FOLDERS are needed")
endif()
string(REPLACE "|" ";" FOLDERS "${FOLDERS}")
set(stage ${OUT}.stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/assets)
foreach(folder ${FOLDERS})
  # Not file(COPY): it skips a file whose time stamp matches the one it would replace.
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${folder} ${stage}/assets)
endforeach()
file(REMOVE ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT} --format=zip assets WORKING_DIRECTORY ${stage}
                RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${stage})
if(failed)
  message(FATAL_ERROR "AssetsZip: cannot write ${OUT}")
endif()
