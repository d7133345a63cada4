# Renders a Markdown file as a page of its own: UTF-8, a title, a narrow readable column.
# With SECTION, only the "## SECTION" part of the file, up to the next heading of that level.
# Usage: cmake -DMARKDOWN=markdown_py -DINPUT=file.md -DOUTPUT=page.html -DTITLE=... [-DSECTION=...]
#        -P RenderPage.cmake
file(READ "${INPUT}" text)
if(DEFINED SECTION)
  string(FIND "${text}" "\n## ${SECTION}\n" start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${INPUT} has no section \"${SECTION}\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  # The part runs to the first heading after its own.
  string(SUBSTRING "${text}" 1 -1 rest)
  string(FIND "${rest}" "\n## " next)
  if(next EQUAL -1)
    set(text "${rest}")
  else()
    string(SUBSTRING "${rest}" 0 ${next} text)
  endif()
endif()

set(source "${OUTPUT}.md")
file(WRITE "${source}" "${text}")
execute_process(COMMAND "${MARKDOWN}" -o html -e utf-8 "${source}"
                OUTPUT_VARIABLE body RESULT_VARIABLE failed)
file(REMOVE "${source}")
if(failed)
  message(FATAL_ERROR "${MARKDOWN} could not render ${INPUT}")
endif()

file(WRITE "${OUTPUT}" "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>${TITLE}</title>
<style>
body { max-width: 46em; margin: 2em auto; padding: 0 1em; font-family: sans-serif;
       line-height: 1.5; }
img { max-width: 100%; height: auto; }
pre, code { font-family: monospace; }
</style>
</head>
<body>
${body}</body>
</html>
")
