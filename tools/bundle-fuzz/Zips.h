// What the fuzzer knows of a zip's layout: where its records are and where their fields lie, found by
// looking, with no trust in what they say. It edits bytes in place and never refuses a zip, however damaged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta::fuzz {

enum class RecordKind { file, entry, closing, largerClosing, locator, descriptor };

struct Field {
  std::size_t at = 0;  // from the record's start
  int width = 0;
  const char* name = "";
  // A count, a size or an offset, which edge values suit best.
  bool isMeasure = false;
};

// The fixed fields of a kind of record, its signature first.
const std::vector<Field>& FieldsOf(RecordKind kind);
std::size_t FixedSize(RecordKind kind);
const char* NameOf(RecordKind kind);

struct Record {
  RecordKind kind = RecordKind::file;
  std::size_t at = 0;
  // With its name, extra fields and comment, as far as the bytes reach.
  std::size_t size = 0;
};

// Every place where a signature starts a record that fits within the bytes.
std::vector<Record> FindRecords(std::string_view zip);

std::uint64_t Get(std::string_view bytes, std::size_t at, int width);
void Set(std::string& bytes, std::size_t at, int width, std::uint64_t value);

// The directory that the last short closing record describes, entry by entry, read as a lenient writer's
// tool would; none when that record or its directory is not there.
struct Layout {
  std::size_t closingAt = 0;
  std::size_t directoryAt = 0;
  std::optional<std::size_t> largerAt, locatorAt;
  std::vector<Record> entries;
};
std::optional<Layout> ReadLayout(std::string_view zip);

}  // namespace rivetta::fuzz
