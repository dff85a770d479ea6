/*
 * Reads and writes whole files through raw descriptors, with errors turned into exceptions by one
 * helper. Writing goes to a draft beside the target, which is flushed and then renamed over it, so
 * the order of these steps is what keeps the target whole.
 */
#include "backends/desktop/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace featherfield {
namespace {

namespace fs = std::filesystem;

// Makes a system call, again if a signal interrupts it.
auto Checked(const fs::path& path, auto call) {
  while (true) {
    // Zero counts as success: for a read it means the end of the file, which ends the loop in
    // ReadFile.
    if (const auto result = call(); result >= 0) return result;
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), path.string());
  }
}

}  // namespace

// The mode matters only when O_CREAT makes the file, and the process's umask narrows it.
FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : descriptor_(Checked(path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

FileDescriptor::~FileDescriptor() { close(descriptor_); }

std::string ReadFile(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  std::string content;
  std::array<char, 16384> block;
  const auto readBlock = [&] { return read(file.Get(), block.data(), block.size()); };
  while (const ssize_t count = Checked(path, readBlock)) content.append(block.data(), count);
  return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content) {
  // The draft shares the target's folder because a rename cannot cross file systems: "identity" is
  // drafted as "identity.new".
  const fs::path draft = fs::path(path) += ".new";
  const FileDescriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  // A write may take only part of the content. If 4 of 10 bytes go out, the loop drops those 4 and
  // the next call offers the other 6.
  const auto writeRest = [&] { return write(file.Get(), content.data(), content.size()); };
  while (!content.empty()) content.remove_prefix(Checked(draft, writeRest));
  MoveIntoPlace(draft, path);
}

void MoveIntoPlace(const fs::path& draft, const fs::path& target) {
  const FileDescriptor file(draft, O_RDONLY);
  // The content must reach the disk before the new name does, or a power cut could leave the
  // target's name on an incomplete file.
  Checked(draft, [&] { return fsync(file.Get()); });
  fs::rename(draft, target);
  // Not every file system can flush a folder, and the rename is whole either way.
  fsync(FileDescriptor(fs::absolute(target).parent_path(), O_RDONLY).Get());
}

}  // namespace featherfield
