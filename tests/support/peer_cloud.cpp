#include "support/peer_cloud.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace featherfield {
namespace {

using std::chrono::steady_clock;
namespace fs = std::filesystem;

// Node loads the server in about a second, or several times that while the checks run beside it.
constexpr auto kStartingTime = std::chrono::seconds(30);
constexpr auto kPollInterval = std::chrono::milliseconds(20);
constexpr std::size_t kPrintedShown = 4000;  // Bytes: the end of what it printed, for a failure.
constexpr char kFirstData[] = R"({"System": {"Version": "0.0.0"}})";
constexpr char kInstaller[] = "tools/install-packages check installs it.";

fs::path Script() {
  const char* chosen = std::getenv("FEATHERFIELD_PEER_SERVER");
  return chosen && *chosen ? chosen : FEATHERFIELD_PEER_SERVER;
}

std::optional<fs::path> Node() {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path node = fs::path(folder.empty() ? "." : folder) / "node";
    if (access(node.c_str(), X_OK) == 0) return node;
  }
  return std::nullopt;
}

std::set<std::string> SocketsOf(pid_t process) {
  constexpr std::string_view kSocket = "socket:[";
  std::set<std::string> inodes;
  std::error_code error;
  for (const fs::directory_entry& entry :
       fs::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
    const std::string target = fs::read_symlink(entry.path(), error).string();
    if (!error && target.starts_with(kSocket) && target.ends_with(']')) {
      inodes.insert(target.substr(kSocket.size(), target.size() - kSocket.size() - 1));
    }
  }
  return inodes;
}

// The port of 127.0.0.1 that one of the process's sockets listens on, or 0. The server is told to
// take any free port, which leaves no moment in which another program could take the same one.
int ListeningPort(pid_t process) {
  constexpr std::string_view kListening = "0A";
  const std::set<std::string> sockets = SocketsOf(process);
  if (sockets.empty()) return 0;
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // The heading.
  while (std::getline(table, line)) {
    // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timer, retransmits, user, timeout, inode;
    fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> user >>
        timeout >> inode;
    const std::size_t colon = local.find(':');
    if (state != kListening || colon == std::string::npos || !sockets.contains(inode)) continue;
    // The address is the four bytes as they are in memory, printed as one hexadecimal number.
    const auto address =
        static_cast<std::uint32_t>(std::stoul(local.substr(0, colon), nullptr, 16));
    if (address == htonl(INADDR_LOOPBACK)) return std::stoi(local.substr(colon + 1), nullptr, 16);
  }
  return 0;
}

bool Accepts(int port) {
  const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (connection < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool accepted =
      connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(connection);
  return accepted;
}

std::string StatusText(int status) {
  if (WIFEXITED(status)) return "ended with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
  return "stopped";
}

}  // namespace

std::optional<std::string> PeerCloud::Missing() {
  if (!Node()) return std::string("There is no node on the PATH. ") + kInstaller;
  if (!fs::exists(Script())) {
    return "The peer server is not at " + Script().string() + ". " + kInstaller;
  }
  return std::nullopt;
}

PeerCloud::PeerCloud() {
  if (const std::optional<std::string> missing = Missing()) throw std::runtime_error(*missing);
  const std::string node = Node()->string();
  // As the stand-in does, it starts with a version that every version of the game accepts.
  std::vector<std::string> arguments = {node,        Script().string(), "--rest", "--port",  "0",
                                        "--address", "127.0.0.1",       "--data", kFirstData};
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int printed =
      open((folder_ / "printed").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (printed < 0) throw std::system_error(errno, std::generic_category(), "the server's log");

  const pid_t parent = getpid();
  process_ = fork();
  if (process_ == 0) {
    // Between fork and exec only calls that are safe in a copy of a process with threads.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(EXIT_FAILURE);  // The test ended before the line above.
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    dup2(printed, STDOUT_FILENO);
    dup2(printed, STDERR_FILENO);
    // A listening socket of the test's, inherited, would be taken for the server's.
    close_range(STDERR_FILENO + 1, ~0U, 0);
    execve(node.c_str(), argv.data(), environ);
    _exit(EXIT_FAILURE);
  }
  const int forkError = errno;
  close(printed);
  if (process_ < 0) throw std::system_error(forkError, std::generic_category(), "fork");

  try {
    const steady_clock::time_point deadline = steady_clock::now() + kStartingTime;
    while (true) {
      int status = 0;
      if (waitpid(process_, &status, WNOHANG) == process_) {
        process_ = -1;
        throw std::runtime_error("The peer server " + StatusText(status) +
                                 " before it listened. It printed:\n" + Printed());
      }
      port_ = ListeningPort(process_);
      if (port_ && Accepts(port_)) return;
      if (steady_clock::now() > deadline) {
        throw std::runtime_error("The peer server was not listening after " +
                                 std::to_string(kStartingTime.count()) + " s. It printed:\n" +
                                 Printed());
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  } catch (...) {
    Stop();
    throw;
  }
}

PeerCloud::~PeerCloud() { Stop(); }

void PeerCloud::Stop() {
  if (process_ <= 0) return;
  // It holds nothing worth a proper shutdown.
  kill(process_, SIGKILL);
  while (waitpid(process_, nullptr, 0) < 0 && errno == EINTR) {
  }
  process_ = -1;
}

std::string PeerCloud::Printed() const {
  std::ifstream file(folder_ / "printed");
  const std::string all{std::istreambuf_iterator<char>(file), {}};
  return all.size() <= kPrintedShown ? all : "..." + all.substr(all.size() - kPrintedShown);
}

}  // namespace featherfield
