# The JNI host-call backend, built as engine_jni when a JDK's headers are found. Its source is
# named .cc so the engine's *.cpp glob leaves it out of machines without a JDK.
find_package(JNI QUIET COMPONENTS JVM)
if(NOT JNI_FOUND AND JNI_INCLUDE_DIRS)
  set(JNI_FOUND TRUE)  # headers and libjvm are all the backend and its test need
endif()
if(JNI_FOUND)
  add_library(engine_jni STATIC ${CMAKE_CURRENT_LIST_DIR}/JniHostCalls.cc)
  target_include_directories(engine_jni PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${JNI_INCLUDE_DIRS})
  target_link_libraries(engine_jni PUBLIC engine)
endif()
