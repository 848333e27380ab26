# The date of this version's release, set here once beside the version in project(): the man pages,
# the metainfo's release and the package's changelog carry it.
set(PENDULUMS_RELEASE_DATE 2026-12-24)

# The same date as a Debian changelog writes it ("Thu, 24 Dec 2026"), the weekday by Sakamoto's
# method, since CMake reads no dates but the clock's.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _date
       "${PENDULUMS_RELEASE_DATE}")
if(NOT _date)
  message(FATAL_ERROR "PENDULUMS_RELEASE_DATE is not YYYY-MM-DD: ${PENDULUMS_RELEASE_DATE}")
endif()
set(_year_text ${CMAKE_MATCH_1})
set(_day_text ${CMAKE_MATCH_3})
math(EXPR _year "${CMAKE_MATCH_1}")
math(EXPR _month "${CMAKE_MATCH_2}")
math(EXPR _day "${CMAKE_MATCH_3}")
set(_month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _index "${_month} - 1")
list(GET _month_offsets ${_index} _offset)
if(_month LESS 3)
  math(EXPR _year "${_year} - 1")
endif()
math(EXPR _weekday
     "(${_year} + ${_year} / 4 - ${_year} / 100 + ${_year} / 400 + ${_offset} + ${_day}) % 7")
set(_weekday_names Sun Mon Tue Wed Thu Fri Sat)
set(_month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _weekday_names ${_weekday} _weekday_name)
list(GET _month_names ${_index} _month_name)
set(PENDULUMS_RELEASE_DATE_RFC2822
    "${_weekday_name}, ${_day_text} ${_month_name} ${_year_text} 00:00:00 +0000")
