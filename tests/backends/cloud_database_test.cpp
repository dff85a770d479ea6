/*
 * Holds the cloud backends to one contract, then tries what is particular to each. The
 * parameterized tests run alike on the embedded database and on a loopback REST server with two
 * ways of answering an update. The others cover push keys, a damaged file, wrong answers, TLS,
 * timeouts, queueing and the hiding of the token. LoopbackCloud records requests and behaves in
 * the manner last set, so a manner has to be set before the request that should meet it.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <limits>
#include <memory>
#include <optional>

#include "backends/cloud/embedded_cloud.h"
#include "backends/cloud/json_text.h"
#include "backends/cloud/open_cloud.h"
#include "backends/cloud/rest_address.h"
#include "backends/cloud/rest_cloud.h"
#include "platform/base/log.h"
#include "support/loopback_cloud.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/test_authority.h"

namespace featherfield {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Optional;

// Waits for the whole backend and not for this request alone, so whatever was queued ahead of it
// is through as well.
CloudAnswer Await(CloudBackend& cloud, const Future<CloudAnswer>& request) {
  cloud.WaitUntilIdle();
  EXPECT_TRUE(request.ready());
  return request.answer();
}

// The value as JSON text, or "failed".
std::string ReadText(CloudBackend& cloud, std::string_view path) {
  const CloudAnswer answer = Await(cloud, cloud.Read(path));
  return answer.Succeeded() ? JsonText(answer.value) : "failed";
}

bool Update(CloudBackend& cloud, std::string_view path, std::string_view changes) {
  // The text has to be a JSON object, since nothing here handles other input.
  return Await(cloud, cloud.Update(path, *ParseJson(changes).value().AsObject())).Succeeded();
}

// What the game relies on, from either backend. A REST server answers an update with its changes
// or, as some do, with the whole node after it.
class CloudContractThreadTest : public testing::TestWithParam<std::string_view> {
 protected:
  CloudContractThreadTest() {
    // Only the REST kinds start a server, so a test can ask server which kind it runs on. With
    // empty settings OpenCloud gives the embedded backend.
    if (GetParam() != "Embedded") settings = Settings({{"cloud.url", server.emplace().Url()}});
    if (GetParam() == "RestTree") server->Behave({.wholeTree = true});
    cloud = OpenCloud(settings, folder.Path());
  }

  TempFolder folder;
  std::optional<LoopbackCloud> server;
  Settings settings;
  std::unique_ptr<CloudBackend> cloud;
};

// The parameter doubles as the test's name, so a new one may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(, CloudContractThreadTest, testing::Values("Embedded", "Rest", "RestTree"),
                         [](const auto& backend) { return std::string(backend.param); });

TEST_P(CloudContractThreadTest, KeepsEveryKindOfValueForTheNextRun) {
  EXPECT_EQ(cloud->NeedsNetwork(), server.has_value());
  EXPECT_TRUE(Await(*cloud, cloud->CheckDependencies()).Succeeded());
  EXPECT_EQ(ReadText(*cloud, "System/Version"), R"("0.0.0")");

  // The space, the percent sign, the question mark, the ampersand, the plus and the Korean letters
  // would each be misread in a URL unless escaped.
  const std::string path = "User/비둘기 50%?&+";
  // The long number would lose its last digits as a double. The result is compared as text, so the
  // keys and spacing here are those that JsonText writes.
  const std::string values =
      R"({"flag":false,"long":-9223372036854775807,"map":{"a":"1,2"},"real":2.9,"text":"\"먹이\"\n"})";
  EXPECT_EQ(ReadText(*cloud, path), "null");
  EXPECT_TRUE(Update(*cloud, path, values));

  // The new backend is opened before the assignment destroys the old one, so for a moment both use
  // the same folder.
  cloud = OpenCloud(settings, folder.Path());
  EXPECT_EQ(ReadText(*cloud, path), values);
  EXPECT_EQ(ReadText(*cloud, path + "/map/a"), R"("1,2")");
  // Reading below a plain value finds nothing, which is null and no failure.
  EXPECT_EQ(ReadText(*cloud, path + "/real/below"), "null");
}

TEST_P(CloudContractThreadTest, AnUpdateTouchesOnlyItsPaths) {
  Update(*cloud, "", R"({"n": {"g": {"a": 1, "ab": 2, "map": {"x": "1", "y": "2"}}, "leaf": 3}})");
  // The characters - and 0 sort closely around the slash, so a key range for n that reaches too
  // far would catch these two neighbours.
  Update(*cloud, "", R"({"n0/a": 4, "n-/a": 5})");

  // Null removes g/a, the new map replaces the old one without merging, and a path below leaf
  // turns that value into a node. The key ab stays, although it begins with a.
  EXPECT_TRUE(Update(*cloud, "n", R"({"g/a": null, "g/map": {"z": "3"}, "leaf/below": 6})"));
  EXPECT_EQ(ReadText(*cloud, "n"), R"({"g":{"ab":2,"map":{"z":"3"}},"leaf":{"below":6}})");

  // An empty map stores nothing, so once ab is gone as well, g vanishes with it.
  EXPECT_TRUE(Update(*cloud, "n", R"({"g/map": {}, "g/ab": null, "leaf": 7})"));
  EXPECT_EQ(ReadText(*cloud, "n"), R"({"leaf":7})");
  EXPECT_EQ(ReadText(*cloud, "n0"), R"({"a":4})");
}

TEST_P(CloudContractThreadTest, RequestsThatNobodyWaitsForArriveInOrder) {
  // Only the first update is slow. If the later ones did not wait for it, its 1 could arrive last
  // and overwrite the 5.
  if (server) server->Behave({.delay = 50ms});
  cloud->Update("n", {{"a", 1}});
  if (server) {
    server->Requests(1);
    server->Behave({});
  }
  for (int value = 2; value <= 5; ++value) cloud->Update("n", {{"a", value}});
  EXPECT_EQ(ReadText(*cloud, "n/a"), "5");
}

TEST_P(CloudContractThreadTest, AnIllegalPathOrValueFailsTheWholeRequest) {
  for (const char* path : {"a.b", "../System", "GameData/", "a//b", "a#", "a\n"}) {
    EXPECT_EQ(ReadText(*cloud, path), "failed") << path;
    EXPECT_FALSE(Update(*cloud, path, R"({"a": 1})")) << path;
  }
  // Each has a good change to a beside a bad one: a forbidden character, a slash in a nested key,
  // a path below another path of the same update, and an empty path. The read further down shows
  // that not even a was stored.
  for (const char* changes : {R"({"a": 1, "$b": 2})", R"({"a": 1, "b": {"c/d": 2}})",
                              R"({"a": 1, "a/b": 2})", R"({"a": 1, "": 2})"}) {
    EXPECT_FALSE(Update(*cloud, "n", changes)) << changes;
  }
  // JSON has no way to write infinity.
  const CloudChanges endless{{"a", 1}, {"b", std::numeric_limits<double>::infinity()}};
  EXPECT_FALSE(Await(*cloud, cloud->Update("n", endless)).Succeeded());
  EXPECT_EQ(ReadText(*cloud, "n"), "null");

  EXPECT_EQ(EscapeCloudKey("g:1 50%"), "g:1 50%");
  EXPECT_EQ(EscapeCloudKey("a.b/c"), "a%2Eb%2Fc");
  // Once escaped, even a key made up of forbidden characters is a legal path.
  EXPECT_TRUE(Update(*cloud, EscapeCloudKey(".$#[]/\n"), R"({"a": 1})"));
}

TEST(PushKeysTest, AreLegalAndRiseEvenWhenTheClockDoesNot) {
  PushKeys keys;
  std::string before;
  // The time moves on, stands still, runs backwards and then leaps ahead. The keys have to rise
  // within each time and from one to the next.
  for (const auto time : {63ms, 64ms, 64ms, 10ms, 1'747'224'000'000ms}) {
    for (int made = 0; made < 100; ++made) {
      const std::string key = keys.Next(time);
      ASSERT_TRUE(key.size() == 20 && IsCloudKey(key) && key > before) << before << " " << key;
      before = key;
    }
  }
  // Two generators asked at the same time must differ, so a key cannot rest on the clock alone.
  EXPECT_NE(PushKeys().Next(1ms), PushKeys().Next(1ms));
}

TEST(EmbeddedCloudThreadTest, ADamagedFileFailsEveryRequestAndIsLeftAlone) {
  const TempFolder folder;
  const std::string damage(4096, 'x');
  folder.Write("cloud.db", damage);
  EmbeddedCloud cloud(folder / "cloud.db");

  EXPECT_FALSE(Await(cloud, cloud.CheckDependencies()).Succeeded());
  EXPECT_EQ(ReadText(cloud, "User"), "failed");
  EXPECT_FALSE(Update(cloud, "User", R"({"a": 1})"));
  // The file must keep its bytes, and not be replaced by a fresh database.
  EXPECT_EQ(folder.Read("cloud.db"), damage);
}

TEST(RestCloudThreadTest, AWrongAnswerFailsWithoutGivingTheTokenAway) {
  LoopbackCloud server;
  const ScopedVariable token("FEATHERFIELD_CLOUD_TOKEN", "hush&hush");
  // The slash at the end of the address must not be doubled in the request. The ampersand in the
  // token has to travel as %26, or it would end the query value early.
  const auto cloud = OpenCloud(Settings({{"cloud.url", server.Url() + "/"}}), "");
  EXPECT_TRUE(Update(*cloud, "n", R"({"a": "some value"})"));
  EXPECT_THAT(server.Requests(), ElementsAre("PATCH /n.json?auth=hush%26hush"));

  // Error statuses, a success without content, a redirect, a web page, an empty body, brackets
  // nested 50,000 deep, a string of 5 MiB and two broken connections. Two of the bodies repeat the
  // token, which must not reach the error text.
  const std::vector<LoopbackCloud::Manner> manners{
      {.status = 401, .body = R"({"error": "hush&hush has expired"})"},
      {.status = 500},
      {.status = 204},
      {.status = 307},
      {.body = "<html>Sign in to this network, hush&hush</html>"},
      {.body = ""},
      {.body = std::string(50'000, '[') + std::string(50'000, ']')},
      {.body = '"' + std::string(5 << 20, 'x') + '"'},
      {.halfAnswer = true},
      {.hangUp = true},
  };
  for (const LoopbackCloud::Manner& manner : manners) {
    // The distance from the first element is the index of the manner, which tells a failure's
    // case.
    SCOPED_TRACE(&manner - manners.data());
    server.Behave(manner);
    for (const auto& request : {cloud->Read("n"), cloud->Update("n", {{"b", 1}})}) {
      EXPECT_THAT(Await(*cloud, request).error, Optional(Not(HasSubstr("hush"))));
    }
  }
  // These arrive as successes, but none shows b as 1, so the update must count as failed.
  for (const char* answer : {"{}", "null", R"({"b": "hush&hush"})", R"({"b": 2})"}) {
    server.Behave({.updateBody = answer});
    EXPECT_THAT(Await(*cloud, cloud->Update("n", {{"b", 1}})).error,
                Optional(AllOf(HasSubstr("does not show the update"), Not(HasSubstr("hush")))))
        << answer;
  }

  // A list is read as a map keyed by index, and the null at 0 drops out.
  server.Behave({.body = R"([null, "one", {"a": 2}])"});
  EXPECT_EQ(ReadText(*cloud, "n"), R"({"1":"one","2":{"a":2}})");
}

TEST(RestCloudThreadTest, TalksTlsToAServerOfTheAuthorityInTheSettings) {
  TestAuthority authority;
  LoopbackCloud server(authority.Issue());
  const TempFolder folder;
  // The setting names this file relative to the folder passed to OpenCloud.
  folder.Write("private/authority.pem", ReadFile(authority.Certificate()));
  const ScopedVariable token("FEATHERFIELD_CLOUD_TOKEN", "hush&hush");
  const auto cloud = OpenCloud(
      Settings({{"cloud.url", server.Url()}, {"cloud.authorities", "private/authority.pem"}}),
      folder.Path());

  EXPECT_THAT(server.Url(), testing::StartsWith("https://127.0.0.1:"));
  EXPECT_EQ(ReadText(*cloud, "System/Version"), R"("0.0.0")");
  EXPECT_TRUE(Update(*cloud, "n", R"({"a": 1})"));
  EXPECT_EQ(ReadText(*cloud, "n"), R"({"a":1})");
  EXPECT_THAT(server.Requests(),
              ElementsAre("GET /System/Version.json?auth=hush%26hush",
                          "PATCH /n.json?auth=hush%26hush", "GET /n.json?auth=hush%26hush"));

  // A settings fault that the player is to be told of, and not a reason to end the game.
  const Settings missing({{"cloud.url", server.Url()}, {"cloud.authorities", "authority.pem"}});
  // The message is written while the backend opens, so the capture has to start before that.
  testing::internal::CaptureStderr();
  const auto unread = OpenCloud(missing, folder.Path());
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("\"cloud.authorities\" in settings.json names no file"));
  // The backend opens all the same, and its requests carry the fault.
  for (const auto& request : {unread->Read("n"), unread->Update("n", {{"a", 2}})}) {
    const CloudAnswer answer = Await(*unread, request);
    EXPECT_THAT(answer.error, Optional(HasSubstr("the certificate authorities could not be read")));
    EXPECT_EQ(answer.fault, CloudAnswer::Fault::kAuthorities);
  }
  // Still 1: the update to 2 never reached the server.
  EXPECT_EQ(ReadText(*cloud, "n"), R"({"a":1})");

  // Plain http needs no authorities: a server that is gone is only gone.
  const std::string gone = LoopbackCloud().Url();
  // The server behind gone was a temporary and ended with its statement, so nothing answers there
  // now.
  testing::internal::CaptureStderr();
  const auto plain =
      OpenCloud(Settings({{"cloud.url", gone}, {"cloud.authorities", "a.pem"}}), folder.Path());
  testing::internal::GetCapturedStderr();
  const CloudAnswer answer = Await(*plain, plain->Read("n"));
  EXPECT_TRUE(answer.error);
  // The line is at fault and not the authorities, although a.pem does not exist either.
  EXPECT_EQ(answer.fault, CloudAnswer::Fault::kLine);
}

// Neither a certificate for another name nor one from an authority that is not trusted lets a
// request through, and nothing is tried in its place.
TEST(RestCloudThreadTest, ACertificateThatCannotBeVerifiedIsRefused) {
  TestAuthority trusted;
  TestAuthority unknown("Featherfield unknown authority");
  struct Refusal {
    ServerCertificate certificate;
    std::filesystem::path authorities;
    const char* why;
  };
  // The client connects by the loopback address, so the first two certificates fail on the name
  // although their authority is the expected one. The other two fail on the issuer.
  const Refusal refusals[] = {
      {trusted.Issue("DNS:doves.example.org"), trusted.Certificate(), "name"},
      {trusted.Issue("IP:127.0.0.2"), trusted.Certificate(), "name"},
      {unknown.Issue(), trusted.Certificate(), "issuer"},
      {trusted.Issue(), "", "issuer"},  // The system's authorities do not know ours.
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.certificate.certificate);
    LoopbackCloud server(refusal.certificate);
    RestCloud cloud(
        {.url = server.Url(), .token = "hush&hush", .authorities = refusal.authorities});
    for (const auto& request : {cloud.Read("n"), cloud.Update("n", {{"a", 1}})}) {
      const CloudAnswer answer = Await(cloud, request);
      EXPECT_THAT(answer.error,
                  Optional(AllOf(HasSubstr("the server's certificate could not be verified"),
                                 HasSubstr(refusal.why), Not(HasSubstr("hush")))));
      EXPECT_EQ(answer.fault, CloudAnswer::Fault::kCertificate);
    }
    // The connection is refused before a request is written, so the token does not leave either.
    EXPECT_THAT(server.Requests(), IsEmpty());
  }
}

TEST(RestCloudThreadTest, RequestsToASilentServerTimeOutTogether) {
  LoopbackCloud server;
  server.Behave({.silent = true});
  RestCloud cloud({.url = server.Url(), .timeout = 200ms});

  const auto start = std::chrono::steady_clock::now();
  // One after another, 30 timeouts of 200 ms would take 6 s. Staying under 3 s means that the
  // queued requests expire together.
  for (int queued = 0; queued < 30; ++queued) cloud.Update("n", {{"a", 1}});
  EXPECT_EQ(ReadText(cloud, "n"), "failed");
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

// Behind a slow update the next one waits its turn, and then has its whole time on the wire.
TEST(RestCloudThreadTest, ARequestQueuedBehindASlowUpdateIsTimedFromWhenItIsSent) {
  LoopbackCloud server;
  server.Behave({.delay = 200ms});
  // Each answer takes 200 ms. Timed from the call, the second update would need about 400 ms and
  // miss the 350 ms limit; timed from its sending it has 150 ms to spare.
  RestCloud cloud({.url = server.Url(), .timeout = 350ms});

  const std::vector requests{cloud.Update("GameData/n", {{"UserInfo/Type", "GOOGLE"}}),
                             cloud.Update("User", {{"GOOGLE/local", "n"}}), cloud.Read("User")};
  // Comparing the error text with an empty one prints the reason when a request fails.
  for (const auto& request : requests) EXPECT_EQ(Await(cloud, request).error.value_or(""), "");
  server.Behave({});
  EXPECT_EQ(ReadText(cloud, "User"), R"({"GOOGLE":{"local":"n"}})");
}

TEST(RestCloudThreadTest, ASilentServerHoldsUpNeitherLaterReadsNorQuitting) {
  LoopbackCloud server;
  server.Behave({.silent = true});
  // With an hour's timeout, nothing below can pass just by running out of time.
  std::optional<RestCloud> cloud(RestCloud::Options{.url = server.Url(), .timeout = 1h});

  const std::vector requests{cloud->Read("a"), cloud->Update("b", {{"c", 1}}), cloud->Read("d")};
  // The unanswered read does not keep the update from being sent. The two may arrive in either
  // order.
  EXPECT_THAT(server.Requests(2), testing::UnorderedElementsAre("GET /a.json", "PATCH /b.json"));
  for (const auto& request : requests) EXPECT_FALSE(request.ready());

  // Destroying the backend ends the open requests with an error, and the futures can still be read
  // afterwards.
  cloud.reset();
  for (const auto& request : requests) EXPECT_TRUE(request.ready() && request.answer().error);
}

TEST(RestCloudTest, AnErrorHidesTheToken) {
  // A token cut off at the end of the text is hidden too. When the token is the word token, the
  // mark itself is replaced once more, hence the double brackets. An empty token hides nothing.
  const struct {
    const char* text;
    const char* token;
    const char* hidden;
  } cases[] = {
      {"no hush&hush here", "hush&hush", "no (token) here"},
      {"at https://h/n.json?auth=hush%26hush now", "hush&hush",
       "at https://h/n.json?auth=(token) now"},
      {"cut short at https://h/n.json?auth=hus", "hush&hush",
       "cut short at https://h/n.json?auth=(token)"},
      {"token, token", "token", "((token)), ((token))"},
      {"nothing to hide", "", "nothing to hide"},
  };
  for (const auto& test : cases) EXPECT_EQ(WithoutToken(test.text, test.token), test.hidden);
}

TEST(RestCloudTest, PlainHttpIsForThisMachineOnly) {
  // Plain http passes for loopback names and addresses, with or without a port, while https passes
  // for other hosts too.
  for (const char* url : {"https://doves.example.org", "https://example.org:8443/db/",
                          "http://localhost:9000", "http://127.0.0.2", "http://[::1]:9000"}) {
    EXPECT_TRUE(IsSafeCloudUrl(url)) << url;
  }
  // Some only look local, with a local name as the start of a longer host or as the user before
  // the @. A private network address, a missing or foreign scheme and an https address with its
  // own query are refused as well, already by the constructor.
  for (const char* url : {"http://example.org", "http://localhost.example.org", "example.org",
                          "http://127.0.0.1.example.org", "http://localhost@example.org",
                          "http://10.0.0.1", "file:///etc", "https://example.org/?auth=x"}) {
    EXPECT_THROW(RestCloud({.url = url}), FatalError) << url;
  }
}

}  // namespace
}  // namespace featherfield
