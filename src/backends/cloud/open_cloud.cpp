#include "backends/cloud/open_cloud.h"

#include "backends/cloud/embedded_cloud.h"

namespace featherfield {

std::unique_ptr<CloudBackend> OpenCloud(const Settings&, const std::filesystem::path& folder) {
  return std::make_unique<EmbeddedCloud>(folder / "cloud.db");
}

}  // namespace featherfield
