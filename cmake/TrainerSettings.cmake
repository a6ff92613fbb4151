# What whoever distributes the program sets at build time: the website, the
# author's e-mail address and name, and the photograph of the about panel.
set(TRAINER_SITE_ADDRESS "https://example.org" CACHE STRING
    "The program's website: https://host, with no path")
set(TRAINER_AUTHOR_EMAIL "author@example.org" CACHE STRING
    "The author's e-mail address in the greeting")
set(TRAINER_AUTHOR_NAME "Автор тренажёра" CACHE STRING
    "The author's full name in the greeting")
set(TRAINER_AUTHOR_PHOTO "${PROJECT_SOURCE_DIR}/window/pictures/photo.jpg" CACHE FILEPATH
    "The author's photograph: a JPEG, upright or with an EXIF orientation")

# Not a setting: the name of the desktop entry, which is also the program's
# app id on Wayland.
set(TRAINER_APP_ID org.example.Zarnivok)

set(host_label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
if(NOT TRAINER_SITE_ADDRESS MATCHES "^https://(${host_label}(\\.${host_label})*)$")
    message(FATAL_ERROR "TRAINER_SITE_ADDRESS must be https://host with no path, port or "
                        "query; it is '${TRAINER_SITE_ADDRESS}'")
endif()
set(TRAINER_SITE_HOST "${CMAKE_MATCH_1}")

if(NOT TRAINER_AUTHOR_EMAIL MATCHES "@")
    message(FATAL_ERROR "TRAINER_AUTHOR_EMAIL must be an e-mail address with an @; "
                        "it is '${TRAINER_AUTHOR_EMAIL}'")
endif()

get_filename_component(TRAINER_AUTHOR_PHOTO "${TRAINER_AUTHOR_PHOTO}" ABSOLUTE)
if(NOT EXISTS "${TRAINER_AUTHOR_PHOTO}" OR IS_DIRECTORY "${TRAINER_AUTHOR_PHOTO}")
    message(FATAL_ERROR "TRAINER_AUTHOR_PHOTO names no file: '${TRAINER_AUTHOR_PHOTO}'")
endif()
# A JPEG starts with the start-of-image marker and another marker.
file(READ "${TRAINER_AUTHOR_PHOTO}" photo_start LIMIT 3 HEX)
if(NOT photo_start STREQUAL "ffd8ff")
    message(FATAL_ERROR "TRAINER_AUTHOR_PHOTO is not a JPEG file: '${TRAINER_AUTHOR_PHOTO}'")
endif()

# The texts as they go into the form file and into C++ string literals.
function(trainer_escape_xml out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(trainer_escape_cxx out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

foreach(setting SITE_HOST AUTHOR_EMAIL AUTHOR_NAME)
    trainer_escape_xml(TRAINER_${setting}_XML "${TRAINER_${setting}}")
    trainer_escape_cxx(TRAINER_${setting}_CXX "${TRAINER_${setting}}")
endforeach()
# A resource script doubles its quotes.
string(REPLACE "\"" "\"\"" TRAINER_AUTHOR_NAME_RC "${TRAINER_AUTHOR_NAME}")
if(WIN32)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/Project1.rc.in ${PROJECT_BINARY_DIR}/Project1.rc @ONLY)
endif()
