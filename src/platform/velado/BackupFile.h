#pragma once
// Whole-file copies of a meet database with the engine's online backup: consistent copies of a
// live file (never a file copy), taken through a connection of their own, so they may run on
// any thread while the station keeps writing.

#include <functional>
#include <string>

namespace velado {

// Copies the database at `sourcePath` into `destPath` from one snapshot of it (the readers of a
// write-ahead log see the file as of their start; the station's writes go on meanwhile). The
// copy is written first as "<destPath>.part", private to the user, and renamed into place only
// when whole, so a copy killed midway never looks finished. False with `error` set.
// `check`, when given, looks at the finished copy under its ".part" name before it is put in
// place: false (with `error`) throws it away; it may change the name it goes to.
using CopyCheck =
    std::function<bool(const std::string& part, std::string& destPath, std::string& error)>;
bool backupFile(const std::string& sourcePath, const std::string& destPath, std::string& error,
                const CopyCheck& check = {});

// Replaces the contents of the database at `livePath` by those of `sourcePath`, in one
// transaction of the live file: a restore killed midway leaves the live file as it was. No
// other connection may write the live file meanwhile. False with `error` set.
bool restoreFile(const std::string& sourcePath, const std::string& livePath, std::string& error);

// The engine's quick check of a file, reading only; `error` says what is wrong.
bool quickCheckFile(const std::string& path, std::string& error);

} // namespace velado
