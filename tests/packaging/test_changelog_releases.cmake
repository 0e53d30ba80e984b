# The AppStream releases made from a Debian changelog: every entry newest
# first with its date, the items as text with their markup escaped, and a
# project version without an entry of its own refused.
# Run: cmake -DSOURCE_DIR=<repository> -DWORK_DIR=<scratch folder> -P this file
include(${SOURCE_DIR}/packaging/changelog_releases.cmake)

set(changelog ${WORK_DIR}/changelog)
if(DEFINED CASE)
  # A run of its own, so that the refusal can be seen from outside.
  gridwright_changelog_releases(${changelog} ${CASE} releases)
  return()
endif()

file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${changelog} [[
gridwright (0.10) unstable; urgency=medium

  * Fixes a <crash> & a hang; faster
    saves on slow disks.
  * Second item.

 -- A Maintainer <a@gridwright.example>  Sat, 2 Jan 2027 09:30:00 +0100

gridwright (0.9) unstable; urgency=low

  * First release.

 -- A Maintainer <a@gridwright.example>  Fri, 25 Dec 2026 12:00:00 +0000
]])
gridwright_changelog_releases(${changelog} 0.10 releases)
set(expected [[
    <release version="0.10" date="2027-01-02">
      <description>
        <ul>
          <li>Fixes a &lt;crash&gt; &amp; a hang; faster saves on slow disks.</li>
          <li>Second item.</li>
        </ul>
      </description>
    </release>
    <release version="0.9" date="2026-12-25">
      <description>
        <ul>
          <li>First release.</li>
        </ul>
      </description>
    </release>
]])
if(NOT releases STREQUAL expected)
  message(FATAL_ERROR "releases differ; expected:\n${expected}\ngot:\n${releases}")
endif()

# A version bump without its entry stops the configuration, naming both.
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DWORK_DIR=${WORK_DIR} -DCASE=0.11
                        -P ${CMAKE_CURRENT_LIST_FILE}
                RESULT_VARIABLE status ERROR_VARIABLE error)
string(REGEX REPLACE "[ \n]+" " " error "${error}")  # CMake wraps its messages
if(status EQUAL 0 OR NOT error MATCHES "newest entry is for version '0.10', but the project is version 0.11")
  message(FATAL_ERROR "a missing entry was not refused (status ${status}): ${error}")
endif()

# The project's own history has an entry for the project's version.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${SOURCE_DIR}/packaging/changelog ${changelog})
file(STRINGS ${SOURCE_DIR}/CMakeLists.txt project_line REGEX "^project\\(")
string(REGEX MATCH "VERSION ([0-9.]+)" _ "${project_line}")
gridwright_changelog_releases(${changelog} ${CMAKE_MATCH_1} releases)
if(NOT releases MATCHES "<release version=\"${CMAKE_MATCH_1}\" date=\"[0-9]+-[0-9]+-[0-9]+\">")
  message(FATAL_ERROR "packaging/changelog gives no release ${CMAKE_MATCH_1}:\n${releases}")
endif()
