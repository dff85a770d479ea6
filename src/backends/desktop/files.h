#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Every function here throws std::system_error, whose code says why.
namespace featherfield {

// An open file that programs started by the game do not inherit.
class FileDescriptor {
 public:
  // Takes the flags of open(2).
  FileDescriptor(const std::filesystem::path& path, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string ReadFile(const std::filesystem::path& path);

// After either of these, even a power cut leaves the whole old file or the whole new one.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content);
void MoveIntoPlace(const std::filesystem::path& draft, const std::filesystem::path& target);

}  // namespace featherfield
