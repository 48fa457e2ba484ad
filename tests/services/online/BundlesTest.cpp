/*
 * Bundles are packed from small source folders, served by a test server or read from disk, and
 * loaded through BundleLoader, BundleDownload or straight from memory. The fixture keeps the
 * manifest that the packer returned, so a test can change an entry, serve the manifest again and
 * see what the loader makes of it. Request counts, the files in the cache and the log tell where a
 * bundle came from and why one was refused. The later tests build zips by hand to meet the limits
 * on size, file count and extra fields, and the last one checks that ordinary bundles stay within
 * them.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdint>
#include <filesystem>

#include "engine/data/Records.h"
#include "engine/platform/AssetPath.h"
#include "services/bundles/BundleLoader.h"
#include "services/bundles/BundlePacker.h"
#include "services/bundles/MainConfig.h"
#include "services/bundles/files/BundleDownload.h"
#include "services/online/TestServer.h"
#include "support/Bombs.h"
#include "support/TestData.h"

namespace rivetta {
namespace {

// "car" needs "wheels" and "paint", and both of those need "base".
class Bundles : public testing::Test {
 protected:
  Bundles() {
    for (const char* name : {"base", "wheels", "paint", "car"}) Author(name, "parts/data.txt", name);
    Author("mainconfig", "mainconfig.json", R"({"components": ["MainConfig"]})");
    packer.dependencies = {{"car", {"wheels", "paint"}}, {"wheels", {"base"}}, {"paint", {"base"}}};
    manifest = packer.PackInto(served);
  }

  // Can be called again for a bundle that exists, to change its content: the folder is then not
  // listed a second time. The check has to come before the folders are created, or a new bundle
  // would look like an old one and never be packed.
  void Author(const std::string& bundle, const std::string& file, std::string_view content) {
    const std::filesystem::path folder = sources.path / bundle;
    if (!std::filesystem::exists(folder)) packer.folders.push_back(folder);
    disk.CreateFolders((folder / file).parent_path());
    disk.Write(folder / file, content);
  }
  // Changes made through Entry reach the loader only after this and another LoadManifest. The
  // bundle files beside the manifest stay as they are.
  void ServeManifest() { disk.Write(served / BundleManifest::fileName, WriteRecord(manifest).Dump()); }
  // The name must be in the manifest, as the result of the search is used unchecked. The reference
  // points into the vector, so it must not be kept across a push_back or a new PackInto result.
  BundleManifest::BundleDescrption& Entry(const std::string& name) {
    return *std::ranges::find(manifest.bundles, name, &BundleManifest::BundleDescrption::name);
  }
  // Worked out from the entry as it stands at the call, so a test that changes an entry's hash
  // asks for the file afterwards.
  std::filesystem::path FileOf(const std::string& name) { return served / *Entry(name).BundleId().uriName; }
  std::size_t cachedFiles() { return disk.List(game.dataFolder / "bundle-cache").size(); }

  static BundleLoader& loader() { return *BundleLoader::instance(); }
  template <class Request>
  Request Finished(Request request) {
    Await(game, "the request", [&] { return request->IsDone; });
    return request;
  }
  bool LoadManifest(const std::string& base = MainConfig::Loader::RemoteUri()) {
    loader().InitUris({base}, {BundleLoader::LocalUri(), base});
    return Finished(loader().LoadManifest())->IsSuccess();
  }
  auto Load(const std::string& name) { return Finished(loader().LoadBundle(name)); }
  // Whether the bytes load as a bundle whose scene.json holds two bytes, and if not, that they are refused
  // with this warning, once.
  void ExpectLoads(const std::string& bytes, bool loads, const std::string& warning) {
    SCOPED_TRACE(warning);
    // The counts below are then for these bytes alone. Several cases in a table share one warning,
    // and lines left from an earlier case would be counted again.
    game.log.lines.clear();
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
    EXPECT_EQ(!!bundle, loads);
    if (bundle) {
      EXPECT_EQ(bundle->Read("scene.json").value_or("").size(), 2u) << bundle->name();
      bundle->Unload();
    }
    EXPECT_EQ(game.log.Count("refused"), loads ? 0 : 1);
    if (!loads) {
      EXPECT_EQ(game.log.Count(warning), 1);
    }
  }

  FileSystem disk;
  // The order of these members matters: the served folder lies within the server's own, and the
  // game is set up from the server, so the server comes before both. Destruction runs the other
  // way, and the game goes before the server it talks to.
  TestServer server;
  const std::filesystem::path served = server.folder.path / "vorlund_ab";
  const TemporaryFolder sources;
  BundlePacker packer;
  BundleManifest manifest;
  HeadlessGame game{server.setup()};
};

TEST_F(Bundles, LoadWithProgressAndAgainWithTheServerOff) {
  ASSERT_TRUE(LoadManifest());
  // Both wheels and paint lead to base, yet its bytes count once.
  EXPECT_EQ(loader().TotalBytesToDownload("car"), Entry("base").byteLength() + Entry("wheels").byteLength() +
                                                      Entry("paint").byteLength() +
                                                      Entry("car").byteLength());
  server->SetFault(Fault::Stall, "car_");
  const auto request = loader().LoadBundle("car");
  // Four files make up the progress: three whole ones give 0.75, and half of the fourth gives 3.5
  // / 4 = 0.875. The threshold of 0.8 lies between the two, so the wait cannot end before part of
  // the last file has arrived.
  Await(game, "half of the last file", [&] { return request->progress > 0.8f; });
  EXPECT_NEAR(request->progress, 3.5f / 4, 0.01f);
  server->SetFault(Fault::None);
  ASSERT_TRUE(Finished(request)->IsSuccess());
  EXPECT_EQ(server->RequestCount("base_"), 1);
  EXPECT_TRUE(loader().LoadBundle("car")->IsSuccess()) << "at once, while it is loaded";

  // With the server stopped, the manifest and all four bundles must come from what the game kept
  // on the device, which is why nothing is left to download.
  server.Stop();
  game.Restart();
  ASSERT_TRUE(LoadManifest());
  EXPECT_EQ(loader().TotalBytesToDownload("car"), 0);
  EXPECT_EQ(Load("car")->assetBundle->Read("parts/data.txt"), "car");
}

TEST_F(Bundles, AreUnloadedWithTheirDependenciesAndReplacedByANewVersion) {
  ASSERT_TRUE(LoadManifest());
  const Handle<AssetBundle> old = Load("car")->assetBundle;
  const Handle<AssetBundle> base = loader().GetBundleContainer("base")->bundle;
  // Unloading wheels takes base with it, although paint needs base too. Car then lacks what it
  // depends on and no longer counts as usable, and the handle held here turns empty.
  loader().UnloadBundle("wheels");
  EXPECT_FALSE(base);
  EXPECT_FALSE(loader().IsActiveBundleOK("car"));

  Author("car", "parts/data.txt", "newer");
  manifest = packer.PackInto(served);
  ASSERT_TRUE(LoadManifest());
  EXPECT_EQ(loader().TotalBytesToDownload("car"), Entry("car").byteLength())
      << "packing again changes no other";
  EXPECT_EQ(Load("car")->assetBundle->Read("parts/data.txt"), "newer");
  EXPECT_FALSE(old);
  // Four and not five: the file of the old car leaves the cache when the new one takes its place.
  EXPECT_EQ(cachedFiles(), 4u);
}

TEST_F(Bundles, OnTheDiskLoadOnAFirstRunWithoutANetwork) {
  game.desktop->forcedNetworkAvailability = false;
  EXPECT_FALSE(LoadManifest());
  // The same four bundles, read from the served folder itself. The count of requests at the end
  // covers every address, so it also shows that the failed attempt above never reached the server.
  ASSERT_TRUE(LoadManifest("file://" + served.string()));
  EXPECT_TRUE(Load("car")->IsSuccess());
  EXPECT_EQ(server->RequestCount(), 0);
}

TEST_F(Bundles, DeliverTheMainConfigurationUnlessTheGameIsTooOld) {
  const auto load = [this] {
    MainConfig::Loader result;
    Routine routine = result.Load(MainConfigLoadType::Remote);
    // Each check also advances the routine by one step. Step returns false once there is nothing
    // left to run, which ends the wait.
    Await(game, "the configuration", [&] { return !routine.Step(); });
    return result;
  };
  packer.minAppVersion = 1;
  packer.PackInto(served);
  EXPECT_TRUE(load().config);

  // Version 1 was accepted just above, so 2 is the first that this game is too old for. The loader
  // then finishes with an error and asks for a new version, and the message packed with the
  // bundles is there to be shown.
  packer.minAppVersion = 2;
  packer.downloadMessage = "Please update";
  packer.PackInto(served);
  const MainConfig::Loader tooOld = load();
  EXPECT_TRUE(tooOld.IsNewVersionNeeded && tooOld.IsError && tooOld.IsDone);
  EXPECT_EQ(loader().DownloadMessage(), "Please update");
}

TEST_F(Bundles, WithoutAUsableBuildFailWithoutHarm) {
  // The entry stays in the manifest but names a build for another platform only. There is then
  // nothing to count for download, and loading ends in an error.
  Entry("base").hash[0].platform = BundlePlatform::android;
  Entry("mainconfig").hash[0].hash = std::string(32, 'A');
  ServeManifest();
  ASSERT_TRUE(LoadManifest());
  EXPECT_EQ(loader().TotalBytesToDownload("base"), 0);
  EXPECT_TRUE(Load("base")->IsError);
  // Stands before the load that logs the error. The text need only match the start of the 32
  // letters.
  game.log.ExpectError("Problem calculating hash AAAA");
  EXPECT_TRUE(Load("mainconfig")->IsError);
}

TEST_F(Bundles, WithAnUnsoundManifestEntryDownloadNothing) {
  // In turn: a circle, car to wheels to base and back to car; a dependency with no entry; names
  // that would lead out of the folder or into another; and an empty name.
  for (const char* name : {"car", "absent", "../base", "a/b", "a\\b", ""}) {
    SCOPED_TRACE(name);
    // The dependency is replaced in each round, while the entries added below stay in the manifest
    // for the rounds after.
    Entry("base").dependencies = {name};
    // Every name but "absent" gets an entry, so that the name itself or the circle is what is
    // refused, not a missing entry. Comparing with a std::string compares the text and not the
    // pointers.
    if (name != std::string("absent")) manifest.bundles.push_back({name, Entry("base").hash, {}});
    ServeManifest();
    ASSERT_TRUE(LoadManifest());
    EXPECT_GT(loader().TotalBytesToDownload("car"), 0);
    EXPECT_TRUE(Load("car")->IsManifestError);
  }
  EXPECT_EQ(server->RequestCount(".bundle"), 0);

  // The packer is given the same circle and must throw instead of writing a manifest that cannot
  // be loaded.
  packer.dependencies["base"] = {"car"};
  EXPECT_THROW(packer.PackInto(served), std::runtime_error);
}

TEST_F(Bundles, ThatArriveBadlyAreNeitherCachedNorLeftHalfLoaded) {
  // Only car goes wrong, so base, wheels and paint do arrive and make the three cached files. Base
  // must nevertheless be released again, since the bundle it was loaded for never came.
  const auto expectFailure = [this](const std::string& why) {
    EXPECT_TRUE(Load("car")->IsError) << why;
    EXPECT_EQ(loader().GetBundleContainer("base"), nullptr) << why;
    EXPECT_EQ(cachedFiles(), 3u) << why;
  };
  ASSERT_TRUE(LoadManifest());
  for (const Fault fault : {Fault::Status500, Fault::Garbage, Fault::CutOff}) {
    server->SetFault(fault, "car_");
    expectFailure(EnumName(fault));
  }

  // The three dependencies are cached by now, so car is what waits for an answer. The request has
  // to give up by itself within the 35 seconds stepped here.
  server->SetFault(Fault::Silence);
  const auto unanswered = loader().LoadBundle("car");
  game.StepSeconds(35);
  EXPECT_TRUE(unanswered->IsError);
  server->SetFault(Fault::None);

  // A well-formed bundle under the right name with one letter changed, so its digest is what gives
  // it away.
  disk.Write(FileOf("car"), AssetBundle::Pack("car", {{"parts/data.txt", "cat"}}));
  expectFailure("another digest");

  // Here the digest does match: car's entry takes paint's hash, and paint's bytes are served in
  // car's place. What is left to refuse is the name that the bundle itself carries.
  const std::string impostor = disk.Read(FileOf("paint"));
  Entry("car").hash = Entry("paint").hash;
  disk.Write(FileOf("car"), impostor);
  ServeManifest();
  ASSERT_TRUE(LoadManifest());
  expectFailure("another name");

  server->SetFault(Fault::Garbage);
  EXPECT_FALSE(LoadManifest());
  EXPECT_TRUE(loader().manifest) << "the last good one stays";
}

TEST_F(Bundles, ByAddressAreDownloadedOnceAndAgainWhenTheCacheIsDamaged) {
  const auto download = [this] {
    // Goes by the file's address and needs neither the loader nor a manifest.
    BundleDownload direct(server->url() + "vorlund_ab/" + FileOf("paint").filename().string());
    Await(game, "the download", [&] { return direct.Poll(); });
    return direct.isError() ? "error" : direct.bundle()->Read("parts/data.txt").value_or("unreadable");
  };
  server->SetFault(Fault::Garbage);
  EXPECT_EQ(download(), "error");
  server->SetFault(Fault::None);
  EXPECT_EQ(download(), "paint");
  EXPECT_EQ(download(), "paint");
  // One request for the garbage and one for the sound file. The third download came from the
  // cache, and the garbage was not kept there.
  EXPECT_EQ(server->RequestCount(), 2);

  const std::filesystem::path cached = disk.List(game.dataFolder / "bundle-cache").at(0);
  std::string bytes = disk.Read(cached);
  // The name is 8 characters long, so offset 10 is the third byte after it. Flipping one bit keeps
  // the file's length, so the size alone cannot show the damage.
  bytes[bytes.find("data.txt") + 10] ^= 1;
  disk.Write(cached, bytes);
  EXPECT_EQ(download(), "paint");
  EXPECT_EQ(server->RequestCount(), 3);

  // Larger than any bundle that is downloaded, it is not read.
  std::filesystem::resize_file(cached, 64 << 20);
  // The difference taken below covers the whole download. Had the cached file of 64 << 20 =
  // 67,108,864 bytes been read, it would exceed the bound.
  const std::uint64_t bytesRead = BytesReadSoFar();
  EXPECT_EQ(download(), "paint");
  EXPECT_LT(BytesReadSoFar() - bytesRead, BundleDownload::largestBundle);
  EXPECT_EQ(server->RequestCount(), 4);
}

// Each is refused from what its zip declares, so no frame stalls and nothing is unpacked, kept or cached.
TEST_F(Bundles, ThatWouldUnpackToFarMoreThanOursAreRefusedBeforeUnpacking) {
  // Sizes here are powers of two, while the warnings count in millions: 64 of these are 67,108,864
  // bytes, or 67.1 MB, and 2 are 2.1 MB.
  constexpr std::size_t megabyte = 1 << 20;
  std::vector<std::pair<std::string, std::size_t>> layers;
  // Twenty files of one megabyte each come to 20,971,520 bytes, so it is their sum that passes the
  // 16.8 MB.
  for (int i = 0; i < 20; ++i) layers.emplace_back(fmt::format("layers/{}.webp", i), megabyte);
  std::vector<std::pair<std::string, std::size_t>> crowd;
  // 65,535 is the highest number that a closing record's 16-bit count can hold, and in a zip it
  // means that the real count is in a zip64 record. This zip has none.
  for (int i = 0; i < 65'535; ++i) crowd.emplace_back(fmt::format("{}", i), 0);
  const std::pair<std::vector<std::pair<std::string, std::size_t>>, std::string> cases[] = {
      {{{"scene.json", 10}, {"model.glb", 64 * megabyte}},
       "The bundle bomb is refused: its file model.glb would unpack to 67.1 MB from 0.4 MB, more than 100 "
       "times"},
      {{{"scene.json", 2 * megabyte}}, "its file scene.json would unpack to 2.1 MB"},
      {layers, "The bundle bomb is refused: its files would unpack to more than 16.8 MB"},
      {crowd,
       "The bundle bomb is refused: its closing record leaves its directory to zip64 records that are not "
       "there"},
      {std::vector(crowd.begin(), crowd.begin() + 4097),
       "The bundle bomb is refused: it holds 4097 files, more than 4096"},
      {{{"scene.json", 100}, {"model.glb", megabyte}, {"layers/wall.webp", megabyte}}, ""},
  };
  for (const auto& [files, warning] : cases) {
    SCOPED_TRACE(warning);
    // Named after the number of files, which differs from case to case, so each case has an
    // address of its own. A new case needs a count not used yet.
    const std::string name = fmt::format("bomb{}.bundle", files.size());
    disk.Write(served / name, ZipOfZeros(files));
    BundleDownload download(server->url() + "vorlund_ab/" + name);
    double slowest = 0;
    Await(game, "the download", [&] {
      const auto start = std::chrono::steady_clock::now();
      const bool isDone = download.Poll();
      // The longest single Poll is kept, not the total: a long download over many frames is fine,
      // but checking or unpacking that held up one frame would show.
      slowest =
          std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      return isDone;
    });
    EXPECT_LT(slowest, 0.5);
    EXPECT_EQ(download.isError(), !warning.empty());
    if (warning.empty()) {
      EXPECT_EQ(download.bundle()->Read("model.glb"), std::string(megabyte, '\0'));
      download.bundle()->Unload();
    } else {
      EXPECT_EQ(game.log.Count(warning), 1);
    }
  }
  // The one file is the last case, the only one without a warning.
  EXPECT_EQ(cachedFiles(), 1u);
}

// However a zip hides how many files it holds, it is refused: a count past the most, a second closing record
// that ends the zip as well as the first, a directory that runs on past its count or stops short of the
// closing record, zip64 records that the closing record does not need. A record in the comment that does not
// end the zip is a part of the comment, and no more.
TEST_F(Bundles, OfThousandsOfFilesAreRefusedWhereverTheirZipHidesTheCount) {
  const auto crowd = [](int count) {
    std::vector<std::pair<std::string, std::size_t>> files;
    for (int i = 0; i < count; ++i) files.emplace_back(fmt::format("{}", i), 0);
    return files;
  };
  const std::string one = AssetBundle::Pack("plain", {{"scene.json", "{}"}});
  // As many as may be, with names so long that their entries fill many times the smallest.
  std::vector<std::pair<std::string, std::size_t>> longNames = {{"scene.json", 2}};
  // Numbers padded with zeros to 200 characters. With scene.json they make 4,096 files, and each
  // padded entry takes 46 + 200 = 246 bytes of the directory, where the smallest possible takes
  // 46.
  for (int i = 1; i < 4096; ++i) longNames.emplace_back(fmt::format("{:0>200}", i), 0);
  // As many as a comment holds, each claiming no file in room for one.
  std::string roomForOne;
  // A closing record without a comment is 22 bytes, so these take 2,978 * 22 = 65,516. With the 7
  // characters of "signed " that is 65,523, and one more would pass the 65,535 that a zip comment
  // can hold.
  for (int i = 0; i < 2'978; ++i) roomForOne += FalseClosingRecord(0, 46);
  // Whether it loads, and if not, the warning: none for bytes that are no bundle.
  const struct {
    std::string bytes;
    bool loads;
    // A zip's comment serves as the bundle's name, so "crowd" is reported as "The bundle crowd".
    // Where it is not settled which closing record holds, or none is found, the warning says
    // "without a name".
    std::string warning;
  } cases[] = {
      {ZipOfZeros(crowd(60'000), "crowd " + FalseClosingRecord(1) + " and on"), false,
       "the comment of its closing record holds another closing record"},
      {ZipOfZeros(crowd(60'000), "crowd " + FalseClosingRecord(1)), false,
       "The bundle without a name is refused: 2 closing records could each end it, where a zip has one"},
      {ZipOfZeros(crowd(60'000), "") + FalseClosingRecord(1), false,
       "The bundle without a name is refused: its directory does not end where its closing records begin"},
      {ZipOfZeros(crowd(5'000), "crowd", {.zip64 = true}) + "!", false,
       "The bundle without a name is refused: no closing record ends it"},
      {ZipOfZeros(crowd(5'000), "crowd", {.zip64 = true, .claimedFiles = 1}), false,
       "The bundle crowd is refused: its zip64 record and its closing record disagree"},
      {ZipOfZeros(crowd(3'000), "crowd", {.copies = 1}), false, "2 closing records could each end it"},
      {ZipOfZeros({{"scene.json", 2}}, "signed " + FalseClosingRecord(60'000) + " off"), false,
       "the comment of its closing record holds another closing record"},
      {DirectoryOfNothing(524'288), false,
       "The bundle Bomb is refused: its directory holds more entries than the 0 it counts"},
      {DirectoryOfNothing(500'000), false, "its directory holds more entries than the 0 it counts"},
      {DirectoryOfNothing(600'000, 2, 100), false,
       "its directory does not end where its closing records begin"},
      {ZipOfZeros({{"scene.json", 2}}, "signed " + roomForOne), false, "2 closing records could each end it"},
      {one + "!", false, "no closing record ends it"},
      {one, true, ""},
      {ZipOfZeros({{"scene.json", 2}}, "signed " + FalseClosingRecord(100) + " off"), false,
       "the comment of its closing record holds another closing record"},
      {ZipOfZeros({{"scene.json", 2}}, "signed " + FalseClosingRecord(60'000, 1 << 24) + " off"), false,
       "the comment of its closing record holds another closing record"},
      {ZipOfZeros({{"scene.json", 2}}, "large", {.zip64 = true}), true, ""},
      {ZipOfZeros(longNames, "long names"), true, ""},
  };
  for (const auto& [bytes, loads, warning] : cases) ExpectLoads(bytes, loads, warning);
}

// Writers give an entry a few extra fields, for times and owners, and no more: a flood of them is refused,
// however few the files, in the directory and in a file's own header alike.
TEST_F(Bundles, WhoseFilesCarryFloodsOfExtraFieldsAreRefused) {
  const auto scenes = [](int count) {
    // The first file is always scene.json with two bytes, as ExpectLoads reads it from a bundle
    // that loads. A count of 1 gives that file alone.
    std::vector<std::pair<std::string, std::size_t>> files = {{"scene.json", 2}};
    for (int i = 1; i < count; ++i) files.emplace_back(fmt::format("{}.json", i), 2);
    return files;
  };
  const struct {
    std::string bytes;
    bool loads;
    // An empty extra field is 4 bytes, so 16,383 of them make 65,532, the most that fits the
    // 16-bit length of a header. Three make 12 bytes, far below the 1,024 allowed, and that case
    // loads.
    std::string warning;
  } cases[] = {
      {ZipOfZeros(scenes(5), "fields", {}, {.central = 16'383}), false,
       "The bundle fields is refused: its file scene.json carries 65532 bytes of extra fields, more than "
       "1024"},
      {ZipOfZeros(scenes(5), "fields", {.zip64 = true}, {.central = 16'383}), false,
       "its file scene.json carries 65532 bytes of extra fields"},
      {ZipOfZeros(scenes(1), "twice", {.copies = 1}, {.local = 16'383, .central = 1}), false,
       "2 closing records could each end it"},
      {ZipOfZeros(scenes(4), "fields", {}, {.central = 16'383}), false,
       "carries 65532 bytes of extra fields"},
      {ZipOfZeros(scenes(1), "once", {}, {.local = 16'383, .central = 1}), false,
       "The bundle once is refused: its file scene.json carries 65532 bytes of extra fields"},
      {ZipOfZeros(scenes(4), "fields", {.zip64 = true}, {.local = 3, .central = 3}), true, ""},
  };
  for (const auto& [bytes, loads, warning] : cases) ExpectLoads(bytes, loads, warning);
}

// Far within the limits that keep bombs out: the bundles that ship, every car packed as one, and zips that
// Python's zipfile and the zip command make, stored, deflated, with a comment and as zip64.
TEST_F(Bundles, OfOursAreEachReadWhole) {
  BundlePacker cars;
  for (const auto& folder : std::filesystem::directory_iterator(AssetPath("cars"))) {
    if (folder.is_directory()) cars.folders.push_back(folder);
  }
  const TemporaryFolder packed;
  cars.PackInto(packed.path);
  std::vector<std::string> bundles = {disk.Read(AssetPath("bundles/Kitchen.zip"))};
  for (const auto& folder : {AssetPath("EmbeddedAssetBundles"), packed.path}) {
    for (const auto& file : disk.List(folder)) {
      // The packer's folder also holds a manifest, which is no bundle and is passed over.
      if (file.extension() == AssetBundle::extension) bundles.push_back(disk.Read(file));
    }
  }
  for (const auto& file : disk.List(TestDataPath("zips"))) {
    if (file.extension() == ".zip") bundles.push_back(disk.Read(file));
  }
  // Without this, an empty or misplaced folder would leave the loop below with little or nothing
  // to check, and the test would still pass.
  ASSERT_GT(bundles.size(), 14u);
  for (std::string& bytes : bundles) {
    // The bytes are moved out, so the strings in the vector are spent after this loop.
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(std::move(bytes));
    ASSERT_TRUE(bundle);
    // Asks whether the file can be read at all, so an empty file passes too.
    for (const std::string& file : bundle->GetAllAssetNames()) EXPECT_TRUE(bundle->Read(file)) << file;
    bundle->Unload();
  }
}

}  // namespace
}  // namespace rivetta
