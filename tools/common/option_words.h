#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/common/whole_number.h"
#include "words/catalogue.h"
#include "words/formatted.h"
#include "words/quoted.h"

// How both tools' command lines are written: --name VALUE or --name=VALUE for an option that takes
// a value, --name alone for one that takes none, -h for --help. Kept in this header so that the
// argument fuzzer's coverage reaches it with the parser that uses it.
namespace pendulums {

struct OptionName {
  std::string_view name;
  bool takesValue = false;
};

struct OptionWord {
  std::string name;   // as listed; "--help" for -h
  std::string value;  // empty for an option that takes none
};

namespace option_words_detail {

inline const OptionName* find(const std::vector<OptionName>& known, std::string_view name) {
  for (const OptionName& option : known) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

inline bool refuse(std::string& error, std::string_view word, std::string_view why) {
  error = shownOnOneLine(std::string(word).append(": ").append(why));
  return false;
}

}  // namespace option_words_detail

// The options of argv[1..] in order, --help and --version always among the known ones. False at the
// first word that is not a known option, lacks its value, gives a value to an option that takes
// none, or repeats an option, with a one-line reason naming that word in error.
inline bool readOptionWords(int argc, const char* const* argv, const std::vector<OptionName>& known,
                            std::vector<OptionWord>& words, std::string& error) {
  using option_words_detail::refuse;
  const Catalogue::Programs& texts = pendulums::words().programs;
  const char* previousFlag = nullptr;  // the option before, when it takes no value
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i] != nullptr ? argv[i] : "";
    const std::size_t equals = word.find('=');
    std::string_view name = word.starts_with("--") ? word.substr(0, equals) : word;
    if (name == "-h") name = "--help";
    static const OptionName help{"--help", false};
    static const OptionName version{"--version", false};
    const OptionName* option = name == "--help"      ? &help
                               : name == "--version" ? &version
                                                     : option_words_detail::find(known, name);
    if (option == nullptr) {
      if (word.starts_with("-")) return refuse(error, name, texts.unknownToolOption);
      return refuse(error, quoted(word),
                    previousFlag != nullptr
                        ? formatted(texts.unexpectedAfterFlagFormat, previousFlag)
                        : std::string(texts.unexpectedToolArgument));
    }
    for (const OptionWord& earlier : words) {
      if (earlier.name == name && option != &help && option != &version) {
        return refuse(error, name, pendulums::words().lab.givenTwice);
      }
    }
    OptionWord read{std::string(name), {}};
    const bool inlineValue = name.size() < word.size();
    if (!option->takesValue) {
      if (inlineValue) return refuse(error, name, texts.takesNoValue);
      previousFlag = argv[i];
    } else if (inlineValue) {
      read.value = word.substr(name.size() + 1);
      previousFlag = nullptr;
    } else {
      if (i + 1 >= argc || argv[i + 1] == nullptr) return refuse(error, name, texts.needsValue);
      read.value = argv[++i];
      previousFlag = nullptr;
    }
    words.push_back(std::move(read));
  }
  return true;
}

inline bool asksFor(const std::vector<OptionWord>& words, std::string_view name) {
  for (const OptionWord& word : words) {
    if (word.name == name) return true;
  }
  return false;
}
inline bool asksForHelp(const std::vector<OptionWord>& words) {
  return asksFor(words, "--help");
}
// --help wins over --version, as both print and exit.
inline bool asksForVersion(const std::vector<OptionWord>& words) {
  return asksFor(words, "--version");
}

namespace option_words_detail {

inline char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool sameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (lowered(a[k]) != lowered(b[k])) return false;
  }
  return true;
}

// Extensions that say a file holds something the tools do not write there.
inline bool namesAFormat(std::string_view extension) {
  for (std::string_view known :
       {".png", ".gif", ".csv", ".jpg", ".jpeg", ".bmp", ".tif", ".tiff", ".webp", ".ppm", ".svg",
        ".pdf", ".mp4", ".webm", ".txt", ".tsv", ".json", ".html"}) {
    if (sameLetters(extension, known)) return true;
  }
  return false;
}

}  // namespace option_words_detail

// An output's name may not say it holds another format: "x.jpg" for --png, "x.png" for --gif,
// nor be an extension alone (".png"). A name without an extension, or with one that names no
// format, is taken as it is: so are /dev/stdout, /dev/fd/N (a shell's >(...)) and a FIFO or device
// named without one.
// Otherwise a one-line reason naming the option.
inline bool checkOutputName(std::string_view option, std::string_view path,
                            std::string_view extension, std::string& error) {
  using option_words_detail::refuse;
  if (path.empty()) return refuse(error, option, words().programs.needsFileName);
  // Where "-" means standard output, the caller takes it before asking.
  if (path == "-") return refuse(error, option, words().programs.notToStandardOutput);
  // As before names without an extension were taken: a line break in one is a slip, not a name.
  for (const char c : path) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      return refuse(error, option,
                    formatted(words().programs.holdsControlFormat, quoted(path).c_str()));
    }
  }
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos) return true;
  const std::string_view own = last.substr(dot);
  if (!option_words_detail::namesAFormat(own)) return true;
  if (dot > 0 && option_words_detail::sameLetters(own, extension)) return true;
  return refuse(error, option,
                formatted(words().programs.notEndingInFormat, quoted(path).c_str(),
                          std::string(extension).c_str()));
}

// Both tools draw their pictures at N x 640 x 480, N from 1 to this.
constexpr int maxPictureScale = 8;

inline bool readPictureScale(std::string_view option, std::string_view value, int& scale,
                             std::string& error) {
  if (parseWholeNumber(value, 1, maxPictureScale, scale)) return true;
  return option_words_detail::refuse(
      error, option,
      formatted(words().programs.notWholeFormat, quoted(value).c_str(), maxPictureScale));
}

}  // namespace pendulums
