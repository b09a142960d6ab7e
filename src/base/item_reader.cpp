/*
 * Walks a position forward through text that the reader only views, so the text must outlive it. A
 * read collects characters up to a delimiter and then steps over that delimiter, which leaves the
 * position at the start of the next item. The free conversion functions need no reader: they cut
 * out the leading number in a form the C library accepts and convert that.
 */
#include "base/item_reader.h"

#include <cctype>
#include <cstdlib>

#include "base/runtime_error.h"

namespace verox {
namespace {

constexpr char kEndOfFile = 0x1A;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

bool ItemReader::AtEnd() const {
  return pos_ >= data_.size() || data_[pos_] == kEndOfFile;
}

bool ItemReader::AtLineEnd() const {
  return AtEnd() || data_[pos_] == '\r' || data_[pos_] == '\n';
}

void ItemReader::RequireData() const {
  if (AtEnd()) throw RuntimeError(kErrReadPastEnd, "read past the end of the file");
}

void ItemReader::SkipBlanks() {
  while (pos_ < data_.size() && IsBlank(data_[pos_])) ++pos_;
}

void ItemReader::SkipLineEnd() {
  if (AtEnd()) return;
  if (data_[pos_] == '\r') {
    ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
  } else if (data_[pos_] == '\n') {
    ++pos_;
  }
}

// Takes one comma or one line end, not both: after "5," at the end of a line the line end stays,
// and the next ReadText returns an empty text.
void ItemReader::EndItem() {
  SkipBlanks();
  if (!AtEnd() && data_[pos_] == ',') {
    ++pos_;
  } else {
    SkipLineEnd();
  }
}

std::string ItemReader::ReadLine() {
  RequireData();
  const std::size_t start = pos_;
  while (!AtLineEnd()) ++pos_;
  std::string line(data_.substr(start, pos_ - start));
  SkipLineEnd();
  return line;
}

std::string ItemReader::ReadText() {
  SkipBlanks();
  // Checked after the blanks, so a file with only blanks left raises the error instead of yielding
  // an empty item.
  RequireData();
  std::string text;
  if (data_[pos_] == '"') {
    ++pos_;
    while (!AtLineEnd() && data_[pos_] != '"') text += data_[pos_++];
    // A missing closing quote is accepted; the text then ends with its line.
    if (!AtEnd() && data_[pos_] == '"') ++pos_;
  } else {
    while (!AtLineEnd() && data_[pos_] != ',') text += data_[pos_++];
    while (!text.empty() && IsBlank(text.back())) text.pop_back();
  }
  EndItem();
  return text;
}

float ItemReader::ReadNumber() {
  SkipBlanks();
  RequireData();
  const std::size_t start = pos_;
  while (!AtLineEnd() && data_[pos_] != ',' && !IsBlank(data_[pos_])) ++pos_;
  const float value = NumberValue(data_.substr(start, pos_ - start));
  EndItem();
  return value;
}

namespace {

// The leading decimal number of a text in the form strtod takes; empty when there is none.
std::string LeadingNumber(std::string_view text) {
  std::string number;
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false;
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) {
    digits = digits || text[i] != '.';
    number += text[i++];
  }
  // A sign or a point alone is no number, so "-." converts to 0.
  if (!digits) return {};
  if (i < text.size() && (std::toupper(static_cast<unsigned char>(text[i])) == 'E' ||
                          std::toupper(static_cast<unsigned char>(text[i])) == 'D')) {
    // The C library knows no "D" exponent, so both letters become "e": "1D+20" is converted as
    // "1e+20".
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    const std::size_t firstDigit = j;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
      exponent += text[j++];
    // An exponent without digits is dropped: "5E+" gives 5.
    if (j > firstDigit) number += exponent;
  }
  return number;
}

}  // namespace

float NumberValue(std::string_view text) {
  const std::string number = LeadingNumber(text);
  return number.empty() ? 0 : std::strtof(number.c_str(), nullptr);
}

double DoubleNumberValue(std::string_view text) {
  const std::string number = LeadingNumber(text);
  return number.empty() ? 0 : std::strtod(number.c_str(), nullptr);
}

}  // namespace verox
