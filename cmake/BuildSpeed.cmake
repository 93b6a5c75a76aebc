# What keeps a cold build of both trees short, and a build in a second clean
# clone on the same machine almost free (docs/performance.md, "Build and CI
# time"): a compiler cache that does not care where the clone lives, a fast
# linker, precompiled headers shared between the targets that can share them,
# and unity batches. Nothing here changes what is built; the cache and the
# linker are skipped when their tool is missing.

# --- compiler cache ------------------------------------------------------------
# ccache hashes paths below its base directory relative to the build folder, so
# a clone in another folder finds what an earlier clone compiled. The base is
# the folder that holds both the source and the build tree. With debug
# information the build folder would be hashed too; hash_dir off keeps it out
# (the cached objects then name the folder of the clone that filled the cache).
# Precompiled headers are made at the start of every cold build, so their
# fresh time stamps and the macros they define must not stop the cache.
find_program(KXT_CCACHE ccache)
if(KXT_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  file(REAL_PATH ${CMAKE_SOURCE_DIR} kxt_source_real)
  file(REAL_PATH ${CMAKE_BINARY_DIR} kxt_binary_real)
  set(kxt_ccache_base ${kxt_source_real})
  while(NOT kxt_ccache_base STREQUAL "/")
    string(FIND "${kxt_binary_real}/" "${kxt_ccache_base}/" kxt_base_at)
    if(kxt_base_at EQUAL 0)
      break()
    endif()
    get_filename_component(kxt_ccache_base ${kxt_ccache_base} DIRECTORY)
  endwhile()
  set(kxt_ccache_settings
      CCACHE_NOHASHDIR=true
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  # A base of / would rewrite the system's headers too; then no base at all.
  if(NOT kxt_ccache_base STREQUAL "/")
    list(APPEND kxt_ccache_settings CCACHE_BASEDIR=${kxt_ccache_base})
  endif()
  set(CMAKE_CXX_COMPILER_LAUNCHER env ${kxt_ccache_settings} ${KXT_CCACHE})
endif()

# --- linker --------------------------------------------------------------------
# The test programs link the whole module statically, with debug information;
# mold links each of them in about a second where the default linker takes many.
find_program(KXT_MOLD mold)
if(KXT_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# --- precompiled headers ---------------------------------------------------------
# The headers nearly every unit of a kind includes. Listed by name in angle
# brackets, never by path, so the generated header reads the same in every
# clone and the compiler cache can serve it. One target of each kind builds the
# header; the others reuse it, which needs the same compile options: the
# libraries on Qt are built position-independent (-fPIC), the test programs on
# Qt as position-independent executables (-fPIE), the others neither, hence
# four kinds.
set(KXT_PCH_STD
    <algorithm> <array> <chrono> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <set> <sstream> <stdexcept>
    <string> <string_view> <utility> <vector>)
set(KXT_PCH_QT
    ${KXT_PCH_STD}
    <QApplication> <QCheckBox> <QComboBox> <QFrame> <QGroupBox> <QKeyEvent> <QLabel>
    <QLineEdit> <QMouseEvent> <QObject> <QPainter> <QPixmap> <QPlainTextEdit> <QPoint>
    <QProgressBar> <QPushButton> <QScrollArea> <QString> <QTabWidget> <QTimer>
    <QTreeWidget> <QWidget>)
set(KXT_PCH_GTEST <gtest/gtest.h>)

# kxt_use_pch(KIND target...): the first target of a kind builds its header
# (so it must be the one the others depend on, if any depend on each other),
# later ones reuse it. KIND is STD, QT, TEST or QT_TEST.
function(kxt_use_pch kind)
  if(kind STREQUAL "STD")
    set(headers ${KXT_PCH_STD})
  elseif(kind STREQUAL "QT")
    set(headers ${KXT_PCH_QT})
  elseif(kind STREQUAL "TEST")
    set(headers ${KXT_PCH_STD} ${KXT_PCH_GTEST})
  elseif(kind STREQUAL "QT_TEST")
    set(headers ${KXT_PCH_QT} ${KXT_PCH_GTEST})
  else()
    message(FATAL_ERROR "kxt_use_pch: unknown kind ${kind}")
  endif()
  get_property(owner GLOBAL PROPERTY KXT_PCH_OWNER_${kind})
  foreach(target IN LISTS ARGN)
    if(owner)
      target_precompile_headers(${target} REUSE_FROM ${owner})
    else()
      target_precompile_headers(${target} PRIVATE ${headers})
      set(owner ${target})
      set_property(GLOBAL PROPERTY KXT_PCH_OWNER_${kind} ${owner})
    endif()
  endforeach()
endfunction()

# --- unity build -----------------------------------------------------------------
# Units of a target compiled together in batches: the headers every window
# includes are read once per batch, and the inline code they bring is compiled
# once per batch instead of once per unit. A batch holds up to eight units of
# one folder, so the units of one feature area meet only each other, and a new
# unit moves only its own folder's batches. Names at file scope must be unique
# within a folder (internal linkage does not separate the units of a batch).
# KXT_UNITY_BUILD=OFF compiles unit by unit, for a quicker rebuild of one
# edited unit; KXT_UNITY_BATCH=0 puts each folder into one batch, which shows
# every clash of names at once.
option(KXT_UNITY_BUILD "Compile the larger targets in unity batches" ON)
set(KXT_UNITY_BATCH 8 CACHE STRING "Units per unity batch (0: one batch per folder)")
function(kxt_use_unity_build)
  if(NOT KXT_UNITY_BUILD)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    get_target_property(sources ${target} SOURCES)
    list(SORT sources)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$")
        continue()
      endif()
      get_filename_component(folder ${source} DIRECTORY)
      file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
      string(MAKE_C_IDENTIFIER "${folder}" folder)
      if(NOT DEFINED count_${folder})
        set(count_${folder} 0)
      endif()
      if(KXT_UNITY_BATCH GREATER 0)
        math(EXPR batch "${count_${folder}} / ${KXT_UNITY_BATCH}")
      else()
        set(batch 0)
      endif()
      math(EXPR count_${folder} "${count_${folder}} + 1")
      set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                  PROPERTIES UNITY_GROUP ${folder}_${batch})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  endforeach()
endfunction()
