/*
 * Chooses the database from the settings: an empty "cloud.url" gives the local file, and any other
 * text goes to RestCloud, whose constructor may throw.
 */
#include "backends/cloud/open_cloud.h"

#include <utility>

#include "backends/cloud/embedded_cloud.h"
#include "backends/cloud/rest_cloud.h"
#include "backends/desktop/environment.h"

namespace featherfield {

std::unique_ptr<CloudBackend> OpenCloud(const Settings& settings,
                                        const std::filesystem::path& folder,
                                        std::optional<std::chrono::milliseconds> timeout) {
  std::string url = settings.Text("cloud.url");
  if (url.empty()) return std::make_unique<EmbeddedCloud>(folder / "cloud.db");
  // Empty must stay an empty path below, since joining it to the folder would name the folder
  // itself and no longer mean the system's authorities.
  const std::string authorities = settings.Text("cloud.authorities");
  RestCloud::Options options{
      .url = std::move(url),
      .token = std::string(EnvironmentVariable("FEATHERFIELD_CLOUD_TOKEN")),
      .authorities = authorities.empty() ? std::filesystem::path() : folder / authorities};
  if (timeout) options.timeout = *timeout;
  return std::make_unique<RestCloud>(std::move(options));
}

}  // namespace featherfield
