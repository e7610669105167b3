/*
 * Passes the lines through a temporary file to the hunspell command and gathers the words it
 * prints into a set. An empty set means no unknown words, while nullopt means a step failed, so
 * callers must tell the two apart.
 */
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The words of the lines that the Brazilian Portuguese dictionary (hunspell pt_BR) does not know,
// or nothing when hunspell could not run.
inline std::optional<std::set<std::string>> UnknownWords(const std::vector<std::string>& lines) {
  char path[] = "/tmp/odontorisco-spelling-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0)
    return std::nullopt;
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  std::optional<std::set<std::string>> unknown;
  if (written) {
    const std::string command = std::string("hunspell -i utf-8 -d pt_BR -l ") + path;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      unknown.emplace();
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string word(buffer);
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
          word.pop_back();
        if (!word.empty())
          unknown->insert(word);
      }
      // popen succeeds even if the shell finds no hunspell; the non-zero exit status (127 then)
      // shows it, and dropping the set keeps that from passing as correct spelling.
      if (pclose(pipe) != 0)
        unknown.reset();
    }
  }
  std::remove(path);
  return unknown;
}
