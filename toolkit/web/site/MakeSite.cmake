# Makes the installable site from the linked page, so that the program is
# linked once and the two pages cannot drift apart:
#   cmake -DPAGE=<skrzevid.html> -DICONS=<icons folder> -DAPP_ID=<id>
#         -DSITE=<folder> -P MakeSite.cmake
# The folder gets index.html, the page linking its manifest and icon and
# registering its worker where shell.html marks the place;
# manifest.webmanifest; the icons that the manifest names, as the icons
# folder lays them out (hicolor/, maskable/) under icons/; and the worker
# (MakeWorker.cmake).
cmake_minimum_required(VERSION 3.25)
foreach(variable PAGE ICONS APP_ID SITE)
    if(NOT ${variable})
        message(FATAL_ERROR "MakeSite.cmake needs -D${variable}=...")
    endif()
endforeach()
set(here ${CMAKE_CURRENT_LIST_DIR})

# replace_once(<variable> <text> <replacement>): the text must occur exactly
# once, or the page is not the one this script was written for.
function(replace_once variable text replacement)
    string(FIND "${${variable}}" "${text}" first)
    string(FIND "${${variable}}" "${text}" last REVERSE)
    if(first EQUAL -1 OR NOT first EQUAL last)
        message(FATAL_ERROR "${PAGE}: '${text}' does not occur exactly once")
    endif()
    string(REPLACE "${text}" "${replacement}" result "${${variable}}")
    set(${variable} "${result}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

# The page may now load its manifest, its worker and the icons from its own
# origin (the browser fetches the manifest's icons under the page's img-src
# too); the rest of its policy stays as strict as the single file's.
file(READ ${PAGE} page)
file(READ ${here}/head.html.in head)
string(STRIP "${head}" head)
string(CONFIGURE "${head}" head @ONLY)
set(marker "<!-- The installable copy (toolkit/web/site) links its manifest and worker here. -->")
replace_once(page "${marker}" "${head}")
replace_once(page "default-src 'none';" "default-src 'none'; manifest-src 'self'; worker-src 'self'; img-src 'self';")
file(WRITE ${SITE}/index.html "${page}")

configure_file(${here}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY NEWLINE_STYLE UNIX)
file(READ ${SITE}/manifest.webmanifest manifest)
string(JSON icon_count LENGTH "${manifest}" icons)
math(EXPR last "${icon_count} - 1")
foreach(index RANGE ${last})
    string(JSON source GET "${manifest}" icons ${index} src)
    if(NOT source MATCHES "^icons/(.+)$" OR NOT EXISTS ${ICONS}/${CMAKE_MATCH_1})
        message(FATAL_ERROR "the manifest's icon ${source} is not icons/ and a file of ${ICONS}")
    endif()
    get_filename_component(folder ${SITE}/${source} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(COPY_FILE ${ICONS}/${CMAKE_MATCH_1} ${SITE}/${source})
endforeach()

include(${here}/MakeWorker.cmake)
