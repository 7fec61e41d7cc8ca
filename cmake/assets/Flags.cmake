# The flags are the pictures of the colour emoji font. Only the system's Python has the packaged font tools.
find_file(FONT_emoji NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto NO_DEFAULT_PATH)
if(NOT FONT_emoji)
    message(FATAL_ERROR "NotoColorEmoji.ttf is missing: install fonts-noto-color-emoji")
endif()

set(flag_script ${CMAKE_SOURCE_DIR}/tools/assets/extract_flags.py)
set(countries ${CMAKE_SOURCE_DIR}/assets/data/countries.json)
add_custom_command(
    OUTPUT ${GENERATED_DIR}/flags/done
    COMMAND /usr/bin/python3 ${flag_script} ${FONT_emoji} ${countries} ${GENERATED_DIR}/flags
    COMMAND ${CMAKE_COMMAND} -E touch ${GENERATED_DIR}/flags/done
    DEPENDS ${flag_script} ${countries}
    COMMENT "Extracting the flags")
list(APPEND GENERATED_ASSETS ${GENERATED_DIR}/flags/done)
