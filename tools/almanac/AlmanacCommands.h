// What the terminal companion's commands print, and the parsing of their values.
#pragma once

#include "common/LocalDateTime.h"

#include <QString>

#include <optional>

// "YYYY-MM-DD HH:MM" naming a real local date (years 1..9999) and a time 00:00..23:59; nothing otherwise.
std::optional<LocalDateTime> parseDateTime(const QString& text);

// The almanac of a moment as a reader reads its pages: the main page's lines, an empty line, then the
// second page's sign, names, "Üzenet:" and the saying lines that are not empty; each line ends in "\n".
QString almanacText(const LocalDateTime& t);
