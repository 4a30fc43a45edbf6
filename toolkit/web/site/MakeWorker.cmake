# Writes the site's service worker, sw.js, which keeps the page, the
# manifest and the manifest's icons in a cache named after a hash of them
# all: a new build replaces the old cache, and the same build always writes
# the same worker. Run by MakeSite.cmake, or alone on a site whose files
# changed:
#   cmake -DSITE=<folder> -P MakeWorker.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SITE)
    message(FATAL_ERROR "MakeWorker.cmake needs -DSITE=...")
endif()

# The files in a fixed order; the page under the folder's address, which
# start_url names and every static host serves.
set(files index.html manifest.webmanifest)
set(kept "\n    './',\n    'manifest.webmanifest',")
file(READ ${SITE}/manifest.webmanifest manifest)
string(JSON icon_count LENGTH "${manifest}" icons)
math(EXPR last "${icon_count} - 1")
foreach(index RANGE ${last})
    string(JSON source GET "${manifest}" icons ${index} src)
    list(APPEND files ${source})
    string(APPEND kept "\n    '${source}',")
endforeach()

# The build's name: a hash of each file's name and contents.
set(contents "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND contents "${hash}  ${name}\n")
endforeach()
string(SHA256 BUILD "${contents}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
set(FILES "${kept}\n")
configure_file(${CMAKE_CURRENT_LIST_DIR}/sw.js.in ${SITE}/sw.js @ONLY NEWLINE_STYLE UNIX)
