#pragma once
// Reads a CSV file's bytes into records: UTF-8 with or without a byte-order mark, comma,
// semicolon or tab between fields (the header line decides), RFC 4180 quoting (a field between
// double quotes may hold the separator, line breaks and doubled quotes). Pure: no Qt, no database.
// Anything it cannot read exactly is refused with the line it starts on, never guessed at.

#include "i18n/Words.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace interchange {

// Entries files of this size or more are refused before they are read.
inline constexpr std::size_t kMaxImportBytes = 50u * 1024u * 1024u;
// Meet documents: far beyond what the biggest meet exports (a 50,000-entry meet with its whole
// change record stays well below it), so every document the station wrote reads back.
inline constexpr std::size_t kMaxMeetDocumentBytes = std::size_t{2} * 1024u * 1024u * 1024u;
// A record with more fields than this is refused.
inline constexpr std::size_t kMaxCsvFields = 1000;

struct CsvRecord
{
    int line = 0; // the physical line the record starts on, 1-based
    std::vector<std::string> fields;
};

struct CsvTable
{
    std::vector<CsvRecord> records; // blank lines left out
    char separator = ',';
    // Empty when the whole file was read; else why not, naming the line in `errorLine`.
    std::string error;
    int errorLine = 0;

    bool ok() const { return error.empty(); }
};

// Parses the bytes of a whole file; a refusal is written in the words' language (English by
// default, as the command line prints it).
CsvTable readCsv(std::string_view bytes, const i18n::Words& words = i18n::Words());

// Reads the file at `path` into `bytes`, refusing one of `limit` bytes or more without
// reading it. Empty on success, else the reason in the words' language.
std::string loadImportFile(const std::string& path, std::string& bytes,
                           std::size_t limit = kMaxImportBytes,
                           const i18n::Words& words = i18n::Words());

} // namespace interchange
