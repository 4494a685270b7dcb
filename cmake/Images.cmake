# The embedded pictures: tools/qvimages draws them into resources/images/
# together with their resource lists (the PNGs, and their undecoded pixels),
# which are compiled into the core with the windows that show them (looked
# up through ui/EmbeddedImages.h); the engine draws no picture.
# The pictures are committed, so a build needs none of the drawing fonts.
target_sources(quelvar_core PRIVATE "${CMAKE_SOURCE_DIR}/resources/images/images.qrc"
                                    "${CMAKE_SOURCE_DIR}/resources/images/pixels.qrc")

add_custom_target(update_images
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:qvimages> "${CMAKE_SOURCE_DIR}/resources/images"
  DEPENDS qvimages
  COMMENT "Drawing the embedded pictures into resources/images"
  VERBATIM)
